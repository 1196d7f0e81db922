// The scale of the printed protocol: the page layout's units to the dots of
// the printable area the printer offers.
#pragma once

#include "KresliProtokol.h"
#include "Plocha.h"
#include "Zadanie.h"

#include <functional>
#include <string_view>

// The factors the page layout of 750 x 1050 units was made for: each printable
// size in dots over that, rounded to the nearest integer, an exact half to even.
MierkaStrany ZakladnaMierka(int sirkaBodov, int vyskaBodov);

// The scale of the printed protocol on a printable area of `sirkaBodov` x
// `vyskaBodov` dots at `dpi`: ZakladnaMierka while its two factors are equal and
// the drawing, frames and texts, lies inside the area; otherwise one factor for
// both directions, the largest that keeps the drawing inside, the type shrinking
// with it where a layout unit comes out smaller than the 1/100 inch the layout
// was made for. `meradlo` measures the texts as the printer will draw them.
MierkaStrany VypocitajMierku(Plocha& meradlo, int sirkaBodov, int vyskaBodov, int dpi,
                             const Zadanie& zadanie, const Vysledky& vysledky,
                             std::string_view oddelovac);

// Device units per point of pages laid out in points, printed on a printable
// area of `sirkaBodov` x `vyskaBodov` dots at `dpi`: their true size while
// every page's drawing, frames and texts, lies inside the area; otherwise the
// largest factor that keeps it inside, the type shrinking with the page.
// `meradlo` measures in points; `kresli` draws page `strana` of `pocetStran`.
double MierkaStranVBodoch(Plocha& meradlo, int pocetStran,
                          const std::function<void(Plocha&, int)>& kresli, int sirkaBodov,
                          int vyskaBodov, int dpi);
