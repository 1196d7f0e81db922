// The reserve window: it opens after a computation that ran, follows later
// computations, and its chart and table leave it as PNG and SVG files.
#include "FalosneDialogy.h"
#include "Pracovisko.h"
#include "Priklady.h"
#include "Spravy.h"
#include "TfHlavny.h"
#include "TfRezerva.h"
#include "ZUtf8.h"

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct PracoviskoRezervy : Pracovisko {
    PracoviskoRezervy(double me = 400, std::string rok = "2024")
    {
        Zadanie z = PrikladMetody();
        z.Me = me;
        z.Vjazd = "Vjazd od Martina";
        z.Rok = std::move(rok);
        okno.dokument().Prevezmi({z, Vysledky{}});
        okno.ZobrazPosudenie(Dokument::Nahrada::ZoSuboru);
    }

    TfRezerva* Rezerva() { return okno.findChild<TfRezerva*>(QStringLiteral("fRezerva")); }
};

} // namespace

class TestRezerva : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); }

    void tabulkaZnamehoPripadu_data()
    {
        QTest::addColumn<QString>("rok");
        QTest::addColumn<QStringList>("riadokEF");
        // K_max + Me = 1 000 j.v./h: overloaded and full at +50 %, which 1,5 % a
        // year reaches in the 28th year.
        QTest::newRow("s rokom") << "2024" << QStringList{"E → F", "+50,0 %", "2052", "600,0"};
        QTest::newRow("bez roku") << "" << QStringList{"E → F", "+50,0 %", "o 28 rokov", "600,0"};
    }

    void tabulkaZnamehoPripadu()
    {
        QFETCH(QString, rok);
        QFETCH(QStringList, riadokEF);
        PracoviskoRezervy p(400, rok.toStdString());
        p.okno.mnRezervaClick();
        TfRezerva* r = p.Rezerva();
        QVERIFY(r && r->isVisible());
        QVERIFY(p.dialogy.Volania.isEmpty());
        const QList<QStringList> t = r->TextyTabulky();
        QCOMPARE(t.size(), 6);
        QCOMPARE(t[4], riadokEF);
        QCOMPARE(t[5][0], QStringLiteral("SV = 100 %"));
        QCOMPARE(t[5][1], QStringLiteral("+50,0 %"));
    }

    void odmietnutyVypocetNeotvoriOkno()
    {
        PracoviskoRezervy p;
        p.okno.dokument().NovePosudenie();
        p.okno.ZobrazPosudenie(Dokument::Nahrada::Nove);
        p.okno.mnRezervaClick();
        QCOMPARE(p.dialogy.Texty(), QStringList{ZUtf8(kSpravaChybaMo)});
        QVERIFY(!p.Rezerva() || !p.Rezerva()->isVisible());
    }

    void oknoSledujeVypocet()
    {
        PracoviskoRezervy p;
        p.okno.mnRezervaClick();
        const QStringList pred = p.Rezerva()->TextyTabulky()[4];
        Zadanie z = p.okno.dokument().Obsah().zadanie;
        z.Me = 550;
        p.okno.dokument().Prevezmi({z, Vysledky{}});
        p.okno.ZobrazPosudenie(Dokument::Nahrada::ZoSuboru);
        p.okno.btVypocetClick();
        const QStringList po = p.Rezerva()->TextyTabulky()[4];
        QCOMPARE(po[1], QStringLiteral("+30,4 %"));
        QVERIFY(po != pred);
    }

    // After New or Open the window never keeps the previous assessment's
    // reserve: it shows the new one's, or closes when that is refused.
    void oknoPoNovomAOtvoreni()
    {
        PracoviskoRezervy p;
        p.okno.mnRezervaClick();
        QCOMPARE(p.Rezerva()->TextyTabulky()[4][1], QStringLiteral("+50,0 %"));

        // Open: what the window does once the file is read.
        Zadanie z = PrikladMetody();
        z.Me = 550;
        p.okno.dokument().Prevezmi({z, Vysledky{}});
        p.okno.ZobrazPosudenie(Dokument::Nahrada::ZoSuboru);
        QVERIFY(p.Rezerva()->isVisible());
        QCOMPARE(p.Rezerva()->TextyTabulky()[4][1], QStringLiteral("+30,4 %"));
        // The document is as the file brought it: no results computed into it.
        QVERIFY(!p.okno.dokument().Zmena());
        QCOMPARE(p.okno.dokument().Obsah().vysledky.Kmax, 0.0);

        // New: nothing to compute, so the window goes, silently.
        p.okno.dokument().NovePosudenie();
        p.okno.ZobrazPosudenie(Dokument::Nahrada::Nove);
        QVERIFY(!p.Rezerva()->isVisible());
        QVERIFY(p.dialogy.Volania.isEmpty());

        // A later Open does not bring a closed window back.
        p.okno.dokument().Prevezmi({z, Vysledky{}});
        p.okno.ZobrazPosudenie(Dokument::Nahrada::ZoSuboru);
        QVERIFY(!p.Rezerva()->isVisible());
    }

    // The table's last column shows whole at the window's default size, in
    // the cases with the longest texts.
    void tabulkaBezVodorovnehoPosuvnika_data()
    {
        QTest::addColumn<double>("mo");
        QTest::addColumn<double>("ma");
        QTest::addColumn<double>("me");
        QTest::addColumn<double>("b");
        QTest::newRow("already at F") << 1200.0 << 200.0 << 600.0 << 10.0;
        QTest::newRow("no capacity left") << 1687.5 << 100.0 << 100.0 << 30.0;
        QTest::newRow("far from capacity") << 10.0 << 10.0 << 10.0 << 30.0;
    }
    void tabulkaBezVodorovnehoPosuvnika()
    {
        QFETCH(double, mo);
        QFETCH(double, ma);
        QFETCH(double, me);
        QFETCH(double, b);
        PracoviskoRezervy p;
        Zadanie z = PrikladMetody();
        z.Mo = mo;
        z.Ma = ma;
        z.Me = me;
        z.B = b;
        z.Beta = 1.0;
        p.okno.dokument().Prevezmi({z, Vysledky{}});
        p.okno.ZobrazPosudenie(Dokument::Nahrada::ZoSuboru);
        p.okno.mnRezervaClick();
        TfRezerva* r = p.Rezerva();
        QVERIFY(QTest::qWaitForWindowExposed(r));
        QCOMPARE(r->size(), QSize(1280, 680));
        auto* tabulka = r->findChild<QTableWidget*>(QStringLiteral("sgRezerva"));
        QCoreApplication::processEvents();
        QCOMPARE(tabulka->horizontalScrollBar()->maximum(), 0);
    }

    void legendaAko_mriezka()
    {
        PracoviskoRezervy p;
        p.okno.mnRezervaClick();
        auto* pohlad = p.Rezerva()->findChild<QChartView*>(QStringLiteral("grRezerva"));
        QStringList nazvy;
        for (QAbstractSeries* rad : pohlad->chart()->series())
            nazvy << rad->name();
        QVERIFY(nazvy.contains(QStringLiteral("Stupeň vyťaženia vjazdu SV [%]")));
    }

    // The clipboard's text carries the line under the table, as the picture does.
    void schrankaNesieRiadokRokov()
    {
        PracoviskoRezervy p;
        p.okno.mnRezervaClick();
        p.Rezerva()->btKopirujClick();
        const QString text = QGuiApplication::clipboard()->text();
        QVERIFY2(
            text.contains(QStringLiteral("Roky od posudzovaného roku 2024 pri raste 1,5 % ročne.")),
            qPrintable(text));
    }

    void svgNesiePopisyPrechodov()
    {
        QTemporaryDir dir;
        PracoviskoRezervy p;
        p.okno.mnRezervaClick();
        p.dialogy.SuboryUlozit << dir.filePath(QStringLiteral("rezerva"));
        p.Rezerva()->btSvgClick();
        QFile f(dir.filePath(QStringLiteral("rezerva.svg")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(f.readAll());
        // A single lane is full where it is overloaded: one label for both.
        for (const QString& popis :
             {QStringLiteral("A → B: +"), QStringLiteral("E → F, SV = 100 %: +50,0 %"),
              QStringLiteral("2052")})
            QVERIFY2(svg.contains(popis), qPrintable(popis));
        QVERIFY(p.dialogy.Druhy() == QList{FalosneDialogy::Druh::SuborUlozit});
    }

    void pngJeObrazokGrafu()
    {
        QTemporaryDir dir;
        PracoviskoRezervy p(550, "2030");
        p.okno.mnRezervaClick();
        p.dialogy.SuboryUlozit << dir.filePath(QStringLiteral("rezerva.png"));
        p.Rezerva()->btPngClick();
        QImage obrazok(dir.filePath(QStringLiteral("rezerva.png")));
        QCOMPARE(obrazok.size(), QSize(2000, 1800));
        // Not all white: the bands, curves and table are on it. Kept in the build
        // tree to be looked at.
        QVERIFY(obrazok.pixelColor(400, 400) != QColor(Qt::white));
        obrazok.save(QStringLiteral("test_ui_rezerva.png"));
    }

    void nezapisanySuborPovie()
    {
        PracoviskoRezervy p;
        p.okno.mnRezervaClick();
        const QString cesta = QStringLiteral("/neexistuje/rezerva.svg");
        p.dialogy.SuboryUlozit << cesta;
        p.Rezerva()->btSvgClick();
        QCOMPARE(p.dialogy.Volania.last().druh, FalosneDialogy::Druh::Varovanie);
        QVERIFY(p.dialogy.Volania.last().text.contains(cesta));
    }

    void zrusenaTlacNetlaci()
    {
        PracoviskoRezervy p;
        p.okno.mnRezervaClick();
        p.dialogy.Tlace = {false};
        p.Rezerva()->btTlacClick();
        QVERIFY(p.dialogy.Druhy() == QList{FalosneDialogy::Druh::Tlac});
    }
};

QTEST_MAIN(TestRezerva)
#include "test_rezerva.moc"
