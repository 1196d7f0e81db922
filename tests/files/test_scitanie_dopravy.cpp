// The traffic count's reader: the files spreadsheets write that it takes, the
// matrix and the categories it makes of them, and the lines it refuses with
// the line and the column named, the open roundabout left as it was.
#include "Cp1250.h"
#include "ScitanieDopravy.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

std::vector<Rameno> Ramena()
{
    // Four arms; the fourth name holds a comma and quotes, so a file naming it must quote it. Arm
    // numbers in a file count from 1, while matrix cells count from 0.
    return {{"Martin", 18, 1, 1, 0, 0, 0},
            {"Od Žiliny", 20, 1, 1, 0, 0, 0},
            {"Bytča", 15, 1, 1, 0, 0, 0},
            {"Rajec, \"Hlavná\"", 22, 1, 1, 0, 0, 0}};
}

// The bytes of a spreadsheet's "Unicode text": UTF-16 with its byte order mark.
std::string Utf16(std::string_view utf8, bool malyKoniec)
{
    // The byte order mark picks the order: FF FE for little end, FE FF for big end.
    std::string out = malyKoniec ? "\xFF\xFE" : "\xFE\xFF";
    const auto pridaj = [&](char32_t u) {
        // pridaj splits one 16-bit unit into its high and low byte and writes them in the chosen
        // order.
        const char vyssi = static_cast<char>(u >> 8);
        const char nizsi = static_cast<char>(u & 0xFF);
        out += malyKoniec ? nizsi : vyssi;
        out += malyKoniec ? vyssi : nizsi;
    };
    while (!utf8.empty()) {
        const ZnakUtf8 z = DalsiZnakUtf8(utf8);
        utf8.remove_prefix(z.dlzka);
        // A character past 0xFFFF goes out as a surrogate pair; for example, U+1F600 becomes
        // 0xD83D and 0xDE00.
        if (z.hodnota < 0x10000) {
            pridaj(z.hodnota);
        } else {
            pridaj(0xD800 + ((z.hodnota - 0x10000) >> 10));
            pridaj(0xDC00 + ((z.hodnota - 0x10000) & 0x3FF));
        }
    }
    return out;
}

struct Bunka {
    // Zero-based indexes of the arm the movement leaves and the arm it enters, so the row "1;2"
    // fills cell [0][1].
    std::size_t z, d;
    // The movement in j.v./h that the reader derives from the four counts.
    double jv;
    // The four category counts as the row gives them.
    VozidlaPohybu vozidla;
};

struct DobrePripad {
    const char* nazov;
    std::string obsah;
    std::string kodovanie;
    std::vector<Bunka> bunky; // every other cell is 0
};

// Lets gtest show a case by its name instead of the bytes of its content.
void PrintTo(const DobrePripad& p, std::ostream* os)
{
    *os << p.nazov;
}

class DobreScitanie : public testing::TestWithParam<DobrePripad> {};

TEST_P(DobreScitanie, NaplniMaticuAKategorie)
{
    const DobrePripad& p = GetParam();
    const VysledokScitania v = CitajScitanie(p.obsah, Ramena());
    // On a refusal the variant holds the message, which is printed to show why.
    ASSERT_TRUE(std::holds_alternative<Scitanie>(v)) << std::get<std::string>(v);
    const Scitanie& s = std::get<Scitanie>(v);
    EXPECT_EQ(s.Kodovanie, p.kodovanie);
    MaticaPohybov pohyby(4, std::vector<double>(4, 0));
    // The expected categories are present but zeroed, not empty: every cell the file leaves out
    // must come back that way.
    KategoriePohybov kategorie(4, std::vector<std::optional<VozidlaPohybu>>(4, VozidlaPohybu{}));
    for (const Bunka& b : p.bunky) {
        pohyby[b.z][b.d] = b.jv;
        kategorie[b.z][b.d] = b.vozidla;
    }
    ASSERT_EQ(s.Pohyby.size(), 4u);
    ASSERT_EQ(s.Kategorie.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        ASSERT_EQ(s.Pohyby[k].size(), 4u);
        ASSERT_EQ(s.Kategorie[k].size(), 4u);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_DOUBLE_EQ(s.Pohyby[k][j], pohyby[k][j]) << "q[" << k << "][" << j << "]";
            EXPECT_EQ(s.Kategorie[k][j], kategorie[k][j]) << "vozidlá [" << k << "][" << j << "]";
        }
    }
}

