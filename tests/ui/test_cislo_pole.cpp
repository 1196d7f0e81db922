// The number field: what the user's typing and the program's writes do to
// its value, its text and its change announcement.
#include "CisloPole.h"
#include "Pisanie.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The settings each test field is built from: its maximum, the step of the arrow keys, the
// decimals it shows and whether it takes whole numbers only.
struct Nastavenie {
    double max;
    double krok;
    int desatinne;
    bool cele;
};

// The minimum is always 0, so a negative text ends at 0; with a field starting at 0, as "-5" in
// pisanie shows, that is no change and no announcement.
std::unique_ptr<CisloPole> NovePole(const Nastavenie& n)
{
    auto pole = std::make_unique<CisloPole>();
    pole->setMinimum(0);
    pole->setMaximum(n.max);
    pole->setSingleStep(n.krok);
    pole->setDecimals(n.desatinne);
    pole->setInteger(n.cele);
    return pole;
}

// A field with one decimal and a step of 1 up to 100000, a coefficient with two decimals and a
// step of 0.05 up to 1, and a whole-number count up to 100000.
const Nastavenie kIntenzita{100000, 1, 1, false};
const Nastavenie kKoeficient{1, 0.05, 2, false};
const Nastavenie kPocet{100000, 1, 0, true};

} // namespace

// Needed so that Nastavenie can be a column in addColumn and be read back by QFETCH.
Q_DECLARE_METATYPE(Nastavenie)

