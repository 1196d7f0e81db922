// One number everywhere: what a number field shows is what the computation
// uses, what a save writes and what a file's value becomes once opened; and
// the largest value of every field is shown whole.
#include "FalosneDialogy.h"
#include "ObsahSuboru.h"
#include "Pisanie.h"
#include "Pisma.h"
#include "Pracovisko.h"
#include "Priklady.h"
#include "TfHlavny.h"

#include <QAction>
#include <QFile>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

using Druh = FalosneDialogy::Druh;

// The decimal-comma locale; init makes it the default before every test.
const QLocale kSlovensko(QLocale::Slovak, QLocale::Slovakia);
// The decimal-point locale, set by the rows that test a full stop as the decimal mark.
const QLocale kUsa(QLocale::English, QLocale::UnitedStates);

// A Pracovisko whose window is shown and active, with a temporary folder for the files the tests
// save and open.
struct Okno : Pracovisko {
    QTemporaryDir priecinok;

    // The window must be active so that setFocus and the typed keys reach the field.
    Okno()
    {
        okno.show();
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
    }

    CisloPole& Pole(const char* meno) { return Ovladac<CisloPole>(okno, meno); }
    // The line edit's text, which is what the user sees, rather than the value the field holds.
    QString Zobrazene(const char* meno) { return RiadokPola(Pole(meno))->text(); }
    // Column 1 of the sgVysledky results grid, read one row at a time.
    QString Mriezka(int riadok)
    {
        return Bunka(Ovladac<QTableWidget>(okno, "sgVysledky"), riadok, 1);
    }
    void Vypocet() { Ovladac<QToolButton>(okno, "btVypocet").click(); }
    void Spusti(const char* akcia) { Ovladac<QAction>(okno, akcia).trigger(); }

    // Types or pastes into a field that has the focus, as the user would.
    void Zadaj(const char* meno, const QString& text, bool vlozeny = false)
    {
        CisloPole& pole = Pole(meno);
        // Focus comes first because the tests check what happens to the focused field's text when
        // a command runs.
        pole.setFocus();
        QLineEdit* riadok = RiadokPola(pole);
        if (vlozeny) {
            // Unlike Napis, the whole text arrives in one insert instead of one key at a time.
            riadok->selectAll();
            riadok->insert(text); // what a paste does, without the clipboard
        } else {
            Napis(pole, text);
        }
    }

    // Line n of the file saved now (Save As into the folder, or Save when bound).
    QByteArray UlozenyRiadok(int n)
    {
        const QString cesta = priecinok.filePath(QStringLiteral("ulozene.kr1"));
        // Once a file is bound, after an earlier Save As or Otvor, Save writes into it without a
        // dialog. Otherwise Save As takes the folder path from the scripted queue.
        if (okno.dokument().MaSubor()) {
            Spusti("mnUloz");
        } else {
            dialogy.SuboryUlozit << cesta;
            Spusti("mnUlozAko");
        }
        // The file is read back through the document's own file name, so both branches above are
        // covered.
        QFile subor(QString::fromStdString(okno.dokument().NazovSuboru()));
        if (!subor.open(QIODevice::ReadOnly))
            return {};
        const QList<QByteArray> riadky = subor.readAll().split('\n');
        // n counts from 1, and a line past the end gives an empty array.
        return n <= riadky.size() ? riadky.at(n - 1).trimmed() : QByteArray();
    }

    // Writes z, with empty results, through ZapisObsah and opens that file, so the field values
    // come from a file and not from typing.
    void Otvor(const Zadanie& z)
    {
        const QString cesta = priecinok.filePath(QStringLiteral("zo_suboru.kr1"));
        QFile subor(cesta);
        QVERIFY(subor.open(QIODevice::WriteOnly));
        subor.write(QByteArray::fromStdString(ZapisObsah(z, Vysledky{})));
        subor.close();
        okno.OtvorSubor(cesta);
        QVERIFY(okno.dokument().MaSubor());
    }
};

using Uprava = std::function<void(Zadanie&)>;
using Prikaz = std::function<void(Okno&)>;

} // namespace

Q_DECLARE_METATYPE(Uprava)
Q_DECLARE_METATYPE(Prikaz)

