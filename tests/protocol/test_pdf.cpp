// The PDF protocol read back by poppler: page size, every label at its place,
// the frames, the characters, the creation date, long texts; failed writes.
#include "ExportujPdf.h"
#include "KresliProtokol.h"
#include "NastrojePoppler.h"
#include "PlochaQPainter.h"
#include "Priklady.h"
#include "RozlozeniePdf.h"
#include "ZUtf8.h"
#include "ZaznamPlochy.h"

#include <QDateTime>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <type_traits>

static_assert(std::is_base_of_v<std::runtime_error, ChybaExportuPdf>);

namespace {

struct Slovo {
    QString text;
    double x1, y1, x2, y2;
};

// The protocol's sample with three lanes at the entry; the added letters show
// that the texts keep every letter.
Zadanie VzoroveZadanie()
{
    Zadanie z = PrikladProtokolu();
    z.Stavba += " – ŕ";
    z.Rok += " č";
    z.PruhyVjazdu = 3;
    z.Gama = 0.5;
    return z;
}

// Three lanes with pedestrians: the stored zeros are no reduction to show.
Vysledky VzoroveVysledky()
{
    Vysledky v;
    v.Alfa = 0.345;
    v.Kmax = 1234.5;
    v.SV = 123.456;
    v.SVk = 55.56;
    v.RK = -57.4;
    v.L = 7.125;
    v.Tc = 12.5;
    v.Kvalita = "F";
    v.Kzk = 0;
    v.Kep = 0;
    return v;
}

// clang-format off
const std::pair<const char*, const char*> kHodnoty[] = {
    {"plStavba", "Okružná križovatka Ľubochňa – ŕ"}, {"plPosVjazd", "Vjazd č. 2 od Ružomberka"},
    {"plRok", "2030 č"}, {"plDatum", "17.12.2026"}, {"plAutor", "Ing. Ďurčová"},
    {"plMoJ", "12"}, {"plMoO", "340"}, {"plMoN", "25"}, {"plMoA", "3"},
    {"plMaJ", "5"},  {"plMaO", "210"}, {"plMaN", "14"}, {"plMaA", "0"},
    {"plMeJ", "8"},  {"plMeO", "295"}, {"plMeN", "31"}, {"plMeA", "2"},
    {"plMo", "412,5"}, {"plMa", "255,0"}, {"plMe", "398,0"}, {"plB", "12,50"},
    {"plOkruh", "2"}, {"plVjazd", "3"}, {"plPeso", "100"},
    {"plAlfa", "0,345"}, {"plBeta", "0,700"}, {"plGama", "0,500"}, {"plKzk", "-"},
    {"plKmax", "1234"}, {"plSV", "123,46"}, {"plSVk", "55,56"}, {"plRK", "-57"},
    {"plL", "7,13"}, {"plTc", "12"}, {"plKvalita", "F"}, {"plKe", "-"},
};
// clang-format on

const NapisPdf* Napis(std::string_view nazov)
{
    for (const NapisPdf& n : NapisyPdf())
        if (n.nazov == nazov)
            return &n;
    return nullptr;
}

std::vector<Slovo> SlovaStrany(const QString& pdf)
{
    const QString html = QString::fromUtf8(Spusti("pdftotext", {"-bbox", pdf, "-"}));
    static const QRegularExpression vzor(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Slovo> slova;
    for (auto it = vzor.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString text = m.captured(5);
        text.replace("&quot;", "\"")
            .replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&amp;", "&");
        slova.push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return slova;
}

// The font's own metrics at 72 dpi, where a point is a unit: unhinted, as a
// PDF places its glyphs.
QFontMetricsF Miery(int velkost, bool tucne)
{
    QFont f(DostupnePismo(ZUtf8(kPismoProtokolu)));
    f.setPixelSize(velkost);
    f.setBold(tucne);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return QFontMetricsF(f);
}

constexpr double kTolerancia = 1.5; // points

} // namespace

class TestPdf : public QObject {
    Q_OBJECT

    QTemporaryDir priecinok;
    QString pdf;

private slots:
    void initTestCase()
    {
        if (!MaNastroj("pdfinfo") || !MaNastroj("pdftotext") || !MaNastroj("pdftoppm"))
            QSKIP("poppler-utils are not installed");
        QVERIFY(priecinok.isValid());
        pdf = priecinok.filePath("protokol.pdf");
        ExportujPdf(pdf.toStdString(), VzoroveZadanie(), VzoroveVysledky(), ",");
    }

    void jednaStranaSpravnejVelkosti()
    {
        const QByteArray info = Spusti("pdfinfo", {"-isodates", pdf});
        QCOMPARE(PolozkaPdfinfo(info, "Pages"), QStringLiteral("1"));
        QCOMPARE(PolozkaPdfinfo(info, "Page size"), QStringLiteral("590 x 825 pts"));
        const QDateTime vytvorene =
            QDateTime::fromString(PolozkaPdfinfo(info, "CreationDate"), Qt::ISODate);
        QVERIFY2(vytvorene.isValid(), info.constData());
        QVERIFY(std::abs(vytvorene.secsTo(QDateTime::currentDateTimeUtc())) < 300);
    }

    void pismoVlozene()
    {
        const QString fonty = QString::fromUtf8(Spusti("pdffonts", {pdf}));
        if (fonty.isEmpty())
            QSKIP("pdffonts is missing");
        QVERIFY2(fonty.contains("LiberationSerif-Bold"), qPrintable(fonty));
        QVERIFY2(QRegularExpression(R"(LiberationSerif\s)").match(fonty).hasMatch(),
                 qPrintable(fonty));
        for (const QString& riadok : fonty.split('\n').mid(2))
            if (!riadok.trimmed().isEmpty())
                QVERIFY2(riadok.contains(" yes "), qPrintable("not embedded: " + riadok));
    }

    void hodnotyNapisov()
    {
        for (const auto& [nazov, text] : kHodnoty) {
            const NapisPdf* n = Napis(nazov);
            QVERIFY2(n && n->hodnota, nazov);
            QCOMPARE(
                QString::fromStdString(TextNapisu(*n, VzoroveZadanie(), VzoroveVysledky(), ",")),
                QString::fromUtf8(text));
        }
    }

    void cislaNaStrane_data()
    {
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<double>("hodnota");
        QTest::addColumn<QString>("text");
        QTest::newRow("Kmax 1235.5") << "plKmax" << 1235.5 << "1236";
        QTest::newRow("Tc 13.5") << "plTc" << 13.5 << "14";
        QTest::newRow("Kep 0.5") << "plKe" << 0.5 << "0";
        QTest::newRow("RK -0.5: negative, so signed though it rounds to 0")
            << "plRK" << -0.5 << "-0";
        QTest::newRow("RK -0.022") << "plRK" << -0.02222222222212622 << "-0";
        QTest::newRow("Kzk 0.8125") << "plKzk" << 0.8125 << "0,813";
    }

    void cislaNaStrane()
    {
        QFETCH(QString, nazov);
        QFETCH(double, hodnota);
        QFETCH(QString, text);
        Vysledky v = VzoroveVysledky();
        v.Kmax = v.Tc = v.Kep = v.RK = v.Kzk = hodnota;
        Zadanie z = VzoroveZadanie();
        z.PruhyVjazdu = 1; // k_zk and K_e,p are shown
        const NapisPdf* n = Napis(nazov.toStdString());
        QVERIFY(n);
        QCOMPARE(QString::fromStdString(TextNapisu(*n, z, v, ",")), text);
    }

    // Every word of each label where the font's advances put it: starting at
    // the label's left edge (or where centring puts the line) plus the advance
    // of the text before it, its line top at the box's top; the last word ends
    // where the whole text's advance says, and the line is as high as the
    // font's ascent and descent at the label's size.
    void napisyNaMieste()
    {
        const auto slova = SlovaStrany(pdf);
        QVERIFY(!slova.empty());
        const auto najdi = [&](const QString& text, double x, double y) -> const Slovo* {
            for (const Slovo& s : slova)
                if (s.text == text && std::abs(s.x1 - x) <= kTolerancia &&
                    std::abs(s.y1 - y) <= kTolerancia)
                    return &s;
            return nullptr;
        };
        int overene = 0;
        for (const NapisPdf& n : NapisyPdf()) {
            const QString text =
                QString::fromStdString(TextNapisu(n, VzoroveZadanie(), VzoroveVysledky(), ","))
                    .trimmed();
            if (text.isEmpty())
                continue;
            const QFontMetricsF m = Miery(n.velkost, n.tucne);
            const double sirka = m.horizontalAdvance(text);
            const double x = n.naStred ? n.vlavo + (n.sirka - sirka) / 2 : n.vlavo;
            const Slovo* posledne = nullptr;
            static const QRegularExpression slovo(R"(\S+)");
            for (auto it = slovo.globalMatch(text); it.hasNext();) {
                const auto w = it.next();
                const double xSlova = x + m.horizontalAdvance(text.left(w.capturedStart()));
                posledne = najdi(w.captured(), xSlova, n.hore);
                QVERIFY2(posledne, qPrintable(QString("%1: \"%2\" not at (%3, %4)")
                                                  .arg(n.nazov.data(), w.captured())
                                                  .arg(xSlova)
                                                  .arg(n.hore)));
            }
            QVERIFY2(std::abs(posledne->x2 - (x + sirka)) <= kTolerancia,
                     qPrintable(QString("%1 ends at %2, not %3")
                                    .arg(n.nazov.data())
                                    .arg(posledne->x2)
                                    .arg(x + sirka)));
            const double spodok = n.hore + m.ascent() + m.descent();
            QVERIFY2(std::abs(posledne->y2 - spodok) <= kTolerancia,
                     qPrintable(QString("%1: line bottom %2, not %3")
                                    .arg(n.nazov.data())
                                    .arg(posledne->y2)
                                    .arg(spodok)));
            ++overene;
        }
        QVERIFY(overene > 90);
    }

    // The frames, read from the page rendered at 144 dpi (2 pixels a point):
    // a dark line through the middle of each side, as thick as its width.
    void obdlzniky()
    {
        const QString zaklad = priecinok.filePath("strana");
        Spusti("pdftoppm", {"-r", "144", "-gray", "-png", "-singlefile", pdf, zaklad});
        QImage obraz(zaklad + ".png");
        QVERIFY(!obraz.isNull());
        QCOMPARE(obraz.size(), QSize(590 * 2, 825 * 2));
        const auto tmavy = [&](int x, int y) { return qGray(obraz.pixel(x, y)) < 128; };
        for (const ObdlznikPdf& o : ObdlznikyPdf()) {
            const int stredX = (o.vlavo + o.sirka / 2) * 2;
            const int stredY = (o.hore + o.vyska / 2) * 2;
            struct Strana {
                int x, y, dx, dy;
            };
            const Strana strany[] = {
                {stredX, o.hore * 2, 0, 1},
                {stredX, (o.hore + o.vyska) * 2, 0, 1},
                {o.vlavo * 2, stredY, 1, 0},
                {(o.vlavo + o.sirka) * 2, stredY, 1, 0},
            };
            for (const Strana& s : strany) {
                int hrubka = 0;
                for (int d = -6; d <= 6; ++d)
                    hrubka += tmavy(s.x + d * s.dx, s.y + d * s.dy);
                const int ocakavana = std::max(1, o.ciara * 2);
                QVERIFY2(hrubka >= ocakavana && hrubka <= ocakavana + 1,
                         qPrintable(QString("%1: line %2 px thick at (%3, %4)")
                                        .arg(o.nazov.data())
                                        .arg(hrubka)
                                        .arg(s.x)
                                        .arg(s.y)));
            }
        }
    }

    // Every Slovak letter of the three free texts comes back from the file as
    // itself, and so do the fixed texts spelt as on the printed page.
    void vsetkyPismena()
    {
        const QString male = "áäčďéíĺľňóôŕšťúýž";
        Zadanie z = PrikladProtokolu();
        z.Stavba = (male + " " + male.toUpper()).toStdString();
        z.Vjazd = "Vjazd č. 2 – Ľubochňa";
        z.Autor = "Ing. Ľubica Šťastná";
        QTemporaryDir tmp;
        const QString cesta = tmp.filePath("pismena.pdf");
        ExportujPdf(cesta.toStdString(), z, VysledkyProtokolu(), ",");
        const QString text = QString::fromUtf8(Spusti("pdftotext", {"-raw", cesta, "-"}));
        for (const QString& ocakavany :
             {QString::fromStdString(z.Stavba), QString::fromStdString(z.Vjazd),
              QString::fromStdString(z.Autor), QString("Kĺbový autobus"),
              QString("Vzdialenosť medzi kolíznymi bodmi"), QString("Počet jazdných pruhov"),
              QString("Stupeň vyťaženia vjazdu"), QString("Stupeň vyťaženia kolízneho bodu"),
              QString("Dĺžka radu čakajúcich vozidiel"), QString("Čas čakania"),
              QString("Stupeň kvality dopravného prúdu")})
            QVERIFY2(text.contains(ocakavany), qPrintable(ocakavany + "\n---\n" + text));
    }

    // The PDF names each row as the protocol does: every fixed text of the PDF
    // that labels a row is one of the drawn protocol's own texts (the beta row
    // as the preview words it, without the second "beta").
    void textyAkoNaStrane()
    {
        QStringList naStrane;
        for (Variant variant : {Variant::Strana, Variant::Obrazovka}) {
            ZaznamPlochy strana;
            KresliProtokol(strana, variant, MierkaStrany{}, PrikladProtokolu(), VysledkyProtokolu(),
                           ",");
            for (const Zaznam& t : strana.zaznamy)
                naStrane << QString::fromStdString(t.text).trimmed();
        }
        // Only the PDF has these: its one-line column heads and its credit line.
        const QStringList lenPdf = {"PRLabel14", "PRLabel16"};
        for (const NapisPdf& n : NapisyPdf()) {
            if (n.hodnota ||
                lenPdf.contains(QLatin1String(n.nazov.data(), qsizetype(n.nazov.size()))))
                continue;
            const QString text =
                QString::fromUtf8(n.text.data(), qsizetype(n.text.size())).trimmed();
            QVERIFY2(naStrane.contains(text),
                     qPrintable(QString("%1: \"%2\"").arg(n.nazov.data(), text)));
        }
    }

    // A three-lane entry shows a dash for k_zk and K_e,p on the page, as the
    // results grid and the printed page do, never a reduced capacity of zero.
    void triPruhyNaStrane()
    {
        QTemporaryDir tmp;
        const QString cesta = tmp.filePath("tri.pdf");
        ExportujPdf(cesta.toStdString(), VzoroveZadanie(), VzoroveVysledky(), ",");
        const auto slova = SlovaStrany(cesta);
        const auto na = [&](double x, double y) {
            for (const Slovo& s : slova)
                if (std::abs(s.x1 - x) <= kTolerancia && std::abs(s.y1 - y) <= kTolerancia)
                    return s.text;
            return QString("<nič>");
        };
        QCOMPARE(na(450, 518), QStringLiteral("-"));
        QCOMPARE(na(420, 725), QStringLiteral("-"));
        for (const Slovo& s : slova)
            QVERIFY2(s.text != "0,000", "k_zk printed as 0,000");
    }

    // A free text wider than its label keeps to the label: a 60-character
    // capital name shrinks, a longer entry name too, and one that cannot fit
    // even at 6 points is cut with "…"; nothing reaches past the label's right edge.
    void dlheTexty_data()
    {
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("orezany");
        QTest::newRow("stavba 60 kapitaliek")
            << "plStavba"
            << QString("OKRUŽNÁ KRIŽOVATKA CESTY I/18 V LIPTOVSKOM MIKULÁŠI ĽUBOCHŇA")
                   .leftJustified(60, 'W')
            << false;
        QTest::newRow("vjazd 75 znakov")
            << "plPosVjazd"
            << QString("Vjazd č. 2 od Ružomberka po ceste I/18, vetva B, smer Liptovský Mikuláš, ľ")
            << false;
        QTest::newRow("autor 200 znakov") << "plAutor" << QString(200, 'M') << true;
        QTest::newRow("kvalita zo suboru") << "plKvalita" << QString(30, 'F') << true;
    }

    void dlheTexty()
    {
        QFETCH(QString, nazov);
        QFETCH(QString, text);
        QFETCH(bool, orezany);
        Zadanie z = PrikladProtokolu();
        Vysledky v = VysledkyProtokolu();
        if (nazov == "plStavba")
            z.Stavba = text.toStdString();
        else if (nazov == "plPosVjazd")
            z.Vjazd = text.toStdString();
        else if (nazov == "plAutor")
            z.Autor = text.toStdString();
        else
            v.Kvalita = text.toStdString();
        const NapisPdf* n = Napis(nazov.toStdString());
        QVERIFY(n);
        QTemporaryDir tmp;
        const QString cesta = tmp.filePath("dlhe.pdf");
        ExportujPdf(cesta.toStdString(), z, v, ",");
        QString riadok;
        double vpravo = 0;
        for (const Slovo& s : SlovaStrany(cesta)) {
            if (s.y1 >= n->hore - 1 && s.y1 <= n->hore + n->vyska && s.x1 >= n->vlavo - 0.5) {
                riadok += (riadok.isEmpty() ? "" : " ") + s.text;
                vpravo = std::max(vpravo, s.x2);
            }
        }
        QVERIFY2(vpravo <= n->vlavo + n->sirka + 0.5,
                 qPrintable(QString("ends at %1").arg(vpravo)));
        if (orezany) {
            QVERIFY2(riadok.endsWith("…"), qPrintable(riadok));
            QVERIFY(text.startsWith(riadok.chopped(1)));
        } else {
            QCOMPARE(riadok, text.simplified());
        }
    }

    void zlyhanyZapis_data()
    {
        QTest::addColumn<QString>("cesta");
        QTest::newRow("neexistujuci priecinok") << "nie/je/tu.pdf";
        QTest::newRow("cesta je priecinok") << "priecinok.pdf";
    }

    void zlyhanyZapis()
    {
        QFETCH(QString, cesta);
        QTemporaryDir tmp;
        QVERIFY(QDir(tmp.path()).mkdir("priecinok.pdf"));
        const QString plna = tmp.filePath(cesta);
        try {
            ExportujPdf(plna.toStdString(), VzoroveZadanie(), VzoroveVysledky(), ",");
            QFAIL("the export reported success");
        } catch (const ChybaExportuPdf& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QDir::toNativeSeparators(plna)),
                     e.what());
            QVERIFY2(QString::fromUtf8(e.what()).startsWith("Protokol sa nepodarilo uložiť"),
                     e.what());
        }
        // Nothing new beside the folder that was there: no partial or temporary file.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{"priecinok.pdf"});
        QVERIFY(QDir(tmp.filePath("priecinok.pdf"))
                    .isEmpty(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden));
    }

