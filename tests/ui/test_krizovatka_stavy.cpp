// The roundabout window's traffic states offscreen: the selector's commands
// and their Undo, a derived state's matrix shown read-only under its rule,
// the source's count reaching the state grown from it, and the summary of
// every entry in every state.
#include "FalosneDialogy.h"
#include "FormatCisel.h"
#include "Pisanie.h"
#include "Pracovisko.h"
#include "SuborKrizovatky.h"
#include "TfKrizovatka.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

QString Oddelovac()
{
    return QLocale().decimalPoint();
}

// Builds a counted state for 2026 with no pedestrians on any of the four arms and a zero diagonal.
// Each other flow from row z to column d is 100 + 10·z + d, multiplied by faktor. For example, row
// 1, column 2 is 112, and with faktor 2.5 the 0→1 flow 101 becomes 252.5.
StavDopravy Scitany(const char* nazov, double faktor)
{
    StavDopravy s;
    s.Nazov = nazov;
    s.Rok = 2026;
    s.Chodci = std::vector<std::int32_t>(4, 0);
    s.Pohyby = {{0, 101, 102, 103}, {110, 0, 112, 113}, {120, 121, 0, 123}, {130, 131, 132, 0}};
    for (auto& riadok : s.Pohyby)
        for (double& q : riadok)
            q *= faktor;
    return s;
}

// Builds a 2046 state with no matrix of its own, grown from the state at zero-based index zo at
// 1.5 per year. The window shows index 0 as "stavu 1".
StavDopravy Odvodeny(const char* nazov, std::size_t zo)
{
    StavDopravy s;
    s.Nazov = nazov;
    s.Rok = 2046;
    s.Odvodenie = OdvodenieStavu{zo, 1.5};
    return s;
}

// A morning and an afternoon counted in 2026, each grown to 2046 by 1,5 % a year.
ProjektKrizovatky Studia()
{
    ProjektKrizovatky p;
    p.Stavba = "Hlinkova";
    p.Rok = "2046";
    for (const char* nazov : {"Sever", "Východ", "Juh", "Západ"}) {
        Rameno r;
        r.Nazov = nazov;
        r.B = 20;
        p.Ramena.push_back(r);
    }
    // The order is relied on by every test: indices 0 and 1 are counted, index 2 grows from 0 and
    // index 3 from 1. kStyriStavy spells out the selector texts this order gives.
    p.Stavy = {Scitany("Ranná špička 2026", 1), Scitany("Popoludňajšia špička 2026", 2.5),
               Odvodeny("Ranná špička 2046", 0), Odvodeny("Popoludňajšia špička 2046", 1)};
    return p;
}

// Wraps a TfKrizovatka on the shared workspace's fake dialogs and loads a project into it through
// the window's own open command.
struct Okno : Pracovisko {
    // Declared after the base, so dialogy and obsluha already exist when the window is built from
    // them.
    TfKrizovatka k{dialogy, obsluha, okno.PopisyMriezky()};
    // Holds the written project file and removes it when the Okno is destroyed.
    QTemporaryDir priecinok;

