// The study's workbook read back by openpyxl and xlsx2csv, which nobody here
// wrote: every cell a number where the window shows one, with the window's
// decimals, every text as the window words it; the sheets' names as a
// spreadsheet takes them; and a failed write that leaves the earlier file.
#include "ChybaSuboru.h"
#include "DocasnyPriecinok.h"
#include "FormatCisel.h"
#include "ZapisZosita.h"
#include "ZositStudie.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using Priecinok = DocasnyPriecinok;

// A morning and an afternoon count and the morning grown to 2046.
ProjektKrizovatky TriStavy()
{
    // State 0 is this four-arm roundabout. Arm index 2 gets 3 entry lanes, so one arm differs from
    // the rest.
    OkruznaKrizovatka k;
    k.Stavba = "OK Hlinkova";
    k.Rok = "2026";
    for (const char* nazov : {"Sever", "Východ", "Juh", "Západ"}) {
        Rameno r;
        r.Nazov = nazov;
        r.B = 18.5;
        r.Peso = 20;
        k.Ramena.push_back(r);
    }
    k.Ramena[2].PruhyVjazdu = 3;
    // Fractional flows such as 120.5, and 44.25 in the afternoon, give cells whose numbers need
    // their decimals in the sheet.
    k.Pohyby = {{0, 120.5, 210, 40}, {80, 0, 120, 160}, {150, 60, 10, 90}, {40, 110, 130, 0}};
    // The project starts with one state and then gets a second one. That state's roundabout is
    // read out, given afternoon flows and stored back at index 1 with ZapisStav.
    ProjektKrizovatky p = ProjektJednehoStavu(k, "Ranná špička 2026", 2026);
    PridajStav(p, "Popoludňajšia špička 2026", 2026);
    OkruznaKrizovatka popoludnie = KrizovatkaStavu(p, 1);
    popoludnie.Pohyby = {
        {0, 220, 110, 44.25}, {90, 0, 220, 60}, {50, 160, 0, 190}, {140, 10, 30, 0}};
    ZapisStav(p, 1, popoludnie);
    // The third state is derived from state 0 with 1.5 and the year 2046. The expected sheet names
    // below list it last.
    OdvodStav(p, "Ranná špička 2046", 0, 1.5, 2046);
    return p;
}

// Collects the command's whole standard output in 4096-byte reads. A failed popen gives an empty
// string, and pclose's status is not looked at, so a failing tool shows up as missing lines in the
// comparison.
std::string Spusti(const std::string& prikaz)
{
    std::string vystup;
    if (FILE* f = popen(prikaz.c_str(), "r")) {
        char buf[4096];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, f))
            vystup.append(buf, n);
        pclose(f);
    }
    return vystup;
}

// An exit status of 0 means python3 could import openpyxl. All output is discarded.
bool MaOpenpyxl()
{
    return std::system("/usr/bin/python3 -c 'import openpyxl' >/dev/null 2>&1") == 0;
}

// Every cell of every sheet as openpyxl reads it, one a line:
// sheet <TAB> row <TAB> column <TAB> n|s <TAB> value <TAB> number format <TAB> bold.
std::string Bunky(const fs::path& subor)
{
    // Numbers go through repr(float(...)), so an int cell and a float cell print alike. Cells
    // whose value is None are skipped, and bold is written as 1 or 0.
    const std::string skript = "import sys, openpyxl\n"
                               "wb = openpyxl.load_workbook(sys.argv[1])\n"
                               "for ws in wb.worksheets:\n"
                               "  for row in ws.iter_rows():\n"
                               "    for c in row:\n"
                               "      if c.value is None: continue\n"
                               "      t = 'n' if isinstance(c.value, (int, float)) else 's'\n"
                               "      v = repr(float(c.value)) if t == 'n' else c.value\n"
                               "      sys.stdout.write('%s\\t%d\\t%d\\t%s\\t%s\\t%s\\t%d\\n' % "
                               "(ws.title, c.row, c.column, t, v, "
                               "c.number_format, 1 if c.font.b else 0))\n";
    // The script is written next to the workbook, and both paths are quoted in single quotes, so a
    // name with a space or "š" reaches Python as one argument.
    const fs::path py = subor.parent_path() / "bunky.py";
    std::ofstream(py) << skript;
    return Spusti("/usr/bin/python3 '" + py.string() + "' '" + subor.string() + "'");
}

