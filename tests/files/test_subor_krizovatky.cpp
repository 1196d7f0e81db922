// The roundabout's ".okr" file: what it reads, what it refuses and how it
// names the place, a save read back unchanged, and the disk as for ".kr1".
#include "ChybaSuboru.h"
#include "SpravySuboru.h"
#include "SuborKrizovatky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

// A version 1 file with four arms, each carrying its own chodci, and a 4 × 4 pohyby matrix. Many
// cases below edit this text by plain string replacement, so its exact spacing, number texts and
// key order are what those edits search for.
const std::string kZaklad = R"({
  "talvenix": "okruzna-krizovatka",
  "verzia": 1,
  "stavba": "Žilina – obchvat, OK Hlinkova",
  "spracoval": "Ing. Ľudmila Ďurčová",
  "datum": "17. 12. 2026",
  "rok": "2040",
  "ramena": [
    {"nazov": "Vjazd od Martina", "b": 18.5, "pruhy_okruhu": 1, "pruhy_vjazdu": 1, "beta": 0, "gama": 0, "chodci": 120},
    {"nazov": "Vjazd od centra", "b": 20, "pruhy_okruhu": 2, "pruhy_vjazdu": 2, "beta": 0.7, "gama": 0.65, "chodci": 0},
    {"nazov": "Vjazd od Bytče", "b": 12.25, "pruhy_okruhu": 1, "pruhy_vjazdu": 1, "beta": 0, "gama": 0, "chodci": 400},
    {"nazov": "Vjazd od Rajca", "b": 30, "pruhy_okruhu": 1, "pruhy_vjazdu": 3, "beta": 1, "gama": 0, "chodci": 0}
  ],
  "pohyby": [[0, 320.5, 210, 40.5], [80, 0, 120, 160], [150, 60, 10, 90], [40, 110, 130, 0]]
})";

// Replaces only the first occurrence; a missing pattern is recorded as a failure and the text
// comes back unchanged.
std::string Nahrad(std::string text, std::string_view co, std::string_view cim)
{
    const std::size_t kde = text.find(co);
    EXPECT_NE(kde, std::string::npos) << co;
    if (kde != std::string::npos)
        text.replace(kde, co.size(), cim);
    return text;
}

// A refused file becomes a test failure carrying the message text and an empty project, so the
// caller can go on comparing.
ProjektKrizovatky NacitajProjekt(const std::string& obsah)
{
    VysledokKrizovatky v = NacitajObsahKrizovatky(obsah);
    if (const auto* s = std::get_if<Sprava>(&v)) {
        ADD_FAILURE() << s->Text;
        return {};
    }
    return std::get<ProjektKrizovatky>(std::move(v));
}

// A version 1 file: its one counted state.
OkruznaKrizovatka Nacitaj(const std::string& obsah)
{
    const ProjektKrizovatky p = NacitajProjekt(obsah);
    // If JedinyStav gives no state the test fails and a default roundabout is returned; otherwise
    // the state is copied out.
    if (!JedinyStav(p)) {
        ADD_FAILURE() << "not one counted state";
        return {};
    }
    return *JedinyStav(p);
}

TEST(SuborKrizovatky, CitaVsetkyUdaje)
{
    const OkruznaKrizovatka o = Nacitaj(kZaklad);
    EXPECT_EQ(o.Stavba, "Žilina – obchvat, OK Hlinkova");
    EXPECT_EQ(o.Spracoval, "Ing. Ľudmila Ďurčová");
    EXPECT_EQ(o.Datum, "17. 12. 2026");
    EXPECT_EQ(o.Rok, "2040");
    ASSERT_EQ(o.Ramena.size(), 4u);
    // The fields follow the file's keys: name, b, lanes on the ring, lanes at the entry, beta,
    // gama, pedestrians.
    EXPECT_EQ(o.Ramena[1], (Rameno{"Vjazd od centra", 20, 2, 2, 0.7, 0.65, 0}));
    EXPECT_EQ(o.Ramena[2].B, 12.25);
    // The arm's chodci key lands in Peso: 120 for the first arm.
    EXPECT_EQ(o.Ramena[0].Peso, 120);
    EXPECT_EQ(o.Pohyby[0], (std::vector<double>{0, 320.5, 210, 40.5}));
    EXPECT_EQ(o.Pohyby[3][2], 130);
}

