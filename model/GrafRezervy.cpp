#include "GrafRezervy.h"

#include <algorithm>
#include <cmath>

namespace {

// The label's name where its whole text does not fit: "A→B", "SV=100%".
std::string KratkyNazov(Hranica h)
{
    std::string nazov = NazovHranice(h);
    std::erase(nazov, ' ');
    return nazov;
}

constexpr double kZaciatokRastu = 0.5; // the chart starts at half today's traffic
constexpr int kBodovKrivky = 401;

} // namespace

GrafRezervy NovyGrafRezervy(const Zadanie& z, const std::vector<Prechod>& prechody,
                            std::string_view oddelovac)
{
    GrafRezervy g;
    OsiGrafu& o = g.osi;
    const double gDo = KoniecKrivky(prechody);
    o.xOd = (kZaciatokRastu - 1) * 100;
    o.xDo = (gDo - 1) * 100;
    const double sirka = o.xDo - o.xOd;
    o.xKrok = sirka > 250 ? 50 : sirka > 120 ? 25 : 10;
    const Vysledky dnes = VysledkyPriRaste(z, 1);
    // SV in steps of a multiple of 20 %, so that its grid lines are those of t_c.
    if (dnes.SV > 130)
        o.svNajviac = std::min(std::ceil(dnes.SV * 1.2 / 80) * 80, 480.0);
    o.svKrok = o.svNajviac / 8;
    o.tcKrok = kNajvacsiCas / 8;
    o.svHore = o.svNajviac + o.svKrok;
    o.tcHore = kNajvacsiCas + o.tcKrok;

    // The bands of the quality levels between the crossings of the level boundaries.
    std::vector<double> okraje{o.xOd, o.xDo};
    for (const Prechod& p : prechody) {
        const double x = (p.G - 1) * 100;
        if (p.Druh != Hranica::Kapacita && p.G > 0 && x > o.xOd && x < o.xDo)
            okraje.push_back(x);
    }
    std::sort(okraje.begin(), okraje.end());
    for (std::size_t i = 0; i + 1 < okraje.size(); ++i) {
        const double od = okraje[i];
        const double po = okraje[i + 1];
        if (po - od < 1e-6)
            continue;
        g.pasy.push_back({od, po, VysledkyPriRaste(z, 1 + (od + po) / 200).Kvalita});
    }

    g.krivka = Krivka(z, kZaciatokRastu, gDo, kBodovKrivky);
    for (BodKrivky& b : g.krivka)
        b.SV = std::min(b.SV, o.svNajviac);

    for (const Prechod& p : prechody) {
        const double x = (p.G - 1) * 100;
        if (p.G <= 0 || x < o.xOd || x > o.xDo)
            continue;
        const std::string rast = TextRastu(p.G, oddelovac);
        // Crossings at the same growth share one line and one label: a single
        // lane is full where it is overloaded.
        if (!g.znacky.empty() && g.znacky.back().Text.ends_with(": " + rast)) {
            ZnackaGrafu& spolocna = g.znacky.back();
            spolocna.Text.insert(spolocna.Text.size() - rast.size() - 2,
                                 ", " + NazovHranice(p.Druh));
            spolocna.Kratky += ", " + KratkyNazov(p.Druh);
            continue;
        }
        g.znacky.push_back({p.Druh, x, NazovHranice(p.Druh) + ": " + rast, KratkyNazov(p.Druh)});
    }

    g.dnesPlny = z.Me > 0 && dnes.Kmax <= 0;
    g.dnes = {0, g.dnesPlny ? o.svNajviac : std::clamp(dnes.SV, 0.0, o.svNajviac), dnes.Tc};
    return g;
}

// ---------------------------------------------------------------- geometry

bool Pretina(const Obdlznik& a, const Obdlznik& b)
{
    return a.x <= b.Pravy() && b.x <= a.Pravy() && a.y <= b.Dolny() && b.y <= a.Dolny();
}

