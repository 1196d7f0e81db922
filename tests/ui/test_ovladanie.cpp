// The main window under the keyboard and the mouse: Tab walks every input and
// leaves the grids, the wheel changes only what has focus, every command has
// a key, and a click into a number field selects its text.
#include "FalosneDialogy.h"
#include "Hladanie.h"
#include "Pisanie.h"
#include "Pracovisko.h"
#include "TfHlavny.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>

namespace {

using Akcia = std::function<void(Pracovisko&)>;

const QLocale kSlovensko(QLocale::Slovak, QLocale::Slovakia);

// The inputs in the order Tab visits them, from the unit-vehicle grid that
// has the focus at start-up. The three direction buttons are one stop, the
// chosen one, as radio buttons are on every desktop; the arrows move among them.
// clang-format off
const QStringList kPoradie{
    "sgJV", "rbtOkruh", "edMoto", "edOsob", "edNaklad", "edKlbak",   // unit vehicles
    "sgVysledky",                                                      // results
    "cbPruhyOkruhu", "edBeta", "cbPruhyVjazdu", "edGama",             // lanes
    "edStavba", "edVjazd", "edDatum", "edAutor", "edRok",             // identification
    "edMo", "edMa", "edMe", "edB",                                    // intensities
    "edPeso"};
// clang-format on

// The control that has the focus, by its name: a number field's text line
// stands for its field.
QString MenoFokusu()
{
    QWidget* w = QApplication::focusWidget();
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("(nothing)");
}

void UkazOkno(Pracovisko& p)
{
    p.okno.show();
    p.okno.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.okno));
}