TEST(SuborKrizovatky, ZapisSaPrecitaRovnakyAZapiseRovnako)
{
    OkruznaKrizovatka o = Nacitaj(kZaklad);
    o.Pohyby[1][3] = 0.1 + 0.2; // a value with no short decimal form keeps every bit
    // Quotes, a backslash and a tab must be escaped on write and restored on read.
    o.Ramena[0].Nazov = "Vjazd \"A\" \\ nový\triadok";
    const std::string zapis = ZapisObsahKrizovatky(o);
    // Reading the save gives the same object, and saving that object again gives the same text, so
    // the written form is stable.
    EXPECT_EQ(Nacitaj(zapis), o);
    EXPECT_EQ(ZapisObsahKrizovatky(Nacitaj(zapis)), zapis);
    // Each matrix row sits on its own line, indented four spaces, its numbers in their shortest
    // form (320.5, not 320.50).
    EXPECT_NE(zapis.find("\"pohyby\": [\n    [0, 320.5, 210, 40.5],"), std::string::npos) << zapis;
}

// A value the designer typed is written as its shortest text and reads back
// as the same double, in b and in the matrix alike.
struct ZapisanaHodnota {
    // Used as the test name suffix, so it must be a valid identifier.
    const char* nazov;
    double hodnota;
    // The exact text the value must have in the file.
    const char* text;
};

class HodnotaVSubore : public ::testing::TestWithParam<ZapisanaHodnota> {};

