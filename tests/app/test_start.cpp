// Start-up: the application's title and catalogues, the main window at once
// and the preview and the manual when first asked for, and the end of the run
// when the main window closes.
#include "FalosneDialogy.h"
#include "Program.h"
#include "TfHlavny.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

QWidget* OknoSMenom(const QString& meno)
{
    for (QWidget* okno : QApplication::topLevelWidgets())
        if (okno->objectName() == meno)
            return okno;
    return nullptr;
}

} // namespace

class TestStart : public QObject {
    Q_OBJECT

private slots:
    void oknaPoStarte()
    {
        Program program(*qApp);
        QCOMPARE(QApplication::applicationName(), QStringLiteral("TALVENIX"));

        TfHlavny& hlavne = program.Hlavne();
        QCOMPARE(OknoSMenom(QStringLiteral("fHlavny")), &hlavne);
        // The preview and the manual cost start-up time and wait for their command.
        QVERIFY(!OknoSMenom(QStringLiteral("fProtokol")));
        QVERIFY(!OknoSMenom(QStringLiteral("fManual")));
        QVERIFY(!hlavne.isVisible());
        QVERIFY(!hlavne.dokument().Zmena());

        program.Zobraz();
        QVERIFY(QTest::qWaitForWindowExposed(&hlavne));
        const QPoint stred = hlavne.screen()->availableGeometry().center();
        // Centred before the frame is known: the frame's own width may be off.
        QVERIFY2((hlavne.geometry().center() - stred).manhattanLength() <= 8,
                 "the main window opens centred on the screen");
    }

    // Made on their first command, they open as windows of the whole run
    // would: the same size and place, and the same window the next time.
    void oknaNaPrvyPrikaz()
    {
        // An assessment that can be computed, so that the preview has a protocol to show.
        FalosneDialogy dialogy;
        Program program(*qApp, &dialogy);
        Zadanie& z = program.Hlavne().dokument().Uprav();
        z.Mo = 600;
        z.Ma = 300;
        z.Me = 400;
        z.B = 20;
        program.Zobraz();
        for (const char* prikaz : {"mnManual", "mnProtokol"}) {
            program.Hlavne().findChild<QAction*>(QLatin1String(prikaz))->trigger();
        }
        QWidget* manual = OknoSMenom(QStringLiteral("fManual"));
        QWidget* protokol = OknoSMenom(QStringLiteral("fProtokol"));
        QVERIFY(manual && manual->isVisible());
        QVERIFY(protokol && protokol->isVisible());

        {
            TfManual vopred;
            TfProtokol vopredProtokol;
            vopred.show();
            vopredProtokol.show();
            QCOMPARE(manual->size(), vopred.size());
            QCOMPARE(manual->pos(), vopred.pos());
            QCOMPARE(protokol->size(), vopredProtokol.size());
            QCOMPARE(protokol->pos(), vopredProtokol.pos());
        }

        manual->close();
        program.Hlavne().findChild<QAction*>(QStringLiteral("mnManual"))->trigger();
        QCOMPARE(OknoSMenom(QStringLiteral("fManual")), manual);
    }

    void slovenskeTlacidla()
    {
        Program program(*qApp);
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Zrušiť"));
    }

    // Zrušiť in the error box closes the program as the close box does: the
    // save prompt comes first when there are unsaved changes, and its Zrušiť
    // keeps the program running.
    void zrusitVChybe_data()
    {
        QTest::addColumn<bool>("zmena");
        QTest::addColumn<int>("odpoved"); // -1: no prompt expected
        QTest::addColumn<bool>("zatvorene");
        QTest::addColumn<bool>("ulozene");
        QTest::newRow("no changes: closes without asking") << false << -1 << true << false;
        QTest::newRow("changes, Áno: saved, then closes")
            << true << int(Dialogy::Odpoved::Ano) << true << true;
        QTest::newRow("changes, Nie: closes unsaved")
            << true << int(Dialogy::Odpoved::Nie) << true << false;
        QTest::newRow("changes, Zrušiť: keeps running")
            << true << int(Dialogy::Odpoved::Zrusit) << false << false;
    }
    void zrusitVChybe()
    {
        QFETCH(bool, zmena);
        QFETCH(int, odpoved);
        QFETCH(bool, zatvorene);
        QFETCH(bool, ulozene);
        QTemporaryDir priecinok;
        const QString subor = priecinok.filePath(QStringLiteral("ulozene.kr1"));
        FalosneDialogy dialogy;
        Program program(*qApp, &dialogy);
        program.Zobraz();
        TfHlavny& hlavne = program.Hlavne();
        QVERIFY(QTest::qWaitForWindowExposed(&hlavne));
        if (zmena)
            QTest::keyClicks(hlavne.findChild<QLineEdit*>(QStringLiteral("edStavba")), "Most");
        QCOMPARE(hlavne.dokument().Zmena(), zmena);

        dialogy.Chyby << false;
        if (odpoved >= 0)
            dialogy.OdpovedeUlozit << static_cast<Dialogy::Odpoved>(odpoved);
        if (ulozene)
            dialogy.SuboryUlozit << subor;
        QVERIFY(!hlavne.SpustiPrikaz([] { throw std::runtime_error("Disk je plný"); }));
        // The failed command has ended before the window closes.
        QVERIFY(hlavne.isVisible());
        QCoreApplication::processEvents();

        QCOMPARE(hlavne.isVisible(), !zatvorene);
        QCOMPARE(dialogy.Druhy().count(FalosneDialogy::Druh::OtazkaUlozit), odpoved >= 0 ? 1 : 0);
        QCOMPARE(QFile::exists(subor), ulozene);
        QVERIFY(dialogy.VsetkoZodpovedane());
    }

    // The run ends with the main window, also while the manual stays open.
    void koniecBehu()
    {
        Program program(*qApp);
        program.Zobraz();
        program.Hlavne().findChild<QAction*>(QStringLiteral("mnManual"))->trigger();
        QVERIFY(OknoSMenom(QStringLiteral("fManual"))->isVisible());
        QTimer::singleShot(0, &program.Hlavne(), [&] { program.Hlavne().close(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(TestStart)
#include "test_start.moc"
