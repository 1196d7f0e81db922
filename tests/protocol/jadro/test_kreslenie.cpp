// The protocol layout as drawn on a recording surface: every item of both
// variants, the three-lane rule and the number texts.
#include "KresliProtokol.h"
#include "Priklady.h"
#include "Vyrobca.h"
#include "ZaznamPlochy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>

namespace {

// A text the layout must draw: position, size in whole points, bold, and the text itself. Font and
// pen are checked apart, in Porovnaj.
struct OcakavanyText {
    int x, y, velkost;
    bool tucne;
    std::string text;
};

// A frame's corners and its pen width.
struct OcakavanyRamcek {
    int x1, y1, x2, y2, pero;
};

// One-letter flags keep the expected tables in columns.
constexpr bool B = true;  // bold
constexpr bool R = false; // regular

// The 15 non-blank and 14 blank characters measure 15 × 0.5 + 14 × 0.25 = 11 em. At 7 points and
// 72 dpi that is 77 units, so 697 − 77 = 620, and the text stays at 610.
const std::string kWeb = "w w w . t a l v e n i x . s k";
// The address stands at 610 unless it would reach the footer frame's right
// line (700, less 3 units of room).
const int kWebNaObrazovke =
    std::min(610, static_cast<int>(std::floor(697 - ZaznamPlochy::Sirka(kWeb, 7, 72))));

// The same label stands on the screen and on the page, though at different sizes.
const std::string kVzdialenost = "Vzdialenosť medzi kolíznymi bodmi vjazdu a výjazdu \"b\" [m]";

// What PrikladProtokolu and VysledkyProtokolu give, on the screen and on the page.
// clang-format off
const std::vector<OcakavanyText> kObrazovka = {
    {100,   30, 14, B, "POSÚDENIE KAPACITY VJAZDU MALEJ OKRUŽNEJ KRIŽOVATKY"},
    {320,   60, 14, R, "(PROTOKOL)"},
    { 50,  120, 11, R, "Názov stavby:"},        {230, 120, 11, B, "Okružná križovatka Ľubochňa"},
    { 50,  140, 11, R, "Posudzovaný vjazd:"},   {230, 140, 11, R, "Vjazd č. 2 od Ružomberka"},
    { 50,  160, 11, R, "Posudzovaný rok:"},     {230, 160, 11, R, "2030"},
    { 50,  180, 11, R, "Dátum spracovania:"},   {230, 180, 11, R, "17.12.2026"},
    { 50,  200, 11, R, "Posúdenie spracoval:"}, {230, 200, 11, R, "Ing. Ďurčová"},
    { 50,  245, 12, B, "Výpis vstupných údajov"},
    {285,  270, 10, B, "Mo - okruh"}, {435, 270, 10, B, "Ma - výjazd"}, {585, 270, 10, B, "Me - vjazd"},
    { 60,  290, 10, R, "Jednostopové vozidlo"}, {200, 290, 10, R, "[voz/h]"},
    {290,  290, 10, R, "12"},  {440, 290, 10, R, "5"},   {590, 290, 10, R, "8"},
    { 60,  305, 10, R, "Osobný automobil"},     {200, 305, 10, R, "[voz/h]"},
    {290,  305, 10, R, "340"}, {440, 305, 10, R, "210"}, {590, 305, 10, R, "295"},
    { 60,  320, 10, R, "Nákladné vozidlo"},     {200, 320, 10, R, "[voz/h]"},
    {290,  320, 10, R, "25"},  {440, 320, 10, R, "14"},  {590, 320, 10, R, "31"},
    { 60,  335, 10, R, "Kĺbový autobus"},       {200, 335, 10, R, "[voz/h]"},
    {290,  335, 10, R, "3"},   {440, 335, 10, R, "0"},   {590, 335, 10, R, "2"},
    { 60,  355, 10, B, "Intenzita dopravy"},    {200, 355, 10, B, "[j.v./h]"},
    {290,  355, 10, B, "412,5"}, {440, 355, 10, B, "255,0"}, {590, 355, 10, B, "398,0"},
    { 60,  380, 11, R, kVzdialenost},                                     {550, 380, 11, B, "12,50"},
    { 60,  400, 11, R, "Počet jazdných pruhov na okruhu križovatky"},     {550, 400, 11, B, "2"},
    { 60,  420, 11, R, "Počet jazdných pruhov na posudzovanom vjazde"},   {550, 420, 11, B, "1"},
    { 60,  440, 11, R, "Intenzita chodcov na prechode za hodinu"},        {550, 440, 11, B, "100"},
    { 50,  495, 12, B, "Koeficienty"},
    { 60,  520, 11, R, "Koeficient vplyvu vzájomnej vzdialenosti kolíznych bodov"},
    {450,  520, 11, R, "alfa"}, {550, 520, 11, B, "0,345"},
    { 60,  540, 11, R, "Koeficient vplyvu intenzity dopravy na okruhu"},
    {450,  540, 11, R, "beta"}, {550, 540, 11, B, "0,700"},
    { 60,  560, 11, R, "Koeficient vplyvu intenzity dopravy na uvažovaných pruhoch"},
    {450,  560, 11, R, "gama"}, {550, 560, 11, B, "1,000"},
    { 60,  580, 11, R, "Koeficient zníženia kapacity vjazdu vplyvom chodcov"},
    {450,  580, 11, R, "k"}, {460, 585, 8, R, "zk"}, {550, 580, 11, B, "0,850"},
    { 50,  655, 13, B, "Kapacitné charakteristiky vjazdu"},
    { 60,  690, 12, R, "Maximálna kapacita vjazdu"},
    {440,  690, 12, R, "K"}, {452, 696, 8, R, "max,e"}, {520, 690, 12, B, "988"},   {580, 690, 12, B, "j.v./h"},
    { 60,  720, 12, R, "Stupeň vyťaženia vjazdu"},
    {440,  720, 12, R, "SV"},                           {520, 720, 12, B, "40,30"}, {580, 720, 12, B, "%"},
    { 60,  750, 12, R, "Stupeň vyťaženia kolízneho bodu"},
    {440,  750, 12, R, "SV"}, {464, 756, 8, R, "k"},    {520, 750, 12, B, "55,56"}, {580, 750, 12, B, "%"},
    { 60,  780, 12, R, "Rezerva kapacity vjazdu"},
    {440,  780, 12, R, "RK"},                           {520, 780, 12, B, "590"},   {580, 780, 12, B, "j.v./h"},
    { 60,  810, 12, R, "Dĺžka radu čakajúcich vozidiel"},
    {440,  810, 12, R, "L"},                            {520, 810, 12, B, "7,13"},  {580, 810, 12, B, "m"},
    { 60,  840, 12, R, "Čas čakania"},
    {440,  840, 12, R, "t"}, {449, 846, 8, R, "c"},     {520, 840, 12, B, "4"},     {580, 840, 12, B, "s"},
    { 60,  870, 12, R, "Stupeň kvality dopravného prúdu"},
                                                        {520, 870, 12, B, "B"},
    { 60,  900, 12, R, "Kapacita vjazdu znížená vplyvom chodcov"},
    {440,  900, 12, R, "K"}, {452, 906, 8, R, "e,p"},   {520, 900, 12, B, "839"},   {580, 900, 12, B, "j.v./h"},
    { 60, 1030,  7, R, "Spracované programom TALVENIX"},
    {315, 1030,  7, R, std::string(kKreditVyrobcu)},
    {kWebNaObrazovke, 1030, 7, R, kWeb},
};

// Frames are listed in the order they are drawn, with the pens 2, 1, 2, 3, 1. The page list below
// uses wider pens for the same frames.
const std::vector<OcakavanyRamcek> kRamcekyObrazovky = {
    {50, 265, 700, 460, 2}, {282, 285, 645, 352, 1}, {50, 515, 700, 605, 2},
    {50, 680, 700, 930, 3}, {50, 1028, 700, 1045, 1},
};

// The page moves the left edge 20 units right, draws the input rows at 10 points, and moves the
// capacity values and units 20 units left. Its footer is one 8-point text whose three parts are
// joined by runs of blanks, where the screen draws three 7-point texts.
const std::vector<OcakavanyText> kStrana = {
    {100,   30, 14, B, "POSÚDENIE KAPACITY VJAZDU MALEJ OKRUŽNEJ KRIŽOVATKY"},
    {320,   60, 14, R, "(PROTOKOL)"},
    { 70,  120, 11, R, "Názov stavby:"},        {250, 120, 11, B, "Okružná križovatka Ľubochňa"},
    { 70,  140, 11, R, "Posudzovaný vjazd:"},   {250, 140, 11, R, "Vjazd č. 2 od Ružomberka"},
    { 70,  160, 11, R, "Posudzovaný rok:"},     {250, 160, 11, R, "2030"},
    { 70,  180, 11, R, "Dátum spracovania:"},   {250, 180, 11, R, "17.12.2026"},
    { 70,  200, 11, R, "Posúdenie spracoval:"}, {250, 200, 11, R, "Ing. Ďurčová"},
    { 70,  240, 12, B, "Výpis vstupných údajov"},
    {305,  270, 10, B, "Mo - okruh"}, {455, 270, 10, B, "Ma - výjazd"}, {605, 270, 10, B, "Me - vjazd"},
    { 80,  290, 10, R, "Jednostopové vozidlo"}, {220, 290, 10, R, "[voz/h]"},
    {310,  290, 10, R, "12"},  {460, 290, 10, R, "5"},   {610, 290, 10, R, "8"},
    { 80,  305, 10, R, "Osobný automobil"},     {220, 305, 10, R, "[voz/h]"},
    {310,  305, 10, R, "340"}, {460, 305, 10, R, "210"}, {610, 305, 10, R, "295"},
    { 80,  320, 10, R, "Nákladné vozidlo"},     {220, 320, 10, R, "[voz/h]"},
    {310,  320, 10, R, "25"},  {460, 320, 10, R, "14"},  {610, 320, 10, R, "31"},
    { 80,  335, 10, R, "Kĺbový autobus"},       {220, 335, 10, R, "[voz/h]"},
    {310,  335, 10, R, "3"},   {460, 335, 10, R, "0"},   {610, 335, 10, R, "2"},
    { 80,  355, 10, B, "Intenzita dopravy"},    {220, 355, 10, B, "[j.v./h]"},
    {310,  355, 10, B, "412,5"}, {460, 355, 10, B, "255,0"}, {610, 355, 10, B, "398,0"},
    { 80,  380, 10, R, kVzdialenost},                                     {550, 380, 10, B, "12,50"},
    { 80,  400, 10, R, "Počet jazdných pruhov na okruhu križovatky"},     {550, 400, 10, B, "2"},
    { 80,  420, 10, R, "Počet jazdných pruhov na posudzovanom vjazde"},   {550, 420, 10, B, "1"},
    { 80,  440, 10, R, "Intenzita chodcov na prechode za hodinu"},        {550, 440, 10, B, "100"},
    { 70,  490, 12, B, "Koeficienty"},
    { 80,  520, 10, R, "Koeficient vplyvu vzájomnej vzdialenosti kolíznych bodov"},
    {470,  520, 10, R, "alfa"}, {550, 520, 11, B, "0,345"},
    { 80,  540, 10, R, "Koeficient vplyvu intenzity dopravy na okruhu beta"},
    {470,  540, 10, R, "beta"}, {550, 540, 11, B, "0,700"},
    { 80,  560, 10, R, "Koeficient vplyvu intenzity dopravy na uvažovaných pruhoch"},
    {470,  560, 10, R, "gama"}, {550, 560, 11, B, "1,000"},
    { 80,  580, 10, R, "Koeficient zníženia kapacity vjazdu vplyvom chodcov"},
    {470,  580, 10, R, "k"}, {480, 585, 8, R, "zk"}, {550, 580, 11, B, "0,850"},
    { 70,  655, 13, B, "Kapacitné charakteristiky vjazdu"},
    { 80,  690, 12, R, "Maximálna kapacita vjazdu"},
    {420,  690, 12, R, "K"}, {432, 696, 8, R, "max,e"}, {500, 690, 12, B, "988"},   {570, 690, 12, B, "j.v./h"},
    { 80,  720, 12, R, "Stupeň vyťaženia vjazdu"},
    {420,  720, 12, R, "SV"},                           {500, 720, 12, B, "40,30"}, {570, 720, 12, B, "%"},
    { 80,  750, 12, R, "Stupeň vyťaženia kolízneho bodu"},
    {420,  750, 12, R, "SV"}, {444, 756, 8, R, "k"},    {500, 750, 12, B, "55,56"}, {570, 750, 12, B, "%"},
    { 80,  780, 12, R, "Rezerva kapacity vjazdu"},
    {420,  780, 12, R, "RK"},                           {500, 780, 12, B, "590"},   {570, 780, 12, B, "j.v./h"},
    { 80,  810, 12, R, "Dĺžka radu čakajúcich vozidiel"},
    {420,  810, 12, R, "L"},                            {500, 810, 12, B, "7,13"},  {570, 810, 12, B, "m"},
    { 80,  840, 12, R, "Čas čakania"},
    {420,  840, 12, R, "t"}, {429, 846, 8, R, "c"},     {500, 840, 12, B, "4"},     {570, 840, 12, B, "s"},
    { 80,  870, 12, R, "Stupeň kvality dopravného prúdu"},
                                                        {500, 870, 12, B, "B"},
    { 80,  900, 12, R, "Kapacita vjazdu znížená vplyvom chodcov"},
    {420,  900, 12, R, "K"}, {432, 906, 8, R, "e,p"},   {500, 900, 12, B, "839"},   {570, 900, 12, B, "j.v./h"},
    { 70, 1030,  8, R, "   Spracované programom TALVENIX" + std::string(34, ' ') +
                       std::string(kKreditVyrobcu) + std::string(38, ' ') + "w w w . t a l v e n i x . s k"},
};

const std::vector<OcakavanyRamcek> kRamcekyStrany = {
    {70, 265, 720, 460, 3}, {302, 287, 665, 353, 1}, {70, 515, 720, 600, 4},
    {70, 680, 720, 930, 6}, {70, 1027, 720, 1045, 1},
};
// clang-format on

ZaznamPlochy Nakresli(Variant variant, int sx, int sy, const Zadanie& z, const Vysledky& v,
                      std::string_view oddelovac = ",")
{
    // The scale {sx, sy, 1} multiplies positions. With 1, 1 they come out as the tables list them.
    ZaznamPlochy plocha;
    KresliProtokol(plocha, variant, {static_cast<double>(sx), static_cast<double>(sy), 1}, z, v,
                   oddelovac);
    return plocha;
}

std::vector<Zaznam> Texty(const ZaznamPlochy& p)
{
    // Keeps only Text records, in drawing order. TextVPoli records are left out.
    std::vector<Zaznam> t;
    std::copy_if(p.zaznamy.begin(), p.zaznamy.end(), std::back_inserter(t),
                 [](const Zaznam& z) { return z.druh == Zaznam::Druh::Text; });
    return t;
}

std::vector<Zaznam> Ramceky(const ZaznamPlochy& p)
{
    // Keeps only Ramcek records. Obrys and Vypln are left out.
    std::vector<Zaznam> r;
    std::copy_if(p.zaznamy.begin(), p.zaznamy.end(), std::back_inserter(r),
                 [](const Zaznam& z) { return z.druh == Zaznam::Druh::Ramcek; });
    return r;
}

// The drawn text at a position, or nullptr; the position must hold at most one.
const Zaznam* TextNa(const ZaznamPlochy& p, int x, int y)
{
    // Scans every record. A second text at the same point adds a failure, and the last one found
    // is returned.
    const Zaznam* najdeny = nullptr;
    for (const Zaznam& z : p.zaznamy) {
        if (z.druh == Zaznam::Druh::Text && z.x1 == x && z.y1 == y) {
            if (najdeny)
                ADD_FAILURE() << "two texts at one position";
            najdeny = &z;
        }
    }
    return najdeny;
}

std::string Hodnota(const ZaznamPlochy& p, int x, int y)
{
    const Zaznam* z = TextNa(p, x, y);
    // A missing text yields "<nič>", so a comparison shows a readable value instead of failing on
    // a null pointer.
    return z ? z->text : "<nič>";
}

// The first `n` characters of a UTF-8 text, and how many characters it has.
std::string Lavych(const std::string& text, std::size_t n)
{
    // A lead byte is any byte not of the form 10xxxxxx. The loop stops on the lead byte of
    // character n + 1, so i is the byte length of the first n characters. For example, with "ľa"
    // and n = 1, n drops to 0 at byte 0 and the loop stops at byte 2, giving "ľ". If n is at least
    // the count, the whole text is returned.
    std::size_t i = 0;
    for (; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n-- == 0)
            break;
    return text.substr(0, i);
}
std::size_t PocetZnakov(const std::string& text)
{
    // Counts lead bytes, which is the same character rule ZaznamPlochy::Sirka measures by.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

using KlucTextu = std::tuple<int, int, std::string, double, bool>;

std::string Popis(const KlucTextu& k)
{
    std::ostringstream s;
    s << "(" << std::get<0>(k) << ", " << std::get<1>(k) << ") " << std::get<3>(k)
      << (std::get<4>(k) ? " bold" : " regular") << " \"" << std::get<2>(k) << "\"";
    return s.str();
}

// Compares the texts as a set (their order within a block is free) and the
// frames in their order, and checks that each frame comes before its contents.
void Porovnaj(const ZaznamPlochy& p, const std::vector<OcakavanyText>& texty,
              const std::vector<OcakavanyRamcek>& ramceky)
{
    // Tuples compare on all five fields, so sorting and set_difference treat two texts as equal
    // only if position, text, size and bold all agree. Sizes are compared as doubles.
    std::vector<KlucTextu> ocakavane, nakreslene;
    for (const auto& t : texty)
        ocakavane.emplace_back(t.x, t.y, t.text, t.velkost, t.tucne);
    for (const auto& t : Texty(p)) {
        // Empty texts are dropped, so the expected tables list none. Every other text must use
        // Times New Roman.
        if (t.text.empty())
            continue; // an empty value draws nothing
        nakreslene.emplace_back(t.x1, t.y1, t.text, t.velkost, t.tucne);
        EXPECT_EQ(t.pismo, "Times New Roman");
    }
    // set_difference needs sorted ranges and counts repeats, so a text drawn twice but listed once
    // shows up as extra.
    std::sort(ocakavane.begin(), ocakavane.end());
    std::sort(nakreslene.begin(), nakreslene.end());
    std::vector<KlucTextu> chyba, navyse;
    std::set_difference(ocakavane.begin(), ocakavane.end(), nakreslene.begin(), nakreslene.end(),
                        std::back_inserter(chyba));
    std::set_difference(nakreslene.begin(), nakreslene.end(), ocakavane.begin(), ocakavane.end(),
                        std::back_inserter(navyse));
    std::string hlasenie;
    for (const auto& k : chyba)
        hlasenie += "\n  missing: " + Popis(k);
    for (const auto& k : navyse)
        hlasenie += "\n  extra:   " + Popis(k);
    EXPECT_TRUE(hlasenie.empty()) << hlasenie;

    const auto r = Ramceky(p);
    // Unlike texts, frames are compared index by index, so their drawing order is part of the
    // layout.
    ASSERT_EQ(r.size(), ramceky.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto& o = ramceky[i];
        EXPECT_EQ(std::tie(r[i].x1, r[i].y1, r[i].x2, r[i].y2, r[i].pero),
                  std::tie(o.x1, o.y1, o.x2, o.y2, o.pero))
            << "frame " << i;
    }

    // For each frame, no text recorded before it may lie inside it. The left and top edges count
    // as inside, the right and bottom ones do not.
    for (std::size_t i = 0; i < p.zaznamy.size(); ++i) {
        const Zaznam& ramcek = p.zaznamy[i];
        if (ramcek.druh != Zaznam::Druh::Ramcek)
            continue;
        for (std::size_t j = 0; j < i; ++j) {
            const Zaznam& t = p.zaznamy[j];
            const bool vnutri = t.druh == Zaznam::Druh::Text && t.x1 >= ramcek.x1 &&
                                t.x1 < ramcek.x2 && t.y1 >= ramcek.y1 && t.y1 < ramcek.y2;
            EXPECT_FALSE(vnutri) << "drawn before its frame: " << t.text;
        }
    }
}

TEST(Kreslenie, Obrazovka)
{
    const auto p = Nakresli(Variant::Obrazovka, 1, 1, PrikladProtokolu(), VysledkyProtokolu());
    Porovnaj(p, kObrazovka, kRamcekyObrazovky);
    // A text's x2 and y2 are 0, so the max is its y1. 1045 is the bottom line of the footer frame.
    for (const Zaznam& z : p.zaznamy)
        EXPECT_LE(std::max(z.y1, z.y2), 1045) << "drawn below the sheet's last row";
}

TEST(Kreslenie, Strana)
{
    const auto p = Nakresli(Variant::Strana, 1, 1, PrikladProtokolu(), VysledkyProtokolu());
    Porovnaj(p, kStrana, kRamcekyStrany);
}

class NajprvPismoAPero : public ::testing::TestWithParam<Variant> {};

TEST_P(NajprvPismoAPero, Variant)
{
    // The recorder starts with font "?" and pen −1. The first two logged calls must set the font
    // and then pen 1, so no drawing uses those defaults. Size and bold are not logged.
    const auto p = Nakresli(GetParam(), 1, 1, PrikladProtokolu(), VysledkyProtokolu());
    ASSERT_GT(p.volania.size(), 2u);
    EXPECT_EQ(p.volania[0], "pismo Times New Roman");
    EXPECT_EQ(p.volania[1], "pero 1");
    // Vypln records come only from VyplnBielou.
    const bool vypln = std::any_of(p.zaznamy.begin(), p.zaznamy.end(),
                                   [](const Zaznam& z) { return z.druh == Zaznam::Druh::Vypln; });
    EXPECT_FALSE(vypln) << "the layout itself fills no background";
}

INSTANTIATE_TEST_SUITE_P(Kreslenie, NajprvPismoAPero,
                         ::testing::Values(Variant::Obrazovka, Variant::Strana),
                         [](const auto& riadok) {
                             return std::string(riadok.param == Variant::Obrazovka ? "obrazovka"
                                                                                   : "strana");
                         });

// On the page every position and frame corner is scaled, subscript offsets
// included; font sizes and pens are not.
struct PripadMierky {
    // The integer scale on each axis and the case's name for gtest.
    const char* nazov;
    int sx, sy;
};

class MierkaStranyKreslenia : public ::testing::TestWithParam<PripadMierky> {};

// The scaled drawing must match the drawing at 1, 1 record by record: same count, same order, each
// coordinate multiplied. For "nulovaVyska", every y must become 0, so scaling is plain
// multiplication even when it flattens the page. A text's zero x2 and y2 stay 0.
TEST_P(MierkaStranyKreslenia, Poloha)
{
    const int sx = GetParam().sx;
    const int sy = GetParam().sy;
    const auto jedna = Nakresli(Variant::Strana, 1, 1, PrikladProtokolu(), VysledkyProtokolu());
    const auto p = Nakresli(Variant::Strana, sx, sy, PrikladProtokolu(), VysledkyProtokolu());
    ASSERT_EQ(p.zaznamy.size(), jedna.zaznamy.size());
    for (std::size_t i = 0; i < p.zaznamy.size(); ++i) {
        const Zaznam& a = jedna.zaznamy[i];
        const Zaznam& b = p.zaznamy[i];
        EXPECT_EQ(b.text, a.text);
        EXPECT_EQ(std::tie(b.x1, b.y1, b.x2, b.y2),
                  std::make_tuple(a.x1 * sx, a.y1 * sy, a.x2 * sx, a.y2 * sy));
        // Scaling changes positions only. Size, bold and pen must stay as they are.
        EXPECT_EQ(std::tie(b.velkost, b.tucne, b.pero), std::tie(a.velkost, a.tucne, a.pero));
    }
}

INSTANTIATE_TEST_SUITE_P(Kreslenie, MierkaStranyKreslenia,
                         ::testing::Values(PripadMierky{"dpi600", 6, 6},
                                           PripadMierky{"naSirku", 9, 5},
                                           PripadMierky{"nulovaVyska", 2, 0}),
                         [](const auto& riadok) { return std::string(riadok.param.nazov); });

// k_zk at the coefficients' value column, K_e,p and its unit in the last
// capacity row; only the entry's lane count decides.
struct PripadPruhov {
    // The entry's lane count, the pedestrian count written to Peso, the Kzk result, and the texts
    // expected for k_zk and K_e,p.
    const char* nazov;
    int pruhyVjazdu;
    int peso;
    double kzk;
    const char* kzkText;
    const char* kepText;
};

class TriPruhy : public ::testing::TestWithParam<PripadPruhov> {};

// With 3 entry lanes, both values show " - ", whatever Kzk and the pedestrians are. Any other
// count, 0 included, shows Kzk with three decimals and the example's Kep of 839. The unit is drawn
// in every case, and the lane count appears as a whole number at 550, 420.
TEST_P(TriPruhy, KzkAKep)
{
    const PripadPruhov& c = GetParam();
    Zadanie z = PrikladProtokolu();
    z.PruhyVjazdu = c.pruhyVjazdu;
    z.Peso = c.peso;
    Vysledky v = VysledkyProtokolu();
    v.Kzk = c.kzk;
    for (Variant variant : {Variant::Obrazovka, Variant::Strana}) {
        const auto p = Nakresli(variant, 1, 1, z, v);
        const bool strana = variant == Variant::Strana;
        EXPECT_EQ(Hodnota(p, 550, 580), c.kzkText);
        EXPECT_EQ(Hodnota(p, strana ? 500 : 520, 900), c.kepText);
        EXPECT_EQ(Hodnota(p, strana ? 570 : 580, 900), "j.v./h");
        EXPECT_EQ(Hodnota(p, 550, 420), std::to_string(c.pruhyVjazdu));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kreslenie, TriPruhy, ::testing::Values(
    PripadPruhov{"pruh1", 1, 100, 0.85, "0,850", "839"},
    PripadPruhov{"pruhy2BezChodcov", 2, 0, 1.0, "1,000", "839"},
    PripadPruhov{"pruhy3SChodcami", 3, 100, 0.0, " - ", " - "},
    PripadPruhov{"pruhy3BezChodcov", 3, 0, 1.0, " - ", " - "},
    PripadPruhov{"ziadnyPruhZvoleny", 0, 100, 0.85, "0,850", "839"}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

// Value texts at their screen positions: whole numbers round halves to
// even, fixed decimals round halves away from zero, with the separator given.
struct PripadCisla {
    // The field to change, its new value, the decimal separator, and the exact text expected at
    // that field's screen position.
    const char* nazov;
    const char* pole;
    double hodnota;
    const char* oddelovac;
    const char* text;
};

class Cisla : public ::testing::TestWithParam<PripadCisla> {};

TEST_P(Cisla, TextNaMieste)
{
    const PripadCisla& c = GetParam();
    Zadanie z = PrikladProtokolu();
    Vysledky v = VysledkyProtokolu();
    struct Miesto {
        const char* pole;
        double* hodnota;
        int x, y;
    };
    // Maps each field name to the member it overwrites and to the screen position of its value. A
    // name not in the table fails the ASSERT below.
    const Miesto miesta[] = {
        {"Kmax", &v.Kmax, 520, 690}, {"Tc", &v.Tc, 520, 840},     {"RK", &v.RK, 520, 780},
        {"Kep", &v.Kep, 520, 900},   {"Alfa", &v.Alfa, 550, 520}, {"L", &v.L, 520, 810},
        {"SV", &v.SV, 520, 720},     {"Mo", &z.Mo, 290, 355},     {"B", &z.B, 550, 380},
        {"Beta", &z.Beta, 550, 540}, {"Me", &z.Me, 590, 355},
    };
    const auto m = std::find_if(std::begin(miesta), std::end(miesta), [&](const Miesto& x) {
        return std::string_view(c.pole) == x.pole;
    });
    ASSERT_NE(m, std::end(miesta));
    *m->hodnota = c.hodnota;
    // The separator reaches the layout through Nakresli, so "." gives texts such as "2.63".
    const auto p = Nakresli(Variant::Obrazovka, 1, 1, z, v, c.oddelovac);
    EXPECT_EQ(Hodnota(p, m->x, m->y), c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kreslenie, Cisla, ::testing::Values(
    PripadCisla{"Kmax1234_5", "Kmax", 1234.5, ",", "1234"},
    PripadCisla{"Kmax1235_5", "Kmax", 1235.5, ",", "1236"},
    PripadCisla{"KmaxZapornaPolovica", "Kmax", -1500.5, ",", "-1500"},
    PripadCisla{"Tc2_5", "Tc", 2.5, ",", "2"},
    PripadCisla{"Tc13_5", "Tc", 13.5, ",", "14"},
    PripadCisla{"RKZaporna", "RK", -57.4, ",", "-57"},
    PripadCisla{"Kep0_5", "Kep", 0.5, ",", "0"},
    PripadCisla{"AlfaZapornaPolovica", "Alfa", -0.0625, ",", "-0,063"},
    PripadCisla{"LPolovica", "L", 2.625, ".", "2.63"},
    PripadCisla{"SVZaporne", "SV", -12.5, ",", "-12,50"},
    PripadCisla{"MoCiarka", "Mo", 350.0, ",", "350,0"},
    PripadCisla{"MoBodka", "Mo", 350.0, ".", "350.0"},
    PripadCisla{"BCiarka", "B", 12.5, ",", "12,50"},
    PripadCisla{"BBodka", "B", 12.5, ".", "12.50"},
    PripadCisla{"Beta", "Beta", 0.95, ",", "0,950"},
    PripadCisla{"MeVelke", "Me", 100000.0, ",", "100000,0"}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

TEST(Kreslenie, ZaporneCelePocty)
{
    Zadanie z = PrikladProtokolu();
    // VozidlaMe[3] is the fourth vehicle row, drawn at y 335 in the Me column. Both values must be
    // drawn with their minus sign as whole numbers.
    z.VozidlaMe[3] = -4;
    z.Peso = -100;
    const auto p = Nakresli(Variant::Obrazovka, 1, 1, z, VysledkyProtokolu());
    EXPECT_EQ(Hodnota(p, 590, 335), "-4");
    EXPECT_EQ(Hodnota(p, 550, 440), "-100");
}

// Empty texts leave the labels alone on their rows.
TEST(Kreslenie, PrazdneTexty)
{
    Zadanie z = PrikladProtokolu();
    // All five header values are emptied. Each label must still be drawn, while its value position
    // holds either no text or an empty one.
    z.Stavba = z.Vjazd = z.Rok = z.Datum = z.Autor = "";
    Vysledky v = VysledkyProtokolu();
    v.Kvalita = "";
    for (Variant variant : {Variant::Obrazovka, Variant::Strana}) {
        const auto p = Nakresli(variant, 1, 1, z, v);
        const bool strana = variant == Variant::Strana;
        for (int y = 120; y <= 200; y += 20) {
            EXPECT_FALSE(Hodnota(p, strana ? 70 : 50, y).empty());
            const Zaznam* hodnota = TextNa(p, strana ? 250 : 230, y);
            EXPECT_TRUE(!hodnota || hodnota->text.empty());
        }
        EXPECT_EQ(Hodnota(p, strana ? 80 : 60, 870), "Stupeň kvality dopravného prúdu");
        // The same rule holds for the quality value at the end of the capacity table.
        const Zaznam* kvalita = TextNa(p, strana ? 500 : 520, 870);
        EXPECT_TRUE(!kvalita || kvalita->text.empty());
    }
}

// A free text too wide for the room before its frame's right line is drawn
// smaller, as little as fits, and only below 6 points cut with "…"; one that
// fits is left alone. Screen and page alike, the page also at its scale.
struct PripadTextu {
    // "cely" means drawn unchanged, "mensie" means drawn smaller but whole, and any other value
    // means cut at 6 points.
    const char* nazov;
    Variant variant;
    int mierka;
    const char* pole;
    std::string text;
    const char* ako;
};

std::ostream& operator<<(std::ostream& os, const PripadTextu& p)
{
    return os << p.nazov;
}

class DlhyText : public ::testing::TestWithParam<PripadTextu> {};

TEST_P(DlhyText, Vmestenie)
{
    const PripadTextu& c = GetParam();
    const std::string_view pole = c.pole;
    const std::string_view ako = c.ako;
    const int mierka = c.mierka;
    Zadanie z = PrikladProtokolu();
    Vysledky v = VysledkyProtokolu();
    const bool strana = c.variant == Variant::Strana;
    // Stavba sits on row 120 by default. The other fields move the target's row, and Kvalita also
    // moves it to the capacity value column at 12 points.
    int x = strana ? 250 : 230, y = 120, velkost = 11;
    if (pole == "Stavba")
        z.Stavba = c.text;
    else if (pole == "Vjazd")
        (z.Vjazd = c.text), y = 140;
    else if (pole == "Autor")
        (z.Autor = c.text), y = 200;
    else
        (v.Kvalita = c.text), x = strana ? 500 : 520, y = 870, velkost = 12;
    // The frame's right line, 700 on the screen and 720 on the page, less 3 units. Like the
    // positions, it is multiplied by the scale.
    const int hranica = (strana ? 720 : 700) - 3;

    const auto p = Nakresli(c.variant, mierka, mierka, z, v);
    const Zaznam* t = TextNa(p, x * mierka, y * mierka);
    ASSERT_TRUE(t);
    // Measured by the recorder's own rule at 72 dpi, its default resolution.
    const double koniec = t->x1 + ZaznamPlochy::Sirka(t->text, t->velkost, 72);
    EXPECT_LE(koniec, hranica * mierka) << "ends at " << koniec;
    if (ako == "cely") {
        EXPECT_EQ(t->text, c.text);
        EXPECT_EQ(t->velkost, double(velkost));
    } else if (ako == "mensie") {
        EXPECT_EQ(t->text, c.text);
        // The adjusted size must be below the default and at least 6, and 0.1 point more must
        // overflow. So it is the largest size that fits, to within a tenth.
        EXPECT_TRUE(t->velkost < velkost && t->velkost >= 6);
        // As little smaller as fits: a tenth of a point more would not.
        EXPECT_GT(t->x1 + ZaznamPlochy::Sirka(t->text, t->velkost + 0.1, 72), hranica * mierka);
    } else {
        // A cut text is exactly 6 points and ends in "…", which is three bytes in UTF-8. Its kept
        // part must begin the original text. PocetZnakov counts the kept characters plus the "…",
        // so Lavych takes one character more than was kept. That longer text plus "…" must
        // overflow. For example, "WWW…" has 4 characters, so the check measures "WWWW…".
        EXPECT_EQ(t->velkost, 6.0);
        const std::string& nakresleny = t->text;
        const std::string kKoniec = "…";
        ASSERT_TRUE(
            nakresleny.size() >= kKoniec.size() &&
            nakresleny.compare(nakresleny.size() - kKoniec.size(), kKoniec.size(), kKoniec) == 0)
            << nakresleny;
        const std::string bezKonca = nakresleny.substr(0, nakresleny.size() - kKoniec.size());
        EXPECT_EQ(c.text.compare(0, bezKonca.size(), bezKonca), 0);
        // Not cut shorter than it must be: one character more would not fit.
        const std::string dlhsi = Lavych(c.text, PocetZnakov(nakresleny)) + kKoniec;
        EXPECT_GT(t->x1 + ZaznamPlochy::Sirka(dlhsi, 6, 72), hranica * mierka);
    }
}

// The text has 59 characters, 52 of them non-blank, which makes 27.75 em, or 55.5 em when doubled.
// At 11 points that is 610.5 units, against 697 − 230 = 467 units of room. So the size must drop
// to about 467 / 55.5 ≈ 8.4 points, which is above 6, and the text stays whole.
const std::string kKapitalky =
    Lavych("OKRUŽNÁ KRIŽOVATKA V LIPTOVSKOM MIKULÁŠI - ĽUBOCHŇA, ČIERNA", 60);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kreslenie, DlhyText, ::testing::Values(
    PripadTextu{"dlhaStavbaNaObrazovke", Variant::Obrazovka, 1, "Stavba", kKapitalky + kKapitalky, "mensie"},
    PripadTextu{"dlhaStavbaNaStrane", Variant::Strana, 1, "Stavba", kKapitalky + kKapitalky, "mensie"},
    PripadTextu{"vjazdVojde", Variant::Obrazovka, 1, "Vjazd", "Vjazd č. 2", "cely"},
    PripadTextu{"autorOreze", Variant::Obrazovka, 1, "Autor", std::string(200, 'W') + "ľ", "orezany"},
    PripadTextu{"autorOrezeNaStrane", Variant::Strana, 1, "Autor", std::string(200, 'W'), "orezany"},
    PripadTextu{"kvalitaZoSuboru", Variant::Obrazovka, 1, "Kvalita", std::string(40, 'F'), "mensie"},
    PripadTextu{"kvalitaNaStrane", Variant::Strana, 1, "Kvalita", std::string(80, 'F'), "orezany"}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

// A number too long for its column (a value from a file) is handed over
// whole while it fits before the frame.
TEST(Kreslenie, DlheCislo)
{
    Vysledky v = VysledkyProtokolu();
    // "1000000000000000" is 8 em, 96 units at 12 points, so from 520 it ends at 616, before 697.
    // The value is drawn whole.
    v.Kmax = 1e15;
    const auto p = Nakresli(Variant::Obrazovka, 1, 1, PrikladProtokolu(), v);
    EXPECT_EQ(Hodnota(p, 520, 690), "1000000000000000");
}

// The footer of the preview ends inside its frame, the spaced-out address
// too, which at the screen's 96 dpi is wider than the room left at 610.
TEST(Kreslenie, PatickaVRamceku)
{
    ZaznamPlochy p;
    // At 96 dpi every measured width is 4/3 of its width at 72. The spaced-out footer text
    // measures about 102.7 units, so from 610 it would end near 712.7. It must stand at 594 or
    // further left.
    p.dpi = 96;
    KresliProtokol(p, Variant::Obrazovka, MierkaStrany{}, PrikladProtokolu(), VysledkyProtokolu(),
                   ",");
    int textov = 0;
    for (const Zaznam& t : Texty(p)) {
        if (t.y1 != 1030)
            continue;
        ++textov;
        EXPECT_LE(t.x1 + ZaznamPlochy::Sirka(t.text, t.velkost, 96), 697) << t.text;
        EXPECT_EQ(t.velkost, 7.0);
    }
    // The screen footer has exactly three texts on row 1030. Each must be 7 points and end by 697
    // at this resolution.
    EXPECT_EQ(textov, 3);
}

} // namespace