namespace {

// Liang and Barsky: the part of the segment inside the rectangle is empty
// exactly when some edge leaves nothing of it.
bool UseckaPretina(const Obdlznik& r, Bod a, Bod b)
{
    double t0 = 0;
    double t1 = 1;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.x, r.Pravy() - a.x, a.y - r.y, r.Dolny() - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

} // namespace

bool Pretina(const Obdlznik& r, const Lomena& ciara)
{
    if (ciara.size() == 1)
        return UseckaPretina(r, ciara[0], ciara[0]);
    for (std::size_t i = 0; i + 1 < ciara.size(); ++i)
        if (UseckaPretina(r, ciara[i], ciara[i + 1]))
            return true;
    return false;
}

PlochaGrafu::PlochaGrafu(const OsiGrafu& osi, const Obdlznik& plocha)
    : osi_(osi)
    , plocha_(plocha)
{
}

double PlochaGrafu::X(double rast) const
{
    return plocha_.x + (rast - osi_.xOd) / (osi_.xDo - osi_.xOd) * plocha_.sirka;
}

double PlochaGrafu::YSV(double sv) const
{
    return plocha_.Dolny() - sv / osi_.svHore * plocha_.vyska;
}

double PlochaGrafu::YTc(double tc) const
{
    return plocha_.Dolny() - tc / osi_.tcHore * plocha_.vyska;
}

Obdlznik MiestoPismena(const PlochaGrafu& plocha, const PasGrafu& pas, RozmerTextu pismeno)
{
    const double x = (plocha.X(pas.od) + plocha.X(pas.po)) / 2;
    const double y = (plocha.YTc(kNajvacsiCas) + plocha.Plocha().y) / 2;
    return {x - pismeno.sirka / 2, y - pismeno.vyska / 2, pismeno.sirka, pismeno.vyska};
}

bool PismenoSaZmesti(const PlochaGrafu& plocha, const PasGrafu& pas, RozmerTextu pismeno)
{
    return pismeno.sirka < plocha.X(pas.po) - plocha.X(pas.od);
}

Obdlznik MiestoPlny(const PlochaGrafu& plocha, const GrafRezervy& graf, const RozmeryGrafu& r)
{
    // Above the mark and right of today's line: beside it runs the full
    // entry's waiting time.
    const double x = plocha.X(graf.dnes.Rast) + 3;
    const double y = plocha.YSV(graf.dnes.SV) - r.polomerZnacky - 1;
    return {x, y - r.plny.vyska, r.plny.sirka, r.plny.vyska};
}

PrekazkyGrafu Prekazky(const GrafRezervy& graf, const PlochaGrafu& plocha, const RozmeryGrafu& r)
{
    PrekazkyGrafu out;
    out.plocha = plocha.Plocha();
    Lomena sv;
    Lomena tc;
    for (const BodKrivky& b : graf.krivka) {
        sv.push_back({plocha.X(b.Rast), plocha.YSV(b.SV)});
        tc.push_back({plocha.X(b.Rast), plocha.YTc(b.Tc)});
    }
    out.ciary.push_back(std::move(sv));
    out.ciary.push_back(std::move(tc));
    out.hornyKoniecCiar = plocha.YTc(kNajvacsiCas);
    // Today's line.
    out.ciary.push_back({{plocha.X(0), out.hornyKoniecCiar}, {plocha.X(0), plocha.YTc(0)}});
    for (const PasGrafu& pas : graf.pasy)
        if (PismenoSaZmesti(plocha, pas, r.pismeno))
            out.obdlzniky.push_back(MiestoPismena(plocha, pas, r.pismeno));
    const double d = r.polomerZnacky;
    out.obdlzniky.push_back({plocha.X(0) - d, plocha.YTc(graf.dnes.Tc) - d, 2 * d, 2 * d});
    out.obdlzniky.push_back({plocha.X(0) - d, plocha.YSV(graf.dnes.SV) - d, 2 * d, 2 * d});
    if (graf.dnesPlny)
        out.obdlzniky.push_back(MiestoPlny(plocha, graf, r));
    return out;
}

namespace {

// Room kept between a label and what it must not meet.
constexpr double kOdstup = 2;
// How far a label reaches back over its line's end.
constexpr double kPresah = 3;
// The steps of the search along the line.
constexpr double kKrok = 2;

Obdlznik SOdstupom(const Obdlznik& r)
{
    return {r.x - kOdstup, r.y - kOdstup, r.sirka + 2 * kOdstup, r.vyska + 2 * kOdstup};
}

bool Volne(const Obdlznik& r, const Lomena& ciara, const PrekazkyGrafu& p,
           const std::vector<UmiestnenyPopis>& hotove)
{
    const Obdlznik& a = p.plocha;
    // Inside the plot and off its border, which the axes draw.
    if (r.x <= a.x + kOdstup || r.Pravy() >= a.Pravy() - kOdstup || r.y <= a.y + kOdstup ||
        r.Dolny() >= a.Dolny() - kOdstup)
        return false;
    const Obdlznik s = SOdstupom(r);
    for (const Lomena& c : p.ciary)
        if (Pretina(s, c))
            return false;
    for (const Obdlznik& o : p.obdlzniky)
        if (Pretina(s, o) || Pretina(o, ciara))
            return false;
    for (const UmiestnenyPopis& h : hotove) {
        if (h.umiestneny && (Pretina(s, h.miesto) || Pretina(SOdstupom(h.miesto), ciara)))
            return false;
        if (Pretina(s, h.ciara))
            return false;
    }
    return true;
}

// The line of a label that found no place: up to the bands' top, or to just
// under the lowest label in its way.
Lomena CiaraBezPopisu(double x, const PrekazkyGrafu& p, const std::vector<UmiestnenyPopis>& hotove)
{
    double hore = p.hornyKoniecCiar;
    for (const UmiestnenyPopis& h : hotove)
        if (h.umiestneny && SOdstupom(h.miesto).x <= x && x <= SOdstupom(h.miesto).Pravy())
            hore = std::max(hore, SOdstupom(h.miesto).Dolny() + kOdstup);
    return {{x, hore}, {x, p.plocha.Dolny()}};
}

} // namespace

std::vector<UmiestnenyPopis> RozmiestniPopisy(const PrekazkyGrafu& prekazky,
                                              const std::vector<PopisPrechodu>& popisy)
{
    std::vector<UmiestnenyPopis> out;
    const Obdlznik& a = prekazky.plocha;
    // A label that reaches over another crossing's place would leave that
    // one's line nowhere to rise: such places come last, after the short text.
    const auto zakryvaIne = [&popisy](const Obdlznik& r, std::size_t ja) {
        for (std::size_t i = 0; i < popisy.size(); ++i)
            if (i != ja && SOdstupom(r).x <= popisy[i].x && popisy[i].x <= SOdstupom(r).Pravy())
                return true;
        return false;
    };
    for (std::size_t ja = 0; ja < popisy.size(); ++ja) {
        const PopisPrechodu& popis = popisy[ja];
        UmiestnenyPopis u;
        for (const bool mozeZakryt : {false, true}) {
            for (const bool kratky : {false, true}) {
                const RozmerTextu rozmer = kratky ? popis.kratky : popis.plny;
                // The line meets the label's bottom edge at its left end, its
                // right end, or a quarter, a half or three quarters along it.
                const double dlzka = rozmer.sirka - 2 * kPresah;
                const double kotvy[] = {0, 1, 0.5, 0.25, 0.75};
                for (double y = a.y + kOdstup + kKrok;
                     y + rozmer.vyska < a.Dolny() && !u.umiestneny; y += kKrok) {
                    for (const double kotva : kotvy) {
                        const Obdlznik r{popis.x - kPresah - kotva * dlzka, y, rozmer.sirka,
                                         rozmer.vyska};
                        if (!mozeZakryt && zakryvaIne(r, ja))
                            continue;
                        // The line starts under the label, clear of it.
                        const Lomena ciara{{popis.x, r.Dolny() + kOdstup + 1},
                                           {popis.x, a.Dolny()}};
                        if (Volne(r, ciara, prekazky, out)) {
                            u = {true, kratky, r, ciara};
                            break;
                        }
                    }
                }
                if (u.umiestneny)
                    break;
            }
            if (u.umiestneny)
                break;
        }
        if (!u.umiestneny)
            u.ciara = CiaraBezPopisu(popis.x, prekazky, out);
        out.push_back(u);
    }
    return out;
}
