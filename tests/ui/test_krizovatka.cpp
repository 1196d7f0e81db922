// The roundabout's window offscreen: its edits and what they recompute, the
// document's prompts through the dialogs, one open dialog for both kinds of
// file, and each entry in the main window or in a ".kr1" of its own.
#include "CisloPole.h"
#include "Datum.h"
#include "FalosneDialogy.h"
#include "FormatCisel.h"
#include "HodnotyPoli.h"
#include "ObrazokKrizovatkyPohlad.h"
#include "ObsahSuboru.h"
#include "Pisanie.h"
#include "Pracovisko.h"
#include "Rezerva.h"
#include "RezervaKrizovatky.h"
#include "Subor.h"
#include "SuborKrizovatky.h"
#include "TfKrizovatka.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <variant>

namespace {

using Druh = FalosneDialogy::Druh;

const QString kOtvorFilter =
    QStringLiteral("Súbory TALVENIX (*.kr1 *.okr)|*.kr1;*.okr|Súbory posúdenia vjazdu "
                   "(*.kr1)|*.kr1|Okružné križovatky (*.okr)|*.okr");
const QString kTitulok = QStringLiteral("T A L V E N I X  1.2 - Okružná križovatka");

// The main window and the roundabout's, tied as the program ties them.
struct Krizovatka : Pracovisko {
    // The roundabout window shares the fixture's fake dialogs and handler and takes the main
    // window's grid labels; as a member it is built after the Pracovisko base, so okno already
    // exists here.
    TfKrizovatka k{dialogy, obsluha, okno.PopisyMriezky()};
    // Files the tests write go here; QTemporaryDir deletes the folder with the fixture, so no test
    // sees another's files.
    QTemporaryDir priecinok;

    Krizovatka()
    {
        // The main window gets a getter, not the pointer, and it returns the address of this
        // fixture's k, so it is valid only while the fixture lives.
        okno.PripojKrizovatku([this] { return &k; });
        // The first callback hands one entry's assessment to the main window, which "Otvoriť
        // vjazd" relies on; the second passes a path as a QString, which is how a ".kr1" chosen in
        // the roundabout's dialog reaches the main window.
        k.PripojHlavne(
            [this](const Posudenie& vjazd) { okno.OtvorVjazd(vjazd); },
            [this](const std::string& cesta) { okno.OtvorSubor(QString::fromStdString(cesta)); });
    }

    // A missing action fails the test with the action's name as its message; QVERIFY2 returns only
    // from this helper, so the caller runs on.
    void Spusti(QWidget& w, const char* akcia)
    {
        auto* a = w.findChild<QAction*>(QLatin1String(akcia));
        QVERIFY2(a, akcia);
        a->trigger();
    }
    QTableWidget& Mriezka(const char* meno) { return *k.findChild<QTableWidget*>(meno); }
    CisloPole& Rameno(int riadok, int stlpec)
    {
        // Row is the arm's index and column the field, with b in column 1 and beta in column 4, as
        // the checks below read them.
        return *qobject_cast<CisloPole*>(Mriezka("sgRamena").cellWidget(riadok, stlpec));
    }
    CisloPole& Pohyb(int z, int d)
    {
        // Row is the arm the movement comes from and column the arm it goes to, both from zero, so
        // Pohyb(0, 2) mirrors Pohyby[0][2].
        return *qobject_cast<CisloPole*>(Mriezka("sgPohyby").cellWidget(z, d));
    }
    // The general error handler's messages: none is expected.
    QStringList Chyby() const
    {
        QStringList chyby;
        // Only calls of kind Chyba are gathered; warnings and questions the tests expect are left
        // out.
        for (const FalosneDialogy::Volanie& v : dialogy.Volania)
            if (v.druh == FalosneDialogy::Druh::Chyba)
                chyby << v.text;
        return chyby;
    }
    QString Cesta(const QString& meno) const { return priecinok.filePath(meno); }
    // Gives a fresh copy of the sample ".okr" on each call, so a test that saves over it leaves
    // later calls untouched.
    QString Hlinkova()
    {
        const QString cesta = Cesta(QStringLiteral("hlinkova.okr"));
        // QFile::copy does not overwrite an existing file, so the old copy is removed first.
        QFile::remove(cesta);
        QFile::copy(QStringLiteral(TALVENIX_KRIZOVATKA), cesta);
        return cesta;
    }
};

// Collects every cell's text row by row, so a whole table can be compared with one QCOMPARE
// against an expected list.
QList<QStringList> TextyMriezky(const QTableWidget& mriezka)
{
    QList<QStringList> riadky;
    for (int riadok = 0; riadok < mriezka.rowCount(); ++riadok) {
        QStringList bunky;
        for (int stlpec = 0; stlpec < mriezka.columnCount(); ++stlpec)
            bunky << Bunka(mriezka, riadok, stlpec);
        riadky << bunky;
    }
    return riadky;
}

// Formats a flow as the grid's sum cells are compared, with the current locale's decimal point, so
// the checks hold in any locale.
QString Desatinne(double hodnota)
{
    return QString::fromStdString(FormatPevne(hodnota, 1, QLocale().decimalPoint().toStdString()));
}

} // namespace

