#include "Chodci.h"
#include "GrafRezervy.h"
#include "Metoda.h"
#include "Rezerva.h"
#include "Vypocet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

namespace {

using S = StavHranice;

Zadanie Vypocitane(double mo, double ma, double me, double b, int pruhyOkruhu = 1,
                   int pruhyVjazdu = 1, int peso = 0, double beta = 0)
{
    Zadanie z;
    z.Mo = mo;
    z.Ma = ma;
    z.Me = me;
    z.B = b;
    z.PruhyOkruhu = pruhyOkruhu;
    z.PruhyVjazdu = pruhyVjazdu;
    z.Peso = peso;
    z.Beta = beta;
    Vysledky v;
    EXPECT_TRUE(Vypocitaj(z, v, ",").Vykonany);
    return z;
}

// The conflicting flows weighted by 8/9, written out here as the method states them.
double Konfliktne(const Zadanie& z)
{
    return 8.0 / 9.0 * (z.Beta * z.Mo + AlfaPreVzdialenost(z.B) * z.Ma);
}

// The two crossings the method gives in closed form.
double VzorecEF(const Zadanie& z)
{
    return 1500 / (Konfliktne(z) + z.Me);
}

double VzorecKapacita(const Zadanie& z)
{
    return 1500 / (Konfliktne(z) + z.Gama * z.Me);
}

struct PripadRezervy {
    const char* nazov;
    Zadanie zadanie;
    std::array<StavHranice, 6> stavy; // A→B, B→C, C→D, D→E, E→F, SV = 100 %
};

void PrintTo(const PripadRezervy& p, std::ostream* os)
{
    *os << p.nazov;
}

class RezervaZadania : public ::testing::TestWithParam<PripadRezervy> {};

TEST_P(RezervaZadania, KazdyPrechodSedi)
{
    const Zadanie& z = GetParam().zadanie;
    const std::vector<Prechod> prechody = Prechody(z);
    ASSERT_EQ(prechody.size(), kHranice.size());
    for (std::size_t i = 0; i < prechody.size(); ++i) {
        const Prechod& p = prechody[i];
        SCOPED_TRACE(NazovHranice(p.Druh));
        EXPECT_EQ(p.Druh, kHranice[i]);
        EXPECT_EQ(p.Stav, GetParam().stavy[i]);
        const bool sCislom = (p.Stav == S::Pred || p.Stav == S::Prekrocena) && p.G > 0;
        if (sCislom) {
            // The core's own results on both sides of the crossing.
            EXPECT_TRUE(JePrekrocena(p.Druh, VysledkyPriRaste(z, p.G)));
            EXPECT_FALSE(JePrekrocena(p.Druh, VysledkyPriRaste(z, p.G * 0.999)));
            EXPECT_EQ(p.Stav == S::Pred, p.G > 1);
            // Along the way: the capacity reduced by pedestrians at the crossing.
            const Vysledky& v = p.Pri;
            const double kzk = VplyvChodcov(z.Peso, z.PruhyVjazdu, z.Me * p.G).Kzk;
            EXPECT_DOUBLE_EQ(v.Kep, kzk * v.Kmax);
        }
        const bool uzavrety = p.Druh == Hranica::EF || p.Druh == Hranica::Kapacita;
        if (uzavrety && z.Me > 0) {
            const double vzorec = p.Druh == Hranica::EF ? VzorecEF(z) : VzorecKapacita(z);
            if (sCislom) {
                EXPECT_NEAR(p.G, vzorec, 0.001 * vzorec);
            } else if (p.Stav == S::ZaHranicou) {
                EXPECT_GT(vzorec, kNajvacsiRast);
            }
        }
        if (p.Stav == S::Pred && p.Druh <= Hranica::DE) {
            // The waiting time passes its level's limit at the crossing.
            constexpr std::array<double, 4> limity{10, 20, 30, 45};
            const double limit = limity[static_cast<std::size_t>(p.Druh)];
            EXPECT_GT(VysledkyPriRaste(z, p.G).Tc, limit);
            EXPECT_LE(VysledkyPriRaste(z, p.G * 0.999).Tc, limit);
        }
    }
    // SV = 100 % is 100 / SV_k today.
    if (z.Me > 0 && prechody[5].G > 0) {
        Vysledky dnes = VysledkyPriRaste(z, 1);
        EXPECT_NEAR(prechody[5].G, 100 / dnes.SVk, 0.001 * prechody[5].G);
    }
    // A single-lane entry is full where it is overloaded.
    if (z.Gama == 1.0 && prechody[4].G > 0) {
        EXPECT_NEAR(prechody[4].G, prechody[5].G, 0.001 * prechody[5].G);
    }
}

Zadanie TrojpruhovySChodcami()
{
    return Vypocitane(800, 400, 600, 25, 3, 3, 200);
}

// The reserve cases, from a quiet entry to one with no capacity left.
// clang-format off
const PripadRezervy kPripadyRezervy[] = {
    PripadRezervy{"jeden_pruh_uroven_A", Vypocitane(600, 300, 400, 15),
        {S::Pred, S::Pred, S::Pred, S::Pred, S::Pred, S::Pred}},
    PripadRezervy{"jeden_pruh_uroven_C", Vypocitane(600, 300, 750, 15),
        {S::Prekrocena, S::Prekrocena, S::Pred, S::Pred, S::Pred, S::Pred}},
    PripadRezervy{"jeden_pruh_chodci_200", Vypocitane(600, 300, 400, 15, 1, 1, 200),
        {S::Pred, S::Pred, S::Pred, S::Pred, S::Pred, S::Pred}},
    PripadRezervy{"dva_pruhy_chodci_300", Vypocitane(800, 400, 500, 25, 2, 2, 300),
        {S::Pred, S::Pred, S::Pred, S::Pred, S::Pred, S::Pred}},
    PripadRezervy{"tri_pruhy", Vypocitane(800, 400, 600, 25, 3, 3),
        {S::Pred, S::Pred, S::Pred, S::Pred, S::Pred, S::Pred}},
    PripadRezervy{"tri_pruhy_chodci", TrojpruhovySChodcami(),
        {S::Pred, S::Pred, S::Pred, S::Pred, S::Pred, S::Pred}},
    PripadRezervy{"kmax_uz_nulova", Vypocitane(1687.5, 100, 100, 30, 1, 1, 0, 1.0),
        {S::Prekrocena, S::Prekrocena, S::Prekrocena, S::Prekrocena, S::Prekrocena, S::Prekrocena}},
    PripadRezervy{"bez_vjazdu_me_0", Vypocitane(400, 200, 0, 30),
        {S::Nikdy, S::Nikdy, S::Nikdy, S::Nikdy, S::Nikdy, S::Nikdy}},
    PripadRezervy{"uz_uroven_F", Vypocitane(1200, 200, 600, 10),
        {S::Prekrocena, S::Prekrocena, S::Prekrocena, S::Prekrocena, S::Prekrocena, S::Prekrocena}},
    PripadRezervy{"daleko_od_kapacity", Vypocitane(10, 10, 10, 30),
        {S::ZaHranicou, S::ZaHranicou, S::ZaHranicou, S::ZaHranicou, S::ZaHranicou, S::ZaHranicou}}
};
// clang-format on

std::string NazovPripadu(const ::testing::TestParamInfo<PripadRezervy>& i)
{
    return i.param.nazov;
}

INSTANTIATE_TEST_SUITE_P(Zadania, RezervaZadania, ::testing::ValuesIn(kPripadyRezervy),
                         NazovPripadu);

// The labels of the crossings, as geometry: in each case, at the window's
// plot and at a narrow one, no label's rectangle meets a curve, a line,
// another label or the axes.
class PopisyGrafu : public ::testing::TestWithParam<PripadRezervy> {};

// A text's size as a 14-pixel bold sans face about sets it.
RozmerTextu Rozmer(const std::string& utf8)
{
    const auto znaky = std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return {9.0 * static_cast<double>(znaky), 17};
}

TEST_P(PopisyGrafu, NicNeprekryvaju)
{
    const Zadanie& z = GetParam().zadanie;
    const GrafRezervy graf = NovyGrafRezervy(z, Prechody(z), ",");
    const RozmeryGrafu rozmery{{12, 22}, Rozmer("plný"), 6};
    for (const Obdlznik& plocha : {Obdlznik{70, 50, 560, 380}, Obdlznik{60, 40, 320, 260}}) {
        SCOPED_TRACE(plocha.sirka);
        const PlochaGrafu p(graf.osi, plocha);
        const PrekazkyGrafu prekazky = Prekazky(graf, p, rozmery);
        std::vector<PopisPrechodu> popisy;
        for (const ZnackaGrafu& zn : graf.znacky)
            popisy.push_back({p.X(zn.x), Rozmer(zn.Text), Rozmer(zn.Kratky)});
        const std::vector<UmiestnenyPopis> u = RozmiestniPopisy(prekazky, popisy);
        ASSERT_EQ(u.size(), popisy.size());
        for (std::size_t i = 0; i < u.size(); ++i) {
            SCOPED_TRACE(graf.znacky[i].Text);
            // A label with no free place is left out (the table still says
            // it); its line must still cross no label.
            for (std::size_t j = 0; j < u.size() && !u[i].umiestneny; ++j)
                EXPECT_FALSE(u[j].umiestneny && Pretina(u[j].miesto, u[i].ciara));
            if (!u[i].umiestneny)
                continue;
            const Obdlznik& r = u[i].miesto;
            EXPECT_GT(r.x, plocha.x);
            EXPECT_LT(r.Pravy(), plocha.Pravy());
            EXPECT_GT(r.y, plocha.y);
            EXPECT_LT(r.Dolny(), plocha.Dolny());
            for (const Lomena& ciara : prekazky.ciary)
                EXPECT_FALSE(Pretina(r, ciara));
            for (const Obdlznik& o : prekazky.obdlzniky)
                EXPECT_FALSE(Pretina(r, o));
            for (std::size_t j = 0; j < u.size(); ++j) {
                if (j == i)
                    continue;
                EXPECT_FALSE(u[j].umiestneny && Pretina(r, u[j].miesto)) << graf.znacky[j].Text;
                // Nor another crossing's line.
                EXPECT_FALSE(Pretina(r, u[j].ciara)) << graf.znacky[j].Text;
            }
            // Its own line ends under it and reaches the plot's bottom.
            ASSERT_EQ(u[i].ciara.size(), 2U);
            EXPECT_GT(u[i].ciara[0].y, r.Dolny());
            EXPECT_DOUBLE_EQ(u[i].ciara[1].y, plocha.Dolny());
            EXPECT_FALSE(Pretina(r, u[i].ciara));
            // The whole text where the short one was not needed.
            const RozmerTextu rozmer = u[i].kratky ? popisy[i].kratky : popisy[i].plny;
            EXPECT_DOUBLE_EQ(r.sirka, rozmer.sirka);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zadania, PopisyGrafu, ::testing::ValuesIn(kPripadyRezervy), NazovPripadu);

// The geometry's own edges: touching is meeting.
TEST(GeometriaGrafu, DotykJePretnutie)
{
    const Obdlznik r{10, 10, 20, 10};
    EXPECT_TRUE(Pretina(r, Obdlznik{30, 20, 5, 5}));
    EXPECT_FALSE(Pretina(r, Obdlznik{30.5, 10, 5, 5}));
    EXPECT_TRUE(Pretina(r, Lomena{{0, 0}, {40, 40}}));           // across a corner region
    EXPECT_FALSE(Pretina(r, Lomena{{0, 0}, {40, 0}}));           // above it
    EXPECT_TRUE(Pretina(r, Lomena{{20, 0}, {20, 5}, {20, 15}})); // into it
    EXPECT_TRUE(Pretina(r, Lomena{{15, 12}, {16, 13}}));         // wholly inside
    EXPECT_FALSE(Pretina(r, Lomena{{0, 30}, {30, 21}}));
}

// With no capacity left today, the SV mark stands at the top with "plný".
TEST(GrafRezervy, PlnyVjazdHore)
{
    const PripadRezervy& nulova = kPripadyRezervy[6];
    ASSERT_STREQ(nulova.nazov, "kmax_uz_nulova");
    const GrafRezervy g = NovyGrafRezervy(nulova.zadanie, Prechody(nulova.zadanie), ",");
    EXPECT_TRUE(g.dnesPlny);
    EXPECT_DOUBLE_EQ(g.dnes.SV, g.osi.svNajviac);
    // The t_c axis reaches above the longest wait, so that its mark is whole.
    EXPECT_GT(g.osi.tcHore, kNajvacsiCas);
    const GrafRezervy f =
        NovyGrafRezervy(kPripadyRezervy[8].zadanie, Prechody(kPripadyRezervy[8].zadanie), ",");
    EXPECT_FALSE(f.dnesPlny);
}

TEST(Rezerva, RastNeZaokruhlujeToky)
{
    // 400 grown by 0.1 % is 400.4, which a rounding to tenths would keep, but
    // 123.4 grown so is 123.5234: the results must see the exact product.
    const Zadanie z = Vypocitane(600, 300, 123.4, 15);
    const Vysledky v = VysledkyPriRaste(z, 1.001);
    EXPECT_DOUBLE_EQ(v.RK, v.Kmax - 123.4 * 1.001);
}

TEST(Rezerva, TabulkaZnamehoPripadu)
{
    const Zadanie z = Vypocitane(600, 300, 400, 15);
    const std::vector<RiadokRezervy> t = TabulkaRezervy(Prechody(z), z, 1.5, 2024, ",");
    ASSERT_EQ(t.size(), 6U);
    // K_max + Me = 1500 / 1.5 j.v./h: overloaded and full at +50 %.
    EXPECT_EQ(t[4].Hranica, "E → F");
    EXPECT_EQ(t[4].Rast, "+50,0 %");
    EXPECT_EQ(t[4].Rok, "2052"); // 1.015^27 < 1.5 <= 1.015^28
    EXPECT_EQ(t[5].Hranica, "SV = 100 %");
    EXPECT_EQ(t[5].Rast, "+50,0 %");
    EXPECT_EQ(t[5].Kep, "600,0");
    for (const RiadokRezervy& r : t)
        EXPECT_EQ(r.Rast.front(), '+') << r.Hranica;
}

struct PripadTextu {
    const char* nazov;
    Zadanie zadanie;
    double rocnyRast;
    std::optional<int> rok;
    std::size_t riadok;
    RiadokRezervy ocakavany;
};

void PrintTo(const PripadTextu& p, std::ostream* os)
{
    *os << p.nazov;
}

class TextyTabulky : public ::testing::TestWithParam<PripadTextu> {};

TEST_P(TextyTabulky, Riadok)
{
    const PripadTextu& p = GetParam();
    const std::vector<RiadokRezervy> t =
        TabulkaRezervy(Prechody(p.zadanie), p.zadanie, p.rocnyRast, p.rok, ",");
    const RiadokRezervy& r = t.at(p.riadok);
    EXPECT_EQ(r.Hranica, p.ocakavany.Hranica);
    EXPECT_EQ(r.Rast, p.ocakavany.Rast);
    EXPECT_EQ(r.Rok, p.ocakavany.Rok);
    EXPECT_EQ(r.Kep, p.ocakavany.Kep);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pripady, TextyTabulky, ::testing::Values(
    PripadTextu{"bez_roku_o_kolko_rokov", Vypocitane(600, 300, 400, 15), 1.5, std::nullopt, 4,
        {"E → F", "+50,0 %", "o 28 rokov", "600,0"}},
    PripadTextu{"bez_rastu_nedosiahne", Vypocitane(600, 300, 400, 15), 0, 2024, 4,
        {"E → F", "+50,0 %", "nedosiahne sa", "600,0"}},
    PripadTextu{"uz_F_o_kolko_menej", Vypocitane(1200, 200, 600, 10), 1.5, 2024, 4,
        {"E → F", "už prekročená (-12,4 %)", "už teraz", "525,5"}},
    PripadTextu{"me_0_nikdy", Vypocitane(400, 200, 0, 30), 1.5, 2024, 5,
        {"SV = 100 %", "nikdy", "-", "-"}},
    PripadTextu{"daleko_nad_hranicou", Vypocitane(10, 10, 10, 30), 1.5, 2024, 0,
        {"A → B", "nad +400,0 %", "-", "-"}},
    PripadTextu{"tri_pruhy_bez_kep", TrojpruhovySChodcami(), 1.5, 2024, 5,
        {"SV = 100 %", "+106,4 %", "2073", "-"}}
), [](const ::testing::TestParamInfo<PripadTextu>& i) { return std::string(i.param.nazov); });
// clang-format on

struct PripadRokov {
    const char* nazov;
    double g;
    double rocnyRast;
    std::optional<int> roky;
};

void PrintTo(const PripadRokov& p, std::ostream* os)
{
    *os << p.nazov;
}

class RokyRastu : public ::testing::TestWithParam<PripadRokov> {};

TEST_P(RokyRastu, CeleRoky)
{
    EXPECT_EQ(RokyDoRastu(GetParam().g, GetParam().rocnyRast), GetParam().roky);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pripady, RokyRastu, ::testing::Values(
    PripadRokov{"presne_jeden_rok", 1.02, 2, 1},
    PripadRokov{"presne_dva_roky", 1.0201, 1, 2}, // 1.01^2
    PripadRokov{"kusok_nad_rokom_je_dalsi", 1.0201, 2, 2},
    PripadRokov{"uz_dosiahnuty", 0.9, 1.5, 0},
    PripadRokov{"nulovy_rast", 1.2, 0, std::nullopt},
    PripadRokov{"klesajuca_doprava", 1.2, -1, std::nullopt}
), [](const ::testing::TestParamInfo<PripadRokov>& i) { return std::string(i.param.nazov); });
// clang-format on

TEST(Rezerva, RokZadaniaLenZRoku)
{
    EXPECT_EQ(RokZadania("2024"), 2024);
    EXPECT_EQ(RokZadania(" 2030 "), 2030);
    EXPECT_EQ(RokZadania(""), std::nullopt);
    EXPECT_EQ(RokZadania("2024/25"), std::nullopt);
    EXPECT_EQ(RokZadania("rok"), std::nullopt);
    EXPECT_EQ(RokZadania("0042"), std::nullopt);
}

TEST(Rezerva, KrivkaZacinaPodDnesnymStavom)
{
    const Zadanie z = Vypocitane(600, 300, 400, 15);
    const std::vector<BodKrivky> k = Krivka(z, 0.5, 1.5, 11);
    ASSERT_EQ(k.size(), 11U);
    EXPECT_DOUBLE_EQ(k.front().Rast, -50);
    EXPECT_NEAR(k[5].Rast, 0, 1e-9);
    EXPECT_NEAR(k[5].SV, 44.444444, 1e-5);
    EXPECT_DOUBLE_EQ(k[5].Tc, 7);
    for (std::size_t i = 1; i < k.size(); ++i) {
        EXPECT_GE(k[i].SV, k[i - 1].SV);
        EXPECT_GE(k[i].Tc, k[i - 1].Tc);
    }
}

} // namespace
