// The pages of a whole roundabout's protocol on the recording surface: where
// the picture goes for 3 to 8 arms, short and long names; a refused entry
// without a page; the pages drawn at another scale; the printed pages' scale.
#include "MierkaStrany.h"
#include "ObrazokKrizovatky.h"
#include "OkruznaKrizovatka.h"
#include "PlochaVMierke.h"
#include "ProtokolKrizovatky.h"
#include "RozlozeniePdf.h"
#include "RozsahKresby.h"
#include "SkusobnaKrizovatka.h"
#include "StranaKrizovatky.h"
#include "ZaznamPlochy.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Druh = StranaProtokoluKrizovatky::Druh;

} // namespace

// A page as a failed comparison names it.
void PrintTo(const StranaProtokoluKrizovatky& s, std::ostream* os)
{
    constexpr const char* kDruhy[] = {"Suhrn", "SuhrnBezObrazka", "Obrazok", "Vjazd",
                                      "SuhrnStavov"};
    *os << kDruhy[static_cast<int>(s.druh)];
    if (s.druh == StranaProtokoluKrizovatky::Druh::Vjazd)
        *os << " " << s.vjazd;
    if (s.druh != StranaProtokoluKrizovatky::Druh::SuhrnStavov)
        *os << " stavu " << s.stav;
}