class TestKrizovatka : public QObject {
    Q_OBJECT

private slots:
    // Each edit shows the sums, the flows and every entry's results at once.
    void UpravyPrepocitaju()
    {
        Krizovatka p;
        p.Spusti(p.okno, "mnNovaKrizovatka");
        QCOMPARE(p.k.windowTitle(), kTitulok);
        // Today the Slovak way, whatever the locale.
        QCOMPARE(p.k.findChild<QLineEdit*>("edDatum")->text(),
                 QString::fromStdString(TextDatumu(Dnes())));
        QTableWidget& pohyby = p.Mriezka("sgPohyby");
        QTableWidget& vysledky = p.Mriezka("sgVysledky");
        QCOMPARE(pohyby.rowCount(), 6);
        // A b of 0 is refused: no results.
        QCOMPARE(Bunka(vysledky, 7, 1), QString());

        for (int r = 0; r < 4; ++r)
            Napis(p.Rameno(r, 1), QStringLiteral("20"));
        Napis(p.Pohyb(0, 2), QStringLiteral("300"));
        Napis(p.Pohyb(3, 1), QStringLiteral("150"));
        Napis(p.Pohyb(2, 2), QStringLiteral("12"));
        QVERIFY(p.k.dokument().Zmena());
        const OkruznaKrizovatka& k = p.k.dokument().Obsah();
        QCOMPARE(k.Ramena[3].B, 20.0);
        QCOMPARE(k.Pohyby[0][2], 300.0);

        // The expected results come from the same computation the window uses, run on the
        // document's content, so the test checks what is shown, not the figures themselves.
        const PosudenieKrizovatky ocakavane =
            PosudKrizovatku(k, QLocale().decimalPoint().toStdString());
        // For four arms the matrix has rows 0 to 3 for the arms, row 4 for Ma and row 5 for Mo,
        // with Me in column 4; the results take column i + 1 for entry i and rows 0 to 9 for the
        // computation's lines.
        for (int i = 0; i < 4; ++i) {
            const TokyVjazdu& toky = ocakavane.toky[static_cast<std::size_t>(i)];
            QCOMPARE(Bunka(pohyby, i, 4), Desatinne(toky.Me));
            QCOMPARE(Bunka(pohyby, 4, i), Desatinne(toky.Ma));
            QCOMPARE(Bunka(pohyby, 5, i), Desatinne(toky.Mo));
            for (int riadok = 0; riadok < 10; ++riadok)
                QCOMPARE(
                    Bunka(vysledky, riadok, i + 1),
                    QString::fromStdString(ocakavane.vjazdy[static_cast<std::size_t>(i)]
                                               .vypocet.Riadky[static_cast<std::size_t>(riadok)]));
        }
        // The corner cell sums the whole matrix: 300 + 150 + 12 = 462.
        QCOMPARE(Bunka(pohyby, 4, 4), Desatinne(462));
        // Entry 2 takes 0 → 2 and 3 → 1 in front of it and the U-turn at 3.
        QCOMPARE(ocakavane.toky[1].Mo, 312.0);

        // The worst entry is marked.
        const std::size_t najhorsi = *NajhorsiVjazd(ocakavane.vjazdy);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(vysledky.horizontalHeaderItem(i + 1)->font().bold(),
                     static_cast<std::size_t>(i) == najhorsi);

        // A lane count brings its default beta into the arm's field.
        auto* pruhy = qobject_cast<QComboBox*>(p.Mriezka("sgRamena").cellWidget(1, 2));
        // Index 1 of the lanes combo at column 2 is chosen; the window writes the matching beta
        // into column 4 and into the document.
        Vyber(*pruhy, 1);
        QCOMPARE(p.Rameno(1, 4).Hodnota(), 0.7);
        QCOMPARE(p.k.dokument().Obsah().Ramena[1].Beta, 0.7);

        // The arms: a fifth one, then the first moved down, the matrix following.
        p.k.findChild<QPushButton*>("btPridaj")->click();
        QCOMPARE(p.k.findChild<QSpinBox*>("edPocetRamien")->value(), 5);
        // Rows follow the arm count plus the two sum rows (5 + 2 = 7); result columns follow the
        // count plus the heading column (5 + 1 = 6).
        QCOMPARE(pohyby.rowCount(), 7);
        QCOMPARE(vysledky.columnCount(), 6);
        p.Mriezka("sgRamena").setCurrentCell(0, 0);
        p.k.findChild<QPushButton*>("btDole")->click();
        QCOMPARE(p.k.dokument().Obsah().Ramena[1].Nazov, std::string("Rameno 1"));
        // Moving arm 0 down swaps it with arm 1, so the 300 that went from arm 0 to arm 2 now sits
        // at row 1, column 2, and the selection follows the moved row.
        QCOMPARE(p.Pohyb(1, 2).Hodnota(), 300.0);
        QCOMPARE(p.Mriezka("sgRamena").currentRow(), 1);
        // Lowering the spin box drops arms from the end: three remain and the results shrink to 3
        // + 1 columns.
        p.k.findChild<QSpinBox*>("edPocetRamien")->setValue(3);
        QCOMPARE(p.k.dokument().Obsah().Ramena.size(), std::size_t{3});
        QCOMPARE(vysledky.columnCount(), 4);

        // A name shows in the headers; a refused entry's message in the list.
        auto* nazov = qobject_cast<QLineEdit*>(p.Mriezka("sgRamena").cellWidget(0, 0));
        nazov->setText(QStringLiteral("Vjazd od Martina"));
        QCOMPARE(p.Mriezka("sgPohyby").verticalHeaderItem(0)->toolTip(),
                 QStringLiteral("1 Vjazd od Martina"));
        QVERIFY(vysledky.horizontalHeaderItem(1)->toolTip().startsWith(
            QStringLiteral("1 Vjazd od Martina")));
        // A b of 0 refuses the entry again: its message appears, prefixed with the arm's number
        // and name, and its result cells clear.
        Napis(p.Rameno(0, 1), QStringLiteral("0"));
        QVERIFY(p.k.findChild<QPlainTextEdit*>("edSpravy")
                    ->toPlainText()
                    .startsWith(QStringLiteral("rameno 1 (Vjazd od Martina): ")));
        QCOMPARE(Bunka(vysledky, 7, 1), QString());

        // The queued Nie answers the save question that close asks, so the unsaved edits are
        // dropped without a file dialog.
        p.dialogy.OdpovedeUlozit << Dialogy::Odpoved::Nie;
        p.k.close();
        QVERIFY(p.Chyby().isEmpty());
    }

