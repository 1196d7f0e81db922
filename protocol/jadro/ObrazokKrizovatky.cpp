#include "ObrazokKrizovatky.h"

#include "FormatCisel.h"
#include "KresliProtokol.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPismo = 8;   // the flows; the names a point larger
constexpr double kOkraj = 2;   // between a label's box and its text
constexpr double kMedzera = 3; // between a label and what it labels
constexpr double kPolSirkyRamena = 9;
// The widest an arm's name may be in its box, in widths of an "n" of the
// names' font: a longer one is cut with "…", so that it cannot push the
// circle apart until the picture is unreadable.
constexpr std::size_t kSirkaNazvu = 28;
constexpr Farba kCierna{0, 0, 0};
constexpr Farba kOstrov{222, 222, 222};
constexpr Farba kSipkaOkruhu{20, 70, 170};
constexpr Farba kSipkaRamena{90, 90, 90};

struct Bod {
    double x = 0, y = 0;
};

Bod operator+(Bod a, Bod b)
{
    return {a.x + b.x, a.y + b.y};
}
Bod operator*(double k, Bod a)
{
    return {k * a.x, k * a.y};
}

// The unit vector at `uhol` as the page shows it: y grows downwards.
Bod Smer(double uhol)
{
    return {std::cos(uhol), -std::sin(uhol)};
}

std::string Intenzita(double hodnota, std::string_view oddelovac)
{
    return FormatVeliciny(Velicina::Intenzita, hodnota, Vystup::Protokol, oddelovac);
}

// The arm's number and name, cut at a character's end with "…" where wider
// than kSirkaNazvu at the names' size.
std::string NazovRamena(Plocha& m, std::size_t index, const std::string& nazov)
{
    m.NastavVelkost(kPismo + 1);
    m.NastavTucne(true);
    const double najviac = m.SirkaTextu(std::string(kSirkaNazvu, 'n'));
    const std::string cely = std::to_string(index + 1) + "  " + nazov;
    if (m.SirkaTextu(cely) <= najviac)
        return cely;
    std::string kratsi = cely;
    const std::size_t cislo = std::to_string(index + 1).size() + 2;
    while (kratsi.size() > cislo) {
        // Back to the start of the last UTF-8 character, and drop it.
        std::size_t koniec = kratsi.size() - 1;
        while (koniec > cislo && (static_cast<unsigned char>(kratsi[koniec]) & 0xC0) == 0x80)
            --koniec;
        kratsi.erase(koniec);
        while (!kratsi.empty() && kratsi.back() == ' ')
            kratsi.pop_back();
        if (m.SirkaTextu(kratsi + "…") <= najviac)
            break;
    }
    return kratsi + "…";
}

// A label's box measured for its lines.
PopisObrazku Popis(Plocha& m, std::vector<std::string> riadky, bool tucny)
{
    m.NastavVelkost(tucny ? kPismo + 1 : kPismo);
    m.NastavTucne(tucny);
    double sirka = 0;
    for (const std::string& r : riadky)
        sirka = std::max(sirka, m.SirkaTextu(r));
    PopisObrazku p;
    p.box.sirka = sirka + 2 * kOkraj;
    p.box.vyska = m.VyskaRiadku() * static_cast<double>(riadky.size()) + 2 * kOkraj;
    p.riadky = std::move(riadky);
    p.tucny = tucny;
    return p;
}

// Puts the box on the side `v` of the anchor, touching it: straight beside it
// when `v` runs along an axis, with a corner at it when `v` is diagonal.
void Umiestni(PopisObrazku& p, Bod kotva, Bod v)
{
    const double k = std::max(std::abs(v.x), std::abs(v.y));
    const Bod stred = kotva + Bod{v.x / k * p.box.sirka / 2, v.y / k * p.box.vyska / 2};
    p.box.vlavo = stred.x - p.box.sirka / 2;
    p.box.hore = stred.y - p.box.vyska / 2;
}

