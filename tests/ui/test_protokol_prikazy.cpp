// The protocol commands of the main window: each computes first and goes on
// with the results as they stand; the PDF export asks for its file through the
// dialogs and reports a failed write through the general error handler.
#include "FalosneDialogy.h"
#include "ObsluhaChyb.h"
#include "Pracovisko.h"
#include "Priklady.h"
#include "Spravy.h"
#include "TfHlavny.h"
#include "TfProtokol.h"
#include "ZUtf8.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The main window with the preview window joined to it and an assessment that
// passes every check.
struct PracoviskoSProtokolom : Pracovisko {
    TfProtokol protokol;

    PracoviskoSProtokolom()
    {
        okno.PripojProtokol(&protokol);
        Zadanie z = PrikladMetody();
        z.Stavba = "Obchvat Žiliny";
        okno.dokument().Prevezmi({z, Vysledky{}});
        okno.ZobrazPosudenie(Dokument::Nahrada::ZoSuboru);
    }
};

} // namespace

class TestProtokolPrikazy : public QObject {
    Q_OBJECT

private slots:
    void nahladPocitaAZobrazi()
    {
        PracoviskoSProtokolom p;
        p.okno.mnProtokolClick();
        QVERIFY(p.protokol.isVisible());
        QCOMPARE(p.okno.dokument().Obsah().vysledky.Kvalita, std::string("A"));
        QVERIFY(p.dialogy.Volania.isEmpty());
        p.okno.mnProtokolClick();
        QVERIFY(p.protokol.isVisible());
    }

    // A refused computation leaves the results computed before for the
    // protocol; with none, there is no protocol to show and the computation's
    // warning has said why.
    void nahladPoOdmietnutomVypocte()
    {
        PracoviskoSProtokolom p;
        p.okno.mnProtokolClick();
        p.protokol.hide();
        p.okno.dokument().Uprav().Mo = 0;
        p.okno.mnProtokolClick();
        QCOMPARE(p.dialogy.Texty(), QStringList{ZUtf8(kSpravaChybaMo)});
        QVERIFY(p.protokol.isVisible());

        p.protokol.hide();
        p.dialogy.Volania.clear();
        p.okno.dokument().NovePosudenie();
        p.okno.ZobrazPosudenie(Dokument::Nahrada::Nove);
        p.okno.mnProtokolClick();
        QCOMPARE(p.dialogy.Texty(), QStringList{ZUtf8(kSpravaChybaMo)});
        QVERIFY(!p.protokol.isVisible());
    }

    void pdfDoZvolenehoSuboru()
    {
        PracoviskoSProtokolom p;
        QTemporaryDir priecinok;
        const QString cesta = priecinok.filePath(QStringLiteral("protokol.pdf"));
        p.dialogy.SuboryUlozit = {cesta, QString()};
        p.okno.mnPDFClick();
        QFile pdf(cesta);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QCOMPARE(p.okno.dokument().Obsah().vysledky.Kvalita, std::string("A"));

        // The dialog's title, filter and suffix; with no file bound, the folder
        // of the PDF chosen last.
        p.okno.mnPDFClick();
        QCOMPARE(p.dialogy.Volania.size(), 2);
        const auto& druhe = p.dialogy.Volania[1];
        QCOMPARE(druhe.druh, FalosneDialogy::Druh::SuborUlozit);
        QCOMPARE(druhe.text, QStringLiteral("Export do súboru"));
        QCOMPARE(druhe.parametre.value(0), QStringLiteral("PDF súbory (*.pdf)|*.pdf"));
        QCOMPARE(druhe.parametre.value(1), QStringLiteral(".pdf"));
        QCOMPARE(druhe.parametre.value(2), priecinok.path() + "/");
    }

    // With a file bound, the PDF dialog proposes its name with ".pdf", in its folder.
    void pdfNavrhujeMenoPosudenia()
    {
        PracoviskoSProtokolom p;
        QTemporaryDir priecinok;
        const QString subor = priecinok.filePath(QStringLiteral("Vjazd č. 2.kr1"));
        p.dialogy.SuboryUlozit = {subor, QString()};
        p.okno.mnUlozAkoClick();
        p.okno.mnPDFClick();
        QCOMPARE(p.dialogy.Volania.constLast().parametre.value(2),
                 priecinok.filePath(QStringLiteral("Vjazd č. 2.pdf")));
    }

    // The save dialog lists "*.pdf" only: a name without the extension gets it.
    void pdfPripona_data()
    {
        QTest::addColumn<QString>("zvolene");
        QTest::addColumn<QString>("ulozene");
        QTest::newRow("full stop in the name") << "Vjazd č. 2"
                                               << "Vjazd č. 2.pdf";
        QTest::newRow("no extension") << "protokol"
                                      << "protokol.pdf";
        QTest::newRow("capitals") << "PROTOKOL.PDF"
                                  << "PROTOKOL.PDF";
    }
    void pdfPripona()
    {
        QFETCH(QString, zvolene);
        QFETCH(QString, ulozene);
        PracoviskoSProtokolom p;
        QTemporaryDir priecinok;
        p.dialogy.SuboryUlozit = {priecinok.filePath(zvolene), QString()};
        p.okno.mnPDFClick();
        QCOMPARE(QDir(priecinok.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{ulozene});
        p.okno.mnPDFClick();
        QCOMPARE(p.dialogy.Volania.constLast().parametre.value(2), priecinok.path() + "/");
    }

    void pdfZrusenyNicNezapise()
    {
        PracoviskoSProtokolom p;
        QTemporaryDir priecinok;
        p.dialogy.SuboryUlozit = {QString()}; // the save dialog cancelled
        p.okno.mnPDFClick();
        QCOMPARE(QDir(priecinok.path()).entryList(QDir::Files).size(), 0);
        QCOMPARE(p.dialogy.Druhy(), QList{FalosneDialogy::Druh::SuborUlozit});
    }

    void pdfNezapisatelnyIdeDoObsluhyChyb()
    {
        PracoviskoSProtokolom p;
        QTemporaryDir priecinok;
        const QString cesta = priecinok.filePath(QStringLiteral("chyba/protokol.pdf"));
        p.dialogy.SuboryUlozit = {cesta};
        p.dialogy.Chyby = {true}; // OK: go on
        QVERIFY(!p.okno.SpustiPrikaz([&] { p.okno.mnPDFClick(); }));
        QCOMPARE(p.dialogy.Druhy().last(), FalosneDialogy::Druh::Chyba);
        QVERIFY(p.dialogy.Volania.last().text.contains(cesta));
        QVERIFY(!QFile::exists(cesta));
        QVERIFY(!p.ukoncene);
    }

    void tlacPocitaAPytaSaNaTlaciaren()
    {
        PracoviskoSProtokolom p;
        p.dialogy.Tlace = {false};
        p.okno.mnTlacClick();
        QCOMPARE(p.dialogy.Druhy(), QList{FalosneDialogy::Druh::Tlac});
        QCOMPARE(p.okno.dokument().Obsah().vysledky.Kvalita, std::string("A"));
    }
};

QTEST_MAIN(TestProtokolPrikazy)
#include "test_protokol_prikazy.moc"