    explicit Okno(const ProjektKrizovatky& projekt = Studia())
    {
        // The project is saved to disk and opened like a user would, so the window starts from a
        // loaded file rather than from memory.
        const QString cesta = priecinok.filePath(QStringLiteral("studia.okr"));
        ZapisKrizovatku(cesta.toStdString(), projekt);
        dialogy.SuboryOtvorit << cesta;
        Spusti("mnOtvor");
        // Drops the open dialog's record, so each test's checks on dialogy.Volania see only the
        // calls that the test itself causes.
        dialogy.Volania.clear();
    }
    // Triggers the action that has this object name.
    void Spusti(const char* akcia) { k.findChild<QAction*>(QLatin1String(akcia))->trigger(); }
    void Klikni(const char* tlacidlo)
    {
        auto* bt = k.findChild<QPushButton*>(QLatin1String(tlacidlo));
        QVERIFY2(bt, tlacidlo);
        // A click on a disabled button would do nothing, so an enabled check here keeps a command
        // test from passing for the wrong reason.
        QVERIFY2(bt->isEnabled(), tlacidlo);
        QTest::mouseClick(bt, Qt::LeftButton);
    }
    QComboBox& Stavy() { return *k.findChild<QComboBox*>(QStringLiteral("cbStav")); }
    QStringList Polozky()
    {
        QStringList polozky;
        for (int i = 0; i < Stavy().count(); ++i)
            polozky << Stavy().itemText(i);
        return polozky;
    }
    // Calls the global Vyber on the selector, not this member, which has the same name.
    void Vyber(int stav) { ::Vyber(Stavy(), stav); }
    QTableWidget& Mriezka(const char* meno) { return *k.findChild<QTableWidget*>(meno); }
    // Returns the editor placed in the movement grid at row z, column d.
    CisloPole& Pohyb(int z, int d)
    {
        return *qobject_cast<CisloPole*>(Mriezka("sgPohyby").cellWidget(z, d));
    }
    QLabel& Pravidlo() { return *k.findChild<QLabel*>(QStringLiteral("lbPravidlo")); }
    // Gives the text a matrix cell is expected to show: one decimal place with the locale's
    // separator.
    QString Cislo(double hodnota)
    {
        return QString::fromStdString(FormatPevne(hodnota, 1, Oddelovac().toStdString()));
    }
    // Gives the text a result grid is expected to show for SV.
    QString Sv(double hodnota)
    {
        return QString::fromStdString(
            FormatVeliciny(Velicina::SV, hodnota, Vystup::Mriezka, Oddelovac().toStdString()));
    }
};

// Each selector entry is the position plus one, the name, and the year in parentheses.
const QStringList kStyriStavy = {
    QStringLiteral("1. Ranná špička 2026 (2026)"),
    QStringLiteral("2. Popoludňajšia špička 2026 (2026)"),
    QStringLiteral("3. Ranná špička 2046 (2046)"),
    QStringLiteral("4. Popoludňajšia špička 2046 (2046)"),
};

// One command of the selector with the answers its dialogs get.
struct PrikazStavu {
    // Used as the data row's tag.
    const char* nazov;
    std::function<void(Okno&)> prikaz;
    // The selector texts expected once the command has run.
    QStringList po;
    // The selector index expected once the command has run.
    int vybranyPo;
};

QList<PrikazStavu> PrikazyStavov()
{
    // Copies the four starting texts and replaces the one at index with text, for commands that
    // change only one entry.
    const auto zmenene = [](int index, const QString& text) {
        QStringList po = kStyriStavy;
        po[index] = text;
        return po;
    };
    // Each command starts with state 0 selected, as opened. Each expected selection follows the
    // state that the command added, changed or moved.
    return {
        {"Pridať stav", [](Okno& o) { o.Klikni("btPridajStav"); },
         kStyriStavy + QStringList{QStringLiteral("5. Stav 1 (2026)")}, 4},
        {"Odvodiť stav",
         [](Okno& o) {
             // The dialog answers with source index 1, growth −0.75, year 2036 and a name. The new
             // fifth entry takes that name and year.
             o.dialogy.Odvodenia << OdvodenieStavuDialogu{1, -0.75, 2036,
                                                          QStringLiteral("Popoludnie 2036")};
             o.Klikni("btOdvodStav");
         },
         kStyriStavy + QStringList{QStringLiteral("5. Popoludnie 2036 (2036)")}, 4},
        {"Premenovať",
         [](Okno& o) {
             // The spaces around the typed name are expected to be trimmed, so the entry reads "1.
             // Ráno 2026 (2026)".
             o.dialogy.ZadaneTexty << QStringLiteral("  Ráno 2026 ");
             o.Klikni("btPremenujStav");
         },
         zmenene(0, QStringLiteral("1. Ráno 2026 (2026)")), 0},
        {"Rok stavu",
         [](Okno& o) { o.k.findChild<QSpinBox*>(QStringLiteral("edRokStavu"))->setValue(2030); },
         zmenene(0, QStringLiteral("1. Ranná špička 2026 (2030)")), 0},
        {"Odobrať",
         [](Okno& o) {
             // Index 3 is the last derived state, which no other state grows from, so it can be
             // removed. Three entries stay, and the selection moves to index 2.
             o.Vyber(3);
             o.Klikni("btOdoberStav");
         },
         kStyriStavy.mid(0, 3), 2},
        {"Posunúť nižšie",
         [](Okno& o) { o.Klikni("btStavDole"); },
         {QStringLiteral("1. Popoludňajšia špička 2026 (2026)"),
          QStringLiteral("2. Ranná špička 2026 (2026)"), kStyriStavy[2], kStyriStavy[3]},
         1},
        {"Posunúť vyššie",
         [](Okno& o) {
             // Moving index 3 up swaps the last two entries. The leading number stays tied to the
             // position, so "4. " becomes "3. " and "3. " becomes "4. ".
             o.Vyber(3);
             o.Klikni("btStavHore");
         },
         {kStyriStavy[0], kStyriStavy[1], kStyriStavy[3].mid(3).prepend(QStringLiteral("3. ")),
          kStyriStavy[2].mid(3).prepend(QStringLiteral("4. "))},
         2},
    };
}

} // namespace