RozlozenieObrazku Rozloz(Plocha& m, const OkruznaKrizovatka& o, const PosudenieKrizovatky& p,
                         std::string_view oddelovac, double polomer, double dlzka)
{
    RozlozenieObrazku r;
    r.polomer = polomer;
    r.polomerOstrova = polomer * 0.62;
    r.polSirkyRamena = kPolSirkyRamena;
    r.velkostPisma = kPismo;
    const std::size_t n = o.Ramena.size();
    for (std::size_t i = 0; i < n; ++i) {
        RamenoObrazku a;
        // Arm 1 at the bottom, the next ones counter-clockwise.
        a.uhol = -std::numbers::pi / 2 +
                 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
        a.dlzka = polomer + dlzka;
        const Bod u = Smer(a.uhol);
        // Traffic keeps right: heading in, the entering lane lies to the driver's right.
        const Bod vjazd{u.y, -u.x};
        const Bod vjazdOpacne = -1 * vjazd;

        const PosudenieVjazdu& v = p.vjazdy[i];
        std::string stupen = v.vypocet.Vykonany ? "stupeň " + v.vysledky.Kvalita : "nevypočítané";
        a.nazov = Popis(m, {NazovRamena(m, i, o.Ramena[i].Nazov), stupen}, true);
        a.nazov.farebny = v.vypocet.Vykonany;
        a.nazov.vypln = v.vypocet.Vykonany ? FarbaUrovne(v.vysledky.Kvalita) : Farba{255, 255, 255};
        Umiestni(a.nazov, (polomer + dlzka + kMedzera) * u, u);

        const TokyVjazdu& t = p.toky[i];
        a.me = Popis(m, {"Me " + Intenzita(t.Me, oddelovac)}, false);
        a.ma = Popis(m, {"Ma " + Intenzita(t.Ma, oddelovac)}, false);
        a.mo = Popis(m, {"Mo " + Intenzita(t.Mo, oddelovac)}, false);
        const Bod naRamene = (polomer + dlzka * 0.4) * u;
        Umiestni(a.me, naRamene + (kPolSirkyRamena + kMedzera) * vjazd, vjazd);
        Umiestni(a.ma, naRamene + (kPolSirkyRamena + kMedzera) * vjazdOpacne, vjazdOpacne);
        // Mo as near the entry as the island lets it stand wholly on the island.
        double kotva = r.polomerOstrova - kMedzera;
        do {
            Umiestni(a.mo, kotva * u, -1 * u);
            kotva -= 1;
        } while (kotva > 0 && PretinaKruh(a.mo.box, 0, 0, r.polomerOstrova - kMedzera / 2));
        r.ramena.push_back(a);
    }
    return r;
}

bool MaKonflikt(const RozlozenieObrazku& r)
{
    const std::vector<const PopisObrazku*> popisy = r.Popisy();
    for (std::size_t i = 0; i < popisy.size(); ++i) {
        if (PretinaKruh(popisy[i]->box, r.stredX, r.stredY, r.polomer) ||
            PretinaKruh(popisy[i]->box, r.stredX, r.stredY, r.polomerOstrova))
            return true;
        for (std::size_t j = i + 1; j < popisy.size(); ++j)
            if (Prekryvaju(popisy[i]->box, popisy[j]->box))
                return true;
    }
    return false;
}

void Posun(ObdlznikObrazku& b, double mierka, double dx, double dy)
{
    b.vlavo = dx + b.vlavo * mierka;
    b.hore = dy + b.hore * mierka;
    b.sirka *= mierka;
    b.vyska *= mierka;
}

void Sipka(Plocha& p, Bod od, Bod po, double hrot)
{
    p.Ciara(od.x, od.y, po.x, po.y);
    const double d = std::hypot(po.x - od.x, po.y - od.y);
    if (d <= 0)
        return;
    const Bod smer{(po.x - od.x) / d, (po.y - od.y) / d};
    const Bod kolmo{-smer.y, smer.x};
    for (const double strana : {-1.0, 1.0}) {
        const Bod k = po + (-hrot) * smer + (strana * hrot * 0.55) * kolmo;
        p.Ciara(po.x, po.y, k.x, k.y);
    }
}