TEST(ZositStudie, KazdaBunkaAkoVOkne)
{
    if (!MaOpenpyxl())
        GTEST_SKIP() << "python3-openpyxl chýba";
    Priecinok priecinok;
    const ProjektKrizovatky p = TriStavy();
    // Every state is assessed with "," as the decimal separator, and the workbook is built with
    // the same one, so each cell's text uses a comma.
    const std::vector<PosudenieKrizovatky> stavy = PosudStavy(p, ",");
    const Zosit zosit = ZositStudie(p, stavy, ",");
    const fs::path subor = priecinok.cesta / "štúdia.xlsx";
    ZapisZosit(subor, zosit);

    // What was meant, in the reader's words.
    std::ostringstream ocakavane;
    // The expected lines use MenaHarkov's names because openpyxl reports each sheet by the title
    // stored in the file.
    const std::vector<std::string> mena = MenaHarkov(zosit);
    std::size_t cisel = 0;
    for (std::size_t h = 0; h < zosit.size(); ++h)
        for (std::size_t r = 0; r < zosit[h].Riadky.size(); ++r)
            for (std::size_t s = 0; s < zosit[h].Riadky[r].size(); ++s) {
                const BunkaZosita& b = zosit[h].Riadky[r][s];
                // A cell with neither a number nor a text has no expected line, matching the
                // script's skip of cells openpyxl reads as None.
                if (!b.Cislo && b.Text.empty())
                    continue;
                // openpyxl counts rows and columns from 1.
                ocakavane << mena[h] << '\t' << r + 1 << '\t' << s + 1 << '\t';
                if (b.Cislo) {
                    ++cisel;
                    // The number the spreadsheet holds, shown with the cell's decimals,
                    // is the window's text.
                    EXPECT_EQ(FormatPevne(*b.Cislo, b.Desatinne, ","), b.Text)
                        << mena[h] << " " << r + 1 << ":" << s + 1;
                    char hodnota[64];
                    // %.17g gives enough digits to recover the double exactly. The value is still
                    // compared numerically below.
                    std::snprintf(hodnota, sizeof hodnota, "%.17g", *b.Cislo);
                    // The expected number format is "0" for no decimals, otherwise "0." and one
                    // zero per decimal. For example, 2 decimals give "0.00".
                    ocakavane << "n\t" << hodnota << '\t'
                              << (b.Desatinne ? "0." + std::string(std::size_t(b.Desatinne), '0')
                                              : "0");
                } else {
                    ocakavane << "s\t" << b.Text << "\tGeneral";
                }
                ocakavane << '\t' << (b.Tucne ? 1 : 0) << '\n';
            }
    // Guards against a workbook that is almost empty, where the line-by-line comparison would pass
    // with little to check.
    ASSERT_GT(cisel, 100u);

    // The numbers compare as numbers: each side writes them its own way.
    std::istringstream precitane(Bunky(subor));
    std::istringstream meno(ocakavane.str());
    std::string a, b;
    std::size_t riadkov = 0;
    // Lines are paired in order. The expected ones go sheet by sheet, row by row, left to right,
    // so openpyxl's worksheets and iter_rows must yield the cells in that same order.
    while (std::getline(meno, a)) {
        ASSERT_TRUE(std::getline(precitane, b)) << "chýba: " << a;
        ++riadkov;
        // Splits on tabs. A text that held a tab would give more than 7 fields and fail the size
        // check.
        const auto polia = [](const std::string& t) {
            std::vector<std::string> out;
            std::istringstream is(t);
            for (std::string pole; std::getline(is, pole, '\t');)
                out.push_back(pole);
            return out;
        };
        const std::vector<std::string> pa = polia(a), pb = polia(b);
        ASSERT_EQ(pa.size(), 7u) << a;
        ASSERT_EQ(pb.size(), 7u) << b;
        // Sheet, row, column, kind, number format and bold must match as strings. Only field 4,
        // the value, is handled apart.
        for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u})
            EXPECT_EQ(pb[i], pa[i]) << b;
        // EXPECT_DOUBLE_EQ allows a few units in the last place, since Python's repr and %.17g may
        // spell the same double differently.
        if (pa[3] == "n")
            EXPECT_DOUBLE_EQ(std::stod(pb[4]), std::stod(pa[4])) << b;
        else
            EXPECT_EQ(pb[4], pa[4]) << b;
    }
    // A leftover line is a cell that the file holds but the Zosit does not.
    EXPECT_FALSE(std::getline(precitane, b)) << "navyše: " << b;
    EXPECT_GT(riadkov, 200u);

    // The summary: each entry's worst state, the design year, in bold.
    EXPECT_EQ(mena, (std::vector<std::string>{"Súhrn", "Ranná špička 2026",
                                              "Popoludňajšia špička 2026", "Ranná špička 2046"}));
    // ZhrnStavy gives each entry the index of its worst state, and NajhorsiStav[0] must be set for
    // entry 0. In the summary, each state takes two columns after the label column, as the
    // xlsx2csv header shows. So the worst state's first column is 1 + 2 × index, and it must be
    // bold and hold that state's Kvalita for entry 0.
    const SuhrnStavov najhorsie = ZhrnStavy(stavy);
    // Row 6, counted from 0, is the summary row that this test takes as entry 0's row.
    const auto& riadokSevera = zosit[0].Riadky[6];
    const std::size_t stav = *najhorsie.NajhorsiStav[0];
    EXPECT_TRUE(riadokSevera[1 + 2 * stav].Tucne);
    EXPECT_EQ(riadokSevera[1 + 2 * stav].Text, stavy[stav].vjazdy[0].vysledky.Kvalita);
}

