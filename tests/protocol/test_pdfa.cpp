// Every kind of PDF the program writes, checked by tools that nobody here
// wrote and that refuse bad files: qpdf for the file's structure and Apache
// PDFBox's Preflight for PDF/A. The worked examples of the computation, a
// roundabout of 3 and of 8 arms, and texts with every Slovak letter, rare
// symbols, CJK and an emoji.
#include "ExportujPdf.h"
#include "NastrojePoppler.h"
#include "OkruznaKrizovatka.h"
#include "PdfKrizovatky.h"
#include "Priklady.h"
#include "VzorovePripady.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Preflight checks PDF/A-1b; these files declare PDF/A-2b. The one error it
// reports that comes only from that declaration:
//   7.11.2  "pdfaid:part" is 2 where PDF/A-1 wants 1.
// Nothing else is accepted.
const QSet<QString> kPrijateChybyPreflightu{QStringLiteral("7.11.2")};

const QString kJava = QStringLiteral("/usr/share/java/");
const QStringList kJary{
    QStringLiteral("preflight.jar"),       QStringLiteral("pdfbox2.jar"),
    QStringLiteral("fontbox2.jar"),        QStringLiteral("xmpbox.jar"),
    QStringLiteral("commons-logging.jar"), QStringLiteral("javax.activation.jar"),
    QStringLiteral("jaxb-api.jar")};

OkruznaKrizovatka Krizovatka(int n)
{
    return SkusobnaKrizovatka(n,
                              "Okružná križovatka s " + std::to_string(n) + " ramenami – Ľubochňa");
}

} // namespace

class TestPdfA : public QObject {
    Q_OBJECT

    QTemporaryDir priecinok;
    QStringList subory;

    void Zapis(const QString& meno, const std::function<void(const std::string&)>& zapis)
    {
        const QString cesta = priecinok.filePath(meno + ".pdf");
        zapis(cesta.toStdString());
        subory << cesta;
    }

private slots:
    void initTestCase()
    {
        if (!MaNastroj("qpdf"))
            QSKIP("qpdf is not installed");
        QVERIFY(priecinok.isValid());
        for (const VzorovyPripad& p : VzorovePripady()) {
            Zadanie z = p.zadanie;
            Vysledky v;
            Vypocitaj(z, v, ",");
            Zapis(QString(p.nazov).replace(QRegularExpression("\\W+"), "_"),
                  [&](const std::string& c) { ExportujPdf(c, z, v, ","); });
        }
        for (const int ramena : {3, 8}) {
            const OkruznaKrizovatka o = Krizovatka(ramena);
            const PosudenieKrizovatky p = PosudKrizovatku(o, ",");
            Zapis(QString("krizovatka_%1").arg(ramena), [&](const std::string& c) {
                ExportujPdfKrizovatky(c, ProjektJednehoStavu(o, "Stav 1", 2035), {p}, ",");
            });
        }
        {
            const ProjektKrizovatky studia = SkusobnaStudia(5, "Skúšobná štúdia Ľubochňa");
            const std::vector<PosudenieKrizovatky> stavy = PosudStavy(studia, ",");
            Zapis("studia_stavov",
                  [&](const std::string& c) { ExportujPdfKrizovatky(c, studia, stavy, ","); });
        }
        const std::pair<const char*, const char*> texty[] = {
            {"slovenske", "áäčďéíĺľňóôŕšťúýž ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ"},
            {"symboly", "Obchvat ⁴ – sever ↗ ℏ Ҙ ℵ"},
            {"cjk", "環狀交叉路口 ロータリー"},
            {"emodzi", "Okruh 🚗 😀"},
        };
        for (const auto& [meno, text] : texty) {
            Zadanie z = PrikladProtokolu();
            z.Stavba = text;
            z.Autor = text;
            Zapis(meno, [&](const std::string& c) { ExportujPdf(c, z, VysledkyProtokolu(), ","); });
        }
        // The title's word when the construction has no name.
        Zapis("bez_nazvu",
              [](const std::string& c) { ExportujPdf(c, Zadanie{}, Vysledky{}, ","); });
    }

    void strukturaPodlaQpdf()
    {
        QVERIFY(subory.size() > 6);
        for (const QString& s : subory)
            QVERIFY2(ChybyQpdf(s).isEmpty(), qPrintable(s + ":\n" + ChybyQpdf(s)));
    }

    // One run of the validator over every file, so that Java starts once.
    void pdfaPodlaPreflightu()
    {
        QStringList classpath;
        for (const QString& jar : kJary) {
            if (!QFileInfo::exists(kJava + jar))
                QSKIP(qPrintable(jar + " is not installed"));
            classpath << kJava + jar;
        }
        if (!MaNastroj("java"))
            QSKIP("java is not installed");
        const QString zoznam = priecinok.filePath("zoznam.txt");
        {
            QFile f(zoznam);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(subory.join('\n').toUtf8() + '\n');
        }
        QProcess java;
        java.setWorkingDirectory(priecinok.path());
        java.start("java", {"-cp", classpath.join(':'), "org.apache.pdfbox.preflight.Validator_A1b",
                            "xml", "group", zoznam});
        QVERIFY(java.waitForFinished(300000));
        // One report for the whole list, beside the list.
        QFile vysledok(zoznam + ".preflight.xml");
        QVERIFY2(vysledok.open(QIODevice::ReadOnly),
                 qPrintable(java.readAllStandardOutput() + java.readAllStandardError()));
        const QString xml = QString::fromUtf8(vysledok.readAll());
        QVERIFY2(xml.contains("<preflights"), qPrintable(xml));

        // Each file's element and the error codes inside it.
        const QRegularExpression prvok("<preflight name=\"([^\"]*)\"(.*?)</preflight>",
                                       QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpression kod(
            "<error>\\s*<code>([^<]*)</code>\\s*<details>([^<]*)</details>");
        int overene = 0;
        for (auto it = prvok.globalMatch(xml); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            ++overene;
            QStringList neprijate;
            for (auto k = kod.globalMatch(m.captured(2)); k.hasNext();) {
                const QRegularExpressionMatch c = k.next();
                if (!kPrijateChybyPreflightu.contains(c.captured(1)))
                    neprijate << c.captured(1) + " " + c.captured(2);
            }
            QVERIFY2(neprijate.isEmpty(), qPrintable(m.captured(1) + ":\n" + neprijate.join('\n')));
        }
        QCOMPARE(overene, subory.size());
    }
};

QTEST_MAIN(TestPdfA)
#include "test_pdfa.moc"