class TestCislaOkna : public QObject {
    Q_OBJECT

private slots:
    // The program's fonts: the widths below are measured in them.
    void initTestCase() { NastavNahradnePisma(); }
    // Every test starts in the Slovak locale; the rows that need another locale set it themselves.
    void init() { QLocale::setDefault(kSlovensko); }

    // The worked example with Me typed or pasted: K_max is 900, so the reserve
    // in row 4 is 900 - Me and tells which Me the computation took.
    void jednaHodnotaVsade_data()
    {
        QTest::addColumn<QLocale>("lokalita");
        QTest::addColumn<bool>("vlozeny");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zobrazeny");
        QTest::addColumn<QString>("rezerva");
        QTest::addColumn<QByteArray>("vSubore");

        // A no-break space can separate thousands in a Slovak number pasted from elsewhere.
        const QString nbsp(QChar(0x00A0));
        // clang-format off
        QTest::newRow("comma, typed 1 200")
            << kSlovensko << false << "1 200" << "1200,0" << "-300,0" << QByteArray("1.200000000000000E+003");
        // "1 234,5" reads as 1234.5, so the reserve is 900 − 1234.5 = −334.5, and the file stores
        // 1.234500000000000E+003.
        QTest::newRow("comma, pasted 1 234,5 with a no-break space")
            << kSlovensko << true << "1" + nbsp + "234,5" << "1234,5" << "-334,5" << QByteArray("1.234500000000000E+003");
        QTest::newRow("comma, typed 300,5")
            << kSlovensko << false << "300,5" << "300,5" << "599,5" << QByteArray("3.005000000000000E+002");
        QTest::newRow("comma, pasted 300.5")
            << kSlovensko << true << "300.5" << "300,5" << "599,5" << QByteArray("3.005000000000000E+002");
        // An emptied field keeps the earlier 400, so the reserve is 900 − 400 = 500,0.
        QTest::newRow("comma, emptied: 400 stays")
            << kSlovensko << true << "" << "400,0" << "500,0" << QByteArray("4.000000000000000E+002");
        QTest::newRow("point, typed 300,5: the comma separates decimals too")
            << kUsa << false << "300,5" << "300.5" << "599.5" << QByteArray("3.005000000000000E+002");
        QTest::newRow("point, pasted 300,5: the same number")
            << kUsa << true << "300,5" << "300.5" << "599.5" << QByteArray("3.005000000000000E+002");
        // In the US locale "1.234,5" is no number, so Me stays 400 and the reserve is 500.0.
        QTest::newRow("point, pasted 1.234,5: no number, 400 stays")
            << kUsa << true << "1.234,5" << "400.0" << "500.0" << QByteArray("4.000000000000000E+002");
        QTest::newRow("point, pasted 1 234.5")
            << kUsa << true << "1 234.5" << "1234.5" << "-334.5" << QByteArray("1.234500000000000E+003");
        QTest::newRow("point, typed 1 200")
            << kUsa << false << "1 200" << "1200.0" << "-300.0" << QByteArray("1.200000000000000E+003");
        // clang-format on
    }
    void jednaHodnotaVsade()
    {
        QFETCH(QLocale, lokalita);
        QFETCH(bool, vlozeny);
        QFETCH(QString, text);
        QFETCH(QString, zobrazeny);
        QFETCH(QString, rezerva);
        QFETCH(QByteArray, vSubore);
        // The locale is set before the window is built, so the fields format in it from the start.
        QLocale::setDefault(lokalita);

        Okno o;
        // Mo 600, Ma 300 and b 15 give the example's K_max of 900. Me gets 400 first, so that an
        // unreadable entry has a value to fall back to.
        o.Zadaj("edMo", QStringLiteral("600"));
        o.Zadaj("edMa", QStringLiteral("300"));
        o.Zadaj("edB", QStringLiteral("15"));
        o.Zadaj("edMe", QStringLiteral("400"));
        o.Zadaj("edMe", text, vlozeny);
        o.Vypocet();

        QCOMPARE(o.Zobrazene("edMe"), zobrazeny);
        // K_max in row 1 does not depend on Me; only its decimal mark follows the locale.
        QCOMPARE(o.Mriezka(1),
                 lokalita == kUsa ? QStringLiteral("900.0") : QStringLiteral("900,0"));
        QCOMPARE(o.Mriezka(4), rezerva);
        QCOMPARE(o.UlozenyRiadok(21), vSubore);
        // This is checked again after the save, because saving must not change what the field
        // shows.
        QCOMPARE(o.Zobrazene("edMe"), zobrazeny);
        // No dialog text may contain "Zadaj", the word the missing-value warnings begin with.
        QVERIFY(o.dialogy.Texty().filter(QStringLiteral("Zadaj")).isEmpty());
    }

