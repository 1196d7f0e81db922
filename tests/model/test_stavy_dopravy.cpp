// The traffic states of a study: derived states grown from their sources
// (against factors worked out by hand), the refusals of sources that are
// missing or go round, the arms and states edited across every state, and the
// study's table of worst states against the states' own results.
#include "StavyDopravy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

// The counted state that every test below starts from: three arms with b 20 and 10 pedestrians
// each, in 2026, with off-diagonal movements that are all distinct so that a swapped or dropped
// arm shows plainly in the expected matrices.
ProjektKrizovatky Studia()
{
    OkruznaKrizovatka k;
    k.Stavba = "Okružná križovatka Juh";
    k.Rok = "2026";
    for (const char* nazov : {"Sever", "Východ", "Juh"}) {
        Rameno r;
        r.Nazov = nazov;
        r.B = 20;
        r.Peso = 10;
        k.Ramena.push_back(r);
    }
    k.Pohyby = {{0, 100, 200}, {300, 0, 400}, {500, 600, 0}};
    return ProjektJednehoStavu(k, "Ranná špička 2026", 2026);
}

// One parameter case: the states to derive in order and the factor expected between the last of
// them and the counted state.
struct Derivacia {
    const char* nazov;
    // States added after the counted state 0 of 2026, each (source, rate, year).
    std::vector<std::tuple<std::size_t, double, int>> odvodene;
    // The factor of the last state's movements against the count's.
    double faktor;
};

class Odvodenie : public ::testing::TestWithParam<Derivacia> {};

// Derives each listed state with an automatic name, then checks every cell of the last state
// against the count times the factor, and that the arms and pedestrians come over unchanged.
TEST_P(Odvodenie, NasobiMaticuZdroja)
{
    ProjektKrizovatky p = Studia();
    for (const auto& [zdroj, rast, rok] : GetParam().odvodene)
        OdvodStav(p, NovyNazovStavu(p), zdroj, rast, rok);
    ASSERT_EQ(ChybaOdvodenia(p), "");
    const OkruznaKrizovatka pocitany = KrizovatkaStavu(p, 0);
    const OkruznaKrizovatka odvodeny = KrizovatkaStavu(p, p.Stavy.size() - 1);
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t j = 0; j < 3; ++j)
            EXPECT_NEAR(odvodeny.Pohyby[k][j], pocitany.Pohyby[k][j] * GetParam().faktor, 1e-9)
                << k << "→" << j;
    // Pedestrians are the source's.
    EXPECT_EQ(odvodeny.Ramena, pocitany.Ramena);
}

// Each factor is (1 + rate/100) raised to the years from source to target. For example, 1.5 % over
// 20 years gives 1.015^20 ≈ 1.34686, and −2 % over 2 years gives 0.98² = 0.9604. Going back 2
// years at 10 % divides by 1.21. The last case chains the results: 2026→2028 at 10 % gives 1.21,
// then 2028→2029 at 5 % gives 1.05 on top of that.
const Derivacia kDerivacie[] = {
    {"rast_nula", {{0, 0.0, 2046}}, 1.0},
    {"rast_1_5_za_20_rokov", {{0, 1.5, 2046}}, 1.3468550065500},
    {"pokles", {{0, -2.0, 2028}}, 0.9604},
    {"ten_isty_rok", {{0, 7.0, 2026}}, 1.0},
    {"rok_pred_zdrojom", {{0, 10.0, 2024}}, 1 / 1.21},
    {"z_odvodeneho", {{0, 10.0, 2028}, {1, 5.0, 2029}}, 1.21 * 1.05},
};

// Names each instance by its case name, so a failure shows which derivation broke.
INSTANTIATE_TEST_SUITE_P(Stavy, Odvodenie, ::testing::ValuesIn(kDerivacie),
                         [](const auto& p) { return std::string(p.param.nazov); });

