// The main window: its start state, which edits mark the assessment changed,
// lane counts, the unit-vehicle panel, the computation, the calendar, and the
// refreshes after reading a file and after New.
#include "FalosneDialogy.h"
#include "Hladanie.h"
#include "ObsluhaChyb.h"
#include "Pisanie.h"
#include "Pracovisko.h"
#include "Priklady.h"
#include "TfHlavny.h"
#include "Vypocet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

using Akcia = std::function<void(Pracovisko&)>;

// The default locale that init sets before every test function and data row; kUsa is used only by
// the full-stop row of vypocet, to show that fields and results follow the locale's decimal sign.
const QLocale kSlovensko(QLocale::Slovak, QLocale::Slovakia);
const QLocale kUsa(QLocale::English, QLocale::UnitedStates);

// Today the Slovak way, as the date field writes it in every locale.
QString Dnes()
{
    // Writes day, month and year without leading zeros, so 5 January 2009 gives "5. 1. 2009", the
    // same form that kalendar expects in edDatum.
    const QDate dnes = QDate::currentDate();
    return QStringLiteral("%1. %2. %3").arg(dnes.day()).arg(dnes.month()).arg(dnes.year());
}

// Looks a numeric field up by its object name and hands back a reference, so the tests use the
// found widget directly.
CisloPole& Pole(Pracovisko& p, const char* meno)
{
    return Ovladac<CisloPole>(p.okno, meno);
}

// The same lookup for the plain text fields, such as edStavba, edVjazd and edDatum.
QLineEdit& Text(Pracovisko& p, const char* meno)
{
    return Ovladac<QLineEdit>(p.okno, meno);
}

// The inputs of the method's first worked example.
void ZadajPriklad(Pracovisko& p, double mo, double ma, double me, double b)
{
    // The numbers are written with the current default locale, so under kUsa they are typed with a
    // full stop; intensities take one decimal and b takes two, as the fields show them at start
    // ("0,0" and "0,00").
    Napis(Pole(p, "edMo"), QLocale().toString(mo, 'f', 1));
    Napis(Pole(p, "edMa"), QLocale().toString(ma, 'f', 1));
    Napis(Pole(p, "edMe"), QLocale().toString(me, 'f', 1));
    Napis(Pole(p, "edB"), QLocale().toString(b, 'f', 2));
}

// Builds an assessment as if read from a file, on top of PrikladMetody. Ring lanes 2 and entry
// lanes 3 select list items 1 and 2. Beta is widened from a float so that it survives the field's
// round trip unchanged, which zobrazZadanie checks with a.Beta == z.Beta; a typed 0,9 is stored as
// 0.8999999761581421 in ciselnePoliaDoZadania.
Zadanie NacitaneZadanie()
{
    Zadanie z = PrikladMetody();
    z.Stavba = "Obchvat Žiliny";
    z.Vjazd = "Vjazd č. 2";
    z.Rok = "2030";
    z.Datum = "1. 2. 2008";
    z.Autor = "Ing. Ďurček";
    // The ring counts are the same as those typed in jednotkoveVozidla, which add up to 600 unit
    // vehicles there; edOsob shows the 500 after loading.
    z.VozidlaMo = {10, 500, 40, 5};
    z.VozidlaMa = {1, 2, 3, 4};
    z.VozidlaMe = {5, 6, 7, 8};
    z.PruhyOkruhu = 2;
    z.PruhyVjazdu = 3;
    z.Beta = double(0.9f);
    z.Gama = 0.5;
    z.Peso = 200;
    return z;
}

// Results as a file would hold them. They show to the precision of each row, so SV 44.444 appears
// as "44,44" and L 4.6667 as "4,67". Kzk and Kep of zero appear as "0,000" and "0,0" in
// zobrazZadanie.
Vysledky NacitaneVysledky()
{
    Vysledky v;
    v.Alfa = 0.35;
    v.Kmax = 900;
    v.SV = 44.444;
    v.SVk = 66.667;
    v.RK = 500;
    v.L = 4.6667;
    v.Tc = 7;
    v.Kvalita = "A";
    v.Kzk = 0;
    v.Kep = 0;
    return v;
}

} // namespace

// Registers the action type so that zmena_data can use it as a QTest data column.
Q_DECLARE_METATYPE(Akcia)

