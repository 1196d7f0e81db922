// No letter is ever invisible: each font situation drawn by the program's
// writer and by Qt's engine, rendered by poppler, and the ink in each text's
// box compared. The protocol's own faces, a fallback to a face that only has
// CFF outlines, a character no face has; and, run as the program with a font
// configuration of the test's own, only CFF faces installed, or no fonts.
#include "ExportujPdf.h"
#include "ExportujPdfQt.h"
#include "KresliProtokol.h"
#include "NastrojePoppler.h"
#include "RozlozeniePdf.h"
#include "SpustenieProgramu.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

constexpr double kVlavo = 40, kHore = 40, kVelkost = 28; // points
constexpr int kDpi = 144;

// Where a text stands on its page, a little beyond its line on every side.
QRect Box(double sirka)
{
    const double m = kDpi / 72.0;
    return QRect(int((kVlavo - 4) * m), int((kHore - 4) * m), int((sirka + 8) * m),
                 int((kVelkost * 1.5 + 8) * m));
}

// The dark pixels in the box.
int Atrament(const QImage& obraz, const QRect& box)
{
    int tmave = 0;
    for (int y = box.top(); y <= box.bottom() && y < obraz.height(); ++y)
        for (int x = box.left(); x <= box.right() && x < obraz.width(); ++x)
            tmave += qGray(obraz.pixel(x, y)) < 128;
    return tmave;
}

} // namespace

class TestPdfPisma : public QObject {
    Q_OBJECT

    QTemporaryDir priecinok;

    // The page's image and what poppler said while it rendered it.
    QImage Vykresli(const QString& pdf, QString& hlasenia)
    {
        QProcess p;
        p.start("pdftoppm", {"-r", QString::number(kDpi), "-png", "-singlefile", pdf, pdf});
        p.waitForFinished(20000);
        hlasenia = QString::fromUtf8(p.readAllStandardError());
        return QImage(pdf + ".png").convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase()
    {
        if (!MaNastroj("pdftoppm") || !MaNastroj("pdftotext") || !MaNastroj("qpdf"))
            QSKIP("poppler-utils or qpdf are not installed");
        QVERIFY(priecinok.isValid());
    }

    void atramentAkoQt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bezPisma"); // no face has it: U+FFFD in its place
        QTest::newRow("pismaProtokolu") << QString("Žilina – obchvat ďťľ") << false;
        // Faces the configuration falls back to, before the TrueType ones.
        QTest::newRow("cffHorny4") << QString("⁴") << false;
        QTest::newRow("cffSipka") << QString("↗") << false;
        QTest::newRow("cffH") << QString("ℏ") << false;
        QTest::newRow("cffKyrilika") << QString("Ҙ") << false;
        QTest::newRow("cffAlef") << QString("ℵ") << false;
        QTest::newRow("vsetkoNaraz") << QString("Obchvat ⁴ – sever ↗ ℏ⁴⇐ϑ Ҙ ℵ") << false;
        // A character of private use that no face has.
        QTest::newRow("ziadnaTvar") << QString::fromUcs4(U"\U0010FFFD") << true;
    }

