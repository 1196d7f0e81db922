// The roundabout document's traffic states without any window: each state
// command undone and redone, the commands it refuses with the user told why,
// the selected state as the roundabout the edits reach, and a study of four
// states saved and opened again.
#include "DocasnyPriecinok.h"
#include "DokumentKrizovatky.h"
#include "SkriptovanyPouzivatel.h"
#include "SuborKrizovatky.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace skript;

using Priecinok = DocasnyPriecinok;

OkruznaKrizovatka Stvorramenna()
{
    OkruznaKrizovatka k;
    k.Stavba = "Hlinkova";
    k.Rok = "2046";
    for (const char* nazov : {"Sever", "Východ", "Juh", "Západ"}) {
        Rameno r;
        r.Nazov = nazov;
        r.B = 20;
        k.Ramena.push_back(r);
    }
    k.Pohyby = {{0, 101, 102, 103}, {110, 0, 112, 113}, {120, 121, 0, 123}, {130, 131, 132, 0}};
    return k;
}

// A morning counted in 2026 (state 1) and grown to 2046 by 1,5 % a year (state 2).
struct Studia {
    Priecinok priecinok;
    SkriptovanyPouzivatel pouzivatel{priecinok.cesta};
    DokumentKrizovatky dokument{pouzivatel, [] { return std::string(kDnes); }, ","};

    Studia()
    {
        dokument.Uprav([](OkruznaKrizovatka& k) { k = Stvorramenna(); });
        dokument.PremenujStav(0, "Ranná špička 2026");
        dokument.NastavRokStavu(0, 2026);
        dokument.UkonciUpravu();
        dokument.OdvodStav(0, 1.5, 2046, "Ranná špička 2046");
    }
    const ProjektKrizovatky& Projekt() const { return dokument.Projekt(); }
};

struct Prikaz {
    const char* nazov;
    std::function<bool(DokumentKrizovatky&)> prikaz;
    std::size_t vybranyPotom;
    // The study as the command leaves it, from the study before.
    std::function<void(ProjektKrizovatky&)> ocakavane;
};

std::ostream& operator<<(std::ostream& os, const Prikaz& p)
{
    return os << p.nazov;
}

class PrikazStavu : public ::testing::TestWithParam<Prikaz> {};

// Each command is one step back and one forward, and picks the state it made or moved.
TEST_P(PrikazStavu, SpatAZnova)
{
    const Prikaz& p = GetParam();
    Studia s;
    const ProjektKrizovatky pred = s.Projekt();
    ProjektKrizovatky ocakavane = pred;
    p.ocakavane(ocakavane);

    ASSERT_TRUE(p.prikaz(s.dokument));
    EXPECT_EQ(s.Projekt(), ocakavane);
    EXPECT_EQ(s.dokument.VybranyStav(), p.vybranyPotom);
    EXPECT_EQ(s.dokument.PosudkyStavov().size(), ocakavane.Stavy.size());
    EXPECT_EQ(s.dokument.Obsah(), KrizovatkaStavu(ocakavane, p.vybranyPotom));
    EXPECT_FALSE(s.dokument.PopisSpat().empty());

    ASSERT_TRUE(s.dokument.Spat());
    EXPECT_EQ(s.Projekt(), pred);
    EXPECT_EQ(s.dokument.PosudkyStavov().size(), pred.Stavy.size());
    EXPECT_EQ(s.dokument.Obsah(), KrizovatkaStavu(pred, s.dokument.VybranyStav()));
    ASSERT_TRUE(s.dokument.Znova());
    EXPECT_EQ(s.Projekt(), ocakavane);
}