// Each slot builds its own Okno from Studia, so no window, file or undo history carries over from
// one test to the next.
class TestKrizovatkaStavy : public QObject {
    Q_OBJECT

private slots:
    // Each command shows its outcome in the selector, and Späť and Znova take
    // it back and bring it again, the selected state's matrix with them.
    void PrikazySpatAZnova_data()
    {
        // Only the index goes into the data. A test row looks its command up again, because the
        // struct holds a std::function.
        QTest::addColumn<int>("riadok");
        const QList<PrikazStavu> prikazy = PrikazyStavov();
        for (int i = 0; i < prikazy.size(); ++i)
            QTest::newRow(prikazy[i].nazov) << i;
    }
    void PrikazySpatAZnova()
    {
        QFETCH(int, riadok);
        // PrikazyStavov is rebuilt for this row, and the row's command is taken from it by index.
        const PrikazStavu prikaz = PrikazyStavov().at(riadok);
        Okno o;
        QCOMPARE(o.Polozky(), kStyriStavy);
        QCOMPARE(o.Stavy().currentIndex(), 0);
        prikaz.prikaz(o);
        QCOMPARE(o.Polozky(), prikaz.po);
        QCOMPARE(o.Stavy().currentIndex(), prikaz.vybranyPo);
        // The selector and the document must agree on which state is selected, not only on the
        // texts.
        QCOMPARE(o.Stavy().currentIndex(), static_cast<int>(o.k.dokument().VybranyStav()));
        QVERIFY(o.k.dokument().Zmena());

        o.Spusti("mnSpat");
        QCOMPARE(o.Polozky(), kStyriStavy);
        // Undoing back to the opened contents also clears the modified flag.
        QVERIFY(!o.k.dokument().Zmena());
        o.Spusti("mnZnova");
        QCOMPARE(o.Polozky(), prikaz.po);
        // The matrix is the selected state's, whatever the command left selected.
        const OkruznaKrizovatka& k = o.k.dokument().Obsah();
        // Obsah is the contents of the selected state, so these two cells show that the grid was
        // reloaded after the redo.
        QCOMPARE(o.Pohyb(0, 1).text(), o.Cislo(k.Pohyby[0][1]));
        QCOMPARE(o.Pohyb(3, 2).text(), o.Cislo(k.Pohyby[3][2]));
    }