    void atramentAkoQt()
    {
        QFETCH(QString, text);
        QFETCH(bool, bezPisma);
        const std::string utf8 = text.toStdString();
        double sirka = 0;
        const auto kresli = [&](Plocha& p, int) {
            p.NastavPismo(kPismoProtokolu);
            p.NastavVelkost(kVelkost);
            p.NastavTucne(false);
            sirka = std::max(sirka, p.SirkaTextu(utf8));
            p.TextVPoli(kVlavo, kHore, 500, false, utf8);
        };
        const QString riadok = QTest::currentDataTag();
        const QString nase = priecinok.filePath(riadok + "_nase.pdf");
        const QString qt = priecinok.filePath(riadok + "_qt.pdf");
        ExportujStranyPdf(nase.toStdString(), kSirkaStranyPdf, 200, 1, kresli);
        ExportujStranyPdfQt(qt, kSirkaStranyPdf, 200, 1, kresli);
        QCOMPARE(ChybyQpdf(nase), QString());

        QString hlasenia, hlaseniaQt;
        const QImage a = Vykresli(nase, hlasenia);
        const QImage b = Vykresli(qt, hlaseniaQt);
        QVERIFY(!a.isNull() && !b.isNull());
        // "Couldn't create a font" and the like: a font poppler cannot read.
        QVERIFY2(hlasenia.isEmpty(), qPrintable(hlasenia));
        const int atrament = Atrament(a, Box(sirka));
        const int atramentQt = Atrament(b, Box(sirka));
        qInfo("ink %d, Qt's %d", atrament, atramentQt);
        QVERIFY(atrament > 0);
        QVERIFY2(atrament * 2 >= atramentQt,
                 qPrintable(QString("ink %1 of Qt's %2").arg(atrament).arg(atramentQt)));

        const QString vytiahnuty = QString::fromUtf8(Spusti("pdftotext", {nase, "-"})).trimmed();
        QCOMPARE(vytiahnuty, bezPisma ? QString(QChar(0xFFFD)) : text);
    }

    // The program with a font configuration of the test's own: with only CFF
    // faces, or none, it writes no file, says why in Slovak and ends with 2.
    // With the usual faces, the project's rare letters all show.
    void program_data()
    {
        QTest::addColumn<QString>("priecinky"); // the configuration's font folders
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("sprava");
        QTest::newRow("lenCff") << QString("/usr/share/fonts/opentype/urw-base35") << 2
                                << QString("sa nedá vložiť do PDF");
        QTest::newRow("ziadnePisma") << QString() << 2 << QString("sa nenašlo");
        QTest::newRow("bezneFonty") << QString("/usr/share/fonts") << 0 << QString();
    }

    void program()
    {
        QFETCH(QString, priecinky);
        QFETCH(int, kod);
        QFETCH(QString, sprava);
        if (!priecinky.isEmpty() && !QFileInfo(priecinky).isDir())
            QSKIP(qPrintable(priecinky + " is not installed"));
        QTemporaryDir dir;
        const QString konfiguracia = dir.filePath("fonts.conf");
        {
            QFile f(konfiguracia);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QByteArray xml = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
            if (!priecinky.isEmpty())
                xml += "<dir>" + priecinky.toUtf8() + "</dir>\n";
            xml += "<cachedir>" + dir.filePath("cache").toUtf8() + "</cachedir>\n</fontconfig>\n";
            f.write(xml);
        }
        // The roundabout's name with letters the protocol's face lacks.
        QFile vzor(QStringLiteral(TALVENIX_SUBORY_PRIKAZOV "/hlinkova.okr"));
        QVERIFY(vzor.open(QIODevice::ReadOnly));
        QByteArray okr = vzor.readAll();
        okr.replace("Žilina – obchvat, OK Hlinkova", "Obchvat ⁴ – sever ↗");
        const QString projekt = dir.filePath("projekt.okr");
        {
            QFile f(projekt);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(okr);
        }
        const QString pdf = dir.filePath("v.pdf");
        const Beh beh = Spusti({"--pdf", pdf, projekt}, {"FONTCONFIG_FILE=" + konfiguracia});
        QCOMPARE(beh.kod, kod);
        if (kod != 0) {
            const QStringList riadky = beh.chyby.split('\n');
            QVERIFY2(std::any_of(riadky.cbegin(), riadky.cend(),
                                 [&](const QString& r) {
                                     return r.startsWith("chyba: ") && r.contains(sprava);
                                 }),
                     qPrintable(beh.chyby));
            QVERIFY(!QFileInfo::exists(pdf));
            return;
        }
        QCOMPARE(ChybyQpdf(pdf), QString());
        QString hlasenia;
        QVERIFY(!Vykresli(pdf, hlasenia).isNull());
        QVERIFY2(hlasenia.isEmpty(), qPrintable(hlasenia));
        QVERIFY(QString::fromUtf8(Spusti("pdftotext", {pdf, "-"})).contains("Obchvat ⁴ – sever ↗"));
    }
};

QTEST_MAIN(TestPdfPisma)
#include "test_pdf_pisma.moc"