    // A traffic count fills the matrix, a bad one changes nothing; the picture
    // and the reserve of the whole roundabout follow every computation.
    void ScitanieObrazokARezerva()
    {
        Krizovatka p;
        p.Spusti(p.okno, "mnNovaKrizovatka");
        for (int r = 0; r < 4; ++r)
            Napis(p.Rameno(r, 1), QStringLiteral("20"));
        qobject_cast<QLineEdit*>(p.k.findChild<QLineEdit*>("edRok"))->setText("2030");
        // Writes the given bytes into the temporary folder and returns the path; a failed write
        // stops the whole run through qFatal.
        const auto zapis = [&p](const char* meno, const char* obsah) {
            QFile subor(p.Cesta(QLatin1String(meno)));
            if (!subor.open(QIODevice::WriteOnly) || subor.write(obsah) < 0)
                qFatal("cannot write %s", meno);
            return subor.fileName();
        };
        // A picture drawn afresh from what the document holds now.
        const auto obrazok = [&p] {
            ObrazokKrizovatkyPohlad novy(p.dialogy);
            novy.Zobraz(p.k.dokument().Obsah(), p.k.dokument().Posudok(),
                        QLocale().decimalPoint().toStdString());
            return novy.Obrazok();
        };
        // Builds the expected reserve table from the same functions, reading the growth from the
        // window's field and the year from the document, five texts a row.
        const auto rezerva = [&p] {
            const OkruznaKrizovatka& k = p.k.dokument().Obsah();
            const PosudenieKrizovatky& posudok = p.k.dokument().Posudok();
            QList<QStringList> riadky;
            for (const RiadokRezervyKrizovatky& r : TabulkaRezervyKrizovatky(
                     PrechodyKrizovatky(posudok), k, posudok,
                     p.k.findChild<CisloPole*>("edRastRocne")->Hodnota(), RokZadania(k.Rok),
                     QLocale().decimalPoint().toStdString()))
                riadky << QStringList{QString::fromStdString(r.Hranica),
                                      QString::fromStdString(r.Vjazd),
                                      QString::fromStdString(r.Rast), QString::fromStdString(r.Rok),
                                      QString::fromStdString(r.Kep)};
            return riadky;
        };
        // Taken before any count is loaded, so the check below can show the count changed the
        // picture.
        const QImage prazdny = p.k.Obrazok().Obrazok();

        // Arm numbers in the file start from 1, so the row "1;3" lands in cell (0, 2) and "4;2" in
        // cell (3, 1).
        p.dialogy.SuboryOtvorit << zapis("scitanie.csv",
                                         "z;do;J;O;N;A\n1;3;20;300;10;0\n4;2;0;150;0;5\n");
        p.Spusti(p.k, "mnNacitajScitanie");
        // The count's dialog gets its own filter and starts in the home folder, with a trailing
        // slash.
        QCOMPARE(p.dialogy.Volania.constLast().parametre,
                 (QStringList{QStringLiteral(
                                  "Sčítanie dopravy (*.csv *.txt)|*.csv;*.txt|Všetky súbory (*)|*"),
                              QDir::homePath() + "/"}));
        QCOMPARE(p.Pohyb(0, 2).Hodnota(), 330.0);
        QCOMPARE(p.Pohyb(3, 1).Hodnota(), 165.0);
        QCOMPARE(p.k.dokument().Obsah().Pohyby[0][2], 330.0);
        QVERIFY(p.k.dokument().Zmena());
        QVERIFY(p.k.Obrazok().Obrazok() != prazdny);
        QCOMPARE(p.k.Obrazok().Obrazok(), obrazok());
        QTableWidget& tabulka = p.Mriezka("sgRezerva");
        QCOMPARE(TextyMriezky(tabulka), rezerva());
        QCOMPARE(tabulka.rowCount(), 6);
        // The growth field is never set before this point, yet the label reads 1.5, written with
        // the locale's separator, and the year 2030 typed above.
        QCOMPARE(p.k.findChild<QLabel*>("lbRok")->text(),
                 QStringLiteral("Roky od posudzovaného roku 2030 pri raste 1%1 % ročne.")
                     .arg(QLocale().decimalPoint() + QStringLiteral("5")));

        // A bad count is told with its line and column and leaves the matrix.
        p.dialogy.SuboryOtvorit << zapis("zle.csv", "z;do;J;O;N;A\n1;2;0;x;0;0\n");
        p.Spusti(p.k, "mnNacitajScitanie");
        QCOMPARE(p.dialogy.Volania.constLast().druh, Druh::Varovanie);
        QVERIFY(p.dialogy.Volania.constLast().text.contains(
            QStringLiteral("riadok 2, stĺpec O: „x“ nie je počet vozidiel.")));
        // The matrix keeps the earlier count, and cell (0, 1), where the bad row would have gone,
        // stays 0.
        QCOMPARE(p.Pohyb(0, 2).Hodnota(), 330.0);
        QCOMPARE(p.k.dokument().Obsah().Pohyby[0][1], 0.0);

        // The yearly growth moves the year column; an edit redraws the picture.
        Napis(*p.k.findChild<CisloPole*>("edRastRocne"), QStringLiteral("3"));
        QCOMPARE(TextyMriezky(tabulka), rezerva());
        QVERIFY(p.k.findChild<QLabel*>("lbRok")->text().contains(QStringLiteral(" 3")));
        const QImage predtym = p.k.Obrazok().Obrazok();
        Napis(p.Pohyb(1, 3), QStringLiteral("400"));
        QVERIFY(p.k.Obrazok().Obrazok() != predtym);
        QCOMPARE(p.k.Obrazok().Obrazok(), obrazok());
        QCOMPARE(TextyMriezky(tabulka), rezerva());

        p.dialogy.OdpovedeUlozit << Dialogy::Odpoved::Nie;
        p.k.close();
        QVERIFY(p.Chyby().isEmpty());
    }

