// The roundabout window's cells as a user meets them: every keyboard path and
// a click into a cell, then typing; Escape and a text that is no number;
// paste and copy; Undo and Redo through the menu and the keys; a derived flow
// beyond its field's range refused in the window and in "Otvoriť vjazd".
#include "CisloPole.h"
#include "FalosneDialogy.h"
#include "OkruznaKrizovatka.h"
#include "Pisanie.h"
#include "Pracovisko.h"
#include "SuborKrizovatky.h"
#include "TfKrizovatka.h"
#include "TfManual.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

namespace {

enum Stlpec { kNazov, kB, kPruhyOkruhu, kPruhyVjazdu, kBeta, kGama, kChodci };

struct Okno : Pracovisko {
    TfKrizovatka k{dialogy, obsluha, okno.PopisyMriezky()};
    QTemporaryDir priecinok;

    Okno()
    {
        k.show();
        QApplication::setActiveWindow(&k);
        if (!QTest::qWaitForWindowActive(&k))
            qWarning("the roundabout's window is not active");
    }
    ~Okno()
    {
        // Whatever was typed is dropped without a question.
        dialogy.OdpovedeUlozit << Dialogy::Odpoved::Nie;
        k.close();
        dialogy.OdpovedeUlozit.clear();
    }
    QTableWidget& Mriezka(const char* meno) { return *k.findChild<QTableWidget*>(meno); }
    QWidget* Bunka(const char* mriezka, int riadok, int stlpec)
    {
        return Mriezka(mriezka).cellWidget(riadok, stlpec);
    }
    CisloPole& Pole(const char* mriezka, int riadok, int stlpec)
    {
        return *qobject_cast<CisloPole*>(Bunka(mriezka, riadok, stlpec));
    }
    void Spusti(const char* akcia)
    {
        auto* a = k.findChild<QAction*>(QLatin1String(akcia));
        if (!a)
            qFatal("no action %s", akcia);
        a->trigger();
    }
    QAction& Akcia(const char* meno) { return *k.findChild<QAction*>(QLatin1String(meno)); }
    static QWidget* Fokus() { return QApplication::focusWidget(); }
    // Keys go where the focus is, as a user's do.
    static void Klaves(Qt::Key klaves, Qt::KeyboardModifiers modifikatory = Qt::NoModifier)
    {
        QTest::keyClick(Fokus(), klaves, modifikatory);
        QApplication::processEvents();
    }
    static void Pis(const QString& text)
    {
        QTest::keyClicks(Fokus(), text);
        QApplication::processEvents();
    }
    // The cell's editor with the focus, as after a command put it there.
    void Do(const char* mriezka, int riadok, int stlpec)
    {
        Bunka(mriezka, riadok, stlpec)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    QString Uloz()
    {
        const QString cesta = priecinok.filePath(QStringLiteral("ulozena.okr"));
        dialogy.SuboryUlozit << cesta;
        Spusti("mnUlozAko");
        QFile subor(cesta);
        if (!subor.open(QIODevice::ReadOnly))
            qFatal("not saved");
        return QString::fromUtf8(subor.readAll());
    }
    QString Spravy() const { return k.findChild<QPlainTextEdit*>("edSpravy")->toPlainText(); }
};

QString Ciarka(QString text)
{
    return text.replace(QLatin1Char(','), QLocale().decimalPoint());
}

// A path into a cell: the cell the focus starts in and the key that leaves
// it, or a click into the cell itself.
struct Cesta {
    int riadok = 0;
    int stlpec = 0;
    Qt::Key klaves = Qt::Key_unknown; // none: a click
    Qt::KeyboardModifiers modifikatory = Qt::NoModifier;
};

} // namespace

Q_DECLARE_METATYPE(Cesta)

class TestKrizovatkaBunky : public QObject {
    Q_OBJECT

private slots:
    // Every way into b of arm 2 and into the movement from arm 2 to arm 3
    // selects the cell's text: "22" and "420" typed there are the values,
    // the file's and the entry's.
    void CestyDoBunky_data()
    {
        QTest::addColumn<Cesta>("doB");
        QTest::addColumn<Cesta>("doPohybu");
        const auto cesta = [](int r, int s, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            return Cesta{r, s, k, m};
        };
        // b sits at (1, 1) of the arms, the movement at (1, 2) of the matrix.
        QTest::newRow("tab") << cesta(1, kNazov, Qt::Key_Tab) << cesta(1, 1, Qt::Key_Tab);
        QTest::newRow("shift_tab") << cesta(1, kPruhyOkruhu, Qt::Key_Backtab, Qt::ShiftModifier)
                                   << cesta(1, 3, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::newRow("enter") << cesta(0, kB, Qt::Key_Return) << cesta(0, 2, Qt::Key_Return);
        QTest::newRow("shift_enter") << cesta(2, kB, Qt::Key_Return, Qt::ShiftModifier)
                                     << cesta(2, 2, Qt::Key_Return, Qt::ShiftModifier);
        QTest::newRow("sipka_dole") << cesta(0, kB, Qt::Key_Down) << cesta(0, 2, Qt::Key_Down);
        QTest::newRow("sipka_hore") << cesta(2, kB, Qt::Key_Up) << cesta(2, 2, Qt::Key_Up);
        QTest::newRow("klik") << Cesta{1, kB} << Cesta{1, 2};
    }

    void CestyDoBunky()
    {
        QFETCH(Cesta, doB);
        QFETCH(Cesta, doPohybu);
        Okno o;
        const auto chod = [&o](const char* mriezka, const Cesta& c, int riadok, int stlpec) {
            if (c.klaves == Qt::Key_unknown) {
                // The focus moves elsewhere first, so the click brings it.
                o.k.findChild<QLineEdit*>("edStavba")->setFocus();
                QWidget* w = o.Bunka(mriezka, riadok, stlpec);
                QLineEdit* riadokPola = w->findChild<QLineEdit*>();
                QTest::mouseClick(riadokPola ? riadokPola : w, Qt::LeftButton, {}, QPoint(3, 5));
                QApplication::processEvents();
            } else {
                o.Do(mriezka, c.riadok, c.stlpec);
                Okno::Klaves(c.klaves, c.modifikatory);
            }
            QCOMPARE(Okno::Fokus(), o.Bunka(mriezka, riadok, stlpec));
        };
        chod("sgRamena", doB, 1, kB);
        Okno::Pis(QStringLiteral("22"));
        QCOMPARE(o.Pole("sgRamena", 1, kB).Hodnota(), 22.0);
        chod("sgPohyby", doPohybu, 1, 2);
        Okno::Pis(QStringLiteral("420"));
        QCOMPARE(o.Pole("sgPohyby", 1, 2).Hodnota(), 420.0);

        QCOMPARE(o.Pole("sgRamena", 1, kB).text(), Ciarka(QStringLiteral("22,00")));
        QCOMPARE(o.k.dokument().Obsah().Ramena[1].B, 22.0);
        QCOMPARE(o.k.dokument().Obsah().Pohyby[1][2], 420.0);
        const QString subor = o.Uloz();
        QVERIFY2(subor.contains(QStringLiteral("\"b\": 22,")), qPrintable(subor));
        QVERIFY2(subor.contains(QStringLiteral("[0, 0, 420, 0]")), qPrintable(subor));
        // The entry is computed with b = 22 and shows its results.
        QVERIFY(o.k.dokument().Posudok().vjazdy[1].vypocet.Vykonany);
        QVERIFY(!Bunka(o.Mriezka("sgVysledky"), 0, 2).isEmpty());
        for (const FalosneDialogy::Volanie& v : o.dialogy.Volania)
            QVERIFY2(v.druh != FalosneDialogy::Druh::Chyba, qPrintable(v.text));
    }

    // Enter commits and moves on, so the next number starts afresh; the
    // arrows move instead of stepping; Escape and a text that is no number
    // give the value back.
    void KlavesyNemenia()
    {
        Okno o;
        o.Do("sgPohyby", 0, 1);
        Okno::Pis(QStringLiteral("420"));
        Okno::Klaves(Qt::Key_Return);
        Okno::Pis(QStringLiteral("310"));
        QCOMPARE(o.k.dokument().Obsah().Pohyby[0][1], 420.0);
        QCOMPARE(o.k.dokument().Obsah().Pohyby[1][1], 310.0);

        Okno::Klaves(Qt::Key_Up);
        Okno::Klaves(Qt::Key_Down);
        QCOMPARE(o.k.dokument().Obsah().Pohyby[0][1], 420.0); // no step of the value
        QCOMPARE(Okno::Fokus(), o.Bunka("sgPohyby", 1, 1));

        Okno::Pis(QStringLiteral("5"));
        QCOMPARE(o.k.dokument().Obsah().Pohyby[1][1], 5.0);
        Okno::Klaves(Qt::Key_Escape);
        QCOMPARE(o.k.dokument().Obsah().Pohyby[1][1], 310.0);
        QCOMPARE(o.Pole("sgPohyby", 1, 1).text(), Ciarka(QStringLiteral("310,0")));

        // A lone separator is no number: the value stays and shows again.
        Okno::Pis(QStringLiteral(","));
        Okno::Klaves(Qt::Key_Tab);
        QCOMPARE(o.k.dokument().Obsah().Pohyby[1][1], 310.0);
        QCOMPARE(o.Pole("sgPohyby", 1, 1).text(), Ciarka(QStringLiteral("310,0")));

        // Tab past a row's end goes on to the next row's first cell, Shift+Tab back.
        o.Do("sgPohyby", 0, 3);
        Okno::Klaves(Qt::Key_Tab);
        QCOMPARE(Okno::Fokus(), o.Bunka("sgPohyby", 1, 0));
        Okno::Klaves(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Okno::Fokus(), o.Bunka("sgPohyby", 0, 3));

        // A name's Escape too.
        o.Do("sgRamena", 2, kNazov);
        Okno::Pis(QStringLiteral("Juh"));
        QCOMPARE(o.k.dokument().Obsah().Ramena[2].Nazov, std::string("Juh"));
        Okno::Klaves(Qt::Key_Escape);
        QCOMPARE(o.k.dokument().Obsah().Ramena[2].Nazov, std::string("Rameno 3"));
    }

    // A typed value is kept as typed: no float on the way to the file.
    void HodnotaAkoNapisana_data()
    {
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<double>("hodnota");
        QTest::addColumn<QString>("vSubore");
        QTest::newRow("cele") << QStringLiteral("22") << 22.0 << QStringLiteral("22");
        QTest::newRow("desatinna_ciarka")
            << QStringLiteral("44,6") << 44.6 << QStringLiteral("44.6");
        QTest::newRow("desatina") << QStringLiteral("0,1") << 0.1 << QStringLiteral("0.1");
        QTest::newRow("najvacsia")
            << QStringLiteral("99999,9") << 99999.9 << QStringLiteral("99999.9");
    }

    void HodnotaAkoNapisana()
    {
        QFETCH(QString, napisane);
        QFETCH(double, hodnota);
        QFETCH(QString, vSubore);
        Okno o;
        o.Do("sgPohyby", 2, 0);
        Okno::Pis(napisane);
        QCOMPARE(o.k.dokument().Obsah().Pohyby[2][0], hodnota);
        const QString subor = o.Uloz();
        QVERIFY2(subor.contains(QStringLiteral("[") + vSubore + QStringLiteral(", 0, 0, 0]")),
                 qPrintable(subor));
        o.dialogy.SuboryOtvorit << o.priecinok.filePath(QStringLiteral("ulozena.okr"));
        o.Spusti("mnOtvor");
        QCOMPARE(o.k.dokument().Obsah().Pohyby[2][0], hodnota);
    }

    // Ctrl+V from the cell on: a fitting block with a decimal comma is one
    // edit; one past the edge is refused whole with its reason.
    void Vlozenie()
    {
        Okno o;
        QApplication::clipboard()->setText(QStringLiteral("10\t20,5\n30\t40\n"));
        o.Do("sgPohyby", 2, 2);
        Okno::Klaves(Qt::Key_V, Qt::ControlModifier);
        const MaticaPohybov vlozena = o.k.dokument().Obsah().Pohyby;
        QCOMPARE(vlozena[2][3], 20.5);
        QCOMPARE(vlozena[3][2], 30.0);
        QCOMPARE(o.Pole("sgPohyby", 3, 3).Hodnota(), 40.0);
        QCOMPARE(o.Akcia("mnSpat").text(), QStringLiteral("Späť: vloženie do matice"));

        o.Do("sgPohyby", 3, 3);
        Okno::Klaves(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(o.dialogy.Volania.constLast().druh, FalosneDialogy::Druh::Varovanie);
        QCOMPARE(o.dialogy.Volania.constLast().text,
                 QStringLiteral("Blok sa nedá vložiť: Blok 2 × 2 sa od tejto bunky do tabuľky "
                                "nezmestí: od riadku 4 a stĺpca 4 má tabuľka miesto na 1 × 1.\n"
                                "Nič sa nezmenilo."));
        QCOMPARE(o.k.dokument().Obsah().Pohyby, vlozena);

        // The arms take a row of a spreadsheet: name, b, lanes and the rest.
        QApplication::clipboard()->setText(QStringLiteral("Sever;15,5;2;1;0,8;0,9;100"));
        o.Do("sgRamena", 0, kNazov);
        Okno::Klaves(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(o.k.dokument().Obsah().Ramena[0], (Rameno{"Sever", 15.5, 2, 1, 0.8, 0.9, 100}));
        QCOMPARE(qobject_cast<QComboBox*>(o.Bunka("sgRamena", 0, kPruhyOkruhu))->currentIndex(), 1);
    }

    // Ctrl+C copies the whole table with its headings (the matrix with its
    // sums, the results with every entry), or the cells selected.
    void Kopirovanie()
    {
        Okno o;
        o.Do("sgPohyby", 0, 1);
        Okno::Pis(QStringLiteral("12,5"));
        Okno::Klaves(Qt::Key_C, Qt::ControlModifier);
        const QStringList matica = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(matica.value(0), QStringLiteral("\t1\t2\t3\t4\tMe"));
        QCOMPARE(matica.value(1), Ciarka(QStringLiteral("1 Rameno 1\t0,0\t12,5\t0,0\t0,0\t12,5")));
        QCOMPARE(matica.value(5), Ciarka(QStringLiteral("Ma\t0,0\t12,5\t0,0\t0,0\t12,5")));
        QCOMPARE(matica.size(), 1 + 6 + 1); // the headings, 6 rows, the last line break

        QTableWidget& vysledky = o.Mriezka("sgVysledky");
        vysledky.setFocus();
        QTest::keyClick(&vysledky, Qt::Key_C, Qt::ControlModifier);
        const QStringList riadky = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(riadky.value(0), QStringLiteral("Vjazd\t1\t2\t3\t4"));
        QCOMPARE(riadky.size(), 1 + 10 + 1);
        QCOMPARE(riadky.value(1).count(QLatin1Char('\t')), 4);

        vysledky.setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
        QTest::keyClick(&vysledky, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text().count(QLatin1Char('\n')), 3);
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Vjazd\t1\n")));
    }

    // Ctrl+Z and Ctrl+Y in a cell undo and redo the document's edits, the
    // menu saying which; back at the saved state nothing is unsaved.
    void SpatAZnova()
    {
        Okno o;
        o.Uloz();
        QVERIFY(!o.k.dokument().Zmena());
        QVERIFY(!o.Akcia("mnSpat").isEnabled());
        o.Do("sgRamena", 1, kB);
        Okno::Pis(QStringLiteral("22"));
        Okno::Klaves(Qt::Key_Tab);
        QCOMPARE(o.Akcia("mnSpat").text(), QStringLiteral("Späť: b ramena 2"));
        QVERIFY(o.k.dokument().Zmena());

        o.dialogy.Volania.clear();
        o.k.findChild<QPushButton*>("btOdober")->click();
        QVERIFY2(o.dialogy.Volania.isEmpty(), "no question");
        QCOMPARE(o.k.dokument().Obsah().Ramena.size(), std::size_t{3});

        o.Do("sgPohyby", 0, 0);
        Okno::Klaves(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(o.k.dokument().Obsah().Ramena.size(), std::size_t{4});
        QCOMPARE(o.Mriezka("sgPohyby").rowCount(), 6);
        Okno::Klaves(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(o.k.dokument().Obsah().Ramena[1].B, 0.0);
        QCOMPARE(o.Pole("sgRamena", 1, kB).Hodnota(), 0.0);
        QVERIFY(!o.k.dokument().Zmena());
        QCOMPARE(o.Akcia("mnZnova").text(), QStringLiteral("Znova: b ramena 2"));

        Okno::Klaves(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(o.k.dokument().Obsah().Ramena[1].B, 22.0);
        Okno::Klaves(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(o.k.dokument().Obsah().Ramena.size(), std::size_t{3});
        QVERIFY(o.k.dokument().Zmena());

        // An identification field's Ctrl+Z is the document's too.
        auto* stavba = o.k.findChild<QLineEdit*>("edStavba");
        stavba->setFocus();
        QTest::keyClicks(stavba, QStringLiteral("Most"));
        QCOMPARE(o.Akcia("mnSpat").text(), QStringLiteral("Späť: názov stavby"));
        QTest::keyClick(stavba, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(stavba->text(), QString());
        QCOMPARE(o.k.dokument().Obsah().Stavba, std::string());
    }

    // Every movement of 100000 in a matrix the file allows: the derived flows
    // refuse each entry, naming the arm, the flow and its value, in the
    // window's messages and in "Otvoriť vjazd".
    void TokMimoRozsahu()
    {
        Okno o;
        OkruznaKrizovatka k;
        for (const char* nazov : {"A", "B", "C"}) {
            Rameno r;
            r.Nazov = nazov;
            r.B = 20;
            k.Ramena.push_back(r);
        }
        k.Pohyby = MaticaPohybov(3, std::vector<double>(3, 100000));
        const QString cesta = o.priecinok.filePath(QStringLiteral("velka.okr"));
        ZapisKrizovatku(cesta.toStdString(), k);
        o.dialogy.SuboryOtvorit << cesta;
        o.Spusti("mnOtvor");
        // Mo of each entry: the other two U-turns and the one movement past it.
        QVERIFY2(
            o.Spravy().startsWith(
                QStringLiteral("rameno 1 (A): Intenzita Mo odvodená z matice pohybov je 300000") +
                QLocale().decimalPoint() +
                QStringLiteral("0 j.v./h, najviac môže byť 100000 j.v./h.")),
            qPrintable(o.Spravy()));
        QCOMPARE(Bunka(o.Mriezka("sgVysledky"), 1, 1), QString());

        bool otvoreny = false;
        o.k.PripojHlavne([&otvoreny](const Posudenie&) { otvoreny = true; },
                         [](const std::string&) {});
        o.Mriezka("sgRamena").setCurrentCell(1, 0);
        o.Spusti("mnOtvorVjazd");
        QVERIFY(!otvoreny);
        QCOMPARE(o.dialogy.Volania.constLast().druh, FalosneDialogy::Druh::Varovanie);
        QVERIFY2(o.dialogy.Volania.constLast().text.startsWith(
                     QStringLiteral("Vjazd sa nedá otvoriť: rameno 2 (B) – Intenzita Mo")),
                 qPrintable(o.dialogy.Volania.constLast().text));
    }

    // The identification goes row by row with Tab; the date's calendar opens
    // on the date the field holds.
    void IdentifikaciaADatum()
    {
        Okno o;
        QStringList poradie;
        auto* stavba = o.k.findChild<QLineEdit*>("edStavba");
        stavba->setFocus();
        for (int i = 0; i < 4; ++i) {
            poradie << Okno::Fokus()->objectName();
            Okno::Klaves(Qt::Key_Tab);
        }
        QCOMPARE(poradie, (QStringList{"edStavba", "edRok", "edAutor", "edDatum"}));

        auto* datum = o.k.findChild<QLineEdit*>("edDatum");
        datum->setText(QStringLiteral("3.5.2024"));
        o.dialogy.Datumy << QDate(2025, 6, 1);
        datum->setFocus();
        QTest::keyClick(datum, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(o.dialogy.Volania.constLast().druh, FalosneDialogy::Druh::Kalendar);
        QCOMPARE(o.dialogy.Volania.constLast().text, QDate(2024, 5, 3).toString(Qt::ISODate));
        QCOMPARE(datum->text(), QStringLiteral("1. 6. 2025"));
        QCOMPARE(o.k.dokument().Obsah().Datum, std::string("1. 6. 2025"));
    }

    // Nápoveda opens the manual at the roundabout's section.
    void NapovedaOtvoriManual()
    {
        Okno o;
        TfManual manual;
        o.k.PripojManual([&manual] { manual.ZobrazOddiel(QStringLiteral("7.)  OKRUŽNÁ")); });
        o.Spusti("mnManual");
        QVERIFY(manual.isVisible());
        auto* text = manual.findChild<QPlainTextEdit*>();
        QVERIFY(text->textCursor().block().text().startsWith(QStringLiteral("7.)  OKRUŽNÁ")));
        const QRect kurzor = text->cursorRect();
        QVERIFY(kurzor.top() >= 0 && kurzor.bottom() <= text->viewport()->height());
    }
};

QTEST_MAIN(TestKrizovatkaBunky)
#include "test_krizovatka_bunky.moc"
