// Undo and Redo of the roundabout without any window: every kind of edit
// undone and redone with the changed flag, typing into one cell as one step,
// the saved state and what an edit after Undo does to it.
#include "DocasnyPriecinok.h"
#include "DokumentKrizovatky.h"
#include "HistoriaUprav.h"
#include "SkriptovanyPouzivatel.h"
#include "SuborKrizovatky.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace fs = std::filesystem;

namespace {

using namespace skript;

OkruznaKrizovatka Stvorramenna()
{
    OkruznaKrizovatka k;
    k.Stavba = "Most";
    k.Datum = "1. 2. 2026";
    for (const char* nazov : {"Sever", "Východ", "Juh", "Západ"}) {
        Rameno r;
        r.Nazov = nazov;
        r.B = 20;
        k.Ramena.push_back(r);
    }
    k.Pohyby = {{0, 101, 102, 103}, {110, 0, 112, 113}, {120, 121, 0, 123}, {130, 131, 132, 0}};
    return k;
}

using Disk = DocasnyPriecinok;

struct Uprava {
    const char* nazov;
    std::function<void(DokumentKrizovatky&)> uprav;
    const char* popis; // what Undo and Redo name it
    std::function<void(const OkruznaKrizovatka&)> over;
    std::vector<Krok> skript = {};
};

std::ostream& operator<<(std::ostream& os, const Uprava& u)
{
    return os << u.nazov;
}

class KazdaUprava : public ::testing::TestWithParam<Uprava> {};

// From a roundabout just read from its file: the edit, Undo back to the file's
// state (unchanged again, every entry as computed before), Redo.
TEST_P(KazdaUprava, SpatAZnovaSoZmenou)
{
    const Uprava& u = GetParam();
    Disk disk;
    ZapisKrizovatku(disk.cesta / "most.okr", Stvorramenna());
    std::ofstream(disk.cesta / "scitanie.csv") << "z;do;J;O;N;A\n1;3;10;100;5;2\n";
    SkriptovanyPouzivatel pouzivatel(disk.cesta);
    DokumentKrizovatky dokument(
        pouzivatel, [] { return std::string(kDnes); }, ",");
    ASSERT_TRUE(dokument.OtvorSubor((disk.cesta / "most.okr").string()));
    const OkruznaKrizovatka pred = dokument.Obsah();
    EXPECT_FALSE(dokument.Zmena());
    EXPECT_EQ(dokument.PopisSpat(), "");

    pouzivatel.skript.assign(u.skript.begin(), u.skript.end());
    u.uprav(dokument);
    const OkruznaKrizovatka po = dokument.Obsah();
    ASSERT_NE(po, pred);
    u.over(po);
    EXPECT_TRUE(dokument.Zmena());
    EXPECT_EQ(dokument.PopisSpat(), u.popis);
    EXPECT_EQ(dokument.PopisZnova(), "");

    ASSERT_TRUE(dokument.Spat());
    EXPECT_EQ(dokument.Obsah(), pred);
    EXPECT_FALSE(dokument.Zmena()) << "back at the file's state";
    EXPECT_EQ(dokument.Posudok().toky, PosudKrizovatku(pred, ",").toky);
    EXPECT_EQ(dokument.PopisZnova(), u.popis);
    EXPECT_FALSE(dokument.Spat()) << "nothing before the file";

    ASSERT_TRUE(dokument.Znova());
    EXPECT_EQ(dokument.Obsah(), po);
    EXPECT_TRUE(dokument.Zmena());
    EXPECT_EQ(dokument.Posudok().toky, PosudKrizovatku(po, ",").toky);
    EXPECT_FALSE(dokument.Znova());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DokumentKrizovatky, KazdaUprava, ::testing::Values(
    Uprava{"pole",
        [](DokumentKrizovatky& d) {
            d.Uprav([](OkruznaKrizovatka& k) { k.Stavba = "Most cez Váh"; }, "názov stavby");
        },
        "názov stavby",
        [](const OkruznaKrizovatka& k) { EXPECT_EQ(k.Stavba, "Most cez Váh"); }},
    Uprava{"bunka",
        [](DokumentKrizovatky& d) {
            d.Uprav([](OkruznaKrizovatka& k) { k.Pohyby[0][2] = 4; }, "pohyb 1 → 3", "p13");
            d.Uprav([](OkruznaKrizovatka& k) { k.Pohyby[0][2] = 42; }, "pohyb 1 → 3", "p13");
        },
        "pohyb 1 → 3",
        [](const OkruznaKrizovatka& k) { EXPECT_EQ(k.Pohyby[0][2], 42); }},
    Uprava{"pridane_rameno", [](DokumentKrizovatky& d) { EXPECT_TRUE(d.PridajRameno()); },
        "pridanie ramena",
        [](const OkruznaKrizovatka& k) { EXPECT_EQ(k.Pohyby.size(), 5U); }},
    Uprava{"odobrate_rameno_s_pohybmi", [](DokumentKrizovatky& d) { EXPECT_TRUE(d.OdoberRameno(1)); },
        "odobratie ramena 2",
        [](const OkruznaKrizovatka& k) {
            EXPECT_EQ(k.Pohyby, (MaticaPohybov{{0, 102, 103}, {120, 0, 123}, {130, 132, 0}}));
        }},
    Uprava{"presunute_rameno", [](DokumentKrizovatky& d) { EXPECT_TRUE(d.PresunRameno(0, true)); },
        "posun ramena 1",
        [](const OkruznaKrizovatka& k) { EXPECT_EQ(k.Ramena[0].Nazov, "Východ"); }},
    Uprava{"pocet_ramien_jednym_krokom",
        [](DokumentKrizovatky& d) { EXPECT_TRUE(d.NastavPocetRamien(8)); },
        "počet ramien",
        [](const OkruznaKrizovatka& k) { EXPECT_EQ(k.Ramena.size(), 8U); }},
    Uprava{"pruhy_s_predvolenym_koeficientom",
        [](DokumentKrizovatky& d) { d.NastavPruhyOkruhu(2, 2); },
        "pruhy okruhu ramena 3",
        [](const OkruznaKrizovatka& k) {
            EXPECT_EQ(k.Ramena[2].PruhyOkruhu, 2);
            EXPECT_EQ(k.Ramena[2].Beta, 0.7);
        }},
    Uprava{"vlozenie",
        [](DokumentKrizovatky& d) {
            EXPECT_TRUE(d.Vloz(TabulkaKrizovatky::Pohyby, 1, 2, "7\t8\n9,5\t10\n"));
        },
        "vloženie do matice",
        [](const OkruznaKrizovatka& k) {
            EXPECT_EQ(k.Pohyby[1][2], 7);
            EXPECT_EQ(k.Pohyby[2][3], 10);
            EXPECT_EQ(k.Pohyby[2][2], 9.5);
        }},
    Uprava{"scitanie_zo_suboru", [](DokumentKrizovatky& d) { EXPECT_TRUE(d.NacitajScitanie()); },
        "sčítanie dopravy",
        [](const OkruznaKrizovatka& k) { EXPECT_EQ(k.Pohyby[0][2], 121); },
        {Scitanie("scitanie.csv"),
         {"Potvrdenie: Sčítanie dopravy nahradí všetky intenzity odbočovacích pohybov, ktoré "
          "sú teraz v matici. Pokračovať?", "OK"}}}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

ProjektKrizovatky SoStavbou(const char* stavba)
{
    OkruznaKrizovatka k = Stvorramenna();
    k.Stavba = stavba;
    return ProjektJednehoStavu(k, "Stav 1", 2026);
}

// The characters typed into one cell are one step; typed back to where they
// began, no step at all. Another cell, or the same one entered again, is a
// step of its own.
TEST(HistoriaUprav, PisanieDoBunkyJeJedenKrok)
{
    HistoriaUprav h(SoStavbou(""));
    h.Zapis(SoStavbou("M"), "názov stavby", "stavba");
    h.Zapis(SoStavbou("Mo"), "názov stavby", "stavba");
    h.Zapis(SoStavbou("Most"), "názov stavby", "stavba");
    ASSERT_TRUE(h.Spat());
    EXPECT_EQ(h.Stav().Stavba, "");
    EXPECT_FALSE(h.MozeSpat());
    ASSERT_TRUE(h.Znova());

    h.UkonciSkupinu();
    h.Zapis(SoStavbou("Most 2"), "názov stavby", "stavba");
    h.Zapis(SoStavbou("Most"), "názov stavby", "stavba");
    EXPECT_EQ(h.Stav().Stavba, "Most");
    ASSERT_TRUE(h.Spat()) << "typed back: the step is gone";
    EXPECT_EQ(h.Stav().Stavba, "");

    h.Zapis(SoStavbou(""), "nič", "x");
    EXPECT_FALSE(h.MozeSpat()) << "an edit that changes nothing is no step";
}

// Saved while typing: the saved state keeps its step, so undoing returns to it.
TEST(HistoriaUprav, UlozenieUprostredPisania)
{
    HistoriaUprav h(SoStavbou(""));
    h.Zapis(SoStavbou("Mo"), "názov stavby", "stavba");
    h.OznacUlozene();
    h.Zapis(SoStavbou("Most"), "názov stavby", "stavba");
    EXPECT_FALSE(h.JeUlozeny());
    ASSERT_TRUE(h.Spat());
    EXPECT_EQ(h.Stav().Stavba, "Mo");
    EXPECT_TRUE(h.JeUlozeny());
}

// Undone past the saved state and edited over: no state is the saved one any
// more, and what was undone cannot be redone.
TEST(HistoriaUprav, UpravaPoSpatZahodiUlozenyStav)
{
    HistoriaUprav h(SoStavbou("A"));
    h.Zapis(SoStavbou("B"), "b");
    h.OznacUlozene();
    ASSERT_TRUE(h.Spat());
    EXPECT_FALSE(h.JeUlozeny());
    h.Zapis(SoStavbou("C"), "c");
    EXPECT_FALSE(h.MozeZnova());
    EXPECT_FALSE(h.JeUlozeny());
    ASSERT_TRUE(h.Spat());
    EXPECT_EQ(h.Stav().Stavba, "A");
    EXPECT_FALSE(h.JeUlozeny()) << "A was never saved";
}

// The oldest steps go first; the saved state with them.
TEST(HistoriaUprav, NajstarsieKrokyOdchadzaju)
{
    HistoriaUprav h(SoStavbou("0"));
    for (std::size_t i = 1; i <= HistoriaUprav::kNajviacKrokov + 5; ++i)
        h.Zapis(SoStavbou(std::to_string(i).c_str()), "krok");
    std::size_t spat = 0;
    while (h.Spat())
        ++spat;
    EXPECT_EQ(spat, HistoriaUprav::kNajviacKrokov);
    EXPECT_EQ(h.Stav().Stavba, "5");
    EXPECT_FALSE(h.JeUlozeny());
}

} // namespace
