/*
 * Checks the pedestrian coefficient. The single-lane and two-lane nomograms are read at their
 * listed points, between those points and past their ends. The combined function picks a nomogram
 * by the number of entry lanes and adds a message for inputs it cannot read. Each curve is keyed
 * by a pedestrian count from 100 to 400.
 */
#include "Chodci.h"
#include "Spravy.h"

#include <gtest/gtest.h>

namespace {

// Every listed point of both nomograms reads back exactly.
TEST(Nomogram, BodyKriviek)
{
    // dvoj picks the two-lane nomogram, krivka the pedestrian curve, and me the entering flow at
    // which the curve is read.
    struct {
        bool dvoj;
        int krivka;
        double me, kzk;
    } const body[] = {
        {false, 100, 0, 0.99},    {false, 100, 800, 0.99},  {false, 100, 900, 1.00},
        {false, 200, 230, 0.94},  {false, 200, 600, 0.963}, {false, 300, 395, 0.90},
        {false, 300, 780, 0.965}, {false, 400, 0, 0.81},    {false, 400, 705, 0.93},
        {false, 400, 900, 1.00},  {true, 100, 800, 0.982},  {true, 100, 1400, 1.00},
        {true, 200, 1000, 0.966}, {true, 200, 1200, 1.00},  {true, 300, 1020, 0.93},
        {true, 400, 1240, 0.92},  {true, 400, 1400, 0.95},  {true, 400, 0, 0.80},
    };
    for (const auto& b : body) {
        const double k = b.dvoj ? KzkDvojpruhovy(b.krivka, b.me) : KzkJednopruhovy(b.krivka, b.me);
        // EXPECT_DOUBLE_EQ allows a difference of only four units in the last place, so each
        // listed point must come back as tabulated.
        EXPECT_DOUBLE_EQ(k, b.kzk) << (b.dvoj ? "dvoj " : "jedno ") << b.krivka << " @ " << b.me;
    }
}

TEST(Nomogram, MedziBodmiANadKoncom)
{
    EXPECT_NEAR(KzkJednopruhovy(300, 600), 0.931842105263, 1e-9);
    // Just past a curve's last point, 900 for one lane or 1400 for two, the coefficient stays at
    // 1.0.
    EXPECT_DOUBLE_EQ(KzkJednopruhovy(400, 900.1), 1.0);
    EXPECT_DOUBLE_EQ(KzkDvojpruhovy(400, 1400.1), 1.0);
}

// peso is the pedestrian count and pruhy the entry lanes; a count of 50 at 500 expects 0.995,
// midway between 1.0 for none and 0.99 on the 100 curve.
struct ChodciPripad {
    const char* nazov;
    int peso;
    int pruhy;
    double me;
    double kzk;
    std::string_view sprava; // empty: none
};

class VplyvChodcovTest : public ::testing::TestWithParam<ChodciPripad> {};

TEST_P(VplyvChodcovTest, KoeficientASprava)
{
    const auto& p = GetParam();
    const auto v = VplyvChodcov(p.peso, p.pruhy, p.me);
    EXPECT_NEAR(v.Kzk, p.kzk, 1e-6);
    // An absent message reads as the empty text, so the empty entries below stand for no message.
    EXPECT_EQ(v.Sprava.value_or(""), p.sprava);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pripady, VplyvChodcovTest, ::testing::Values(
    ChodciPripad{"bez_chodcov", 0, 3, 2000, 1.0, ""},
    ChodciPripad{"jedno_500_50", 50, 1, 500, 0.995, ""},
    ChodciPripad{"jedno_500_100", 100, 1, 500, 0.990, ""},
    ChodciPripad{"jedno_500_400", 400, 1, 500, 0.88, ""},
    ChodciPripad{"jedno_600_250", 250, 1, 600, 0.947421, ""},
    ChodciPripad{"jedno_0_400", 400, 1, 0, 0.81, ""},
    ChodciPripad{"jedno_900", 400, 1, 900, 1.0, ""},
    ChodciPripad{"jedno_900_1", 100, 1, 900.1, 1.0, kSpravaChodciJednopruhovyNad900},
    ChodciPripad{"dvoj_1000_200", 200, 2, 1000, 0.966, ""},
    ChodciPripad{"dvoj_1000_150", 150, 2, 1000, 0.983, ""},
    ChodciPripad{"dvoj_1400_400", 400, 2, 1400, 0.95, ""},
    ChodciPripad{"dvoj_1400_1", 400, 2, 1400.1, 1.0, kSpravaChodciDvojpruhovyNad1400},
    ChodciPripad{"troj", 100, 3, 500, 0.0, kSpravaChodciTrojpruhovy},
    ChodciPripad{"nad_400", 450, 3, 5000, 1.0, kSpravaChodciMimoRozsahu},
    ChodciPripad{"zaporne", -5, 1, 500, 1.0, kSpravaChodciMimoRozsahu}
), [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

} // namespace
