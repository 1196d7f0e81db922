#include "MierkaStrany.h"

#include "RozsahKresby.h"

#include <algorithm>

namespace {

constexpr int kSirkaStrany = 750;
constexpr int kVyskaStrany = 1050;
// The right and the bottom edge of the drawn frames, in layout units.
constexpr int kPravyOkraj = 720;
constexpr int kDolnyOkraj = 1045;
// Layout units in an inch, at which the texts keep their point sizes.
constexpr double kJednotiekNaPalec = 100;

// Integer division of a size (never negative) rounded to the nearest integer,
// an exact half to the even neighbour; in integers, so the halves are exact.
int PodielNaParne(int delenec, int delitel)
{
    const int podiel = delenec / delitel;
    const int zvysok2 = 2 * (delenec % delitel);
    if (zvysok2 > delitel || (zvysok2 == delitel && podiel % 2 != 0))
        return podiel + 1;
    return podiel;
}

} // namespace

MierkaStrany ZakladnaMierka(int sirkaBodov, int vyskaBodov)
{
    return {static_cast<double>(PodielNaParne(sirkaBodov, kSirkaStrany)),
            static_cast<double>(PodielNaParne(vyskaBodov, kVyskaStrany)), 1};
}

MierkaStrany VypocitajMierku(Plocha& meradlo, int sirkaBodov, int vyskaBodov, int dpi,
                             const Zadanie& zadanie, const Vysledky& vysledky,
                             std::string_view oddelovac)
{
    const auto vojde = [&](const MierkaStrany& m) {
        RozsahKresby rozsah(meradlo);
        KresliProtokol(rozsah, Variant::Strana, m, zadanie, vysledky, oddelovac);
        return rozsah.Vpravo() <= sirkaBodov && rozsah.Dole() <= vyskaBodov;
    };
    const MierkaStrany zakladna = ZakladnaMierka(sirkaBodov, vyskaBodov);
    if (zakladna.sx == zakladna.sy && zakladna.sx > 0 && vojde(zakladna))
        return zakladna;

    const auto jednotna = [&](double f) {
        return MierkaStrany{f, f, std::min(1.0, f * kJednotiekNaPalec / std::max(dpi, 1))};
    };
    // The frames alone bound the factor; the texts may lower it further, and
    // the drawing shrinks to nothing with it, so some factor always fits.
    double najviac = std::min(static_cast<double>(sirkaBodov) / kPravyOkraj,
                              static_cast<double>(vyskaBodov) / kDolnyOkraj);
    if (najviac <= 0)
        return jednotna(0);
    if (vojde(jednotna(najviac)))
        return jednotna(najviac);
    double najmenej = 0;
    for (int i = 0; i < 40 && najviac - najmenej > 1e-4; ++i) {
        const double stred = (najmenej + najviac) / 2;
        (vojde(jednotna(stred)) ? najmenej : najviac) = stred;
    }
    return jednotna(najmenej);
}

double MierkaStranVBodoch(Plocha& meradlo, int pocetStran,
                          const std::function<void(Plocha&, int)>& kresli, int sirkaBodov,
                          int vyskaBodov, int dpi)
{
    RozsahKresby rozsah(meradlo);
    for (int strana = 0; strana < pocetStran; ++strana)
        kresli(rozsah, strana);
    constexpr double kBodovNaPalec = 72;
    double mierka = std::max(dpi, 1) / kBodovNaPalec;
    // Unhinted type grows evenly with the page, so one measure in points holds at every factor.
    if (rozsah.Vpravo() > 0)
        mierka = std::min(mierka, std::max(sirkaBodov, 0) / rozsah.Vpravo());
    if (rozsah.Dole() > 0)
        mierka = std::min(mierka, std::max(vyskaBodov, 0) / rozsah.Dole());
    return mierka;
}
