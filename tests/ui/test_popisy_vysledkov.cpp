// Column 0 of the results grid: each caption split into its name, unit and
// symbol, and the columns in which the units and symbols line up.
#include "FalosneDialogy.h"
#include "Pisanie.h"
#include "Pisma.h"
#include "PopisyVysledkov.h"
#include "Pracovisko.h"

#include <QFontMetrics>
#include <QTableWidget>
#include <QTest>

#include <memory>

class TestPopisyVysledkov : public QObject {
    Q_OBJECT

private slots:
    // The fonts the program itself puts in place of the Windows ones.
    void initTestCase() { NastavNahradnePisma(); }

    void rozdelenie_data()
    {
        QTest::addColumn<QString>("popis");
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<QString>("jednotka");
        QTest::addColumn<QString>("znacka");
        QTest::newRow("name, unit and symbol")
            << "Maximálna kapacita vjazdu                  [j.v./h]   -   K_max"
            << "Maximálna kapacita vjazdu"
            << "[j.v./h]"
            << "- K_max";
        QTest::newRow("per cent") << "Stupeň vyťaženia kolízneho bodu          [%]      -   SV_k"
                                  << "Stupeň vyťaženia kolízneho bodu"
                                  << "[%]"
                                  << "- SV_k";
        QTest::newRow("no unit") << "Koeficient vplyvu vzdialenosti kolíznych bodov  -   alfa"
                                 << "Koeficient vplyvu vzdialenosti kolíznych bodov"
                                 << ""
                                 << "- alfa";
        QTest::newRow("a comma in the symbol")
            << "Kapacita vjazdu znížená vplyvom chodcov         -  K_e,p"
            << "Kapacita vjazdu znížená vplyvom chodcov"
            << ""
            << "- K_e,p";
        QTest::newRow("a name alone") << "Stupeň kvality dopravného prúdu na okruhu"
                                      << "Stupeň kvality dopravného prúdu na okruhu"
                                      << ""
                                      << "";
    }
    void rozdelenie()
    {
        QFETCH(QString, popis);
        const CastiPopisu casti = RozdelPopis(popis);
        QTEST(casti.Nazov, "nazov");
        QTEST(casti.Jednotka, "jednotka");
        QTEST(casti.Znacka, "znacka");
    }

    // In the window's grid every unit starts at one column past every name
    // that has a unit, every symbol at one column past every unit and every
    // name before a symbol, and the widest symbol still ends inside the cell.
    void stlpceVOkne()
    {
        Pracovisko p;
        p.okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.okno));
        const auto& mriezka = Ovladac<QTableWidget>(p.okno, "sgVysledky");
        const QStringList popisy = Stlpec(mriezka, 0);
        const QFontMetrics metriky(mriezka.item(0, 0)->font().resolve(mriezka.font()));
        const int sirka = mriezka.columnWidth(0) - 6;
        const StlpcePopisov stlpce = RozlozPopisy(metriky, popisy, sirka);

        for (const QString& popis : popisy) {
            const CastiPopisu casti = RozdelPopis(popis);
            const int nazov = metriky.horizontalAdvance(casti.Nazov);
            if (!casti.Jednotka.isEmpty()) {
                QVERIFY2(nazov < stlpce.Jednotka, qPrintable(popis));
                QVERIFY2(stlpce.Jednotka + metriky.horizontalAdvance(casti.Jednotka) <
                             stlpce.Znacka,
                         qPrintable(popis));
            } else if (!casti.Znacka.isEmpty()) {
                QVERIFY2(nazov < stlpce.Znacka, qPrintable(popis));
            }
            QVERIFY2(stlpce.Znacka + metriky.horizontalAdvance(casti.Znacka) <= sirka,
                     qPrintable(popis));
        }
    }

    // Too narrow a cell keeps the symbols whole and the units before them;
    // the names give way.
    void uzkaBunka()
    {
        const QStringList popisy{"Maximálna kapacita vjazdu                  [j.v./h]   -   K_max",
                                 "Koeficient vplyvu vzdialenosti kolíznych bodov  -   alfa"};
        const QFontMetrics metriky(QFont(QStringLiteral("Liberation Sans"), 9));
        const int sirka = 120;
        const StlpcePopisov stlpce = RozlozPopisy(metriky, popisy, sirka);
        QCOMPARE(stlpce.Znacka + metriky.horizontalAdvance(QStringLiteral("- K_max")), sirka);
        QVERIFY(stlpce.Jednotka + metriky.horizontalAdvance(QStringLiteral("[j.v./h]")) <
                stlpce.Znacka);
        QVERIFY(stlpce.Jednotka > 0);
    }

    // The columns are kept between the cells of a paint; a narrower column
    // or other captions draw as a grid that never had the earlier ones.
    void zmenaPoVykresleni()
    {
        const QStringList popisy{"Maximálna kapacita vjazdu                  [j.v./h]   -   K_max",
                                 "Koeficient vplyvu vzdialenosti kolíznych bodov  -   alfa"};
        const auto mriezka = [](const QStringList& texty, int sirka) {
            auto tabulka = std::make_unique<QTableWidget>(static_cast<int>(texty.size()), 1);
            tabulka->setItemDelegateForColumn(0, new PopisyVysledkov(tabulka.get()));
            for (int riadok = 0; riadok < texty.size(); ++riadok)
                tabulka->setItem(riadok, 0, new QTableWidgetItem(texty.at(riadok)));
            tabulka->setColumnWidth(0, sirka);
            tabulka->resize(400, 100);
            return tabulka;
        };
        const auto zmenena = mriezka(popisy, 300);
        zmenena->grab();
        zmenena->setColumnWidth(0, 150);
        QCOMPARE(zmenena->grab().toImage(), mriezka(popisy, 150)->grab().toImage());

        QStringList ine = popisy;
        ine[0] = QStringLiteral("Kapacita                  [j.v./h]   -   K");
        zmenena->item(0, 0)->setText(ine.at(0));
        QCOMPARE(zmenena->grab().toImage(), mriezka(ine, 150)->grab().toImage());
    }
};

QTEST_MAIN(TestPopisyVysledkov)
#include "test_popisy_vysledkov.moc"