void KresliPopis(Plocha& p, const PopisObrazku& popis, double velkost, double mierka)
{
    const ObdlznikObrazku& b = popis.box;
    if (popis.farebny || popis.tucny) {
        p.NastavFarbu(kCierna);
        p.NastavPero(1);
        p.Obdlznik(b.vlavo, b.hore, b.sirka, b.vyska, popis.vypln);
    }
    p.NastavTucne(popis.tucny);
    // A surface whose glyphs do not scale quite evenly with the size gets a
    // text a little smaller rather than one that runs over its box.
    const double miesto = b.sirka - 2 * kOkraj * mierka;
    for (int i = 0; i < 20; ++i) {
        p.NastavVelkost(velkost);
        double sirka = 0;
        for (const std::string& r : popis.riadky)
            sirka = std::max(sirka, p.SirkaTextu(r));
        if (sirka <= miesto)
            break;
        velkost *= 0.97;
    }
    const double riadok = p.VyskaRiadku();
    const double okraj = (b.vyska - riadok * static_cast<double>(popis.riadky.size())) / 2;
    for (std::size_t i = 0; i < popis.riadky.size(); ++i)
        p.TextVPoli(b.vlavo, b.hore + okraj + riadok * static_cast<double>(i), b.sirka, true,
                    popis.riadky[i]);
}

} // namespace

std::vector<const PopisObrazku*> RozlozenieObrazku::Popisy() const
{
    std::vector<const PopisObrazku*> out;
    for (const RamenoObrazku& a : ramena)
        out.push_back(&a.nazov);
    for (const RamenoObrazku& a : ramena)
        for (const PopisObrazku* p : {&a.me, &a.ma, &a.mo})
            out.push_back(p);
    return out;
}

bool Prekryvaju(const ObdlznikObrazku& a, const ObdlznikObrazku& b)
{
    return a.vlavo < b.vlavo + b.sirka && b.vlavo < a.vlavo + a.sirka &&
           a.hore < b.hore + b.vyska && b.hore < a.hore + a.vyska;
}

bool PretinaKruh(const ObdlznikObrazku& b, double sx, double sy, double polomer)
{
    // The box's nearest and farthest points from the centre.
    const double bx = std::clamp(sx, b.vlavo, b.vlavo + b.sirka);
    const double by = std::clamp(sy, b.hore, b.hore + b.vyska);
    const double najblizsie = std::hypot(bx - sx, by - sy);
    const double fx = std::max(std::abs(sx - b.vlavo), std::abs(sx - b.vlavo - b.sirka));
    const double fy = std::max(std::abs(sy - b.hore), std::abs(sy - b.hore - b.vyska));
    const double najdalej = std::hypot(fx, fy);
    return najblizsie < polomer && najdalej > polomer;
}

RozlozenieObrazku RozlozObrazok(Plocha& m, const OkruznaKrizovatka& o, const PosudenieKrizovatky& p,
                                std::string_view oddelovac, const ObdlznikObrazku& box)
{
    m.NastavPismo(kPismoProtokolu);
    // Laid out at the labels' own size around (0, 0); the circle and the arms
    // grow until the labels stand clear, then everything is scaled into the box.
    double polomer = 40;
    double dlzka = 45;
    RozlozenieObrazku r = Rozloz(m, o, p, oddelovac, polomer, dlzka);
    for (int i = 0; i < 60 && MaKonflikt(r); ++i) {
        polomer *= 1.06;
        dlzka *= 1.03;
        r = Rozloz(m, o, p, oddelovac, polomer, dlzka);
    }

    double vlavo = -polomer, hore = -polomer, vpravo = polomer, dole = polomer;
    const auto pridaj = [&](Bod b) {
        vlavo = std::min(vlavo, b.x);
        vpravo = std::max(vpravo, b.x);
        hore = std::min(hore, b.y);
        dole = std::max(dole, b.y);
    };
    for (const RamenoObrazku& a : r.ramena)
        pridaj(a.dlzka * Smer(a.uhol));
    for (const PopisObrazku* popis : r.Popisy()) {
        pridaj({popis->box.vlavo, popis->box.hore});
        pridaj({popis->box.vlavo + popis->box.sirka, popis->box.hore + popis->box.vyska});
    }
    const double mierka = std::min(box.sirka / (vpravo - vlavo), box.vyska / (dole - hore));
    const double dx = box.vlavo + (box.sirka - (vpravo - vlavo) * mierka) / 2 - vlavo * mierka;
    const double dy = box.hore + (box.vyska - (dole - hore) * mierka) / 2 - hore * mierka;
    r.stredX = dx;
    r.stredY = dy;
    r.polomer *= mierka;
    r.polomerOstrova *= mierka;
    r.polSirkyRamena *= mierka;
    r.velkostPisma *= mierka;
    for (RamenoObrazku& a : r.ramena) {
        a.dlzka *= mierka;
        for (PopisObrazku* popis : {&a.nazov, &a.me, &a.ma, &a.mo})
            Posun(popis->box, mierka, dx, dy);
    }
    return r;
}

