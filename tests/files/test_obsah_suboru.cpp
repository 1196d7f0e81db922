/*
 * Checks the assessment file in both directions. ZapisObsah lays a Zadanie and its Vysledky out as
 * a header and a fixed run of CRLF-ended lines: texts first, then integer and real values.
 * NacitajObsah reads such content back, given the lane counts shown before the read. A read yields
 * one of three outcomes: a result that Prijaty turns into a Posudenie, a Sprava that refuses the
 * header or an empty file, or a ChybaSuboru naming the file line of a value that is not a number
 * of its kind. Fixture files and the Zakladny assessment are the reference, and round trips
 * require write, read and write to give identical bytes.
 */
#include "ChybaSuboru.h"
#include "ObsahSuboru.h"
#include "Posudenia.h"
#include "Priklady.h"
#include "RiadkySuboru.h"
#include "SpravySuboru.h"
#include "Vypocet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// The assessment that zakladny.kr1 holds.
Posudenie Zakladny()
{
    Posudenie p;
    // Starts from PrikladMetody, so every field not set below keeps its value from there.
    p.zadanie = PrikladMetody();
    Zadanie& z = p.zadanie;
    z.Stavba = "Okružná križovatka Ďumbierska – Žilinská";
    z.Vjazd = "Vjazd č. 2 (od centra)";
    z.Rok = "2024";
    z.Datum = "17.12.2024";
    z.Autor = "Ing. Ľubica Šťastná";
    z.VozidlaMo = {10, 500, 30, 2};
    z.VozidlaMa = {0, 300, 0, 0};
    z.VozidlaMe = {20, 340, 20, 0};
    z.PruhyOkruhu = 2;
    z.Beta = 0.7;
    z.PruhyVjazdu = 1;
    z.Gama = 0;
    z.Peso = 100;
    Vysledky& v = p.vysledky;
    v.Alfa = 0.35;
    v.Kmax = 900;
    // Results are kept at full double precision so they can match the values read back exactly.
    v.SV = 44.44444444444444;
    v.SVk = 66.66666666666667;
    v.RK = 500;
    v.Tc = 7;
    v.L = 4.666666666666667;
    v.Kvalita = "A";
    v.Kzk = 0.98;
    v.Kep = 882;
    return p;
}

// Reads with lane lists that show 3 and 3 before the read.
VysledokNacitania Nacitaj(const std::string& obsah)
{
    // The two 3s are the lane counts both lists show before the read. They decide the count only
    // when an index in the file falls outside its list, as IndexPruhuMimoZoznamuNechaTerajsi
    // shows.
    return NacitajObsah(obsah, 3, 3);
}

TEST(ZapisObsah, NovePosudenie)
{
    Zadanie z;
    z.Datum = "17.12.2024";
    // A real is written with a leading blank, fifteen decimals and a three-digit exponent; this is
    // how zero looks.
    const std::string nula = " 0.000000000000000E+000\r\n";
    // The header, then the five texts: four empty ones, with the date in the fourth place.
    std::string ocakavany = "*TALVENIX 1.1*\r\n\r\n\r\n\r\n17.12.2024\r\n\r\n";
    for (int smer = 0; smer < 3; ++smer)
        ocakavany += "0\r\n0\r\n0\r\n0\r\n" + nula;
    ocakavany += nula + "0\r\n" + nula + "0\r\n" + nula + "0\r\n"; // B, lanes, beta, gama, Peso
    for (int i = 0; i < 7; ++i)
        ocakavany += nula;
    ocakavany += "\r\n" + nula + nula;
    EXPECT_EQ(ZapisObsah(z, Vysledky{}), ocakavany);
}

TEST(ZapisObsah, VypocitanePosudenie)
{
    Zadanie z = PrikladMetody();
    z.Stavba = "Cesta I/18 – Žilina, Ľavý breh";
    z.Vjazd = "Vjazd od Martina";
    z.Rok = "2030";
    z.Datum = "17.12.2024";
    z.Autor = "Ing. Ďurica";
    Vysledky v;
    ASSERT_TRUE(Vypocitaj(z, v, ",").Vykonany);
    EXPECT_EQ(ZapisObsah(z, v), Fixture("vypocitany.kr1"));
}

