// File names made of the user's texts: names every system takes, and names
// that stay apart where case does not count.
#include "MenoSuboru.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One case for MenoSuboru: the gtest name of the case, the user's text and the whole file name
// expected for it.
struct PripadMena {
    const char* nazov;
    const char* text;
    const char* meno;
};

class Meno : public ::testing::TestWithParam<PripadMena> {};

TEST_P(Meno, PreKazdySystem)
{
    // Each case passes the text alone and compares the whole name. The device cases show that the
    // underscore goes right after the device stem and before the first dot, so "prn.txt" gives
    // "prn_.txt". "COM10", "console" and "a.con" stay as they are.
    EXPECT_EQ(MenoSuboru(GetParam().text), GetParam().meno);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(MenoSuboru, Meno, ::testing::Values(
    PripadMena{"obycajne",             "Vjazd č. 2",    "Vjazd č. 2"},
    PripadMena{"zakazaneZnaky",        "a/b\\c:d*e?f\"g<h>i|j\tk", "a_b_c_d_e_f_g_h_i_j_k"},
    PripadMena{"bodkyAMedzeryNaKrajoch", " .skryty. ", "skryty"},
    PripadMena{"nicNeostane",          " . ",           ""},
    PripadMena{"con",                  "CON",           "CON_"},
    PripadMena{"nulMalymi",            "nul",           "nul_"},
    PripadMena{"prnSPriponou",         "prn.txt",       "prn_.txt"},
    PripadMena{"auxSMedzerouPredBodkou", "Aux .x",      "Aux _.x"},
    PripadMena{"auxSMedzerouNaKonci",  "aux ",          "aux_"},
    PripadMena{"com1",                 "COM1",          "COM1_"},
    PripadMena{"com0",                 "com0",          "com0_"},
    PripadMena{"lpt9SPriponami",       "lpt9.a.b",      "lpt9_.a.b"},
    PripadMena{"comHorneCislo",        "COM\u00B9",     "COM\u00B9_"},
    PripadMena{"lptHorneCislo3",       "lpt\u00B3",     "lpt\u00B3_"},
    PripadMena{"conin",                "CONIN$",        "CONIN$_"},
    PripadMena{"conout",               "conout$.log",   "conout$_.log"},
    PripadMena{"com10NieJeZariadenie", "COM10",         "COM10"},
    PripadMena{"lptBezCislaNie",       "LPT",           "LPT"},
    PripadMena{"dlhsieMenoNie",        "console",       "console"},
    PripadMena{"zariadenieZaBodkouNie", "a.con",        "a.con"},
    PripadMena{"conVoVnutriNie",       "CONa",          "CONa"}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

struct PripadVelkosti {
    const char* nazov;
    const char* a;
    const char* b;
    // True when the two names must fold to the same key, so they would name one file where case
    // does not count.
    bool jedenSubor;
};

class Velkost : public ::testing::TestWithParam<PripadVelkosti> {};

TEST_P(Velkost, AkoWindows)
{
    // Only the folded keys are compared. The cases expect the long s and the Kelvin sign to meet
    // plain s and k, while letters that differ only by a diacritic stay apart.
    EXPECT_EQ(BezVelkosti(GetParam().a) == BezVelkosti(GetParam().b), GetParam().jedenSubor);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(BezVelkosti, Velkost, ::testing::Values(
    PripadVelkosti{"ascii",          "Sever",          "sEVER",          true},
    PripadVelkosti{"slovenske",      "ČIERNA ĽUBOVŇA", "čierna ľubovňa", true},
    PripadVelkosti{"vsetkyDiakritiky", "ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ", "áäčďéíĺľňóôŕšťúýž", true},
    PripadVelkosti{"cyrilika",       "МОСТ",           "мост",           true},
    PripadVelkosti{"grecke",         "ΓΈΦΥΡΑ",         "γέφυρα",         true},
    PripadVelkosti{"dlheS",          "\u017Fever",     "Sever",          true},
    PripadVelkosti{"kelvin",         "\u212Am",        "km",             true},
    PripadVelkosti{"ineDiakritikyNie", "Čierna",       "Cierna",         false},
    PripadVelkosti{"ineZnakyNie",    "Sever 1",        "Sever 2",        false}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

// Names for many texts: each one once, without regard to case, the empty
// ones replaced, the device names kept off.
TEST(MenaSuborov, JedinecneAjBezVelkosti)
{
    // Gets the zero-based position of the text, so the empty third text becomes "Rameno 3".
    const auto nahradny = [](std::size_t i) { return "Rameno " + std::to_string(i + 1); };
    // A name that folds equal to an earlier one gets " (2)" before the extension, so "čIERNA"
    // becomes "čIERNA (2).kr1". "con" first takes the device underscore and only then its suffix.
    // "ŽILINA" keeps its plain name because the earlier text "Žilina (2)" folds to a different
    // key.
    EXPECT_EQ(MenaSuborov({"Čierna", "čIERNA", "", "CON", "con", "Žilina (2)", "ŽILINA"}, ".kr1",
                          nahradny),
              (std::vector<std::string>{"Čierna.kr1", "čIERNA (2).kr1", "Rameno 3.kr1", "CON_.kr1",
                                        "con_ (2).kr1", "Žilina (2).kr1", "ŽILINA.kr1"}));
}

// A byte that is not UTF-8 stays as it is and does not stop the rest.
TEST(MenaSuborov, NeplatneUtf8)
{
    // ASCII letters are still lowered, while the lone byte and the cut-off byte pass through
    // unchanged.
    EXPECT_EQ(BezVelkosti("A\xFF"
                          "B\xC4"),
              "a\xFF"
              "b\xC4");
}

} // namespace