    // New, Save As, Save and closing keep the work, as for an assessment.
    void PrikazyDokumentu()
    {
        Krizovatka p;
        p.Spusti(p.okno, "mnNovaKrizovatka");
        Napis(p.Rameno(0, 1), QStringLiteral("15"));

        // New with changes: Zrušiť keeps them, Nie drops them.
        p.dialogy.OdpovedeUlozit << Dialogy::Odpoved::Zrusit;
        p.Spusti(p.k, "mnNova");
        QCOMPARE(p.k.dokument().Obsah().Ramena[0].B, 15.0);
        QCOMPARE(p.Rameno(0, 1).Hodnota(), 15.0);
        p.dialogy.OdpovedeUlozit << Dialogy::Odpoved::Nie;
        p.Spusti(p.k, "mnNova");
        QCOMPARE(p.Rameno(0, 1).Hodnota(), 0.0);
        QVERIFY(!p.k.dokument().Zmena());

        // Save asks for a name, gives ".okr" and shows the file in the caption.
        Napis(p.Rameno(2, 1), QStringLiteral("18.5"));
        p.dialogy.Volania.clear();
        // The name is given without an extension; the window appends ".okr", as the expected path
        // shows.
        p.dialogy.SuboryUlozit << p.Cesta(QStringLiteral("most"));
        p.Spusti(p.k, "mnUloz");
        QCOMPARE(p.dialogy.Druhy(), QList<Druh>{Druh::SuborUlozit});
        // An untitled document's Save goes straight to the save dialog with the ".okr" filter, the
        // default extension and the home folder.
        QCOMPARE(p.dialogy.Volania.constLast().parametre,
                 (QStringList{QStringLiteral("Okružné križovatky (*.okr)|*.okr"),
                              QStringLiteral(".okr"), QDir::homePath() + "/"}));
        const QString most = p.Cesta(QStringLiteral("most.okr"));
        QCOMPARE(p.k.windowTitle(), kTitulok + QStringLiteral(" - ") + most);
        QVERIFY(!p.k.dokument().Zmena());
        const auto ulozena = NacitajKrizovatku(most.toStdString());
        // The file read back, at state 0, must equal what the window holds.
        QCOMPARE(KrizovatkaStavu(std::get<ProjektKrizovatky>(ulozena), 0), p.k.dokument().Obsah());

        // Closing with changes asks; Zrušiť keeps the window open.
        p.k.show();
        Napis(p.Pohyb(0, 1), QStringLiteral("100"));
        p.dialogy.OdpovedeUlozit << Dialogy::Odpoved::Zrusit;
        QVERIFY(!p.k.close());
        QVERIFY(p.k.isVisible());
        // So does the program's end from the main window.
        p.dialogy.OdpovedeUlozit << Dialogy::Odpoved::Zrusit;
        QVERIFY(!p.okno.FormClose());
        // Ano saves into most.okr before closing, which the reload below proves with the 100 typed
        // last.
        p.dialogy.OdpovedeUlozit << Dialogy::Odpoved::Ano;
        QVERIFY(p.k.close());
        QCOMPARE(
            KrizovatkaStavu(std::get<ProjektKrizovatky>(NacitajKrizovatku(most.toStdString())), 0)
                .Pohyby[0][1],
            100.0);
        QVERIFY(p.Chyby().isEmpty());
    }