// The header row. With the weights in the comment below, "1;2;10;100;5;2" gives 0.5·10 + 100 + 2·5
// + 3·2 = 121 j.v./h in cell [0][1]. The rows below show the rest of what is taken: arm numbers or
// names, names matched without regard to case, and a decimal comma after ';', after a tab or in
// quotes. They also cover a decimal point after ',', a BOM, CRLF and CR-only lines, UTF-16 and
// Windows-1250 content, and blank table rows before the header or at the end.
const std::string kH = "z;do;J;O;N;A\n";

// 0.5 J + 1 O + 2 N + 3 A.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Riadky, DobreScitanie,
    testing::Values(
        DobrePripad{"cisla_ramien_bodkociarka", kH + "1;2;10;100;5;2\n", "UTF-8",
                    {{0, 1, 121, {10, 100, 5, 2}}}},
        DobrePripad{"nazvy_ramien_a_medzery",
                    kH + " Bytča ; Martin ;0;50;0;0\n\"Rajec, \"\"Hlavná\"\"\";4;2;0;0;0\n", "UTF-8",
                    {{2, 0, 50, {0, 50, 0, 0}}, {3, 3, 1, {2, 0, 0, 0}}}},
        DobrePripad{"ciarka_a_desatinna_bodka",
                    "z,do,J,O,N,A\n4,1,0.5,10,0,0\n4,2,1.5,2.5,0,0\n", "UTF-8",
                    // Unrounded: 10.25 and 3.25 stay as the counts give them.
                    {{3, 0, 10.25, {0.5, 10, 0, 0}}, {3, 1, 3.25, {1.5, 2.5, 0, 0}}}},
        DobrePripad{"desatinna_ciarka_pri_bodkociarke", kH + "2;3;0;12,5;0;1\n", "UTF-8",
                    {{1, 2, 15.5, {0, 12.5, 0, 1}}}},
        DobrePripad{"crlf_bom_prazdne_riadky_velke_pismena",
                    "\xEF\xBB\xBFZ;DO;j;o;n;a\r\n\r\n1;4;0;0;1;0\r\n\r\n3;2;0;0;0;1\r\n", "UTF-8",
                    {{0, 3, 2, {0, 0, 1, 0}}, {2, 1, 3, {0, 0, 0, 1}}}},
        DobrePripad{"len_hlavicka_je_prazdna_matica", kH, "UTF-8", {}},
        DobrePripad{"cislo_a_nazov_v_jednom_riadku", kH + "1;Od Žiliny;0;7;0;0\n", "UTF-8",
                    {{0, 1, 7, {0, 7, 0, 0}}}},
        DobrePripad{"utf8_s_bom_a_crlf_slovenske_nazvy",
                    "\xEF\xBB\xBFz;do;J;O;N;A\r\nOd Žiliny;Bytča;2;100;5;1\r\n", "UTF-8",
                    {{1, 2, 114, {2, 100, 5, 1}}}},
        DobrePripad{"windows_1250_slovenske_nazvy",
                    Utf8NaCp1250("z;do;J;O;N;A\r\nOd Žiliny;Bytča;0;40;0;0\r\n"
                                 "Bytča;Od Žiliny;4;0;1;0\r\n"), "Windows-1250",
                    {{1, 2, 40, {0, 40, 0, 0}}, {2, 1, 4, {4, 0, 1, 0}}}},
        DobrePripad{"utf16_le_tabulatory",
                    Utf16("z\tdo\tJ\tO\tN\tA\r\nOd Žiliny\tBytča\t0\t12,5\t0\t1\r\n", true),
                    "UTF-16", {{1, 2, 15.5, {0, 12.5, 0, 1}}}},
        DobrePripad{"utf16_be_tabulatory",
                    Utf16("z\tdo\tJ\tO\tN\tA\r\nBytča\tOd Žiliny\t3\t0\t0\t0\r\n", false),
                    "UTF-16", {{2, 1, 1.5, {3, 0, 0, 0}}}},
        DobrePripad{"tabulatory_utf8", "z\tdo\tJ\tO\tN\tA\n1\t2\t10\t100\t5\t2\n", "UTF-8",
                    {{0, 1, 121, {10, 100, 5, 2}}}},
        DobrePripad{"ciarka_a_uvodzovky",
                    "\"z\",\"do\",\"J\",\"O\",\"N\",\"A\"\r\n"
                    "\"Rajec, \"\"Hlavná\"\"\",\"Martin\",0,\"12,5\",0,0\r\n"
                    " \"Od Žiliny\" ,3,\"1\",2,0,0\r\n", "UTF-8",
                    {{3, 0, 12.5, {0, 12.5, 0, 0}}, {1, 2, 2.5, {1, 2, 0, 0}}}},
        DobrePripad{"prazdne_riadky_tabulky_na_konci",
                    kH + "1;2;0;1;0;0\n;;;;\n;;;;;\r\n ; ;\t;;;\n\"\";;;;;\n", "UTF-8",
                    {{0, 1, 1, {0, 1, 0, 0}}}},
        DobrePripad{"velkost_pismen_nazvov",
                    kH + "od žiliny;BYTČA;0;3;0;0\nOD ŽILINY;martin;0;4;0;0\n"
                         "RAJEC, \"HLAVNÁ\";od Žiliny;0;5;0;0\n", "UTF-8",
                    {{1, 2, 3, {0, 3, 0, 0}}, {1, 0, 4, {0, 4, 0, 0}}, {3, 1, 5, {0, 5, 0, 0}}}},
        DobrePripad{"prazdne_riadky_tabulky_pred_hlavickou",
                    "\t\t\t\t\t\r\n\t\t\t\t\t\r\nz;do;J;O;N;A\r\n1;2;0;1;0;0\r\n", "UTF-8",
                    {{0, 1, 1, {0, 1, 0, 0}}}},
        DobrePripad{"riadky_len_s_cr",
                    "z;do;J;O;N;A\r1;2;0;1;0;0\r3;4;0;2;0;0\r", "UTF-8",
                    {{0, 1, 1, {0, 1, 0, 0}}, {2, 3, 2, {0, 2, 0, 0}}}}));
