/*
 * Draws the one-page protocol as fixed items in layout units, in this order: title,
 * identification, input table, coefficients, capacity characteristics and footer. Every section
 * draws through one Kreslic, which converts layout units to device units with the scale's sx and
 * sy and scales point sizes by its pismo share. Kreslic also picks between the screen and the page
 * value of a coordinate with Podla. Value texts go through Hodnota, which fits them before a
 * frame's right line and then restores the size last asked for, so later plain Text calls keep it.
 */
#include "KresliProtokol.h"

#include "Cp1250.h"
#include "FormatCisel.h"
#include "VmestenieTextu.h"
#include "Vyrobca.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Where the three-lane rule puts a dash instead of k_zk and K_e,p.
constexpr std::string_view kBezHodnoty = " - ";

// Point size of every subscript before the font scale, while the symbols beside them are 10 to 12.
constexpr int kVelkostIndexu = 8;

// Layout units a value keeps clear of the frame line on its right.
constexpr int kOdstupOdRamceka = 3;

// Places items of the protocol in layout units and hands them to the surface
// in device units; picks between the screen and the page value of a coordinate.
class Kreslic {
public:
    // Keeps a reference to the surface, which must outlive the Kreslic; the scale is held by
    // value.
    Kreslic(Plocha& plocha, Variant variant, const MierkaStrany& mierka)
        : plocha_(plocha)
        , strana_(variant == Variant::Strana)
        , mierka_(mierka)
    {
    }

    // The screen value or the page value of a position, size or pen.
    int Podla(int obrazovka, int strana) const { return strana_ ? strana : obrazovka; }
    bool Strana() const { return strana_; }

    // Rounded to the nearest device unit, halves away from zero: x 101 at sx 2.5 gives 252.5,
    // drawn at 253.
    int X(double x) const { return static_cast<int>(std::lround(x * mierka_.sx)); }
    int Y(double y) const { return static_cast<int>(std::lround(y * mierka_.sy)); }

    // velkost_ remembers the scaled size so Hodnota can restore it; size 12 at a pismo of 0.5 sets
    // 6 points.
    void Pismo(int velkost, bool tucne)
    {
        velkost_ = velkost * mierka_.pismo;
        plocha_.NastavVelkost(velkost_);
        plocha_.NastavTucne(tucne);
    }

    void Text(double x, int y, std::string_view text) { plocha_.Text(X(x), Y(y), text); }

    void Text(double x, int y, int velkost, bool tucne, std::string_view text)
    {
        Pismo(velkost, tucne);
        Text(x, y, text);
    }

    // A value text that must end before the frame line at `hranica`: shrunk,
    // and cut only as the last resort, to keep it there.
    void Hodnota(int x, int y, int velkost, bool tucne, std::string_view text, int hranica)
    {
        Pismo(velkost, tucne);
        // Room in device units up to three layout units before the frame: x 550 and hranica 720 at
        // sx 2 give X(717) - X(550) = 1434 - 1100 = 334.
        const double miesto = X(hranica - kOdstupOdRamceka) - X(x);
        // The measuring lambda changes the surface's size with each trial, so the chosen size is
        // set again before drawing; the smallest size allowed is scaled like every other.
        const VmestenyText v = VmestiText(text, velkost_, miesto, kNajmensiePismo * mierka_.pismo,
                                          [this](std::string_view t, double body) {
                                              plocha_.NastavVelkost(body);
                                              return plocha_.SirkaTextu(t);
                                          });
        plocha_.NastavVelkost(v.velkost);
        plocha_.Text(X(x), Y(y), v.text);
        // Restores the requested size, not the fitted one, for the texts that follow.
        plocha_.NastavVelkost(velkost_);
    }

    // A text in the current font that ends before the frame line at `hranica`
    // at the latest: at `x` when it fits there, else moved left to end there.
    void TextDoprava(int x, int y, std::string_view text, int hranica)
    {
        // Uses whatever font is current. The start is the smaller of the asked x and the end minus
        // the width, floored so no fraction reaches past the end: end 697, width 120.4 and x 610
        // start the text at 576.
        const int koniec = X(hranica - kOdstupOdRamceka);
        const double sirka = plocha_.SirkaTextu(text);
        plocha_.Text(std::min(X(x), static_cast<int>(std::floor(koniec - sirka))), Y(y), text);
    }

    void Ramcek(int x1, int y1, int x2, int y2, int pero)
    {
        plocha_.NastavPero(pero);
        plocha_.Ramcek(X(x1), Y(y1), X(x2), Y(y2));
    }

