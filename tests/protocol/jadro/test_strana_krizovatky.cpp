// The summary page of a whole roundabout on the recording surface: the worst
// entry marked, and an eight-arm roundabout with long names and the largest
// flows kept within the page's tables.
#include "OkruznaKrizovatka.h"
#include "RozlozeniePdf.h"
#include "SkusobnaKrizovatka.h"
#include "StranaKrizovatky.h"
#include "ZaznamPlochy.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<Zaznam> Texty(const ZaznamPlochy& plocha)
{
    std::vector<Zaznam> out;
    for (const Zaznam& z : plocha.zaznamy)
        if (z.druh == Zaznam::Druh::TextVPoli)
            out.push_back(z);
    return out;
}

TEST(StranaKrizovatky, NajhorsiVjazdOramovanyATucny)
{
    OkruznaKrizovatka o = Krizovatka(4, 50, "Vjazd");
    o.Pohyby[2] = {300, 300, 300, 300}; // entry 3 takes the most and is the worst
    const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
    ASSERT_EQ(NajhorsiVjazd(p.vjazdy), 2u);
    ZaznamPlochy plocha;
    KresliSuhrnKrizovatky(plocha, o, p, ",", true);

    std::vector<Zaznam> hrube;
    for (const Zaznam& z : plocha.zaznamy)
        if (z.druh == Zaznam::Druh::Obrys && z.pero == 2)
            hrube.push_back(z);
    ASSERT_EQ(hrube.size(), 1u);
    // The row's own texts, and no other entry's, stand bold inside the frame.
    std::vector<std::string> tucneVRame;
    for (const Zaznam& t : Texty(plocha))
        if (t.hore >= hrube[0].hore && t.hore < hrube[0].hore + hrube[0].vyska)
            tucneVRame.push_back(t.tucne ? t.text : "netučné: " + t.text);
    ASSERT_FALSE(tucneVRame.empty());
    EXPECT_EQ(tucneVRame.front(), "3  Vjazd 3");
    EXPECT_NE(std::find(tucneVRame.begin(), tucneVRame.end(), p.vjazdy[2].vysledky.Kvalita),
              tucneVRame.end());
    for (const std::string& t : tucneVRame)
        EXPECT_EQ(t.rfind("netučné", 0), std::string::npos) << t;
    const auto texty = Texty(plocha);
    EXPECT_TRUE(std::any_of(texty.begin(), texty.end(), [&](const Zaznam& z) {
        return z.text == "Najhorší stupeň kvality dopravného prúdu: " +
                             p.vjazdy[2].vysledky.Kvalita + " – vjazd 3  Vjazd 3 (orámovaný)";
    }));
}

// The matrix's corner holds the one total of its row and column sums.
TEST(StranaKrizovatky, SucetMaticeVRohu)
{
    const OkruznaKrizovatka o = Krizovatka(5, 12.5, "V");
    const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
    ZaznamPlochy plocha;
    KresliSuhrnKrizovatky(plocha, o, p, ",", true);
    const auto texty = Texty(plocha);
    const auto pocet = [&](const std::string& text) {
        return std::count_if(texty.begin(), texty.end(),
                             [&](const Zaznam& z) { return z.text == text; });
    };
    EXPECT_EQ(pocet("312,5"), 1);    // 25 × 12.5
    EXPECT_EQ(pocet("62,5"), 5 + 5); // each arm's Me and Ma
}

// Eight arms with long names and the largest flows: every text stays within
// the tables' width and above the page's foot, shrunk or cut where it must be;
// the tables stand on A4 where an entry's centred page has its own.
TEST(StranaKrizovatky, OsemRamienSaZmestiNaStranu)
{
    const OkruznaKrizovatka o =
        Krizovatka(8, 100000, "Vjazd od veľmi vzdialeného mesta za horami a dolinami");
    const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
    ZaznamPlochy plocha;
    KresliSuhrnKrizovatky(plocha, o, p, ",", true);
    double najnizsie = 0;
    for (const Zaznam& t : Texty(plocha)) {
        const double sirka = ZaznamPlochy::Sirka(t.text, t.velkost, 72);
        EXPECT_LE(t.naStred ? t.vlavo + (t.sirka + sirka) / 2 : t.vlavo + sirka,
                  kPosunVjazduX + kSirkaStranyPdf - 45 + 1e-9)
            << t.text;
        if (t.text.rfind("Spracované", 0) != 0)
            najnizsie = std::max(najnizsie, t.hore + t.velkost);
    }
    EXPECT_LT(najnizsie, 770 + kPosunVjazduY);
}

} // namespace
