// The help windows, the calendar and the Slovak texts of Qt's own buttons.
#include "FalosneDialogy.h"
#include "Hladanie.h"
#include "KalendarDialog.h"
#include "ObsluhaChyb.h"
#include "Pisanie.h"
#include "Preklady.h"
#include "QtDialogy.h"
#include "TfHlavny.h"
#include "TfInfo.h"
#include "TfManual.h"
#include "Vyrobca.h"
#include "ZUtf8.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace {

struct Pracovisko {
    // Members are built in order: dialogy, then obsluha on top of it, then the main window on
    // both. Reordering them would pass unbuilt objects.
    FalosneDialogy dialogy;
    // The error handler gets a callback that does nothing.
    ObsluhaChyb obsluha{dialogy, [] {}};
    TfHlavny okno{dialogy, obsluha};
    TfManual manual;
    // The manual is attached to the main window, so the window's menu command opens this very
    // instance.
    Pracovisko() { okno.PripojManual(&manual); }
};

QStringList Riadky(const QPlainTextEdit& text)
{
    // A trailing newline gives a last empty string, which manualText relies on.
    return text.toPlainText().split(QLatin1Char('\n'));
}

QString BezAmpersandu(QString text)
{
    // Removes every '&', so button texts compare without their keyboard mnemonics.
    return text.remove(QLatin1Char('&'));
}

} // namespace

// Registered so that TypSpravy can be a QTest data column.
Q_DECLARE_METATYPE(TypSpravy)

class TestOkna : public QObject {
    Q_OBJECT

private slots:
    // Translations are loaded once, before any slot runs.
    void initTestCase() { NacitajPreklady(*QCoreApplication::instance()); }

    // Qt's own texts that a user meets, as the catalogue gives them; sizes
    // with the three Slovak plural forms.
    void katalog_data()
    {
        QTest::addColumn<QString>("kontext");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("poznamka");
        QTest::addColumn<int>("pocet");
        QTest::addColumn<QString>("preklad");
        // clang-format off
        QTest::newRow("folder type") << "QAbstractFileIconProvider" << "Folder" << "All other platforms" << -1 << "Priečinok";
        QTest::newRow("kr1 type") << "QtDialogy" << "Assessment (*.kr1)" << "" << -1 << "Posúdenie (*.kr1)";
        // Slovak plural forms: 1 bajt, 2 to 4 bajty, 0 and 5 or more bajtov.
        QTest::newRow("1 byte") << "QtDialogy" << "%n byte(s)" << "" << 1 << "1 bajt";
        QTest::newRow("3 bytes") << "QtDialogy" << "%n byte(s)" << "" << 3 << "3 bajty";
        QTest::newRow("579 bytes") << "QtDialogy" << "%n byte(s)" << "" << 579 << "579 bajtov";
        QTest::newRow("0 bytes") << "QtDialogy" << "%n byte(s)" << "" << 0 << "0 bajtov";
        // Short enough for the page order's list in page setup.
        QTest::newRow("page order") << "QPrintDialog" << "Left to Right, Top to Bottom" << "" << -1 << "Zľava, zhora";
        QTest::newRow("duplex off") << "QPrintSettingsOutput" << "Off" << "" << -1 << "Vypnutá";
        // clang-format on
    }
    void katalog()
    {
        QFETCH(QString, kontext);
        QFETCH(QString, text);
        QFETCH(QString, poznamka);
        QFETCH(int, pocet);
        QFETCH(QString, preklad);
        // The byte arrays stay alive for the whole call, because translate takes raw pointers into
        // them.
        const QByteArray k = kontext.toUtf8();
        const QByteArray t = text.toUtf8();
        const QByteArray p = poznamka.toUtf8();
        // An empty comment is passed as nullptr, not as an empty string.
        QCOMPARE(QCoreApplication::translate(k.constData(), t.constData(),
                                             p.isEmpty() ? nullptr : p.constData(), pocet),
                 preklad);
    }

    // Printing into a file whose folder is missing says so, in the program's
    // words; where Qt's own check is right, it speaks.
    void dovodTlaceDoSuboru_data()
    {
        QTest::addColumn<QString>("cesta");
        QTest::addColumn<QString>("dovod");
        QTest::newRow("missing folder") << "/neexistuje/protokol.pdf"
                                        << "priečinok neexistuje";
        QTest::newRow("a file for a folder")
            << QCoreApplication::applicationFilePath() + "/protokol.pdf"
            << "časť cesty nie je priečinok";
        // A usable folder, and an empty path, both give no reason.
        QTest::newRow("an existing folder") << QDir::tempPath() + "/protokol.pdf"
                                            << "";
        QTest::newRow("no name yet") << ""
                                     << "";
    }
    void dovodTlaceDoSuboru()
    {
        QFETCH(QString, cesta);
        QFETCH(QString, dovod);
        QCOMPARE(DovodTlaceDoSuboru(cesta), dovod);
    }

