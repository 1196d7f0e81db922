// Start-up: the application's title and catalogues, the three windows of the
// whole run, and the end of the run when the main window closes.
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
        QWidget* protokol = OknoSMenom(QStringLiteral("fProtokol"));
        QWidget* manual = OknoSMenom(QStringLiteral("fManual"));
        QVERIFY(protokol);
        QVERIFY(manual);
        QVERIFY(!protokol->isVisible());
        QVERIFY(!manual->isVisible());
        QVERIFY(!hlavne.isVisible());
        QVERIFY(!hlavne.dokument().Zmena());

        program.Zobraz();
        QVERIFY(QTest::qWaitForWindowExposed(&hlavne));
        const QPoint stred = hlavne.screen()->availableGeometry().center();
        // Centred before the frame is known: the frame's own width may be off.
        QVERIFY2((hlavne.geometry().center() - stred).manhattanLength() <= 8,
                 "the main window opens centred on the screen");
        QVERIFY(!manual->isVisible());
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