namespace {

// The roundabout as a project of its one traffic state.
ProjektKrizovatky Projekt(const OkruznaKrizovatka& o)
{
    return ProjektJednehoStavu(o, "Stav 1", 2026);
}

// The size of the picture's flows, laid out in a room.
double PismoObrazka(const OkruznaKrizovatka& o, const PosudenieKrizovatky& p,
                    const ObdlznikObrazku& miesto)
{
    ZaznamPlochy meradlo;
    return RozlozObrazok(meradlo, o, p, ",", miesto).velkostPisma;
}

bool MaText(const ZaznamPlochy& plocha, std::string_view zaciatok)
{
    return std::any_of(plocha.zaznamy.begin(), plocha.zaznamy.end(), [&](const Zaznam& z) {
        return z.druh == Zaznam::Druh::TextVPoli && z.text.rfind(zaciatok, 0) == 0;
    });
}

struct Pripad {
    const char* meno;
    std::size_t ramien;
    const char* nazov;
    bool obrazokNaSuhrne;
    // Names as long as these bound the picture by the page's width, which its
    // own page does not widen; many arms gain height there.
    bool vacsiNaVlastnejStrane;
};

// clang-format off
const Pripad kPripady[] = {
    {"TriRamena",            3, "Vjazd",                 true,  false},
    {"StyriRamena",          4, "Vjazd od Martina",      true,  false},
    // The picture cuts such names with "…", so it stays readable on the summary.
    {"StyriRamenaDlheNazvy", 4, "Vjazd od Kysuckého Nového Mesta, Čadce a hraničného priechodu Skalité",
                                                         true,  false},
    {"SestRamien",           6, "Vjazd od Martina",      false, true},
    {"OsemRamien",           8, "Vjazd",                 false, true},
};
// clang-format on

class Strany : public testing::TestWithParam<Pripad> {};

// The summary keeps the picture only where its flows come out at a readable
// size; otherwise the picture follows on a page of its own, larger there, and
// the summary says where it is. The entries' pages follow, in the arms' order.
TEST_P(Strany, ObrazokTamKdeSaDaCitat)
{
    const Pripad& c = GetParam();
    const OkruznaKrizovatka o = Krizovatka(c.ramien, 120, c.nazov);
    const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
    ZaznamPlochy meradlo;
    const std::vector<StranaProtokoluKrizovatky> strany =
        StranyProtokoluKrizovatky(meradlo, Projekt(o), {p}, ",");

    std::vector<StranaProtokoluKrizovatky> ocakavane;
    if (c.obrazokNaSuhrne)
        ocakavane.push_back({Druh::Suhrn});
    else
        ocakavane = {{Druh::SuhrnBezObrazka}, {Druh::Obrazok}};
    for (std::size_t i = 0; i < c.ramien; ++i)
        ocakavane.push_back({Druh::Vjazd, i});
    ASSERT_EQ(strany, ocakavane);

    const double naSuhrne = PismoObrazka(o, p, MiestoObrazkaNaSuhrne(meradlo, o, p, ","));
    EXPECT_EQ(naSuhrne >= kCitatelnyObrazok, c.obrazokNaSuhrne) << naSuhrne;

    ZaznamPlochy suhrn;
    KresliStranuProtokoluKrizovatky(suhrn, strany[0], Projekt(o), {p}, ",");
    // The picture's labels name each arm's level in small letters.
    EXPECT_EQ(MaText(suhrn, "stupeň "), c.obrazokNaSuhrne);
    EXPECT_EQ(MaText(suhrn, kOdkazNaObrazok), !c.obrazokNaSuhrne);
    if (!c.obrazokNaSuhrne) {
        ZaznamPlochy obrazok;
        KresliStranuProtokoluKrizovatky(obrazok, strany[1], Projekt(o), {p}, ",");
        double najmensie = 1e9;
        for (const Zaznam& z : obrazok.zaznamy)
            if (z.druh == Zaznam::Druh::TextVPoli && z.text.rfind("Mo ", 0) == 0)
                najmensie = std::min(najmensie, z.velkost);
        EXPECT_GE(najmensie, naSuhrne);
        if (c.vacsiNaVlastnejStrane) {
            EXPECT_GT(najmensie, naSuhrne);
        }
        EXPECT_TRUE(MaText(obrazok, "(SCHÉMA KRIŽOVATKY)"));
    }
}

INSTANTIATE_TEST_SUITE_P(Krizovatky, Strany, testing::ValuesIn(kPripady),
                         [](const testing::TestParamInfo<Pripad>& i) { return i.param.meno; });

// An entry that was refused has no results to print: no page of its own.
TEST(StranyKrizovatky, OdmietnutyVjazdBezStrany)
{
    OkruznaKrizovatka o = Krizovatka(4, 120, "Vjazd");
    o.Ramena[1].B = 0;
    const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
    ZaznamPlochy meradlo;
    const std::vector<StranaProtokoluKrizovatky> strany =
        StranyProtokoluKrizovatky(meradlo, Projekt(o), {p}, ",");
    const std::vector<StranaProtokoluKrizovatky> ocakavane = {
        {Druh::Suhrn}, {Druh::Vjazd, 0}, {Druh::Vjazd, 2}, {Druh::Vjazd, 3}};
    EXPECT_EQ(strany, ocakavane);
}

// A page drawn at twice its points on a surface of twice the resolution: the
// places and the pens double, the type keeps its points and so measures as the
// page in points measures it.
TEST(PlochaVMierke, StranaVInejMierke)
{
    const OkruznaKrizovatka o = Krizovatka(4, 120, "Vjazd");
    const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
    ZaznamPlochy vBodoch;
    KresliSuhrnKrizovatky(vBodoch, o, p, ",", true);
    ZaznamPlochy dvojnasobna;
    dvojnasobna.dpi = 144;
    PlochaVMierke plocha(dvojnasobna, 2, 1);
    KresliSuhrnKrizovatky(plocha, o, p, ",", true);

    ASSERT_EQ(dvojnasobna.zaznamy.size(), vBodoch.zaznamy.size());
    for (std::size_t i = 0; i < vBodoch.zaznamy.size(); ++i) {
        const Zaznam& a = vBodoch.zaznamy[i];
        const Zaznam& b = dvojnasobna.zaznamy[i];
        EXPECT_EQ(b.text, a.text);
        EXPECT_DOUBLE_EQ(b.velkost, a.velkost) << a.text;
        EXPECT_DOUBLE_EQ(b.vlavo, 2 * a.vlavo) << a.text;
        EXPECT_DOUBLE_EQ(b.hore, 2 * a.hore) << a.text;
        EXPECT_EQ(b.pero, a.pero <= 0 ? a.pero : 2 * a.pero);
    }
}

struct Papier {
    const char* meno;
    int sirka, vyska, dpi;
    bool skutocnaVelkost;
};

// clang-format off
const Papier kPapiere[] = {
    {"A4_600dpi_okraje_6mm",  4819, 6874, 600, true},
    {"A4_300dpi_bez_okrajov", 2480, 3508, 300, true},
    {"Letter_600dpi_okraje",  4800, 6300, 600, false},
    {"A5_600dpi",             3496, 4960, 600, false},
    {"A4_na_sirku_600dpi",    6874, 4819, 600, false},
};
// clang-format on

class MierkaTlace : public testing::TestWithParam<Papier> {};

// True size where the paper holds every page; otherwise the largest scale at
// which each page's frames and texts stay inside the printable area.
TEST_P(MierkaTlace, StranyVBodochNaPapieri)
{
    const Papier& c = GetParam();
    const OkruznaKrizovatka o = Krizovatka(8, 120, "Vjazd od Kysuckého Nového Mesta");
    const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
    ZaznamPlochy meradlo;
    const std::vector<StranaProtokoluKrizovatky> strany =
        StranyProtokoluKrizovatky(meradlo, Projekt(o), {p}, ",");
    const ProjektKrizovatky projekt = Projekt(o);
    const auto kresli = [&](Plocha& plocha, int i) {
        KresliStranuProtokoluKrizovatky(plocha, strany[static_cast<std::size_t>(i)], projekt, {p},
                                        ",");
    };
    const int pocet = static_cast<int>(strany.size());
    const double mierka = MierkaStranVBodoch(meradlo, pocet, kresli, c.sirka, c.vyska, c.dpi);
    const double skutocna = c.dpi / 72.0;
    EXPECT_LE(mierka, skutocna);
    EXPECT_EQ(mierka == skutocna, c.skutocnaVelkost) << mierka;

    // Each page on the device at that scale, measured at the device's
    // resolution: inside, and where shrunk, one page touches an edge.
    double najviac = 0;
    for (int i = 0; i < pocet; ++i) {
        ZaznamPlochy zariadenie;
        zariadenie.dpi = c.dpi;
        RozsahKresby rozsah(zariadenie);
        PlochaVMierke plocha(rozsah, mierka, mierka / skutocna);
        kresli(plocha, i);
        EXPECT_LE(rozsah.Vpravo(), c.sirka + 1e-6) << i;
        EXPECT_LE(rozsah.Dole(), c.vyska + 1e-6) << i;
        najviac = std::max({najviac, rozsah.Vpravo() / c.sirka, rozsah.Dole() / c.vyska});
    }
    if (!c.skutocnaVelkost) {
        EXPECT_GT(najviac, 0.999);
    }
}

INSTANTIATE_TEST_SUITE_P(Papiere, MierkaTlace, testing::ValuesIn(kPapiere),
                         [](const testing::TestParamInfo<Papier>& i) { return i.param.meno; });

} // namespace