    void tlacidlaPoSlovensky()
    {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes |
                               QMessageBox::No);
        // The standard buttons come out in Slovak because initTestCase loaded the translations.
        QCOMPARE(BezAmpersandu(box.button(QMessageBox::Ok)->text()), QStringLiteral("OK"));
        QCOMPARE(BezAmpersandu(box.button(QMessageBox::Cancel)->text()), QStringLiteral("Zrušiť"));
        QCOMPARE(BezAmpersandu(box.button(QMessageBox::Yes)->text()), QStringLiteral("Áno"));
        QCOMPARE(BezAmpersandu(box.button(QMessageBox::No)->text()), QStringLiteral("Nie"));
    }

    void spravy_data()
    {
        QTest::addColumn<TypSpravy>("typ");
        QTest::addColumn<int>("ikona");
        QTest::addColumn<QStringList>("tlacidla");
        QTest::addColumn<QString>("escape");

        QTest::newRow("warning") << TypSpravy::Varovanie << int(QMessageBox::Warning)
                                 << QStringList{"OK"} << "OK";
        QTest::newRow("information")
            << TypSpravy::Informacia << int(QMessageBox::Information) << QStringList{"OK"} << "OK";
        QTest::newRow("confirmation: Escape is no")
            << TypSpravy::Potvrdenie << int(QMessageBox::Question) << QStringList{"OK", "Zrušiť"}
            << "Zrušiť";
        QTest::newRow("save question") << TypSpravy::OtazkaUlozit << int(QMessageBox::Question)
                                       << QStringList{"Áno", "Nie", "Zrušiť"} << "Zrušiť";
        // Here Escape stands for OK, not Zrušiť.
        QTest::newRow("error: Escape goes on, only Cancel ends the program")
            << TypSpravy::Chyba << int(QMessageBox::Critical) << QStringList{"OK", "Zrušiť"}
            << "OK";
    }
    void spravy()
    {
        QFETCH(TypSpravy, typ);
        QFETCH(int, ikona);
        QFETCH(QStringList, tlacidla);
        QFETCH(QString, escape);

        const auto box = PripravSpravu(typ, QStringLiteral("Text správy"), nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("TALVENIX"));
        QCOMPARE(box->text(), QStringLiteral("Text správy"));
        QCOMPARE(int(box->icon()), ikona);
        QStringList texty;
        for (QAbstractButton* tlacidlo : box->buttons())
            texty << BezAmpersandu(tlacidlo->text());
        // Both lists are sorted, so only the set of buttons is compared, not their order in the
        // box.
        texty.sort();
        tlacidla.sort();
        QCOMPARE(texty, tlacidla);
        // Every message type must have an Escape button.
        QVERIFY(box->escapeButton());
        QCOMPARE(BezAmpersandu(box->escapeButton()->text()), escape);
    }

    void manualJedenAVpredu()
    {
        Pracovisko p;
        QAction* akcia = p.okno.findChild<QAction*>(QStringLiteral("mnManual"));
        QVERIFY(akcia);
        QVERIFY(!p.manual.isVisible());
        // Triggering twice checks that a second command reuses the window instead of opening
        // another one.
        akcia->trigger();
        akcia->trigger();
        QVERIFY(p.manual.isVisible());
        int manualy = 0;
        // Counts the manual windows among all top-level widgets. Exactly one must exist.
        for (QWidget* okno : QApplication::topLevelWidgets())
            if (qobject_cast<TfManual*>(okno))
                ++manualy;
        QCOMPARE(manualy, 1);
        QVERIFY(QTest::qWaitForWindowExposed(&p.manual));

        // Closing only hides it; the next command shows the same window.
        NAJDI(exit, QToolButton, p.manual, "btExit");
        QCOMPARE(exit->toolTip(), QStringLiteral("Zavrieť manuál"));
        exit->click();
        QVERIFY(!p.manual.isVisible());
        akcia->trigger();
        QVERIFY(p.manual.isVisible());
    }

    void manualText()
    {
        TfManual manual;
        // The build's version, in the caption and in the text alike.
        QCOMPARE(manual.windowTitle(), QStringLiteral("Popis programu TALVENIX 1.2 - manuál"));
        NAJDI(text, QPlainTextEdit, manual, "mManual");
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        const QStringList r = Riadky(*text);
        QCOMPARE(r[0], QStringLiteral("POPIS PROGRAMU * TALVENIX * (návod k obsluhe)"));
        // The second line is a rule of 88 dashes.
        QCOMPARE(r[1], QString(88, QLatin1Char('-')));
        QVERIFY(r[3].contains(QStringLiteral("\"Nápoveda -> Užívanie programu - podmienky\"")));
        QVERIFY(r[3].contains(QStringLiteral("verziu 1.2.")));
        // The beta and gamma heading sits at index 22, and its paragraph starts on the next line.
        QCOMPARE(r.indexOf(QStringLiteral("3.)  KOEFICIENTY beta A gama")), 22);
        QCOMPARE(r[23], QStringLiteral(
                            " Stanovujú sa na základe počtu pruhov vjazdu a okruhu. Ak sa priamo "
                            "nezadajú, pre výpočet sa použijú ich stredné hodnoty pre zadaný "));
        QCOMPARE(r[32], QStringLiteral("   - trojpruhový      0,5"));
        const QString cely = r.join(QLatin1Char('\n'));
        QVERIFY(cely.contains(QStringLiteral(
            " Vami vytvorené zadanie a výsledky si môžete uložiť do súboru (*.kr1). "
            "Nezabudnite zadať identifikačné údaje. Maximálna veľkosť pre jeden údaj ")));
        // The keys the window answers to, and the command line's manual page.
        for (const char* kluc :
             {"F9", "Ctrl+J", "Alt+↓", "Ctrl+R", "Ctrl+Shift+N", "\"man talvenix\""})
            QVERIFY2(cely.contains(QString::fromUtf8(kluc)), kluc);
        // The PDF keeps the diacritics: the manual no longer says otherwise.
        QVERIFY(!cely.contains(QStringLiteral("diakritik")));
        // No older version number is left anywhere in the text.
        QVERIFY(!cely.contains(QStringLiteral("1.1")));
        // The line after the INFO heading carries the contact email and web address.
        const qsizetype info = r.indexOf(QStringLiteral("9.)  INFO"));
        QVERIFY(info > 0);
        QVERIFY(r[info + 1].contains(ZUtf8(kEmailVyrobcu)));
        QVERIFY(r[info + 1].contains(ZUtf8(kWebVyrobcu)));
        QCOMPARE(r.last(), QString());
    }

    // The text box grows with the window; the exit button keeps its corner.
    void manualPriZmeneVelkosti()
    {
        TfManual manual;
        manual.show();
        QVERIFY(QTest::qWaitForWindowExposed(&manual));
        // After the resize, the text spans the full width (x −1, 1000 wide) and is 769 tall. The
        // exit button ends at 993, 798, leaving 7 px on the right and 2 px at the bottom.
        manual.resize(1000, 800);
        // Lets the resize and layout events run before the geometries are read.
        QCoreApplication::processEvents();
        NAJDI(text, QPlainTextEdit, manual, "mManual");
        NAJDI(exit, QToolButton, manual, "btExit");
        QCOMPARE(text->geometry(), QRect(-1, 0, 1000, 769));
        QCOMPARE(exit->geometry(), QRect(920, 773, 73, 25));
    }

    void podmienky()
    {
        Pracovisko p;
        QPointer<QDialog> zobrazene;
        QStringList riadky;
        // Runs while the fake dialog layer shows the window modally. It checks the fixed 580×380
        // size, the missing close button and the main window as parent, then closes the window
        // with EXIT.
        p.dialogy.PriZobrazeni = [&](QDialog& okno) {
            zobrazene = &okno;
            QVERIFY(qobject_cast<TfInfo*>(&okno));
            QVERIFY(okno.windowFlags() & Qt::WindowStaysOnTopHint);
            QVERIFY(!(okno.windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(okno.minimumSize(), QSize(580, 380));
            QCOMPARE(okno.maximumSize(), QSize(580, 380));
            QCOMPARE(okno.parentWidget(), &p.okno);
            auto* text = okno.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
            QVERIFY(text);
            QVERIFY(text->isReadOnly());
            riadky = Riadky(*text);
            auto* exit = okno.findChild<QToolButton*>(QStringLiteral("btExit"));
            QVERIFY(exit);
            QCOMPARE(exit->text(), QStringLiteral("  EXIT"));
            exit->click();
            QCOMPARE(okno.result(), int(QDialog::Accepted));
        };
        p.okno.findChild<QAction*>(QStringLiteral("mnUzivanie"))->trigger();

        QCOMPARE(p.dialogy.Druhy(),
                 QList<FalosneDialogy::Druh>{FalosneDialogy::Druh::ZobrazModalne});
        // The shown window's title is recorded as the dialog text.
        QCOMPARE(p.dialogy.Texty(), QStringList{"O programe"});
        // Made for the command and gone after it: the next one is fresh.
        QVERIFY(zobrazene.isNull());

        // Thirty lines, with rules of 76 '=' at indices 2, 21 and 29. The seven contact lines from
        // kKontaktVyrobcu fill indices 22 to 28.
        QCOMPARE(riadky.size(), 30);
        QCOMPARE(riadky[0], QStringLiteral("Verzia programu: TALVENIX 1.2"));
        QCOMPARE(riadky[1], QStringLiteral("Dátum:  02.2008"));
        const QString rovnitka(76, QLatin1Char('='));
        QCOMPARE(riadky[2], rovnitka);
        QCOMPARE(riadky[3], QString());
        QCOMPARE(riadky[21], rovnitka);
        QCOMPARE(riadky[29], rovnitka);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(riadky[22 + i], ZUtf8(kKontaktVyrobcu[i]));
        // No '{' is left anywhere in the shown text.
        QVERIFY(!riadky.join(QLatin1Char('\n')).contains(QLatin1Char('{')));
    }

    // The terms text is white, its scroll bar keeps the style's own look: a
    // groove that stands out from the page, not white on white. Owned by the
    // main window, as the menu command makes it.
    void podmienkyPosuvnik()
    {
        Pracovisko p;
        // Given the main window as parent, as the menu command does.
        TfInfo okno(&p.okno);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        auto* text = okno.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(text);
        QScrollBar* posuvnik = text->verticalScrollBar();
        QVERIFY(posuvnik->isVisible());
        const QImage stranka = text->viewport()->grab().toImage();
        // A pixel near the middle of the bottom edge shows that the text's page is white.
        QCOMPARE(stranka.pixelColor(stranka.width() / 2, stranka.height() - 3), QColor(Qt::white));
        // Between the arrows: the groove and the handle's edges show.
        const QImage obraz = posuvnik->grab().toImage();
        int farebnych = 0;
        int vsetkych = 0;
        // Rows from width to height − width skip one width-tall square at each end. More than half
        // of the remaining pixels must not be white.
        for (int y = obraz.width(); y < obraz.height() - obraz.width(); ++y)
            for (int x = 0; x < obraz.width(); ++x, ++vsetkych)
                farebnych += obraz.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
        QVERIFY2(farebnych * 2 > vsetkych,
                 qPrintable(QStringLiteral("%1 of %2").arg(farebnych).arg(vsetkych)));
    }

    // The file dialog shows its sidebar and the dates of the detail view whole.
    void suborovyDialog()
    {
        QFileDialog dlg(nullptr, QStringLiteral("Otvoriť súbor"));
        // The non-native dialog is forced, so that its "sidebar" and "treeView" children exist and
        // can be found by name.
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setViewMode(QFileDialog::Detail);
        ZvacsiSuborovyDialog(dlg);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        NAJDI(bocny, QListView, dlg, "sidebar");
        NAJDI(zoznam, QTreeView, dlg, "treeView");
        for (int riadok = 0; riadok < bocny->model()->rowCount(); ++riadok) {
            const QModelIndex polozka = bocny->model()->index(riadok, 0);
            // Each sidebar entry's width hint must fit inside the viewport, so no place name is
            // cut.
            QVERIFY2(bocny->sizeHintForIndex(polozka).width() <= bocny->viewport()->width(),
                     qPrintable(polozka.data().toString()));
        }
        const QString datum =
            QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 59)), QLocale::ShortFormat);
        QVERIFY(zoznam->header()->sectionSize(3) > zoznam->fontMetrics().horizontalAdvance(datum));
        QVERIFY(zoznam->header()->sectionViewportPosition(3) + zoznam->header()->sectionSize(3) <=
                zoznam->viewport()->width());
    }

    void kalendarDialog()
    {
        // Opens on 7 April 2007. After another date is picked and Vložiť is clicked, Datum returns
        // the picked date and the dialog is accepted.
        KalendarDialog dlg(QDate(2007, 4, 7));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Vyber dátum"));
        NAJDI(kalendar, QCalendarWidget, dlg, "kalendar");
        QCOMPARE(kalendar->selectedDate(), QDate(2007, 4, 7));
        QCOMPARE(kalendar->firstDayOfWeek(), Qt::Monday);
        QCOMPARE(kalendar->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
        QVERIFY(kalendar->isNavigationBarVisible());
        QVERIFY(kalendar->horizontalHeaderFormat() != QCalendarWidget::NoHorizontalHeader);
        NAJDI(vlozit, QPushButton, dlg, "btVlozit");
        NAJDI(zrusit, QPushButton, dlg, "btZrusit");
        QCOMPARE(vlozit->text(), QStringLiteral("Vložiť"));
        QCOMPARE(zrusit->text(), QStringLiteral("Zrušiť"));

        kalendar->setSelectedDate(QDate(2008, 2, 1));
        vlozit->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.Datum(), QDate(2008, 2, 1));
    }
};

QTEST_MAIN(TestOkna)
#include "test_okna.moc"
