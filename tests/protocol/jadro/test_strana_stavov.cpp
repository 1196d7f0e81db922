// A study's protocol of four traffic states on the recording surface: its
// pages in order, the states' summary table against each state computed as a
// roundabout of its own, the worst marks, the growth to a worse level checked
// by growing the state's movements, the derived states' rules; and a project
// of one state drawn as before.
#include "Priklady.h"
#include "ProtokolKrizovatky.h"
#include "Rezerva.h"
#include "StavyDopravy.h"
#include "StranaKrizovatky.h"
#include "StranaStavov.h"
#include "ZaznamPlochy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using Druh = StranaProtokoluKrizovatky::Druh;

std::vector<const Zaznam*> Texty(const ZaznamPlochy& plocha)
{
    std::vector<const Zaznam*> out;
    for (const Zaznam& z : plocha.zaznamy)
        if (z.druh == Zaznam::Druh::TextVPoli)
            out.push_back(&z);
    return out;
}

const Zaznam* Najdi(const ZaznamPlochy& plocha, std::string_view text)
{
    for (const Zaznam* z : Texty(plocha))
        if (z->text == text)
            return z;
    return nullptr;
}

bool Obsahuje(const ZaznamPlochy& plocha, std::string_view cast)
{
    const std::vector<const Zaznam*> t = Texty(plocha);
    return std::any_of(t.begin(), t.end(),
                       [&](const Zaznam* z) { return z->text.find(cast) != std::string::npos; });
}

// The texts on the line of the one that starts it, from the left.
std::vector<const Zaznam*> Riadok(const ZaznamPlochy& plocha, const Zaznam& prvy)
{
    std::vector<const Zaznam*> out;
    for (const Zaznam* z : Texty(plocha))
        if (std::abs(z->hore - prvy.hore) < 0.5 && z->vlavo >= prvy.vlavo - 0.5)
            out.push_back(z);
    std::sort(out.begin(), out.end(),
              [](const Zaznam* a, const Zaznam* b) { return a->vlavo < b->vlavo; });
    return out;
}

class StudiaStavov : public testing::Test {
protected:
    const ProjektKrizovatky projekt = SkusobnaStudia(5, "Žilina – obchvat, OK Hlinkova");
    const std::vector<PosudenieKrizovatky> stavy = PosudStavy(projekt, ",");
    // Each state as a roundabout of its own, computed apart from the study.
    std::vector<PosudenieKrizovatky> Samostatne() const
    {
        std::vector<PosudenieKrizovatky> out;
        for (std::size_t s = 0; s < projekt.Stavy.size(); ++s)
            out.push_back(PosudKrizovatku(KrizovatkaStavu(projekt, s), ","));
        return out;
    }
    ZaznamPlochy Suhrn() const
    {
        ZaznamPlochy plocha;
        KresliStranuProtokoluKrizovatky(plocha, {Druh::SuhrnStavov}, projekt, stavy, ",");
        return plocha;
    }
};

// The states' summary first, then state by state its summary and its entries'
// pages, as a project of that state alone has them.
TEST_F(StudiaStavov, StranyStavPoStave)
{
    ZaznamPlochy meradlo;
    const std::vector<StranaProtokoluKrizovatky> strany =
        StranyProtokoluKrizovatky(meradlo, projekt, stavy, ",");
    ASSERT_FALSE(strany.empty());
    EXPECT_EQ(strany.front().druh, Druh::SuhrnStavov);
    std::size_t i = 1;
    for (std::size_t s = 0; s < stavy.size(); ++s) {
        const OkruznaKrizovatka o = KrizovatkaStavu(projekt, s);
        ProjektKrizovatky samotny = ProjektJednehoStavu(o, projekt.Stavy[s].Nazov, 2026);
        std::vector<StranaProtokoluKrizovatky> ocakavane =
            StranyProtokoluKrizovatky(meradlo, samotny, {stavy[s]}, ",");
        for (StranaProtokoluKrizovatky& strana : ocakavane) {
            strana.stav = s;
            ASSERT_LT(i, strany.size());
            EXPECT_EQ(strany[i], strana) << "strana " << i;
            ++i;
        }
    }
    EXPECT_EQ(i, strany.size());
}

