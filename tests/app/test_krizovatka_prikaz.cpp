// A whole roundabout's ".okr" file on the command line, run as a process: its
// lines of the summary and its PDF pages against those of one ".kr1" file per
// entry with the same flows, a study of four traffic states state by state,
// and its refusals.
#include "NastrojePoppler.h"
#include "OkruznaKrizovatka.h"
#include "Priklady.h"
#include "SpravySuboru.h"
#include "SpustenieProgramu.h"
#include "Subor.h"
#include "SuborKrizovatky.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The page's text with the vehicle counts of its lines in [voz/h] that read
// `pocet` put as one mark.
QByteArray BezPoctovVozidiel(const QByteArray& text, const char* pocet)
{
    QList<QByteArray> riadky = text.split('\n');
    for (QByteArray& riadok : riadky) {
        if (!riadok.contains("[voz/h]"))
            continue;
        QList<QByteArray> slova = riadok.simplified().split(' ');
        for (QByteArray& slovo : slova)
            if (slovo == pocet)
                slovo = "·";
        riadok = slova.join(' ');
    }
    return riadky.join('\n');
}

const QString kKrizovatka = QStringLiteral(TALVENIX_SUBORY_PRIKAZOV "/hlinkova.okr");

OkruznaKrizovatka Krizovatka()
{
    return KrizovatkaStavu(
        std::get<ProjektKrizovatky>(NacitajKrizovatku(kKrizovatka.toStdString())), 0);
}

// One ".kr1" per entry with the entry's derived flows and its arm, as a
// designer would have typed them by hand.
QStringList SuboryVjazdov(const QTemporaryDir& priecinok)
{
    const OkruznaKrizovatka o = Krizovatka();
    const std::vector<TokyVjazdu> toky = OdvodToky(o.Pohyby);
    QStringList subory;
    for (std::size_t i = 0; i < o.Ramena.size(); ++i) {
        const QString cesta = priecinok.filePath(QStringLiteral("vjazd%1.kr1").arg(i + 1));
        ZapisSubor(cesta.toStdString(), ZadanieVjazdu(o, i, toky[i]), Vysledky{});
        subory << cesta;
    }
    return subory;
}

// A study of four traffic states, two counted and two grown from them to 2046.
ProjektKrizovatky Studia()
{
    return SkusobnaStudia(4, "Žilina – obchvat, OK Hlinkova");
}

// One ".kr1" per state and entry with that state's derived flows; `vPdf`
// names the entry and the year as the study's entry pages do.
QStringList SuboryVjazdovStudie(const QTemporaryDir& priecinok, bool vPdf)
{
    const ProjektKrizovatky p = Studia();
    QStringList subory;
    for (std::size_t s = 0; s < p.Stavy.size(); ++s) {
        const OkruznaKrizovatka o = KrizovatkaStavu(p, s);
        const std::vector<TokyVjazdu> toky = OdvodToky(o.Pohyby);
        for (std::size_t i = 0; i < o.Ramena.size(); ++i) {
            Zadanie z = ZadanieVjazdu(o, i, toky[i]);
            if (vPdf) {
                z.Vjazd += " – " + OznacenieStavu(p, s);
                z.Rok = std::to_string(p.Stavy[s].Rok);
            }
            const QString cesta = priecinok.filePath(QStringLiteral("%1stav%2_vjazd%3.kr1")
                                                         .arg(vPdf ? "pdf_" : "")
                                                         .arg(s + 1)
                                                         .arg(i + 1));
            ZapisSubor(cesta.toStdString(), z, Vysledky{});
            subory << cesta;
        }
    }
    return subory;
}

QString Kopia(const QTemporaryDir& priecinok, const QString& meno, const QByteArray& obsah)
{
    const QString cesta = priecinok.filePath(meno);
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
        return {};
    return cesta;
}

} // namespace