    struct Obdlznik {
        int x1, y1, x2, y2, pero;
    };

    // The screen frame or the page frame, as Podla picks a coordinate.
    void Ramcek(const Obdlznik& obrazovka, const Obdlznik& strana)
    {
        // Both corners and pen come from one variant, since they differ together between screen
        // and page.
        const Obdlznik& r = strana_ ? strana : obrazovka;
        Ramcek(r.x1, r.y1, r.x2, r.y2, r.pero);
    }

    // A symbol in the row's regular type followed by its subscript; the offset
    // is in layout units, so on the page it scales with the symbol's position.
    void SIndexom(int x, int y, int velkost, std::string_view symbol, std::string_view index,
                  int dx, int dy)
    {
        // Leaves the font at the subscript's size, so the caller's next text must set its own
        // size.
        Text(x, y, velkost, false, symbol);
        Text(x + dx, y + dy, kVelkostIndexu, false, index);
    }

private:
    Plocha& plocha_;
    bool strana_;
    MierkaStrany mierka_;
    // Zero until the first Pismo; Hodnota always calls Pismo itself before reading it.
    double velkost_ = 0;
};

void Nadpis(Kreslic& k)
{
    k.Text(100, 30, 14, true, "POSÚDENIE KAPACITY VJAZDU MALEJ OKRUŽNEJ KRIŽOVATKY");
    k.Text(320, 60, 14, false, "(PROTOKOL)");
}

void Identifikacia(Kreslic& k, const Zadanie& z)
{
    // hodnota refers into the Zadanie, which outlives the local array; only the construction's
    // name is drawn bold.
    struct Riadok {
        int y;
        std::string_view popis;
        const std::string& hodnota;
        bool tucne;
    };
    const Riadok riadky[] = {
        {120, "Názov stavby:", z.Stavba, true},        {140, "Posudzovaný vjazd:", z.Vjazd, false},
        {160, "Posudzovaný rok:", z.Rok, false},       {180, "Dátum spracovania:", z.Datum, false},
        {200, "Posúdenie spracoval:", z.Autor, false},
    };
    // As in every section, the page columns lie 20 units right of the screen ones.
    const int xPopis = k.Podla(50, 70);
    const int xHodnota = k.Podla(230, 250);
    // The free texts end before the right line of the frames below them.
    const int hranica = k.Podla(700, 720);
    for (const Riadok& r : riadky) {
        k.Text(xPopis, r.y, 11, false, r.popis);
        // A byte the file's code page leaves undefined shows, as in the window.
        k.Hodnota(xHodnota, r.y, 11, r.tucne, Cp1250NaZobrazenie(r.hodnota), hranica);
    }
}

