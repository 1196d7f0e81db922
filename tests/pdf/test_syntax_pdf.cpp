// The writer's numbers, text strings, names and Unicode maps, as a strict
// reader takes them.
#include "SyntaxPdf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>
#include <string>

namespace {

// One row of the number table: the test's name, the double given to CisloPdf and the exact text it
// must append, trailing space included; a null text means the call must throw.
struct RiadokCisla {
    const char* nazov;
    double hodnota;
    const char* text; // nullptr: the writer refuses it
};

// NaN and infinity are named here so that the table can list them beside finite values; each row
// holding one expects ChybaDokumentuPdf.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kNekonecno = std::numeric_limits<double>::infinity();

// clang-format off
const RiadokCisla kCisla[] = {
    {"Nula",              0,            "0 "},
    {"ZapornaNulaBezZnamienka", -0.0,   "0 "},
    {"Cele",              825,          "825 "},
    {"Zlomok",            0.5,          "0.5 "},
    {"ZapornyZlomok",     -12.25,       "-12.25 "},
    {"DevatCifierSpolu",  123.4567891,  "123.456789 "},
    {"MaleZaporneJeNula", -1e-12,       "0 "},
    {"NajvacsieCislo",    32767,        "32767 "},
    {"NanOdmietnute",     kNan,         nullptr},
    {"NekonecnoOdmietnute", kNekonecno, nullptr},
    {"ZaporneNekonecno",  -kNekonecno,  nullptr},
    {"PriVelke",          32767.5,      nullptr},
    {"PriVelkeZaporne",   -40000,       nullptr},
    {"KedysiTicho0",      1e15,         nullptr},
};
// clang-format on

class CisloPdfTest : public ::testing::TestWithParam<RiadokCisla> {};

// A row without text must throw. Otherwise CisloPdf appends to an empty string, so the output must
// equal the row's text exactly. For example, 825 gives "825 ", 32767 is accepted, and 32767.5 and
// -40000 throw.
TEST_P(CisloPdfTest, ZapisAleboOdmietnutie)
{
    const RiadokCisla& r = GetParam();
    std::string von;
    if (!r.text) {
        EXPECT_THROW(CisloPdf(von, r.hodnota), ChybaDokumentuPdf);
        return;
    }
    CisloPdf(von, r.hodnota);
    EXPECT_EQ(von, r.text);
}

// The fourth argument names each instance after its row's nazov, so a failure reads by case name
// instead of by index; gtest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Cisla, CisloPdfTest, ::testing::ValuesIn(kCisla),
                         [](const auto& riadok) { return std::string(riadok.param.nazov); });

// One text case: the UTF-8 input and the whole hex string TextPdf must return, which starts with
// FEFF even for the empty input.
struct RiadokTextu {
    const char* nazov;
    const char* utf8;
    const char* pdf;
};

// clang-format off
const RiadokTextu kTexty[] = {
    {"Prazdny",     "",                   "<FEFF>"},
    {"Zatvorky",    "(a)\\",              "<FEFF002800610029005C>"},
    // "č" is U+010D: in a literal string its byte 0x0D became a line feed.
    {"CsByte0D",    "\xC4\x8D",           "<FEFF010D>"},
    {"Emodzi",      "\xF0\x9F\x98\x80",   "<FEFFD83DDE00>"},
    {"ChybnyBajt",  "a\xFF" "b",          "<FEFF0061FFFD0062>"},
    {"Nahradnik",   "\xED\xA0\x80",       "<FEFFFFFDFFFDFFFD>"},
};
// clang-format on

class TextPdfTest : public ::testing::TestWithParam<RiadokTextu> {};

// The whole strings are compared, so the leading FEFF, the upper-case hex digits and the angle
// brackets all matter.
TEST_P(TextPdfTest, Utf16BeVHexe)
{
    EXPECT_EQ(TextPdf(GetParam().utf8), GetParam().pdf);
}

INSTANTIATE_TEST_SUITE_P(Texty, TextPdfTest, ::testing::ValuesIn(kTexty),
                         [](const auto& riadok) { return std::string(riadok.param.nazov); });

// One name case: the raw name and the token MenoPdf must return, slash included.
struct RiadokMena {
    const char* nazov;
    const char* meno;
    const char* pdf;
};

