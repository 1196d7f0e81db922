// A block pasted into the roundabout's matrix or arms table: taken whole in
// the form a spreadsheet copies it, or refused whole naming the block's row
// and column, with the roundabout left as it was.
#include "VlozenieBloku.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every case starts from this three-arm roundabout, arms A, B and C with B of 20 and movements 1
// to 9 row by row. The test builds it twice, once to paste into and once as the expected result,
// so a case states only what changes.
OkruznaKrizovatka Trojramenna()
{
    OkruznaKrizovatka k;
    for (const char* nazov : {"A", "B", "C"}) {
        Rameno r;
        r.Nazov = nazov;
        r.B = 20;
        k.Ramena.push_back(r);
    }
    // Each cell holds a different value, so a block that lands one row or column off leaves a
    // difference that the equality check sees.
    k.Pohyby = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    return k;
}

// One paste: the table, the zero-based row and column of the block's top-left cell, the clipboard
// text, and the exact message VlozBlok must return, which is empty when the block is taken. The
// messages count from 1. "za_okraj" starts at row 1, column 2 of the 3 × 3 matrix, which leaves 3
// − 1 = 2 rows and 3 − 2 = 1 column, so its 2 × 2 block is refused, naming row 2, column 3 and
// room for 2 × 1.
struct Vlozenie {
    const char* nazov;
    TabulkaKrizovatky kam;
    std::size_t riadok, stlpec;
    const char* text;
    std::string odmietnutie; // empty: taken
    // Refused cases leave this empty, so their expected roundabout is the unchanged one, and no
    // part of the block may have been written.
    std::function<void(OkruznaKrizovatka&)> ocakavana = {};
};

// Lets gtest's parameter messages print only the case's name.
std::ostream& operator<<(std::ostream& os, const Vlozenie& v)
{
    return os << v.nazov;
}

class VlozenieBloku : public ::testing::TestWithParam<Vlozenie> {};

TEST_P(VlozenieBloku, CelyAleboNic)
{
    const Vlozenie& v = GetParam();
    OkruznaKrizovatka k = Trojramenna();
    // The result is compared as a whole string, so a wrong message fails just as a wrong accept or
    // refuse does.
    EXPECT_EQ(VlozBlok(k, v.kam, v.riadok, v.stlpec, v.text), v.odmietnutie);
    OkruznaKrizovatka ocakavana = Trojramenna();
    // Only accepted cases edit the expected roundabout. A refusal must leave k equal to a fresh
    // Trojramenna.
    if (v.ocakavana)
        v.ocakavana(ocakavana);
    EXPECT_EQ(k, ocakavana);
}

using enum TabulkaKrizovatky;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pripady, VlozenieBloku, ::testing::Values(
    Vlozenie{"zmesti_sa_tabulatory_crlf", Pohyby, 1, 1, "50\t60\r\n70\t80\r\n", "",
        [](OkruznaKrizovatka& k) { k.Pohyby[1] = {4, 50, 60}; k.Pohyby[2] = {7, 70, 80}; }},
    Vlozenie{"desatinna_ciarka_aj_bodka", Pohyby, 0, 0, "44,6\t0.1\t99999,9", "",
        [](OkruznaKrizovatka& k) { k.Pohyby[0] = {44.6, 0.1, 99999.9}; }},
    Vlozenie{"bodkociarka_oddeluje", Pohyby, 2, 0, "1,5;2;3\n", "",
        [](OkruznaKrizovatka& k) { k.Pohyby[2] = {1.5, 2, 3}; }},
    Vlozenie{"za_okraj", Pohyby, 1, 2, "1\t2\n3\t4\n",
        "Blok 2 × 2 sa od tejto bunky do tabuľky nezmestí: od riadku 2 a stĺpca 3 má "
        "tabuľka miesto na 2 × 1."},
    Vlozenie{"pod_okraj", Pohyby, 2, 0, "1\n2\n",
        "Blok 2 × 1 sa od tejto bunky do tabuľky nezmestí: od riadku 3 a stĺpca 1 má "
        "tabuľka miesto na 1 × 3."},
    Vlozenie{"mimo_rozsahu", Pohyby, 0, 0, "1\t2\n3\t100000,1\n",
        "riadok 2, stĺpec 2 vkladaného bloku: 100000,1 je mimo rozsahu 0 až 100000."},
    Vlozenie{"zaporne", Pohyby, 0, 0, "-1", "riadok 1, stĺpec 1 vkladaného bloku: -1 je mimo rozsahu 0 až 100000."},
    Vlozenie{"text", Pohyby, 0, 0, "10\tpäť\n",
        "riadok 1, stĺpec 2 vkladaného bloku: „päť“ nie je číslo."},
    Vlozenie{"prazdna_bunka", Pohyby, 0, 0, "10\t\t30",
        "riadok 1, stĺpec 2 vkladaného bloku: „“ nie je číslo."},
    Vlozenie{"prazdna_schranka", Pohyby, 0, 0, "", "Schránka neobsahuje nič, čo by sa dalo vložiť."},
    Vlozenie{"ramena_cely_riadok", Ramena, 1, 0, "Nové\t12,5\t2\t1\t0,8\t0,9\t200", "",
        [](OkruznaKrizovatka& k) { k.Ramena[1] = Rameno{"Nové", 12.5, 2, 1, 0.8, 0.9, 200}; }},
    Vlozenie{"pruhy_prinesu_predvoleny_koeficient", Ramena, 0, 2, "2\t3", "",
        [](OkruznaKrizovatka& k) {
            // Besides the two lane counts, the expected arm gets Beta 0.7 and Gama 0.5, so the
            // paste must also set these coefficients when it writes the lanes.
            k.Ramena[0].PruhyOkruhu = 2; k.Ramena[0].Beta = 0.7;
            k.Ramena[0].PruhyVjazdu = 3; k.Ramena[0].Gama = 0.5;
        }},
    Vlozenie{"pruhy_mimo", Ramena, 0, 2, "4", "riadok 1, stĺpec 1 vkladaného bloku: 4 je mimo rozsahu 1 až 3."},
    Vlozenie{"chodci_cele_cislo", Ramena, 0, 6, "12,5", "riadok 1, stĺpec 1 vkladaného bloku: „12,5“ nie je celé číslo."},
    Vlozenie{"ramena_za_okraj", Ramena, 0, 5, "0,5\t100\t1",
        "Blok 1 × 3 sa od tejto bunky do tabuľky nezmestí: od riadku 1 a stĺpca 6 má "
        "tabuľka miesto na 3 × 2."}
), [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

} // namespace