    // Before any command the field with the focus shows the number the command
    // goes on with, not the text that the field could not read.
    void prikazZobraziHodnotu_data()
    {
        QTest::addColumn<Prikaz>("prikaz");
        // Each command's dialog answers "cancel", scripted before it runs.
        using Zrus = std::function<void(FalosneDialogy&)>;
        // Used for commands that open no dialog needing an answer.
        const Zrus nic = [](FalosneDialogy&) {};
        const Zrus otazka = [](FalosneDialogy& d) {
            // The "save changes?" question is answered with cancel, so New, Open and the close box
            // stop there.
            d.OdpovedeUlozit = {Dialogy::Odpoved::Zrusit};
        };
        const Zrus potvrdenie = [](FalosneDialogy& d) { d.Potvrdenia = {false}; };
        // An empty path is how a cancelled save dialog is scripted.
        const Zrus ulozenie = [](FalosneDialogy& d) { d.SuboryUlozit = {QString()}; };
        // Dialogs are scripted before the trigger, because the fake fails the test on any dialog
        // nobody scripted.
        const auto akcia = [](const char* meno, Zrus zrus) {
            return Prikaz([meno, zrus](Okno& o) {
                zrus(o.dialogy);
                o.Spusti(meno);
            });
        };
        const auto tlacidlo = [](const char* meno, Zrus zrus) {
            return Prikaz([meno, zrus](Okno& o) {
                zrus(o.dialogy);
                Ovladac<QToolButton>(o.okno, meno).click();
            });
        };
        QTest::newRow("computation") << tlacidlo("btVypocet", nic);
        QTest::newRow("unit-vehicle conversion") << tlacidlo("btPocetJV", potvrdenie);
        QTest::newRow("New") << akcia("mnNovy", otazka);
        QTest::newRow("Open") << akcia("mnOtvor", otazka);
        QTest::newRow("Save") << akcia("mnUloz", ulozenie);
        QTest::newRow("Save As") << akcia("mnUlozAko", ulozenie);
        QTest::newRow("preview") << akcia("mnProtokol", nic);
        // No Mo: nothing can be computed, so the protocol asks for no printer nor file.
        QTest::newRow("print") << akcia("mnTlac", nic);
        QTest::newRow("PDF") << akcia("mnPdf", nic);
        // EXIT asks for a confirmation, which is refused here; the close box asks the save
        // question instead.
        QTest::newRow("EXIT") << akcia("mnExit", potvrdenie);
        QTest::newRow("close box") << Prikaz([otazka](Okno& o) {
            otazka(o.dialogy);
            o.okno.close();
        });
    }
    void prikazZobraziHodnotu()
    {
        QFETCH(Prikaz, prikaz);
        QLocale::setDefault(kUsa);
        Okno o;
        // 400 is accepted first. The US locale cannot read the pasted "1.234,5", so the value
        // stays 400 while the text still shows the paste.
        o.Zadaj("edMe", QStringLiteral("400"));
        o.Zadaj("edMe", QStringLiteral("1.234,5"), true);
        QCOMPARE(o.Zobrazene("edMe"), QStringLiteral("1.234,5"));

        // Every dialog the command opens is cancelled.
        prikaz(o);

        // After any command, the field shows 400.0 and the document holds 400.
        QCOMPARE(o.Zobrazene("edMe"), QStringLiteral("400.0"));
        QCOMPARE(o.okno.dokument().Obsah().zadanie.Me, 400.0);
    }

