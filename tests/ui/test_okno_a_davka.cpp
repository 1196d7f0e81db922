// The window and the command line on one file: the same document opens and
// computes it, so the grid and the messages the window shows are the line and
// the messages the command line gives, on every worked example of the core.
#include "FalosneDialogy.h"
#include "Hladanie.h"
#include "ObsahSuboru.h"
#include "Pisanie.h"
#include "Pracovisko.h"
#include "Spravy.h"
#include "Subor.h"
#include "Suhrn.h"
#include "TfHlavny.h"
#include "VzorovePripady.h"

#include <QLocale>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

Q_DECLARE_METATYPE(Zadanie)

namespace {

using Druh = FalosneDialogy::Druh;

// A message as both say it: its kind and its text.
QString Text(DruhSpravy druh, const std::string& text)
{
    return (druh == DruhSpravy::Varovanie ? QStringLiteral("varovanie: ")
                                          : QStringLiteral("informácia: ")) +
           QString::fromStdString(text);
}

} // namespace

class TestOknoADavka : public QObject {
    Q_OBJECT

private slots:
    void rovnakeVysledkyASpravy_data()
    {
        QTest::addColumn<Zadanie>("zadanie");
        for (const VzorovyPripad& p : VzorovePripady())
            QTest::newRow(p.nazov) << p.zadanie;
        // The examples compute without a word; these speak.
        QTest::newRow("odmietnuty") << Vstup(0, 300, 400, 15);
        QTest::newRow("chodci_trojpruhovy") << SChodcami(Vstup(600, 300, 400, 15, 1, 3), 100);
        QTest::newRow("chodci_nad900") << SChodcami(Vstup(600, 300, 950, 15), 100);
        QTest::newRow("bez_kapacity_a_chodci")
            << SChodcami(SKoeficientmi(Vstup(1687.5, 0.1, 100, 30), 1, 1), 450);
    }

    void rovnakeVysledkyASpravy()
    {
        QFETCH(Zadanie, zadanie);
        QTemporaryDir priecinok;
        const QString cesta = priecinok.filePath(QStringLiteral("vjazd.kr1"));
        ZapisSubor(std::filesystem::path(cesta.toStdString()), zadanie, Vysledky{});
        const std::string oddelovac = QLocale().decimalPoint().toStdString();

        Pracovisko p;
        // Opening may speak already (a pedestrian count limited to its field);
        // the command line tells that first, too.
        p.okno.OtvorSubor(cesta);
        NAJDI(vypocet, QToolButton, p.okno, "btVypocet");
        vypocet->click();
        QStringList okno;
        for (const FalosneDialogy::Volanie& v : p.dialogy.Volania) {
            QVERIFY(v.druh == Druh::Varovanie || v.druh == Druh::Informacia);
            okno << Text(v.druh == Druh::Varovanie ? DruhSpravy::Varovanie : DruhSpravy::Informacia,
                         v.text.toStdString());
        }
        NAJDI(mriezka, QTableWidget, p.okno, "sgVysledky");

        const PosudenieSuboru davka =
            PosudSubor(std::filesystem::path(cesta.toStdString()), "vjazd.kr1", oddelovac);
        QVERIFY(davka.Chyba.empty());
        QStringList spravy;
        for (const Sprava& s : davka.vypocet.Spravy)
            spravy << Text(s.Druh, s.Text);
        QCOMPARE(okno, spravy);
        for (int riadok = 0; riadok < 10; ++riadok)
            QCOMPARE(Bunka(*mriezka, riadok, 1),
                     QString::fromStdString(davka.Mriezka[static_cast<std::size_t>(riadok)]));
        // What is held is what the window holds: the file of either is the same.
        QCOMPARE(ZapisObsah(davka.zadanie, davka.vysledky),
                 ZapisObsah(p.okno.dokument().Obsah().zadanie, p.okno.dokument().Obsah().vysledky));
    }
};

QTEST_MAIN(TestOknoADavka)
#include "test_okno_a_davka.moc"
