// What the bytes of a spreadsheet's text file become: the encoding chosen and
// the UTF-8 made of it, broken sequences included.
#include "KodovanieTextu.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Pripad {
    const char* nazov;
    std::string bajty;
    std::string text;
    std::string kodovanie;
};

void PrintTo(const Pripad& p, std::ostream* os)
{
    *os << p.nazov;
}

class KodovanieTextu : public testing::TestWithParam<Pripad> {};

TEST_P(KodovanieTextu, DekodujeDoUtf8)
{
    const Pripad& p = GetParam();
    const TextSuboru t = DekodujText(p.bajty);
    EXPECT_EQ(t.Text, p.text);
    EXPECT_EQ(t.Kodovanie, p.kodovanie);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Subory, KodovanieTextu,
    testing::Values(
        Pripad{"prazdny", "", "", "UTF-8"},
        Pripad{"ascii", "z;do", "z;do", "UTF-8"},
        Pripad{"utf8_bez_bom", "Žilina", "Žilina", "UTF-8"},
        Pripad{"utf8_s_bom", "\xEF\xBB\xBFŽilina", "Žilina", "UTF-8"},
        Pripad{"utf8_s_bom_a_zlym_bajtom", "\xEF\xBB\xBF" "a\xE8" "b", "a\uFFFDb", "UTF-8"},
        Pripad{"windows_1250", "\x8Eilina;Byt\xE8" "a", "Žilina;Bytča", "Windows-1250"},
        // Valid UTF-8 but for one byte: the whole file is the code page.
        Pripad{"utf8_s_jednym_bajtom_1250", "Žilina;\xE8", "Ĺ˝ilina;č", "Windows-1250"},
        Pripad{"utf16_le", std::string("\xFF\xFE\x7D\x01i\0", 6), "Ži", "UTF-16"},
        Pripad{"utf16_be", std::string("\xFE\xFF\x01\x7D\0i", 6), "Ži", "UTF-16"},
        Pripad{"utf16_le_par_nahradnikov", std::string("\xFF\xFE\x3D\xD8\x97\xDE", 6),
               "\U0001F697", "UTF-16"},
        Pripad{"utf16_le_osamely_nahradnik", std::string("\xFF\xFE\x3D\xD8x\0", 6), "\uFFFDx",
               "UTF-16"},
        Pripad{"utf16_be_neparny_koniec", std::string("\xFE\xFF\0a\0", 5), "a\uFFFD",
               "UTF-16"}));
// clang-format on

} // namespace