    // A file's value beyond its field's range is what the field shows, also in
    // the stored copy: the computation and the next save use the same value.
    void hodnotaMimoRozsahu_data()
    {
        QTest::addColumn<Uprava>("uprava");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("zobrazeny");
        QTest::addColumn<QStringList>("mriezka"); // after the computation; "*" rows unchecked
        QTest::addColumn<QString>("varovanie");
        QTest::addColumn<int>("riadok");
        QTest::addColumn<QByteArray>("vSubore");

        // Grid rows 0 to 9 of the unchanged worked example, for the rows where the odd value
        // leaves the results as they were.
        const QStringList priklad{"0,350", "900,0", "44,44", "66,67", "500,0",
                                  "4,67",  "7,0",   "A",     "1,000", "900,0"};
        // The grid after a refused computation: zeros in every row, and an empty letter row.
        const QStringList nuly{"0,000", "0,0", "0,00", "0,00",  "0,0",
                               "0,00",  "0,0", "",     "0,000", "0,0"};
        // clang-format off
        QTest::newRow("Mo 1e308")
            << Uprava([](Zadanie& z) { z.Mo = 1e308; }) << "edMo" << "100000,0"
            << QStringList{"0,350", "-83037,8", "-0,48", "5662,52", "-83437,8", "53,33", "80,0", "F", "1,000", "-83037,8"}
            << "" << 11 << QByteArray("1.000000000000000E+005");
        QTest::newRow("Mo -600: refused as no Mo")
            << Uprava([](Zadanie& z) { z.Mo = -600; }) << "edMo" << "0,0" << nuly
            << "Zadaj intenzitu dopravy na okruhu v jednotkových vozidlách!"
            << 11 << QByteArray("0.000000000000000E+000");
        QTest::newRow("Ma -300: refused as no Ma")
            << Uprava([](Zadanie& z) { z.Ma = -300; }) << "edMa" << "0,0" << nuly
            << "Zadaj intenzitu dopravy na výjazde v jednotkových vozidlách!"
            << 16 << QByteArray("0.000000000000000E+000");
        // Me is limited to the field's 100000, so the reserve is 900 − 100000 = −99100,0.
        QTest::newRow("Me 250000")
            << Uprava([](Zadanie& z) { z.Me = 250000; }) << "edMe" << "100000,0"
            << QStringList{"0,350", "900,0", "*", "*", "-99100,0", "*", "*", "F"}
            << "" << 21 << QByteArray("1.000000000000000E+005");
        // b is limited to 1000,00.
        QTest::newRow("b 5000")
            << Uprava([](Zadanie& z) { z.B = 5000; }) << "edB" << "1000,00"
            << QStringList{"0,000", "993,3"}
            << "" << 22 << QByteArray("1.000000000000000E+003");
        QTest::newRow("beta 5")
            << Uprava([](Zadanie& z) { z.Beta = 5; }) << "edBeta" << "1,00"
            << QStringList{"0,350", "873,3"}
            << "" << 24 << QByteArray("1.000000000000000E+000");
        QTest::newRow("gama -1")
            << Uprava([](Zadanie& z) { z.Gama = -1; }) << "edGama" << "0,00" << priklad
            << "" << 26 << QByteArray("1.000000000000000E+000");
        QTest::newRow("pedestrians 5000")
            << Uprava([](Zadanie& z) { z.Peso = 5000; }) << "edPeso" << "400"
            << QStringList{"*", "*", "*", "*", "*", "*", "*", "*", "0,860", "774,0"}
            << "" << 27 << QByteArray("400");
        QTest::newRow("pedestrians -100")
            << Uprava([](Zadanie& z) { z.Peso = -100; }) << "edPeso" << "0" << priklad
            << "" << 27 << QByteArray("0");
        QTest::newRow("cars on the ring 200000")
            << Uprava([](Zadanie& z) { z.VozidlaMo[1] = 200000; }) << "edOsob" << "100000" << priklad
            << "" << 8 << QByteArray("100000");
        // These two rows name no field, so only the grid and the saved line are checked: −7 is
        // saved as 0 and 100001 as 100000.
        QTest::newRow("articulated buses at the entry -7")
            << Uprava([](Zadanie& z) { z.VozidlaMe[3] = -7; }) << "" << "" << priklad
            << "" << 20 << QByteArray("0");
        QTest::newRow("lorries at the exit 100001")
            << Uprava([](Zadanie& z) { z.VozidlaMa[2] = 100001; }) << "" << "" << priklad
            << "" << 14 << QByteArray("100000");
        // clang-format on
    }
    void hodnotaMimoRozsahu()
    {
        QFETCH(Uprava, uprava);
        QFETCH(QString, pole);
        QFETCH(QString, zobrazeny);
        QFETCH(QStringList, mriezka);
        QFETCH(QString, varovanie);
        QFETCH(int, riadok);
        QFETCH(QByteArray, vSubore);

        Okno o;
        // Only the one value that uprava touches differs from the worked example.
        Zadanie z = PrikladMetody();
        uprava(z);
        o.Otvor(z);
        // Rows with an empty field name skip the display check.
        if (!pole.isEmpty())
            QCOMPARE(o.Zobrazene(pole.toLatin1().constData()), zobrazeny);
        o.Vypocet();

        // Rows marked "*" are skipped, and the list may be shorter than the grid.
        for (int i = 0; i < mriezka.size(); ++i)
            if (mriezka[i] != QLatin1String("*"))
                QCOMPARE(o.Mriezka(i), mriezka[i]);
        QStringList varovania;
        for (const FalosneDialogy::Volanie& v : o.dialogy.Volania)
            if (v.druh == Druh::Varovanie)
                varovania << v.text;
        // There is at most one warning, and it must be exactly the expected text.
        QCOMPARE(varovania, varovanie.isEmpty() ? QStringList() : QStringList{varovanie});
        // Because the window opened a file, this is a plain Save into that same file.
        QCOMPARE(o.UlozenyRiadok(riadok), vSubore);
    }

