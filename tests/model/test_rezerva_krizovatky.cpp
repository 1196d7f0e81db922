// The reserve of a whole roundabout: the growth at which its first entry
// crosses each boundary, checked against the roundabout recomputed from its
// whole count grown by that factor, and the table's wording.
#include "OkruznaKrizovatka.h"
#include "RezervaKrizovatky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

namespace {

OkruznaKrizovatka Krizovatka(MaticaPohybov q, double b = 15)
{
    OkruznaKrizovatka o;
    o.Rok = "2030";
    for (std::size_t i = 0; i < q.size(); ++i)
        o.Ramena.push_back({"R" + std::to_string(i + 1), b, 1, 1, 0, 0, 0});
    o.Pohyby = std::move(q);
    return o;
}

OkruznaKrizovatka Narast(OkruznaKrizovatka o, double g)
{
    for (auto& riadok : o.Pohyby)
        for (double& bunka : riadok)
            bunka *= g;
    return o;
}

// Entries beyond the boundary when the whole count is grown by `g`.
std::vector<std::size_t> Prekrocene(const OkruznaKrizovatka& o, Hranica h, double g)
{
    const PosudenieKrizovatky p = PosudKrizovatku(Narast(o, g), ",");
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < p.vjazdy.size(); ++i)
        if (p.vjazdy[i].vypocet.Vykonany && JePrekrocena(h, p.vjazdy[i].vysledky))
            out.push_back(i);
    return out;
}

constexpr int kZiadny = -1;

struct Pripad {
    const char* nazov;
    OkruznaKrizovatka krizovatka;
    // The entry named for A→B … E→F and SV = 100 %, kZiadny for none.
    std::array<int, 6> vjazdy;
    std::array<StavHranice, 6> stavy;
};

void PrintTo(const Pripad& p, std::ostream* os)
{
    *os << p.nazov;
}

class RezervaKrizovatky : public testing::TestWithParam<Pripad> {};

TEST_P(RezervaKrizovatky, PrvyVjazdPriRasteCelejMatice)
{
    const Pripad& c = GetParam();
    const PosudenieKrizovatky p = PosudKrizovatku(c.krizovatka, ",");
    const std::vector<PrechodKrizovatky> prechody = PrechodyKrizovatky(p);
    ASSERT_EQ(prechody.size(), kHranice.size());
    for (std::size_t h = 0; h < kHranice.size(); ++h) {
        SCOPED_TRACE(NazovHranice(kHranice[h]));
        const PrechodKrizovatky& k = prechody[h];
        EXPECT_EQ(k.Prvy.Druh, kHranice[h]);
        EXPECT_EQ(k.Prvy.Stav, c.stavy[h]);
        EXPECT_EQ(k.Vjazd ? static_cast<int>(*k.Vjazd) : kZiadny, c.vjazdy[h]);
        if (k.Prvy.Stav != StavHranice::Pred)
            continue;
        // The whole count grown a little less leaves every entry before the
        // boundary; a little more puts the named entry beyond it.
        EXPECT_TRUE(Prekrocene(c.krizovatka, kHranice[h], k.Prvy.G * 0.995).empty());
        const std::vector<std::size_t> za = Prekrocene(c.krizovatka, kHranice[h], k.Prvy.G * 1.005);
        EXPECT_NE(std::find(za.begin(), za.end(), *k.Vjazd), za.end());
    }
}

using S = StavHranice;

INSTANTIATE_TEST_SUITE_P(
    Krizovatky, RezervaKrizovatky,
    testing::Values(
        // Arm 3 takes most of the traffic and is met by most circulating traffic.
        Pripad{"styri_ramena_tretie_najtazsie",
               Krizovatka(
                   {{0, 120, 180, 60}, {100, 0, 140, 80}, {300, 250, 0, 200}, {90, 60, 150, 0}}),
               {2, 2, 2, 2, 2, 2},
               {S::Pred, S::Pred, S::Pred, S::Pred, S::Pred, S::Pred}},
        // Arm 1 is already at F; the other arms cross the lower boundaries only later.
        Pripad{"jedno_rameno_uz_preplnene",
               Krizovatka({{0, 700, 700}, {50, 0, 300}, {300, 50, 0}}),
               {0, 0, 0, 0, 0, 0},
               {S::Prekrocena, S::Prekrocena, S::Prekrocena, S::Prekrocena, S::Prekrocena,
                S::Prekrocena}},
        Pripad{"prazdna_matica",
               Krizovatka(MaticaPohybov(4, std::vector<double>(4, 0))),
               {kZiadny, kZiadny, kZiadny, kZiadny, kZiadny, kZiadny},
               {S::Nikdy, S::Nikdy, S::Nikdy, S::Nikdy, S::Nikdy, S::Nikdy}}));

TEST(RezervaKrizovatky, NevypocitanyVjazdSaNezucastni)
{
    // Arm 3 would cross first, but its b of 0 leaves it uncomputed.
    OkruznaKrizovatka o =
        Krizovatka({{0, 120, 180, 60}, {100, 0, 140, 80}, {300, 250, 0, 200}, {90, 60, 150, 0}});
    o.Ramena[2].B = 0;
    const std::vector<PrechodKrizovatky> prechody = PrechodyKrizovatky(PosudKrizovatku(o, ","));
    for (const PrechodKrizovatky& k : prechody) {
        ASSERT_TRUE(k.Vjazd.has_value());
        EXPECT_NE(*k.Vjazd, 2u) << NazovHranice(k.Prvy.Druh);
    }
}

TEST(RezervaKrizovatky, TabulkaPomenujeVjazdARok)
{
    OkruznaKrizovatka o =
        Krizovatka({{0, 120, 180, 60}, {100, 0, 140, 80}, {300, 250, 0, 200}, {90, 60, 150, 0}});
    o.Ramena[2].Nazov = "Vjazd od Bytče";
    const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
    const std::vector<PrechodKrizovatky> prechody = PrechodyKrizovatky(p);
    const std::vector<RiadokRezervyKrizovatky> t =
        TabulkaRezervyKrizovatky(prechody, o, p, 2, RokZadania(o.Rok), ",");
    // Each row reads as the one-entry table of the entry that crosses.
    const std::vector<RiadokRezervy> vjazdu =
        TabulkaRezervy(Prechody(p.vjazdy[2].zadanie), p.vjazdy[2].zadanie, 2, 2030, ",");
    ASSERT_EQ(t.size(), vjazdu.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].Hranica, vjazdu[i].Hranica);
        EXPECT_EQ(t[i].Vjazd, "3  Vjazd od Bytče");
        EXPECT_EQ(t[i].Rast, vjazdu[i].Rast);
        EXPECT_EQ(t[i].Rok, vjazdu[i].Rok);
        EXPECT_EQ(t[i].Kep, vjazdu[i].Kep);
    }
    EXPECT_EQ(t[0].Hranica, "A → B");
    EXPECT_EQ(t[5].Hranica, "SV = 100 %");
}

TEST(RezervaKrizovatky, BezRastuNikdyANikto)
{
    const OkruznaKrizovatka o = Krizovatka(MaticaPohybov(3, std::vector<double>(3, 0)));
    const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
    for (const RiadokRezervyKrizovatky& r :
         TabulkaRezervyKrizovatky(PrechodyKrizovatky(p), o, p, 2, std::nullopt, ",")) {
        EXPECT_EQ(r.Vjazd, "-");
        EXPECT_EQ(r.Rast, "nikdy");
    }
}

} // namespace
