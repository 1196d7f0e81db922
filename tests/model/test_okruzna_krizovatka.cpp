// The whole roundabout: every entry's flows from the count of turning
// movements, checked against sums done by hand, and the entries assessed as
// one-entry assessments of those flows.
#include "OkruznaKrizovatka.h"
#include "Spravy.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

struct Odvodenie {
    const char* nazov;
    MaticaPohybov pohyby;
    // Per arm in the order of circulation, summed by hand.
    std::vector<double> mo, ma, me;
};

class OdvodenieTokov : public ::testing::TestWithParam<Odvodenie> {};

TEST_P(OdvodenieTokov, AkoRucneSucty)
{
    const Odvodenie& o = GetParam();
    const std::vector<TokyVjazdu> toky = OdvodToky(o.pohyby);
    ASSERT_EQ(toky.size(), o.pohyby.size());
    double sucetMe = 0;
    double sucetMa = 0;
    for (std::size_t i = 0; i < toky.size(); ++i) {
        EXPECT_EQ(toky[i].Mo, o.mo[i]) << "Mo ramena " << i + 1;
        EXPECT_EQ(toky[i].Ma, o.ma[i]) << "Ma ramena " << i + 1;
        EXPECT_EQ(toky[i].Me, o.me[i]) << "Me ramena " << i + 1;
        sucetMe += toky[i].Me;
        sucetMa += toky[i].Ma;
    }
    // Whatever enters the roundabout leaves it.
    EXPECT_EQ(sucetMe, sucetMa);
}

MaticaPohybov Jednotky(std::size_t n)
{
    return MaticaPohybov(n, std::vector<double>(n, 1));
}

MaticaPohybov JedinyPohyb(std::size_t n, std::size_t z, std::size_t na, double q)
{
    MaticaPohybov m(n, std::vector<double>(n, 0));
    m[z][na] = q;
    return m;
}