    // "Odvodiť stav…" proposes the selected state as the source, the year the
    // study looks at and the source's name with that year; cancelled, nothing.
    void OdvodenieNavrhneAZrusi()
    {
        Okno o;
        // An empty answer acts as Cancel for the derive dialog.
        o.dialogy.Odvodenia << std::nullopt;
        o.Klikni("btOdvodStav");
        // Source index 0, because state 0 is selected. Year 2046, the project's Rok.
        QCOMPARE(o.dialogy.Navrh.ZoStavu, 0);
        QCOMPARE(o.dialogy.Navrh.Rok, 2046);
        QCOMPARE(o.dialogy.Navrh.Nazov, QStringLiteral("Ranná špička 2046"));
        // All four states are offered as possible sources.
        QCOMPARE(o.dialogy.PonukaneZdroje.size(), 4);
        QCOMPARE(o.Polozky(), kStyriStavy);
        QVERIFY(!o.k.dokument().Zmena());
    }

    // Refused by the document: told, and the selector stays where it was.
    void OdobratieZdrojaOdmietnute()
    {
        Okno o;
        // State 0 is selected as opened, and state 2 grows from it, so removing it is refused.
        o.Klikni("btOdoberStav");
        // Exactly one dialog appears, a warning, and nothing else.
        QCOMPARE(o.dialogy.Druhy(), QList<FalosneDialogy::Druh>{FalosneDialogy::Druh::Varovanie});
        QVERIFY(o.dialogy.Texty().constFirst().contains(QStringLiteral("sa nedá odobrať")));
        QCOMPARE(o.Polozky(), kStyriStavy);
        QCOMPARE(o.Stavy().currentIndex(), 0);
        QVERIFY(!o.k.dokument().Zmena());
    }

    // A derived state's matrix is shown, not edited, under its rule; its
    // pedestrians become its own; the rule changes through the same dialog.
    void OdvodenyLenNaCitanie()
    {
        Okno o;
        QVERIFY(!o.Pohyb(0, 1).isReadOnly());
        // isVisibleTo is used because the window is never shown, so plain isVisible would be false
        // for every child.
        QVERIFY(!o.Pravidlo().isVisibleTo(&o.k));
        // The normal background is remembered, so the test can tell that read-only cells are
        // painted differently.
        const QColor bezna = o.Pohyb(0, 1).palette().color(QPalette::Base);
        o.Vyber(2);
        QVERIFY(o.Pohyb(0, 1).isReadOnly());
        QVERIFY(o.Pohyb(3, 2).isReadOnly());
        QVERIFY(o.Pohyb(0, 1).palette().color(QPalette::Base) != bezna);
        QVERIFY(o.Pravidlo().isVisibleTo(&o.k));
        QVERIFY2(o.Pravidlo().text().startsWith(
                     QStringLiteral("Odvodený zo stavu 1 (Ranná špička 2026) rastom 1") +
                     Oddelovac() + QStringLiteral("5 % ročne na rok 2046")),
                 qPrintable(o.Pravidlo().text()));
        // Twenty years at 1.5 %, computed by the same FaktorRastu the document uses, so the
        // expected text matches its rounding.
        const double faktor = FaktorRastu(1.5, 2026, 2046);
        QCOMPARE(o.Pohyb(0, 1).text(), o.Cislo(101 * faktor));

        // Typing into the grown matrix changes nothing.
        Napis(o.Pohyb(0, 1), QStringLiteral("5"));
        QCOMPARE(o.k.dokument().Obsah().Pohyby[0][1], 101 * faktor);
        QVERIFY(!o.k.dokument().Zmena());

        // The pedestrians stay the state's to edit.
        auto* chodci = qobject_cast<CisloPole*>(o.Mriezka("sgRamena").cellWidget(1, 6));
        QVERIFY(!chodci->isReadOnly());
        Napis(*chodci, QStringLiteral("75"));
        QCOMPARE(o.k.dokument().Projekt().Stavy[2].Chodci,
                 (std::vector<std::int32_t>{0, 75, 0, 0}));

        // The new rule takes source index 1 at 2 %. The grid then shows state 1's flow of 101 ×
        // 2.5 grown over 2026→2046, so the year 0 and the empty name in this answer do not move
        // the state's year.
        o.dialogy.Odvodenia << OdvodenieStavuDialogu{1, 2, 0, {}};
        o.Klikni("btPravidlo");
        // The dialog's last parameter tells it that it was opened to change a rule.
        QCOMPARE(o.dialogy.Volania.constLast().parametre.constLast(), QStringLiteral("pravidlo"));
        // The proposal shown in the dialog was the current rule: source 0 at 1.5.
        QCOMPARE(o.dialogy.Navrh.ZoStavu, 0);
        QCOMPARE(o.dialogy.Navrh.Rast, 1.5);
        QVERIFY2(o.Pravidlo().text().contains(QStringLiteral("zo stavu 2")),
                 qPrintable(o.Pravidlo().text()));
        QCOMPARE(o.Pohyb(0, 1).text(), o.Cislo(101 * 2.5 * FaktorRastu(2, 2026, 2046)));

        // Back on a counted state, the cells are editable again.
        o.Vyber(1);
        QVERIFY(!o.Pohyb(0, 1).isReadOnly());
        QVERIFY(!o.Pravidlo().isVisibleTo(&o.k));
    }

