#include "SuhrnKrizovatky.h"

#include "Pripona.h"
#include "SuborKrizovatky.h"

#include <algorithm>
#include <variant>

bool JeSuborKrizovatky(std::string_view cesta)
{
    return SPriponou(cesta, kPriponaKrizovatky).size() == cesta.size();
}

PosudenieKrizovatkySuboru PosudSuborKrizovatky(const std::filesystem::path& cesta,
                                               std::string_view nazov, std::string_view oddelovac)
{
    PosudenieKrizovatkySuboru out;
    out.Nazov = nazov;
    std::optional<OkruznaKrizovatka> krizovatka =
        PrecitajAleboChyba<OkruznaKrizovatka>([&] { return NacitajKrizovatku(cesta); }, out.Chyba);
    if (!krizovatka)
        return out;
    out.krizovatka = std::move(*krizovatka);
    out.posudenie = PosudKrizovatku(out.krizovatka, oddelovac);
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
    std::vector<PosudenieSuboru> out(k.posudenie.vjazdy.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const PosudenieVjazdu& vjazd = k.posudenie.vjazdy[i];
        PosudenieSuboru& r = out[i];
        r.Nazov = k.Nazov;
        r.Rameno = OznacenieRamena(i, k.krizovatka.Ramena[i].Nazov);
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
    return k.Chyba.empty() &&
           std::all_of(k.posudenie.vjazdy.begin(), k.posudenie.vjazdy.end(),
                       [](const PosudenieVjazdu& v) { return v.vypocet.Vykonany; });
}
