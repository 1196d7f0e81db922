// The PDF page and the printed page's scale on the recording surface, without Qt.
#include "KresliProtokol.h"
#include "MierkaStrany.h"
#include "Priklady.h"
#include "RozlozeniePdf.h"
#include "RozsahKresby.h"
#include "StranaPdf.h"
#include "ZaznamPlochy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<Zaznam> Druhu(const ZaznamPlochy& plocha, Zaznam::Druh druh)
{
    std::vector<Zaznam> vybrane;
    for (const Zaznam& z : plocha.zaznamy)
        if (z.druh == druh)
            vybrane.push_back(z);
    return vybrane;
}

class StranaPdf : public ::testing::Test {
protected:
    ZaznamPlochy Nakresli(const Zadanie& zadanie)
    {
        ZaznamPlochy plocha;
        KresliStranuPdf(plocha, zadanie, VysledkyProtokolu(), ",");
        return plocha;
    }
};

// Every frame of the table as an outline where the table puts it, with its
// line width; the page draws nothing else but outlines and texts in boxes.
TEST_F(StranaPdf, ObdlznikyAkoVTabulke)
{
    const ZaznamPlochy plocha = Nakresli(PrikladProtokolu());
    const auto obrysy = Druhu(plocha, Zaznam::Druh::Obrys);
    ASSERT_EQ(obrysy.size(), ObdlznikyPdf().size());
    for (std::size_t i = 0; i < obrysy.size(); ++i) {
        const ObdlznikPdf& o = ObdlznikyPdf()[i];
        SCOPED_TRACE(std::string(o.nazov));
        EXPECT_EQ(obrysy[i].vlavo, o.vlavo);
        EXPECT_EQ(obrysy[i].hore, o.hore);
        EXPECT_EQ(obrysy[i].sirka, o.sirka);
        EXPECT_EQ(obrysy[i].vyska, o.vyska);
        EXPECT_EQ(obrysy[i].pero, o.ciara);
    }
    for (const Zaznam& z : plocha.zaznamy)
        EXPECT_TRUE(z.druh == Zaznam::Druh::Obrys || z.druh == Zaznam::Druh::TextVPoli);
}

// Every label that has a text stands in its box, in the protocol's face at its
// size and weight, left or centred as the table says, and shows what the
// table's text for it is (all of the example's values fit their labels).
TEST_F(StranaPdf, NapisyAkoVTabulke)
{
    const Zadanie zadanie = PrikladProtokolu();
    const ZaznamPlochy plocha = Nakresli(zadanie);
    const auto texty = Druhu(plocha, Zaznam::Druh::TextVPoli);
    std::size_t i = 0;
    for (const NapisPdf& n : NapisyPdf()) {
        const std::string obsah = TextNapisu(n, zadanie, VysledkyProtokolu(), ",");
        if (obsah.empty())
            continue;
        SCOPED_TRACE(std::string(n.nazov));
        ASSERT_LT(i, texty.size());
        const Zaznam& t = texty[i++];
        EXPECT_EQ(t.text, obsah);
        EXPECT_EQ(t.pismo, kPismoProtokolu);
        EXPECT_EQ(t.velkost, n.velkost);
        EXPECT_EQ(t.tucne, n.tucne);
        EXPECT_EQ(t.naStred, n.naStred);
        EXPECT_EQ(t.vlavo, n.vlavo);
        EXPECT_EQ(t.hore, n.hore);
        EXPECT_EQ(t.sirka, n.sirka);
    }
    EXPECT_EQ(i, texty.size());
}

// Pen and face are chosen before the first item that needs them.
TEST_F(StranaPdf, NajprvPeroAPismo)
{
    const ZaznamPlochy plocha = Nakresli(PrikladProtokolu());
    const auto& v = plocha.volania;
    const auto prve = [&](const std::string& co) { return std::find(v.begin(), v.end(), co); };
    ASSERT_NE(prve("obrys"), v.end());
    ASSERT_NE(prve("text v poli"), v.end());
    EXPECT_LT(prve("pero 0"), prve("obrys"));
    EXPECT_LT(prve("pismo " + std::string(kPismoProtokolu)), prve("text v poli"));
}

// A value wider than its label shrinks, and below the smallest size is cut
// with "…", so that it ends inside the label; a fixed text is never fitted.
TEST_F(StranaPdf, DlhaHodnotaVmestenaPevnyTextNie)
{
    Zadanie zadanie = PrikladProtokolu();
    zadanie.Stavba = std::string(150, 'X');
    zadanie.Autor = std::string(70, 'A');
    const ZaznamPlochy plocha = Nakresli(zadanie);
    const auto najdi = [&](std::string_view nazov) {
        for (const NapisPdf& n : NapisyPdf())
            if (n.nazov == nazov)
                return n;
        ADD_FAILURE() << nazov;
        return NapisPdf{};
    };
    for (const Zaznam& t : Druhu(plocha, Zaznam::Druh::TextVPoli)) {
        if (t.hore == najdi("plStavba").hore && t.vlavo == najdi("plStavba").vlavo) {
            EXPECT_EQ(t.velkost, 6.0);
            EXPECT_TRUE(t.text.ends_with("…")) << t.text;
            EXPECT_LE(ZaznamPlochy::Sirka(t.text, t.velkost, 72), t.sirka);
        }
        if (t.hore == najdi("plAutor").hore && t.vlavo == najdi("plAutor").vlavo) {
            EXPECT_LT(t.velkost, 12.0);
            EXPECT_EQ(t.text, zadanie.Autor);
            EXPECT_LE(ZaznamPlochy::Sirka(t.text, t.velkost, 72), t.sirka);
        }
    }
    const NapisPdf kredit = najdi("PRLabel16");
    const auto texty = Druhu(plocha, Zaznam::Druh::TextVPoli);
    const auto k = std::find_if(texty.begin(), texty.end(),
                                [&](const Zaznam& t) { return t.text == kredit.text; });
    ASSERT_NE(k, texty.end());
    EXPECT_EQ(k->velkost, kredit.velkost);
}

