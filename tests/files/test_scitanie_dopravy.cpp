// The traffic count's reader: the lines it takes and how it converts them,
// and the lines it refuses with the line and the column named, the open
// roundabout left as it was.
#include "ScitanieDopravy.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

std::vector<Rameno> Ramena()
{
    return {{"Martin", 18, 1, 1, 0, 0, 0},
            {"Centrum", 20, 1, 1, 0, 0, 0},
            {"Bytča", 15, 1, 1, 0, 0, 0},
            {"Rajec", 22, 1, 1, 0, 0, 0}};
}

struct Bunka {
    std::size_t z, d;
    double jv;
};

struct DobrePripad {
    const char* nazov;
    std::string obsah;
    std::vector<Bunka> bunky; // every other cell is 0
};

void PrintTo(const DobrePripad& p, std::ostream* os)
{
    *os << p.nazov;
}

class DobreScitanie : public testing::TestWithParam<DobrePripad> {};

TEST_P(DobreScitanie, NaplniMaticu)
{
    const DobrePripad& p = GetParam();
    const VysledokScitania v = CitajScitanie(p.obsah, Ramena());
    ASSERT_TRUE(std::holds_alternative<MaticaPohybov>(v)) << std::get<std::string>(v);
    MaticaPohybov ocakavana(4, std::vector<double>(4, 0));
    for (const Bunka& b : p.bunky)
        ocakavana[b.z][b.d] = b.jv;
    const MaticaPohybov& q = std::get<MaticaPohybov>(v);
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t j = 0; j < 4; ++j)
            EXPECT_DOUBLE_EQ(q[k][j], ocakavana[k][j]) << "q[" << k << "][" << j << "]";
}

// 0.5 J + 1 O + 2 N + 3 A.
INSTANTIATE_TEST_SUITE_P(
    Riadky, DobreScitanie,
    testing::Values(
        DobrePripad{"cisla_ramien_bodkociarka", "z;do;J;O;N;A\n1;2;10;100;5;2\n", {{0, 1, 121}}},
        DobrePripad{"nazvy_ramien_a_medzery",
                    "z;do;J;O;N;A\n Bytča ; Martin ;0;50;0;0\nRajec;Rajec;2;0;0;0\n",
                    {{2, 0, 50}, {3, 3, 1}}},
        DobrePripad{"ciarka_a_desatinna_bodka",
                    "z,do,J,O,N,A\n4,1,0.5,10,0,0\n4,2,1.5,2.5,0,0\n",
                    // Kept to tenths as the matrix field: 10.25 and 3.25 round up.
                    {{3, 0, 10.3}, {3, 1, 3.3}}},
        DobrePripad{
            "desatinna_ciarka_pri_bodkociarke", "z;do;J;O;N;A\n2;3;0;12,5;0;1\n", {{1, 2, 15.5}}},
        DobrePripad{"crlf_bom_prazdne_riadky_velke_pismena",
                    "\xEF\xBB\xBFZ;DO;j;o;n;a\r\n\r\n1;4;0;0;1;0\r\n\r\n3;2;0;0;0;1\r\n",
                    {{0, 3, 2}, {2, 1, 3}}},
        DobrePripad{"len_hlavicka_je_prazdna_matica", "z;do;J;O;N;A\n", {}},
        DobrePripad{
            "cislo_a_nazov_v_jednom_riadku", "z;do;J;O;N;A\n1;Centrum;0;7;0;0\n", {{0, 1, 7}}}));

struct ZlyPripad {
    const char* nazov;
    std::string obsah;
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
    o.Pohyby = MaticaPohybov(4, std::vector<double>(4, 7));
    const OkruznaKrizovatka predtym = o;
    EXPECT_EQ(NacitajScitanie(p.obsah, o), p.sprava);
    EXPECT_EQ(o, predtym);
}

const std::string kH = "z;do;J;O;N;A\n";

