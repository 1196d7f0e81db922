/*
 * Measures how far an entry's traffic can grow before it crosses each quality boundary and full
 * capacity. It does this by scaling Mo, Ma and Me of a computed assessment and running the
 * computation again. Prechody probes each boundary at factors 1, kNajvacsiRast and kNekonecnyRast,
 * then narrows the crossing by halving and by bisection. Krivka samples the same scaled
 * computation for the chart, and TabulkaRezervy words the crossings for the reserve table.
 */
#include "Rezerva.h"

#include "Chodci.h"
#include "FormatCisel.h"
#include "Vypocet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// Far finer than the 0.1 % a designer needs, so that the percent shown with
// one decimal is the crossing's own and not the last halving's.
constexpr double kPresnost = 1e-7;
// Growth that crosses every boundary an entering flow can cross.
constexpr double kNekonecnyRast = 1e9;
constexpr double kNajmensiRast = 1e-9;

// Maps the level letter to a 0-based index, "A" 0 to "F" 5; an empty level counts as A.
int IndexKvality(const std::string& kvalita)
{
    return kvalita.empty() ? 0 : kvalita.front() - 'A';
}

// Smallest factor in (nie, ano] that crosses, where `nie` does not and `ano` does.
double Rozpol(const std::function<bool(double)>& prekrocena, double nie, double ano)
{
    // Relative tolerance: stops once the interval is narrower than kPresnost times ano, keeping
    // nie uncrossed and ano crossed.
    while (ano - nie > kPresnost * ano) {
        const double stred = (nie + ano) / 2;
        (prekrocena(stred) ? ano : nie) = stred;
    }
    return ano;
}

} // namespace

Vysledky VysledkyPriRaste(const Zadanie& vypocitane, double g)
{
    Zadanie z = vypocitane;
    z.Mo *= g;
    z.Ma *= g;
    z.Me *= g;
    return VysledkyZaokruhlenych(z);
}

bool JePrekrocena(Hranica hranica, const Vysledky& v)
{
    if (hranica == Hranica::Kapacita)
        return v.SVk >= 100;
    // AB has index 0, so level B or worse crosses it; EF is 4, so only F crosses it.
    return IndexKvality(v.Kvalita) > static_cast<int>(hranica);
}

std::vector<Prechod> Prechody(const Zadanie& vypocitane)
{
    std::vector<Prechod> out;
    for (const Hranica h : kHranice) {
        const auto prekrocena = [&](double g) {
            return JePrekrocena(h, VysledkyPriRaste(vypocitane, g));
        };
        Prechod p;
        p.Druh = h;
        if (prekrocena(1)) {
            // How much less traffic the entry would need to be back before it.
            double nie = 1;
            // Halves the factor until the boundary is no longer crossed, about 30 times at most
            // before passing kNajmensiRast.
            while (nie > kNajmensiRast && prekrocena(nie))
                nie /= 2;
            p.Stav = StavHranice::Prekrocena;
            // If even the smallest factor still crosses, G is 0: the entry is past the boundary
            // with almost no traffic. Otherwise the crossing lies in (nie, 1].
            p.G = prekrocena(nie) ? 0 : Rozpol(prekrocena, nie, 1);
        } else if (prekrocena(kNajvacsiRast)) {
            p.Stav = StavHranice::Pred;
            p.G = Rozpol(prekrocena, 1, kNajvacsiRast);
        } else {
            p.Stav = prekrocena(kNekonecnyRast) ? StavHranice::ZaHranicou : StavHranice::Nikdy;
        }
        // Pri is filled only where G is a real crossing factor; the other states keep default
        // results.
        if (p.Stav == StavHranice::Pred || p.Stav == StavHranice::Prekrocena)
            p.Pri = VysledkyPriRaste(vypocitane, p.G);
        out.push_back(p);
    }
    return out;
}

std::vector<BodKrivky> Krivka(const Zadanie& vypocitane, double gOd, double gDo, int pocet)
{
    std::vector<BodKrivky> out;
    for (int i = 0; i < pocet; ++i) {
        // Evenly spaced with both ends included: gOd = 1, gDo = 2, pocet = 3 give 1, 1.5 and 2,
        // that is Rast 0, 50 and 100; pocet 1 gives gOd alone.
        const double g = pocet > 1 ? gOd + (gDo - gOd) * i / (pocet - 1) : gOd;
        const Vysledky v = VysledkyPriRaste(vypocitane, g);
        BodKrivky b;
        b.Rast = (g - 1) * 100;
        // With entering traffic and no capacity left the ratio has no finite value, so the chart
        // gets infinity.
        b.SV = vypocitane.Me > 0 && v.Kmax <= 0 ? std::numeric_limits<double>::infinity() : v.SV;
        b.Tc = v.Tc;
        out.push_back(b);
    }
    return out;
}

