// Printing's scale factors, and the page they give on a printer that writes
// PDF, read back by poppler.
#include "NastrojePoppler.h"
#include "Priklady.h"
#include "TlacProtokol.h"
#include "ZaznamPlochy.h"

#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Slovo {
    double x1, y1, x2, y2;
};

// The first word with this text on the page, in points.
std::optional<Slovo> NajdiSlovo(const QByteArray& bbox, const QString& text)
{
    const QRegularExpression vzor(
        QString(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">%1</word>)re")
            .arg(QRegularExpression::escape(text)));
    const auto m = vzor.match(QString::fromUtf8(bbox));
    if (!m.hasMatch())
        return std::nullopt;
    return Slovo{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                 m.captured(4).toDouble()};
}

// How far right and down the recorded drawing reaches, by the recorder's own
// measure of its texts and with the frames' pens.
std::pair<double, double> Rozsah(const ZaznamPlochy& p)
{
    double vpravo = 0, dole = 0;
    for (const Zaznam& z : p.zaznamy) {
        if (z.druh == Zaznam::Druh::Text && !z.text.empty()) {
            vpravo = std::max(vpravo, z.x1 + ZaznamPlochy::Sirka(z.text, z.velkost, p.dpi));
            dole = std::max(dole, z.y1 + ZaznamPlochy::Vyska(z.velkost, p.dpi));
        } else if (z.druh == Zaznam::Druh::Ramcek) {
            vpravo = std::max(vpravo, z.x2 + z.pero / 2.0);
            dole = std::max(dole, z.y2 + z.pero / 2.0);
        }
    }
    return {vpravo, dole};
}

ZaznamPlochy NakresliStranu(const MierkaStrany& m, double dpi)
{
    ZaznamPlochy p;
    p.dpi = dpi;
    KresliProtokol(p, Variant::Strana, m, PrikladProtokolu(), VysledkyProtokolu(), ",");
    return p;
}

} // namespace

