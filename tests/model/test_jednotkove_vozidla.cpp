/*
 * Checks the conversion of four category counts to unit vehicles; counts of 10, 500, 40 and 5 give
 * 5, 500, 80 and 15, which shows factors of 0.5, 1, 2 and 3, and these are summed into Spolu.
 */
#include "FormatCisel.h"
#include "JednotkoveVozidla.h"

#include <gtest/gtest.h>

namespace {

TEST(JednotkoveVozidla, Prepocet)
{
    const PrepocetJV p = PrepocitajNaJV({10, 500, 40, 5});
    EXPECT_EQ(FormatPevne(p.Kategorie[0], 1, ","), "5,0");
    EXPECT_EQ(FormatPevne(p.Kategorie[1], 1, ","), "500,0");
    EXPECT_EQ(FormatPevne(p.Kategorie[2], 1, ","), "80,0");
    EXPECT_EQ(FormatPevne(p.Kategorie[3], 1, ","), "15,0");
    EXPECT_EQ(FormatPevne(p.Spolu, 1, ","), "600,0");
    EXPECT_EQ(PrepocitajNaJV({3, 0, 0, 0}).Spolu, 1.5);
    EXPECT_EQ(PrepocitajNaJV({100000, 100000, 100000, 100000}).Spolu, 650000.0);
}

} // namespace
