// How a CSV text splits into records: the separator the first line chooses,
// quoting by the usual rules, the line each record starts on, and the two
// ways a field can break its quotes.
#include "TextCsv.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct PripadOddelovaca {
    const char* nazov;
    std::string text;
    char oddelovac;
};

// Google Test calls this to print a parameter in failure output; only the case name is shown.
void PrintTo(const PripadOddelovaca& p, std::ostream* os)
{
    *os << p.nazov;
}

class OddelovacCsvTest : public testing::TestWithParam<PripadOddelovaca> {};

// Blank lines, whitespace-only lines and lines holding only separators are skipped; the first real
// line decides, and separators inside quotes are not counted. In the ciarka case the ';' of the
// second line does not matter. With no separator, or an empty text, ';' is returned.
TEST_P(OddelovacCsvTest, NajdeSaVPrvomRiadku)
{
    EXPECT_EQ(OddelovacCsv(GetParam().text), GetParam().oddelovac);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Hlavicky, OddelovacCsvTest,
    testing::Values(
        PripadOddelovaca{"bodkociarka", "z;do;J;O;N;A\n1,5,2\n", ';'},
        PripadOddelovaca{"tabulator", "z\tdo\tJ\tO\tN\tA\n", '\t'},
        PripadOddelovaca{"ciarka", "z,do,J,O,N,A\n1;2\n", ','},
        PripadOddelovaca{"ciarky_v_uvodzovkach_sa_nerataju", "\"a,b,c\";\"d,e\";f\n", ';'},
        PripadOddelovaca{"prazdne_riadky_pred_hlavickou", "\n  \r\nz,do\n", ','},
        PripadOddelovaca{"prazdne_riadky_tabulky_pred_hlavickou", ",,,\n;;;;;\nz\tdo\tJ\n", '\t'},
        PripadOddelovaca{"ziadny", "zdo\n", ';'},
        PripadOddelovaca{"prazdny_text", "", ';'}));
// clang-format on

struct PripadCsv {
    const char* nazov;
    std::string text;
    char oddelovac;
    // The expected records, each as the line it starts on and its fields.
    std::vector<ZaznamCsv> zaznamy;
};

void PrintTo(const PripadCsv& p, std::ostream* os)
{
    *os << p.nazov;
}

class CitajCsvTest : public testing::TestWithParam<PripadCsv> {};

// Spaces and tabs outside quotes are trimmed unless the tab is the separator; CR, LF and CRLF each
// end a record; a line break inside quotes stays in the field, and the next record's line number
// counts past it.
TEST_P(CitajCsvTest, Zaznamy)
{
    const PripadCsv& p = GetParam();
    const VysledokCsv v = CitajCsv(p.text, p.oddelovac);
    // Dovod is read only when the assertion fails, which is exactly when the result holds a
    // ChybaCsv.
    ASSERT_TRUE(std::holds_alternative<std::vector<ZaznamCsv>>(v)) << std::get<ChybaCsv>(v).Dovod;
    const auto& zaznamy = std::get<std::vector<ZaznamCsv>>(v);
    ASSERT_EQ(zaznamy.size(), p.zaznamy.size());
    for (std::size_t i = 0; i < zaznamy.size(); ++i) {
        // Riadok counts lines from 1, and an empty line is a record of one empty field.
        EXPECT_EQ(zaznamy[i].Riadok, p.zaznamy[i].Riadok) << "záznam " << i;
        EXPECT_EQ(zaznamy[i].Polia, p.zaznamy[i].Polia) << "záznam " << i;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texty, CitajCsvTest,
    testing::Values(
        PripadCsv{"prazdny", "", ';', {}},
        PripadCsv{"bez_konca_riadka", "a;b", ';', {{1, {"a", "b"}}}},
        PripadCsv{"prazdne_pole_na_konci", "a;\n;", ';', {{1, {"a", ""}}, {2, {"", ""}}}},
        PripadCsv{"medzery_okolo_poli", " a ; b\t;c", ';', {{1, {"a", "b", "c"}}}},
        PripadCsv{"tabulator_je_oddelovac", " a \t\tb", '\t', {{1, {"a", "", "b"}}}},
        PripadCsv{"prazdny_riadok_je_zaznam", "a\n\nb\n", ';', {{1, {"a"}}, {2, {""}}, {3, {"b"}}}},
        PripadCsv{"crlf_a_cr", "a\r\nb\rc\n", ';', {{1, {"a"}}, {2, {"b"}}, {3, {"c"}}}},
        PripadCsv{"uvodzovky_s_oddelovacom_a_zdvojenymi_uvodzovkami",
                  "\"Rajec, \"\"Hlavná\"\"\",2", ',', {{1, {"Rajec, \"Hlavná\"", "2"}}}},
        PripadCsv{"medzery_okolo_uvodzoviek_ale_nie_v_nich", " \" a \" ;b", ';',
                  {{1, {" a ", "b"}}}},
        PripadCsv{"prazdne_uvodzovky", "\"\";\"\"\"\"", ';', {{1, {"", "\""}}}},
        PripadCsv{"uvodzovky_vo_vnutri_pola_su_znak", "a\"b;c", ';', {{1, {"a\"b", "c"}}}},
        PripadCsv{"zalomenie_v_uvodzovkach_posunie_dalsi_riadok",
                  "\"a\r\nb\";c\nd\n", ';', {{1, {"a\r\nb", "c"}}, {3, {"d"}}}}));
// clang-format on

struct PripadChyby {
    const char* nazov;
    std::string text;
    // The line of the error, counted from 1: for unclosed quotes the line where they open, for
    // text after closing quotes the line where that text stands.
    int riadok;
    // The index of the field within its record, counted from 0.
    std::size_t pole;
    std::string dovod;
};

void PrintTo(const PripadChyby& p, std::ostream* os)
{
    *os << p.nazov;
}

class ChybaCsvTest : public testing::TestWithParam<PripadChyby> {};

TEST_P(ChybaCsvTest, MiestoADovod)
{
    const PripadChyby& p = GetParam();
    // Every error case uses ';' as the separator.
    const VysledokCsv v = CitajCsv(p.text, ';');
    ASSERT_TRUE(std::holds_alternative<ChybaCsv>(v));
    const ChybaCsv& c = std::get<ChybaCsv>(v);
    EXPECT_EQ(c.Riadok, p.riadok);
    EXPECT_EQ(c.Pole, p.pole);
    EXPECT_EQ(c.Dovod, p.dovod);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texty, ChybaCsvTest,
    testing::Values(
        PripadChyby{"neuzavrete", "a\nb;\"c;d\ne\n", 2, 1, "úvodzovky nie sú uzavreté"},
        PripadChyby{"neuzavrete_na_konci", "\"", 1, 0, "úvodzovky nie sú uzavreté"},
        PripadChyby{"text_za_uvodzovkami", "a;\"b\"c", 1, 1, "za koncovými úvodzovkami je ešte text"},
        PripadChyby{"text_za_uvodzovkami_po_zalomeni", "\"a\nb\" c;d", 2, 0,
                    "za koncovými úvodzovkami je ešte text"}));
// clang-format on

} // namespace