TEST(ZapisObsah, PruhyAkoIndexZoznamu)
{
    struct Pripad {
        int pocet;
        const char* riadok;
    };
    for (const Pripad p : {Pripad{1, "0"}, Pripad{2, "1"}, Pripad{3, "2"}, Pripad{0, "-1"},
                           Pripad{4, "-1"}, Pripad{-3, "-1"}}) {
        Zadanie z;
        z.PruhyOkruhu = p.pocet;
        z.PruhyVjazdu = p.pocet;
        const std::string obsah = ZapisObsah(z, {});
        EXPECT_NE(obsah.find(std::string("\r\n") + p.riadok + "\r\n 0.000000000000000E+000\r\n" +
                             p.riadok + "\r\n"),
                  std::string::npos)
            << p.pocet;
    }
}

TEST(ZapisObsah, TextyVKodovejStranke)
{
    Zadanie z;
    z.Stavba = "Ťažká križovatka 中";
    z.Vjazd = "zlé \xFF UTF-8";
    z.Rok = "riadok\r\nďalší\rnový\n";
    // Texts go out in a single-byte code page. A character it lacks and an invalid UTF-8 byte each
    // become '?', and each CR and each LF inside a text becomes a blank.
    const std::string obsah = ZapisObsah(z, {});
    // A line break inside a text would shift every value below it.
    const std::string texty = "\x8D"
                              "a\x9Ek\xE1 kri\x9Eovatka ?\r\n"
                              "zl\xE9 ? UTF-8\r\n"
                              "riadok  \xEF"
                              "al\x9A\xED nov\xFD \r\n";
    // The texts start right after the header and its CRLF, hence the +2.
    EXPECT_EQ(obsah.substr(kHlavickaSuboru.size() + 2, texty.size()), texty);
    std::size_t riadky = 0;
    // Counts CRLF pairs, stepping past each one; 37 means no text added or lost a line.
    for (std::size_t i = obsah.find("\r\n"); i != std::string::npos; i = obsah.find("\r\n", i + 2))
        ++riadky;
    EXPECT_EQ(riadky, 37u);
}

TEST(NacitajObsah, ZakladnySubor)
{
    OcakavajRovnake(Prijaty(Nacitaj(Fixture("zakladny.kr1"))), Zakladny());
}

TEST(NacitajObsah, KoniecRiadkuLfAjCr)
{
    // Files with LF-only and CR-only line ends must read the same as the CRLF one.
    OcakavajRovnake(Prijaty(Nacitaj(Fixture("zakladny_lf.kr1"))), Zakladny());
    OcakavajRovnake(Prijaty(Nacitaj(Fixture("zakladny_cr.kr1"))), Zakladny());
}

TEST(NacitajObsah, VypocitanySuborSpat)
{
    const std::string obsah = Fixture("vypocitany.kr1");
    // A computed file read back and written again must reproduce its bytes, texts and
    // full-precision results included.
    const Posudenie p = Prijaty(Nacitaj(obsah));
    EXPECT_EQ(p.zadanie.Stavba, "Cesta I/18 – Žilina, Ľavý breh");
    EXPECT_EQ(p.zadanie.Beta, 0.95);
    EXPECT_EQ(p.vysledky.SVk, 66.66666666666667);
    EXPECT_EQ(ZapisObsah(p.zadanie, p.vysledky), obsah);
}

struct HlavickaPripad {
    const char* subor;
    // Empty when the file is accepted; otherwise the kind of message the refusal must carry.
    std::optional<DruhSpravy> odmietnutie;
};

class HlavickaSuboru : public ::testing::TestWithParam<HlavickaPripad> {};