double KoniecKrivky(const std::vector<Prechod>& prechody)
{
    const auto kapacita = std::find_if(prechody.begin(), prechody.end(), [](const Prechod& p) {
        return p.Druh == Hranica::Kapacita;
    });
    // Without a capacity crossing the chart ends at double today's traffic; when the crossing lies
    // beyond the range, at kNajvacsiRast.
    if (kapacita == prechody.end() || kapacita->Stav == StavHranice::Nikdy)
        return 2;
    if (kapacita->Stav == StavHranice::ZaHranicou)
        return kNajvacsiRast;
    // Ends 15 % past the crossing, kept within [1.25, kNajvacsiRast]: G = 1.8 gives 2.07, G = 0.9
    // gives 1.25 and G = 4.8 gives 5.
    return std::clamp(kapacita->G * 1.15, 1.25, kNajvacsiRast);
}

std::string NazovHranice(Hranica h)
{
    switch (h) {
    case Hranica::AB:
        return "A → B";
    case Hranica::BC:
        return "B → C";
    case Hranica::CD:
        return "C → D";
    case Hranica::DE:
        return "D → E";
    case Hranica::EF:
        return "E → F";
    case Hranica::Kapacita:
        return "SV = 100 %";
    }
    return {};
}

std::optional<int> RokyDoRastu(double g, double rocnyRastPercent)
{
    if (g <= 1)
        return 0;
    // Zero, negative or NaN growth never reaches a factor above 1.
    if (!(rocnyRastPercent > 0))
        return std::nullopt;
    // E.g. g = 1.5 at 1.5 % a year: ln 1.5 / ln 1.015 ≈ 27.2, which rounds up to 28 years.
    const double roky = std::log(g) / std::log1p(rocnyRastPercent / 100);
    // A factor met exactly in a whole year must not slip to the next one.
    const double cele = std::ceil(roky - 1e-9);
    // Also rejects an infinite or NaN count and keeps the cast to int in range.
    if (!(cele < 10000))
        return std::nullopt;
    return static_cast<int>(cele);
}

std::string PopisRokov(std::optional<int> rok, double rocnyRastPercent, std::string_view oddelovac)
{
    const std::string rast = FormatPevne(rocnyRastPercent, kRocnyRast.Desatinne, oddelovac);
    if (rok)
        return "Roky od posudzovaného roku " + std::to_string(*rok) + " pri raste " + rast +
               " % ročne.";
    return "Rok posúdenia nie je zadaný: počet rokov od posúdenia pri raste " + rast + " % ročne.";
}

std::optional<int> RokZadania(std::string_view text)
{
    // Trims surrounding whitespace, then accepts exactly four digits from 1900 on: " 1975 " gives
    // 1975, while "1899" and "975" give nothing.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (text.size() != 4)
        return std::nullopt;
    int rok = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        rok = rok * 10 + (c - '0');
    }
    return rok >= 1900 ? std::optional<int>(rok) : std::nullopt;
}

std::string TextRastu(double g, std::string_view oddelovac)
{
    const std::string cislo = FormatPevne((g - 1) * 100, 1, oddelovac);
    return (cislo.front() == '-' ? cislo : "+" + cislo) + " %";
}

std::vector<RiadokRezervy> TabulkaRezervy(const std::vector<Prechod>& prechody,
                                          const Zadanie& vypocitane, double rocnyRastPercent,
                                          std::optional<int> rok, std::string_view oddelovac)
{
    const std::string pomlcka = "-";
    const std::string najviac = TextRastu(kNajvacsiRast, oddelovac);
    std::vector<RiadokRezervy> out;
    for (const Prechod& p : prechody) {
        RiadokRezervy r;
        r.Hranica = NazovHranice(p.Druh);
        r.Rok = r.Kep = pomlcka;
        switch (p.Stav) {
        case StavHranice::Pred: {
            r.Rast = TextRastu(p.G, oddelovac);
            const std::optional<int> roky = RokyDoRastu(p.G, rocnyRastPercent);
            // Gives no year when the growth never reaches G. With a known assessed year the row
            // shows the calendar year; otherwise it shows the count of years with its Slovak
            // plural: 1 rok, 2 to 4 roky, more rokov.
            if (!roky)
                r.Rok = "nedosiahne sa";
            else if (rok)
                r.Rok = std::to_string(*rok + *roky);
            else
                r.Rok = "o " + std::to_string(*roky) +
                        (*roky == 1  ? " rok"
                         : *roky < 5 ? " roky"
                                     : " rokov");
            break;
        }
        case StavHranice::Prekrocena:
            // G = 0 means the boundary is crossed even at almost no traffic, so no factor is
            // shown.
            r.Rast =
                p.G > 0 ? "už prekročená (" + TextRastu(p.G, oddelovac) + ")" : "už prekročená";
            r.Rok = "už teraz";
            break;
        case StavHranice::ZaHranicou:
            r.Rast = "nad " + najviac;
            break;
        case StavHranice::Nikdy:
            r.Rast = "nikdy";
            break;
        }
        // A three-lane entry is not assessed for pedestrians.
        if ((p.Stav == StavHranice::Pred || p.Stav == StavHranice::Prekrocena) && p.G > 0 &&
            !BezVplyvuChodcov(vypocitane.PruhyVjazdu))
            r.Kep = FormatPevne(p.Pri.Kep, 1, oddelovac);
        out.push_back(r);
    }
    return out;
}