class TestCisloPole : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before every test function, so a test that sets another locale leaves the
    // next one starting from the Slovak comma locale.
    void init() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }

    void pisanie_data()
    {
        QTest::addColumn<Nastavenie>("nastavenie");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("hodnota");
        // The counts follow the text as it grows. "150000" passes 1, 15, 150, 1500, 15000 and then
        // 150000, held at 100000: six changes. A step that leaves the value as it was adds none,
        // such as the comma in "1,5" or the 5 that would go above the maximum of 1.
        QTest::addColumn<int>("oznamenia");

        QTest::newRow("intensity above its range gives the maximum")
            << kIntenzita << "150000" << 100000.0 << 6;
        QTest::newRow("a coefficient of 1,5 gives 1") << kKoeficient << "1,5" << 1.0 << 1;
        QTest::newRow("2 in a coefficient gives 1") << kKoeficient << "2" << 1.0 << 1;
        QTest::newRow("a negative value gives 0") << kIntenzita << "-5" << 0.0 << 0;
        // 0.8999999761581421 is the float nearest 0.9 widened to double, so the value is kept at
        // float precision.
        QTest::newRow("0,9 is held as the float 0.9 widened")
            << kKoeficient << "0,9" << 0.8999999761581421 << 1;
        QTest::newRow("the full stop is a decimal separator too")
            << kIntenzita << "12.5" << 12.5 << 3;
        // At one decimal the field would show 12,3, but the value keeps what was typed, at float
        // precision.
        QTest::newRow("12,345 keeps its float value, not the shown one")
            << kIntenzita << "12,345" << 12.345000267028809 << 5;
        QTest::newRow("letters are not typed") << kIntenzita << "x" << 0.0 << 0;
        QTest::newRow("a lone sign is not a number") << kIntenzita << "-" << 0.0 << 0;
        QTest::newRow("a count takes whole numbers") << kPocet << "12" << 12.0 << 2;
        // The comma makes the text no number, so the value stays at the 12 read before it.
        QTest::newRow("a decimal count is not a number: 12 stays") << kPocet << "12,5" << 12.0 << 2;
        QTest::newRow("a count above its range gives the maximum")
            << kPocet << "99999999999" << 100000.0 << 6;
    }
    void pisanie()
    {
        QFETCH(Nastavenie, nastavenie);
        QFETCH(QString, text);
        QFETCH(double, hodnota);
        QFETCH(int, oznamenia);

        auto pole = NovePole(nastavenie);
        // The spy is made after the setup, so only the typing is counted.
        QSignalSpy zmeny(pole.get(), &CisloPole::ZmenaHodnoty);
        Napis(*pole, text);
        QCOMPARE(pole->Hodnota(), hodnota);
        QCOMPARE(zmeny.count(), oznamenia);
    }

    // "0,8" in a point locale is 0.8 as in a comma locale: read as grouping
    // or dropped, an English locale stored 0 for it.
    void ciarkaVLokaliteSBodkou()
    {
        // This replaces init's Slovak locale for this test only.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        auto pole = NovePole(kKoeficient);
        Napis(*pole, QStringLiteral("0,8"));
        QCOMPARE(RiadokPola(*pole)->text(), QStringLiteral("0,8"));
        QCOMPARE(pole->Hodnota(), double(0.8f));
        Napis(*pole, QStringLiteral("0.5"));
        QCOMPARE(pole->Hodnota(), 0.5);
    }

    // The whole text is read or none of it: blanks group digits, a decimal
    // field takes the comma and the full stop in every locale; a text that is
    // no number leaves the last value, and the field shows that value again
    // once a command asks. Each row starts from 400.
    void citanie_data()
    {
        QTest::addColumn<QLocale>("lokalita");
        QTest::addColumn<Nastavenie>("nastavenie");
        QTest::addColumn<bool>("vlozeny"); // pasted at once, not typed key by key
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("hodnota");
        // The text the field shows after ZobrazHodnotuZameraneho: the held value written with the
        // field's decimals.
        QTest::addColumn<QString>("zobrazeny");

        const QLocale sk(QLocale::Slovak, QLocale::Slovakia);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        // U+00A0 and U+202F are the no-break space and the narrow no-break space, which a pasted
        // text may bring as grouping.
        const QString nbsp(QChar(0x00A0));
        const QString uzka(QChar(0x202F));
        // clang-format off
        QTest::newRow("comma: a blank groups the thousands")
            << sk << kIntenzita << false << "1 200" << 1200.0 << "1200,0";
        QTest::newRow("comma: a pasted no-break space groups them")
            << sk << kIntenzita << true << "1" + nbsp + "234,5" << 1234.5 << "1234,5";
        QTest::newRow("comma: a narrow no-break space groups them")
            << sk << kIntenzita << true << "1" + uzka + "234,5" << 1234.5 << "1234,5";
        QTest::newRow("comma: the locale's separator")
            << sk << kIntenzita << false << "300,5" << 300.5 << "300,5";
        QTest::newRow("comma: the full stop")
            << sk << kIntenzita << true << "300.5" << 300.5 << "300,5";
        QTest::newRow("comma: blanks around the number")
            << sk << kIntenzita << true << " 1 200 " << 1200.0 << "1200,0";
        QTest::newRow("comma: two separators are no number")
            << sk << kIntenzita << true << "1.234,5" << 400.0 << "400,0";
        QTest::newRow("comma: a blank beside a separator is no grouping")
            << sk << kIntenzita << true << "12 ,5" << 400.0 << "400,0";
        QTest::newRow("comma: an emptied field keeps its value")
            << sk << kIntenzita << true << "" << 400.0 << "400,0";
        QTest::newRow("comma: a count is grouped too")
            << sk << kPocet << false << "1 200" << 1200.0 << "1200";
        QTest::newRow("comma: a count takes no decimal")
            << sk << kPocet << true << "12,5" << 400.0 << "400";
        QTest::newRow("point: the comma separates decimals too")
            << us << kIntenzita << true << "300,5" << 300.5 << "300.5";
        QTest::newRow("point: typed, the comma separates as well")
            << us << kIntenzita << false << "520,5" << 520.5 << "520.5";
        QTest::newRow("point: typed on into no number, the last number shows")
            << us << kIntenzita << false << "520,5," << 520.5 << "520.5";
        // After "1.2" the value is 1.2 as a float. The second full stop and the 3 make the text no
        // number, so 1.2 stays and shows as "1,2".
        QTest::newRow("comma: typed on into no number, the last number shows")
            << sk << kIntenzita << false << "1.2.3" << double(1.2f) << "1,2";
        QTest::newRow("point: the comma in a count is no number")
            << us << kPocet << true << "1,5" << 400.0 << "400";
        QTest::newRow("point: a blank groups and the full stop separates")
            << us << kIntenzita << true << "1 234.5" << 1234.5 << "1234.5";
        QTest::newRow("point: a no-break space groups")
            << us << kIntenzita << true << "1" + nbsp + "200" << 1200.0 << "1200.0";
        QTest::newRow("point: a count takes no full stop")
            << us << kPocet << true << "1.5" << 400.0 << "400";
        // "1 000" reads as 1000, which the coefficient's maximum holds at 1, shown with its two
        // decimals.
        QTest::newRow("point: a grouped coefficient above its range")
            << us << kKoeficient << true << "1 000" << 1.0 << "1.00";
        // clang-format on
    }
    void citanie()
    {
        QFETCH(QLocale, lokalita);
        QFETCH(Nastavenie, nastavenie);
        QFETCH(bool, vlozeny);
        QFETCH(QString, text);
        QFETCH(double, hodnota);
        QFETCH(QString, zobrazeny);
        QLocale::setDefault(lokalita);

        // The refresh further down is asked of a window, so the field is put into one.
        QWidget okno;
        auto pole = NovePole(nastavenie);
        pole->setParent(&okno);
        QLineEdit* riadok = RiadokPola(*pole);
        // Every row starts from 400, so a text that is no number is seen to leave 400 in place.
        pole->NastavHodnotu(400);
        pole->setFocus();
        if (vlozeny) {
            riadok->selectAll();
            riadok->insert(text); // what a paste does, without the clipboard
        } else {
            Napis(*pole, text);
        }
        // The line edit keeps the text as it was entered even when it is no number.
        QCOMPARE(riadok->text(), text);
        QCOMPARE(pole->Hodnota(), hodnota);

        CisloPole::ZobrazHodnotuZameraneho(okno);
        QCOMPARE(riadok->text(), zobrazeny);
        QCOMPARE(pole->Hodnota(), hodnota);
        pole->setParent(nullptr);
    }

    // Only the field with the focus is refreshed; another keeps its text.
    void zobrazujeLenZamerane()
    {
        QWidget okno;
        // Declared after okno, both fields are destroyed before it and leave their parent, so okno
        // does not delete them again.
        CisloPole prve(&okno);
        CisloPole druhe(&okno);
        prve.setMaximum(1000);
        druhe.setMaximum(1000);
        // setText does not emit textEdited, so the signal is sent by hand to make the field read
        // "1 2" as if it were typed.
        RiadokPola(prve)->setText(QStringLiteral("1 2"));
        emit RiadokPola(prve)->textEdited(RiadokPola(prve)->text());
        druhe.setFocus();
        CisloPole::ZobrazHodnotuZameraneho(okno);
        QCOMPARE(RiadokPola(prve)->text(), QStringLiteral("1 2"));
        prve.setFocus();
        CisloPole::ZobrazHodnotuZameraneho(okno);
        QCOMPARE(RiadokPola(prve)->text(), QStringLiteral("12"));
    }

    // editingFinished rewrites the text from the value. The 150000 that was typed shows as
    // "100000,0", and "7.25" shows at one decimal as "7,3".
    void textPoUkonceniUpravy()
    {
        auto pole = NovePole(kIntenzita);
        Napis(*pole, QStringLiteral("150000"));
        QCOMPARE(RiadokPola(*pole)->text(), QStringLiteral("150000"));
        emit pole->editingFinished();
        QCOMPARE(RiadokPola(*pole)->text(), QStringLiteral("100000,0"));

        Napis(*pole, QStringLiteral("7.25"));
        emit pole->editingFinished();
        QCOMPARE(RiadokPola(*pole)->text(), QStringLiteral("7,3"));
        // 7.25 is exact in a float, so the held value equals the double 7.25.
        QCOMPARE(pole->Hodnota(), 7.25);
    }

    void zapisProgramu_data()
    {
        QTest::addColumn<Nastavenie>("nastavenie");
        QTest::addColumn<double>("zapisana");
        QTest::addColumn<double>("hodnota");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("oznamena");

        QTest::newRow("two decimals in a two-decimal field are silent")
            << kKoeficient << 0.95 << double(0.95f) << "0,95" << false;
        // double(0.9f) has more digits as a double, but the field counts it as 0.9 and stays
        // silent.
        QTest::newRow("a widened float is not more decimals")
            << kKoeficient << double(0.9f) << double(0.9f) << "0,90" << false;
        // 1234.56 is rounded to one decimal, 1234.6, and held as a float. The held value differs
        // from the one written, so a change is announced.
        QTest::newRow("more decimals: rounded, and announced")
            << kIntenzita << 1234.56 << double(1234.6f) << "1234,6" << true;
        QTest::newRow("above the range: limited, silent")
            << kIntenzita << 650000.0 << 100000.0 << "100000,0" << false;
        QTest::newRow("a count") << kPocet << 400.0 << 400.0 << "400" << false;
    }
    void zapisProgramu()
    {
        QFETCH(Nastavenie, nastavenie);
        QFETCH(double, zapisana);
        QFETCH(double, hodnota);
        QFETCH(QString, text);
        QFETCH(bool, oznamena);

        auto pole = NovePole(nastavenie);
        QSignalSpy zmeny(pole.get(), &CisloPole::ZmenaHodnoty);
        pole->NastavHodnotu(zapisana);
        QCOMPARE(pole->Hodnota(), hodnota);
        QCOMPARE(RiadokPola(*pole)->text(), text);
        // Only a write whose value the field alters by rounding announces a change; holding it at
        // the range is silent.
        QCOMPARE(zmeny.count(), oznamena ? 1 : 0);
    }

    void sipky()
    {
        auto pole = NovePole(kKoeficient);
        // The spy starts after the program's write, so only the arrow keys are counted.
        pole->NastavHodnotu(0.9);
        QSignalSpy zmeny(pole.get(), &CisloPole::ZmenaHodnoty);
        // 0.9 + 0.05 = 0.95. Two more steps reach 1.0, and the step past the maximum changes
        // nothing.
        QTest::keyClick(pole.get(), Qt::Key_Up);
        QCOMPARE(RiadokPola(*pole)->text(), QStringLiteral("0,95"));
        QCOMPARE(zmeny.count(), 1);
        QTest::keyClick(pole.get(), Qt::Key_Up);
        QTest::keyClick(pole.get(), Qt::Key_Up);
        QCOMPARE(pole->Hodnota(), 1.0);
        QCOMPARE(zmeny.count(), 2); // the step beyond the maximum changes nothing
        QTest::keyClick(pole.get(), Qt::Key_Down);
        // One step down from 1 gives 0.95 at float precision.
        QCOMPARE(pole->Hodnota(), double(0.95f));
    }

    // The numeric keypad types a full stop whatever the locale.
    void bodkaZNumerickejKlavesnice()
    {
        auto pole = NovePole(kKoeficient);
        Napis(*pole, QStringLiteral("0"));
        // KeypadModifier makes the full stop come from the numeric keypad. The text keeps the '.',
        // and the Slovak field still reads it as a decimal separator.
        QTest::keyClick(RiadokPola(*pole), '.', Qt::KeypadModifier);
        QTest::keyClicks(RiadokPola(*pole), QStringLiteral("75"));
        QCOMPARE(RiadokPola(*pole)->text(), QStringLiteral("0.75"));
        QCOMPARE(pole->Hodnota(), double(0.75f));
    }
};

// QTEST_MAIN makes the main function that runs every private slot of TestCisloPole, each one after
// init.
QTEST_MAIN(TestCisloPole)
#include "test_cislo_pole.moc"