void VstupneUdaje(Kreslic& k, const Zadanie& z, std::string_view oddelovac)
{
    k.Text(k.Podla(50, 70), k.Podla(245, 240), 12, true, "Výpis vstupných údajov");
    k.Ramcek({50, 265, 700, 460, 2}, {70, 265, 720, 460, 3});

    const int xOkruh = k.Podla(290, 310);
    const int xVyjazd = k.Podla(440, 460);
    const int xVjazd = k.Podla(590, 610);
    // The three column headings share one bold size, set once before them.
    k.Pismo(10, true);
    k.Text(k.Podla(285, 305), 270, "Mo - okruh");
    k.Text(k.Podla(435, 455), 270, "Ma - výjazd");
    k.Text(k.Podla(585, 605), 270, "Me - vjazd");

    k.Ramcek({282, 285, 645, 352, 1}, {302, 287, 665, 353, 1});

    const int xPopis = k.Podla(60, 80);
    const int xJednotka = k.Podla(200, 220);
    const struct {
        int y;
        std::string_view popis;
    } vozidla[] = {
        {290, "Jednostopové vozidlo"},
        {305, "Osobný automobil"},
        {320, "Nákladné vozidlo"},
        {335, "Kĺbový autobus"},
    };
    // Vehicle counts end before the inner frame's right line, while intensities and geometry end
    // before the outer frame.
    const int vnutri = k.Podla(645, 665);
    const int vonku = k.Podla(700, 720);
    k.Pismo(10, false);
    // Four fixed rows, so VozidlaMo, VozidlaMa and VozidlaMe are each read at indexes 0 to 3.
    for (std::size_t i = 0; i < 4; ++i) {
        const int y = vozidla[i].y;
        k.Text(xPopis, y, vozidla[i].popis);
        k.Text(xJednotka, y, "[voz/h]");
        k.Hodnota(xOkruh, y, 10, false, TextVozidiel(z, z.VozidlaMo[i]), vnutri);
        k.Hodnota(xVyjazd, y, 10, false, TextVozidiel(z, z.VozidlaMa[i]), vnutri);
        k.Hodnota(xVjazd, y, 10, false, TextVozidiel(z, z.VozidlaMe[i]), vnutri);
    }
    k.Pismo(10, true);
    k.Text(xPopis, 355, "Intenzita dopravy");
    k.Text(xJednotka, 355, "[j.v./h]");
    k.Hodnota(xOkruh, 355, 10, true, TextVeliciny(Velicina::Intenzita, z.Mo, oddelovac), vonku);
    k.Hodnota(xVyjazd, 355, 10, true, TextVeliciny(Velicina::Intenzita, z.Ma, oddelovac), vonku);
    k.Hodnota(xVjazd, 355, 10, true, TextVeliciny(Velicina::Intenzita, z.Me, oddelovac), vonku);

    // Lane counts and the pedestrian flow get no separator, being whole numbers.
    const std::string geometria[][2] = {
        {"Vzdialenosť medzi kolíznymi bodmi vjazdu a výjazdu \"b\" [m]",
         TextVeliciny(Velicina::B, z.B, oddelovac)},
        {"Počet jazdných pruhov na okruhu križovatky",
         TextVeliciny(Velicina::Pruhy, z.PruhyOkruhu)},
        {"Počet jazdných pruhov na posudzovanom vjazde",
         TextVeliciny(Velicina::Pruhy, z.PruhyVjazdu)},
        {"Intenzita chodcov na prechode za hodinu", TextVeliciny(Velicina::Chodci, z.Peso)},
    };
    // The page draws these long descriptions at 10 and the screen at 11, but the values start at x
    // 550 on both.
    const int velkost = k.Podla(11, 10);
    int y = 380;
    for (const auto& [popis, hodnota] : geometria) {
        k.Text(xPopis, y, velkost, false, popis);
        k.Hodnota(550, y, velkost, true, hodnota, vonku);
        y += 20;
    }
}

void Koeficienty(Kreslic& k, const Zadanie& z, const Vysledky& v, std::string_view oddelovac)
{
    k.Text(k.Podla(50, 70), k.Podla(495, 490), 12, true, "Koeficienty");
    k.Ramcek({50, 515, 700, 605, 2}, {70, 515, 720, 600, 4});

    const int velkost = k.Podla(11, 10);
    const int xPopis = k.Podla(60, 80);
    const int xSymbol = k.Podla(450, 470);
    const struct {
        int y;
        std::string_view popis;
        std::string_view symbol;
        std::string hodnota;
    } riadky[] = {
        {520, "Koeficient vplyvu vzájomnej vzdialenosti kolíznych bodov", "alfa",
         TextVeliciny(Velicina::Alfa, v.Alfa, oddelovac)},
        {540,
         k.Strana() ? "Koeficient vplyvu intenzity dopravy na okruhu beta"
                    : "Koeficient vplyvu intenzity dopravy na okruhu",
         "beta", TextVeliciny(Velicina::Beta, z.Beta, oddelovac)},
        {560, "Koeficient vplyvu intenzity dopravy na uvažovaných pruhoch", "gama",
         TextVeliciny(Velicina::Gama, z.Gama, oddelovac)},
        {580, "Koeficient zníženia kapacity vjazdu vplyvom chodcov", "k",
         TriPruhyVjazdu(z) ? std::string(kBezHodnoty)
                           : TextVeliciny(Velicina::Kzk, v.Kzk, oddelovac)},
    };
    for (const auto& r : riadky) {
        k.Text(xPopis, r.y, velkost, false, r.popis);
        // The row is recognised by its y: only the pedestrian coefficient at 580 has the subscript
        // "zk", 10 units right and 5 down. It is drawn even when the value is a dash.
        if (r.y == 580)
            k.SIndexom(xSymbol, r.y, velkost, r.symbol, "zk", 10, 5);
        else
            k.Text(xSymbol, r.y, r.symbol);
        // Values stay at 11 bold on both variants, even where the page's descriptions are 10.
        k.Hodnota(550, r.y, 11, true, r.hodnota, k.Podla(700, 720));
    }
}