    // Both windows open both kinds through one dialog; the file's kind chooses the window.
    void JedenDialogPreObaDruhy()
    {
        Krizovatka p;
        const QString okr = p.Hlinkova();
        const QString kr1 = p.Cesta(QStringLiteral("vjazd.kr1"));
        Zadanie z;
        z.Stavba = "Vjazd zo súboru";
        // A ".kr1" with only the construction's name and empty results, so the check can recognise
        // which window opened it.
        ZapisSubor(kr1.toStdString(), z, Vysledky{});

        p.dialogy.SuboryOtvorit << okr;
        p.Spusti(p.okno, "mnOtvor");
        QCOMPARE(p.dialogy.Volania.constLast().parametre,
                 (QStringList{kOtvorFilter, QDir::homePath() + "/"}));
        QVERIFY(p.k.isVisible());
        QCOMPARE(p.k.windowTitle(), kTitulok + QStringLiteral(" - ") + okr);
        QCOMPARE(p.k.dokument().Obsah().Stavba, std::string("Žilina – obchvat, OK Hlinkova"));
        QCOMPARE(p.Mriezka("sgRamena").rowCount(), 4);
        // Opening a roundabout leaves the main window's caption unchanged.
        QCOMPARE(p.okno.windowTitle(), QStringLiteral("T A L V E N I X  1.2"));

        // The same dialog in the roundabout window, given a ".kr1", hands it to the main window
        // through the path callback and keeps its own ".okr".
        p.dialogy.SuboryOtvorit << kr1;
        p.Spusti(p.k, "mnOtvor");
        // The roundabout's dialog opens in its file's folder.
        QCOMPARE(p.dialogy.Volania.constLast().parametre,
                 (QStringList{kOtvorFilter, p.priecinok.path() + "/"}));
        QCOMPARE(p.okno.dokument().Obsah().zadanie.Stavba, std::string("Vjazd zo súboru"));
        QCOMPARE(p.k.dokument().NazovSuboru(), okr.toStdString());

        // The command line's ".okr" goes the same way.
        p.dialogy.Volania.clear();
        p.okno.OtvorKrizovatku(okr);
        QCOMPARE(p.dialogy.Volania.size(), 0);
        QCOMPARE(p.k.dokument().NazovSuboru(), okr.toStdString());
        QVERIFY(p.Chyby().isEmpty());
    }