StavDopravy Odvodeny(const char* nazov, int rok, std::size_t zo, double rast)
{
    StavDopravy s;
    s.Nazov = nazov;
    s.Rok = rok;
    s.Odvodenie = OdvodenieStavu{zo, rast};
    return s;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DokumentKrizovatky, PrikazStavu, ::testing::Values(
    Prikaz{"PridajStav", [](DokumentKrizovatky& d) { d.PridajStav(); return true; }, 2,
        [](ProjektKrizovatky& p) {
            StavDopravy s;
            s.Nazov = "Stav 1";
            s.Rok = 2046; // the selected state's
            s.Pohyby = MaticaPohybov(4, std::vector<double>(4, 0.0));
            s.Chodci = std::vector<std::int32_t>(4, 0);
            p.Stavy.push_back(s);
        }},
    Prikaz{"OdvodStav", [](DokumentKrizovatky& d) { return d.OdvodStav(1, -2, 2050, "Pokles"); }, 2,
        [](ProjektKrizovatky& p) { p.Stavy.push_back(Odvodeny("Pokles", 2050, 1, -2)); }},
    Prikaz{"PremenujStav", [](DokumentKrizovatky& d) { return d.PremenujStav(0, "Ráno"); }, 1,
        [](ProjektKrizovatky& p) { p.Stavy[0].Nazov = "Ráno"; }},
    Prikaz{"NastavRokStavu", [](DokumentKrizovatky& d) { return d.NastavRokStavu(1, 2040); }, 1,
        [](ProjektKrizovatky& p) { p.Stavy[1].Rok = 2040; }},
    Prikaz{"NastavOdvodenie", [](DokumentKrizovatky& d) { return d.NastavOdvodenie(1, 0, 2.25); }, 1,
        [](ProjektKrizovatky& p) { p.Stavy[1].Odvodenie->Rast = 2.25; }},
    Prikaz{"OdoberStav", [](DokumentKrizovatky& d) { return d.OdoberStav(1); }, 0,
        [](ProjektKrizovatky& p) { p.Stavy.pop_back(); }},
    Prikaz{"PresunStavHore", [](DokumentKrizovatky& d) { return d.PresunStav(1, false); }, 0,
        [](ProjektKrizovatky& p) {
            std::swap(p.Stavy[0], p.Stavy[1]);
            p.Stavy[0].Odvodenie->ZoStavu = 1; // still grown from the morning count
        }}
));
// clang-format on

// A refused command tells the user why and changes nothing: no step of Undo,
// no unsaved change, the same state selected.
struct Odmietnutie {
    const char* nazov;
    std::function<void(DokumentKrizovatky&)> priprava;
    std::function<bool(DokumentKrizovatky&)> prikaz;
    std::string sprava;
};

std::ostream& operator<<(std::ostream& os, const Odmietnutie& o)
{
    return os << o.nazov;
}

class OdmietnutyPrikaz : public ::testing::TestWithParam<Odmietnutie> {};

TEST_P(OdmietnutyPrikaz, NicNezmeni)
{
    const Odmietnutie& o = GetParam();
    Studia s;
    o.priprava(s.dokument);
    s.dokument.UkonciUpravu();
    const ProjektKrizovatky pred = s.Projekt();
    const std::string spat = s.dokument.PopisSpat();
    const std::size_t vybrany = s.dokument.VybranyStav();
    s.pouzivatel.skript = {Oznam(DruhSpravy::Varovanie, o.sprava)};

    EXPECT_FALSE(o.prikaz(s.dokument));
    EXPECT_TRUE(s.pouzivatel.skript.empty());
    EXPECT_EQ(s.Projekt(), pred);
    EXPECT_EQ(s.dokument.PopisSpat(), spat);
    EXPECT_EQ(s.dokument.VybranyStav(), vybrany);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DokumentKrizovatky, OdmietnutyPrikaz, ::testing::Values(
    Odmietnutie{"ZdrojInych", [](DokumentKrizovatky&) {}, [](DokumentKrizovatky& d) { return d.OdoberStav(0); },
        "Stav 1 (Ranná špička 2026) sa nedá odobrať, sú z neho odvodené: stav 2 (Ranná špička "
        "2046).\nNič sa nezmenilo."},
    Odmietnutie{"PoslednyStav", [](DokumentKrizovatky& d) { d.OdoberStav(1); },
        [](DokumentKrizovatky& d) { return d.OdoberStav(0); },
        "Okružná križovatka musí mať aspoň jeden stav dopravy.\nNič sa nezmenilo."},
    Odmietnutie{"OdvodenieDookola", [](DokumentKrizovatky&) {}, [](DokumentKrizovatky& d) { return d.NastavOdvodenie(1, 1, 1); },
        "Stavy sú odvodené jeden z druhého dookola: stav 2 (Ranná špička 2046) → stav 2 (Ranná "
        "špička 2046).\nNič sa nezmenilo."},
    Odmietnutie{"TrinastyStav",
        [](DokumentKrizovatky& d) {
            for (int i = 0; i < 10; ++i)
                d.PridajStav();
        },
        [](DokumentKrizovatky& d) { return d.OdvodStav(0, 1, 2030, "Navyše"); },
        "Štúdia môže mať najviac 12 stavov dopravy.\nNič sa nezmenilo."},
    Odmietnutie{"VlozenieDoOdvodeneho", [](DokumentKrizovatky&) {},
        [](DokumentKrizovatky& d) { return d.Vloz(TabulkaKrizovatky::Pohyby, 0, 1, "5\t6"); },
        "Blok sa nedá vložiť: matica odvodeného stavu sa počíta z jeho zdroja, nedá sa do nej "
        "písať.\nNič sa nezmenilo."}
));
// clang-format on