TEST_P(HodnotaVSubore, NajkratsiTextAkoNapisany)
{
    const ZapisanaHodnota& h = GetParam();
    OkruznaKrizovatka o = Nacitaj(kZaklad);
    // b above 1000 is refused on read (see bNadRozsahom), so larger values are capped here and
    // exercise only the matrix.
    o.Ramena[3].B = std::min(h.hodnota, 1000.0);
    o.Pohyby[2][3] = h.hodnota;
    const std::string zapis = ZapisObsahKrizovatky(o);
    const OkruznaKrizovatka spat = Nacitaj(zapis);
    EXPECT_EQ(spat.Pohyby[2][3], h.hodnota);
    EXPECT_EQ(spat.Ramena[3].B, o.Ramena[3].B);
    // The value is the last in row 2, so it is followed directly by the closing bracket.
    EXPECT_NE(zapis.find("[150, 60, 10, " + std::string(h.text) + "]"), std::string::npos) << zapis;
    // b's text is checked only when b was not capped.
    if (h.hodnota <= 1000) {
        EXPECT_NE(zapis.find("\"b\": " + std::string(h.text) + ","), std::string::npos) << zapis;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pripady, HodnotaVSubore, ::testing::Values(
    ZapisanaHodnota{"cele", 22, "22"},
    ZapisanaHodnota{"desatina_bez_presneho_zapisu", 44.6, "44.6"},
    ZapisanaHodnota{"jedna_desatina", 0.1, "0.1"},
    ZapisanaHodnota{"najvacsia_s_desatinou", 99999.9, "99999.9"},
    ZapisanaHodnota{"maximum_pola", 100000, "100000"},
    ZapisanaHodnota{"mala_bez_exponentu", 0.0022, "0.0022"}
), [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

TEST(SuborKrizovatky, PoradieKlucovANezname)
{
    // Keys in any order and unknown keys, nested ones too, are passed over; a missing stavba reads
    // as an empty string, and three arms go with a 3 × 3 matrix.
    const std::string iny = R"({"pohyby": [[0,1,2],[3,0,4],[5,6,0]], "poznamka": {"x": [1]},
        "ramena": [{"chodci": 0, "gama": 0, "beta": 0, "pruhy_vjazdu": 1, "pruhy_okruhu": 1, "b": 9, "farba": "modra"},
                   {"b": 9, "pruhy_okruhu": 1, "pruhy_vjazdu": 1, "beta": 0, "gama": 0, "chodci": 0},
                   {"b": 9, "pruhy_okruhu": 1, "pruhy_vjazdu": 1, "beta": 0, "gama": 0, "chodci": 0}],
        "verzia": 1, "talvenix": "okruzna-krizovatka"})";
    const OkruznaKrizovatka o = Nacitaj(iny);
    EXPECT_EQ(o.Ramena.size(), 3u);
    EXPECT_EQ(o.Pohyby[2][1], 6);
    EXPECT_EQ(o.Stavba, "");
}

TEST(SuborKrizovatky, NovsiaVerziaAkoPriJednomVjazde)
{
    // A newer file is refused before anything else in it is judged.
    const VysledokKrizovatky v = NacitajObsahKrizovatky(
        Nahrad(Nahrad(kZaklad, "\"verzia\": 1", "\"verzia\": 3"), "\"pohyby\"", "\"pohyby_v3\""));
    // Renaming pohyby would break a version 1 file, yet the answer is the informational
    // newer-version message, not a warning about the missing key.
    EXPECT_EQ(std::get<Sprava>(v), (Sprava{DruhSpravy::Informacia, SpravaNovsiaVerzia()}));
}

struct Odmietnutie {
    const char* nazov;
    // The whole file text, built at suite set-up by editing kZaklad or kStudia.
    std::string obsah;
    // What the message names after its common beginning.
    const char* miesto;
};

class OdmietnutieSuboru : public ::testing::TestWithParam<Odmietnutie> {};

TEST_P(OdmietnutieSuboru, MenujeMiesto)
{
    const VysledokKrizovatky v = NacitajObsahKrizovatky(GetParam().obsah);
    ASSERT_TRUE(std::holds_alternative<Sprava>(v));
    // Every refusal is a warning whose text wraps miesto in SpravaNeplatnaKrizovatka.
    EXPECT_EQ(std::get<Sprava>(v).Text, SpravaNeplatnaKrizovatka(GetParam().miesto));
    EXPECT_EQ(std::get<Sprava>(v).Druh, DruhSpravy::Varovanie);
}

std::string Bez(std::string_view kluc)
{
    // Renaming the key to x_ plus its name makes it an unknown key the reader passes over, so the
    // original is reported missing; only its first occurrence followed by a colon changes.
    return Nahrad(kZaklad, "\"" + std::string(kluc) + "\":", "\"x_" + std::string(kluc) + "\":");
}

std::string Rameno2(std::string_view co, std::string_view cim)
{
    // The search starts at the third arm (index 2), so texts shared by all arms, such as "b":,
    // change only there; 12.25 and 400 first appear in this arm.
    const std::size_t zaciatok = kZaklad.find("{\"nazov\": \"Vjazd od Bytče\"");
    std::string text = kZaklad;
    const std::size_t kde = text.find(co, zaciatok);
    EXPECT_NE(kde, std::string::npos) << co;
    text.replace(kde, co.size(), cim);
    return text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pripady, OdmietnutieSuboru, ::testing::Values(
    Odmietnutie{"prazdny", "", "riadok 1, znak 1: nie je to platný zápis JSON v UTF-8"},
    Odmietnutie{"chybaCiarky", Nahrad(kZaklad, "\"verzia\": 1,", "\"verzia\": 1"),
        "riadok 4, znak 10: nie je to platný zápis JSON v UTF-8"},
    Odmietnutie{"neplatneUtf8", Nahrad(kZaklad, "Hlinkova", "Hlinkov\xE1"),
        "riadok 4, znak 43: nie je to platný zápis JSON v UTF-8"},
    Odmietnutie{"zoznamNamiestoObjektu", "[1, 2]", "súbor nie je objekt JSON"},
    Odmietnutie{"chybaDruh", Bez("talvenix"), "chýba kľúč talvenix"},
    Odmietnutie{"inyDruh", Nahrad(kZaklad, "okruzna-krizovatka", "vjazd"),
        "kľúč talvenix nie je „okruzna-krizovatka“"},
    Odmietnutie{"chybaVerzia", Bez("verzia"), "chýba kľúč verzia"},
    Odmietnutie{"verziaNula", Nahrad(kZaklad, "\"verzia\": 1", "\"verzia\": 0"),
        "verzia: 0 nie je číslo verzie"},
    Odmietnutie{"verziaTextom", Nahrad(kZaklad, "\"verzia\": 1", "\"verzia\": \"1\""),
        "verzia: \"1\" nie je číslo verzie"},
    Odmietnutie{"verziaZaporna", Nahrad(kZaklad, "\"verzia\": 1", "\"verzia\": -1"),
        "verzia: -1 nie je číslo verzie"},
    Odmietnutie{"stavbaCislom", Nahrad(kZaklad, "\"Žilina – obchvat, OK Hlinkova\"", "12"),
        "stavba nie je text"},
    Odmietnutie{"chybaRamena", Bez("ramena"), "chýba kľúč ramena"},
    Odmietnutie{"dveRamena", R"({"talvenix": "okruzna-krizovatka", "verzia": 1, "ramena": [{}, {}], "pohyby": []})",
        "počet ramien 2 nie je od 3 do 8"},
    Odmietnutie{"ramenoNieObjekt", R"({"talvenix": "okruzna-krizovatka", "verzia": 1, "ramena": [5, {}, {}], "pohyby": []})",
        "ramena[0] nie je objekt"},
    Odmietnutie{"bChyba", Rameno2("\"b\":", "\"bb\":"), "chýba kľúč ramena[2].b"},
    Odmietnutie{"bNadRozsahom", Rameno2("12.25", "1200"), "ramena[2].b: 1200 je mimo rozsahu 0 až 1000"},
    Odmietnutie{"bZaporna", Rameno2("12.25", "-0.5"), "ramena[2].b: -0.5 je mimo rozsahu 0 až 1000"},
    Odmietnutie{"cisloPrilisVelke", Rameno2("12.25", "1e400"), "číslo 1e400 je príliš veľké"},
    Odmietnutie{"bTextom", Rameno2("12.25", "\"12,25\""), "ramena[2].b nie je číslo"},
    Odmietnutie{"betaNadJedna", Rameno2("\"beta\": 0", "\"beta\": 1.5"), "ramena[2].beta: 1.5 je mimo rozsahu 0 až 1"},
    Odmietnutie{"gamaNull", Rameno2("\"gama\": 0", "\"gama\": null"), "ramena[2].gama nie je číslo"},
    Odmietnutie{"chodciNad400", Rameno2("400", "401"), "ramena[2].chodci: 401 je mimo rozsahu 0 až 400"},
    Odmietnutie{"chodciNieCele", Rameno2("400", "99.5"), "ramena[2].chodci: 99.5 nie je celé číslo"},
    Odmietnutie{"pruhyStyri", Rameno2("\"pruhy_vjazdu\": 1", "\"pruhy_vjazdu\": 4"),
        "ramena[2].pruhy_vjazdu: 4 nie je počet pruhov 1, 2 ani 3"},
    Odmietnutie{"pruhyDesatinne", Rameno2("\"pruhy_okruhu\": 1", "\"pruhy_okruhu\": 1.5"),
        "ramena[2].pruhy_okruhu: 1.5 nie je počet pruhov 1, 2 ani 3"},
    Odmietnutie{"nazovCislom", Rameno2("\"Vjazd od Bytče\"", "3"), "ramena[2].nazov nie je text"},
    Odmietnutie{"chybaPohyby", Bez("pohyby"), "chýba kľúč pohyby"},
    Odmietnutie{"trojRiadkovaMatica", Nahrad(kZaklad, ", [40, 110, 130, 0]]", "]"), "matica pohybov nie je 4 × 4"},
    Odmietnutie{"kratkyRiadok", Nahrad(kZaklad, "[80, 0, 120, 160]", "[80, 0, 120]"),
        "matica pohybov nie je 4 × 4: pohyby[1] nemá 4 čísel"},
    Odmietnutie{"zapornyPohyb", Nahrad(kZaklad, "[80, 0, 120, 160]", "[80, 0, 120, -160]"),
        "pohyby[1][3]: -160 je mimo rozsahu 0 až 100000"},
    Odmietnutie{"pohybNadRozsahom", Nahrad(kZaklad, "[80, 0, 120, 160]", "[80, 0, 120, 100000.5]"),
        "pohyby[1][3]: 100000.5 je mimo rozsahu 0 až 100000"},
    Odmietnutie{"pohybTextom", Nahrad(kZaklad, "[80, 0, 120, 160]", "[80, 0, \"120\", 160]"),
        "pohyby[1][2] nie je číslo"}
), [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

// A study of three states: the morning count, the afternoon count with its
// categories, and the morning grown to the design year with its own crossing.
const std::string kStudia = R"({
  "talvenix": "okruzna-krizovatka",
  "verzia": 2,
  "stavba": "OK Hlinkova",
  "spracoval": "",
  "datum": "17. 12. 2026",
  "rok": "2026",
  "ramena": [
    {"nazov": "Sever", "b": 18.5, "pruhy_okruhu": 1, "pruhy_vjazdu": 1, "beta": 0, "gama": 0},
    {"nazov": "Juh", "b": 20, "pruhy_okruhu": 1, "pruhy_vjazdu": 1, "beta": 0, "gama": 0},
    {"nazov": "Západ", "b": 12.25, "pruhy_okruhu": 1, "pruhy_vjazdu": 1, "beta": 0, "gama": 0}
  ],
  "stavy": [
    {"nazov": "Ranná špička 2026", "rok": 2026, "chodci": [10, 20, 30],
     "pohyby": [
       [0, 100, 200],
       [300, 0, 400],
       [500, 600, 0]
     ]},
    {"nazov": "Popoludňajšia špička 2026", "rok": 2026, "chodci": [0, 0, 0],
     "pohyby": [
       [0, 1.5, 0],
       [0, 0, 0],
       [0, 0, 0]
     ],
     "kategorie": [
       [null, [0, 1, 0, 0.25], null],
       [null, null, null],
       [null, null, null]
     ]},
    {"nazov": "Ranná špička 2046", "rok": 2046, "odvodeny": {"zo_stavu": 0, "rast": 1.5}},
    {"nazov": "Popoludňajšia špička 2046", "rok": 2046, "chodci": [5, 5, 5], "odvodeny": {"zo_stavu": 1, "rast": 1.5}}
  ]
}
)";

// A version 2 file keeps the arms without chodci; each entry of stavy has its own pedestrians and
// matrix or derives from another state through odvodeny.
TEST(SuborKrizovatky, StudiaStavovSaPrecitaAZapiseRovnako)
{
    const ProjektKrizovatky p = NacitajProjekt(kStudia);
    ASSERT_EQ(p.Stavy.size(), 4u);
    EXPECT_EQ(p.Ramena[2].Nazov, "Západ");
    EXPECT_EQ(p.Stavy[0].Chodci, (std::vector<std::int32_t>{10, 20, 30}));
    EXPECT_EQ(p.Stavy[1].Kategorie[0][1], (VozidlaPohybu{0, 1, 0, 0.25}));
    // A null in kategorie reads as an empty entry for that movement.
    EXPECT_FALSE(p.Stavy[1].Kategorie[0][0]);
    EXPECT_EQ(p.Stavy[2].Odvodenie, (OdvodenieStavu{0, 1.5}));
    EXPECT_FALSE(p.Stavy[2].Chodci) << "the source's pedestrians";
    // State 2 has no chodci and takes them from its source, state 0, whose second entry is 20;
    // state 3 derives from state 1 but gives its own pedestrians, so its second arm has 5.
    EXPECT_EQ(KrizovatkaStavu(p, 2).Ramena[1].Peso, 20);
    EXPECT_EQ(KrizovatkaStavu(p, 3).Ramena[1].Peso, 5);
    EXPECT_EQ(p.Stavy[3].Rok, 2046);

    const std::string zapis = ZapisObsahKrizovatky(p);
    // Writing must reproduce the text byte for byte, including the indentation of nested blocks
    // and the newline after the closing brace.
    EXPECT_EQ(zapis, kStudia);
    EXPECT_EQ(NacitajProjekt(zapis), p);
}

TEST(SuborKrizovatky, JedenPocitanyStavZostavaVerziou1)
{
    ProjektKrizovatky p = NacitajProjekt(kStudia);
    // The derived states 3 and 2 go before their sources, so state 0 is removed once nothing
    // derives from it; each call must return an empty result, and what remains is the afternoon
    // count with categories.
    ASSERT_TRUE(OdoberStav(p, 3).empty());
    ASSERT_TRUE(OdoberStav(p, 2).empty());
    ASSERT_TRUE(OdoberStav(p, 0).empty());
    // One counted state, named and dated: earlier programs read it and pass
    // over the key they do not know.
    const std::string zapis = ZapisObsahKrizovatky(p);
    // With one counted state the file falls back to version 1: the state's pedestrians go back
    // into each arm's chodci, its categories keep their matrix, and its name and year go into a
    // stav key.
    EXPECT_NE(zapis.find("\"verzia\": 1,"), std::string::npos) << zapis;
    EXPECT_NE(zapis.find("\"chodci\": 0}"), std::string::npos) << zapis;
    EXPECT_NE(zapis.find("\"kategorie\": [\n    [null, [0, 1, 0, 0.25], null],"), std::string::npos)
        << zapis;
    EXPECT_NE(zapis.find("\"stav\": {\"nazov\": \"Popoludňajšia špička 2026\", \"rok\": 2026}"),
              std::string::npos)
        << zapis;
    // That version 1 text reads back as the same one-state project.
    EXPECT_EQ(NacitajProjekt(zapis), p);

    // A state as a version 1 file names it has no key of its own.
    p.Stavy[0].Nazov = "Stav 1";
    // Renamed to the name a version 1 file gets on read, the state is written with no stav key,
    // the same text as writing the lone roundabout.
    EXPECT_EQ(ZapisObsahKrizovatky(p).find("\"stav\""), std::string::npos);
    EXPECT_EQ(ZapisObsahKrizovatky(p), ZapisObsahKrizovatky(*JedinyStav(p)));

    // A lone derived state is no version 1 file.
    ProjektKrizovatky odvodeny = NacitajProjekt(kStudia);
    ASSERT_TRUE(OdoberStav(odvodeny, 3).empty());
    ASSERT_TRUE(OdoberStav(odvodeny, 1).empty());
    // States 0 and 2 remain, one counted and one derived from it, so the file is written as
    // version 2.
    EXPECT_NE(ZapisObsahKrizovatky(odvodeny).find("\"verzia\": 2,"), std::string::npos);
}

TEST(SuborKrizovatky, Verzia1JeJedenPocitanyStav)
{
    const ProjektKrizovatky p = NacitajProjekt(kZaklad);
    ASSERT_EQ(p.Stavy.size(), 1u);
    // A version 1 file reads as one state named Stav 1, its year taken from the rok text and its
    // pedestrians gathered from the arms' chodci in arm order.
    EXPECT_EQ(p.Stavy[0].Nazov, "Stav 1");
    EXPECT_EQ(p.Stavy[0].Rok, 2040) << "the assessed year";
    EXPECT_EQ(p.Stavy[0].Chodci, (std::vector<std::int32_t>{120, 0, 400, 0}));
    // Writing that project gives the same text as writing the roundabout read from the same file.
    EXPECT_EQ(ZapisObsahKrizovatky(p), ZapisObsahKrizovatky(Nacitaj(kZaklad)));
}

std::string Stav(std::size_t index, std::string_view co, std::string_view cim)
{
    // Steps index + 1 times to the next {"nazov" after the stavy key: index 0 finds the first
    // state. The arms' objects also start with {"nazov", but they lie before stavy.
    std::size_t zaciatok = kStudia.find("\"stavy\"");
    for (std::size_t i = 0; i <= index; ++i)
        zaciatok = kStudia.find("{\"nazov\"", zaciatok + 1);
    std::string text = kStudia;
    // Only the first match at or after the start of that state is edited.
    const std::size_t kde = text.find(co, zaciatok);
    EXPECT_NE(kde, std::string::npos) << co;
    if (kde != std::string::npos)
        text.replace(kde, co.size(), cim);
    return text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Verzia2, OdmietnutieSuboru, ::testing::Values(
    Odmietnutie{"chybaStavy", Nahrad(kStudia, "\"stavy\"", "\"x_stavy\""), "chýba kľúč stavy"},
    Odmietnutie{"stavyObjekt", Nahrad(kStudia, "\"stavy\": [", "\"stavy\": 1, \"x\": ["), "stavy nie je zoznam"},
    Odmietnutie{"ziadnyStav", R"({"talvenix": "okruzna-krizovatka", "verzia": 2, "ramena": [
        {"b": 9, "pruhy_okruhu": 1, "pruhy_vjazdu": 1, "beta": 0, "gama": 0},
        {"b": 9, "pruhy_okruhu": 1, "pruhy_vjazdu": 1, "beta": 0, "gama": 0},
        {"b": 9, "pruhy_okruhu": 1, "pruhy_vjazdu": 1, "beta": 0, "gama": 0}], "stavy": []})",
        "počet stavov 0 nie je od 1 do 12"},
    Odmietnutie{"stavNieObjekt", Nahrad(kStudia, "\"stavy\": [", "\"stavy\": [7, "), "stavy[0] nie je objekt"},
    Odmietnutie{"chybaRok", Stav(1, "\"rok\": 2026", "\"r\": 2026"), "chýba kľúč stavy[1].rok"},
    Odmietnutie{"rokMimo", Stav(2, "\"rok\": 2046", "\"rok\": 3046"), "stavy[2].rok: 3046 je mimo rozsahu 1900 až 2200"},
    Odmietnutie{"chybaChodci", Stav(0, " \"chodci\": [10, 20, 30],", ""), "chýba kľúč stavy[0].chodci"},
    Odmietnutie{"chodciKratki", Stav(1, "[0, 0, 0]", "[0, 0]"), "stavy[1].chodci nemá 3 čísel, jedno za každé rameno"},
    Odmietnutie{"chodecMimo", Stav(3, "[5, 5, 5]", "[5, 500, 5]"), "stavy[3].chodci[1]: 500 je mimo rozsahu 0 až 400"},
    Odmietnutie{"pohybMimo", Stav(0, "[300, 0, 400]", "[300, 0, -4]"), "stavy[0].pohyby[1][2]: -4 je mimo rozsahu 0 až 100000"},
    Odmietnutie{"pohybyAjOdvodeny", Stav(2, "\"odvodeny\"", "\"pohyby\": [], \"odvodeny\""),
        "stavy[2] má pohyby aj odvodeny, môže mať len jedno"},
    Odmietnutie{"zdrojNeexistuje", Stav(2, "\"zo_stavu\": 0", "\"zo_stavu\": 4"),
        "stavy[2].odvodeny.zo_stavu: 4 nie je stav od 0 do 3"},
    Odmietnutie{"zdrojZaporny", Stav(2, "\"zo_stavu\": 0", "\"zo_stavu\": -1"),
        "stavy[2].odvodeny.zo_stavu: -1 nie je stav od 0 do 3"},
    Odmietnutie{"samZoSeba", Stav(2, "\"zo_stavu\": 0", "\"zo_stavu\": 2"),
        "stavy[2].odvodeny.zo_stavu: stavy sú odvodené jeden z druhého dookola (stavy[2] → stavy[2])"},
    Odmietnutie{"kruh", Stav(1, "\"pohyby\": [\n       [0, 1.5, 0],\n       [0, 0, 0],\n       [0, 0, 0]\n     ],\n     \"kategorie\": [\n       [null, [0, 1, 0, 0.25], null],\n       [null, null, null],\n       [null, null, null]\n     ]",
        "\"odvodeny\": {\"zo_stavu\": 3, \"rast\": 1}"),
        "stavy[1].odvodeny.zo_stavu: stavy sú odvodené jeden z druhého dookola (stavy[1] → stavy[3] → stavy[1])"},
    Odmietnutie{"rastMimo", Stav(2, "\"rast\": 1.5", "\"rast\": 60"), "stavy[2].odvodeny.rast: 60 je mimo rozsahu -20 až 50"},
    Odmietnutie{"chybaRast", Stav(2, ", \"rast\": 1.5", ""), "chýba kľúč stavy[2].odvodeny.rast"},
    Odmietnutie{"kategoriaTrojica", Stav(1, "[0, 1, 0, 0.25]", "[0, 1, 0]"),
        "stavy[1].kategorie[0][1] nie je štvorica J, O, N, A ani null"},
    Odmietnutie{"kategoriaZaporna", Stav(1, "[0, 1, 0, 0.25]", "[0, -1, 0, 0.25]"),
        "stavy[1].kategorie[0][1][1]: -1 je mimo rozsahu 0 až 100000"},
    Odmietnutie{"kategorieVerzie1", Nahrad(kZaklad, "\"pohyby\":", "\"kategorie\": [[null], [], [], []], \"pohyby\":"),
        "matica kategórií nie je 4 × 4: kategorie[0] nemá 4 pohybov"},
    Odmietnutie{"stavVerzie1BezRoku", Nahrad(kZaklad, "\"pohyby\":", "\"stav\": {\"nazov\": \"A\"}, \"pohyby\":"),
        "chýba kľúč stav.rok"}
), [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

class SuborKrizovatkyNaDisku : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device nahoda;
        // Same random-folder scheme as the ".kr1" tests, with its own prefix.
        priecinok_ = fs::temp_directory_path() /
                     ("talvenix-okr-" + std::to_string(nahoda()) + std::to_string(nahoda()));
        ASSERT_TRUE(fs::create_directory(priecinok_));
    }
    void TearDown() override { fs::remove_all(priecinok_); }

    fs::path priecinok_;
};

