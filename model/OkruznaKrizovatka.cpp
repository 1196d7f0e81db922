/*
 * Turns one count of a roundabout's turning movements into flows and vehicle counts for each
 * entry, then assesses every arm as a one-entry assessment. PreKazdyPohyb visits each ordered arm
 * pair and Popri walks the arms a movement passes. OdvodToky and OdvodVozidla both use them to add
 * each movement to its entry (Me), its exit (Ma) and every entry it passes (Mo). PosudKrizovatku
 * joins these with each arm's inputs, checks them and computes.
 */
#include "OkruznaKrizovatka.h"

#include "FormatCisel.h"
#include "RozsahyPoli.h"
#include "Spravy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// The entries a movement k → j passes in front of: the arms between entering
// and leaving; a U-turn goes all the way round.
struct Popri {
    // k is the entering arm, j the leaving arm and n the arm count; indices wrap from n-1 to 0.
    std::size_t k, j, n;
    template <class Vjazd>
    void operator()(const Vjazd& vjazd) const
    {
        // Starts one arm after k and stops before j, wrapping past the last arm: with n = 4, 3 → 1
        // visits arm 0 only, 1 → 2 visits none, and the U-turn 1 → 1 visits 2, 3 and 0.
        for (std::size_t m = k + 1 == n ? 0 : k + 1; m != j; m = m + 1 == n ? 0 : m + 1)
            vjazd(m);
    }
};

// Each movement k → j once, with the entry it enters at (Me), the arm it
// leaves at (Ma) and the entries it passes in front of (Mo).
template <class Pohyb>
void PreKazdyPohyb(std::size_t n, const Pohyb& pohyb)
{
    // All n×n ordered pairs, the diagonal U-turns included.
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t j = 0; j < n; ++j)
            pohyb(k, j, Popri{k, j, n});
}

} // namespace

std::vector<TokyVjazdu> OdvodToky(const MaticaPohybov& q)
{
    // Rows and arms are both counted by q.size(), so each row must hold q.size() cells.
    std::vector<TokyVjazdu> toky(q.size());
    PreKazdyPohyb(q.size(), [&](std::size_t k, std::size_t j, const auto& popri) {
        toky[k].Me += q[k][j];
        toky[j].Ma += q[k][j];
        popri([&](std::size_t m) { toky[m].Mo += q[k][j]; });
    });
    return toky;
}

std::vector<std::optional<VozidlaVjazdu>> OdvodVozidla(const OkruznaKrizovatka& o)
{
    const std::size_t n = o.Pohyby.size();
    // A matrix typed in j.v./h: no entry has counts, and nothing to sum.
    if (o.Kategorie.empty())
        return std::vector<std::optional<VozidlaVjazdu>>(n);
    struct Sucty {
        VozidlaPohybu Mo{}, Ma{}, Me{};
        bool uplne = true;
    };
    std::vector<Sucty> sucty(n);
    PreKazdyPohyb(n, [&](std::size_t k, std::size_t j, const auto& popri) {
        const std::optional<VozidlaPohybu> vozidla =
            o.Kategorie.empty() ? std::nullopt : o.Kategorie[k][j];
        if (!vozidla) {
            // A movement with no traffic takes nothing away from the sums.
            if (o.Pohyby[k][j] != 0) {
                // Traffic without categories spoils every entry the movement touches, so none of
                // them gets vehicle counts.
                sucty[k].uplne = sucty[j].uplne = false;
                popri([&](std::size_t m) { sucty[m].uplne = false; });
            }
            return;
        }
        for (std::size_t c = 0; c < 4; ++c) {
            sucty[k].Me[c] += (*vozidla)[c];
            sucty[j].Ma[c] += (*vozidla)[c];
            popri([&](std::size_t m) { sucty[m].Mo[c] += (*vozidla)[c]; });
        }
    });
    // Rounds each summed category to the nearest whole vehicle, capping at 1e9 first so the result
    // stays within std::int32_t.
    const auto cele = [](const VozidlaPohybu& v) {
        PocetVozidiel out{};
        for (std::size_t c = 0; c < 4; ++c)
            out[c] = static_cast<std::int32_t>(std::llround(std::min(v[c], 1e9)));
        return out;
    };
    std::vector<std::optional<VozidlaVjazdu>> out(n);
    for (std::size_t i = 0; i < n; ++i)
        if (!o.Kategorie.empty() && sucty[i].uplne)
            out[i] = VozidlaVjazdu{cele(sucty[i].Mo), cele(sucty[i].Ma), cele(sucty[i].Me)};
    return out;
}

// Beta and Gama are copied as stored, so 0 still stands for the lane count's default here.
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
    // Each flow above kRozsahIntenzity.Max gets its own warning, so up to three can come back.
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
    const std::vector<std::optional<VozidlaVjazdu>> vozidla = OdvodVozidla(o);
    // toky and vozidla are indexed by arm, so Pohyby must have one row per arm.
    out.vjazdy.resize(o.Ramena.size());
    for (std::size_t i = 0; i < o.Ramena.size(); ++i) {
        PosudenieVjazdu& p = out.vjazdy[i];
        p.zadanie = ZadanieVjazdu(o, i, out.toky[i]);
        if (vozidla[i]) {
            p.zadanie.VozidlaMo = vozidla[i]->Mo;
            p.zadanie.VozidlaMa = vozidla[i]->Ma;
            p.zadanie.VozidlaMe = vozidla[i]->Me;
        } else {
            p.zadanie.BezKategorii = true;
        }
        p.vypocet.Spravy = TokyMimoRozsahu(out.toky[i], oddelovac);
        // A flow out of range leaves the entry with its warnings alone: the b check and the
        // computation are skipped and vysledky keeps its default.
        if (!p.vypocet.Spravy.empty())
            continue;
        // Otherwise b = 0 refuses the entry with the one-entry warning, and any other b runs
        // VypocitajOverene, which writes p.vysledky.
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
    // Uncomputed entries are skipped and the strict > keeps the first of equal levels; with no
    // computed entry nothing is returned.
    return najhorsi;
}

std::string OznacenieRamena(std::size_t index, std::string_view nazov)
{
    // E.g. index 1 with the name "Sever" gives "rameno 2 (Sever)"; an empty name gives just
    // "rameno 2".
    std::string out = "rameno " + std::to_string(index + 1);
    if (!nazov.empty()) {
        out += " (";
        out += nazov;
        out += ')';
    }
    return out;
}