void KapacitneCharakteristiky(Kreslic& k, const Zadanie& z, const Vysledky& v,
                              std::string_view oddelovac)
{
    k.Text(k.Podla(50, 70), 655, 13, true, "Kapacitné charakteristiky vjazdu");
    k.Ramcek({50, 680, 700, 930, 3}, {70, 680, 720, 930, 6});

    struct Riadok {
        std::string_view popis;
        std::string_view symbol; // empty: the row has neither symbol nor unit
        std::string_view index;
        int dx, dy;
        std::string hodnota;
        std::string_view jednotka;
    };
    // With three entry lanes, K_e,p shows a dash, matching k_zk in Koeficienty.
    const bool triPruhy = TriPruhyVjazdu(z);
    const Riadok riadky[] = {
        {"Maximálna kapacita vjazdu", "K", "max,e", 12, 6, TextVeliciny(Velicina::Kmax, v.Kmax),
         "j.v./h"},
        {"Stupeň vyťaženia vjazdu", "SV", "", 0, 0, TextVeliciny(Velicina::SV, v.SV, oddelovac),
         "%"},
        {"Stupeň vyťaženia kolízneho bodu", "SV", "k", 24, 6,
         TextVeliciny(Velicina::SVk, v.SVk, oddelovac), "%"},
        {"Rezerva kapacity vjazdu", "RK", "", 0, 0, TextVeliciny(Velicina::RK, v.RK), "j.v./h"},
        {"Dĺžka radu čakajúcich vozidiel", "L", "", 0, 0, TextVeliciny(Velicina::L, v.L, oddelovac),
         "m"},
        {"Čas čakania", "t", "c", 9, 6, TextVeliciny(Velicina::Tc, v.Tc), "s"},
        {"Stupeň kvality dopravného prúdu", "", "", 0, 0, v.Kvalita, ""},
        {"Kapacita vjazdu znížená vplyvom chodcov", "K", "e,p", 12, 6,
         triPruhy ? std::string(kBezHodnoty) : TextVeliciny(Velicina::Kep, v.Kep), "j.v./h"},
    };
    const int xPopis = k.Podla(60, 80);
    // Unlike the other sections, the page's symbol, value and unit columns lie 20 units left of
    // the screen ones.
    const int xSymbol = k.Podla(440, 420);
    const int xHodnota = k.Podla(520, 500);
    const int xJednotka = k.Podla(580, 570);
    // Rows 30 units apart: the eighth stands at 690 + 7 * 30 = 900, inside the frame's bottom at
    // 930.
    int y = 690;
    for (const Riadok& r : riadky) {
        k.Text(xPopis, y, 12, false, r.popis);
        // A subscript implies a symbol; the quality row has neither, and no unit either.
        if (!r.index.empty())
            k.SIndexom(xSymbol, y, 12, r.symbol, r.index, r.dx, r.dy);
        else if (!r.symbol.empty())
            k.Text(xSymbol, y, 12, false, r.symbol);
        k.Hodnota(xHodnota, y, 12, true, r.hodnota, k.Podla(700, 720));
        if (!r.jednotka.empty())
            k.Text(xJednotka, y, 12, true, r.jednotka);
        y += 30;
    }
}

void Paticka(Kreslic& k)
{
    const std::string web = Rozriedeny(kWebVyrobcu);
    // The page builds one line with fixed runs of spaces and fits it as a single value, so the
    // whole line shrinks together. The screen places three texts at fixed x.
    if (k.Strana()) {
        k.Ramcek(70, 1027, 720, 1045, 1);
        std::string riadok = "   Spracované programom TALVENIX";
        riadok.append(34, ' ');
        riadok += kKreditVyrobcu;
        riadok.append(38, ' ');
        riadok += web;
        // Fitted between x 70 and three units before 720, so it is shrunk and cut as one text.
        k.Hodnota(70, 1030, 8, false, riadok, 720);
    } else {
        k.Ramcek(50, 1028, 700, 1045, 1);
        k.Pismo(7, false);
        k.Text(60, 1030, "Spracované programom TALVENIX");
        k.Text(315, 1030, kKreditVyrobcu);
        // The spaced-out address is wider than the room the layout leaves it.
        k.TextDoprava(610, 1030, web, 700);
    }
}

} // namespace

// The face and pen 1 are set before any item; the sections change only size, boldness and frame
// pens, so the face holds throughout.
void KresliProtokol(Plocha& plocha, Variant variant, const MierkaStrany& mierka,
                    const Zadanie& zadanie, const Vysledky& vysledky, std::string_view oddelovac)
{
    plocha.NastavPismo(kPismoProtokolu);
    plocha.NastavPero(1);
    Kreslic k(plocha, variant, mierka);
    Nadpis(k);
    Identifikacia(k, zadanie);
    VstupneUdaje(k, zadanie, oddelovac);
    Koeficienty(k, zadanie, vysledky, oddelovac);
    KapacitneCharakteristiky(k, zadanie, vysledky, oddelovac);
    Paticka(k);
}
