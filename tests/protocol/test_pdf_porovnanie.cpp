// The program's own PDF writer against Qt's PDF engine, which it replaced, on
// every worked example of the computation, long and unusual texts and a whole
// roundabout: the same text for a reader (with and without the layout), every
// font embedded, the same size within 1 %, and the same page when rendered.
// With TALVENIX_POROVNANIE set to a folder, both files of each row and their
// pages as PNG are left there to be looked at.
#include "ExportujPdf.h"
#include "ExportujPdfQt.h"
#include "NastrojePoppler.h"
#include "OkruznaKrizovatka.h"
#include "PdfKrizovatky.h"
#include "Priklady.h"
#include "StranaKrizovatky.h"
#include "StranaPdf.h"
#include "VzorovePripady.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

namespace {

using Kreslenie = std::function<void(Plocha&, int)>;
struct Dokument {
    int stran;
    Kreslenie kresli;
    double sirka = kSirkaStranyPdf;
    double vyska = kVyskaStranyPdf;
    // Rendered and compared pixel by pixel; the worked examples differ from
    // the first only in their numbers, so the first stands for them.
    bool obraz = true;
};

Dokument Protokol(Zadanie z, Vysledky v = {}, bool vypocitaj = true)
{
    if (vypocitaj)
        Vypocitaj(z, v, ",");
    return {1, [z, v](Plocha& p, int) { KresliStranuPdf(p, z, v, ","); }};
}

OkruznaKrizovatka Krizovatka(int n)
{
    return SkusobnaKrizovatka(n, "Skúšobná okružná križovatka Ľubochňa");
}

Dokument Krizovatka(const ProjektKrizovatky& projekt)
{
    const std::vector<PosudenieKrizovatky> stavy = PosudStavy(projekt, ",");
    // The pages the roundabout's PDF has.
    const std::vector<StranaProtokoluKrizovatky> strany = StranyKrizovatky(projekt, stavy, ",");
    return {static_cast<int>(strany.size()),
            [projekt, stavy, strany](Plocha& plocha, int strana) {
                KresliStranuProtokoluKrizovatky(plocha, strany[static_cast<std::size_t>(strana)],
                                                projekt, stavy, ",");
            },
            kSirkaStranyKrizovatky, kVyskaStranyKrizovatky};
}

Dokument Krizovatka(const OkruznaKrizovatka& o)
{
    return Krizovatka(ProjektJednehoStavu(o, "Stav 1", 2035));
}

struct Rozdiel {
    double podiel;    // of pixels that differ at all
    double viditelne; // of pixels that differ by more than kViditelnyRozdiel
    int najvacsi;     // the largest difference of a colour channel, of 255
};

// A step of shade a reader could tell beside the same page.
constexpr int kViditelnyRozdiel = 32;

Rozdiel Porovnaj(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return {1, 1, 255};
    qint64 rozdielne = 0;
    qint64 viditelne = 0;
    int najvacsi = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (ra[x] == rb[x])
                continue;
            ++rozdielne;
            const int d = std::max({std::abs(qRed(ra[x]) - qRed(rb[x])),
                                    std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                                    std::abs(qBlue(ra[x]) - qBlue(rb[x]))});
            viditelne += d > kViditelnyRozdiel;
            najvacsi = std::max(najvacsi, d);
        }
    }
    const double vsetky = double(a.width()) * a.height();
    return {double(rozdielne) / vsetky, double(viditelne) / vsetky, najvacsi};
}

} // namespace

Q_DECLARE_METATYPE(Dokument)

class TestPdfPorovnanie : public QObject {
    Q_OBJECT

    QTemporaryDir priecinok;

private slots:
    void initTestCase()
    {
        if (!MaNastroj("pdftotext") || !MaNastroj("pdftoppm") || !MaNastroj("pdffonts"))
            QSKIP("poppler-utils are not installed");
        if (!MaNastroj("qpdf"))
            QSKIP("qpdf is not installed");
        QVERIFY(priecinok.isValid());
    }

    void akoQt_data()
    {
        QTest::addColumn<Dokument>("dokument");
        for (const VzorovyPripad& p : VzorovePripady()) {
            Dokument d = Protokol(p.zadanie);
            d.obraz = &p == &VzorovePripady().front();
            QTest::newRow(p.nazov) << d;
        }
        QTest::newRow("protocol's sample, every field distinct")
            << Protokol(PrikladProtokolu(), VysledkyProtokolu(), false);
        Zadanie dlhe = PrikladProtokolu();
        dlhe.Stavba = "Rekonštrukcia okružnej križovatky ciest I/18 a II/583 pri obchodnom "
                      "centre v Žiline – Ľavý breh Váhu";
        dlhe.Vjazd = "Vjazd č. 4 od Budatína, ľavý odbočovací pruh s chodníkom";
        dlhe.Autor = "Ing. Ľubica Šťastná, PhD., Dopravoprojekt";
        QTest::newRow("long texts fitted to their labels")
            << Protokol(dlhe, VysledkyProtokolu(), false);
        Zadanie znaky = PrikladProtokolu();
        znaky.Stavba = "áäčďéíĺľňóôŕšťúýž ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ „fi“ … \xEF\xBF\xBD";
        QTest::newRow("every Slovak letter, a ligature and an unknown byte")
            << Protokol(znaky, VysledkyProtokolu(), false);
        QTest::newRow("roundabout of 4 arms") << Krizovatka(Krizovatka(4));
        QTest::newRow("roundabout of 8 arms") << Krizovatka(Krizovatka(8));
        QTest::newRow("study of 4 traffic states, 3 arms")
            << Krizovatka(SkusobnaStudia(3, "Skúšobná štúdia Ľubochňa"));
    }

