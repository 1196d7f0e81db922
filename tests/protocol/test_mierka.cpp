// Printing's scale factors, and the page they give on a printer that writes
// PDF, read back by poppler.
#include "NastrojePoppler.h"
#include "Priklady.h"
#include "TlacProtokol.h"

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
        QString(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">%1</word>)re")
            .arg(QRegularExpression::escape(text)));
    const auto m = vzor.match(QString::fromUtf8(bbox));
    if (!m.hasMatch())
        return std::nullopt;
    return Slovo{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                 m.captured(4).toDouble()};
}

} // namespace

class TestMierka : public QObject {
    Q_OBJECT

private slots:
    void mierka_data()
    {
        QTest::addColumn<int>("sirka");
        QTest::addColumn<int>("vyska");
        QTest::addColumn<int>("sx");
        QTest::addColumn<int>("sy");
        QTest::newRow("600 dpi na vysku") << 4760 << 6814 << 6 << 6;
        QTest::newRow("300 dpi na vysku") << 2380 << 3407 << 3 << 3;
        QTest::newRow("600 dpi na sirku") << 6814 << 4760 << 9 << 5;
        QTest::newRow("polovica k parnej 2") << 1875 << 2625 << 2 << 2;
        QTest::newRow("polovica k parnej 4") << 2625 << 3675 << 4 << 4;
        QTest::newRow("jeden a pol") << 1125 << 1575 << 2 << 2;
        QTest::newRow("tesne pod polovicou") << 1124 << 1574 << 1 << 1;
        QTest::newRow("tesne nad polovicou") << 1876 << 2626 << 3 << 3;
        QTest::newRow("mala strana") << 374 << 524 << 0 << 0;
        QTest::newRow("presne pol") << 375 << 525 << 0 << 0;
        QTest::newRow("nad pol") << 376 << 526 << 1 << 1;
        QTest::newRow("nulova") << 0 << 0 << 0 << 0;
    }

    void mierka()
    {
        QFETCH(int, sirka);
        QFETCH(int, vyska);
        QFETCH(int, sx);
        QFETCH(int, sy);
        QCOMPARE(VypocitajMierku(sirka, vyska), (MierkaStrany{sx, sy}));
    }

    // A printer that writes PDF, at 600 dpi with 10 mm margins: the title row
    // lands at the scaled layout position measured from the printable area,
    // its type keeps its 14 points whatever the factors are.
    void stranaTlaciarne_data()
    {
        QTest::addColumn<QPageLayout::Orientation>("orientacia");
        QTest::newRow("na vysku") << QPageLayout::Portrait;
        QTest::newRow("na sirku") << QPageLayout::Landscape;
    }

    void stranaTlaciarne()
    {
        QFETCH(QPageLayout::Orientation, orientacia);
        if (!MaNastroj("pdftotext") || !MaNastroj("pdfinfo"))
            QSKIP("poppler-utils are not installed");
        QTemporaryDir priecinok;
        const QString cesta = priecinok.filePath("tlac.pdf");
        QPrinter tlaciaren(QPrinter::HighResolution);
        tlaciaren.setOutputFormat(QPrinter::PdfFormat);
        tlaciaren.setOutputFileName(cesta);
        tlaciaren.setResolution(600);
        tlaciaren.setPageSize(QPageSize(QPageSize::A4));
        tlaciaren.setPageOrientation(orientacia);
        tlaciaren.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        const MierkaStrany m = VypocitajMierku(tlaciaren.width(), tlaciaren.height());
        if (orientacia == QPageLayout::Portrait)
            QCOMPARE(m, (MierkaStrany{6, 6}));
        else
            QCOMPARE(m, (MierkaStrany{9, 4}));

        TlacProtokol(tlaciaren, PrikladProtokolu(), VysledkyProtokolu(), ",");

        QCOMPARE(PolozkaPdfinfo(Spusti("pdfinfo", {cesta}), "Pages"), QStringLiteral("1"));
        const QByteArray bbox = Spusti("pdftotext", {"-bbox", cesta, "-"});
        const double okraj = 10 / 25.4 * 72;      // points
        const double bodNaJednotku = 72.0 / 600;  // points per printer dot
        const auto nadpis = NajdiSlovo(bbox, "(PROTOKOL)");
        QVERIFY(nadpis);
        QVERIFY(std::abs(nadpis->x1 - (okraj + 320 * m.sx * bodNaJednotku)) < 1.5);
        QVERIFY(std::abs(nadpis->y1 - (okraj + 60 * m.sy * bodNaJednotku)) < 1.5);
        QVERIFY2(std::abs((nadpis->y2 - nadpis->y1) - 14 * 1.107) < 1, "not 14 points high");
        const auto kmax = NajdiSlovo(bbox, "988");
        QVERIFY(kmax);
        QVERIFY(std::abs(kmax->x1 - (okraj + 500 * m.sx * bodNaJednotku)) < 1.5);
        QVERIFY(std::abs(kmax->y1 - (okraj + 690 * m.sy * bodNaJednotku)) < 1.5);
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