// A three-lane entry shows a dash for k_zk and K_e,p.
TEST_F(StranaPdf, TriPruhyPomlcka)
{
    Zadanie zadanie = PrikladProtokolu();
    zadanie.PruhyVjazdu = 3;
    const ZaznamPlochy plocha = Nakresli(zadanie);
    for (const NapisPdf& n : NapisyPdf()) {
        if (n.nazov != "plKzk" && n.nazov != "plKe")
            continue;
        const auto texty = Druhu(plocha, Zaznam::Druh::TextVPoli);
        const auto t = std::find_if(texty.begin(), texty.end(), [&](const Zaznam& z) {
            return z.vlavo == n.vlavo && z.hore == n.hore;
        });
        ASSERT_NE(t, texty.end()) << n.nazov;
        EXPECT_EQ(t->text, "-") << n.nazov;
    }
}

// The whole drawing, frames with their lines and centred texts, lies on the
// 590 x 825 point page.
TEST_F(StranaPdf, CelaNaStrane)
{
    ZaznamPlochy meradlo;
    RozsahKresby rozsah(meradlo);
    KresliStranuPdf(rozsah, PrikladProtokolu(), VysledkyProtokolu(), ",");
    EXPECT_TRUE(meradlo.zaznamy.empty()); // it only measured
    EXPECT_GT(rozsah.Vpravo(), 500);
    EXPECT_LE(rozsah.Vpravo(), kSirkaStranyPdf);
    EXPECT_GT(rozsah.Dole(), 780);
    EXPECT_LE(rozsah.Dole(), kVyskaStranyPdf);
}

struct PripadMierky {
    const char* nazov;
    int sirka, vyska;
    int sx, sy;
};

class ZakladnaMierkaTest : public ::testing::TestWithParam<PripadMierky> {};

TEST_P(ZakladnaMierkaTest, PolovicaKParnej)
{
    const auto& p = GetParam();
    EXPECT_EQ(ZakladnaMierka(p.sirka, p.vyska),
              (MierkaStrany{static_cast<double>(p.sx), static_cast<double>(p.sy), 1}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tabulka, ZakladnaMierkaTest, ::testing::Values(
    PripadMierky{"Dpi600NaVysku",      4760, 6814, 6, 6},
    PripadMierky{"Dpi300NaVysku",      2380, 3407, 3, 3},
    PripadMierky{"Dpi600NaSirku",      6814, 4760, 9, 5},
    PripadMierky{"PolovicaKParnej2",   1875, 2625, 2, 2},
    PripadMierky{"PolovicaKParnej4",   2625, 3675, 4, 4},
    PripadMierky{"JedenAPol",          1125, 1575, 2, 2},
    PripadMierky{"TesnePodPolovicou",  1124, 1574, 1, 1},
    PripadMierky{"TesneNadPolovicou",  1876, 2626, 3, 3},
    PripadMierky{"MalaStrana",          374,  524, 0, 0},
    PripadMierky{"PresnePol",           375,  525, 0, 0},
    PripadMierky{"NadPol",              376,  526, 1, 1},
    PripadMierky{"Nulova",                0,    0, 0, 0}
), [](const ::testing::TestParamInfo<PripadMierky>& riadok) { return std::string(riadok.param.nazov); });
// clang-format on

// A byte the file's code page leaves undefined is shown on the page and in the
// PDF as U+FFFD in each identification text, never dropped nor sent as a
// control character.
TEST(NedefinovanyBajt, StranaAPdfUkazuNahradu)
{
    Zadanie zadanie = PrikladProtokolu();
    for (std::string* text :
         {&zadanie.Stavba, &zadanie.Vjazd, &zadanie.Rok, &zadanie.Datum, &zadanie.Autor})
        *text = "A\xC2\x81"
                "B";
    ZaznamPlochy strana;
    KresliProtokol(strana, Variant::Strana, ZakladnaMierka(600, 800), zadanie, VysledkyProtokolu(),
                   ",");
    ZaznamPlochy pdf;
    KresliStranuPdf(pdf, zadanie, VysledkyProtokolu(), ",");
    for (const ZaznamPlochy* plocha : {&strana, &pdf}) {
        int nahrady = 0;
        for (const Zaznam& z : plocha->zaznamy) {
            EXPECT_EQ(z.text.find("\xC2\x81"), std::string::npos) << z.text;
            nahrady += z.text == "A\xEF\xBF\xBD"
                                 "B";
        }
        EXPECT_EQ(nahrady, 5);
    }
}

} // namespace
