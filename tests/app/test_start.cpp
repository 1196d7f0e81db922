// Start-up: the application's title and catalogues, the main window at once
// and the preview and the manual when first asked for, and the end of the run
// when the main window closes.
#include "FalosneDialogy.h"
#include "Program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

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
        // The preview's computation warns of the empty inputs.
        FalosneDialogy dialogy;
        Program program(*qApp, &dialogy);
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
