#include "CislaSuboru.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct RealPripad {
    double hodnota;
    const char* text;
};

class ZapisRealTest : public ::testing::TestWithParam<RealPripad> {};

TEST_P(ZapisRealTest, Text)
{
    const std::string text = ZapisReal(GetParam().hodnota);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_EQ(text.size(), 23u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pripady, ZapisRealTest, ::testing::Values(
    RealPripad{500, " 5.000000000000000E+002"},
    RealPripad{0, " 0.000000000000000E+000"},
    RealPripad{-0.0, " 0.000000000000000E+000"},              // zero has no sign
    RealPripad{-250.5, "-2.505000000000000E+002"},
    RealPripad{0.05, " 5.000000000000000E-002"},
    RealPripad{0.9, " 9.000000000000000E-001"},
    RealPripad{0.9f, " 8.999999761581421E-001"},              // a 32-bit field's value
    RealPripad{0.99999999999999999, " 1.000000000000000E+000"},
    RealPripad{1, " 1.000000000000000E+000"},
    RealPripad{100000, " 1.000000000000000E+005"},
    // 0.9499999999999999555...: the round-up carries through six nines.
    RealPripad{0.95, " 9.500000000000000E-001"},
    RealPripad{1 - 0x1p-53, " 9.999999999999999E-001"},
    // Exact halves round up where the nearest-even rule would round down.
    RealPripad{1234567890123456.5, " 1.234567890123457E+015"},
    RealPripad{-1234567890123456.5, "-1.234567890123457E+015"},
    RealPripad{1234567890123455.5, " 1.234567890123456E+015"},
    // 1.00000816490312049999999999272...: the 17th digit is a 4 that
    // 25 correctly rounded digits would show as 5000000000.
    RealPripad{1.0000081649031205, " 1.000008164903120E+000"},
    RealPripad{66.666666666666671, " 6.666666666666667E+001"},
    RealPripad{44.444444444444443, " 4.444444444444444E+001"},
    RealPripad{-212.6, "-2.126000000000000E+002"},
    RealPripad{1e100, " 1.000000000000000E+100"},
    RealPripad{1e-5, " 1.000000000000000E-005"},
    // The ends of the double range still fit three exponent digits.
    RealPripad{std::numeric_limits<double>::denorm_min(), " 4.940656458412465E-324"},
    RealPripad{1e-320, " 9.999888671826830E-321"},
    RealPripad{std::numeric_limits<double>::min(), " 2.225073858507201E-308"},
    RealPripad{1e308, " 1.000000000000000E+308"},
    // 1.797693134862316E+308 would read back as infinity: cut instead.
    RealPripad{std::numeric_limits<double>::max(), " 1.797693134862315E+308"},
    RealPripad{-std::numeric_limits<double>::max(), "-1.797693134862315E+308"},
    // Never held by the program; written so that a reader can still take them.
    RealPripad{std::numeric_limits<double>::quiet_NaN(), " 0.000000000000000E+000"},
    RealPripad{std::numeric_limits<double>::infinity(), " 1.797693134862315E+308"},
    RealPripad{-std::numeric_limits<double>::infinity(), "-1.797693134862315E+308"}
));
// clang-format on

TEST(ZapisReal, NajvacsieHodnotySaDajuPrecitat)
{
    for (double x = std::numeric_limits<double>::max(), i = 0; i < 1000;
         ++i, x = std::nextafter(x, 0.0)) {
        const std::string text = ZapisReal(x);
        const auto spat = CitajReal(std::string_view(text).substr(1));
        ASSERT_TRUE(spat) << text;
        EXPECT_EQ(ZapisReal(*spat), text);
    }
}

// A file opened and saved again unchanged keeps its bytes: every written real
// reads back as a double that is written the same. Powers of ten, where the
// written digits get ten times finer below the value, are where it can fail.
TEST(ZapisReal, ZapisCitanieZapisPriMocninachDesiatich)
{
    for (int k = -323; k <= 308; ++k) {
        const double mocnina = std::pow(10.0, k);
        for (double x :
             {mocnina, std::nextafter(mocnina, 0.0), std::nextafter(mocnina, HUGE_VAL), -mocnina}) {
            const std::string text = ZapisReal(x);
            const auto spat = CitajReal(std::string_view(text).substr(text[0] == ' ' ? 1 : 0));
            ASSERT_TRUE(spat) << text;
            EXPECT_EQ(ZapisReal(*spat), text) << x;
        }
    }
}

TEST(ZapisCele, Desiatkovo)
{
    EXPECT_EQ(ZapisCele(0), "0");
    EXPECT_EQ(ZapisCele(100000), "100000");
    EXPECT_EQ(ZapisCele(-1), "-1");
    EXPECT_EQ(ZapisCele(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

struct CitajRealPripad {
    const char* text;
    std::optional<double> hodnota;
};

class CitajRealTest : public ::testing::TestWithParam<CitajRealPripad> {};

TEST_P(CitajRealTest, Hodnota)
{
    const auto& p = GetParam();
    const auto hodnota = CitajReal(p.text);
    ASSERT_EQ(hodnota.has_value(), p.hodnota.has_value()) << p.text;
    if (hodnota) {
        EXPECT_EQ(*hodnota, *p.hodnota) << p.text;
        EXPECT_EQ(std::signbit(*hodnota), std::signbit(*p.hodnota)) << p.text;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pripady, CitajRealTest, ::testing::Values(
    CitajRealPripad{"5", 5.0},
    CitajRealPripad{"5.0", 5.0},
    CitajRealPripad{"5E0", 5.0},
    CitajRealPripad{"5e0", 5.0},
    CitajRealPripad{"+5", 5.0},
    CitajRealPripad{"-2.505000000000000E+002", -250.5},
    CitajRealPripad{"5.000000000000000E-002", 0.05},
    CitajRealPripad{"8.999999761581421E-001", 0.8999999761581421},
    CitajRealPripad{"1234.56", 1234.56},
    CitajRealPripad{"5.", 5.0},
    CitajRealPripad{".5", 0.5},
    CitajRealPripad{"-.5", -0.5},
    CitajRealPripad{"007", 7.0},
    CitajRealPripad{"-0", -0.0},
    CitajRealPripad{"0e999999999999999999", 0.0},
    CitajRealPripad{"4.940656458412465E-324", std::numeric_limits<double>::denorm_min()},
    // The double nearest to these powers of ten lies below them and would be
    // written as 9.999999999999999 of the lower power: the one above is taken.
    CitajRealPripad{"1.000000000000000E-011", std::nextafter(1e-11, 1.0)},
    CitajRealPripad{"1E23", std::nextafter(1e23, 1e24)},
    CitajRealPripad{"-1.0E+23", -std::nextafter(1e23, 1e24)},
    CitajRealPripad{"0.00000000001000", std::nextafter(1e-11, 1.0)},
    CitajRealPripad{"1E-7", 1e-7},          // nearest double already written as 1E-7
    CitajRealPripad{"1E22", 1e22},          // exact
    CitajRealPripad{"1E-323", 1e-323},      // subnormal: the nearest double stays
    // Too small for a double: reads as a zero of the same sign.
    CitajRealPripad{"1E-400", 0.0},
    CitajRealPripad{"-1E-400", -0.0},
    CitajRealPripad{"2E-324", 0.0},
    CitajRealPripad{"0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001", 0.0},
    // Beyond the largest double, and everything that is not a number.
    CitajRealPripad{"1E400", std::nullopt},
    CitajRealPripad{"1.797693134862316E+308", std::nullopt},
    CitajRealPripad{"1E99999999999999999999", std::nullopt},
    CitajRealPripad{"5,0", std::nullopt},
    CitajRealPripad{"12abc", std::nullopt},
    CitajRealPripad{"500j.v./h", std::nullopt},
    CitajRealPripad{"", std::nullopt},
    CitajRealPripad{".", std::nullopt},
    CitajRealPripad{"-", std::nullopt},
    CitajRealPripad{"+-5", std::nullopt},
    CitajRealPripad{"--5", std::nullopt},
    CitajRealPripad{"5..0", std::nullopt},
    CitajRealPripad{"1.2.3", std::nullopt},
    CitajRealPripad{"5E", std::nullopt},
    CitajRealPripad{"5E+", std::nullopt},
    CitajRealPripad{"5E1.5", std::nullopt},
    CitajRealPripad{"E5", std::nullopt},
    CitajRealPripad{"inf", std::nullopt},
    CitajRealPripad{"nan", std::nullopt},
    CitajRealPripad{"0x10", std::nullopt},
    CitajRealPripad{"1e5e5", std::nullopt}
));
// clang-format on

TEST(CitajCele, Pripady)
{
    EXPECT_EQ(CitajCele("0"), 0);
    EXPECT_EQ(CitajCele("100000"), 100000);
    EXPECT_EQ(CitajCele("-1"), -1);
    EXPECT_EQ(CitajCele("+7"), 7);
    EXPECT_EQ(CitajCele("007"), 7);
    EXPECT_EQ(CitajCele("2147483647"), 2147483647);
    EXPECT_EQ(CitajCele("-2147483648"), std::numeric_limits<std::int32_t>::min());
    for (const char* zle : {"2147483648", "-2147483649", "99999999999999999999", "5.0", "5E0",
                            "5,0", "12abc", "", "-", "+", "+-1", "--1", "0x10", " 5", "5 "})
        EXPECT_EQ(CitajCele(zle), std::nullopt) << zle;
}

} // namespace