class TestHlavny : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. It puts the locale back to Slovak, because
    // vypocet switches it to kUsa for one row and the switch would otherwise carry over to later
    // tests.
    void init() { QLocale::setDefault(kSlovensko); }

    // The window is shown and exposed first, so that its size, its focus widget and its menu
    // height are checked as laid out on screen.
    void startovaciStav()
    {
        Pracovisko p;
        TfHlavny& w = p.okno;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QCOMPARE(w.objectName(), QStringLiteral("fHlavny"));
        QCOMPARE(w.windowTitle(), QStringLiteral("T A L V E N I X  1.2"));
        // Equal minimum and maximum sizes and no maximize hint keep the window at a fixed size.
        // The central widget's 660 plus the 20-pixel menu bar checked below make up the 680.
        QCOMPARE(w.size(), QSize(688, 680));
        QCOMPARE(w.minimumSize(), QSize(688, 680));
        QCOMPARE(w.maximumSize(), QSize(688, 680));
        QCOMPARE(w.centralWidget()->size(), QSize(688, 660));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!w.dokument().MaSubor());
        QVERIFY(!w.dokument().Zmena());
        QVERIFY(QString::fromStdString(w.dokument().NazovSuboru()).isEmpty());

        NAJDI(okruh, QComboBox, w, "cbPruhyOkruhu");
        NAJDI(vjazd, QComboBox, w, "cbPruhyVjazdu");
        // Both lane lists hold the items 1 to 3, cannot be typed into and start on item 0, which
        // matches PruhyOkruhu and PruhyVjazdu of 1 in the document.
        for (QComboBox* zoznam : {okruh, vjazd}) {
            QCOMPARE(zoznam->count(), 3);
            QCOMPARE(zoznam->itemText(2), QStringLiteral("3"));
            QCOMPARE(zoznam->currentIndex(), 0);
            QVERIFY(!zoznam->isEditable());
        }
        NAJDI(mo, QRadioButton, w, "rbtOkruh");
        QVERIFY(mo->isChecked());
        NAJDI(datum, QLineEdit, w, "edDatum");
        QCOMPARE(datum->text(), Dnes());
        NAJDI(edMo, CisloPole, w, "edMo");
        // Empty numeric fields show zero with their field's decimals: one for an intensity, two
        // for b and beta, none for the pedestrian count. The comma comes from the Slovak default
        // locale.
        QCOMPARE(RiadokPola(*edMo)->text(), QStringLiteral("0,0"));
        NAJDI(edB, CisloPole, w, "edB");
        QCOMPARE(RiadokPola(*edB)->text(), QStringLiteral("0,00"));
        NAJDI(edBeta, CisloPole, w, "edBeta");
        QCOMPARE(RiadokPola(*edBeta)->text(), QStringLiteral("0,00"));
        NAJDI(edPeso, CisloPole, w, "edPeso");
        QCOMPARE(RiadokPola(*edPeso)->text(), QStringLiteral("0"));

        NAJDI(vysledky, QTableWidget, w, "sgVysledky");
        QCOMPARE(vysledky->rowCount(), 10);
        QCOMPARE(vysledky->columnCount(), 2);
        // QStringList(10) holds ten empty strings, so the value column stays blank until the first
        // computation.
        QCOMPARE(Stlpec(*vysledky, 1), QStringList(10));
        // The label of row 6 is padded with blanks so that its unit and symbol line up within the
        // first column's width of 278.
        QCOMPARE(Bunka(*vysledky, 6, 0),
                 QStringLiteral(
                     "Čas čakania                                             [s]       -   tc"));
        QCOMPARE(vysledky->columnWidth(0), 278);
        QCOMPARE(vysledky->rowHeight(9), 21);
        NAJDI(jv, QTableWidget, w, "sgJV");
        QCOMPARE(Stlpec(*jv, 0), QStringList(5));
        // Focus starts on the unit-vehicle grid, which is also the first stop of the tab order
        // checked in poradieKlavesomTab.
        QCOMPARE(w.focusWidget(), jv);

        // The document mirrors the empty form: today's date in the same text as the field, one
        // lane each, zero numbers and no results.
        const Zadanie z = w.dokument().Obsah().zadanie;
        QCOMPARE(z.Datum, Dnes().toStdString());
        QVERIFY(z.Stavba.empty() && z.Autor.empty());
        QCOMPARE(z.PruhyOkruhu, 1);
        QCOMPARE(z.PruhyVjazdu, 1);
        QCOMPARE(z.Mo, 0.0);
        QCOMPARE(z.Beta, 0.0);
        QVERIFY(w.dokument().Obsah().vysledky.Kvalita.empty());
        QCOMPARE(w.dokument().Obsah().vysledky.Kmax, 0.0);

        NAJDI(menu, QMenuBar, w, "MainMenu1");
        QCOMPARE(menu->height(), 20);
        // Starting the window must show no dialog; every call to the dialogs is recorded in
        // Volania.
        QVERIFY(p.dialogy.Volania.isEmpty());
    }

    // The form's lettering: each control's own, or the one of the group it is in.
    void pismaFormulara_data()
    {
        // Each row names a control and its expected font family, pixel size, bold and underline.
        // pismaFormulara also checks that no font is italic.
        QTest::addColumn<QString>("ovladac");
        QTest::addColumn<QString>("rodina");
        QTest::addColumn<int>("pixely");
        QTest::addColumn<bool>("tucne");
        QTest::addColumn<bool>("podciarknute");
        const QString ms = QStringLiteral("MS Sans Serif");
        const QString tahoma = QStringLiteral("Tahoma");
        // clang-format off
        QTest::newRow("tool button in the client area") << "SpeedButton1" << ms << 11 << false << false;
        QTest::newRow("label in the client area")       << "Label9" << ms << 11 << false << false;
        QTest::newRow("label takes its group's bold")   << "Label1" << ms << 11 << true << false;
        QTest::newRow("field takes its group's bold")   << "edMoto" << ms << 11 << true << false;
        QTest::newRow("plain label in a bold group")    << "Label5" << tahoma << 11 << false << false;
        QTest::newRow("plain label beside the group")   << "Label6" << tahoma << 11 << false << false;
        QTest::newRow("bold label of its own")          << "Label10" << tahoma << 11 << true << false;
        QTest::newRow("label of the lanes' group")      << "Label11" << ms << 11 << true << false;
        QTest::newRow("compute button")                 << "btVypocet" << ms << 11 << true << false;
        QTest::newRow("label of the identification")    << "Label15" << tahoma << 11 << true << false;
        QTest::newRow("date label looks like a link")   << "Label17" << ms << 11 << false << true;
        QTest::newRow("web address on the logo")        << "Label20" << "Bitstream Vera Sans" << 13 << true << false;
        // clang-format on
    }

    void pismaFormulara()
    {
        QFETCH(QString, ovladac);
        QFETCH(QString, rodina);
        QFETCH(int, pixely);
        QFETCH(bool, tucne);
        QFETCH(bool, podciarknute);
        Pracovisko p;
        NAJDI(w, QWidget, p.okno, qPrintable(ovladac));
        const QFont pismo = w->font();
        QCOMPARE(pismo.family(), rodina);
        QCOMPARE(pismo.pixelSize(), pixely);
        QCOMPARE(pismo.bold(), tucne);
        QCOMPARE(pismo.underline(), podciarknute);
        QVERIFY(!pismo.italic());
    }

    // The lettering's colours hold in every state, and no control is styled
    // by a style sheet, whose matching would slow the window's start.
    void farbyFormulara()
    {
        Pracovisko p;
        NAJDI(web, QLabel, p.okno, "Label20");
        NAJDI(jednostopove, QLabel, p.okno, "Label1");
        // Both the Active and the Disabled colour groups are checked, so the white and black
        // lettering stays the same when a control is disabled.
        for (const QPalette::ColorGroup skupina : {QPalette::Active, QPalette::Disabled}) {
            QCOMPARE(web->palette().color(skupina, QPalette::WindowText), QColor(Qt::white));
            QCOMPARE(jednostopove->palette().color(skupina, QPalette::WindowText),
                     QColor(Qt::black));
        }
        // The application's style sheet and every child widget's style sheet must be empty; a
        // failure reports the offending widget's object name.
        QVERIFY(qApp->styleSheet().isEmpty());
        for (const QWidget* w : p.okno.findChildren<QWidget*>())
            QVERIFY2(w->styleSheet().isEmpty(), qPrintable(w->objectName()));
    }

    // The pictures and icons, drawn at build time at the sizes the window
    // shows them; a missing one would leave its place silently empty.
    void obrazky()
    {
        Pracovisko p;
        NAJDI(logo, QLabel, p.okno, "Image2");
        NAJDI(plan, QLabel, p.okno, "Image1");
        // Both pictures have a fixed pixel size; a null pixmap would have size zero and fail here.
        QCOMPARE(logo->pixmap().size(), QSize(312, 87));
        QCOMPARE(plan->pixmap().size(), QSize(356, 307));
        QVERIFY(!p.okno.windowIcon().isNull());
        for (const char* meno :
             {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5",
              "SpeedButton6", "SpeedButton7", "btVypocet", "btPocetJV"}) {
            NAJDI(tlacidlo, QToolButton, p.okno, meno);
            const QSize velkost = tlacidlo->iconSize();
            // Each button's icon must hold a pixmap drawn at exactly the button's icon size, so Qt
            // shows it without scaling.
            QVERIFY2(tlacidlo->icon().availableSizes().contains(velkost),
                     qPrintable(tlacidlo->objectName()));
        }
        // Dense screens take the icon drawn at twice the size.
        for (const char* ikona : {"novy", "otvor", "uloz", "uloz_ako", "nahlad", "tlac", "exit",
                                  "vypocet", "pocet_jv", "ikona"}) {
            // Each resource icon is loaded at its plain name and with @2x; the second must be
            // exactly twice the size, for example 16×16 and 32×32.
            const QString meno = QStringLiteral(":/obrazky/%1").arg(QLatin1String(ikona));
            const QImage jednoduchy(meno + QStringLiteral(".png"));
            QVERIFY2(!jednoduchy.isNull(), ikona);
            QCOMPARE(QImage(meno + QStringLiteral("@2x.png")).size(), jednoduchy.size() * 2);
        }
        NAJDI(novy, QAction, p.okno, "mnNovy");
        QVERIFY(!novy->icon().isNull());
    }

    // Every input has a name a screen reader can say: its label's text.
    void pristupneMena()
    {
        // Collects the object names of inputs without an accessible name, so that one failure
        // lists all of them.
        Pracovisko p;
        QStringList bezMena;
        const auto over = [&](QWidget* w) {
            if (w->accessibleName().isEmpty())
                bezMena << w->objectName();
        };
        for (QWidget* w : p.okno.findChildren<CisloPole*>())
            over(w);
        // A line edit inside a CisloPole is skipped, because the CisloPole that holds it is
        // already checked; only standalone text fields are checked here.
        for (QWidget* w : p.okno.findChildren<QLineEdit*>())
            if (!qobject_cast<CisloPole*>(w->parentWidget()))
                over(w);
        for (QWidget* w : p.okno.findChildren<QComboBox*>())
            over(w);
        QVERIFY2(bezMena.isEmpty(), qPrintable(bezMena.join(QStringLiteral(", "))));
        QCOMPARE(Pole(p, "edMoto").accessibleName(), QStringLiteral("Jednostopové vozidlo"));
    }

    void poradieKlavesomTab()
    {
        Pracovisko p;
        // The order that Tab must follow, starting at the unit-vehicle grid.
        const QStringList poradie{
            "sgJV",     "rbtOkruh", "rbtVyjazd",  "rbtVjazd",      "edMoto",  "edOsob",
            "edNaklad", "edKlbak",  "sgVysledky", "cbPruhyOkruhu", "edBeta",  "cbPruhyVjazdu",
            "edGama",   "edStavba", "edVjazd",    "edDatum",       "edAutor", "edRok",
            "edMo",     "edMa",     "edMe",       "edB",           "edPeso"};
        QStringList najdene;
        QWidget* w = &Ovladac<QWidget>(p.okno, "sgJV");
        // Walks the focus chain from sgJV and records the first visit of each listed name,
        // ignoring all other widgets. The chain is circular, so the 500-step cap ends the walk
        // when some name is never reached, and the comparison then fails with the partial list
        // instead of looping forever.
        for (int krok = 0; krok < 500 && najdene.size() < poradie.size();
             ++krok, w = w->nextInFocusChain())
            if (poradie.contains(w->objectName()) && !najdene.contains(w->objectName()))
                najdene << w->objectName();
        QCOMPARE(najdene, poradie);
        // The toolbar and picture buttons take no focus, as the window's flat buttons never did.
        QCOMPARE(Ovladac<QToolButton>(p.okno, "btVypocet").focusPolicy(), Qt::NoFocus);
    }

    void napovedy()
    {
        Pracovisko p;
        // The beta tooltip lists typical ranges per lane count on three lines, padded with blanks
        // to line up.
        QCOMPARE(
            Pole(p, "edBeta").toolTip(),
            QStringLiteral(
                "jednopruhový  0,9 - 1,0\ndvojpruhový    0,6 - 0,8\ntrojpruhový      0,5 - 0,6"));
        QCOMPARE(Ovladac<QToolButton>(p.okno, "SpeedButton1").toolTip(),
                 QStringLiteral("Nové posúdenie \nvjazdu križovatky"));
        // The compute button's text starts with a blank, which keeps space between its icon and
        // its words.
        QCOMPARE(Ovladac<QToolButton>(p.okno, "btVypocet").text(),
                 QStringLiteral(" Výpočet kapacity"));
        QCOMPARE(Ovladac<QToolButton>(p.okno, "btPocetJV").accessibleName(),
                 QStringLiteral("Výpočet jednotkových vozidiel"));
        QCOMPARE(Ovladac<QComboBox>(p.okno, "cbPruhyVjazdu").toolTip(),
                 QStringLiteral("Počet jazdných pruhov na vjazde do križovatky"));
        QVERIFY(Pole(p, "edPeso")
                    .toolTip()
                    .startsWith(QStringLiteral("Intenzita chodcov na prechode za hodinu.\n")));
    }

    // Each row is an action on the form and whether the document is marked changed afterwards.
    void zmena_data()
    {
        QTest::addColumn<Akcia>("akcia");
        QTest::addColumn<bool>("zmena");

        QTest::newRow("a letter typed into the construction name")
            << Akcia([](Pracovisko& p) { Pis(Text(p, "edStavba"), QStringLiteral("ž")); }) << true;
        // Typing a letter and deleting it again still marks the document: the flag is not cleared
        // when the text returns to its old value.
        QTest::newRow("a letter typed and deleted again") << Akcia([](Pracovisko& p) {
            Pis(Text(p, "edStavba"), QStringLiteral("a"));
            QTest::keyClick(&Text(p, "edStavba"), Qt::Key_Backspace);
        }) << true;
        QTest::newRow("a typed intensity")
            << Akcia([](Pracovisko& p) { Napis(Pole(p, "edMo"), QStringLiteral("5")); }) << true;
        // Stepping beta with the arrow key counts as an edit, just as typing does.
        QTest::newRow("the arrow of the beta field")
            << Akcia([](Pracovisko& p) { QTest::keyClick(&Pole(p, "edBeta"), Qt::Key_Up); })
            << true;
        QTest::newRow("a typed vehicle count")
            << Akcia([](Pracovisko& p) { Napis(Pole(p, "edKlbak"), QStringLiteral("3")); }) << true;
        QTest::newRow("a typed pedestrian count")
            << Akcia([](Pracovisko& p) { Napis(Pole(p, "edPeso"), QStringLiteral("100")); })
            << true;
        QTest::newRow("a lane count chosen")
            << Akcia([](Pracovisko& p) { Vyber(Ovladac<QComboBox>(p.okno, "cbPruhyVjazdu"), 1); })
            << true;
        // The queued date is what the calendar returns when Label17 is clicked; a queued nullopt
        // stands for a cancelled calendar and leaves both the field and the flag unchanged.
        QTest::newRow("a date picked in the calendar") << Akcia([](Pracovisko& p) {
            p.dialogy.Datumy << QDate(2008, 2, 1);
            QTest::mouseClick(&Ovladac<QLabel>(p.okno, "Label17"), Qt::LeftButton);
        }) << true;
        QTest::newRow("the calendar cancelled") << Akcia([](Pracovisko& p) {
            p.dialogy.Datumy << std::nullopt;
            QTest::mouseClick(&Ovladac<QLabel>(p.okno, "Label17"), Qt::LeftButton);
        }) << false;
        // Switching flows and back changes nothing in the assessment, so the flag stays off.
        QTest::newRow("another flow chosen") << Akcia([](Pracovisko& p) {
            Ovladac<QRadioButton>(p.okno, "rbtVyjazd").click();
            Ovladac<QRadioButton>(p.okno, "rbtOkruh").click();
        }) << false;
        // The file's assessment is shown first, which leaves the flag off. The computation then
        // writes beta and gama into the form and still sets no flag.
        QTest::newRow("a computation writing beta and gama") << Akcia([](Pracovisko& p) {
            p.okno.dokument().Prevezmi({NacitaneZadanie(), {}});
            p.okno.ZobrazPosudenie(Dokument::Nahrada::ZoSuboru);
            Ovladac<QToolButton>(p.okno, "btVypocet").click();
        }) << false;
        QTest::newRow("a file's assessment shown") << Akcia([](Pracovisko& p) {
            p.okno.dokument().Prevezmi({NacitaneZadanie(), NacitaneVysledky()});
            p.okno.ZobrazPosudenie(Dokument::Nahrada::ZoSuboru);
        }) << false;
        // Showing rounds 1234.56 to the field's one decimal, which alters the stored number and so
        // marks the document; zobrazZadanie checks the stored value.
        QTest::newRow("a file's intensity with more decimals than shown")
            << Akcia([](Pracovisko& p) {
                   Zadanie z = NacitaneZadanie();
                   z.Mo = 1234.56;
                   p.okno.dokument().Prevezmi({z, {}});
                   p.okno.ZobrazPosudenie(Dokument::Nahrada::ZoSuboru);
               })
            << true;
    }
    // The window is shown so that key and mouse events reach its widgets. The flag is checked to
    // be off before the action, so the final comparison reflects only that action.
    void zmena()
    {
        QFETCH(Akcia, akcia);
        QFETCH(bool, zmena);
        Pracovisko p;
        p.okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.okno));
        QVERIFY(!p.okno.dokument().Zmena());
        akcia(p);
        QCOMPARE(p.okno.dokument().Zmena(), zmena);
    }

    // 150000 is stored as 100000, the limit of edMo. A typed 0,9 is kept in single precision and
    // widened. "12.5" with a full stop is taken under the Slovak locale, and the later "12.5x"
    // leaves b at 12.5.
    void ciselnePoliaDoZadania()
    {
        Pracovisko p;
        Napis(Pole(p, "edMo"), QStringLiteral("150000"));
        Napis(Pole(p, "edBeta"), QStringLiteral("0,9"));
        Napis(Pole(p, "edB"), QStringLiteral("12.5"));
        Napis(Pole(p, "edB"), QStringLiteral("12.5x"));
        Napis(Pole(p, "edPeso"), QStringLiteral("250"));
        const Zadanie z = p.okno.dokument().Obsah().zadanie;
        QCOMPARE(z.Mo, 100000.0);
        QCOMPARE(z.Beta, 0.8999999761581421);
        QCOMPARE(z.B, 12.5);
        QCOMPARE(z.Peso, 250);
    }

    void identifikacneTexty()
    {
        Pracovisko p;
        // The identification fields take long texts. In the typed text the smiley and the tab are
        // dropped, while Ľ, č and € are kept, both in the field and in the document.
        QVERIFY(Text(p, "edVjazd").maxLength() > 1000);
        Pis(Text(p, "edVjazd"), QStringLiteral("Ľa☺b\tč€"));
        QCOMPARE(Text(p, "edVjazd").text(), QStringLiteral("Ľabč€"));
        QCOMPARE(p.okno.dokument().Obsah().zadanie.Vjazd, std::string("Ľabč€"));
    }

    // A letter typed as a base letter and a combining mark, or pasted so,
    // keeps its accent: composed, it is a letter of the code page. A mark whose
    // composed letter the code page lacks goes with its letter.
    void rozlozenePismena_data()
    {
        // Columns: whether the input is pasted or typed, the input in decomposed form, and the
        // text that must result between the markers.
        QTest::addColumn<bool>("vlozit");
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QString>("text");
        QTest::newRow("typed Z and caron")
            << false << QStringLiteral("Z\u030C") << QStringLiteral("Ž");
        QTest::newRow("typed word")
            << false << QStringLiteral("c\u030Ciernik") << QStringLiteral("čiernik");
        QTest::newRow("pasted town")
            << true << QStringLiteral("Z\u030Cilina") << QStringLiteral("Žilina");
        QTest::newRow("pasted name") << true << QStringLiteral("L\u030Cubica S\u030Ctastna\u0301")
                                     << QStringLiteral("Ľubica Štastná");
        QTest::newRow("pasted a with umlaut")
            << true << QStringLiteral("Ka\u0308") << QStringLiteral("Kä");
        QTest::newRow("n with tilde not in the code page")
            << true << QStringLiteral("Espan\u0303a") << QStringLiteral("Espaa");
    }
    void rozlozenePismena()
    {
        QFETCH(bool, vlozit);
        QFETCH(QString, vstup);
        QFETCH(QString, text);
        Pracovisko p;
        QLineEdit& pole = Text(p, "edStavba");
        // The markers typed before and after the input show that characters on either side stay as
        // they are and that composition does not reach across them.
        Pis(pole, QStringLiteral("<"));
        if (vlozit) {
            QGuiApplication::clipboard()->setText(vstup);
            pole.paste();
        } else {
            Pis(pole, vstup);
        }
        Pis(pole, QStringLiteral(">"));
        QCOMPARE(pole.text(), QLatin1Char('<') + text + QLatin1Char('>'));
        QCOMPARE(p.okno.dokument().Obsah().zadanie.Stavba,
                 (QLatin1Char('<') + text + QLatin1Char('>')).toStdString());
    }

    void pruhy()
    {
        Pracovisko p;
        // The window is shown because the checks expect focus to move to the coefficient field
        // after a choice.
        p.okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.okno));
        auto& okruh = Ovladac<QComboBox>(p.okno, "cbPruhyOkruhu");
        auto& vjazd = Ovladac<QComboBox>(p.okno, "cbPruhyVjazdu");

        // Item 1 means two ring lanes. Choosing it writes the default beta 0,70 into edBeta and
        // into the document, and moves focus to edBeta.
        Vyber(okruh, 1);
        QCOMPARE(RiadokPola(Pole(p, "edBeta"))->text(), QStringLiteral("0,70"));
        QCOMPARE(p.okno.focusWidget(), &Pole(p, "edBeta"));
        QCOMPARE(p.okno.dokument().Obsah().zadanie.Beta, 0.7);
        QCOMPARE(p.okno.dokument().Obsah().zadanie.PruhyOkruhu, 2);

        // Item 2 means three entry lanes, which writes gama 0,50 and focuses edGama.
        Vyber(vjazd, 2);
        QCOMPARE(RiadokPola(Pole(p, "edGama"))->text(), QStringLiteral("0,50"));
        QCOMPARE(p.okno.focusWidget(), &Pole(p, "edGama"));
        QCOMPARE(p.okno.dokument().Obsah().zadanie.Gama, 0.5);

        // A choice replaces a typed coefficient, also the choice of the item already chosen.
        Vyber(okruh, 0);
        // After 0,90 is typed, choosing the same item 0 again still writes its default 0,95. A
        // repeated choice therefore also replaces the coefficient, not only a change of index.
        Napis(Pole(p, "edBeta"), QStringLiteral("0,90"));
        Vyber(okruh, 0);
        QCOMPARE(RiadokPola(Pole(p, "edBeta"))->text(), QStringLiteral("0,95"));
        QCOMPARE(p.okno.dokument().Obsah().zadanie.Beta, 0.95);

        // Setting the list from the program writes no default.
        Zadanie z = NacitaneZadanie();
        // With ring lanes 2 and beta 0 from the file, the list moves to item 1 but edBeta keeps
        // 0,00: showing a file writes no default.
        z.Beta = 0;
        p.okno.dokument().Prevezmi({z, {}});
        p.okno.ZobrazPosudenie(Dokument::Nahrada::ZoSuboru);
        QCOMPARE(okruh.currentIndex(), 1);
        QCOMPARE(RiadokPola(Pole(p, "edBeta"))->text(), QStringLiteral("0,00"));
    }

    // Rows for the two answers to the question whether to write the total into Mo.
    void jednotkoveVozidla_data()
    {
        QTest::addColumn<bool>("potvrdene");
        QTest::newRow("OK writes the total into Mo") << true;
        QTest::newRow("Cancel leaves Mo") << false;
    }
    void jednotkoveVozidla()
    {
        QFETCH(bool, potvrdene);
        Pracovisko p;
        Napis(Pole(p, "edMo"), QStringLiteral("42"));
        // The factors can be read from the grid: 10 motorcycles give 5,0, 500 cars 500,0, 40
        // lorries 80,0 and 5 of the last type 15,0, which is 0.5, 1, 2 and 3 per vehicle, for a
        // total of 600,0.
        Napis(Pole(p, "edMoto"), QStringLiteral("10"));
        Napis(Pole(p, "edOsob"), QStringLiteral("500"));
        Napis(Pole(p, "edNaklad"), QStringLiteral("40"));
        Napis(Pole(p, "edKlbak"), QStringLiteral("5"));
        // Called after typing, so that the change flag checked at the end comes only from the
        // button and the answer to its question.
        p.BezZmien();
        // The queued answer to the one confirmation the button shows; Druhy and Texty then prove
        // that exactly this question was asked.
        p.dialogy.Potvrdenia << potvrdene;
        Ovladac<QToolButton>(p.okno, "btPocetJV").click();

        QCOMPARE(Stlpec(Ovladac<QTableWidget>(p.okno, "sgJV"), 0),
                 (QStringList{"5,0", "500,0", "80,0", "15,0", "600,0"}));
        QCOMPARE(p.dialogy.Druhy(), QList<FalosneDialogy::Druh>{FalosneDialogy::Druh::Potvrdenie});
        QCOMPARE(p.dialogy.Texty(),
                 QStringList{"Zapísať intenzitu dopravy v jednotkových vozidlách na okruhu?"});
        QCOMPARE(RiadokPola(Pole(p, "edMo"))->text(), potvrdene ? "600,0" : "42");
        QCOMPARE(p.okno.dokument().Obsah().zadanie.Mo, potvrdene ? 600.0 : 42.0);
        QCOMPARE(p.okno.dokument().Zmena(), potvrdene);
        // The vehicle counts stay in the assessment whatever the answer; only Mo depends on it.
        QCOMPARE(p.okno.dokument().Obsah().zadanie.VozidlaMo, (PocetVozidiel{10, 500, 40, 5}));
    }

    void jednotkoveVozidlaNadRozsah()
    {
        Pracovisko p;
        // The entry flow is chosen, so the question names the entry and the total goes to Me.
        Ovladac<QRadioButton>(p.okno, "rbtVjazd").click();
        for (const char* meno : {"edMoto", "edOsob", "edNaklad", "edKlbak"})
            Napis(Pole(p, meno), QStringLiteral("100000"));
        p.dialogy.Potvrdenia << true;
        Ovladac<QToolButton>(p.okno, "btPocetJV").click();
        // The grid shows the whole total, 50000 + 100000 + 200000 + 300000 = 650000, but Me stores
        // it capped at 100000. Mo stays 0, since only the chosen flow's field is written.
        QCOMPARE(Bunka(Ovladac<QTableWidget>(p.okno, "sgJV"), 4, 0), QStringLiteral("650000,0"));
        QCOMPARE(p.dialogy.Texty(),
                 QStringList{"Zapísať intenzitu dopravy v jednotkových vozidlách na vjazde?"});
        QCOMPARE(RiadokPola(Pole(p, "edMe"))->text(), QStringLiteral("100000,0"));
        QCOMPARE(p.okno.dokument().Obsah().zadanie.Me, 100000.0);
        QCOMPARE(p.okno.dokument().Obsah().zadanie.Mo, 0.0);
    }

    // Each flow keeps its own counts; choosing a flow clears the grid and shows them.
    void triSadyPoctov()
    {
        Pracovisko p;
        auto& jv = Ovladac<QTableWidget>(p.okno, "sgJV");
        Napis(Pole(p, "edMoto"), QStringLiteral("3"));
        Napis(Pole(p, "edOsob"), QStringLiteral("7"));
        p.dialogy.Potvrdenia << false;
        Ovladac<QToolButton>(p.okno, "btPocetJV").click();
        // 3 motorcycles at 0.5 give 1,5; the answer Cancel keeps Mo as it was.
        QCOMPARE(Bunka(jv, 0, 0), QStringLiteral("1,5"));

        p.BezZmien();
        // Choosing the exit flow clears the grid and shows that flow's counts, all zero, without
        // marking the document.
        Ovladac<QRadioButton>(p.okno, "rbtVyjazd").click();
        QCOMPARE(Stlpec(jv, 0), QStringList(5));
        QCOMPARE(RiadokPola(Pole(p, "edMoto"))->text(), QStringLiteral("0"));
        QVERIFY(!p.okno.dokument().Zmena());

        Ovladac<QRadioButton>(p.okno, "rbtVjazd").click();
        Napis(Pole(p, "edKlbak"), QStringLiteral("9"));
        Zadanie z = p.okno.dokument().Obsah().zadanie;
        // The counts typed under the entry flow go only to VozidlaMe; the exit flow's set stays
        // empty and the ring's keeps its 3 and 7.
        QCOMPARE(z.VozidlaMe, (PocetVozidiel{0, 0, 0, 9}));
        QCOMPARE(z.VozidlaMa, (PocetVozidiel{}));
        QCOMPARE(z.VozidlaMo, (PocetVozidiel{3, 7, 0, 0}));

        // Going back to the ring shows its own saved counts again and not the 9 typed for the
        // entry.
        Ovladac<QRadioButton>(p.okno, "rbtOkruh").click();
        QCOMPARE(RiadokPola(Pole(p, "edMoto"))->text(), QStringLiteral("3"));
        QCOMPARE(RiadokPola(Pole(p, "edOsob"))->text(), QStringLiteral("7"));
        QCOMPARE(RiadokPola(Pole(p, "edKlbak"))->text(), QStringLiteral("0"));
    }

    void vypocet_data()
    {
        QTest::addColumn<QLocale>("lokalita");
        // vstupy holds Mo, Ma, Me, b, the pedestrian count and the entry lane count, in that
        // order. The messages column prefixes each text with "V:" for a warning and "I:" for
        // anything else.
        QTest::addColumn<QList<double>>("vstupy"); // Mo, Ma, Me, b, Peso, lanes of the entry
        QTest::addColumn<QStringList>("spravy");
        QTest::addColumn<QStringList>("stlpec");
        QTest::addColumn<QString>("beta");

        const QList<double> priklad{600, 300, 400, 15, 0, 1};
        QTest::newRow("worked example, comma")
            << kSlovensko << priklad << QStringList()
            << QStringList{"0,350", "900,0", "44,44", "66,67", "500,0",
                           "4,67",  "7,0",   "A",     "1,000", "900,0"}
            << "0,95";
        QTest::newRow("worked example, full stop")
            << kUsa << priklad << QStringList()
            << QStringList{"0.350", "900.0", "44.44", "66.67", "500.0",
                           "4.67",  "7.0",   "A",     "1.000", "900.0"}
            << "0.95";
        // Without Mo the computation is refused with a warning: the column stays empty and beta
        // stays 0,00.
        QTest::newRow("no Mo: refused, nothing written")
            << kSlovensko << QList<double>{0, 0, 400, 0, 0, 1}
            << QStringList{"V:Zadaj intenzitu dopravy na okruhu v jednotkových vozidlách!"}
            << QStringList(10) << "0,00";
        QTest::newRow("no b")
            << kSlovensko << QList<double>{600, 300, 400, 0, 0, 1}
            << QStringList{"V:Zadaj vzdialenosť kolíznych bodov vjazdu a výjazdu \"b\"!"}
            << QStringList(10) << "0,00";
        // With Me of zero only alpha and Kmax are given, and every other row shows "-".
        QTest::newRow("no entering traffic")
            << kSlovensko << QList<double>{400, 200, 0, 30, 0, 1} << QStringList()
            << QStringList{"0,000", "1162,2", "-", "-", "-", "-", "-", "-", "-", "-"} << "0,95";
        // With three entry lanes and pedestrians, an information message is shown and the last two
        // rows show "-".
        QTest::newRow("three-lane entry with pedestrians")
            << kSlovensko << QList<double>{600, 300, 400, 15, 100, 3}
            << QStringList{"I:Pri trojpruhovom vjazde sa podľa TP 04/2004 vplyv chodcov "
                           "neposudzuje."}
            << QStringList{"0,350", "900,0", "22,22", "53,33", "500,0",
                           "4,67",  "7,0",   "A",     "-",     "-"}
            << "0,95";
        // Both messages must appear in this order. This row also types beta 1, so beta ends at
        // 1,00 instead of the 0,95 of the other computed rows.
        QTest::newRow("two messages in their order")
            << kSlovensko << QList<double>{1687.5, 100, 950, 30, 100, 1}
            << QStringList{"I:Zaťaženie jednopruhového vjazdu je nad 900 j.v./h, preto sa zníženie "
                           "kapacity vplyvom chodcov nestanoví.",
                           "I:Maximálna kapacita vjazdu je 0 j.v./h, preto sa stupeň vyťaženia "
                           "vjazdu nestanoví."}
            << QStringList{"0,000",  "0,0",  "-", "163,33", "-950,0",
                           "126,67", "80,0", "F", "1,000",  "0,0"}
            << "1,00";
    }
    void vypocet()
    {
        QFETCH(QLocale, lokalita);
        QFETCH(QList<double>, vstupy);
        QFETCH(QStringList, spravy);
        QFETCH(QStringList, stlpec);
        QFETCH(QString, beta);
        // The locale is set before the workplace is built, so that the window's fields and result
        // texts use its decimal sign.
        QLocale::setDefault(lokalita);

        Pracovisko p;
        ZadajPriklad(p, vstupy[0], vstupy[1], vstupy[2], vstupy[3]);
        Napis(Pole(p, "edPeso"), QString::number(vstupy[4]));
        // A lane count of n selects list item n − 1.
        Vyber(Ovladac<QComboBox>(p.okno, "cbPruhyVjazdu"), int(vstupy[5]) - 1);
        Napis(Pole(p, "edGama"), QStringLiteral("0"));
        // Only the two-message row has Mo 1687.5, so this picks out that row for its beta of 1.
        if (vstupy[0] == 1687.5)
            Napis(Pole(p, "edBeta"), QStringLiteral("1"));
        // Clears the flag after the inputs, so the final check shows that computing itself marks
        // nothing.
        p.BezZmien();

        Ovladac<QToolButton>(p.okno, "btVypocet").click();

        QStringList ukazane;
        // Rebuilds each shown dialog into the prefixed form used by the messages column.
        for (const auto& v : p.dialogy.Volania)
            ukazane << (v.druh == FalosneDialogy::Druh::Varovanie ? "V:" : "I:") + v.text;
        QCOMPARE(ukazane, spravy);
        QCOMPARE(Stlpec(Ovladac<QTableWidget>(p.okno, "sgVysledky"), 1), stlpec);
        QCOMPARE(RiadokPola(Pole(p, "edBeta"))->text(), beta);
        QVERIFY(!p.okno.dokument().Zmena());
    }

    void vypocetZapiseKoeficienty()
    {
        Pracovisko p;
        // Beta and gama are left at zero, so the computation fills them in as 0,95 and 1,00, both
        // in the assessment and in the fields.
        ZadajPriklad(p, 600, 300, 400, 15);
        Ovladac<QToolButton>(p.okno, "btVypocet").click();
        const Zadanie z = p.okno.dokument().Obsah().zadanie;
        QCOMPARE(z.Beta, 0.95);
        QCOMPARE(z.Gama, 1.0);
        QCOMPARE(RiadokPola(Pole(p, "edGama"))->text(), QStringLiteral("1,00"));
        QCOMPARE(p.okno.dokument().Obsah().vysledky.Kvalita, std::string("A"));

        // A later edit keeps the results until the next computation.
        Napis(Pole(p, "edMo"), QStringLiteral("700"));
        QCOMPARE(p.okno.dokument().Obsah().vysledky.Kmax, 900.0);
        QCOMPARE(Bunka(Ovladac<QTableWidget>(p.okno, "sgVysledky"), 1, 1), QStringLiteral("900,0"));
    }

    void kalendar()
    {
        Pracovisko p;
        auto& popisok = Ovladac<QLabel>(p.okno, "Label17");
        // Label17 works as a link: it has a tooltip and a pointing-hand cursor, and a click opens
        // the calendar.
        QCOMPARE(popisok.toolTip(), QStringLiteral("Zobraziť kalendár"));
        QCOMPARE(popisok.cursor().shape(), Qt::PointingHandCursor);

        // The three answers in order: a date (29 February of the leap year 2008), a cancel, and
        // another date.
        p.dialogy.Datumy << QDate(2008, 2, 29) << std::nullopt << QDate(2009, 1, 5);
        QTest::mouseClick(&popisok, Qt::LeftButton);
        QCOMPARE(Text(p, "edDatum").text(), QStringLiteral("29. 2. 2008"));
        QTest::mouseClick(&popisok, Qt::LeftButton);
        QCOMPARE(Text(p, "edDatum").text(), QStringLiteral("29. 2. 2008"));
        QTest::mouseClick(&popisok, Qt::LeftButton);
        QCOMPARE(Text(p, "edDatum").text(), QStringLiteral("5. 1. 2009"));
        // Opens on today's date that the field holds at start, then on the
        // field's date.
        const QString dnes = QDate::currentDate().toString(Qt::ISODate);
        QCOMPARE(p.dialogy.Texty(), (QStringList{dnes, "2008-02-29", "2008-02-29"}));
    }

    // The calendar opens on the date the field holds, typed or opened from a
    // file, and on today when it holds none.
    void kalendarOtvaraDatumPola_data()
    {
        // Rows pair a field text with the date the calendar must open on. Texts that do not parse
        // as a Slovak date, including the impossible 30. 2. 2024, fall back to today.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("datum");
        const QDate dnes = QDate::currentDate();
        QTest::newRow("a Slovak date") << "17. 12. 2026" << QDate(2026, 12, 17);
        QTest::newRow("without blanks") << "1.2.2003" << QDate(2003, 2, 1);
        QTest::newRow("an empty field: today") << "" << dnes;
        QTest::newRow("another writing: today") << "12/17/26" << dnes;
        QTest::newRow("no such day: today") << "30. 2. 2024" << dnes;
    }
    void kalendarOtvaraDatumPola()
    {
        QFETCH(QString, text);
        QFETCH(QDate, datum);
        Pracovisko p;
        // The text is set directly and the calendar cancelled, so the field must still hold
        // exactly that text afterwards.
        Text(p, "edDatum").setText(text);
        p.dialogy.Datumy << std::nullopt;
        QTest::mouseClick(&Ovladac<QLabel>(p.okno, "Label17"), Qt::LeftButton);
        QCOMPARE(p.dialogy.Texty(), QStringList{datum.toString(Qt::ISODate)});
        QCOMPARE(Text(p, "edDatum").text(), text);
    }

    // A file opened while the ring is chosen shows no conversion of the
    // assessment before it either.
    void zobrazZadanieVymazeJVAjNaOkruhu()
    {
        Pracovisko p;
        QVERIFY(Ovladac<QRadioButton>(p.okno, "rbtOkruh").isChecked());
        // A cell is written by hand so that clearing the grid on load can be seen.
        Ovladac<QTableWidget>(p.okno, "sgJV").item(0, 0)->setText(QStringLiteral("1,0"));
        p.okno.dokument().Prevezmi({NacitaneZadanie(), NacitaneVysledky()});
        p.okno.ZobrazPosudenie(Dokument::Nahrada::ZoSuboru);
        QCOMPARE(Stlpec(Ovladac<QTableWidget>(p.okno, "sgJV"), 0), QStringList(5));
    }

    void zobrazZadanie()
    {
        Pracovisko p;
        // The entry flow is chosen first, to show that loading a file switches back to the ring
        // and clears the grid.
        Ovladac<QRadioButton>(p.okno, "rbtVjazd").click();
        Ovladac<QTableWidget>(p.okno, "sgJV").item(0, 0)->setText(QStringLiteral("1,0"));

        Zadanie z = NacitaneZadanie();
        Vysledky v = NacitaneVysledky();
        p.okno.dokument().Prevezmi({z, v});
        p.okno.ZobrazPosudenie(Dokument::Nahrada::ZoSuboru);

        QCOMPARE(Text(p, "edStavba").text(), QStringLiteral("Obchvat Žiliny"));
        QCOMPARE(Text(p, "edAutor").text(), QStringLiteral("Ing. Ďurček"));
        QCOMPARE(Ovladac<QComboBox>(p.okno, "cbPruhyOkruhu").currentIndex(), 1);
        QCOMPARE(Ovladac<QComboBox>(p.okno, "cbPruhyVjazdu").currentIndex(), 2);
        QVERIFY(Ovladac<QRadioButton>(p.okno, "rbtOkruh").isChecked());
        QCOMPARE(Stlpec(Ovladac<QTableWidget>(p.okno, "sgJV"), 0), QStringList(5));
        // After loading, the ring flow's counts are shown, so edOsob holds the 500 from VozidlaMo.
        QCOMPARE(RiadokPola(Pole(p, "edOsob"))->text(), QStringLiteral("500"));
        QCOMPARE(RiadokPola(Pole(p, "edMo"))->text(), QStringLiteral("600,0"));
        QCOMPARE(RiadokPola(Pole(p, "edBeta"))->text(), QStringLiteral("0,90"));
        QCOMPARE(RiadokPola(Pole(p, "edPeso"))->text(), QStringLiteral("200"));
        // Every row shows its number, the "-" of a three-lane entry included.
        QCOMPARE(Stlpec(Ovladac<QTableWidget>(p.okno, "sgVysledky"), 1),
                 (QStringList{"0,350", "900,0", "44,44", "66,67", "500,0", "4,67", "7,0", "A",
                              "0,000", "0,0"}));
        QVERIFY(!p.okno.dokument().Zmena());

        const Zadanie a = p.okno.dokument().Obsah().zadanie;
        QCOMPARE(a.Stavba, z.Stavba);
        QCOMPARE(a.Datum, z.Datum);
        QCOMPARE(a.VozidlaMa, z.VozidlaMa);
        QCOMPARE(a.VozidlaMe, z.VozidlaMe);
        QCOMPARE(a.Beta, z.Beta);
        QCOMPARE(a.PruhyVjazdu, 3);
        QCOMPARE(a.Peso, 200);
        QCOMPARE(p.okno.dokument().Obsah().vysledky.SV, 44.444);

        // A number with more decimals than its field shows is taken rounded.
        z.Mo = 1234.56;
        // A ring lane count of 0 leaves the list with no item chosen (index −1) and keeps 0 in the
        // assessment.
        z.PruhyOkruhu = 0; // no item chosen
        z.PruhyVjazdu = 8; // not a lane count: the list stays as it was
        p.okno.dokument().Prevezmi({z, v});
        p.okno.ZobrazPosudenie(Dokument::Nahrada::ZoSuboru);
        QVERIFY(p.okno.dokument().Zmena());
        QCOMPARE(p.okno.dokument().Obsah().zadanie.Mo, double(1234.6f));
        QCOMPARE(Ovladac<QComboBox>(p.okno, "cbPruhyOkruhu").currentIndex(), -1);
        QCOMPARE(p.okno.dokument().Obsah().zadanie.PruhyOkruhu, 0);
        QCOMPARE(Ovladac<QComboBox>(p.okno, "cbPruhyVjazdu").currentIndex(), 2);
    }

    void noveZadanie()
    {
        Pracovisko p;
        p.okno.dokument().Prevezmi({NacitaneZadanie(), NacitaneVysledky()});
        p.okno.ZobrazPosudenie(Dokument::Nahrada::ZoSuboru);
        // Before New the state is made untidy: the exit flow is chosen, its counts are converted
        // and cancelled, a computation is run, and Uprav marks the document changed.
        Ovladac<QRadioButton>(p.okno, "rbtVyjazd").click();
        p.dialogy.Potvrdenia << false;
        Ovladac<QToolButton>(p.okno, "btPocetJV").click();
        Ovladac<QToolButton>(p.okno, "btVypocet").click();
        p.okno.dokument().Uprav();

        p.okno.dokument().NovePosudenie();
        p.okno.ZobrazPosudenie(Dokument::Nahrada::Nove);

        // New keeps the author, both lane choices and the chosen flow. It clears the other
        // identification texts, sets the date to today, and sets every count, coefficient and
        // result to zero.
        QVERIFY(!p.okno.dokument().Zmena());
        QCOMPARE(Text(p, "edStavba").text(), QString());
        QCOMPARE(Text(p, "edVjazd").text(), QString());
        QCOMPARE(Text(p, "edRok").text(), QString());
        QCOMPARE(Text(p, "edDatum").text(), Dnes());
        QCOMPARE(Text(p, "edAutor").text(), QStringLiteral("Ing. Ďurček"));
        QCOMPARE(Ovladac<QComboBox>(p.okno, "cbPruhyOkruhu").currentIndex(), 1);
        QCOMPARE(Ovladac<QComboBox>(p.okno, "cbPruhyVjazdu").currentIndex(), 2);
        QVERIFY(Ovladac<QRadioButton>(p.okno, "rbtVyjazd").isChecked());
        QCOMPARE(Stlpec(Ovladac<QTableWidget>(p.okno, "sgJV"), 0), QStringList(5));
        QCOMPARE(Stlpec(Ovladac<QTableWidget>(p.okno, "sgVysledky"), 1), QStringList(10));
        for (const char* meno : {"edMoto", "edOsob", "edNaklad", "edKlbak", "edPeso"})
            QCOMPARE(RiadokPola(Pole(p, meno))->text(), QStringLiteral("0"));
        QCOMPARE(RiadokPola(Pole(p, "edMo"))->text(), QStringLiteral("0,0"));
        QCOMPARE(RiadokPola(Pole(p, "edGama"))->text(), QStringLiteral("0,00"));

        const Zadanie z = p.okno.dokument().Obsah().zadanie;
        QCOMPARE(z.VozidlaMo, PocetVozidiel{});
        QCOMPARE(z.VozidlaMa, PocetVozidiel{});
        QCOMPARE(z.VozidlaMe, PocetVozidiel{});
        QCOMPARE(z.Mo + z.Ma + z.Me + z.B + z.Beta + z.Gama, 0.0);
        QCOMPARE(z.Peso, 0);
        const Vysledky& v = p.okno.dokument().Obsah().vysledky;
        QVERIFY(v.Kvalita.empty());
        QCOMPARE(v.Kmax + v.Alfa + v.SV + v.SVk + v.Tc + v.RK + v.L + v.Kzk + v.Kep, 0.0);
    }

    void novy()
    {
        Pracovisko p;
        // Typing marks the document, so New asks to save; the answer No discards the text and
        // leaves the document without a file.
        Pis(Text(p, "edStavba"), QStringLiteral("Most"));
        p.dialogy.OdpovedeUlozit << Dialogy::Odpoved::Nie;
        p.okno.findChild<QAction*>(QStringLiteral("mnNovy"))->trigger();
        QCOMPARE(p.dialogy.Texty(), QStringList{"Uložiť zmeny do súboru?"});
        QCOMPARE(p.okno.windowTitle(), QStringLiteral("T A L V E N I X  1.2"));
        QCOMPARE(Text(p, "edStavba").text(), QString());
        QVERIFY(!p.okno.dokument().Zmena());
        QVERIFY(!p.okno.dokument().MaSubor());

        // Nothing changed since: no prompt.
        Ovladac<QToolButton>(p.okno, "SpeedButton1").click();
        QCOMPARE(p.dialogy.Volania.size(), 1);
    }

    void koniec()
    {
        Pracovisko p;
        p.okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.okno));
        // The first exit question is answered No, so the window stays open. The second is answered
        // Yes, through the menu, and it closes.
        p.dialogy.Potvrdenia << false;
        Ovladac<QToolButton>(p.okno, "SpeedButton7").click();
        QVERIFY(p.okno.isVisible());

        // Closing with no unsaved changes asks nothing more than the exit question.
        p.dialogy.Potvrdenia << true;
        p.okno.findChild<QAction*>(QStringLiteral("mnExit"))->trigger();
        QVERIFY(!p.okno.isVisible());
        // Both attempts ask only the exit question, with no save prompt, because nothing was
        // changed.
        QCOMPARE(p.dialogy.Texty(),
                 (QStringList{"Chcete ukončiť program?", "Chcete ukončiť program?"}));
    }

    void zatvorenieSoZmenami()
    {
        Pracovisko p;
        p.okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.okno));
        // The typed b marks the document, so closing asks to save; the answer No lets close()
        // return true.
        Napis(Pole(p, "edB"), QStringLiteral("20"));
        p.dialogy.OdpovedeUlozit << Dialogy::Odpoved::Nie;
        QVERIFY(p.okno.close());
        QCOMPARE(p.dialogy.Texty(), QStringList{"Uložiť zmeny do súboru?"});
    }

    void chybaVPrikaze_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK goes on") << true;
        QTest::newRow("Cancel closes the program") << false;
    }
    // SpustiPrikaz runs the command and catches the exception it throws. It shows an error dialog
    // with the exception's text, a full stop and the instructions, and returns false. The queued
    // answer decides whether the program ends: Cancel sets p.ukoncene.
    void chybaVPrikaze()
    {
        QFETCH(bool, ok);
        Pracovisko p;
        p.dialogy.Chyby << ok;
        bool dokoncene = false;
        const bool vysledok = p.okno.SpustiPrikaz([&] {
            throw std::runtime_error("Disk Full");
            dokoncene = true;
        });
        QVERIFY(!vysledok);
        QVERIFY(!dokoncene);
        QCOMPARE(p.dialogy.Druhy(), QList<FalosneDialogy::Druh>{FalosneDialogy::Druh::Chyba});
        QCOMPARE(p.dialogy.Texty().constFirst(),
                 QStringLiteral("Disk Full.\n\nStlačte OK, ak chcete pokračovať a riskovať "
                                "poškodenie údajov.\nStlačte Zrušiť, ak chcete program ukončiť; "
                                "neuložené zmeny vám ešte ponúkne uložiť."));
        QCOMPARE(p.ukoncene, !ok);
        // A command that throws nothing returns true and shows no further dialog.
        QVERIFY(p.okno.SpustiPrikaz([] {}));
    }

    void skratky()
    {
        Pracovisko p;
        const QList<QPair<const char*, QKeySequence>> skratky{
            {"mnNovy", QKeySequence(Qt::CTRL | Qt::Key_N)},
            {"mnOtvor", QKeySequence(Qt::CTRL | Qt::Key_O)},
            {"mnUloz", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"mnUlozAko", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
            {"mnTlac", QKeySequence(Qt::CTRL | Qt::Key_P)},
            {"mnManual", QKeySequence(Qt::Key_F1)},
        };
        // Each menu action must exist under its object name and carry its shortcut; a missing
        // action reports its name.
        for (const auto& [meno, skratka] : skratky) {
            auto* akcia = p.okno.findChild<QAction*>(QString::fromLatin1(meno));
            QVERIFY2(akcia, meno);
            QCOMPARE(akcia->shortcut(), skratka);
        }
        QCOMPARE(p.okno.findChild<QAction*>(QStringLiteral("mnProtokol"))->text(),
                 QStringLiteral("Zobraziť protokol"));
    }
};

// QTEST_MAIN builds the application and runs every private slot in turn. The moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestHlavny)
#include "test_hlavny.moc"