// The selected state is the roundabout the window edits: choosing one is no
// edit; an edit of the counted source reaches the state grown from it.
TEST(DokumentKrizovatky, VybranyStavJeObsah)
{
    Studia s;
    EXPECT_EQ(s.dokument.VybranyStav(), 1U) << "a derived state is selected when made";
    EXPECT_TRUE(s.dokument.JeOdvodeny());
    const double faktor = FaktorRastu(1.5, 2026, 2046);
    EXPECT_DOUBLE_EQ(s.dokument.Obsah().Pohyby[0][1], 101 * faktor);

    const std::string spat = s.dokument.PopisSpat();
    s.dokument.VyberStav(0);
    EXPECT_FALSE(s.dokument.JeOdvodeny());
    EXPECT_EQ(s.dokument.Obsah().Pohyby[0][1], 101);
    EXPECT_EQ(s.dokument.PopisSpat(), spat) << "choosing is no edit";

    s.dokument.Uprav([](OkruznaKrizovatka& k) { k.Pohyby[0][1] = 200; });
    EXPECT_EQ(s.Projekt().Stavy[0].Pohyby[0][1], 200);
    EXPECT_NEAR(s.dokument.PosudkyStavov()[1].toky[1].Ma, (200 + 121 + 131) * faktor, 1e-9);
    s.dokument.VyberStav(1);
    EXPECT_DOUBLE_EQ(s.dokument.Obsah().Pohyby[0][1], 200 * faktor);

    // The derived state's pedestrians become its own; its source keeps its.
    s.dokument.Uprav([](OkruznaKrizovatka& k) { k.Ramena[2].Peso = 80; });
    EXPECT_EQ(s.dokument.Obsah().Ramena[2].Peso, 80);
    s.dokument.VyberStav(0);
    EXPECT_EQ(s.dokument.Obsah().Ramena[2].Peso, 0);
}

// Four states, two counted and two grown, one with pedestrians of its own:
// the file gives the same study back, every state computed the same.
TEST(DokumentKrizovatky, StyriStavyUlozeneAZnovaOtvorene)
{
    Studia s;
    s.dokument.VyberStav(0);
    s.dokument.PridajStav();
    s.dokument.PremenujStav(2, "Popoludňajšia špička 2026");
    s.dokument.Uprav([](OkruznaKrizovatka& k) {
        for (auto& riadok : k.Pohyby)
            for (double& q : riadok)
                q = q == 0 ? 0 : 150;
        k.Pohyby[1][3] = 44.6;
    });
    ASSERT_TRUE(s.dokument.OdvodStav(2, 1.5, 2046, "Popoludňajšia špička 2046"));
    s.dokument.Uprav([](OkruznaKrizovatka& k) { k.Ramena[0].Peso = 120; });
    ASSERT_EQ(s.Projekt().Stavy.size(), 4U);

    s.pouzivatel.skript = {UlozitAko("studia.okr")};
    ASSERT_TRUE(s.dokument.UlozAko());
    EXPECT_FALSE(s.dokument.Zmena());

    SkriptovanyPouzivatel druhy(s.priecinok.cesta);
    DokumentKrizovatky otvoreny(
        druhy, [] { return std::string(kDnes); }, ",");
    ASSERT_TRUE(otvoreny.OtvorSubor((s.priecinok.cesta / "studia.okr").string()));
    EXPECT_EQ(otvoreny.Projekt(), s.Projekt());
    EXPECT_FALSE(otvoreny.Zmena());
    ASSERT_EQ(otvoreny.PosudkyStavov().size(), 4U);
    for (std::size_t st = 0; st < 4; ++st)
        for (std::size_t v = 0; v < 4; ++v)
            EXPECT_EQ(otvoreny.PosudkyStavov()[st].vjazdy[v].vypocet.Riadky,
                      s.dokument.PosudkyStavov()[st].vjazdy[v].vypocet.Riadky)
                << "stav " << st + 1 << ", vjazd " << v + 1;
    EXPECT_EQ(otvoreny.Projekt().Stavy[3].Chodci, (std::vector<std::int32_t>{120, 0, 0, 0}));
}

} // namespace
