/*
 * Reads a roundabout's ".okr" project through PrecitajAleboChyba and computes every traffic state
 * with PosudStavy. RiadkyKrizovatky then flattens states times entries into PosudenieSuboru
 * records, which Suhrn's line, message and exit-code functions handle like records of separate
 * ".kr1" files. VsetkyVjazdyVypocitane reports whether every entry of every state was computed.
 */
#include "SuhrnKrizovatky.h"

#include "Pripona.h"
#include "SuborKrizovatky.h"

#include <algorithm>
#include <variant>

bool JeSuborKrizovatky(std::string_view cesta)
{
    // SPriponou adds the extension only when the name lacks it, so an unchanged length means the
    // name already ends in ".okr".
    return SPriponou(cesta, kPriponaKrizovatky).size() == cesta.size();
}

PosudenieKrizovatkySuboru PosudSuborKrizovatky(const std::filesystem::path& cesta,
                                               std::string_view nazov, std::string_view oddelovac)
{
    PosudenieKrizovatkySuboru out;
    out.Nazov = nazov;
    std::optional<ProjektKrizovatky> projekt =
        PrecitajAleboChyba<ProjektKrizovatky>([&] { return NacitajKrizovatku(cesta); }, out.Chyba);
    // When the file is not read, Chyba holds the reason and `stavy` stays empty.
    if (!projekt)
        return out;
    out.projekt = std::move(*projekt);
    out.stavy = PosudStavy(out.projekt, oddelovac);
    return out;
}

std::vector<PosudenieSuboru> RiadkyKrizovatky(const PosudenieKrizovatkySuboru& k)
{
    if (!k.Chyba.empty()) {
        PosudenieSuboru chybny;
        chybny.Nazov = k.Nazov;
        chybny.Chyba = k.Chyba;
        return {chybny};
    }
    std::vector<PosudenieSuboru> out;
    // States form the outer loop and arms the inner one. The entry at index i is labelled with the
    // project's arm at the same index.
    for (std::size_t s = 0; s < k.stavy.size(); ++s)
        for (std::size_t i = 0; i < k.stavy[s].vjazdy.size(); ++i) {
            const PosudenieVjazdu& vjazd = k.stavy[s].vjazdy[i];
            PosudenieSuboru& r = out.emplace_back();
            r.Nazov = k.Nazov;
            r.Rameno = OznacenieRamena(i, k.projekt.Ramena[i].Nazov);
            // The state's label is prefixed only when there are several states, giving "<state>,
            // <arm>". With one state, the arm label stands alone.
            if (k.stavy.size() > 1)
                r.Rameno = OznacenieStavu(k.projekt, s) + ", " + r.Rameno;
            r.Stav = k.projekt.Stavy[s].Nazov;
            r.zadanie = vjazd.zadanie;
            r.vysledky = vjazd.vysledky;
            r.vypocet = vjazd.vypocet;
            // A refused entry has no results of its own to show, as a new window has none.
            r.Mriezka = vjazd.vypocet.Riadky;
        }
    return out;
}

bool VsetkyVjazdyVypocitane(const PosudenieKrizovatkySuboru& k)
{
    // An unread file gives false. A project with no states gives true, because all_of over an
    // empty range is true.
    return k.Chyba.empty() &&
           std::all_of(k.stavy.begin(), k.stavy.end(), [](const PosudenieKrizovatky& stav) {
               return std::all_of(stav.vjazdy.begin(), stav.vjazdy.end(),
                                  [](const PosudenieVjazdu& v) { return v.vypocet.Vykonany; });
           });
}