// Every cell holds the level and SV its state's entry has when that state is
// computed as a roundabout of its own; each entry's worst state is bold and
// marked, and it is the worst level in its column.
TEST_F(StudiaStavov, TabulkaAkoStavySamostatne)
{
    const ZaznamPlochy plocha = Suhrn();
    const std::vector<PosudenieKrizovatky> samostatne = Samostatne();
    const std::size_t n = projekt.Ramena.size();
    std::vector<int> oznacene(n, 0);
    for (std::size_t s = 0; s < samostatne.size(); ++s) {
        const Zaznam* stav = Najdi(plocha, std::to_string(s + 1) + "  " + projekt.Stavy[s].Nazov);
        ASSERT_NE(stav, nullptr) << s;
        // The cells, each with whether a mark stands before it.
        std::vector<const Zaznam*> riadok;
        std::vector<bool> znacky;
        bool dalsiaOznacena = false;
        for (const Zaznam* z : Riadok(plocha, *stav)) {
            if (z->text == kZnackaNajhorsieho) {
                dalsiaOznacena = true;
                continue;
            }
            riadok.push_back(z);
            znacky.push_back(dalsiaOznacena);
            dalsiaOznacena = false;
        }
        ASSERT_GE(riadok.size(), 2 + n) << s;
        EXPECT_EQ(riadok[1]->text, std::to_string(projekt.Stavy[s].Rok));
        for (std::size_t j = 0; j < n; ++j) {
            const PosudenieVjazdu& v = samostatne[s].vjazdy[j];
            ASSERT_TRUE(v.vypocet.Vykonany);
            const std::string& text = riadok[2 + j]->text;
            EXPECT_EQ(text, v.vysledky.Kvalita + " " + v.vypocet.Riadky[2]);
            const bool znacka = znacky[2 + j];
            EXPECT_EQ(riadok[2 + j]->tucne, znacka) << text;
            if (znacka) {
                ++oznacene[j];
                for (const PosudenieKrizovatky& iny : samostatne)
                    EXPECT_GE(v.vysledky.Kvalita, iny.vjazdy[j].vysledky.Kvalita) << j;
            }
        }
    }
    EXPECT_EQ(oznacene, std::vector<int>(n, 1));
}

// The worst cell of all is named with its level, its entry and its state.
TEST_F(StudiaStavov, NajhorsiVjazdMenovany)
{
    const SuhrnStavov suhrn = ZhrnStavy(Samostatne());
    ASSERT_TRUE(suhrn.NajhorsiVjazd && suhrn.NajhorsiStavVjazdu);
    const PosudenieVjazdu& v = stavy[*suhrn.NajhorsiStavVjazdu].vjazdy[*suhrn.NajhorsiVjazd];
    const ZaznamPlochy plocha = Suhrn();
    EXPECT_TRUE(Obsahuje(plocha, "Najhorší stupeň kvality dopravného prúdu: " + v.vysledky.Kvalita +
                                     " (SV " + v.vypocet.Riadky[2] + " %) – vjazd " +
                                     std::to_string(*suhrn.NajhorsiVjazd + 1) + "  " +
                                     projekt.Ramena[*suhrn.NajhorsiVjazd].Nazov + ", " +
                                     OznacenieStavu(projekt, *suhrn.NajhorsiStavVjazdu)));
}