    // The source's count, edited, shows in the state grown from it.
    void ZdrojMeniOdvodeny()
    {
        Okno o;
        // State 0 is selected as opened, so this edits the source of state 2.
        Napis(o.Pohyb(0, 1), QStringLiteral("300"));
        QCOMPARE(o.k.dokument().Projekt().Stavy[0].Pohyby[0][1], 300.0);
        o.Vyber(2);
        // The derived state is recomputed from the edited source: 300 grown by the same factor.
        QCOMPARE(o.Pohyb(0, 1).text(), o.Cislo(300 * FaktorRastu(1.5, 2026, 2046)));
    }

    // Each state shows its own matrix, flows and results.
    void PrepnutieUkazeStav()
    {
        Okno o;
        // The reference into the document's assessments is kept across the selections. Its entries
        // are read again on each pass.
        const std::vector<PosudenieKrizovatky>& posudky = o.k.dokument().PosudkyStavov();
        QTableWidget& vysledky = o.Mriezka("sgVysledky");
        // The order mixes counted and derived states and goes backwards, so a view left from the
        // previous state would not match.
        for (int stav : {1, 3, 0, 2}) {
            o.Vyber(stav);
            QCOMPARE(static_cast<int>(o.k.dokument().VybranyStav()), stav);
            const PosudenieKrizovatky& p = posudky[static_cast<std::size_t>(stav)];
            QCOMPARE(o.Pohyb(1, 3).text(), o.Cislo(o.k.dokument().Obsah().Pohyby[1][3]));
            // Column 4 of row 0 in the movement grid shows entry 0's flow Me.
            QCOMPARE(Bunka(o.Mriezka("sgPohyby"), 0, 4), o.Cislo(p.toky[0].Me));
            // Ten result rows are checked for each entry, with entry v in column v + 1 of the
            // results grid.
            for (int vjazd = 0; vjazd < 4; ++vjazd)
                for (int r = 0; r < 10; ++r)
                    QCOMPARE(Bunka(vysledky, r, vjazd + 1),
                             QString::fromStdString(
                                 p.vjazdy[static_cast<std::size_t>(vjazd)].vypocet.Riadky.at(
                                     static_cast<std::size_t>(r))));
            // The year box shows 2026 for the counted indices 0 and 1, and 2046 for the derived 2
            // and 3.
            QCOMPARE(o.k.findChild<QSpinBox*>(QStringLiteral("edRokStavu"))->value(),
                     stav < 2 ? 2026 : 2046);
        }
        // Choosing a state is no edit.
        QVERIFY(!o.k.dokument().Zmena());
        // Since nothing was edited, Späť stays disabled.
        QCOMPARE(o.k.findChild<QAction*>(QStringLiteral("mnSpat"))->isEnabled(), false);
    }