    // "Otvoriť vjazd" gives the main window exactly the entry's inputs, unsaved.
    void VjazdVHlavnomOkne()
    {
        Krizovatka p;
        p.okno.OtvorKrizovatku(p.Hlinkova());
        // Row 1 is the second arm, so entry 2 is taken.
        p.Mriezka("sgRamena").setCurrentCell(1, 0);
        p.Spusti(p.k, "mnOtvorVjazd");

        const PosudenieVjazdu& vjazd = p.k.dokument().Posudok().vjazdy[1];
        const Posudenie& hlavne = p.okno.dokument().Obsah();
        // Comparing the file text of both sides checks every field written to a file at once, not
        // only the few below.
        QCOMPARE(
            QString::fromStdString(ZapisObsah(hlavne.zadanie, hlavne.vysledky)),
            QString::fromStdString(ZapisObsah(ZadanieAkoVOkne(vjazd.zadanie), vjazd.vysledky)));
        QCOMPARE(hlavne.zadanie.Vjazd, std::string("Vjazd od centra; stred"));
        QCOMPARE(hlavne.zadanie.PruhyOkruhu, 2);
        QVERIFY(p.okno.dokument().Zmena());
        QVERIFY(!p.okno.dokument().MaSubor());
        QCOMPARE(p.okno.windowTitle(), QStringLiteral("T A L V E N I X  1.2"));
        // The field holds the entry's Mo narrowed to float, so the comparison goes through the
        // same narrowing.
        QCOMPARE(p.okno.findChild<CisloPole*>("edMo")->Hodnota(),
                 static_cast<double>(static_cast<float>(vjazd.zadanie.Mo)));
        QCOMPARE(p.okno.findChild<CisloPole*>("edPeso")->CelaHodnota(), 0);
        QCOMPARE(p.okno.findChild<QLineEdit*>("edAutor")->text(),
                 QStringLiteral("Ing. Ľudmila Ďurčová"));
        QCOMPARE(p.okno.findChild<QComboBox*>("cbPruhyVjazdu")->currentIndex(), 1);

        // The next entry asks before the one taken is lost.
        p.Mriezka("sgRamena").setCurrentCell(2, 0);
        p.dialogy.OdpovedeUlozit << Dialogy::Odpoved::Zrusit;
        p.Spusti(p.k, "mnOtvorVjazd");
        QCOMPARE(p.okno.dokument().Obsah().zadanie.Vjazd, std::string("Vjazd od centra; stred"));
        QVERIFY(p.Chyby().isEmpty());
    }