// Each derived state's rule in words, a counted state said to be counted; the
// arms with their geometry.
TEST_F(StudiaStavov, PravidlaARamena)
{
    const ZaznamPlochy plocha = Suhrn();
    EXPECT_NE(
        Najdi(plocha, "odvodený zo stavu 1 (Ranná špička 2026) rastom 1,5 % ročne na rok 2046"),
        nullptr);
    EXPECT_NE(Najdi(plocha, "odvodený zo stavu 2 (Popoludňajšia špička 2026) rastom 1,5 % ročne "
                            "na rok 2046"),
              nullptr);
    int scitane = 0;
    for (const Zaznam* z : Texty(plocha))
        scitane += z->text == "sčítaná doprava";
    EXPECT_EQ(scitane, 2);
    for (std::size_t i = 0; i < projekt.Ramena.size(); ++i) {
        const Zaznam* rameno =
            Najdi(plocha, std::to_string(i + 1) + "  " + projekt.Ramena[i].Nazov);
        ASSERT_NE(rameno, nullptr) << i;
        const std::vector<const Zaznam*> riadok = Riadok(plocha, *rameno);
        ASSERT_EQ(riadok.size(), 6u);
        EXPECT_EQ(riadok[1]->text, TextVeliciny(Velicina::B, projekt.Ramena[i].B, ","));
        EXPECT_EQ(riadok[2]->text, std::to_string(projekt.Ramena[i].PruhyOkruhu));
        EXPECT_EQ(riadok[3]->text, std::to_string(projekt.Ramena[i].PruhyVjazdu));
    }
}

int Stupen(const PosudenieKrizovatky& p, std::size_t vjazd)
{
    return p.vjazdy[vjazd].vysledky.Kvalita.front() - 'A';
}

// The state's movements grown by the growth the page gives, a little less
// and a little more: below it no entry has reached the boundary's level, above
// it the named entry has.
TEST_F(StudiaStavov, RastNaHorsiStupenOveritelnyRastom)
{
    const ZaznamPlochy plocha = Suhrn();
    int sRastom = 0;
    for (std::size_t s = 0; s < stavy.size(); ++s) {
        const Zaznam* stav = Najdi(plocha, std::to_string(s + 1) + "  " + projekt.Stavy[s].Nazov);
        ASSERT_NE(stav, nullptr);
        const std::vector<const Zaznam*> riadok = Riadok(plocha, *stav);
        const std::optional<HorsiStupenStavu> h = HorsiStupen(stavy[s], ",");
        if (!h) {
            // Already beyond every boundary: an entry is full.
            EXPECT_EQ(riadok.back()->text, "-");
            bool plny = false;
            for (const PosudenieVjazdu& v : stavy[s].vjazdy)
                plny = plny || v.vysledky.SV >= 100 || v.vysledky.Kmax <= 0;
            EXPECT_TRUE(plny) << s;
            continue;
        }
        ++sRastom;
        // "C → D": the level D; its growth "+12,3 %".
        const int ciel = h->Hranica.back() - 'A';
        ASSERT_GE(ciel, 1) << h->Hranica;
        ASSERT_LT(ciel, 6) << h->Hranica;
        std::string rast = h->Rast;
        std::replace(rast.begin(), rast.end(), ',', '.');
        const double g = 1 + std::stod(rast) / 100;
        const std::size_t vjazd = std::stoul(h->Vjazd) - 1;
        const auto pri = [&](double faktor) {
            OkruznaKrizovatka o = KrizovatkaStavu(projekt, s);
            for (auto& pohyby : o.Pohyby)
                for (double& q : pohyby)
                    q *= faktor;
            return PosudKrizovatku(o, ",");
        };
        const PosudenieKrizovatky menej = pri(g - 0.002);
        for (std::size_t j = 0; j < menej.vjazdy.size(); ++j)
            EXPECT_LT(Stupen(menej, j), ciel) << "stav " << s << " vjazd " << j;
        EXPECT_GE(Stupen(pri(g + 0.002), vjazd), ciel) << "stav " << s;
        ASSERT_GE(riadok.size(), 2 + projekt.Ramena.size() + 3);
        EXPECT_EQ(riadok[riadok.size() - 3]->text, h->Hranica);
        EXPECT_EQ(riadok[riadok.size() - 2]->text, h->Vjazd);
        EXPECT_EQ(riadok[riadok.size() - 1]->text, h->Rast);
    }
    EXPECT_EQ(sRastom, 3);
}

