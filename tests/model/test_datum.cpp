/*
 * Checks that dates print in the Slovak day. month. year form and that reading accepts only that
 * form, giving nothing for other text or an impossible date such as 29 February of a common year.
 */
#include "Datum.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

TEST(Datum, TextPoSlovensky)
{
    // Day and month print without leading zeros, and each dot is followed by a space.
    EXPECT_EQ(TextDatumu({2026, 12, 17}), "17. 12. 2026");
    EXPECT_EQ(TextDatumu({2008, 2, 1}), "1. 2. 2008");
}

TEST(Datum, DnesJeSkutocnyDen)
{
    const Datum dnes = Dnes();
    // Printing today and reading it back must give the same date, whatever the day.
    EXPECT_EQ(PrecitajDatum(TextDatumu(dnes)), dnes);
}

struct PripadDatumu {
    const char* nazov;
    const char* text;
    // nullopt means the text must be refused.
    std::optional<Datum> datum;
};

// GoogleTest prints a parameter through PrintTo in failure output; only the case name is shown
// here.
void PrintTo(const PripadDatumu& p, std::ostream* os)
{
    *os << p.nazov;
}

class PrecitajDatumTest : public ::testing::TestWithParam<PripadDatumu> {};

TEST_P(PrecitajDatumTest, LenSlovenskyZapis)
{
    EXPECT_EQ(PrecitajDatum(GetParam().text), GetParam().datum);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texty, PrecitajDatumTest, ::testing::Values(
    PripadDatumu{"s_medzerami", "17. 12. 2026", Datum{2026, 12, 17}},
    PripadDatumu{"bez_medzier", "17.12.2026", Datum{2026, 12, 17}},
    PripadDatumu{"s_nulami", "01.02.2003", Datum{2003, 2, 1}},
    PripadDatumu{"medzery_okolo", " 1. 2. 2003 ", Datum{2003, 2, 1}},
    PripadDatumu{"priestupny_rok", "29. 2. 2024", Datum{2024, 2, 29}},
    PripadDatumu{"nepriestupny_rok", "29. 2. 2023", std::nullopt},
    PripadDatumu{"trinasty_mesiac", "1. 13. 2023", std::nullopt},
    PripadDatumu{"americky", "12/17/26", std::nullopt},
    PripadDatumu{"kratky_rok", "17. 12. 26", std::nullopt},
    PripadDatumu{"text_za_datumom", "17. 12. 2026 ráno", std::nullopt},
    PripadDatumu{"prazdny", "", std::nullopt},
    PripadDatumu{"len_rok", "2026", std::nullopt}
), [](const ::testing::TestParamInfo<PripadDatumu>& i) { return std::string(i.param.nazov); });
// clang-format on

} // namespace