INSTANTIATE_TEST_SUITE_P(
    Riadky, ZleScitanie,
    testing::Values(
        ZlyPripad{"prazdny_subor", "",
                  "Sčítanie dopravy, riadok 1, stĺpec z: chýba hlavička z;do;J;O;N;A."},
        ZlyPripad{
            "zla_hlavicka", "z;do;J;O;X;A\n1;2;0;0;0;0\n",
            "Sčítanie dopravy, riadok 1: hlavička má byť z;do;J;O;N;A, chýba v nej stĺpec N."},
        ZlyPripad{
            "hlavicka_navyse", "z;do;J;O;N;A;B\n",
            "Sčítanie dopravy, riadok 1: hlavička má byť z;do;J;O;N;A, stĺpec „B“ je navyše."},
        ZlyPripad{"rameno_mimo", kH + "1;2;0;1;0;0\n5;1;0;1;0;0\n",
                  "Sčítanie dopravy, riadok 3, stĺpec z: rameno 5 neexistuje, križovatka má "
                  "ramená 1 až 4."},
        ZlyPripad{"rameno_nula", kH + "1;0;0;1;0;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec do: rameno 0 neexistuje, križovatka má "
                  "ramená 1 až 4."},
        ZlyPripad{"neznamy_nazov", kH + "1;Žilina;0;1;0;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec do: rameno „Žilina“ križovatka nemá."},
        ZlyPripad{"prazdne_rameno", kH + ";2;0;1;0;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec z: chýba rameno."},
        ZlyPripad{"zaporny_pocet", kH + "1;2;0;-1;0;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec O: „-1“ nie je počet vozidiel."},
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
        ZlyPripad{"pocet_nad_rozsah", kH + "1;2;0;100001;0;0\n",
                  "Sčítanie dopravy, riadok 2, stĺpec O: počet 100001 je väčší ako 100000."},
        ZlyPripad{"jv_nad_rozsah", kH + "1;2;0;0;0;40000\n",
                  "Sčítanie dopravy, riadok 2, stĺpec A: pohyb má 120000,0 j.v./h, viac ako "
                  "100000."},
        ZlyPripad{"pohyb_dvakrat", kH + "1;2;0;1;0;0\n\nMartin;Centrum;0;2;0;0\n",
                  "Sčítanie dopravy, riadok 4, stĺpec do: pohyb z ramena 1 do ramena 2 je už na "
                  "riadku 2."},
        ZlyPripad{"chyba_az_na_konci", kH + "1;2;0;1;0;0\n2;3;0;1;0;0\n3;4;0;?;0;0\n",
                  "Sčítanie dopravy, riadok 4, stĺpec O: „?“ nie je počet vozidiel."}));

TEST(ScitanieDopravy, RovnakyNazovDvochRamienChceCislo)
{
    std::vector<Rameno> ramena = Ramena();
    ramena[2].Nazov = "Martin";
    const VysledokScitania v = CitajScitanie(kH + "Martin;2;0;1;0;0\n", ramena);
    ASSERT_TRUE(std::holds_alternative<std::string>(v));
    EXPECT_EQ(std::get<std::string>(v), "Sčítanie dopravy, riadok 2, stĺpec z: názov „Martin“ má "
                                        "viac ramien, uveďte číslo ramena.");
    EXPECT_TRUE(std::holds_alternative<MaticaPohybov>(CitajScitanie(kH + "3;2;0;1;0;0\n", ramena)));
}

TEST(ScitanieDopravy, PlnaMaticaNahradiStaruCelu)
{
    OkruznaKrizovatka o;
    o.Ramena = Ramena();
    o.Pohyby = MaticaPohybov(4, std::vector<double>(4, 7));
    EXPECT_EQ(NacitajScitanie(kH + "2;1;0;3;0;0\n", o), "");
    EXPECT_EQ(o.Pohyby[1][0], 3);
    EXPECT_EQ(o.Pohyby[0][1], 0) << "a movement missing from the count is 0, not the old value";
}

} // namespace
