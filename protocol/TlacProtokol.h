// Printing the protocol: the page variant scaled to the printable area of the
// printer and paper that the user chose in the print dialog.
#pragma once

#include "KresliProtokol.h"
#include "Zadanie.h"

#include <stdexcept>
#include <string_view>

class QPrinter;

class Plocha;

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

// The printing support refused the job on the chosen printer, or printing
// into a file could not write it; the message names the printer or the file.
class ChybaTlace : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One page, no background, on a printer already set up by the print dialog.
// Printing into a PDF file replaces an earlier file only with a complete one.
// Throws ChybaTlace when the job fails.
void TlacProtokol(QPrinter& tlaciaren, const Zadanie& zadanie, const Vysledky& vysledky,
                  std::string_view oddelovac);
