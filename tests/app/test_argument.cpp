// A ".kr1" file given on the command line, as the desktop hands it over on a
// double click: it opens as the Open command opens a chosen file.
#include "FalosneDialogy.h"
#include "Priklady.h"
#include "Program.h"
#include "SpravySuboru.h"
#include "Subor.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// Each test builds its own FalosneDialogy and Program, so the dialog calls a test checks are only
// those its own steps caused.
class TestArgument : public QObject {
    Q_OBJECT

private slots:
    void otvoriPosudenie()
    {
        QTemporaryDir priecinok;
        const QString cesta = priecinok.filePath(QStringLiteral("Obchvat.kr1"));
        Zadanie z = PrikladMetody();
        z.Stavba = "Obchvat Žiliny";
        Vysledky v;
        v.Kvalita = "A";
        // The input and the result are both written, so the checks below can confirm that each
        // comes back from the file.
        ZapisSubor(cesta.toStdString(), z, v);

        FalosneDialogy dialogy;
        Program program(*qApp, &dialogy);
        // The argument after the program name is the file; the extra one after it is passed too,
        // and opening still raises no dialog.
        program.OtvorArgument({QStringLiteral("talvenix"), cesta, QStringLiteral("navyse")});
        TfHlavny& hlavne = program.Hlavne();
        QVERIFY(dialogy.Volania.isEmpty());
        QVERIFY(hlavne.dokument().MaSubor());
        QCOMPARE(QString::fromStdString(hlavne.dokument().NazovSuboru()), cesta);
        QVERIFY(!hlavne.dokument().Zmena());
        // With a file, the title is the program's name, " - " and the file's full path; without
        // one, it is the name alone.
        QCOMPARE(hlavne.windowTitle(),
                 QStringLiteral("T A L V E N I X  1.2") + QStringLiteral(" - ") + cesta);
        QCOMPARE(hlavne.dokument().Obsah().zadanie.Stavba, z.Stavba);
        // Mo is not set above, so 600 is the value from PrikladMetody.
        QCOMPARE(hlavne.dokument().Obsah().zadanie.Mo, 600.0);
        QCOMPARE(hlavne.dokument().Obsah().vysledky.Kvalita, std::string("A"));
    }

    // A refused file is told and changes nothing: the work typed so far stays.
    void poskodenySuborNicNemeni()
    {
        QTemporaryDir priecinok;
        const QString cesta = priecinok.filePath(QStringLiteral("ine.kr1"));
        QFile subor(cesta);
        QVERIFY(subor.open(QIODevice::WriteOnly));
        // A file whose first line names a different program is refused as damaged.
        subor.write("*INY PROGRAM 1.0*\r\n");
        subor.close();

        FalosneDialogy dialogy;
        Program program(*qApp, &dialogy);
        TfHlavny& hlavne = program.Hlavne();
        // Typing into the field marks the document changed, so opening another file first asks
        // whether to save.
        hlavne.findChild<QLineEdit*>(QStringLiteral("edStavba"))->setText(QStringLiteral("staré"));
        // The queued answer declines saving, so the open goes on to read the file and warn about
        // it, in that order.
        dialogy.OdpovedeUlozit << Dialogy::Odpoved::Nie;
        program.OtvorArgument({QStringLiteral("talvenix"), cesta});
        QCOMPARE(dialogy.Druhy(),
                 (QList{FalosneDialogy::Druh::OtazkaUlozit, FalosneDialogy::Druh::Varovanie}));
        QCOMPARE(dialogy.Texty().constLast(), QString::fromUtf8(kSpravaPoskodenySubor.data()));
        QVERIFY(!hlavne.dokument().MaSubor());
        QVERIFY(QString::fromStdString(hlavne.dokument().NazovSuboru()).isEmpty());
        QVERIFY(hlavne.dokument().Zmena());
        QCOMPARE(hlavne.dokument().Obsah().zadanie.Stavba, std::string("staré"));
        QCOMPARE(hlavne.windowTitle(), QStringLiteral("T A L V E N I X  1.2"));
    }

    void bezArgumentuAVolbyNicNemenia()
    {
        FalosneDialogy dialogy;
        Program program(*qApp, &dialogy);
        // No file, an option and an empty argument each open nothing and ask nothing.
        for (const QStringList& argumenty :
             {QStringList{QStringLiteral("talvenix")},
              QStringList{QStringLiteral("talvenix"), QStringLiteral("--help")},
              QStringList{QStringLiteral("talvenix"), QString()}}) {
            program.OtvorArgument(argumenty);
            QVERIFY(dialogy.Volania.isEmpty());
            QVERIFY(!program.Hlavne().dokument().MaSubor());
            QCOMPARE(program.Hlavne().windowTitle(), QStringLiteral("T A L V E N I X  1.2"));
        }
    }

    void chybajuciSuborIdeDoObsluhyChyb()
    {
        FalosneDialogy dialogy;
        dialogy.Chyby = {true};
        Program program(*qApp, &dialogy);
        // A path that does not exist goes to the error dialog, whose text names the path.
        program.OtvorArgument({QStringLiteral("talvenix"), QStringLiteral("/neexistuje/x.kr1")});
        QCOMPARE(dialogy.Druhy(), QList{FalosneDialogy::Druh::Chyba});
        QVERIFY(dialogy.Volania.first().text.contains(QStringLiteral("/neexistuje/x.kr1")));
        QVERIFY(!program.Hlavne().dokument().MaSubor());
    }
};

// QTEST_MAIN creates the QApplication that qApp refers to in each test.
QTEST_MAIN(TestArgument)
#include "test_argument.moc"