class TestKrizovatkaPrikaz : public QObject {
    Q_OBJECT

private slots:
    // ".okr" and ".kr1" on one command line: each arm's line equals the line
    // of its own ".kr1", column for column, but for the file's name.
    void riadkyAkoSamostatneVjazdy()
    {
        QTemporaryDir priecinok;
        const QStringList vjazdy = SuboryVjazdov(priecinok);
        const Beh beh = Spusti(QStringList{QStringLiteral("--suhrn"), kKrizovatka} + vjazdy);
        QCOMPARE(beh.kod, 0);
        const QStringList riadky = QString::fromUtf8(beh.vystup).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(riadky.size(), 1 + 2 * vjazdy.size());
        const Beh samostatne = Spusti(QStringList{QStringLiteral("--suhrn")} + vjazdy);
        const QStringList riadkySamostatne =
            QString::fromUtf8(samostatne.vystup).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(riadky.at(0), riadkySamostatne.at(0));
        const OkruznaKrizovatka o = Krizovatka();
        for (qsizetype i = 0; i < vjazdy.size(); ++i) {
            QStringList okr = PoliaCsv(riadky.at(1 + i));
            QStringList kr1 = PoliaCsv(riadky.at(1 + vjazdy.size() + i));
            QCOMPARE(kr1, PoliaCsv(riadkySamostatne.at(1 + i)));
            QCOMPARE(okr.at(0), kKrizovatka);
            QCOMPARE(okr.at(1), QString::fromStdString(o.Stavba));
            QCOMPARE(okr.at(2),
                     QString::fromStdString(o.Ramena[static_cast<std::size_t>(i)].Nazov));
            QCOMPARE(kr1.at(0), vjazdy.at(i));
            // "Stav dopravy": the roundabout's one state, none for a ".kr1".
            QCOMPARE(okr.last(), QStringLiteral("Stav 1"));
            QCOMPARE(kr1.last(), QString());
            okr.removeFirst();
            kr1.removeFirst();
            okr.removeLast();
            kr1.removeLast();
            QCOMPARE(okr, kr1);
        }
        // Hand sums of the second row's arm: Me = 80 + 120 + 160, Ma = 320.5 + 60 + 110.
        QCOMPARE(PoliaCsv(riadky.at(2)).mid(4, 2), (QStringList{"490,5", "360,0"}));
        // The three-lane entry's message names the file and the arm.
        QVERIFY2(beh.chyby.contains(kKrizovatka + QStringLiteral(": rameno 4 (Vjazd od Rajca): ") +
                                    QString::fromUtf8("Pri trojpruhovom vjazde")),
                 qPrintable(beh.chyby));
    }