// clang-format on

struct ZlyPripad {
    const char* nazov;
    std::string obsah;
    // The whole message expected, naming the file line and the column header.
    std::string sprava;
};

void PrintTo(const ZlyPripad& p, std::ostream* os)
{
    *os << p.nazov;
}

class ZleScitanie : public testing::TestWithParam<ZlyPripad> {};

TEST_P(ZleScitanie, OdmietneSRiadkomAStlpcomANicNezmeni)
{
    const ZlyPripad& p = GetParam();
    OkruznaKrizovatka o;
    o.Ramena = Ramena();
    // Every movement starts at 7, so any cell written by a refused read would show in the
    // comparison.
    o.Pohyby = MaticaPohybov(4, std::vector<double>(4, 7));
    const OkruznaKrizovatka predtym = o;
    // NacitajScitanie returns the message on a refusal and an empty string on success. A refusal
    // must leave the roundabout equal to its copy.
    EXPECT_EQ(NacitajScitanie(p.obsah, o), p.sprava);
    EXPECT_EQ(o, predtym);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Riadky, ZleScitanie,
    testing::Values(
        ZlyPripad{"prazdny_subor", "",
                  "Sčítanie dopravy, riadok 1, stĺpec z: chýba hlavička z;do;J;O;N;A."},
        ZlyPripad{"len_prazdne_riadky_tabulky", ";;;;;\n;;;;;\n",
                  "Sčítanie dopravy, riadok 1, stĺpec z: chýba hlavička z;do;J;O;N;A."},
        ZlyPripad{"zla_hlavicka", "z;do;J;O;X;A\n1;2;0;0;0;0\n",
                  "Sčítanie dopravy, riadok 1: hlavička má byť z;do;J;O;N;A, chýba v nej stĺpec N."},
        ZlyPripad{"zla_hlavicka_s_tabulatormi", "z\tdo\tJ\tO\tN\n",
                  "Sčítanie dopravy, riadok 1: hlavička má byť z;do;J;O;N;A, chýba v nej stĺpec A."},
        ZlyPripad{"hlavicka_navyse", "z;do;J;O;N;A;B\n",
                  "Sčítanie dopravy, riadok 1: hlavička má byť z;do;J;O;N;A, stĺpec „B“ je navyše."},
        ZlyPripad{"rameno_mimo", kH + "1;2;0;1;0;0\n5;1;0;1;0;0\n",
                  "Sčítanie dopravy, riadok 3, stĺpec z: rameno 5 neexistuje, križovatka má "
                  "ramená 1 až 4."},
        ZlyPripad{"rameno_nula", kH + "1;0;0;1;0;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec do: rameno 0 neexistuje, križovatka má "
                  "ramená 1 až 4."},
        ZlyPripad{"neznamy_nazov", kH + "1;Žilina;0;1;0;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec do: rameno „Žilina“ križovatka nemá."},
        ZlyPripad{"neznamy_nazov_vo_windows_1250", Utf8NaCp1250(kH + "1;Žilina;0;1;0;0\n"),
                  "Sčítanie dopravy, riadok 2, stĺpec do: rameno „Žilina“ križovatka nemá "
                  "(súbor bol čítaný v kódovaní Windows-1250)."},
        ZlyPripad{"neznamy_nazov_v_utf16", Utf16(kH + "Trnava;1;0;1;0;0\n", true),
                  "Sčítanie dopravy, riadok 2, stĺpec z: rameno „Trnava“ križovatka nemá "
                  "(súbor bol čítaný v kódovaní UTF-16)."},
        ZlyPripad{"prazdne_rameno", kH + ";2;0;1;0;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec z: chýba rameno."},
        ZlyPripad{"riadok_s_jednym_poctom_nie_je_prazdny", kH + ";;0;;;\n",
                  "Sčítanie dopravy, riadok 2, stĺpec z: chýba rameno."},
        ZlyPripad{"zaporny_pocet", kH + "1;2;0;-1;0;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec O: „-1“ nie je počet vozidiel."},
        ZlyPripad{"zaporny_pocet_v_uvodzovkach", "z,do,J,O,N,A\n1,2,0,\"-1,5\",0,0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec O: „-1,5“ nie je počet vozidiel."},
        ZlyPripad{"text_namiesto_poctu", kH + "1;2;0;1;x;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec N: „x“ nie je počet vozidiel."},
        ZlyPripad{"exponent", kH + "1;2;1e3;1;0;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec J: „1e3“ nie je počet vozidiel."},
        ZlyPripad{"dve_ciarky", kH + "1;2;0;1,2,3;0;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec O: „1,2,3“ nie je počet vozidiel."},
        ZlyPripad{"prazdny_pocet", kH + "1;2;0;1;0;\n",
                  "Sčítanie dopravy, riadok 2, stĺpec A: chýba počet vozidiel."},
        ZlyPripad{"chyba_stlpec", kH + "1;2;0;1;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec A: chýba."},
        ZlyPripad{"desatinna_ciarka_pri_ciarke", "z,do,J,O,N,A\n1,2,0,1,5,0,0\n",
                  "Sčítanie dopravy, riadok 2: má 7 stĺpcov namiesto 6 (desatinnú čiarku "
                  "oddeľte bodkočiarkou)."},
        ZlyPripad{"neuzavrete_uvodzovky", kH + "1;2;0;1;0;0\n3;\"Bytča;0;1;0;0\n4;1;0;1;0;0\n",
                  "Sčítanie dopravy, riadok 3, stĺpec do: úvodzovky nie sú uzavreté."},
        ZlyPripad{"text_za_uvodzovkami", kH + "\"Bytča\" x;1;0;1;0;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec z: za koncovými úvodzovkami je ešte text."},
        ZlyPripad{"riadok_po_nazve_cez_dva_riadky",
                  kH + "\"Od\nŽiliny\";1;0;1;0;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec z: rameno „Od\nŽiliny“ križovatka nemá."},
        ZlyPripad{"pocet_nad_rozsah", kH + "1;2;0;100001;0;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec O: počet 100001 je väčší ako 100000."},
        ZlyPripad{"jv_nad_rozsah", kH + "1;2;0;0;0;40000\n",
                  "Sčítanie dopravy, riadok 2, stĺpec A: pohyb má 120000,0 j.v./h, viac ako "
                  "100000."},
        ZlyPripad{"pohyb_dvakrat", kH + "1;2;0;1;0;0\n\nMartin;od žiliny;0;2;0;0\n",
                  "Sčítanie dopravy, riadok 4, stĺpec do: pohyb z ramena 1 do ramena 2 je už na "
                  "riadku 2."},
        ZlyPripad{"chyba_az_na_konci", kH + "1;2;0;1;0;0\n2;3;0;1;0;0\n3;4;0;?;0;0\n",
                  "Sčítanie dopravy, riadok 4, stĺpec O: „?“ nie je počet vozidiel."},
        ZlyPripad{"chyba_za_prazdnymi_riadkami_tabulky",
                  kH + "1;2;0;1;0;0\n;;;;;\n;;;;;\nBytča;1;0;1;0\n",
                  "Sčítanie dopravy, riadok 5, stĺpec A: chýba."}));