// A later edit to the source reaches the derived state: 1000 grown by 10 % over one year reads
// back as 1100.
TEST(Odvodenie, ZmenaZdrojaPrechadzaDoOdvodenehoStavu)
{
    ProjektKrizovatky p = Studia();
    OdvodStav(p, "Ranná špička 2046", 0, 10.0, 2027);
    OkruznaKrizovatka k = KrizovatkaStavu(p, 0);
    k.Pohyby[0][1] = 1000;
    ZapisStav(p, 0, k);
    EXPECT_NEAR(KrizovatkaStavu(p, 1).Pohyby[0][1], 1100, 1e-9);
}

// Vehicle categories grow by the same factor as movements. Here 100 % over one year doubles {1,
// 80, 10, 2}, and a cell left empty stays empty.
TEST(Odvodenie, KategorieRastuAkoPohyby)
{
    OkruznaKrizovatka k = KrizovatkaStavu(Studia(), 0);
    k.Kategorie.assign(3, std::vector<std::optional<VozidlaPohybu>>(3));
    k.Kategorie[0][1] = VozidlaPohybu{1, 80, 10, 2};
    ProjektKrizovatky p = ProjektJednehoStavu(k, "Popoludnie", 2026);
    OdvodStav(p, "2036", 0, 100.0, 2027);
    const OkruznaKrizovatka odvodeny = KrizovatkaStavu(p, 1);
    EXPECT_EQ(odvodeny.Kategorie[0][1], (VozidlaPohybu{2, 160, 20, 4}));
    EXPECT_FALSE(odvodeny.Kategorie[1][0]);
}

TEST(Odvodenie, ChodciOdvodenehoStavuSuZdrojaKymIchNezmeni)
{
    ProjektKrizovatky p = Studia();
    OdvodStav(p, "2046", 0, 1.5, 2046);

    // Geometry written through a derived state lands on the source too. Because the pedestrians
    // were written back unchanged, the derived state still takes them from its source.
    OkruznaKrizovatka k = KrizovatkaStavu(p, 1);
    k.Ramena[0].B = 25; // the geometry is every state's
    ZapisStav(p, 1, k);
    EXPECT_FALSE(p.Stavy[1].Chodci) << "an unchanged crossing stays the source's";
    EXPECT_EQ(KrizovatkaStavu(p, 0).Ramena[0].B, 25);

    // While the derived state has no pedestrians of its own, a change at the source shows through:
    // 50 appears on arm 3.
    OkruznaKrizovatka zdroj = KrizovatkaStavu(p, 0);
    zdroj.Ramena[2].Peso = 50;
    ZapisStav(p, 0, zdroj);
    EXPECT_EQ(KrizovatkaStavu(p, 1).Ramena[2].Peso, 50);

    // Once the derived state is written with a changed pedestrian count, it keeps its own
    // pedestrians for every arm. So arm 3 stays at the 50 it had, and the later change to 60 at
    // the source does not reach it. The written movement is ignored and the cell stays source ×
    // factor.
    k = KrizovatkaStavu(p, 1);
    k.Ramena[1].Peso = 99;
    k.Pohyby[0][1] = 12345; // a derived state's movements are not its own
    ZapisStav(p, 1, k);
    zdroj.Ramena[2].Peso = 60;
    ZapisStav(p, 0, zdroj);
    const OkruznaKrizovatka odvodeny = KrizovatkaStavu(p, 1);
    EXPECT_EQ(odvodeny.Ramena[1].Peso, 99);
    EXPECT_EQ(odvodeny.Ramena[2].Peso, 50) << "its own pedestrians no longer follow the source";
    EXPECT_NEAR(odvodeny.Pohyby[0][1], 100 * FaktorRastu(1.5, 2026, 2046), 1e-9);
}

struct ChybnyZdroj {
    const char* nazov;
    std::vector<std::size_t> zdroje; // of states 1.. in order, each derived
    const char* sprava;
};

// Each case derives the states named S2, S3, … from the listed sources; a source may point to a
// state not yet added. The error reported afterwards must match the case's text.
class Odmietnutie : public ::testing::TestWithParam<ChybnyZdroj> {};