void KresliObrazok(Plocha& p, const RozlozenieObrazku& r)
{
    p.NastavPismo(kPismoProtokolu);
    const Bod c{r.stredX, r.stredY};
    const double w = r.polSirkyRamena;
    const double hrot = r.velkostPisma * 0.6;
    const double okruh = (r.polomer + r.polomerOstrova) / 2;
    const double medzi =
        r.ramena.empty() ? 0 : 2 * std::numbers::pi / static_cast<double>(r.ramena.size());
    for (const RamenoObrazku& a : r.ramena) {
        const Bod u = Smer(a.uhol);
        const Bod vjazd{u.y, -u.x};
        // The arm's edges from where they meet the circle to the arm's end.
        const double zaciatok = std::sqrt(std::max(0.0, r.polomer * r.polomer - w * w));
        p.NastavFarbu(kCierna);
        p.NastavPero(1);
        for (const double strana : {-1.0, 1.0}) {
            const Bod od = c + zaciatok * u + (strana * w) * vjazd;
            const Bod po = c + a.dlzka * u + (strana * w) * vjazd;
            p.Ciara(od.x, od.y, po.x, po.y);
        }
        // Entering traffic on the right lane towards the circle, leaving on the left.
        const double d = a.dlzka - r.polomer;
        p.NastavFarbu(kSipkaRamena);
        Sipka(p, c + (r.polomer + d * 0.85) * u + (w / 2) * vjazd,
              c + (r.polomer + d * 0.1) * u + (w / 2) * vjazd, hrot);
        Sipka(p, c + (r.polomer + d * 0.1) * u + (-w / 2) * vjazd,
              c + (r.polomer + d * 0.85) * u + (-w / 2) * vjazd, hrot);
        // Mo: the circulating traffic coming up to the entry.
        p.NastavFarbu(kSipkaOkruhu);
        const double obluk = std::min(0.5, medzi * 0.45);
        constexpr int kKroky = 6;
        Bod predtym = c + okruh * Smer(a.uhol - obluk);
        for (int k = 1; k <= kKroky; ++k) {
            const double uhol = a.uhol - obluk + obluk * 0.8 * k / kKroky;
            const Bod bod = c + okruh * Smer(uhol);
            if (k < kKroky)
                p.Ciara(predtym.x, predtym.y, bod.x, bod.y);
            else
                Sipka(p, predtym, bod, hrot);
            predtym = bod;
        }
    }
    p.NastavFarbu(kCierna);
    p.NastavPero(1);
    p.Kruh(c.x, c.y, r.polomer, std::nullopt);
    p.Kruh(c.x, c.y, r.polomerOstrova, kOstrov);
    for (const RamenoObrazku& a : r.ramena) {
        const double mierka = r.velkostPisma / kPismo;
        KresliPopis(p, a.nazov, r.velkostPisma + mierka, mierka);
        for (const PopisObrazku* popis : {&a.me, &a.ma, &a.mo})
            KresliPopis(p, *popis, r.velkostPisma, mierka);
    }
    p.NastavFarbu(kCierna);
    p.NastavTucne(false);
}

void KresliObrazokKrizovatky(Plocha& plocha, const OkruznaKrizovatka& o,
                             const PosudenieKrizovatky& p, std::string_view oddelovac,
                             const ObdlznikObrazku& box)
{
    KresliObrazok(plocha, RozlozObrazok(plocha, o, p, oddelovac, box));
}