TEST_P(HlavickaSuboru, Vysledok)
{
    const auto& p = GetParam();
    const VysledokNacitania v = Nacitaj(Fixture(p.subor));
    if (!p.odmietnutie) {
        OcakavajRovnake(Prijaty(v), Zakladny());
        return;
    }
    // A refusal is the Sprava alternative of the result: Informacia for a newer version, pointing
    // to the maker's page, and Varovanie for a damaged or foreign file.
    const auto* sprava = std::get_if<Sprava>(&v);
    ASSERT_NE(sprava, nullptr);
    EXPECT_EQ(sprava->Druh, *p.odmietnutie);
    const std::string text =
        *p.odmietnutie == DruhSpravy::Varovanie
            ? "Vybraný súbor je poškodený alebo neplatný!!!"
            : "Verzia vybraného súboru je vyššia ako verzia programu vo vašom počítači! "
              "Aktuálnu verziu programu nájdete na stránke " +
                  std::string(kWebVyrobcu);
    EXPECT_EQ(sprava->Text, text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Subory, HlavickaSuboru, ::testing::Values(
    HlavickaPripad{"zakladny.kr1", std::nullopt},
    HlavickaPripad{"verzia_1_0.kr1", std::nullopt},
    HlavickaPripad{"verzia_0_9.kr1", std::nullopt},
    HlavickaPripad{"verzia_1_2.kr1", DruhSpravy::Informacia},
    HlavickaPripad{"verzia_2_0.kr1", DruhSpravy::Informacia},
    HlavickaPripad{"verzia_pismena.kr1", DruhSpravy::Varovanie},
    HlavickaPripad{"prazdny_prvy_riadok.kr1", DruhSpravy::Varovanie},
    HlavickaPripad{"iny_program.kr1", DruhSpravy::Varovanie}
));
// clang-format on

TEST(OverHlavicku, Pozicie)
{
    struct Pripad {
        const char* riadok;
        std::optional<DruhSpravy> odmietnutie;
    };
    const auto varovanie = DruhSpravy::Varovanie;
    const auto informacia = DruhSpravy::Informacia;
    // clang-format off
    const Pripad pripady[] = {
        {"*TALVENIX 1.1*", std::nullopt},
        {"*TALVENIX 1.1*  a čokoľvek ďalej", std::nullopt},
        {"*TALVENIX 0.0*", std::nullopt},
        {"*TALVENIX +.5*", std::nullopt},   // a sign or a blank may stand for the major digit
        {"*TALVENIX  .5*", std::nullopt},
        {"*TALVENIX -.0*", std::nullopt},
        {"*TALVENIX -.1*", informacia},     // negative
        {"*TALVENIX 9.9*", informacia},
        {"*TALVENIX 1.2*", informacia},
        {"*TALVENIX 1.1", varovanie},       // 13 characters
        {"", varovanie},
        {"*TALVENIX 1.a*", varovanie},
        {"*TALVENIX  .  *", varovanie},
        {"*TALVENIX 1. *", varovanie},
        {"*TALVENIX +.+*", varovanie},
        {"*TALVENIX 1,1*", varovanie},
        {"*TALVENIX 1.1#", varovanie},
        {"#TALVENIX 1.1*", varovanie},
        {"*TALVENIX_1.1*", varovanie},
        {"*talvenix 1.1*", varovanie},
        {" *TALVENIX 1.1*", varovanie},
    };
    // clang-format on
    for (const auto& p : pripady) {
        // The cases show the header checked by position over its first 14 characters, with any
        // text after it allowed. The major place takes a digit, a sign or a blank; the minor place
        // takes only a digit. A version above 1.1 or below zero is refused with Informacia, while
        // "-.0" counts as zero and passes.
        const auto sprava = OverHlavicku(p.riadok);
        // OverHlavicku returns a message only for a refused header, so its presence must match the
        // expectation.
        ASSERT_EQ(sprava.has_value(), p.odmietnutie.has_value()) << p.riadok;
        if (sprava) {
            EXPECT_EQ(sprava->Druh, *p.odmietnutie) << p.riadok;
        }
    }
}

TEST(NacitajObsah, PrazdnyRiadokNavyseSaPreskoci)
{
    // Blank lines are passed over while looking for the next number, so an extra one changes
    // nothing.
    OcakavajRovnake(Prijaty(Nacitaj(Fixture("prazdny_riadok_navyse.kr1"))), Zakladny());
}

TEST(NacitajObsah, PrazdnyRiadokNamiestoCislaPosunieHodnoty)
{
    // The same skipping means a blank line in place of a number pulls every later value up by one
    // line.
    Posudenie ocakavane = Zakladny();
    ocakavane.vysledky.Kzk = 882; // the value of the next line
    ocakavane.vysledky.Kep = 0;   // nothing left for the last one
    OcakavajRovnake(Prijaty(Nacitaj(Fixture("prazdny_riadok_namiesto_cisla.kr1"))), ocakavane);
}

TEST(NacitajObsah, TextZaCislomSaPreskoci)
{
    OcakavajRovnake(Prijaty(Nacitaj(Fixture("text_za_cislom.kr1"))), Zakladny());
}

// The message of the file error a read ends in, or "" when it ends without one.
std::string ChybaCitania(const std::string& obsah)
{
    // Only ChybaSuboru is caught, so a read ending in a Sprava or in a result gives the empty
    // string as well.
    try {
        Nacitaj(obsah);
    } catch (const ChybaSuboru& e) {
        return e.what();
    }
    return {};
}

TEST(NacitajObsah, NeplatneCisloJeChybaSuboru)
{
    struct Pripad {
        const char* subor;
        const char* sprava;
    };
    // The message counts file lines from one, header included: 7 is the first vehicle count and 11
    // the first real.
    for (const Pripad p : {Pripad{"pismeno_za_cislom.kr1", "Neplatný údaj v súbore na riadku 7."},
                           Pripad{"ciarka_v_reali.kr1", "Neplatný údaj v súbore na riadku 11."}}) {
        try {
            Nacitaj(Fixture(p.subor));
            ADD_FAILURE() << p.subor << " sa prečítal";
        } catch (const ChybaSuboru& e) {
            EXPECT_STREQ(e.what(), p.sprava) << p.subor;
        }
    }
}

// Line `riadok` of zakladny.kr1 replaced by `text`.
std::string SoZmenenymRiadkom(int riadok, const std::string& text)
{
    std::string obsah = Fixture("zakladny.kr1");
    std::size_t zaciatok = 0;
    // Skips riadok - 1 CRLFs to reach the start of the wanted line; riadok must lie between 1 and
    // the file's line count.
    for (int i = 1; i < riadok; ++i)
        zaciatok = obsah.find("\r\n", zaciatok) + 2;
    // Only the line's text is replaced and its CRLF stays, so a text holding "\n" adds lines after
    // it.
    return obsah.replace(zaciatok, obsah.find("\r\n", zaciatok) - zaciatok, text);
}

TEST(NacitajObsah, CisloNieSvojhoDruhu)
{
    struct Pripad {
        int riadok;
        const char* text;
    };
    // clang-format off
    const Pripad pripady[] = {
        {7, "5.0"},              // an integer line
        {7, "5E0"},
        {7, "2147483648"},       // beyond 32 bits
        {27, "-2147483649"},
        {23, "1.0"},
        {11, "600,0"},           // a real line
        {11, "1E400"},           // beyond the largest double
        {11, "nan"},
        {37, "8.82E+002kg"},     // the last line: nothing of the file reaches the caller
    };
    // clang-format on
    for (const auto& p : pripady) {
        // Integer lines refuse decimals, exponents and values past the 32-bit range. Real lines
        // refuse a decimal comma, overflow and nan.
        EXPECT_EQ(ChybaCitania(SoZmenenymRiadkom(p.riadok, p.text)),
                  "Neplatný údaj v súbore na riadku " + std::to_string(p.riadok) + ".")
            << p.riadok << ": " << p.text;
    }
}

// The error names the line of the file where the bad value stands, counted as
// an editor counts it, whatever the line ends and however far blank lines
// pushed the value down.
struct NeplatnyUdajPripad {
    const char* nazov;
    int riadok; // of zakladny.kr1, replaced by `text`
    const char* text;
    const char* koniecRiadku; // of the whole file
    // The file line the message must name, after any line breaks in `text` have pushed the value
    // down.
    int chybnyRiadok;
};

class NeplatnyUdaj : public ::testing::TestWithParam<NeplatnyUdajPripad> {};

TEST_P(NeplatnyUdaj, SpravaMenujeRiadok)
{
    const auto& p = GetParam();
    std::string obsah;
    for (const char c : SoZmenenymRiadkom(p.riadok, p.text)) {
        if (c == '\n')
            obsah += p.koniecRiadku;
        else if (c != '\r')
            obsah += c;
    }
    EXPECT_EQ(ChybaCitania(obsah),
              "Neplatný údaj v súbore na riadku " + std::to_string(p.chybnyRiadok) + ".");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pripady, NeplatnyUdaj, ::testing::Values(
    NeplatnyUdajPripad{"prvy_pocet_vozidiel",   7, "10ks",               "\r\n", 7},
    NeplatnyUdajPripad{"posledny_pocet_vozidiel", 20, "0x",              "\r\n", 20},
    NeplatnyUdajPripad{"real",                 11, "600,0",              "\r\n", 11},
    NeplatnyUdajPripad{"index_pruhov",         23, "1.0",                "\r\n", 23},
    NeplatnyUdajPripad{"chodci",               27, "-2147483649",        "\r\n", 27},
    NeplatnyUdajPripad{"posledny_riadok",      37, "8.82E+002kg",        "\r\n", 37},
    NeplatnyUdajPripad{"za_medzerami",         11, " \t 600,0",          "\r\n", 11},
    NeplatnyUdajPripad{"za_prazdnym_riadkom",  11, "\n600,0",            "\r\n", 12},
    NeplatnyUdajPripad{"za_riadkami_medzier",  11, " \t\n \n\t600,0",    "\r\n", 13},
    NeplatnyUdajPripad{"konce_lf",             11, "600,0",              "\n",   11},
    NeplatnyUdajPripad{"konce_cr",             11, "600,0",              "\r",   11},
    NeplatnyUdajPripad{"konce_cr_za_prazdnym", 11, "\n600,0",            "\r",   12}
), [](const auto& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

// Every line of the file but the header gets a text that is no number: the
// identification texts and the quality level take it, every number line stops
// the read and names itself.
class KazdyRiadok : public ::testing::TestWithParam<int> {};

TEST_P(KazdyRiadok, TextNamiestoCisla)
{
    const int riadok = GetParam();
    const std::string obsah = SoZmenenymRiadkom(riadok, "x");
    if ((riadok >= 2 && riadok <= 6) || riadok == 35) {
        const Posudenie p = Prijaty(Nacitaj(obsah));
        const std::string texty[] = {p.zadanie.Stavba, p.zadanie.Vjazd, p.zadanie.Rok,
                                     p.zadanie.Datum,  p.zadanie.Autor, p.vysledky.Kvalita};
        EXPECT_EQ(std::count(std::begin(texty), std::end(texty), "x"), 1);
    } else {
        EXPECT_EQ(ChybaCitania(obsah),
                  "Neplatný údaj v súbore na riadku " + std::to_string(riadok) + ".");
    }
}

// Range excludes its end, hence the +1 to reach the last line.
INSTANTIATE_TEST_SUITE_P(Riadky, KazdyRiadok, ::testing::Range(2, kPocetRiadkovSuboru + 1),
                         [](const auto& r) { return "riadok_" + std::to_string(r.param); });

TEST(NacitajObsah, CislaNaHraniciachSaPrecitaju)
{
    // These cases show several rules. The lowest 32-bit value is read, and an underflowing real
    // becomes 0 while an overflowing one is refused. An integer is taken on a real line. Blanks
    // before a number are skipped and text after a blank is ignored, while letters glued to a
    // number are refused.
    EXPECT_EQ(Prijaty(Nacitaj(SoZmenenymRiadkom(27, "-2147483648"))).zadanie.Peso, INT32_MIN);
    EXPECT_EQ(Prijaty(Nacitaj(SoZmenenymRiadkom(11, "1E-400"))).zadanie.Mo, 0.0);
    EXPECT_EQ(Prijaty(Nacitaj(SoZmenenymRiadkom(11, "5"))).zadanie.Mo, 5.0);
    EXPECT_EQ(Prijaty(Nacitaj(SoZmenenymRiadkom(11, "  \t 5E0\t;"))).zadanie.Mo, 5.0);
    EXPECT_EQ(Prijaty(Nacitaj(SoZmenenymRiadkom(37, "\t882 j.v./h"))).vysledky.Kep, 882);
    // Counts are not held to their fields' ranges.
    EXPECT_EQ(Prijaty(Nacitaj(SoZmenenymRiadkom(7, "-5"))).zadanie.VozidlaMo[0], -5);
}

TEST(NacitajObsah, KratkySuborDociatanyNulami)
{
    Posudenie ocakavane;
    const Posudenie zaklad = Zakladny();
    ocakavane.zadanie.Stavba = zaklad.zadanie.Stavba;
    ocakavane.zadanie.Vjazd = zaklad.zadanie.Vjazd;
    ocakavane.zadanie.Rok = zaklad.zadanie.Rok;
    ocakavane.zadanie.Datum = zaklad.zadanie.Datum;
    ocakavane.zadanie.Autor = zaklad.zadanie.Autor;
    ocakavane.zadanie.VozidlaMo = zaklad.zadanie.VozidlaMo;
    ocakavane.zadanie.Mo = 600;
    // Line 12 is the last; the missing lane indexes read as 0, one lane each.
    ocakavane.zadanie.PruhyOkruhu = 1;
    ocakavane.zadanie.PruhyVjazdu = 1;
    OcakavajRovnake(Prijaty(Nacitaj(Fixture("kratky.kr1"))), ocakavane);
}

TEST(NacitajObsah, PrazdnySuborJePoskodeny)
{
    // An empty file gives a Varovanie message, not a ChybaSuboru.
    const auto v = Nacitaj("");
    ASSERT_TRUE(std::holds_alternative<Sprava>(v));
    EXPECT_EQ(std::get<Sprava>(v).Druh, DruhSpravy::Varovanie);
}

TEST(NacitajObsah, LenHlavicka)
{
    // Only the header, without even its line break, gives the default assessment.
    const Posudenie p = Prijaty(NacitajObsah("*TALVENIX 1.1*", 2, 3));
    OcakavajRovnake(p, Posudenie{});
}

TEST(NacitajObsah, IndexPruhuMimoZoznamuNechaTerajsi)
{
    // Index 7 lies outside both lists, so the ring keeps the count shown before the read: first 2,
    // then 3.
    const Posudenie p2 = Prijaty(NacitajObsah(Fixture("pruh_7.kr1"), 2, 3));
    EXPECT_EQ(p2.zadanie.PruhyOkruhu, 2);
    EXPECT_EQ(p2.zadanie.PruhyVjazdu, 1); // line 25 holds 0
    const Posudenie p3 = Prijaty(NacitajObsah(Fixture("pruh_7.kr1"), 3, 3));
    EXPECT_EQ(p3.zadanie.PruhyOkruhu, 3);

    struct Pripad {
        const char* index;
        int pocet; // with 3 chosen before the read
    };
    // With three entries, -1 gives 0 lanes and 0 to 2 give 1 to 3. Indexes 3, -2 and 7 leave the
    // entrance count of 3 chosen before the read.
    for (const Pripad p : {Pripad{"-1", 0}, Pripad{"0", 1}, Pripad{"1", 2}, Pripad{"2", 3},
                           Pripad{"3", 3}, Pripad{"-2", 3}, Pripad{"7", 3}}) {
        const std::string obsah = SoZmenenymRiadkom(25, p.index);
        EXPECT_EQ(Prijaty(NacitajObsah(obsah, 1, 3)).zadanie.PruhyVjazdu, p.pocet) << p.index;
    }
}

TEST(NacitajObsah, RucneUpravenaHodnota)
{
    EXPECT_EQ(Prijaty(Nacitaj(Fixture("rucne_upraveny.kr1"))).zadanie.Mo, 1234.56);
}

TEST(NacitajObsah, NeplatneBajtyVTexteSaVratia)
{
    // The expected text keeps each of the first five bytes as the code point of the same value,
    // and writing it back must restore the original bytes.
    const std::string obsah = SoZmenenymRiadkom(2, "\x81\x83\x88\x90\x98 \x8A\x9E");
    const Posudenie p = Prijaty(Nacitaj(obsah));
    EXPECT_EQ(p.zadanie.Stavba, "\u0081\u0083\u0088\u0090\u0098 Šž");
    EXPECT_EQ(ZapisObsah(p.zadanie, p.vysledky), obsah);
}

TEST(ObsahSuboru, ZapisCitanieZapisDajuRovnakeBajty)
{
    // Fixed seeds make every run draw the same 2000 assessments.
    GeneratorPosudeni generator(20241217);
    std::mt19937 pruhy(7);
    for (int i = 0; i < 2000; ++i) {
        const Posudenie povodne = generator();
        const std::string prvy = ZapisObsah(povodne.zadanie, povodne.vysledky);
        // The lane count shown before the read varies from 1 to 3, so reading is exercised against
        // each starting count.
        const int terajsi = std::uniform_int_distribution<int>(1, 3)(pruhy);
        const Posudenie precitane = Prijaty(NacitajObsah(prvy, terajsi, terajsi));
        OcakavajRovnake(precitane, povodne, true);
        ASSERT_EQ(ZapisObsah(precitane.zadanie, precitane.vysledky), prvy) << "posúdenie " << i;
        // Stops at the first failed assessment instead of reporting the rest.
        if (::testing::Test::HasFailure())
            break;
    }
}

} // namespace