class TestMierka : public QObject {
    Q_OBJECT

private slots:
    // Printable areas in dots at a resolution. A4 upright keeps the layout's own
    // factors; every other page gets one factor for both directions (0 in the
    // table: whatever it computes), and the drawing always lies inside the area,
    // with the type shrinking only where the layout's inch is smaller than an inch.
    void vypocitanaMierka_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("sirka");
        QTest::addColumn<int>("vyska");
        QTest::addColumn<int>("faktor");
        QTest::newRow("A4 300 dpi") << 300 << 2380 << 3407 << 3;
        QTest::newRow("A4 600 dpi") << 600 << 4760 << 6814 << 6;
        QTest::newRow("A4 1200 dpi") << 1200 << 9520 << 13628 << 13;
        QTest::newRow("A4 600 dpi bez okrajov") << 600 << 4960 << 7016 << 0;
        QTest::newRow("Letter 600 dpi") << 600 << 4900 << 6400 << 0;
        QTest::newRow("A5 600 dpi") << 600 << 3300 << 4760 << 0;
        QTest::newRow("A4 na sirku 600 dpi") << 600 << 6814 << 4760 << 0;
        QTest::newRow("drobna strana 72 dpi") << 72 << 200 << 300 << 0;
    }

    void vypocitanaMierka()
    {
        QFETCH(int, dpi);
        QFETCH(int, sirka);
        QFETCH(int, vyska);
        QFETCH(int, faktor);
        ZaznamPlochy meradlo;
        meradlo.dpi = dpi;
        const MierkaStrany m = VypocitajMierku(meradlo, sirka, vyska, dpi, PrikladProtokolu(),
                                               VysledkyProtokolu(), ",");
        QVERIFY(meradlo.zaznamy.empty()); // it only measured
        QCOMPARE(m.sx, m.sy);
        QVERIFY(m.sx > 0);
        if (faktor)
            QCOMPARE(m, (MierkaStrany{double(faktor), double(faktor), 1}));
        else
            QCOMPARE(m.pismo, std::min(1.0, m.sx * 100 / dpi));
        const auto [vpravo, dole] = Rozsah(NakresliStranu(m, dpi));
        QVERIFY2(vpravo <= sirka && dole <= vyska,
                 qPrintable(QString("drawn to %1 x %2").arg(vpravo).arg(dole)));
        if (!faktor) {
            // The largest such factor: a little more and it would reach out.
            const double f = m.sx * 1.01;
            const MierkaStrany vacsia{f, f, std::min(1.0, f * 100 / dpi)};
            const auto [v2, d2] = Rozsah(NakresliStranu(vacsia, dpi));
            QVERIFY(v2 > sirka || d2 > vyska);
        }
    }

    // A printer that writes PDF, at 600 dpi with 10 mm margins, on several
    // papers: the title and K_max,e land one factor apart in both directions,
    // on A4 upright the layout's own 6, and every word of the page, the footer
    // included, lies inside the printable area.
    void stranaTlaciarne_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("papier");
        QTest::addColumn<QPageLayout::Orientation>("orientacia");
        QTest::newRow("A4 na vysku") << QPageSize::A4 << QPageLayout::Portrait;
        QTest::newRow("A4 na sirku") << QPageSize::A4 << QPageLayout::Landscape;
        QTest::newRow("Letter") << QPageSize::Letter << QPageLayout::Portrait;
        QTest::newRow("A5") << QPageSize::A5 << QPageLayout::Portrait;
    }

    void stranaTlaciarne()
    {
        QFETCH(QPageSize::PageSizeId, papier);
        QFETCH(QPageLayout::Orientation, orientacia);
        if (!MaNastroj("pdftotext") || !MaNastroj("pdfinfo"))
            QSKIP("poppler-utils are not installed");
        QTemporaryDir priecinok;
        const QString cesta = priecinok.filePath("tlac.pdf");
        QPrinter tlaciaren(QPrinter::HighResolution);
        tlaciaren.setOutputFormat(QPrinter::PdfFormat);
        tlaciaren.setOutputFileName(cesta);
        tlaciaren.setResolution(600);
        tlaciaren.setPageSize(QPageSize(papier));
        tlaciaren.setPageOrientation(orientacia);
        tlaciaren.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);

        TlacProtokol(tlaciaren, PrikladProtokolu(), VysledkyProtokolu(), ",");

        QCOMPARE(PolozkaPdfinfo(Spusti("pdfinfo", {cesta}), "Pages"), QStringLiteral("1"));
        const QByteArray bbox = Spusti("pdftotext", {"-bbox", cesta, "-"});
        const double okraj = 10 / 25.4 * 72;     // points
        const double bodNaJednotku = 72.0 / 600; // points per printer dot
        const auto nadpis = NajdiSlovo(bbox, "(PROTOKOL)");
        const auto kmax = NajdiSlovo(bbox, "988");
        QVERIFY(nadpis && kmax);
        const double fx = (kmax->x1 - nadpis->x1) / (500 - 320) / bodNaJednotku;
        const double fy = (kmax->y1 - nadpis->y1) / (690 - 60) / bodNaJednotku;
        QVERIFY2(std::abs(fx - fy) < 0.02, qPrintable(QString("%1 x %2").arg(fx).arg(fy)));
        QVERIFY(std::abs(nadpis->x1 - (okraj + 320 * fx * bodNaJednotku)) < 1.5);
        QVERIFY(std::abs(nadpis->y1 - (okraj + 60 * fy * bodNaJednotku)) < 1.5);
        if (papier == QPageSize::A4 && orientacia == QPageLayout::Portrait) {
            QVERIFY(std::abs(fx - 6) < 0.02);
            QVERIFY2(std::abs((nadpis->y2 - nadpis->y1) - 14 * 1.107) < 1, "not 14 points high");
        }

        const QSizeF strana = tlaciaren.pageLayout().fullRect(QPageLayout::Point).size();
        static const QRegularExpression slovo(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        int slov = 0;
        bool paticka = false;
        for (auto it = slovo.globalMatch(QString::fromUtf8(bbox)); it.hasNext(); ++slov) {
            const auto w = it.next();
            paticka = paticka || w.captured(5) == "TALVENIX";
            QVERIFY2(w.captured(1).toDouble() >= okraj - 0.5 &&
                         w.captured(2).toDouble() >= okraj - 0.5 &&
                         w.captured(3).toDouble() <= strana.width() - okraj + 0.5 &&
                         w.captured(4).toDouble() <= strana.height() - okraj + 0.5,
                     qPrintable("outside the printable area: " + w.captured(0)));
        }
        QVERIFY(slov > 100);
        QVERIFY2(paticka, "the footer is missing");
    }

    void dvakratRovnakaStrana()
    {
        if (!MaNastroj("pdftotext"))
            QSKIP("poppler-utils are not installed");
        QTemporaryDir priecinok;
        QByteArray strany[2];
        for (int i = 0; i < 2; ++i) {
            const QString cesta = priecinok.filePath(QString("tlac%1.pdf").arg(i));
            QPrinter tlaciaren(QPrinter::HighResolution);
            tlaciaren.setOutputFormat(QPrinter::PdfFormat);
            tlaciaren.setOutputFileName(cesta);
            TlacProtokol(tlaciaren, PrikladProtokolu(), VysledkyProtokolu(), ",");
            strany[i] = Spusti("pdftotext", {"-bbox", cesta, "-"});
            strany[i].remove(0, strany[i].indexOf("<page"));
        }
        QVERIFY(!strany[0].isEmpty());
        QCOMPARE(strany[0], strany[1]);
    }
};

QTEST_MAIN(TestMierka)
#include "test_mierka.moc"
