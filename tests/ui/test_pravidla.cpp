// The small rules behind the windows: which characters a text may hold, the
// file filters handed to Qt, the print dialog's options, the general error message.
#include "ObsluhaChyb.h"
#include "QtDialogy.h"
#include "TextovyValidator.h"

#include <QPrinter>
#include <QPushButton>
#include <QTest>

// Each slot checks one small rule by calling it directly, with no main window, so a failure points
// at that rule alone.
class TestPravidla : public QObject {
    Q_OBJECT

private slots:
    void znakyCp1250_data()
    {
        QTest::addColumn<uint>("znak");
        QTest::addColumn<bool>("vCp1250");
        QTest::newRow("ASCII") << uint('a') << true;
        QTest::newRow("z with caron") << uint(0x017E) << true;
        QTest::newRow("r with acute") << uint(0x0155) << true;
        QTest::newRow("l with caron") << uint(0x013E) << true;
        QTest::newRow("o with double acute") << uint(0x0150) << true;
        QTest::newRow("euro sign") << uint(0x20AC) << true;
        QTest::newRow("low double quote") << uint(0x201E) << true;
        QTest::newRow("no-break space") << uint(0x00A0) << true;
        QTest::newRow("o with stroke, Latin-1 only") << uint(0x00F8) << false;
        QTest::newRow("e with grave, Latin-1 only") << uint(0x00E8) << false;
        QTest::newRow("control 0x81, unused byte") << uint(0x0081) << false;
        QTest::newRow("smiley") << uint(0x263A) << false;
        QTest::newRow("beyond the BMP") << uint(0x1F600) << false;
    }
    // A character counts as allowed exactly when the validator leaves it in the text; a dropped
    // character leaves the one-character string empty.
    void znakyCp1250()
    {
        QFETCH(uint, znak);
        QFETCH(bool, vCp1250);
        const char32_t ucs4 = znak;
        // A code point beyond the BMP becomes two UTF-16 units here, so the cursor starts at 2,
        // not 1.
        QString text = QString::fromUcs4(&ucs4, 1);
        int pozicia = int(text.size());
        // The return value is ignored: only what is left of the text matters here.
        TextovyValidator().validate(text, pozicia);
        QCOMPARE(!text.isEmpty(), vCp1250);
    }

    // Pasted text loses what its file line could not hold; the cursor follows.
    void validatorTextu()
    {
        TextovyValidator validator;
        // Ten UTF-16 units with the cursor at the end; the tab, smiley, newline and two-unit emoji
        // are removed, leaving five units, so the cursor drops from 10 to 5.
        QString text = QStringLiteral("Ža\tb☺c\n\U0001F600ď");
        int pozicia = int(text.size());
        // Removing characters does not reject the input: what is left is Acceptable.
        QCOMPARE(validator.validate(text, pozicia), QValidator::Acceptable);
        QCOMPARE(text, QStringLiteral("Žabcď"));
        QCOMPARE(pozicia, 5);

        QString stred = QStringLiteral("a☺b");
        // The cursor sits just after the smiley; removing the one character before it moves the
        // cursor back to 1.
        int zaZnakom = 2;
        validator.validate(stred, zaZnakom);
        QCOMPARE(stred, QStringLiteral("ab"));
        QCOMPARE(zaZnakom, 1);
    }

    void filtre_data()
    {
        QTest::addColumn<QString>("lcl");
        QTest::addColumn<QString>("qt");
        // Each filter is a description and its patterns split by "|"; when the description already
        // names the patterns, the Qt filter is the description alone.
        QTest::newRow("assessment files") << "Súbory posúdenia vjazdu (*.kr1)|*.kr1"
                                          << "Súbory posúdenia vjazdu (*.kr1)";
        QTest::newRow("PDF") << "PDF súbory (*.pdf)|*.pdf"
                             << "PDF súbory (*.pdf)";
        // Patterns missing from the description are appended in parentheses, with ";" turned into
        // spaces.
        QTest::newRow("patterns not in the description") << "Texty|*.txt;*.log"
                                                         << "Texty (*.txt *.log)";
        // Several filters come out joined by ";;", each converted on its own.
        QTest::newRow("two filters") << "A (*.a)|*.a|Všetky súbory|*"
                                     << "A (*.a);;Všetky súbory (*)";
    }
    void filtre()
    {
        QFETCH(QString, lcl);
        QFETCH(QString, qt);
        QCOMPARE(FilterPreQt(lcl), qt);
    }

    void textChyby_data()
    {
        QTest::addColumn<QString>("sprava");
        QTest::addColumn<QString>("zaciatok");
        QTest::newRow("a full stop is added") << "File not found"
                                              << "File not found.";
        QTest::newRow("one full stop only") << "Disk Full."
                                            << "Disk Full.";
        QTest::newRow("Slovak message") << "Súbor sa nedá zapísať"
                                        << "Súbor sa nedá zapísať.";
    }
    void textChyby()
    {
        QFETCH(QString, sprava);
        QFETCH(QString, zaciatok);
        // A full stop is added only when the message lacks one, then the fixed OK/Zrušiť
        // explanation follows after a blank line.
        QCOMPARE(ObsluhaChyb::TextChyby(sprava),
                 zaciatok + "\n\nStlačte OK, ak chcete pokračovať a riskovať poškodenie údajov.\n"
                            "Stlačte Zrušiť, ak chcete program ukončiť; neuložené zmeny vám "
                            "ešte ponúkne uložiť.");
    }

    // The print dialog of a one-page protocol: with a printer no page range,
    // selection or file; with none, printing into a PDF file is the way out.
    void moznostiTlace_data()
    {
        QTest::addColumn<bool>("jeTlaciaren");
        QTest::newRow("s tlaciarnou") << true;
        QTest::newRow("bez tlaciarne") << false;
    }

    void moznostiTlace()
    {
        QFETCH(bool, jeTlaciaren);
        // The same options apply with or without a printer, except for printing into a file, which
        // is offered only when there is no printer.
        const auto m = MoznostiTlace(jeTlaciaren);
        QVERIFY(!m.testFlag(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(!m.testFlag(QAbstractPrintDialog::PrintSelection));
        QVERIFY(!m.testFlag(QAbstractPrintDialog::PrintCurrentPage));
        QVERIFY(m.testFlag(QAbstractPrintDialog::PrintShowPageSize));
        QCOMPARE(m.testFlag(QAbstractPrintDialog::PrintToFile), !jeTlaciaren);
    }

    // The dialog itself, shown: Qt's range group stays hidden also after the
    // options part is opened, which refreshes the dialog's widgets.
    void dialogTlaceBezRozsahu()
    {
        QPrinter tlaciaren(QPrinter::HighResolution);
        const auto dlg = PripravDialogTlace(tlaciaren, nullptr);
        // Qt's range group is found by its object name; if it is missing, the test stops here
        // instead of passing on a null pointer.
        auto* rozsah = dlg->findChild<QWidget*>(QStringLiteral("gbPrintRange"));
        QVERIFY(rozsah);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        QVERIFY(rozsah->isHidden());
        // Every button whose text holds ">>" is clicked, so the options part is opened whatever
        // else the dialog's layout shows.
        for (auto* tlacidlo : dlg->findChildren<QPushButton*>())
            if (tlacidlo->text().contains(QStringLiteral(">>")))
                tlacidlo->click();
        QVERIFY(rozsah->isHidden());
        // Rejecting closes the dialog without printing anything.
        dlg->reject();
    }
};

QTEST_MAIN(TestPravidla)
#include "test_pravidla.moc"