TEST_F(SuborKrizovatkyNaDisku, UlozenieAOtvorenie)
{
    const fs::path cesta = priecinok_ / "ok.okr";
    const OkruznaKrizovatka o = Nacitaj(kZaklad);
    ZapisKrizovatku(cesta, o);
    // The saved file reads back as a project whose lone state equals the roundabout written.
    EXPECT_EQ(JedinyStav(std::get<ProjektKrizovatky>(NacitajKrizovatku(cesta))), o);
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(priecinok_), fs::directory_iterator()), 1);
}

TEST_F(SuborKrizovatkyNaDisku, NeuspesneUlozenieNechaPredchadzajuciSubor)
{
    const fs::path cesta = priecinok_ / "ok.okr";
    {
        // The file holds kZaklad before the save that is meant to fail.
        std::ofstream(cesta) << kZaklad;
    }
    // Making the target read-only for its owner makes the save throw.
    fs::permissions(cesta, fs::perms::owner_read);
    OkruznaKrizovatka o = Nacitaj(kZaklad);
    o.Stavba = "iná";
    EXPECT_THROW(ZapisKrizovatku(cesta, o), ChybaSuboru);
    // Permissions go back before the file is read and before TearDown deletes the folder.
    fs::permissions(cesta, fs::perms::owner_all);
    // The old construction name is still there, so the failed save left the earlier file as it
    // was.
    EXPECT_EQ(std::get<ProjektKrizovatky>(NacitajKrizovatku(cesta)).Stavba,
              "Žilina – obchvat, OK Hlinkova");
    EXPECT_EQ(std::distance(fs::directory_iterator(priecinok_), fs::directory_iterator()), 1);
}

TEST_F(SuborKrizovatkyNaDisku, ChybajuciSuborJeChybaSuboru)
{
    // A missing file is thrown as ChybaSuboru rather than returned as a message.
    EXPECT_THROW(NacitajKrizovatku(priecinok_ / "nie.okr"), ChybaSuboru);
}

} // namespace
