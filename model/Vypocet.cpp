/*
 * Computes the capacity assessment of one entry and formats its results grid. Vypocitaj refuses a
 * zero Mo, Ma or B with a warning; VypocitajOverene rounds the inputs in place, puts default Beta
 * and Gama for zeros, gets the numbers from VysledkyZaokruhlenych and their text from
 * RiadkyZVysledkov, then puts dashes in rows the case leaves undefined.
 */
#include "Vypocet.h"

#include "Chodci.h"
#include "FormatCisel.h"
#include "Metoda.h"
#include "PoliaZadania.h"
#include "Spravy.h"

namespace {

constexpr double kZakladnaKapacita = 1500; // j.v./h
constexpr double kDlzkaVozidla = 6;        // m
constexpr double kSekundNaHodinu = 3600;
const std::string kPomlcka = "-";

// The conflicting flows weighted by 8/9: multiplied by 8 and then divided by 9,
// in this order, so that the results match the method's worked examples.
double KonfliktneToky(const Zadanie& z, double alfa)
{
    // Example: Mo 600, Beta 1, Ma 300 and alfa 0.5 give (600 + 150) × 8 / 9 ≈ 666.7.
    return (z.Mo * z.Beta + z.Ma * alfa) * 8 / 9;
}

} // namespace

VypocetVysledok Vypocitaj(Zadanie& z, Vysledky& v, std::string_view oddelovac)
{
    VypocetVysledok out;
    // Checked in the order Mo, Ma, B, so only the first missing input is reported and Vykonany
    // stays false.
    if (z.Mo == 0) {
        out.Spravy.push_back({DruhSpravy::Varovanie, std::string(kSpravaChybaMo)});
        return out;
    }
    if (z.Ma == 0) {
        out.Spravy.push_back({DruhSpravy::Varovanie, std::string(kSpravaChybaMa)});
        return out;
    }
    if (z.B == 0) {
        out.Spravy.push_back({DruhSpravy::Varovanie, std::string(kSpravaChybaB)});
        return out;
    }
    return VypocitajOverene(z, v, oddelovac);
}

VypocetVysledok VypocitajOverene(Zadanie& z, Vysledky& v, std::string_view oddelovac)
{
    VypocetVysledok out;
    // Past the checks the computation always counts as done.
    out.Vykonany = true;

    // Each input rounded to the decimals its row of the field table gives.
    const auto zaokruhli = [](double hodnota, Pole pole) {
        return Zaokruhli(hodnota, -PoleZ(pole).Zaokruhlene);
    };
    z.Mo = zaokruhli(z.Mo, Pole::Mo);
    z.Ma = zaokruhli(z.Ma, Pole::Ma);
    z.Me = zaokruhli(z.Me, Pole::Me);
    z.B = zaokruhli(z.B, Pole::B);
    // A Beta or Gama of 0 is replaced by its lane count's default, written back unrounded; any
    // other value is rounded like the rest.
    z.Beta = z.Beta == 0 ? PredvolenaBeta(z.PruhyOkruhu) : zaokruhli(z.Beta, Pole::Beta);
    z.Gama = z.Gama == 0 ? PredvolenaGama(z.PruhyVjazdu) : zaokruhli(z.Gama, Pole::Gama);

    v = VysledkyZaokruhlenych(z, &out.Spravy);
    // With traffic on the entry but Kmax exactly 0 there is no SV, so its row 2 shows a dash.
    const bool bezKapacity = z.Me > 0 && v.Kmax == 0;

    RiadkyVysledkov& g = out.Riadky;
    g = RiadkyZVysledkov(v, oddelovac);
    if (z.Me > 0) {
        if (bezKapacity)
            g[2] = kPomlcka;
        // When BezVplyvuChodcov holds for the entry's lanes, Kzk and Kep (rows 8 and 9) show
        // dashes.
        if (BezVplyvuChodcov(z.PruhyVjazdu))
            g[8] = g[9] = kPomlcka;
    } else {
        // With Me 0 only Alfa and Kmax (rows 0 and 1) are shown.
        for (std::size_t i = 2; i < g.size(); ++i)
            g[i] = kPomlcka;
    }
    return out;
}

Vysledky VysledkyZaokruhlenych(const Zadanie& z, std::vector<Sprava>* spravy)
{
    Vysledky r;
    r.Alfa = AlfaPreVzdialenost(z.B);
    r.Kmax = kZakladnaKapacita - KonfliktneToky(z, r.Alfa);
    // RK goes negative when Me exceeds Kmax.
    r.RK = r.Kmax - z.Me;

    const VplyvChodcovVysledok chodci = VplyvChodcov(z.Peso, z.PruhyVjazdu, z.Me);
    if (chodci.Sprava && spravy)
        spravy->push_back({DruhSpravy::Informacia, *chodci.Sprava});
    r.Kzk = chodci.Kzk;
    r.Kep = r.Kzk * r.Kmax;

    // With no capacity at all the method gives no degree of saturation; the
    // entry is still overloaded, which the quality level F says.
    const bool bezKapacity = z.Me > 0 && r.Kmax == 0;
    if (z.Me > 0) {
        if (bezKapacity) {
            if (spravy)
                spravy->push_back({DruhSpravy::Informacia, std::string(kSpravaNulovaKapacita)});
        } else {
            // Example: Gama 1, Me 400 and Kmax 800 give SV = 50 %.
            r.SV = z.Gama * 100 * z.Me / r.Kmax;
        }
        // SVk is divided by the base capacity, not by Kmax, so it is computed even when Kmax is 0.
        r.SVk = (KonfliktneToky(z, r.Alfa) + z.Me * z.Gama) * 100 / kZakladnaKapacita;
        r.Tc = CasCakania(r.RK);
        r.L = r.Tc * z.Me * kDlzkaVozidla / kSekundNaHodinu;
        r.Kvalita = StupenKvality(z.Me, r.Kmax, r.Tc);
    } else {
        // Without entry traffic the level is A, and SV, SVk, Tc and L keep their zeros.
        r.Kvalita = "A";
    }
    return r;
}

RiadkyVysledkov RiadkyZVysledkov(const Vysledky& v, std::string_view oddelovac)
{
    // The list below is rows 0 to 9 in order; Kvalita (row 7) is shown as its own text.
    const auto m = [&](Velicina velicina, double hodnota) {
        return FormatVeliciny(velicina, hodnota, Vystup::Mriezka, oddelovac);
    };
    return {
        m(Velicina::Alfa, v.Alfa), m(Velicina::Kmax, v.Kmax),
        m(Velicina::SV, v.SV),     m(Velicina::SVk, v.SVk),
        m(Velicina::RK, v.RK),     m(Velicina::L, v.L),
        m(Velicina::Tc, v.Tc),     v.Kvalita,
        m(Velicina::Kzk, v.Kzk),   m(Velicina::Kep, v.Kep),
    };
}
