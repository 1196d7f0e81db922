/*
 * Checks the method's helpers: decimal rounding, alfa by distance, default beta and gamma by lane
 * count, waiting time by RK, and the quality grade.
 */
#include "Metoda.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Zaokruhli, PolovicaOdNuly)
{
    // The second argument is a negative decimal exponent, so -1 rounds to tenths and -2 to
    // hundredths; halves exact in binary, such as 12.25, go away from zero.
    EXPECT_DOUBLE_EQ(Zaokruhli(12.25, -1), 12.3);
    EXPECT_DOUBLE_EQ(Zaokruhli(0.125, -2), 0.13);
    EXPECT_DOUBLE_EQ(Zaokruhli(0.95, -2), 0.95);
    EXPECT_DOUBLE_EQ(Zaokruhli(-12.25, -1), -12.3);
    EXPECT_DOUBLE_EQ(Zaokruhli(-0.125, -2), -0.13);
    EXPECT_DOUBLE_EQ(Zaokruhli(12.24, -1), 12.2);
    EXPECT_DOUBLE_EQ(Zaokruhli(0.04, -1), 0.0);
    // A value typed into a 32-bit field reaches the computation widened.
    EXPECT_DOUBLE_EQ(Zaokruhli(static_cast<double>(12.345f), -2), 12.35);
    EXPECT_DOUBLE_EQ(Zaokruhli(static_cast<double>(0.9f), -2), 0.9);
}

TEST(Zaokruhli, VelkeHodnotyOstanuKonecne)
{
    // Scaling 1e308 by ten would exceed the double range; the tests expect such values back
    // unchanged and finite.
    EXPECT_EQ(Zaokruhli(1e300, -2), 1e300);
    EXPECT_EQ(Zaokruhli(-1e308, -1), -1e308);
    EXPECT_EQ(Zaokruhli(1e17, -1), 1e17);
}

TEST(Alfa, UsekyVzdialenosti)
{
    EXPECT_DOUBLE_EQ(AlfaPreVzdialenost(0), 0.6);
    EXPECT_DOUBLE_EQ(AlfaPreVzdialenost(9), 0.6);
    EXPECT_DOUBLE_EQ(AlfaPreVzdialenost(15), 0.35);
    EXPECT_DOUBLE_EQ(AlfaPreVzdialenost(21), 0.1);
    EXPECT_DOUBLE_EQ(AlfaPreVzdialenost(27), 0.1);
    // 27.5 expects 0.05, midway between 0.1 at 27 and 0 at 28, just as 15 expects 0.35, midway
    // between the values at 9 and 21.
    EXPECT_NEAR(AlfaPreVzdialenost(27.5), 0.05, 1e-15);
    EXPECT_DOUBLE_EQ(AlfaPreVzdialenost(28), 0.0);
    EXPECT_DOUBLE_EQ(AlfaPreVzdialenost(1000), 0.0);
}

TEST(PredvoleneKoeficienty, PodlaPruhov)
{
    EXPECT_EQ(PredvolenaBeta(1), 0.95);
    EXPECT_EQ(PredvolenaBeta(2), 0.7);
    EXPECT_EQ(PredvolenaBeta(3), 0.55);
    EXPECT_EQ(PredvolenaGama(1), 1.0);
    EXPECT_EQ(PredvolenaGama(2), 0.65);
    EXPECT_EQ(PredvolenaGama(3), 0.5);
    // A list with no item chosen counts as its first item.
    EXPECT_EQ(PredvolenaBeta(0), 0.95);
    // A lane count past the list, such as 7, also gives the first item.
    EXPECT_EQ(PredvolenaGama(7), 1.0);
}

TEST(CasCakania, KonceUsekovASkokPri200)
{
    struct {
        double rk, tc;
    } const pripady[] = {
        {-500, 80}, {0, 80},   {32, 80},    {50, 60},  {80, 43},
        {115, 30},  {160, 22}, {200, 17.5}, {260, 13}, {400, 9},
        {500, 7},   {600, 6},  {1e6, 6},    {41, 70},  {199.99, 19.500625},
    };
    // 199.99 expects 19.500625, on the line from 22 at 160 to 19.5 at 200: 19.5 + 0.01 × 2.5 / 40.
    // Below 32, even when negative, the result is 80, and from 600 up it is 6.
    for (const auto& p : pripady)
        EXPECT_NEAR(CasCakania(p.rk), p.tc, 1e-9) << "RK " << p.rk;
    // Just below each segment end the curve meets the next segment's start value,
    // except at 200, where it steps down from 19.5 to 17.5.
    EXPECT_NEAR(CasCakania(std::nextafter(200.0, 0.0)), 19.5, 1e-9);
    EXPECT_NEAR(CasCakania(std::nextafter(115.0, 0.0)), 30, 1e-9);
    EXPECT_NEAR(CasCakania(std::nextafter(600.0, 0.0)), 6, 1e-9);
}

TEST(StupenKvality, Poradie)
{
    // A first argument above the second gives F, while equality does not. Otherwise the third
    // argument's limits of 10, 20, 30 and 45 are inclusive for A to D.
    EXPECT_EQ(StupenKvality(900.1, 900, 80), "F");
    EXPECT_EQ(StupenKvality(900, 900, 80), "E");
    EXPECT_EQ(StupenKvality(1, 900, 10), "A");
    EXPECT_EQ(StupenKvality(1, 900, 10.01), "B");
    EXPECT_EQ(StupenKvality(1, 900, 20), "B");
    EXPECT_EQ(StupenKvality(1, 900, 30), "C");
    EXPECT_EQ(StupenKvality(1, 900, 45), "D");
    EXPECT_EQ(StupenKvality(1, 900, 45.1), "E");
}

} // namespace