// From arm 1 to every arm j (counted from 0) 10 × j, and 5 U-turns: entry
// i is passed by what leaves beyond it and by the U-turns.
MaticaPohybov OsemRamienZPrvehoRamena()
{
    MaticaPohybov m(8, std::vector<double>(8, 0));
    m[0][0] = 5;
    for (std::size_t j = 1; j < 8; ++j)
        m[0][j] = 10.0 * static_cast<double>(j);
    return m;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pripady, OdvodenieTokov, ::testing::Values(
    Odvodenie{"tri_ramena", {{0, 100, 200}, {300, 0, 400}, {500, 600, 0}},
        {600, 200, 300}, {800, 700, 600}, {300, 700, 1100}},
    Odvodenie{"styri_ramena",
        {{0, 100, 200, 50}, {80, 0, 120, 160}, {150, 60, 10, 90}, {40, 110, 130, 0}},
        {310, 390, 290, 300}, {270, 270, 460, 300}, {350, 360, 310, 280}},
    Odvodenie{"pat_ramien_jediny_pohyb", JedinyPohyb(5, 1, 4, 100),
        {0, 0, 100, 100, 0}, {0, 0, 0, 0, 100}, {0, 100, 0, 0, 0}},
    Odvodenie{"pat_ramien_jednotky", Jednotky(5),
        {10, 10, 10, 10, 10}, {5, 5, 5, 5, 5}, {5, 5, 5, 5, 5}},
    Odvodenie{"osem_ramien_z_prveho", OsemRamienZPrvehoRamena(),
        {0, 275, 255, 225, 185, 135, 75, 5}, {5, 10, 20, 30, 40, 50, 60, 70},
        {285, 0, 0, 0, 0, 0, 0, 0}},
    Odvodenie{"osem_ramien_jednotky", Jednotky(8),
        {28, 28, 28, 28, 28, 28, 28, 28}, {8, 8, 8, 8, 8, 8, 8, 8}, {8, 8, 8, 8, 8, 8, 8, 8}},
    Odvodenie{"otacanie_obchadza_vsetky_okrem_svojho",
        {{10, 0, 0}, {0, 20, 0}, {0, 0, 30}},
        {50, 40, 30}, {10, 20, 30}, {10, 20, 30}},
    Odvodenie{"jediny_pohyb_cez_koniec_cisel", JedinyPohyb(4, 2, 1, 70),
        {70, 0, 0, 70}, {0, 70, 0, 0}, {0, 0, 70, 0}},
    Odvodenie{"jediny_susedny_pohyb_nikoho_neobchadza", JedinyPohyb(3, 0, 1, 40),
        {0, 0, 0}, {0, 40, 0}, {40, 0, 0}}
), [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

Rameno RamenoB(std::string nazov, double b)
{
    Rameno r;
    r.Nazov = std::move(nazov);
    r.B = b;
    return r;
}

// The four-arm count above, its arms named and their entries set apart.
OkruznaKrizovatka StyriRamena()
{
    OkruznaKrizovatka o;
    o.Stavba = "Žilina – obchvat, OK Hlinkova";
    o.Spracoval = "Ing. Ľudmila Ďurčová";
    o.Datum = "17. 12. 2026";
    o.Rok = "2040";
    o.Ramena = {RamenoB("Vjazd od Martina", 15), RamenoB("Vjazd od centra", 20),
                RamenoB("Vjazd od Bytče", 12), RamenoB("Vjazd od Rajca", 30)};
    o.Ramena[1].PruhyOkruhu = 2;
    o.Ramena[1].PruhyVjazdu = 2;
    o.Ramena[2].Peso = 200;
    o.Pohyby = {{0, 100, 200, 50}, {80, 0, 120, 160}, {150, 60, 10, 90}, {40, 110, 130, 0}};
    return o;
}

TEST(PosudenieKrizovatky, RucnePrepocitanyPrikladStyrochRamien)
{
    // Entry 1: Mo = q22 + q32 + q33 + q42 + q43 + q44 = 0 + 60 + 10 + 110 + 130 + 0 = 310,
    // Ma = 0 + 80 + 150 + 40 = 270, Me = 0 + 100 + 200 + 50 = 350; b 15 gives alfa 0.35;
    // K_max = 1500 - (310 × 0.95 + 270 × 0.35) × 8 / 9 = 1500 - 389 × 8 / 9 = 1154.22;
    // SV = 100 × 350 / 1154.22 = 30.32; SV_k = (345.78 + 350) × 100 / 1500 = 46.39;
    // RK = 804.2, over 600, so t_c = 6 s and L = 6 × 350 × 6 / 3600 = 3.50 m.
    // Entry 4: Mo = q11 + q21 + q22 + q31 + q32 + q33 = 0 + 80 + 0 + 150 + 60 + 10 = 300;
    // b 30 gives alfa 0, K_max = 1500 - 300 × 0.95 × 8 / 9 = 1246.67.
    const PosudenieKrizovatky p = PosudKrizovatku(StyriRamena(), ",");
    ASSERT_EQ(p.vjazdy.size(), 4u);
    EXPECT_EQ(p.toky[0], (TokyVjazdu{310, 270, 350}));
    const PosudenieVjazdu& prvy = p.vjazdy[0];
    ASSERT_TRUE(prvy.vypocet.Vykonany);
    EXPECT_EQ(prvy.vypocet.Riadky, (RiadkyVysledkov{"0,350", "1154,2", "30,32", "46,39", "804,2",
                                                    "3,50", "6,0", "A", "1,000", "1154,2"}));
    EXPECT_EQ(prvy.zadanie.Vjazd, "Vjazd od Martina");
    EXPECT_EQ(prvy.zadanie.Stavba, "Žilina – obchvat, OK Hlinkova");
    EXPECT_EQ(prvy.zadanie.Autor, "Ing. Ľudmila Ďurčová");
    EXPECT_EQ(prvy.zadanie.Beta, 0.95);
    EXPECT_EQ(p.vjazdy[3].vypocet.Riadky[1], "1246,7");
}

// Each entry is the one-entry computation of its flows and arm, messages included.
TEST(PosudenieKrizovatky, KazdyVjazdAkoSamostatnePosudenie)
{
    const OkruznaKrizovatka o = StyriRamena();
    const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
    for (std::size_t i = 0; i < o.Ramena.size(); ++i) {
        Zadanie z = ZadanieVjazdu(o, i, p.toky[i]);
        Vysledky v;
        const VypocetVysledok samostatny = Vypocitaj(z, v, ",");
        EXPECT_EQ(p.vjazdy[i].vypocet.Riadky, samostatny.Riadky) << "vjazd " << i + 1;
        EXPECT_EQ(p.vjazdy[i].vypocet.Spravy, samostatny.Spravy) << "vjazd " << i + 1;
        EXPECT_EQ(p.vjazdy[i].zadanie.Beta, z.Beta) << "vjazd " << i + 1;
    }
}

TEST(PosudenieKrizovatky, NulovyTokSaPocitaNulovaVzdialenostSaOdmietne)
{
    OkruznaKrizovatka o = StyriRamena();
    // Nothing passes in front of entry 2 and nothing leaves at it: a real count.
    // Nothing enters at arm 1 either.
    o.Pohyby = {{0, 0, 0, 0}, {80, 0, 120, 160}, {150, 0, 0, 90}, {40, 0, 0, 0}};
    o.Ramena[2].B = 0;
    const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
    EXPECT_EQ(p.toky[1].Mo, 0);
    EXPECT_EQ(p.toky[1].Ma, 0);
    EXPECT_TRUE(p.vjazdy[1].vypocet.Vykonany);
    EXPECT_EQ(p.vjazdy[1].vypocet.Riadky[1], "1500,0");
    EXPECT_FALSE(p.vjazdy[2].vypocet.Vykonany);
    EXPECT_EQ(p.vjazdy[2].vypocet.Spravy,
              (std::vector<Sprava>{{DruhSpravy::Varovanie, std::string(kSpravaChybaB)}}));
    EXPECT_TRUE(p.vjazdy[3].vypocet.Vykonany);
    EXPECT_EQ(p.toky[0].Me, 0);
    EXPECT_TRUE(p.vjazdy[0].vypocet.Vykonany);
}

// A flow the matrix derives beyond an intensity field's range refuses its
// entry with the flow and its value, whatever else the entry has; a flow of
// exactly the field's maximum is computed.
struct TokMimo {
    const char* nazov;
    MaticaPohybov pohyby;
    std::size_t vjazd;
    std::vector<Sprava> spravy;
};

class TokMimoRozsahu : public ::testing::TestWithParam<TokMimo> {};

TEST_P(TokMimoRozsahu, OdmietneLenTentoVjazd)
{
    const TokMimo& t = GetParam();
    OkruznaKrizovatka o = StyriRamena();
    o.Ramena.resize(t.pohyby.size(), RamenoB("Ďalšie", 15));
    o.Pohyby = t.pohyby;
    const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
    EXPECT_EQ(p.vjazdy[t.vjazd].vypocet.Spravy, t.spravy);
    EXPECT_FALSE(p.vjazdy[t.vjazd].vypocet.Vykonany);
    // The others are computed as long as their own flows fit.
    for (std::size_t i = 0; i < o.Ramena.size(); ++i)
        EXPECT_EQ(p.vjazdy[i].vypocet.Vykonany, TokyMimoRozsahu(p.toky[i], ",").empty())
            << "vjazd " << i + 1;
}

MaticaPohybov Vsetky(std::size_t n, double q)
{
    return MaticaPohybov(n, std::vector<double>(n, q));
}

const std::string kMo6 = "Intenzita Mo odvodená z matice pohybov je 600000,0 j.v./h, najviac "
                         "môže byť 100000 j.v./h.";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pripady, TokMimoRozsahu, ::testing::Values(
    // Every movement of a 4-arm count at the file's maximum: Mo 600000, Ma and Me 400000.
    TokMimo{"vsetky_pohyby_na_maxime", Vsetky(4, 100000), 0,
        {{DruhSpravy::Varovanie, kMo6},
         {DruhSpravy::Varovanie, "Intenzita Ma odvodená z matice pohybov je 400000,0 j.v./h, "
                                 "najviac môže byť 100000 j.v./h."},
         {DruhSpravy::Varovanie, "Intenzita Me odvodená z matice pohybov je 400000,0 j.v./h, "
                                 "najviac môže byť 100000 j.v./h."}}},
    // Two movements leaving at arm 2: its Ma only, by a tenth.
    TokMimo{"ma_o_desatinu", {{0, 50000, 0}, {0, 0, 0}, {0, 50000.1, 0}}, 1,
        {{DruhSpravy::Varovanie, "Intenzita Ma odvodená z matice pohybov je 100000,1 j.v./h, "
                                 "najviac môže byť 100000 j.v./h."}}}
), [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

TEST(PosudenieKrizovatky, TokPresneNaMaximePolaSaPocita)
{
    OkruznaKrizovatka o = StyriRamena();
    o.Pohyby = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    o.Pohyby[0][1] = 60000;
    o.Pohyby[2][1] = 40000; // Ma of arm 2 exactly 100000
    const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
    EXPECT_EQ(p.toky[1].Ma, 100000);
    EXPECT_TRUE(TokyMimoRozsahu(p.toky[1], ",").empty());
    EXPECT_TRUE(p.vjazdy[1].vypocet.Vykonany);
}

TEST(PosudenieKrizovatky, NajhorsiVjazdPrvyZRovnakych)
{
    std::vector<PosudenieVjazdu> vjazdy(4);
    const char* stupne[] = {"B", "E", "E", "F"};
    for (std::size_t i = 0; i < vjazdy.size(); ++i) {
        vjazdy[i].vypocet.Vykonany = i != 3; // the F was refused: no result of its own
        vjazdy[i].vysledky.Kvalita = stupne[i];
    }
    EXPECT_EQ(NajhorsiVjazd(vjazdy), 1u);
    EXPECT_EQ(NajhorsiVjazd(std::span<const PosudenieVjazdu>()), std::nullopt);
}

TEST(PosudenieKrizovatky, OznacenieRamenaOdJednotky)
{
    EXPECT_EQ(OznacenieRamena(1, "Vjazd od centra"), "rameno 2 (Vjazd od centra)");
    EXPECT_EQ(OznacenieRamena(0, ""), "rameno 1");
}

} // namespace

namespace {

// Three arms; every movement counted by category but 2 → 0, typed in j.v./h.
OkruznaKrizovatka SKategoriami()
{
    OkruznaKrizovatka o;
    o.Ramena.resize(3);
    o.Pohyby = {{0, 10, 20}, {30, 0, 40}, {50, 60, 0}};
    o.Kategorie.assign(3, std::vector<std::optional<VozidlaPohybu>>(3));
    o.Kategorie[0][1] = VozidlaPohybu{1, 8.25, 0.5, 0};
    o.Kategorie[0][2] = VozidlaPohybu{2, 15, 1, 0.25};
    o.Kategorie[1][0] = VozidlaPohybu{0, 25, 2, 0};
    o.Kategorie[1][2] = VozidlaPohybu{4, 30, 2, 0.25};
    o.Kategorie[2][1] = VozidlaPohybu{5, 40, 4, 1};
    return o;
}

} // namespace

// Each entry's vehicles are summed as its flows are, rounded only at the end;
// an entry some movement of which with traffic has none has no counts at all.
TEST(VozidlaVjazdov, AkoRucneSucty)
{
    OkruznaKrizovatka o = SKategoriami();
    o.Pohyby[2][0] = 0; // no traffic, no categories: nothing missing
    const std::vector<std::optional<VozidlaVjazdu>> v = OdvodVozidla(o);
    ASSERT_EQ(v.size(), 3u);
    // Entry 0: Me = 0→1 + 0→2; Ma = 1→0 (+ 2→0 empty); Mo = 2→1 (round past 0).
    ASSERT_TRUE(v[0]);
    EXPECT_EQ(v[0]->Me, (PocetVozidiel{3, 23, 2, 0})) << "8,25 + 15 = 23,25 rounds once";
    EXPECT_EQ(v[0]->Ma, (PocetVozidiel{0, 25, 2, 0}));
    EXPECT_EQ(v[0]->Mo, (PocetVozidiel{5, 40, 4, 1}));
    // Entry 1: Mo = 0→2 + 2→0 (empty).
    ASSERT_TRUE(v[1]);
    EXPECT_EQ(v[1]->Mo, (PocetVozidiel{2, 15, 1, 0}));

    const std::vector<std::optional<VozidlaVjazdu>> sTypovanym = OdvodVozidla(SKategoriami());
    EXPECT_FALSE(sTypovanym[2]) << "2 → 0 enters at 2";
    EXPECT_FALSE(sTypovanym[0]) << "2 → 0 leaves at 0";
    EXPECT_TRUE(sTypovanym[1]) << "2 → 0 passes no entry";

    const PosudenieKrizovatky p = PosudKrizovatku(SKategoriami(), ",");
    EXPECT_TRUE(p.vjazdy[2].zadanie.BezKategorii);
    EXPECT_FALSE(p.vjazdy[1].zadanie.BezKategorii);
    o.Ramena.assign(3, Rameno{"", 20, 1, 1, 0, 0, 0});
    const PosudenieKrizovatky s = PosudKrizovatku(o, ",");
    EXPECT_FALSE(s.vjazdy[0].zadanie.BezKategorii);
    EXPECT_EQ(s.vjazdy[0].zadanie.VozidlaMe, (PocetVozidiel{3, 23, 2, 0}));

    OkruznaKrizovatka typovana = SKategoriami();
    typovana.Kategorie.clear();
    for (const auto& vjazd : OdvodVozidla(typovana))
        EXPECT_FALSE(vjazd);
}
