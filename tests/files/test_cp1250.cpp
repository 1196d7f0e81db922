#include "Cp1250.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1250, KazdyBajtSaVratiNezmeneny)
{
    std::string vsetky;
    for (int b = 0; b < 256; ++b)
        vsetky += static_cast<char>(b);
    const std::string utf8 = Cp1250NaUtf8(vsetky);
    EXPECT_EQ(Utf8NaCp1250(utf8), vsetky);
    EXPECT_EQ(utf8.find('?'), 63u) << "jediný otáznik je bajt 0x3F";
}

struct Dvojica {
    unsigned char bajt;
    const char* utf8;
};

class Cp1250Znak : public ::testing::TestWithParam<Dvojica> {};

TEST_P(Cp1250Znak, ObidvomiSmermi)
{
    const auto& p = GetParam();
    EXPECT_EQ(Cp1250NaUtf8(std::string(1, static_cast<char>(p.bajt))), p.utf8);
    EXPECT_EQ(Utf8NaCp1250(p.utf8), std::string(1, static_cast<char>(p.bajt)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(SlovenskeAZnaky, Cp1250Znak, ::testing::Values(
    Dvojica{0xE1, "á"}, Dvojica{0xE4, "ä"}, Dvojica{0xE8, "č"}, Dvojica{0xEF, "ď"},
    Dvojica{0xE9, "é"}, Dvojica{0xED, "í"}, Dvojica{0xE5, "ĺ"}, Dvojica{0xBE, "ľ"},
    Dvojica{0xF2, "ň"}, Dvojica{0xF3, "ó"}, Dvojica{0xF4, "ô"}, Dvojica{0xE0, "ŕ"},
    Dvojica{0x9A, "š"}, Dvojica{0x9D, "ť"}, Dvojica{0xFA, "ú"}, Dvojica{0xFD, "ý"},
    Dvojica{0x9E, "ž"}, Dvojica{0xBC, "Ľ"}, Dvojica{0x8A, "Š"}, Dvojica{0x8D, "Ť"},
    Dvojica{0x8E, "Ž"}, Dvojica{0xC8, "Č"}, Dvojica{0xCF, "Ď"}, Dvojica{0xD4, "Ô"},
    Dvojica{0x80, "€"}, Dvojica{0x96, "–"}, Dvojica{0x84, "„"}, Dvojica{0x93, "“"},
    Dvojica{0xA0, "\u00A0"}, Dvojica{0xFF, "˙"}, Dvojica{0xF5, "ő"}, Dvojica{0xA3, "Ł"},
    // The undefined bytes stand for the control characters of their value.
    Dvojica{0x81, "\u0081"}, Dvojica{0x83, "\u0083"}, Dvojica{0x88, "\u0088"},
    Dvojica{0x90, "\u0090"}, Dvojica{0x98, "\u0098"},
    Dvojica{0x41, "A"}, Dvojica{0x7F, "\x7F"}
));
// clang-format on

TEST(Cp1250, NulovyBajt)
{
    const std::string nula(1, '\0');
    EXPECT_EQ(Cp1250NaUtf8(nula), nula);
    EXPECT_EQ(Utf8NaCp1250(nula), nula);
}

TEST(Cp1250, ZnakMimoStrankyJeOtaznik)
{
    EXPECT_EQ(Utf8NaCp1250("Križovatka 中 ø 😀 \u0080 \u0082!"), "Kri\x9Eovatka ? ? ? ? ?!");
}

TEST(Cp1250, NeplatneUtf8NespadneADaOtazniky)
{
    struct Pripad {
        std::string utf8;
        std::string cp1250;
    };
    // clang-format off
    const Pripad pripady[] = {
        {"\x80", "?"},                   // continuation byte alone
        {"a\xFF" "b", "a?b"},            // never a UTF-8 byte
        {"\xE2\x82", "?"},               // euro sign cut short: one broken character
        {"\xE2\x82" "A", "?A"},
        {"\xC3", "?"},                   // cut at the very end
        {"\xC0\xAF", "??"},              // overlong "/"
        {"\xE0\x80\xAF", "???"},         // overlong, three bytes
        {"\xED\xA0\x80", "???"},         // surrogate
        {"\xF4\x90\x80\x80", "????"},    // beyond U+10FFFF
        {"\xF0\x9F\x98\x80", "?"},       // valid, but no such character in the page
    };
    // clang-format on
    for (const auto& p : pripady)
        EXPECT_EQ(Utf8NaCp1250(p.utf8), p.cp1250) << ::testing::PrintToString(p.utf8);
}

TEST(Cp1250, CoStrankaUdrzi)
{
    for (char32_t z :
         {U'a', U'~', U'\t', U'á', U'Ľ', U'ž', U'€', U'–', U'˙', U'\u00A0', U'\u0081', U'\u0098'})
        EXPECT_TRUE(JeVCp1250(z)) << static_cast<unsigned>(z);
    for (char32_t z : {U'\u0080', U'\u0082', U'\u0099', U'ø', U'Œ', U'中', U'😀', U'\uFFFD'})
        EXPECT_FALSE(JeVCp1250(z)) << static_cast<unsigned>(z);
}

// The five undefined bytes show as U+FFFD; an edit of the shown text gives
// them back in order, so that a save writes the file's bytes again.
struct PripadZobrazenia {
    const char* nazov;
    const char* bajty;     // the file's text
    const char* zobrazeny; // as the window shows it
    const char* upraveny;  // the shown text after the user's edit
    const char* ulozene;   // the bytes a save writes then
};

std::ostream& operator<<(std::ostream& os, const PripadZobrazenia& p)
{
    return os << p.nazov;
}

class Zobrazenie : public ::testing::TestWithParam<PripadZobrazenia> {};

TEST_P(Zobrazenie, NahradaATamASpat)
{
    const PripadZobrazenia& p = GetParam();
    const std::string text = Cp1250NaUtf8(p.bajty);
    EXPECT_EQ(Cp1250NaZobrazenie(text), p.zobrazeny);
    EXPECT_EQ(Cp1250ZoZobrazenia(p.zobrazeny, text), text);
    EXPECT_EQ(Utf8NaCp1250(Cp1250ZoZobrazenia(p.upraveny, text)), p.ulozene);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cp1250, Zobrazenie, ::testing::Values(
    PripadZobrazenia{"bezNedefinovanych", "Most \x9E", "Most ž", "Most žx", "Most \x9Ex"},
    PripadZobrazenia{"vsetkyPat", "\x81\x83\x88\x90\x98",
                     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
                     "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
                     "a\x81\x83\x88\x90\x98"},
    PripadZobrazenia{"upravaOkolo", "A\x81" "B", "A\xEF\xBF\xBD" "B", "xA\xEF\xBF\xBD" "By",
                     "xA\x81" "By"},
    PripadZobrazenia{"zmazany", "A\x81" "B", "A\xEF\xBF\xBD" "B", "AB", "AB"},
    PripadZobrazenia{"navyseJeOtaznik", "A", "A", "A\xEF\xBF\xBD", "A?"}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

} // namespace