// clang-format off
const RiadokMena kMena[] = {
    {"Obycajne",     "LiberationSerif-Bold", "/LiberationSerif-Bold"},
    {"Medzera",      "Moje Pismo",           "/Moje#20Pismo"},
    {"Oddelovace",   "a/b(c)<d>[e]{f}%g",    "/a#2Fb#28c#29#3Cd#3E#5Be#5D#7Bf#7D#25g"},
    {"Mriezka",      "A#B",                  "/A#23B"},
    {"NieAscii",     "\xC4\x8C",             "/#C4#8C"},
    {"Riadiaci",     "a\tb\x7F",             "/a#09b#7F"},
};
// clang-format on

class MenoPdfTest : public ::testing::TestWithParam<RiadokMena> {};

// By the table, bytes outside plain printable characters, delimiters and '#' itself each become
// '#' followed by two upper-case hex digits.
TEST_P(MenoPdfTest, PodlaPravidielMien)
{
    EXPECT_EQ(MenoPdf(GetParam().meno), GetParam().pdf);
}

INSTANTIATE_TEST_SUITE_P(Mena, MenoPdfTest, ::testing::ValuesIn(kMena),
                         [](const auto& riadok) { return std::string(riadok.param.nazov); });

// A subset of more than 256 glyphs: each range lies within one block of 256
// codes, the ranges cover every code once, in order, and each code maps to
// its character (two UTF-16 units beyond the basic plane).
TEST(CMapUnicode, RozsahyNeprekracujuHranicu256)
{
    // The counts sit around the 256 boundary (255, 256, 257) and go far past it. Codes where k % 7
    // == 3 get 0x1F600 + k, above the basic plane; the rest get 0x100 + k. So both one-unit and
    // two-unit destinations appear.
    for (const std::size_t pocet : {1u, 255u, 256u, 257u, 300u, 601u, 30000u}) {
        std::vector<char32_t> znaky(pocet);
        for (std::size_t k = 0; k < pocet; ++k)
            znaky[k] = k % 7 == 3 ? char32_t(0x1F600 + k) : char32_t(0x100 + k);
        const std::string cmap = CMapUnicode(znaky);

        // Captures a range's first code, its last code and its bracketed list of destinations,
        // with the codes as four upper-case hex digits.
        const std::regex rozsah(R"(<([0-9A-F]{4})> <([0-9A-F]{4})> \[([^\]]*)\])");
        // The code the next range must start at; requiring od == dalsi makes the ranges
        // contiguous, in order and free of overlap.
        std::size_t dalsi = 0;
        for (auto it = std::sregex_iterator(cmap.begin(), cmap.end(), rozsah);
             it != std::sregex_iterator(); ++it) {
            const std::size_t od = std::stoul((*it)[1], nullptr, 16);
            const std::size_t po = std::stoul((*it)[2], nullptr, 16);
            ASSERT_EQ(od, dalsi) << pocet;
            ASSERT_LE(od, po);
            // Same high byte: a range 00FF-0100 gives 0 and 1 and fails, so no range crosses a
            // multiple of 256.
            EXPECT_EQ(od >> 8, po >> 8) << "range " << (*it)[1] << "-" << (*it)[2];
            EXPECT_LE(po - od, std::size_t{99});
            const std::string ciele = (*it)[3];
            std::size_t k = od;
            // k walks the codes of the range alongside its destinations; hex is the text between
            // each '<' and its '>'.
            for (std::size_t z = ciele.find('<'); z != std::string::npos;
                 z = ciele.find('<', z + 1), ++k) {
                const std::string hex = ciele.substr(z + 1, ciele.find('>', z) - z - 1);
                const char32_t c = znaky[k];
                // Above the basic plane only the length is checked (eight hex digits, two UTF-16
                // units); below it, the value must equal the character.
                if (c >= 0x10000)
                    EXPECT_EQ(hex.size(), 8u) << k;
                else
                    EXPECT_EQ(std::stoul(hex, nullptr, 16), c) << k;
            }
            // The range must list exactly one destination per code, e.g. 0100-0163 needs 100.
            ASSERT_EQ(k, po + 1);
            dalsi = po + 1;
        }
        // After the last range, all pocet codes, from 0 on, were covered.
        EXPECT_EQ(dalsi, pocet);
        // No section holds more than the 100 ranges a CMap allows.
        const std::regex sekcia(R"((\d+) beginbfrange)");
        for (auto it = std::sregex_iterator(cmap.begin(), cmap.end(), sekcia);
             it != std::sregex_iterator(); ++it)
            EXPECT_LE(std::stoi((*it)[1]), 100);
    }
}

} // namespace