TEST_P(Odmietnutie, MenujeStavy)
{
    ProjektKrizovatky p = Studia();
    for (const std::size_t zdroj : GetParam().zdroje)
        OdvodStav(p, "S" + std::to_string(p.Stavy.size() + 1), zdroj, 1, 2030);
    EXPECT_EQ(ChybaOdvodenia(p), GetParam().sprava);
}

// Messages number the states from 1. In the three-state ring, state 2 comes from state 4, state 4
// from state 3 and state 3 from state 2. The message follows that chain of sources until it
// returns to its start.
const ChybnyZdroj kChybneZdroje[] = {
    {"neexistujuci", {0, 7}, "Stav 3 (S3) je odvodený zo stavu 8, ktorý neexistuje."},
    {"sam_zo_seba", {1}, "Stavy sú odvodené jeden z druhého dookola: stav 2 (S2) → stav 2 (S2)."},
    {"kruh_troch",
     {3, 1, 2},
     "Stavy sú odvodené jeden z druhého dookola: stav 2 (S2) → stav 4 (S4) → stav 3 (S3) → "
     "stav 2 (S2)."},
};

INSTANTIATE_TEST_SUITE_P(Stavy, Odmietnutie, ::testing::ValuesIn(kChybneZdroje),
                         [](const auto& p) { return std::string(p.param.nazov); });