TEST(ZositStudie, Xlsx2csvCitaSuhrn)
{
    if (std::system("xlsx2csv --help >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xlsx2csv chýba";
    Priecinok priecinok;
    const ProjektKrizovatky p = TriStavy();
    const fs::path subor = priecinok.cesta / "a.xlsx";
    ZapisZosit(subor, ZositStudie(p, PosudStavy(p, ","), ","));
    // -n Súhrn selects the summary sheet by name. Its header gives each state's name followed by
    // an empty cell, because each state spans two columns.
    const std::string csv = Spusti("xlsx2csv -n Súhrn '" + subor.string() + "'");
    EXPECT_NE(csv.find("Vjazd,Ranná špička 2026,,Popoludňajšia špička 2026,,Ranná špička 2046"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("Najhoršie: rameno"), std::string::npos) << csv;
}

// One case: the names given to the sheets and the names MenaHarkov must return for them.
struct MenoHarku {
    const char* nazov;
    std::vector<std::string> nazvy;
    std::vector<std::string> mena;
};

class MenaHarkovZosita : public ::testing::TestWithParam<MenoHarku> {};

TEST_P(MenaHarkovZosita, AkoIchTabulkaPrijme)
{
    Zosit zosit;
    for (const std::string& n : GetParam().nazvy)
        zosit.push_back({n, {}});
    EXPECT_EQ(MenaHarkov(zosit), GetParam().mena);
}

const MenoHarku kMenaHarkov[] = {
    {"zakazane_znaky", {"Ranná: 7/8 [h]?*\\"}, {"Ranná_ 7_8 _h____"}},
    {"prazdny", {"", "''"}, {"Hárok 1", "Hárok 2"}},
    {"dlhy_po_znakoch",
     {"Popoludňajšia špička 2046 – výhľad k roku", "Popoludňajšia špička 2046 – výhľad k roku"},
     {"Popoludňajšia špička 2046 – výh", "Popoludňajšia špička 2046 – (2)"}},
    {"rovnake_bez_velkosti", {"Súhrn", "SÚHRN", "súhrn"}, {"Súhrn", "SÚHRN (2)", "súhrn (3)"}},
};

INSTANTIATE_TEST_SUITE_P(Zosit, MenaHarkovZosita, ::testing::ValuesIn(kMenaHarkov),
                         [](const auto& p) { return std::string(p.param.nazov); });

TEST(ZositStudie, NeuspesnyZapisNechaPredchadzajuciSubor)
{
    Priecinok priecinok;
    const fs::path subor = priecinok.cesta / "a.xlsx";
    std::ofstream(subor) << "pôvodný";
    // With only owner read permission, ZapisZosit cannot write the file and must throw
    // ChybaSuboru.
    fs::permissions(subor, fs::perms::owner_read);
    EXPECT_THROW(ZapisZosit(subor, ZositSuhrnu({}, ",")), ChybaSuboru);
    // Write permission is given back before the file is read and the folder is listed.
    fs::permissions(subor, fs::perms::owner_all);
    std::ifstream f(subor);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "pôvodný");
    // Exactly one entry must remain, the original file. A write that left a partial or temporary
    // file beside it fails here.
    EXPECT_EQ(std::distance(fs::directory_iterator(priecinok.cesta), fs::directory_iterator()), 1);
}

} // namespace
