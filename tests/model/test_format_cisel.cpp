/*
 * Checks the formatting and reading of numbers. FormatPevne writes a fixed count of decimals with
 * the given separator, rounds halves away from zero, and never groups digits or uses an exponent.
 * FormatVeliciny picks the decimals by quantity and by output. FormatCele rounds halves to even.
 * PrecitajCislo accepts only a text that is a number as a whole.
 */
#include "FormatCisel.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>

namespace {

// One fixed-format case: the value, the decimals and the expected text with a comma separator.
struct PevnyPripad {
    double hodnota;
    int desatinne;
    const char* ciarka;
};

class FormatPevneTest : public ::testing::TestWithParam<PevnyPripad> {};

TEST_P(FormatPevneTest, CiarkaAjBodka)
{
    const auto& p = GetParam();
    EXPECT_EQ(FormatPevne(p.hodnota, p.desatinne, ","), p.ciarka);
    // The dot expectation is the comma one with every comma swapped, so each row tests both
    // separators.
    std::string bodka = p.ciarka;
    for (char& c : bodka)
        if (c == ',')
            c = '.';
    EXPECT_EQ(FormatPevne(p.hodnota, p.desatinne, "."), bodka);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pripady, FormatPevneTest, ::testing::Values(
    PevnyPripad{0, 1, "0,0"},
    PevnyPripad{0, 3, "0,000"},
    PevnyPripad{350, 1, "350,0"},
    PevnyPripad{12.5, 2, "12,50"},
    PevnyPripad{1234, 1, "1234,0"},           // no digit grouping
    PevnyPripad{-212.6, 1, "-212,6"},
    PevnyPripad{-0.1, 1, "-0,1"},
    PevnyPripad{-0.04, 1, "-0,0"},            // negative, though it rounds to zero
    PevnyPripad{-0.0, 1, "0,0"},              // a zero has no sign, the negative one neither
    PevnyPripad{-0.0, 3, "0,000"},
    PevnyPripad{-0.02222222222212622, 1, "-0,0"}, // a reserve just short of the entering flow
    PevnyPripad{-1e-300, 2, "-0,00"},
    PevnyPripad{-0.0004, 5, "-0,00040"},      // beyond the fast path
    PevnyPripad{-1e-9, 5, "-0,00000"},
    PevnyPripad{0.125, 2, "0,13"},            // exact half, away from zero
    PevnyPripad{-0.125, 2, "-0,13"},
    PevnyPripad{2.5, 0, "3"},
    PevnyPripad{0.0625, 3, "0,063"},
    PevnyPripad{1.25, 1, "1,3"},
    PevnyPripad{1.35, 1, "1,4"},              // 1.350000000000000088...: above the half
    PevnyPripad{1.005, 2, "1,00"},            // 1.00499999999999989...: below the half
    PevnyPripad{66.666666666666671, 2, "66,67"},
    PevnyPripad{100000000000000.5, 0, "100000000000001"},  // halves beyond the fast path
    PevnyPripad{-100000000000000.25, 1, "-100000000000000,3"},
    PevnyPripad{1e20, 1, "100000000000000000000,0"}, // never an exponent
    PevnyPripad{-1e20, 2, "-100000000000000000000,00"}
));
// clang-format on

TEST(FormatPevne, DlhyOddelovac)
{
    // A separator longer than one byte is copied whole between the digits.
    EXPECT_EQ(FormatPevne(1.5, 1, "٫"), "1٫5");
}

TEST(FormatPevne, NajvacsiDoubleBezExponentu)
{
    // The largest double, about 1.797e308, has 309 integer digits, so the text is those digits
    // plus ",0", 311 characters in all.
    const std::string text = FormatPevne(std::numeric_limits<double>::max(), 1, ",");
    EXPECT_EQ(text.size(), 309u + 2u);
    EXPECT_EQ(text.substr(0, 4), "1797");
    EXPECT_EQ(text.substr(text.size() - 2), ",0");
}

// Each quantity's form in the results grid and on the protocol; a value picked
// so that a wrong number of decimals or a wrong rounding shows.
struct PripadVeliciny {
    const char* nazov;
    Velicina velicina;
    double hodnota;
    const char* mriezka;
    const char* protokol;
};

class FormatVelicinyTest : public ::testing::TestWithParam<PripadVeliciny> {};

// Each row checks the grid form and the protocol form with a comma; in the table below they differ
// only for Kmax, RK, Tc and Kep.
TEST_P(FormatVelicinyTest, MriezkaAProtokol)
{
    const auto& p = GetParam();
    EXPECT_EQ(FormatVeliciny(p.velicina, p.hodnota, Vystup::Mriezka, ","), p.mriezka);
    // On the protocol those four print as whole numbers rounded half to even: Kmax 1234.5 gives
    // 1234 and Kep 1235.5 gives 1236, while the grid keeps one decimal.
    EXPECT_EQ(FormatVeliciny(p.velicina, p.hodnota, Vystup::Protokol, ","), p.protokol);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tabulka, FormatVelicinyTest, ::testing::Values(
    PripadVeliciny{"Vozidla",        Velicina::Vozidla,   120,        "120",      "120"},
    PripadVeliciny{"Intenzita",      Velicina::Intenzita, 350.25,     "350,3",    "350,3"},
    PripadVeliciny{"B",              Velicina::B,         12.5,       "12,50",    "12,50"},
    PripadVeliciny{"Pruhy",          Velicina::Pruhy,     2,          "2",        "2"},
    PripadVeliciny{"Chodci",         Velicina::Chodci,    45,         "45",       "45"},
    PripadVeliciny{"Alfa",           Velicina::Alfa,      0.0625,     "0,063",    "0,063"},
    PripadVeliciny{"Beta",           Velicina::Beta,      0.7,        "0,700",    "0,700"},
    PripadVeliciny{"Gama",           Velicina::Gama,      0.5,        "0,500",    "0,500"},
    PripadVeliciny{"Kzk",            Velicina::Kzk,       0.125,      "0,125",    "0,125"},
    PripadVeliciny{"KmaxPolovicaKParnej", Velicina::Kmax, 1234.5,     "1234,5",   "1234"},
    PripadVeliciny{"SV",             Velicina::SV,        66.666666666666671, "66,67", "66,67"},
    PripadVeliciny{"SVk",            Velicina::SVk,       0.125,      "0,13",     "0,13"},
    PripadVeliciny{"RKZapornaNula",  Velicina::RK,        -0.02,      "-0,0",     "-0"},
    PripadVeliciny{"LZapornaNula",   Velicina::L,         -0.004,     "-0,00",    "-0,00"},
    PripadVeliciny{"TcPolovicaKParnej", Velicina::Tc,     2.5,        "2,5",      "2"},
    PripadVeliciny{"KepPolovicaKParnej", Velicina::Kep,   1235.5,     "1235,5",   "1236"}
), [](const ::testing::TestParamInfo<PripadVeliciny>& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

TEST(FormatVeliciny, BodkaAkoOddelovac)
{
    // The dot reaches the quantity formatting unchanged, and SV keeps two decimals on the
    // protocol.
    EXPECT_EQ(FormatVeliciny(Velicina::SV, 12.5, Vystup::Protokol, "."), "12.50");
}

TEST(FormatCele, PolovicaKParnej)
{
    // Halves go to the even neighbour, unlike FormatPevne: 1234.5 gives 1234, 1235.5 gives 1236
    // and 2.5 gives 2.
    EXPECT_EQ(FormatCele(1234.5), "1234");
    EXPECT_EQ(FormatCele(1235.5), "1236");
    EXPECT_EQ(FormatCele(2.5), "2");
    EXPECT_EQ(FormatCele(12.5), "12");
    EXPECT_EQ(FormatCele(13.5), "14");
    EXPECT_EQ(FormatCele(-212.6), "-213");
    // -2.5 gives -2, its even neighbour, not -3.
    EXPECT_EQ(FormatCele(-2.5), "-2");
    // A negative value that rounds to zero keeps its minus sign, while negative zero itself prints
    // as 0.
    EXPECT_EQ(FormatCele(-0.4), "-0");
    EXPECT_EQ(FormatCele(-0.5), "-0");
    EXPECT_EQ(FormatCele(-0.02222222222212622), "-0"); // the protocol's reserve just short
    EXPECT_EQ(FormatCele(-0.0), "0");
    EXPECT_EQ(FormatCele(0.4), "0");
    // Large values print in full digits, and the lowest 32-bit integer prints exactly.
    EXPECT_EQ(FormatCele(1e20), "100000000000000000000");
    EXPECT_EQ(FormatCele(std::int32_t{-2147483647 - 1}), "-2147483648");
}

} // namespace

namespace {

// cele demands a whole number, and a hodnota of nullopt means the text must be refused.
struct PripadCitania {
    const char* nazov;
    const char* text; // UTF-8, as the field holds it
    bool cele;
    std::optional<double> hodnota;
};

void PrintTo(const PripadCitania& p, std::ostream* os)
{
    *os << p.nazov;
}

// A comma or a dot is accepted as the decimal separator. Single group spaces of the kinds named in
// the cases are accepted, as are spaces around the number, a sign, and a separator at either end.
// Mixed separators, doubled spaces, an exponent, and the 343-digit number beyond the largest
// double are refused.
class PrecitajCisloTest : public ::testing::TestWithParam<PripadCitania> {};

// The whole text must be a number: a leftover letter, a stray space or a second separator gives
// nothing.
TEST_P(PrecitajCisloTest, CelyTextAleboNic)
{
    EXPECT_EQ(PrecitajCislo(GetParam().text, GetParam().cele), GetParam().hodnota);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texty, PrecitajCisloTest, ::testing::Values(
    PripadCitania{"ciarka", "0,8", false, 0.8},
    PripadCitania{"bodka", "0.8", false, 0.8},
    PripadCitania{"ciarka_za_celym", "520,5", false, 520.5},
    PripadCitania{"medzera_skupina", "1 200,5", false, 1200.5},
    PripadCitania{"pevna_medzera_skupina", "1\xC2\xA0" "200", false, 1200},
    PripadCitania{"uzka_pevna_medzera_skupina", "12\xE2\x80\xAF" "345.25", false, 12345.25},
    PripadCitania{"medzery_okolo", " \xC2\xA0" "12,5 ", false, 12.5},
    PripadCitania{"plus", "+3", false, 3},
    PripadCitania{"minus", "-3,25", false, -3.25},
    PripadCitania{"ciarka_na_konci", "5,", false, 5},
    PripadCitania{"ciarka_na_zaciatku", ",5", false, 0.5},
    PripadCitania{"dva_oddelovace", "1.234,5", false, std::nullopt},
    PripadCitania{"dve_ciarky", "1,2,3", false, std::nullopt},
    PripadCitania{"medzera_pri_oddelovaci", "12 ,5", false, std::nullopt},
    PripadCitania{"medzera_na_zaciatku_cisla", "- 5", false, std::nullopt},
    PripadCitania{"dve_medzery", "1  200", false, std::nullopt},
    PripadCitania{"prazdny", "", false, std::nullopt},
    PripadCitania{"len_znamienko", "-", false, std::nullopt},
    PripadCitania{"len_ciarka", ",", false, std::nullopt},
    PripadCitania{"pismeno", "12a", false, std::nullopt},
    PripadCitania{"exponent", "1e5", false, std::nullopt},
    PripadCitania{"cele_cislo", "1 200", true, 1200},
    PripadCitania{"cele_s_ciarkou", "12,5", true, std::nullopt},
    PripadCitania{"cele_s_bodkou", "12.0", true, std::nullopt},
    PripadCitania{"privelke", "1" "000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000", false,
        std::nullopt}
), [](const ::testing::TestParamInfo<PripadCitania>& i) { return std::string(i.param.nazov); });
// clang-format on

} // namespace