// Swapping arms 1 and 3 permutes the rows and the columns of every stored matrix. For example, the
// new cell [0][1] is the old [2][1], which is 600. The derived state's own pedestrians move along
// with their arm.
TEST(Stavy, RamenaSaMeniaVoVsetkychStavoch)
{
    ProjektKrizovatky p = Studia();
    PridajStav(p, "Popoludnie", 2026);
    OkruznaKrizovatka k = KrizovatkaStavu(p, 1);
    k.Pohyby = {{0, 1, 2}, {3, 0, 4}, {5, 6, 0}};
    k.Ramena[2].Peso = 7;
    ZapisStav(p, 1, k);
    OdvodStav(p, "2046", 1, 1.0, 2046);

    VymenRamena(p, 0, 2);
    EXPECT_EQ(p.Stavy[0].Pohyby, (MaticaPohybov{{0, 600, 500}, {400, 0, 300}, {200, 100, 0}}));
    EXPECT_EQ(p.Stavy[1].Pohyby, (MaticaPohybov{{0, 6, 5}, {4, 0, 3}, {2, 1, 0}}));
    EXPECT_EQ(KrizovatkaStavu(p, 2).Ramena[0].Peso, 7);
    EXPECT_EQ(p.Ramena[0].Nazov, "Juh");

    // An added arm gives every state a zero row and column and zero pedestrians, and the
    // derivations stay valid.
    PridajRameno(p, "Západ");
    ASSERT_EQ(ChybaOdvodenia(p), "");
    for (std::size_t s = 0; s < 3; ++s) {
        const OkruznaKrizovatka stav = KrizovatkaStavu(p, s);
        EXPECT_EQ(stav.Pohyby.size(), 4u);
        EXPECT_EQ(stav.Pohyby[3], std::vector<double>(4, 0.0));
        EXPECT_EQ(stav.Ramena[3].Peso, 0);
    }

    // Removing arm 1 drops its row and column from state 2's 4×4 matrix, which held
    // {0,6,5},{4,0,3},{2,1,0} plus the zeros of the added arm.
    OdoberRameno(p, 0);
    EXPECT_EQ(p.Stavy[1].Pohyby, (MaticaPohybov{{0, 3, 0}, {1, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(KrizovatkaStavu(p, 2).Ramena[0].Nazov, "Východ");
}

// A state that others are derived from cannot be removed. The refusal lists the dependent states
// and leaves all three in place.
TEST(Stavy, OdobratieAPoradieDrziaZdroje)
{
    ProjektKrizovatky p = Studia();
    PridajStav(p, "Popoludnie 2026", 2026);
    OdvodStav(p, "Popoludnie 2046", 1, 1.5, 2046);

    EXPECT_EQ(OdoberStav(p, 1), "Stav 2 (Popoludnie 2026) sa nedá odobrať, sú z neho odvodené: "
                                "stav 3 (Popoludnie 2046).");
    EXPECT_EQ(p.Stavy.size(), 3u);

    // After the swap, the derived state's source index points to the afternoon state's new
    // position, so the original counted state at index 1 can now be removed.
    VymenStavy(p, 0, 1);
    EXPECT_EQ(p.Stavy[2].Odvodenie->ZoStavu, 0u) << "the rule follows its source";
    EXPECT_EQ(OdoberStav(p, 1), "");
    ASSERT_EQ(p.Stavy.size(), 2u);
    EXPECT_EQ(p.Stavy[1].Odvodenie->ZoStavu, 0u);
    EXPECT_EQ(PravidloStavu(p, 1, ","),
              "odvodený zo stavu 1 (Popoludnie 2026) rastom 1,5 % ročne na rok 2046");
    EXPECT_EQ(NovyNazovStavu(p), "Stav 1");
}

// A project holding just one counted state yields that state's roundabout. As soon as a derived
// state exists, it yields nothing.
TEST(Stavy, JedinyStavJeLenJedenZistenyStav)
{
    ProjektKrizovatky p = Studia();
    ASSERT_TRUE(JedinyStav(p));
    EXPECT_EQ(*JedinyStav(p), KrizovatkaStavu(p, 0));
    EXPECT_EQ(JedinyStav(p)->Ramena[0].Peso, 10);
    OdvodStav(p, "2046", 0, 1, 2046);
    EXPECT_FALSE(JedinyStav(p));
}

// The first arm gets b 0 in the shared geometry, so entry 2 is uncomputed in all three states and
// has no worst state. The per-state assessment must match an assessment of each state computed
// alone.
TEST(SuhrnStavov, NajhorsiStavPodlaStupnaASV)
{
    ProjektKrizovatky p = Studia();
    OdvodStav(p, "2046", 0, 3.0, 2046);
    OdvodStav(p, "2016", 0, 3.0, 2016);
    OkruznaKrizovatka k = KrizovatkaStavu(p, 0);
    k.Ramena[1].B = 0; // entry 2 is computed in no state
    ZapisStav(p, 0, k);

    const std::vector<PosudenieKrizovatky> stavy = PosudStavy(p, ",");
    ASSERT_EQ(stavy.size(), 3u);
    for (std::size_t s = 0; s < stavy.size(); ++s)
        EXPECT_EQ(stavy[s].vjazdy[0].zadanie.Me,
                  PosudKrizovatku(KrizovatkaStavu(p, s), ",").vjazdy[0].zadanie.Me);

    const SuhrnStavov suhrn = ZhrnStavy(stavy);
    ASSERT_EQ(suhrn.NajhorsiStav.size(), 3u);
    EXPECT_EQ(suhrn.NajhorsiStav[0], 1u) << "the design year carries the most traffic";
    EXPECT_EQ(suhrn.NajhorsiStav[1], std::nullopt);
    ASSERT_TRUE(suhrn.NajhorsiVjazd);
    const Vysledky& najhorsi =
        stavy[*suhrn.NajhorsiStavVjazdu].vjazdy[*suhrn.NajhorsiVjazd].vysledky;
    // Grades compare as letters, so a later letter is worse. No computed entry in any state may
    // have a worse grade than the overall worst entry, or an equal grade with a higher SV.
    for (const PosudenieKrizovatky& stav : stavy)
        for (const PosudenieVjazdu& vjazd : stav.vjazdy)
            if (vjazd.vypocet.Vykonany) {
                EXPECT_LE(vjazd.vysledky.Kvalita, najhorsi.Kvalita);
                if (vjazd.vysledky.Kvalita == najhorsi.Kvalita) {
                    EXPECT_LE(vjazd.vysledky.SV, najhorsi.SV);
                }
            }
}

} // namespace