    // Two windows on one ".okr": the second window's Save asks before it
    // writes over what the first one saved, and Zrušiť keeps that.
    void DveOknaNaJednomSubore()
    {
        Krizovatka p;
        // A second window on the same dialogs and handler, so its questions appear in the same
        // log.
        TfKrizovatka druhe{p.dialogy, p.obsluha, p.okno.PopisyMriezky()};
        const QString okr = p.Hlinkova();
        p.k.OtvorSubor(okr);
        druhe.OtvorSubor(okr);
        Napis(p.Rameno(0, 1), QStringLiteral("31"));
        // The first window saves b = 31 after both windows have opened the file, so the file on
        // disk now differs from what the second one read.
        p.Spusti(p.k, "mnUloz");
        druhe.dokument().Uprav([](OkruznaKrizovatka& k) { k.Stavba = "Druhé okno"; });

        p.dialogy.Volania.clear();
        // The false answer refuses the overwrite, so the only call recorded is the confirmation.
        p.dialogy.Potvrdenia << false;
        p.Spusti(druhe, "mnUloz");
        QCOMPARE(p.dialogy.Druhy(), QList<Druh>{Druh::Potvrdenie});
        QCOMPARE(p.dialogy.Texty().constFirst(),
                 QStringLiteral("Súbor „") + okr +
                     QStringLiteral("“ sa od otvorenia zmenil na disku. Prepísať ho týmto "
                                    "posúdením?"));
        const auto naDisku = NacitajKrizovatku(okr.toStdString());
        // The disk still holds what the first window saved, and the second window's edit stays
        // unsaved.
        QCOMPARE(KrizovatkaStavu(std::get<ProjektKrizovatky>(naDisku), 0).Ramena[0].B, 31.0);
        QVERIFY(druhe.dokument().Zmena());
        QVERIFY(p.Chyby().isEmpty());
    }

    // One ".kr1" an arm, into the folder chosen; an existing file is asked about.
    void VjazdyAkoKr1()
    {
        Krizovatka p;
        p.okno.OtvorKrizovatku(p.Hlinkova());
        QTemporaryDir ciel;
        // A file named after one arm already exists in the target folder, with content the export
        // must not touch once Nie is given.
        QFile stary(ciel.filePath(QStringLiteral("Vjazd od Bytče.kr1")));
        QVERIFY(stary.open(QIODevice::WriteOnly));
        stary.write("stary");
        stary.close();

        p.dialogy.Priecinky << ciel.path();
        p.dialogy.OdpovedeUlozit << Dialogy::Odpoved::Nie;
        p.Spusti(p.k, "mnUlozVjazdy");
        QCOMPARE(p.dialogy.Druhy(),
                 (QList<Druh>{Druh::Priecinok, Druh::OtazkaUlozit, Druh::Informacia}));
        QCOMPARE(p.dialogy.Texty().at(1),
                 QStringLiteral("Súbor „Vjazd od Bytče.kr1“ už existuje. Nahradiť ho?"));
        // The sample has four arms; one is declined at the overwrite question, leaving 3 written.
        QCOMPARE(p.dialogy.Texty().at(2), QStringLiteral("Uložené súbory vjazdov: 3."));
        const auto vjazd =
            NacitajSubor(ciel.filePath(QStringLiteral("Vjazd od Rajca.kr1")).toStdString(), 1, 1);
        QCOMPARE(std::get<Posudenie>(vjazd).zadanie.Vjazd, std::string("Vjazd od Rajca"));
        QVERIFY(QFile::exists(ciel.filePath(QStringLiteral("Vjazd od centra; stred.kr1"))));
        QVERIFY(stary.open(QIODevice::ReadOnly));
        QCOMPARE(stary.readAll(), QByteArray("stary"));

        // The dialog opens on the folder chosen last; cancelled, it writes nothing.
        p.dialogy.Priecinky << QString();
        p.Spusti(p.k, "mnUlozVjazdy");
        QCOMPARE(p.dialogy.Volania.constLast().parametre, QStringList{ciel.path()});
        QVERIFY(p.Chyby().isEmpty());
    }
};

// QTEST_MAIN creates the application object and runs each private slot of the class in turn.
QTEST_MAIN(TestKrizovatka)
#include "test_krizovatka.moc"