// clang-format on

TEST(ScitanieDopravy, RovnakyNazovDvochRamienChceCislo)
{
    std::vector<Rameno> ramena = Ramena();
    // Renaming the third arm makes "Martin" match two arms once case is ignored, so the name alone
    // is refused while the number 3 still works.
    ramena[2].Nazov = "MARTIN";
    const VysledokScitania v = CitajScitanie(kH + "Martin;2;0;1;0;0\n", ramena);
    ASSERT_TRUE(std::holds_alternative<std::string>(v));
    EXPECT_EQ(std::get<std::string>(v), "Sčítanie dopravy, riadok 2, stĺpec z: názov „Martin“ má "
                                        "viac ramien, uveďte číslo ramena.");
    EXPECT_TRUE(std::holds_alternative<Scitanie>(CitajScitanie(kH + "3;2;0;1;0;0\n", ramena)));
}

// Each movement is 282.25, 282.25 and 283.75 j.v./h: rounded to tenths before
// the sum they would make 848.4.
TEST(ScitanieDopravy, MeJePresnySucetPohybov)
{
    // Each J count weighs 0.5: 6.25 + 276 = 282.25 twice and 6.75 + 277 = 283.75, together 848.25.
    // Rounded first, they would give 282.3 + 282.3 + 283.8 = 848.4.
    const VysledokScitania v =
        CitajScitanie(kH + "1;2;12,5;276;0;0\n1;3;12,5;276;0;0\n1;4;13,5;277;0;0\n", Ramena());
    ASSERT_TRUE(std::holds_alternative<Scitanie>(v)) << std::get<std::string>(v);
    // OdvodToky works from the unrounded matrix, so the first arm's Me equals the exact sum.
    EXPECT_EQ(OdvodToky(std::get<Scitanie>(v).Pohyby)[0].Me, 848.25);
}

TEST(ScitanieDopravy, PlnaMaticaNahradiStaruCeluAjSKategoriami)
{
    OkruznaKrizovatka o;
    o.Ramena = Ramena();
    o.Pohyby = MaticaPohybov(4, std::vector<double>(4, 7));
    // A single row replaces the whole matrix: "2;1;1;3" gives 0.5 + 3 = 3.5 at [1][0], and every
    // other cell drops from 7 to 0.
    EXPECT_EQ(NacitajScitanie(kH + "2;1;1;3;0;0\n", o), "");
    EXPECT_EQ(o.Pohyby[1][0], 3.5);
    EXPECT_EQ(o.Pohyby[0][1], 0) << "a movement missing from the count is 0, not the old value";
    // Categories are filled for all 16 cells, with zero counts where the file had no row.
    ASSERT_EQ(o.Kategorie.size(), 4u);
    EXPECT_EQ(o.Kategorie[1][0], (VozidlaPohybu{1, 3, 0, 0}));
    EXPECT_EQ(o.Kategorie[0][1], (VozidlaPohybu{0, 0, 0, 0}));
}

} // namespace
