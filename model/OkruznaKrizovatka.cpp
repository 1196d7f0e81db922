#include "OkruznaKrizovatka.h"

#include "FormatCisel.h"
#include "RozsahyPoli.h"
#include "Spravy.h"

#include <array>
#include <utility>

std::vector<TokyVjazdu> OdvodToky(const MaticaPohybov& q)
{
    const std::size_t n = q.size();
    std::vector<TokyVjazdu> toky(n);
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t j = 0; j < n; ++j) {
            const double pohyb = q[k][j];
            toky[k].Me += pohyb;
            toky[j].Ma += pohyb;
            // Arms passed between entering and leaving; a U-turn goes all the way round.
            for (std::size_t m = k + 1 == n ? 0 : k + 1; m != j; m = m + 1 == n ? 0 : m + 1)
                toky[m].Mo += pohyb;
        }
    }
    return toky;
}

Zadanie ZadanieVjazdu(const OkruznaKrizovatka& o, std::size_t index, const TokyVjazdu& toky)
{
    const Rameno& r = o.Ramena[index];
    Zadanie z;
    z.Stavba = o.Stavba;
    z.Vjazd = r.Nazov;
    z.Rok = o.Rok;
    z.Datum = o.Datum;
    z.Autor = o.Spracoval;
    z.Mo = toky.Mo;
    z.Ma = toky.Ma;
    z.Me = toky.Me;
    z.B = r.B;
    z.PruhyOkruhu = r.PruhyOkruhu;
    z.PruhyVjazdu = r.PruhyVjazdu;
    z.Beta = r.Beta;
    z.Gama = r.Gama;
    z.Peso = r.Peso;
    return z;
}

std::vector<Sprava> TokyMimoRozsahu(const TokyVjazdu& toky, std::string_view oddelovac)
{
    std::vector<Sprava> spravy;
    const std::array<std::pair<const char*, double>, 3> tokyVjazdu{
        {{"Mo", toky.Mo}, {"Ma", toky.Ma}, {"Me", toky.Me}}};
    for (const auto& [meno, hodnota] : tokyVjazdu)
        if (hodnota > kRozsahIntenzity.Max)
            spravy.push_back({DruhSpravy::Varovanie,
                              "Intenzita " + std::string(meno) + " odvodená z matice pohybov je " +
                                  FormatPevne(hodnota, kRozsahIntenzity.Desatinne, oddelovac) +
                                  " j.v./h, najviac môže byť " +
                                  FormatPevne(kRozsahIntenzity.Max, 0, oddelovac) + " j.v./h."});
    return spravy;
}

PosudenieKrizovatky PosudKrizovatku(const OkruznaKrizovatka& o, std::string_view oddelovac)
{
    PosudenieKrizovatky out;
    out.toky = OdvodToky(o.Pohyby);
    out.vjazdy.resize(o.Ramena.size());
    for (std::size_t i = 0; i < o.Ramena.size(); ++i) {
        PosudenieVjazdu& p = out.vjazdy[i];
        p.zadanie = ZadanieVjazdu(o, i, out.toky[i]);
        p.vypocet.Spravy = TokyMimoRozsahu(out.toky[i], oddelovac);
        if (!p.vypocet.Spravy.empty())
            continue;
        if (p.zadanie.B == 0)
            p.vypocet.Spravy.push_back({DruhSpravy::Varovanie, std::string(kSpravaChybaB)});
        else
            p.vypocet = VypocitajOverene(p.zadanie, p.vysledky, oddelovac);
    }
    return out;
}

std::optional<std::size_t> NajhorsiVjazd(std::span<const PosudenieVjazdu> vjazdy)
{
    std::optional<std::size_t> najhorsi;
    for (std::size_t i = 0; i < vjazdy.size(); ++i) {
        if (!vjazdy[i].vypocet.Vykonany)
            continue;
        // The levels "A" to "F" compare as their letters.
        if (!najhorsi || vjazdy[i].vysledky.Kvalita > vjazdy[*najhorsi].vysledky.Kvalita)
            najhorsi = i;
    }
    return najhorsi;
}

std::string OznacenieRamena(std::size_t index, std::string_view nazov)
{
    std::string out = "rameno " + std::to_string(index + 1);
    if (!nazov.empty()) {
        out += " (";
        out += nazov;
        out += ')';
    }
    return out;
}