    // --zosit writes the rows of --suhrn as one sheet, read back by openpyxl:
    // the same columns, every number a number of the same value.
    void zositAkoSuhrn()
    {
        if (QProcess::execute(QStringLiteral("/usr/bin/python3"),
                              {QStringLiteral("-c"), QStringLiteral("import openpyxl")}) != 0)
            QSKIP("python3-openpyxl chýba");
        QTemporaryDir priecinok;
        const QStringList subory = QStringList{kKrizovatka} + SuboryVjazdov(priecinok);
        const QString zosit = priecinok.filePath(QStringLiteral("súhrn.xlsx"));
        QCOMPARE(Spusti(QStringList{QStringLiteral("--zosit"), zosit} + subory).kod, 0);
        const Beh suhrn = Spusti(QStringList{QStringLiteral("--suhrn")} + subory);
        const QStringList riadky = QString::fromUtf8(suhrn.vystup).split(u'\n', Qt::SkipEmptyParts);

        const QString skript = QStringLiteral("import sys, openpyxl\n"
                                              "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                              "print(ws.title)\n"
                                              "for row in ws.iter_rows(values_only=True):\n"
                                              "  print('\\t'.join('' if v is None else ('#%r' % "
                                              "float(v) if isinstance(v, (int, float)) "
                                              "else v) for v in row))\n");
        const QStringList precitane =
            QString::fromUtf8(
                Spusti(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), skript, zosit}))
                .split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(precitane.value(0), QStringLiteral("Súhrn"));
        QCOMPARE(precitane.size(), riadky.size() + 1);
        for (qsizetype r = 0; r < riadky.size(); ++r) {
            const QStringList csv = PoliaCsv(riadky.at(r));
            QStringList xlsx = precitane.at(r + 1).split(u'\t');
            while (xlsx.size() < csv.size())
                xlsx << QString();
            QCOMPARE(xlsx.size(), csv.size());
            for (qsizetype i = 0; i < csv.size(); ++i) {
                if (xlsx.at(i).startsWith(u'#')) {
                    bool ok = false;
                    const double v = QString(csv.at(i)).replace(u',', u'.').toDouble(&ok);
                    QVERIFY2(ok, qPrintable(csv.at(i)));
                    QCOMPARE(xlsx.at(i).mid(1).toDouble(), v);
                } else {
                    QCOMPARE(xlsx.at(i), csv.at(i));
                }
            }
        }
        // Mo, Ma and Me of the roundabout's first arm are numbers.
        QVERIFY(precitane.at(2).split(u'\t').at(3).startsWith(u'#'));
    }

    // The summary page, then each entry's page as its own ".kr1" gives it, on A4.
    void pdfSuhrnAStranyVjazdov()
    {
        if (!MaNastroj(QStringLiteral("pdftotext")) || !MaNastroj(QStringLiteral("pdfinfo")))
            QSKIP("poppler-utils chýba");
        QTemporaryDir priecinok;
        const QStringList vjazdy = SuboryVjazdov(priecinok);
        const QString pdf = priecinok.filePath(QStringLiteral("hlinkova.pdf"));
        const Beh beh = Spusti({QStringLiteral("--pdf"), pdf, kKrizovatka});
        QCOMPARE(beh.kod, 0);
        const QByteArray info = Spusti(QStringLiteral("pdfinfo"), {pdf});
        QCOMPARE(PolozkaPdfinfo(info, QStringLiteral("Pages")), QString::number(vjazdy.size() + 1));
        QCOMPARE(PolozkaPdfinfo(info, QStringLiteral("Page size")),
                 QStringLiteral("595 x 842 pts (A4)"));
        const QString suhrn = QString::fromUtf8(TextStrany(pdf, 1));
        for (const char* text : {"POSÚDENIE KAPACITY OKRUŽNEJ KRIŽOVATKY", "Žilina – obchvat",
                                 "Matica pohybov", "490,5", "Najhorší stupeň kvality"})
            QVERIFY2(suhrn.contains(QString::fromUtf8(text)), text);
        for (qsizetype i = 0; i < vjazdy.size(); ++i) {
            const QString jeden = priecinok.filePath(QStringLiteral("jeden%1.pdf").arg(i + 1));
            QCOMPARE(Spusti({QStringLiteral("--pdf"), jeden, vjazdy.at(i)}).kod, 0);
            // A matrix typed in j.v./h has no vehicle counts: the roundabout's page
            // shows a dash where the hand-typed ".kr1" holds 0, and nothing else differs.
            const QByteArray strana = TextStrany(pdf, static_cast<int>(i) + 2);
            QCOMPARE(BezPoctovVozidiel(strana, "-").count("·"), 12);
            QCOMPARE(BezPoctovVozidiel(strana, "-"), BezPoctovVozidiel(TextStrany(jeden, 1), "0"));
            // The entry's own PDF keeps its page; the roundabout's is A4.
            QCOMPARE(PolozkaPdfinfo(Spusti(QStringLiteral("pdfinfo"), {jeden}),
                                    QStringLiteral("Page size")),
                     QStringLiteral("590 x 825 pts"));
        }

        // A folder of protocols names it after the project file.
        const Beh doPriecinka =
            Spusti({QStringLiteral("--pdf-priecinok"), priecinok.path(), kKrizovatka});
        QCOMPARE(doPriecinka.kod, 0);
        QVERIFY(QFile::exists(priecinok.filePath(QStringLiteral("hlinkova.pdf"))));
    }

    // A study's lines, state by state in the arms' order, equal the lines of
    // each state's entries typed by hand, column for column, but for the file
    // and the state's name.
    void studiaRiadkyStavPoStave()
    {
        QTemporaryDir priecinok;
        const ProjektKrizovatky p = Studia();
        const QString okr = priecinok.filePath(QStringLiteral("studia.okr"));
        ZapisKrizovatku(okr.toStdString(), p);
        const QStringList vjazdy = SuboryVjazdovStudie(priecinok, false);
        const std::size_t n = p.Ramena.size();
        QCOMPARE(vjazdy.size(), qsizetype(4 * n));
        const Beh beh = Spusti(QStringList{QStringLiteral("--suhrn"), okr} + vjazdy);
        QCOMPARE(beh.kod, 0);
        const QStringList riadky = QString::fromUtf8(beh.vystup).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(riadky.size(), 1 + 2 * vjazdy.size());
        for (qsizetype r = 0; r < vjazdy.size(); ++r) {
            const std::size_t stav = static_cast<std::size_t>(r) / n;
            QStringList zOkr = PoliaCsv(riadky.at(1 + r));
            QStringList zKr1 = PoliaCsv(riadky.at(1 + vjazdy.size() + r));
            QCOMPARE(zOkr.first(), okr);
            QCOMPARE(zKr1.first(), vjazdy.at(r));
            QCOMPARE(zOkr.last(), QString::fromStdString(p.Stavy[stav].Nazov));
            QCOMPARE(zKr1.last(), QString());
            zOkr.removeFirst();
            zKr1.removeFirst();
            zOkr.removeLast();
            zKr1.removeLast();
            QCOMPARE(zOkr, zKr1);
        }
        // The grown states differ from the counted ones: the growth reached the lines.
        QVERIFY(PoliaCsv(riadky.at(1)).mid(3, 3) != PoliaCsv(riadky.at(1 + 2 * n)).mid(3, 3));
    }

    // The study's PDF: the states' summary, then for each state its summary
    // and its entries' pages, each as that entry's own protocol with the
    // state's year and name.
    void studiaPdfCelyProtokol()
    {
        if (!MaNastroj(QStringLiteral("pdftotext")) || !MaNastroj(QStringLiteral("pdfinfo")))
            QSKIP("poppler-utils chýba");
        QTemporaryDir priecinok;
        const ProjektKrizovatky p = Studia();
        const QString okr = priecinok.filePath(QStringLiteral("studia.okr"));
        ZapisKrizovatku(okr.toStdString(), p);
        const QString pdf = priecinok.filePath(QStringLiteral("studia.pdf"));
        QCOMPARE(Spusti({QStringLiteral("--pdf"), pdf, okr}).kod, 0);
        const int n = static_cast<int>(p.Ramena.size());
        // Four arms keep the picture on each state's summary.
        const int naStav = 1 + n;
        QCOMPARE(PolozkaPdfinfo(Spusti(QStringLiteral("pdfinfo"), {pdf}), QStringLiteral("Pages")),
                 QString::number(1 + 4 * naStav));
        const QString prva = QString::fromUtf8(TextStrany(pdf, 1));
        for (const char* text : {"SÚHRN STAVOV DOPRAVY", "Ramená križovatky",
                                 "Stupne kvality vjazdov v stavoch dopravy", "Prvý na horší stupeň",
                                 "rastom 1,5 % ročne na rok 2046", "Najhorší stupeň kvality"})
            QVERIFY2(prva.contains(QString::fromUtf8(text)), text);
        const QStringList vjazdy = SuboryVjazdovStudie(priecinok, true);
        for (int s = 0; s < 4; ++s) {
            const int suhrn = 2 + s * naStav;
            const QString nadpis = QString::fromUtf8(TextStrany(pdf, suhrn));
            QVERIFY2(
                nadpis.contains(QStringLiteral("SÚHRN VJAZDOV – stav %1: ").arg(s + 1) +
                                QString::fromStdString(p.Stavy[static_cast<std::size_t>(s)].Nazov)),
                qPrintable(nadpis.left(300)));
            for (int i = 0; i < n; ++i) {
                const QString jeden = priecinok.filePath(QStringLiteral("jeden.pdf"));
                QCOMPARE(Spusti({QStringLiteral("--pdf"), jeden, vjazdy.at(s * n + i)}).kod, 0);
                // Counts typed in j.v./h: a dash for the vehicles, as above.
                QCOMPARE(BezPoctovVozidiel(TextStrany(pdf, suhrn + 1 + i), "-"),
                         BezPoctovVozidiel(TextStrany(jeden, 1), "0"));
            }
        }
    }

    void pomocOpisujeSuborKrizovatky()
    {
        const Beh pomoc = Spusti({QStringLiteral("--help")});
        QCOMPARE(pomoc.kod, 0);
        const QString text = QString::fromUtf8(pomoc.vystup);
        for (const char* cast :
             {"--suhrn [--excel] SÚBOR.kr1|SÚBOR.okr", "Súbor .okr", "stavy dopravy",
              "každý stav a\nkaždé rameno svoj riadok", "najprv súhrn stavov"})
            QVERIFY2(text.contains(QString::fromUtf8(cast)), cast);
    }

    void odmietnutia_data()
    {
        QTest::addColumn<QByteArray>("zmena");
        QTest::addColumn<QByteArray>("nahrada");
        QTest::addColumn<int>("kod");
        QTest::addColumn<int>("riadkov");
        QTest::addColumn<QString>("hlasenie");
        QTest::newRow("chybnaHodnotaMenujeMiesto")
            << QByteArray("\"b\": 12.25") << QByteArray("\"b\": -1") << 2 << 1
            << QStringLiteral("chyba: %1: ") + QString::fromStdString(SpravaNeplatnaKrizovatka(
                                                   "ramena[2].b: -1 je mimo rozsahu 0 až 1000"));
        QTest::newRow("novsiaVerzia")
            << QByteArray("\"verzia\": 1") << QByteArray("\"verzia\": 7") << 2 << 1
            << QStringLiteral("chyba: %1: ") + QString::fromStdString(SpravaNovsiaVerzia());
        QTest::newRow("nulovaVzdialenostOdmietneLenSvojVjazd")
            << QByteArray("\"b\": 12.25") << QByteArray("\"b\": 0") << 1 << 4
            << QStringLiteral("varovanie: %1: rameno 3 (Vjazd od Bytče): Zadaj vzdialenosť");
        // 2 → 3 of 100000: Me of arm 2 (80 + 100000 + 160) beyond an intensity field.
        QTest::newRow("odvodenyTokNadRozsahOdmietneVjazd")
            << QByteArray("[80, 0, 120, 160]") << QByteArray("[80, 0, 100000, 160]") << 1 << 4
            << QStringLiteral("varovanie: %1: rameno 2 (Vjazd od centra; stred): Intenzita Me "
                              "odvodená z matice pohybov je 100240");
    }

    // A refused file or entry keeps its lines and gets no protocol.
    void odmietnutia()
    {
        QFETCH(QByteArray, zmena);
        QFETCH(QByteArray, nahrada);
        QFETCH(int, kod);
        QFETCH(int, riadkov);
        QFETCH(QString, hlasenie);
        QTemporaryDir priecinok;
        QFile povodny(kKrizovatka);
        QVERIFY(povodny.open(QIODevice::ReadOnly));
        const QString subor =
            Kopia(priecinok, QStringLiteral("zla.okr"), povodny.readAll().replace(zmena, nahrada));
        const QString pdf = priecinok.filePath(QStringLiteral("zla.pdf"));
        const Beh beh = Spusti({QStringLiteral("--suhrn"), QStringLiteral("--pdf"), pdf, subor});
        QCOMPARE(beh.kod, kod);
        QCOMPARE(QString::fromUtf8(beh.vystup).split(u'\n', Qt::SkipEmptyParts).size(),
                 1 + riadkov);
        QVERIFY2(beh.chyby.contains(hlasenie.arg(subor)), qPrintable(beh.chyby));
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(TestKrizovatkaPrikaz)
#include "test_krizovatka_prikaz.moc"
