/*
 * Tests the single-entry computation. The sample cases' display rows are checked under both
 * decimal separators, and inputs are rounded and written back with default coefficients filled in.
 * Refused inputs come in a fixed order and leave both the input and earlier results untouched.
 * Pedestrian, three-lane, empty-entry and zero-capacity cases each give their one message and
 * their stored values. A final sweep over the corners of every field's range asks only for finite
 * results and known messages.
 */
#include "Spravy.h"
#include "Vypocet.h"
#include "VzorovePripady.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

namespace {

class VzoroveVypocty : public ::testing::TestWithParam<VzorovyPripad> {};

TEST_P(VzoroveVypocty, RiadkyMriezky)
{
    // Each case runs with a comma and with a dot. The expected rows are written with commas, so
    // the dot run swaps them, and a null expected row is not checked.
    for (const std::string_view oddelovac : {",", "."}) {
        // A fresh copy each time, because the computation writes rounded inputs back into the
        // input.
        Zadanie z = GetParam().zadanie;
        Vysledky v;
        const VypocetVysledok out = Vypocitaj(z, v, oddelovac);
        ASSERT_TRUE(out.Vykonany);
        for (std::size_t i = 0; i < 10; ++i) {
            const char* ocakavany = GetParam().riadky[i];
            if (!ocakavany)
                continue;
            std::string text = ocakavany;
            if (oddelovac == ".")
                for (char& c : text)
                    if (c == ',')
                        c = '.';
            EXPECT_EQ(out.Riadky[i], text) << "riadok " << i << ", oddelovac " << oddelovac;
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pripady, VzoroveVypocty, ::testing::ValuesIn(VzorovePripady()),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

TEST(Vypocet, ZapiseZaokruhleneVstupyAPredvoleneKoeficienty)
{
    // Flows are rounded to one decimal (600.06 → 600.1, 300.04 → 300.0) and b to two decimals
    // (15.005 → 15.01).
    Zadanie z = Vstup(600.06, 300.04, 400.05, 15.005);
    Vysledky v;
    Vypocitaj(z, v, ",");
    EXPECT_DOUBLE_EQ(z.Mo, 600.1);
    EXPECT_DOUBLE_EQ(z.Ma, 300.0);
    EXPECT_DOUBLE_EQ(z.B, 15.01); // the float of 15.005 lies above the half
    EXPECT_EQ(z.Beta, 0.95);
    EXPECT_EQ(z.Gama, 1.0);

    Zadanie zadane = SKoeficientmi(Vstup(600, 300, 400, 15), 0.9, 0.8);
    EXPECT_NE(zadane.Beta, 0.9); // held widened until the computation
    Vypocitaj(zadane, v, ",");
    EXPECT_EQ(zadane.Beta, 0.9);
    EXPECT_EQ(zadane.Gama, 0.8);

    // The reserve is Kmax minus the entry flow, and Kep is Kzk times Kmax.
    EXPECT_DOUBLE_EQ(v.RK, v.Kmax - zadane.Me);
    EXPECT_DOUBLE_EQ(v.Kep, v.Kzk * v.Kmax);
}

// The checks run in order Mo, Ma, b. All zeros report Mo, and 600/0/400/0 reports Ma even though b
// is also 0. Each refusal gives one warning and touches neither input nor results: the preset
// 123.4 and C survive.
TEST(Vypocet, OdmietnutiaVPoradiANicNezmenia)
{
    struct {
        Zadanie z;
        std::string_view sprava;
    } const pripady[] = {
        {Vstup(0, 0, 0, 0), kSpravaChybaMo},
        {Vstup(0, 300, 400, 15), kSpravaChybaMo},
        {Vstup(600, 0, 400, 0), kSpravaChybaMa},
        {Vstup(600, 300, 400, 0), kSpravaChybaB},
    };
    for (const auto& p : pripady) {
        Zadanie z = p.z;
        z.Mo += 0; // values as entered, before any rounding
        Vysledky v;
        v.Kmax = 123.4;
        v.Kvalita = "C";
        const Zadanie pred = z;
        const VypocetVysledok out = Vypocitaj(z, v, ",");
        EXPECT_FALSE(out.Vykonany);
        ASSERT_EQ(out.Spravy.size(), 1u);
        EXPECT_EQ(out.Spravy[0], (Sprava{DruhSpravy::Varovanie, std::string(p.sprava)}));
        EXPECT_EQ(z.Mo, pred.Mo);
        EXPECT_EQ(z.Beta, pred.Beta);
        EXPECT_EQ(v.Kmax, 123.4);
        EXPECT_EQ(v.Kvalita, "C");
    }
}

// The zero test sees 0.04 before rounding, so the computation runs and then uses Mo as 0. That
// gives Kmax = 1500 − 300·0.35·8/9 ≈ 1406.67.
TEST(Vypocet, MalaIntenzitaPrejdeTestomAPouzijeSaAkoNula)
{
    Zadanie z = Vstup(0.04, 300, 400, 15);
    Vysledky v;
    EXPECT_TRUE(Vypocitaj(z, v, ",").Vykonany);
    EXPECT_EQ(z.Mo, 0.0);
    EXPECT_DOUBLE_EQ(v.Kmax, 1500 - 300 * 0.35 * 8 / 9);
}

// Each pedestrian condition gives exactly one information message and does not stop the
// computation. The conditions are a count outside the range (450 or −5), one lane above 900, two
// lanes above 1400, and any three-lane entry.
TEST(Vypocet, SpravyChodcovIduPredVyplnenimMriezky)
{
    struct {
        int peso, pruhy;
        double me;
        std::string_view sprava;
    } const pripady[] = {
        {450, 1, 400, kSpravaChodciMimoRozsahu},
        {-5, 3, 400, kSpravaChodciMimoRozsahu},
        {100, 1, 900.1, kSpravaChodciJednopruhovyNad900},
        {100, 2, 1400.1, kSpravaChodciDvojpruhovyNad1400},
        {100, 3, 400, kSpravaChodciTrojpruhovy},
    };
    for (const auto& p : pripady) {
        Zadanie z = SChodcami(Vstup(100, 100, p.me, 15, 1, p.pruhy), p.peso);
        Vysledky v;
        const VypocetVysledok out = Vypocitaj(z, v, ",");
        ASSERT_TRUE(out.Vykonany);
        ASSERT_EQ(out.Spravy.size(), 1u) << p.sprava;
        EXPECT_EQ(out.Spravy[0], (Sprava{DruhSpravy::Informacia, std::string(p.sprava)}));
    }
}

// A three-lane entry with pedestrians stores 0 for Kzk and Kep. Without pedestrians there is no
// message, Kzk is 1, Kep equals Kmax, and row 8 shows "-".
TEST(Vypocet, TrojpruhovyVjazdSChodcamiUlozi0ABezChodcovKmax)
{
    Zadanie z = SChodcami(Vstup(600, 300, 400, 15, 1, 3), 100);
    Vysledky v;
    Vypocitaj(z, v, ",");
    EXPECT_EQ(v.Kzk, 0.0);
    EXPECT_EQ(v.Kep, 0.0);

    z.Peso = 0;
    const VypocetVysledok out = Vypocitaj(z, v, ",");
    EXPECT_TRUE(out.Spravy.empty());
    EXPECT_EQ(v.Kzk, 1.0);
    EXPECT_EQ(v.Kep, v.Kmax);
    EXPECT_EQ(out.Riadky[8], "-");
}

TEST(Vypocet, BezVjazduUlozi0AKvalituA)
{
    // With no entering flow the grade is A, waiting time and queue are 0, and the whole Kmax is
    // reserve. Kzk is still derived from the 400 pedestrians.
    Zadanie z = SChodcami(Vstup(400, 200, 0, 30), 400);
    Vysledky v;
    Vypocitaj(z, v, ",");
    EXPECT_EQ(v.Kvalita, "A");
    EXPECT_EQ(v.Tc, 0.0);
    EXPECT_EQ(v.L, 0.0);
    EXPECT_EQ(v.RK, v.Kmax);
    EXPECT_DOUBLE_EQ(v.Kzk, 0.81);
}

TEST(Vypocet, NulovaKapacitaSVjazdom)
{
    // beta 1.0 and alfa 0 (b >= 28): K_max = 1500 - 1687.5 * 8 / 9 = 0 exactly.
    Zadanie z = SKoeficientmi(Vstup(1687.5, 300, 100, 30), 1.0, 0);
    Vysledky v;
    v.SV = 55;
    // The preset SV of 55 is reset to 0, and the only message is the zero-capacity notice; 100
    // vehicles against no capacity grade F.
    const VypocetVysledok out = Vypocitaj(z, v, ",");
    ASSERT_TRUE(out.Vykonany);
    EXPECT_EQ(v.Kmax, 0.0);
    ASSERT_EQ(out.Spravy.size(), 1u);
    EXPECT_EQ(out.Spravy[0], (Sprava{DruhSpravy::Informacia, std::string(kSpravaNulovaKapacita)}));
    EXPECT_EQ(v.SV, 0.0);
    EXPECT_EQ(out.Riadky[1], "0,0");
    EXPECT_EQ(out.Riadky[2], "-");
    EXPECT_EQ(out.Riadky[4], "-100,0");
    EXPECT_EQ(out.Riadky[6], "80,0");
    EXPECT_EQ(out.Riadky[7], "F");
}

// Rows built from stored results print numbers where the computation itself can print "-", such as
// row 8 of a three-lane entry without pedestrians.
TEST(Vypocet, RiadkyZoSuboruUkazuCislaVsade)
{
    Vysledky v;
    v.Kvalita = "B";
    const RiadkyVysledkov r = RiadkyZVysledkov(v, ",");
    EXPECT_EQ(r[8], "0,000");
    EXPECT_EQ(r[9], "0,0");
    EXPECT_EQ(r[7], "B");
}

// Every value the number fields allow, and pedestrian counts a file may bring,
// give finite results and only the messages the program defines.
TEST(Vypocet, RohyRozsahuPoli)
{
    const std::set<std::string_view> zname{kSpravaChybaMo,
                                           kSpravaChybaMa,
                                           kSpravaChybaB,
                                           kSpravaChodciMimoRozsahu,
                                           kSpravaChodciJednopruhovyNad900,
                                           kSpravaChodciDvojpruhovyNad1400,
                                           kSpravaChodciTrojpruhovy,
                                           kSpravaNulovaKapacita};
    // The nine nested loops make 5·5·5·5·4·2·3·3·8 = 360 000 combinations, including both int
    // extremes for pedestrians.
    const double intenzity[] = {0, Pole(0.1), Pole(0.05), 1687.5, 100000};
    const double vzdialenosti[] = {0, Pole(0.01), 9, 28, 1000};
    const double koeficienty[] = {0, Pole(0.05), Pole(0.995), 1};
    const int chodci[] = {INT_MIN, -1, 0, 1, 100, 400, 401, INT_MAX};
    int vykonane = 0;
    for (double mo : intenzity)
        for (double ma : intenzity)
            for (double me : intenzity)
                for (double b : vzdialenosti)
                    for (double beta : koeficienty)
                        for (double gama : {0.0, 1.0})
                            for (int po = 1; po <= 3; ++po)
                                for (int pv = 1; pv <= 3; ++pv)
                                    for (int peso : chodci) {
                                        Zadanie z = Vstup(mo, ma, me, b, po, pv);
                                        z.Beta = beta;
                                        z.Gama = gama;
                                        z.Peso = peso;
                                        Vysledky v;
                                        const auto out = Vypocitaj(z, v, ",");
                                        for (const Sprava& s : out.Spravy)
                                            ASSERT_TRUE(zname.contains(s.Text)) << s.Text;
                                        // Whether the computation runs depends only on Mo, Ma and
                                        // b being nonzero, whatever the coefficients, lanes or
                                        // pedestrians.
                                        ASSERT_EQ(out.Vykonany, mo != 0 && ma != 0 && b != 0);
                                        if (!out.Vykonany)
                                            continue;
                                        ++vykonane;
                                        for (double x : {v.Alfa, v.Kmax, v.SV, v.SVk, v.RK, v.L,
                                                         v.Tc, v.Kzk, v.Kep, z.Beta, z.Gama})
                                            ASSERT_TRUE(std::isfinite(x));
                                        ASSERT_FALSE(v.Kvalita.empty());
                                        for (const std::string& r : out.Riadky)
                                            ASSERT_FALSE(r.empty());
                                    }
    // Guards against a sweep in which every case was refused and nothing was checked.
    EXPECT_GT(vykonane, 0);
}

} // namespace