// A state's pages name it in their heading; its entries' pages give its year
// as the assessed year and the state beside the entry's name.
TEST_F(StudiaStavov, StranyStavuMenujuStav)
{
    ZaznamPlochy suhrn;
    KresliStranuProtokoluKrizovatky(suhrn, {Druh::SuhrnBezObrazka, 0, 2}, projekt, stavy, ",");
    EXPECT_NE(Najdi(suhrn, "(SÚHRN VJAZDOV – stav 3: Ranná špička 2046, rok 2046)"), nullptr);
    ZaznamPlochy vjazd;
    KresliStranuProtokoluKrizovatky(vjazd, {Druh::Vjazd, 1, 3}, projekt, stavy, ",");
    EXPECT_TRUE(Obsahuje(vjazd, projekt.Ramena[1].Nazov + " – stav 4 (Popoludňajšia špička 2046)"));
    EXPECT_NE(Najdi(vjazd, "2046"), nullptr);
}

// Twelve states of eight arms: every text of the states' summary stays above
// the foot of the page, and every mark on it.
TEST_F(StudiaStavov, DvanastStavovNaStrane)
{
    ProjektKrizovatky velky = SkusobnaStudia(8, "Žilina – obchvat, OK Hlinkova");
    while (velky.Stavy.size() < kNajviacStavov)
        OdvodStav(velky, "Výhľad " + std::to_string(velky.Stavy.size()), velky.Stavy.size() % 2,
                  0.5 * static_cast<double>(velky.Stavy.size()),
                  2026 + static_cast<int>(velky.Stavy.size()));
    ZaznamPlochy plocha;
    KresliSuhrnStavov(plocha, velky, PosudStavy(velky, ","), ",");
    double paticka = 0;
    for (const Zaznam* z : Texty(plocha))
        paticka = std::max(paticka, z->hore);
    for (const Zaznam* z : Texty(plocha))
        if (z->hore < paticka - 0.5) {
            EXPECT_LT(z->hore + z->velkost, paticka - 2) << z->text;
        }
    EXPECT_NE(Najdi(plocha, "12  Výhľad 11"), nullptr);
    // Each entry's worst state keeps its mark, however narrow the columns of
    // eight entries and however long the SV.
    int znacky = 0;
    for (const Zaznam* z : Texty(plocha))
        znacky += z->text == kZnackaNajhorsieho;
    EXPECT_EQ(znacky, 8);
}

// A project of one state has no states' summary and its pages are drawn
// exactly as the roundabout's own: no state in any heading.
TEST(JedenStav, StranyAkoDoteraz)
{
    const OkruznaKrizovatka o = SkusobnaKrizovatka(4, "Žilina – obchvat, OK Hlinkova");
    const ProjektKrizovatky projekt = ProjektJednehoStavu(o, "Ranná špička", 2030);
    const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
    ZaznamPlochy meradlo;
    const std::vector<StranaProtokoluKrizovatky> strany =
        StranyProtokoluKrizovatky(meradlo, projekt, {p}, ",");
    const std::vector<StranaProtokoluKrizovatky> ocakavane = {
        {Druh::Suhrn}, {Druh::Vjazd, 0}, {Druh::Vjazd, 1}, {Druh::Vjazd, 2}, {Druh::Vjazd, 3}};
    ASSERT_EQ(strany, ocakavane);
    ZaznamPlochy suhrn;
    KresliStranuProtokoluKrizovatky(suhrn, strany[0], projekt, {p}, ",");
    ZaznamPlochy predtym;
    KresliSuhrnKrizovatky(predtym, o, p, ",", true);
    ASSERT_EQ(suhrn.zaznamy.size(), predtym.zaznamy.size());
    for (std::size_t i = 0; i < suhrn.zaznamy.size(); ++i)
        EXPECT_EQ(suhrn.zaznamy[i].text, predtym.zaznamy[i].text);
    EXPECT_NE(Najdi(suhrn, "(SÚHRN VJAZDOV)"), nullptr);
    ZaznamPlochy vjazd;
    KresliStranuProtokoluKrizovatky(vjazd, strany[1], projekt, {p}, ",");
    EXPECT_TRUE(Obsahuje(vjazd, o.Ramena[0].Nazov));
    EXPECT_FALSE(Obsahuje(vjazd, " – stav"));
}

} // namespace
