// Files computed without the window: the values the fields make of them, the
// summary table's lines, the messages for standard error and the exit status.
#include "HodnotyPoli.h"
#include "Spravy.h"
#include "SpravySuboru.h"
#include "Suhrn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Polia(std::string riadok)
{
    // The test lines hold no quoted semicolon unless a row says so.
    std::vector<std::string> out;
    std::string pole;
    bool vUvodzovkach = false;
    for (char c : riadok) {
        if (c == '"')
            vUvodzovkach = !vUvodzovkach;
        if (c == ';' && !vUvodzovkach) {
            out.push_back(pole);
            pole.clear();
        } else if (c != '\n') {
            pole += c;
        }
    }
    out.push_back(pole);
    return out;
}

std::string Prilozeny(const char* meno)
{
    return std::string(TALVENIX_SUBORY_PRIKAZOV) + "/" + meno;
}

// ---------------------------------------------------------------- field values

struct PripadPola {
    const char* nazov;
    double hodnota;
    RozsahPola rozsah;
    double ocakavana;
};

class HodnotyPoli : public ::testing::TestWithParam<PripadPola> {};

TEST_P(HodnotyPoli, AkoJuPoleDrzi)
{
    const double v = HodnotaPola(GetParam().hodnota, GetParam().rozsah);
    EXPECT_EQ(v, GetParam().ocakavana);
    EXPECT_FALSE(std::signbit(v)) << "no -0 in a field";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pole, HodnotyPoli, ::testing::Values(
    PripadPola{"vRozsahuOstava", 600, kRozsahIntenzity, 600},
    PripadPola{"nadNajvacsouJeNajvacsia", 250000, kRozsahIntenzity, 100000},
    PripadPola{"zapornaJeNula", -5, kRozsahIntenzity, 0},
    PripadPola{"zapornaNulaJeNula", -0.0, kRozsahB, 0},
    PripadPola{"nanJeNajmensia", std::numeric_limits<double>::quiet_NaN(), kRozsahB, 0},
    PripadPola{"viacDesatinnychSaZaokruhli", 1234.56, kRozsahIntenzity, static_cast<double>(1234.6f)},
    PripadPola{"koeficientNadJedna", 1.5, kRozsahKoeficientu, 1},
    // A double the field shows exactly stays the double, not its float.
    PripadPola{"zobrazitelnaOstavaPresna", 0.7, kRozsahKoeficientu, 0.7}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

// ---------------------------------------------------------------- CSV fields

struct PripadCsv {
    const char* nazov;
    const char* text;
    const char* pole;
};

class PoliaCsv : public ::testing::TestWithParam<PripadCsv> {};

TEST_P(PoliaCsv, Zapis)
{
    EXPECT_EQ(PoleCsv(GetParam().text), GetParam().pole);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pole, PoliaCsv, ::testing::Values(
    PripadCsv{"obycajnyText", "Vjazd č. 2", "Vjazd č. 2"},
    PripadCsv{"prazdny", "", ""},
    PripadCsv{"ciarkaNetreba", "1 200,5", "1 200,5"},
    PripadCsv{"bodkociarka", "Obchvat; 2. etapa", "\"Obchvat; 2. etapa\""},
    PripadCsv{"uvodzovkySaZdvoja", "Vjazd \"Sever\"", "\"Vjazd \"\"Sever\"\"\""},
    PripadCsv{"novyRiadok", "a\nb", "\"a\nb\""},
    PripadCsv{"navratVozika", "a\rb", "\"a\rb\""}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

// ---------------------------------------------------------------- whole files

struct PripadSuboru {
    const char* nazov;
    std::string cesta;
    int kod; // KodUkoncenia of this file alone
    std::vector<std::string> hlasenia;
    // Expected fields by column; an absent column is not checked.
    std::vector<std::pair<std::size_t, std::string>> polia;
};

class SuboryBezOkna : public ::testing::TestWithParam<PripadSuboru> {};

TEST_P(SuboryBezOkna, RiadokHlaseniaAKod)
{
    const PripadSuboru& pripad = GetParam();
    const PosudenieSuboru p = PosudSubor(pripad.cesta, "x.kr1", ",");
    EXPECT_EQ(KodUkoncenia({&p, 1}), pripad.kod);
    EXPECT_EQ(HlaseniaSuboru(p), pripad.hlasenia);
    const std::vector<std::string> polia = Polia(RiadokSuhrnu(p, ",", "\n"));
    ASSERT_EQ(polia.size(), Polia(HlavickaSuhrnu("\n")).size());
    EXPECT_EQ(polia[0], "x.kr1");
    for (const auto& [stlpec, text] : pripad.polia)
        EXPECT_EQ(polia.at(stlpec), text) << "stĺpec " << stlpec;
}

std::string Varovanie(std::string_view text)
{
    return "varovanie: x.kr1: " + std::string(text);
}

// Columns: 0 file, 1 construction, 2 entry, 3 Mo, 4 Ma, 5 Me, 6 b, 7-8 lanes,
// 9 alfa, 10 beta, 11 gama, 12 K_max, 13 SV, 14 SV_k, 15 RK, 16 L, 17 t_c,
// 18 level, 19 k_zk, 20 K_e,p, 21 messages.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Subor, SuboryBezOkna, ::testing::Values(
    PripadSuboru{"vypocitany", std::string(TALVENIX_FIXTURES) + "/zakladny.kr1", kKodUspech, {},
        {{1, "Okružná križovatka Ďumbierska – Žilinská"}, {3, "600,0"}, {4, "300,0"}, {5, "400,0"},
         {6, "15,00"}, {7, "2"}, {8, "1"}, {9, "0,350"}, {10, "0,700"}, {11, "1,000"},
         {12, "1033,3"}, {13, "38,71"}, {18, "A"}, {19, "0,990"}, {20, "1023,0"}, {21, ""}}},
    PripadSuboru{"chybajuceMoOdmietne", Prilozeny("bez_mo.kr1"), kKodOdmietnutyVypocet,
        {Varovanie(kSpravaChybaMo)},
        // The grid keeps the file's stored results, the fields its inputs.
        {{3, "0,0"}, {10, "0,700"}, {11, "0,000"}, {12, "900,0"}, {21, std::string(kSpravaChybaMo)}}},
    PripadSuboru{"textySaUvodzuju", Prilozeny("bodkociarka.kr1"), kKodUspech, {},
        {{1, "\"Obchvat; 2. etapa\""}, {2, "\"Vjazd \"\"Sever\"\"\""}}},
    // 999 pedestrians are the field's 400, said as the window says it on opening the file.
    PripadSuboru{"hodnotyAkoVPoliach", Prilozeny("mimo_poli.kr1"), kKodUspech,
        {"informácia: x.kr1: " + std::string(kSpravaChodciMimoRozsahu)},
        {{3, "100000,0"}, {6, "15,46"}, {11, "1,000"},
         {21, std::string(kSpravaChodciMimoRozsahu)}}},
    PripadSuboru{"bezVjazduPomlcky", Prilozeny("bez_vjazdu.kr1"), kKodUspech, {},
        {{5, "0,0"}, {13, "-"}, {17, "-"}, {18, "-"}, {20, "-"}}},
    PripadSuboru{"triPruhyBezChodcov", Prilozeny("tri_pruhy.kr1"), kKodUspech,
        {"informácia: x.kr1: " + std::string(kSpravaChodciTrojpruhovy)},
        {{8, "3"}, {19, "-"}, {20, "-"}, {21, std::string(kSpravaChodciTrojpruhovy)}}},
    PripadSuboru{"poskodenyJeChyba", std::string(TALVENIX_FIXTURES) + "/iny_program.kr1",
        kKodChybaSuboru, {"chyba: x.kr1: " + std::string(kSpravaPoskodenySubor)},
        {{1, ""}, {20, ""}, {21, std::string(kSpravaPoskodenySubor)}}}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

TEST(SuboryBezOkna, ChybajuciSuborMenujeDovod)
{
    const PosudenieSuboru p = PosudSubor("/neexistuje/x.kr1", "x.kr1", ",");
    ASSERT_EQ(HlaseniaSuboru(p).size(), 1u);
    const std::string hlasenie = HlaseniaSuboru(p)[0];
    EXPECT_EQ(hlasenie.rfind("chyba: x.kr1: ", 0), 0u) << hlasenie;
    EXPECT_NE(hlasenie.find("/neexistuje/x.kr1"), std::string::npos) << hlasenie;
    EXPECT_EQ(KodUkoncenia({&p, 1}), kKodChybaSuboru);
}

TEST(SuboryBezOkna, BodkaAkoOddelovac)
{
    const PosudenieSuboru p =
        PosudSubor(std::string(TALVENIX_FIXTURES) + "/zakladny.kr1", "x.kr1", ".");
    const std::vector<std::string> polia = Polia(RiadokSuhrnu(p, ".", "\r\n"));
    EXPECT_EQ(polia[3], "600.0");
    EXPECT_EQ(polia[9], "0.350");
    EXPECT_EQ(polia.back(), "\r") << "the line ends as asked";
}

// ---------------------------------------------------------------- exit status

struct PripadKodu {
    const char* nazov;
    std::vector<int> subory; // 0 computed, 1 refused, 2 failed, 3 computed without its PDF
    int kod;
};

class KodyUkoncenia : public ::testing::TestWithParam<PripadKodu> {};

TEST_P(KodyUkoncenia, NajhorsiSubor)
{
    std::vector<PosudenieSuboru> posudenia;
    for (int stav : GetParam().subory) {
        PosudenieSuboru p;
        p.vypocet.Vykonany = stav == 0;
        if (stav == 2)
            p.Chyba = "chyba";
        if (stav == 3)
            p.ChybaVystupu = "protokol";
        posudenia.push_back(p);
    }
    EXPECT_EQ(KodUkoncenia(posudenia), GetParam().kod);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kod, KodyUkoncenia, ::testing::Values(
    PripadKodu{"ziadnySubor", {}, kKodUspech},
    PripadKodu{"vsetkyVypocitane", {0, 0}, kKodUspech},
    PripadKodu{"odmietnutyMedziVypocitanymi", {0, 1, 0}, kKodOdmietnutyVypocet},
    PripadKodu{"chybaPredOdmietnutim", {2, 1}, kKodChybaSuboru},
    PripadKodu{"chybaPoOdmietnuti", {1, 0, 2}, kKodChybaSuboru},
    PripadKodu{"nezapisanyProtokol", {0, 3, 1}, kKodChybaSuboru}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

// ---------------------------------------------------------------- texts on the way out

struct PripadTextu {
    const char* nazov;
    const char* text;
    const char* bunka;    // as the table writes it
    const char* hlasenie; // the text within a line of standard error
};

std::ostream& operator<<(std::ostream& os, const PripadTextu& p)
{
    return os << p.nazov;
}

class TextyVystupu : public ::testing::TestWithParam<PripadTextu> {};

// A file's texts reach the table as texts and neither output as control characters.
TEST_P(TextyVystupu, BunkaAHlasenie)
{
    const PripadTextu& t = GetParam();
    PosudenieSuboru p;
    p.Nazov = "a.kr1";
    p.zadanie.Stavba = t.text;
    p.vypocet.Vykonany = true;
    p.vypocet.Spravy = {{DruhSpravy::Informacia, t.text}};
    p.Stav = t.text; // a traffic state's name, as a roundabout's file holds it
    const std::vector<std::string> polia = Polia(RiadokSuhrnu(p, ",", "\n"));
    EXPECT_EQ(polia.at(1), t.bunka);
    EXPECT_EQ(polia.at(21), t.bunka) << "Správy";
    EXPECT_EQ(polia.back(), t.bunka) << "Stav dopravy";
    EXPECT_EQ(HlaseniaSuboru(p),
              std::vector<std::string>{std::string("informácia: a.kr1: ") + t.hlasenie});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Text, TextyVystupu, ::testing::Values(
    PripadTextu{"rovnaSa",       "=1+2",        "'=1+2",             "=1+2"},
    PripadTextu{"plus",          "+420 900",    "'+420 900",         "+420 900"},
    PripadTextu{"minus",         "-2",          "'-2",               "-2"},
    PripadTextu{"zavinac",       "@SUM(A1)",    "'@SUM(A1)",         "@SUM(A1)"},
    PripadTextu{"tabulator",     "\tx",         "'\xEF\xBF\xBDx",    "\xEF\xBF\xBDx"},
    PripadTextu{"navratVozika",  "\rx",         "'\xEF\xBF\xBDx",    "\xEF\xBF\xBDx"},
    PripadTextu{"vnutriNie",     "a=b-c",       "a=b-c",             "a=b-c"},
    PripadTextu{"escape",        "a\x1b[31mb",  "a\xEF\xBF\xBD[31mb", "a\xEF\xBF\xBD[31mb"},
    PripadTextu{"nedefinovany",  "a\xC2\x81",   "a\xEF\xBF\xBD",     "a\xEF\xBF\xBD"},
    PripadTextu{"zleUtf8",       "a\xFF",       "a\xEF\xBF\xBD",     "a\xEF\xBF\xBD"},
    PripadTextu{"slovensky",     "Žilina",      "Žilina",            "Žilina"}),
    [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

// A protocol that could not be written keeps the file's numbers in its line.
TEST(SuboryBezOkna, NezapisanyProtokolDrziCisla)
{
    PosudenieSuboru p = PosudSubor(TALVENIX_SUBORY_PRIKAZOV "/tri_pruhy.kr1", "t.kr1", ",");
    ASSERT_TRUE(p.Chyba.empty());
    const std::string riadok = RiadokSuhrnu(p, ",", "\n");
    p.ChybaVystupu = "Súbor sa nedá zapísať";
    EXPECT_EQ(RiadokSuhrnu(p, ",", "\n"), riadok);
    EXPECT_EQ(HlaseniaSuboru(p).back(), "chyba: t.kr1: Súbor sa nedá zapísať");
}

} // namespace