    // Entries as rows, states as columns: each cell the level and SV of its
    // computation, each entry's worst state marked, the worst of all named.
    void SuhrnVsetkychStavov()
    {
        ProjektKrizovatky projekt = Studia();
        projekt.Ramena[3].B = 0; // refused in every state
        Okno o(projekt);
        QTableWidget& suhrn = o.Mriezka("sgSuhrn");
        const std::vector<PosudenieKrizovatky>& posudky = o.k.dokument().PosudkyStavov();
        // ZhrnStavy picks, for each entry, its worst state, and the worst entry overall. The
        // summary grid is checked against this.
        const SuhrnStavov najhorsie = ZhrnStavy(posudky);
        QCOMPARE(suhrn.rowCount(), 4);
        QCOMPARE(suhrn.columnCount(), 4);
        // A column header breaks the state's name after its first word.
        QCOMPARE(suhrn.horizontalHeaderItem(2)->text(), QStringLiteral("3. Ranná\nšpička 2046"));
        // A row header is the arm's number without a dot, followed by its name.
        QCOMPARE(suhrn.verticalHeaderItem(1)->text(), QStringLiteral("2 Východ"));
        for (std::size_t v = 0; v < 4; ++v) {
            for (std::size_t s = 0; s < 4; ++s) {
                const PosudenieVjazdu& vjazd = posudky[s].vjazdy[v];
                const QTableWidgetItem* bunka =
                    suhrn.item(static_cast<int>(v), static_cast<int>(s));
                // The worst cell gets three marks together: a leading ▲, bold text and a
                // background brush. No other cell has any of them.
                const bool najhorsi = najhorsie.NajhorsiStav[v] == s;
                // An entry that was not computed reads "nevypočítané" in every state.
                QString text = QStringLiteral("nevypočítané");
                if (vjazd.vypocet.Vykonany)
                    text = QString::fromStdString(vjazd.vysledky.Kvalita) + QStringLiteral("  ") +
                           o.Sv(vjazd.vysledky.SV) + QStringLiteral(" %");
                QCOMPARE(bunka->text(), najhorsi ? QStringLiteral("▲ ") + text : text);
                QCOMPARE(bunka->font().bold(), najhorsi);
                QCOMPARE(bunka->background().style() != Qt::NoBrush, najhorsi);
            }
        }
        // Entry 3 is never computed, because its width is 0, so it has no worst state.
        QVERIFY(!najhorsie.NajhorsiStav[3]);
        // The afternoon grown is the busiest: every entry is worst there.
        QCOMPARE(najhorsie.NajhorsiStav[0], std::optional<std::size_t>(3));
        // Assumes a worst entry exists. The label's closing sentence names that entry, state 4,
        // its level and its SV.
        const std::size_t v = *najhorsie.NajhorsiVjazd;
        const Vysledky& r = posudky[3].vjazdy[v].vysledky;
        const QString veta =
            QStringLiteral("Najhoršie: %1, stav 4 (Popoludňajšia špička 2046): stupeň %2, SV %3 %.")
                .arg(QString::fromStdString(
                         OznacenieRamena(v, o.k.dokument().Projekt().Ramena[v].Nazov)),
                     QString::fromStdString(r.Kvalita), o.Sv(r.SV));
        QLabel* lbNajhorsi = o.k.findChild<QLabel*>(QStringLiteral("lbNajhorsi"));
        QVERIFY2(lbNajhorsi->text().endsWith(veta), qPrintable(lbNajhorsi->text()));

        // An edit of the source shows in the summary at once.
        Napis(o.Pohyb(0, 1), QStringLiteral("900"));
        // The ▲ is removed before comparing, because the edit may change which state is worst.
        QCOMPARE(
            suhrn.item(1, 2)->text().remove(QStringLiteral("▲ ")),
            QString::fromStdString(o.k.dokument().PosudkyStavov()[2].vjazdy[1].vysledky.Kvalita) +
                QStringLiteral("  ") +
                o.Sv(o.k.dokument().PosudkyStavov()[2].vjazdy[1].vysledky.SV) +
                QStringLiteral(" %"));
    }
};

QTEST_MAIN(TestKrizovatkaStavy)
#include "test_krizovatka_stavy.moc"