    void akoQt()
    {
        QFETCH(Dokument, dokument);
        const QString vystup = qEnvironmentVariable("TALVENIX_POROVNANIE");
        const QDir kam(vystup.isEmpty() ? priecinok.path() : vystup);
        const QString riadok =
            QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "_");
        const QString nase = kam.filePath(riadok + "_nase.pdf");
        const QString qt = kam.filePath(riadok + "_qt.pdf");
        ExportujStranyPdf(nase.toStdString(), dokument.sirka, dokument.vyska, dokument.stran,
                          dokument.kresli);
        ExportujStranyPdfQt(qt, dokument.sirka, dokument.vyska, dokument.stran, dokument.kresli);
        QCOMPARE(ChybyQpdf(nase), QString());

        for (const QStringList& volby : {QStringList{}, QStringList{"-layout"}}) {
            const QByteArray textQt = Spusti("pdftotext", volby + QStringList{qt, "-"});
            QVERIFY(!textQt.isEmpty());
            QCOMPARE(Spusti("pdftotext", volby + QStringList{nase, "-"}), textQt);
        }

        const QString fonty = QString::fromUtf8(Spusti("pdffonts", {nase}));
        const QStringList riadky = fonty.split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!riadky.isEmpty());
        for (const QString& r : riadky)
            QVERIFY2(QRegularExpression(R"(\bCID TrueType\s+Identity-H\s+yes\s+yes\s+yes\b)")
                         .match(r)
                         .hasMatch(),
                     qPrintable("not embedded, subset with its text: " + r));

        // Two pixels a point, so that a page placed at half points (an entry's
        // page centred on A4) is compared on the same grid as any other.
        if (dokument.obraz) {
            Spusti("pdftoppm", {"-r", "144", "-png", nase, kam.filePath(riadok + "_nase")});
            Spusti("pdftoppm", {"-r", "144", "-png", qt, kam.filePath(riadok + "_qt")});
        }
        for (int strana = 1; dokument.obraz && strana <= dokument.stran; ++strana) {
            const QString cislo = dokument.stran >= 10
                                      ? QString("-%1").arg(strana, 2, 10, QChar('0'))
                                      : QString("-%1").arg(strana);
            const QImage a(kam.filePath(riadok + "_nase" + cislo + ".png"));
            const QImage b(kam.filePath(riadok + "_qt" + cislo + ".png"));
            QVERIFY(!a.isNull() && !b.isNull());
            const Rozdiel r = Porovnaj(a.convertToFormat(QImage::Format_RGB32),
                                       b.convertToFormat(QImage::Format_RGB32));
            qInfo("page %d: %.3f %% of pixels differ, by at most %d of 255; %.4f %% by more "
                  "than %d",
                  strana, r.podiel * 100, r.najvacsi, r.viditelne * 100, kViditelnyRozdiel);
            // The edges of letters are shaded a little otherwise, as Qt drew
            // its own copy of each outline where this writer embeds the
            // font's; and Qt fills the outline of a page's first frame of
            // width 1 where it strokes the others, a shade softer.
            QVERIFY2(r.viditelne <= 0.001,
                     qPrintable(QString("page %1: %2 % of pixels differ visibly")
                                    .arg(strana)
                                    .arg(r.viditelne * 100)));
        }

        // The pages and their fonts smaller, as the fonts' outlines are
        // embedded as the fonts have them; never larger than 1 % over. What
        // each file holds besides (the writer's colour profile and metadata
        // of PDF/A) is what an empty page of the same size takes.
        const QString prazdnaNase = kam.filePath(riadok + "_prazdna_nase.pdf");
        const QString prazdnaQt = kam.filePath(riadok + "_prazdna_qt.pdf");
        const auto nic = [](Plocha&, int) {};
        ExportujStranyPdf(prazdnaNase.toStdString(), dokument.sirka, dokument.vyska, 1, nic);
        ExportujStranyPdfQt(prazdnaQt, dokument.sirka, dokument.vyska, 1, nic);
        const double strany = double(QFileInfo(nase).size() - QFileInfo(prazdnaNase).size());
        const double stranyQt = double(QFileInfo(qt).size() - QFileInfo(prazdnaQt).size());
        const double pomer = strany / stranyQt;
        qInfo("%lld bytes (pages %.0f), %.3f of Qt's %lld (pages %.0f)", QFileInfo(nase).size(),
              strany, pomer, QFileInfo(qt).size(), stranyQt);
        QVERIFY2(pomer <= 1.01, qPrintable(QString("size %1 of Qt's").arg(pomer)));
    }

    // A folder that is not there: the same message, and no file left behind.
    void chybaZapisuAkoQt()
    {
        QTemporaryDir prazdny;
        const QString cesta = prazdny.filePath("nie/je/tu.pdf");
        const Dokument d = Protokol(PrikladProtokolu(), VysledkyProtokolu(), false);
        QString spravy[2];
        for (int i = 0; i < 2; ++i) {
            try {
                if (i == 0)
                    ExportujStranyPdf(cesta.toStdString(), d.sirka, d.vyska, d.stran, d.kresli);
                else
                    ExportujStranyPdfQt(cesta, d.sirka, d.vyska, d.stran, d.kresli);
                QFAIL("the export did not fail");
            } catch (const ChybaExportuPdf& chyba) {
                spravy[i] = QString::fromStdString(chyba.what());
            }
        }
        QVERIFY(spravy[0].contains(QDir::toNativeSeparators(cesta)));
        QCOMPARE(spravy[0], spravy[1]);
        QVERIFY(!QFileInfo::exists(cesta));
        QCOMPARE(QDir(prazdny.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }
};

QTEST_MAIN(TestPdfPorovnanie)
#include "test_pdf_porovnanie.moc"