    // A second export over the first replaces it whole.
    void prepisanieSuboru()
    {
        QTemporaryDir tmp;
        const QString cesta = tmp.filePath("p.pdf");
        QFile stary(cesta);
        QVERIFY(stary.open(QIODevice::WriteOnly));
        stary.write(QByteArray(200000, 'x'));
        stary.close();
        ExportujPdf(cesta.toStdString(), Zadanie{}, Vysledky{}, ",");
        const QByteArray info = Spusti("pdfinfo", {cesta});
        QCOMPARE(PolozkaPdfinfo(info, "Pages"), QStringLiteral("1"));
        QVERIFY(QFileInfo(cesta).size() < 200000);
        QCOMPARE(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{"p.pdf"});
    }

    // Right after start-up: empty texts, zero results; the export still succeeds.
    void prazdneZadanie()
    {
        QTemporaryDir tmp;
        const QString cesta = tmp.filePath("prazdny.pdf");
        ExportujPdf(cesta.toStdString(), Zadanie{}, Vysledky{}, ",");
        const QString text = QString::fromUtf8(Spusti("pdftotext", {cesta, "-"}));
        QVERIFY(text.contains("Názov stavby:"));
        QVERIFY(text.contains("0,000"));
    }
};

QTEST_MAIN(TestPdf)
#include "test_pdf.moc"