    // Every value a field can hold fits its width: no leading digit scrolls out.
    void najvacsieHodnotySaZmestia_data()
    {
        QTest::addColumn<QLocale>("lokalita");
        QTest::newRow("comma") << kSlovensko;
        QTest::newRow("full stop") << kUsa;
    }
    void najvacsieHodnotySaZmestia()
    {
        QFETCH(QLocale, lokalita);
        QLocale::setDefault(lokalita);
        Okno o;
        QStringList nezmestene;
        for (CisloPole* pole : o.okno.findChildren<CisloPole*>()) {
            // Each field is set to its maximum, the widest value it can hold.
            pole->NastavHodnotu(pole->maximum());
            QLineEdit* riadok = RiadokPola(*pole);
            // The line edit keeps 2 pixels of its own on each side of its text
            // and 1 for the cursor.
            const QMargins okraje = riadok->textMargins();
            const int miesto =
                riadok->contentsRect().width() - okraje.left() - okraje.right() - 2 * 2 - 1;
            // Width of the shown text in the line edit's own font.
            const int text = riadok->fontMetrics().horizontalAdvance(riadok->text());
            // The field also fails if its line edit reaches outside the spin box.
            if (text > miesto ||
                !riadok->geometry().intersected(pole->rect()).contains(riadok->geometry()))
                nezmestene << QStringLiteral("%1 \"%2\": %3 > %4")
                                  .arg(pole->objectName(), riadok->text())
                                  .arg(text)
                                  .arg(miesto);
            // The arrows are still there, beside the text, and step.
            QStyleOptionSpinBox volby;
            volby.initFrom(pole);
            volby.frame = true;
            // Asks the style where the up arrow lies, given this field's button symbols.
            volby.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
            volby.buttonSymbols = pole->buttonSymbols();
            const QRect hore = pole->style()->subControlRect(QStyle::CC_SpinBox, &volby,
                                                             QStyle::SC_SpinBoxUp, pole);
            // An arrow narrower than 7 pixels, or one starting left of the text's right edge,
            // counts as not fitting.
            if (hore.width() < 7 || hore.left() < riadok->geometry().right())
                nezmestene << QStringLiteral("%1: arrows %2 wide at %3")
                                  .arg(pole->objectName())
                                  .arg(hore.width())
                                  .arg(hore.left());
        }
        // Every field that does not fit is listed in the one failure message.
        QVERIFY2(nezmestene.isEmpty(), qPrintable(nezmestene.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestCislaOkna)
#include "test_cisla_okna.moc"