// One notch of the wheel over the middle of `ovladac`, as the window system
// delivers it: to the widget under the mouse, then on to its parents while
// nobody accepts it; `smer` 1 turns it away from the user, -1 towards. The
// widget that took it, or none.
QWidget* Koliesko(QWidget& ovladac, int smer)
{
    const QPoint stred = ovladac.rect().center();
    QWidget* ciel = ovladac.childAt(stred);
    if (!ciel)
        ciel = &ovladac;
    const QPointF globalne = ovladac.mapToGlobal(QPointF(stred));
    for (QWidget* w = ciel; w; w = w->parentWidget()) {
        QWheelEvent udalost(w->mapFromGlobal(globalne), globalne, QPoint(), QPoint(0, 120 * smer),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        udalost.ignore();
        QApplication::sendEvent(w, &udalost);
        if (udalost.isAccepted())
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

QString Zobrazene(Pracovisko& p, const char* meno)
{
    return RiadokPola(Ovladac<CisloPole>(p.okno, meno))->text();
}

// What the window shows and holds, to compare a key with the mouse.
QStringList Stav(Pracovisko& p)
{
    QStringList stav = Stlpec(Ovladac<QTableWidget>(p.okno, "sgVysledky"), 1) +
                       Stlpec(Ovladac<QTableWidget>(p.okno, "sgJV"), 0);
    for (const char* meno : {"edMo", "edMa", "edMe", "edB", "edBeta", "edGama"})
        stav << Zobrazene(p, meno);
    stav << Ovladac<QLineEdit>(p.okno, "edDatum").text()
         << QString::number(p.okno.dokument().Zmena()) << p.dialogy.Texty();
    return stav;
}

void VyplnVstupy(Pracovisko& p)
{
    Napis(Ovladac<CisloPole>(p.okno, "edMo"), QStringLiteral("600"));
    Napis(Ovladac<CisloPole>(p.okno, "edMa"), QStringLiteral("300"));
    Napis(Ovladac<CisloPole>(p.okno, "edMe"), QStringLiteral("400"));
    Napis(Ovladac<CisloPole>(p.okno, "edB"), QStringLiteral("15"));
    Napis(Ovladac<CisloPole>(p.okno, "edOsob"), QStringLiteral("500"));
    Napis(Ovladac<CisloPole>(p.okno, "edNaklad"), QStringLiteral("30"));
}

} // namespace

Q_DECLARE_METATYPE(Akcia)

class TestOvladanie : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(kSlovensko); }

    // Tab from start-up visits every input once, in the window's order, and
    // comes round to the start; Shift+Tab walks the same round backwards.
    // Neither grid keeps the focus.
    void tabulator_data()
    {
        QTest::addColumn<bool>("dozadu");
        QTest::newRow("Tab") << false;
        QTest::newRow("Shift+Tab") << true;
    }
    void tabulator()
    {
        QFETCH(bool, dozadu);
        Pracovisko p;
        UkazOkno(p);
        QCOMPARE(MenoFokusu(), QStringLiteral("sgJV"));

        QStringList ocakavane = kPoradie.mid(1);
        if (dozadu)
            std::reverse(ocakavane.begin(), ocakavane.end());
        ocakavane << QStringLiteral("sgJV");
        QStringList navstivene;
        for (qsizetype i = 0; i < ocakavane.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), dozadu ? Qt::Key_Backtab : Qt::Key_Tab,
                            dozadu ? Qt::ShiftModifier : Qt::NoModifier);
            navstivene << MenoFokusu();
        }
        QCOMPARE(navstivene, ocakavane);
    }

    // The arrows choose among the direction buttons; Tab and Shift+Tab then
    // stop at the one chosen.
    void smeroveTlacidla()
    {
        Pracovisko p;
        UkazOkno(p);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(MenoFokusu(), QStringLiteral("rbtOkruh"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(MenoFokusu(), QStringLiteral("rbtVyjazd"));
        QVERIFY(Ovladac<QRadioButton>(p.okno, "rbtVyjazd").isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(MenoFokusu(), QStringLiteral("edMoto"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(MenoFokusu(), QStringLiteral("rbtVyjazd"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(MenoFokusu(), QStringLiteral("sgJV"));
    }

    // Inside a grid the arrows move between the cells; Tab does not.
    void sipkyVMriezke()
    {
        Pracovisko p;
        UkazOkno(p);
        auto& vysledky = Ovladac<QTableWidget>(p.okno, "sgVysledky");
        vysledky.setFocus(Qt::TabFocusReason);
        vysledky.setCurrentCell(0, 0);
        QTest::keyClick(&vysledky, Qt::Key_Down);
        QTest::keyClick(&vysledky, Qt::Key_Right);
        QCOMPARE(vysledky.currentRow(), 1);
        QCOMPARE(vysledky.currentColumn(), 1);
        QTest::keyClick(&vysledky, Qt::Key_Tab);
        QCOMPARE(MenoFokusu(), QStringLiteral("cbPruhyOkruhu"));
        QCOMPARE(vysledky.currentRow(), 1);
    }

    // One notch of the wheel over a number field or a list: without focus it
    // changes nothing, takes no focus and goes on to the window; with focus
    // it steps as the arrows do: a field up by its step, a list down to its
    // next item.
    void koliesko_data()
    {
        QTest::addColumn<QString>("meno");
        QTest::addColumn<bool>("sFokusom");
        QTest::addColumn<QString>("poKroku");
        QTest::addColumn<int>("smer");
        const QList<std::pair<const char*, const char*>> ovladace{
            {"edMoto", "1"},       {"edOsob", "1"},    {"edNaklad", "1"}, {"edKlbak", "1"},
            {"edMo", "1,0"},       {"edMa", "1,0"},    {"edMe", "1,0"},   {"edB", "1,00"},
            {"edBeta", "0,05"},    {"edGama", "0,05"}, {"edPeso", "100"}, {"cbPruhyOkruhu", "2"},
            {"cbPruhyVjazdu", "2"}};
        for (const auto& [meno, poKroku] : ovladace) {
            const int smer = QByteArray(meno).startsWith("cb") ? -1 : 1;
            QTest::addRow("%s without focus", meno)
                << QString::fromLatin1(meno) << false << "" << smer;
            QTest::addRow("%s with focus", meno)
                << QString::fromLatin1(meno) << true << QString::fromUtf8(poKroku) << smer;
        }
    }
    void koliesko()
    {
        QFETCH(QString, meno);
        QFETCH(bool, sFokusom);
        QFETCH(QString, poKroku);
        QFETCH(int, smer);
        Pracovisko p;
        UkazOkno(p);
        auto* ovladac = p.okno.findChild<QWidget*>(meno);
        QVERIFY(ovladac);
        const auto text = [&] {
            if (auto* zoznam = qobject_cast<QComboBox*>(ovladac))
                return zoznam->currentText();
            return RiadokPola(*static_cast<CisloPole*>(ovladac))->text();
        };
        const QString predtym = text();
        const Zadanie zadanie = p.okno.dokument().Obsah().zadanie;
        if (sFokusom)
            ovladac->setFocus(Qt::TabFocusReason);

        const QWidget* prijal = Koliesko(*ovladac, smer);
        const bool prijate = prijal && (prijal == ovladac || ovladac->isAncestorOf(prijal));

        if (sFokusom) {
            QVERIFY(prijate);
            QCOMPARE(text(), poKroku);
            QVERIFY(p.okno.dokument().Zmena());
        } else {
            QVERIFY(!prijate);
            QCOMPARE(text(), predtym);
            QVERIFY(!p.okno.dokument().Zmena());
            QCOMPARE(MenoFokusu(), QStringLiteral("sgJV"));
            QCOMPARE(p.okno.dokument().Obsah().zadanie.Gama, zadanie.Gama);
            QCOMPARE(p.okno.dokument().Obsah().zadanie.PruhyVjazdu, zadanie.PruhyVjazdu);
            QCOMPARE(p.okno.dokument().Obsah().zadanie.Peso, zadanie.Peso);
        }
    }

    // A key does what the mouse does, in a window of its own.
    void klavesy_data()
    {
        QTest::addColumn<Akcia>("mysou");
        QTest::addColumn<Akcia>("klavesou");
        QTest::addColumn<QStringList>("dialogy");

        QTest::newRow("F9 computes") << Akcia([](Pracovisko& p) {
            QTest::mouseClick(&Ovladac<QToolButton>(p.okno, "btVypocet"), Qt::LeftButton);
        }) << Akcia([](Pracovisko&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9); })
                                     << QStringList{};
        QTest::newRow("Ctrl+J converts to unit vehicles") << Akcia([](Pracovisko& p) {
            p.dialogy.Potvrdenia << true;
            QTest::mouseClick(&Ovladac<QToolButton>(p.okno, "btPocetJV"), Qt::LeftButton);
        }) << Akcia([](Pracovisko& p) {
            p.dialogy.Potvrdenia << true;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::ControlModifier);
        }) << QStringList{"Zapísať intenzitu dopravy v jednotkových vozidlách na okruhu?"};
        QTest::newRow("Alt+Down in the date opens the calendar") << Akcia([](Pracovisko& p) {
            p.dialogy.Datumy << QDate(2008, 2, 29);
            QTest::mouseClick(&Ovladac<QLabel>(p.okno, "Label17"), Qt::LeftButton);
        }) << Akcia([](Pracovisko& p) {
            p.dialogy.Datumy << QDate(2008, 2, 29);
            auto& datum = Ovladac<QLineEdit>(p.okno, "edDatum");
            datum.setFocus(Qt::TabFocusReason);
            QTest::keyClick(&datum, Qt::Key_Down, Qt::AltModifier);
            // The calendar opens on the date the field holds: today, at start.
        }) << QStringList{QDate::currentDate().toString(Qt::ISODate)};
    }
    void klavesy()
    {
        QFETCH(Akcia, mysou);
        QFETCH(Akcia, klavesou);
        QFETCH(QStringList, dialogy);

        Pracovisko mys;
        UkazOkno(mys);
        VyplnVstupy(mys);
        mysou(mys);
        QCOMPARE(mys.dialogy.Texty(), dialogy);

        Pracovisko klavesnica;
        UkazOkno(klavesnica);
        VyplnVstupy(klavesnica);
        Ovladac<QTableWidget>(klavesnica.okno, "sgJV").setFocus();
        klavesou(klavesnica);
        QCOMPARE(Stav(klavesnica), Stav(mys));
        QVERIFY(klavesnica.dialogy.VsetkoZodpovedane());
    }

    // The keys are named where the mouse finds the command.
    void klavesyVNapovede()
    {
        Pracovisko p;
        QVERIFY(
            Ovladac<QToolButton>(p.okno, "btVypocet").toolTip().contains(QStringLiteral("(F9)")));
        QVERIFY(Ovladac<QToolButton>(p.okno, "btPocetJV")
                    .toolTip()
                    .contains(QStringLiteral("(Ctrl+J)")));
        QVERIFY(Ovladac<QLineEdit>(p.okno, "edDatum").toolTip().contains(QStringLiteral("Alt+")));
    }

    // A click into a field that shows "0,0" selects the text, so what is typed
    // replaces it; a second click places the cursor as usual.
    void kliknutieVyberieText_data()
    {
        QTest::addColumn<QString>("meno");
        QTest::addColumn<double>("hodnota");
        QTest::newRow("intensity") << "edMo" << 600.0;
        QTest::newRow("distance") << "edB" << 600.0;
        QTest::newRow("vehicle count") << "edOsob" << 600.0;
        QTest::newRow("pedestrians, kept to 400") << "edPeso" << 400.0;
    }
    void kliknutieVyberieText()
    {
        QFETCH(QString, meno);
        QFETCH(double, hodnota);
        Pracovisko p;
        UkazOkno(p);
        auto& pole = Ovladac<CisloPole>(p.okno, meno.toLatin1().constData());
        QLineEdit* riadok = RiadokPola(pole);
        QTest::mouseClick(riadok, Qt::LeftButton, Qt::NoModifier, riadok->rect().center());
        QVERIFY(pole.hasFocus());
        QCOMPARE(riadok->selectedText(), riadok->text());
        QTest::keyClicks(riadok, QStringLiteral("600"));
        QCOMPARE(pole.Hodnota(), hodnota);

        QTest::mouseClick(riadok, Qt::LeftButton, Qt::NoModifier, QPoint(3, riadok->height() / 2));
        QVERIFY(!riadok->hasSelectedText());
    }
};

QTEST_MAIN(TestOvladanie)
#include "test_ovladanie.moc"
