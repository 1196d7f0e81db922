// The program run from the command line as a user runs it: its protocols
// against the window's PDF command, its summary table against the window's
// fields and grid, its exit status and messages on bad input, and no display.
#include "CisloPole.h"
#include "FalosneDialogy.h"
#include "HodnotyPoli.h"
#include "NastrojePoppler.h"
#include "Program.h"
#include "Spravy.h"
#include "SpravySuboru.h"
#include "SpustenieProgramu.h"
#include "ZUtf8.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

const QString kSubory = QStringLiteral(TALVENIX_SUBORY_PRIKAZOV);
const QString kSuboryOkna = QStringLiteral(TALVENIX_SUBORY_OKNA);

// The window after opening `cesta` and running its compute command.
struct Okno {
    FalosneDialogy dialogy;
    Program program{*qApp, &dialogy};

    explicit Okno(const QString& cesta)
    {
        program.OtvorArgument({QStringLiteral("talvenix"), cesta});
        program.Hlavne().findChild<QToolButton*>(QStringLiteral("btVypocet"))->click();
    }
    QString Pole(const char* meno)
    {
        return program.Hlavne().findChild<QAbstractSpinBox*>(QLatin1String(meno))->text();
    }
    QString Zoznam(const char* meno)
    {
        return program.Hlavne().findChild<QComboBox*>(QLatin1String(meno))->currentText();
    }
    QString Mriezka(int riadok)
    {
        return program.Hlavne()
            .findChild<QTableWidget*>(QStringLiteral("sgVysledky"))
            ->item(riadok, 1)
            ->text();
    }
};

QByteArray Text(const QString& pdf)
{
    return Spusti(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QByteArray Odtlacok(const QString& priecinok)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QDirIterator it(priecinok, {QStringLiteral("*.kr1")}, QDir::Files);
    QStringList mena;
    while (it.hasNext())
        mena << it.next();
    mena.sort();
    for (const QString& meno : mena) {
        QFile f(meno);
        if (f.open(QIODevice::ReadOnly))
            hash.addData(meno.toUtf8() + f.readAll());
    }
    return hash.result();
}

} // namespace

class TestPrikazovyRiadok : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The window's fields and grid as in the Slovak settings of the runs.
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    }

    void pdfAkoZOkna_data()
    {
        QTest::addColumn<QString>("subor");
        QTest::newRow("vypocitany") << kSuboryOkna + QStringLiteral("/zakladny.kr1");
        QTest::newRow("rucneMoZaokruhleneAkoPole") << kSuboryOkna + QStringLiteral("/rucne_mo.kr1");
        QTest::newRow("hodnotyMimoPoli") << kSubory + QStringLiteral("/mimo_poli.kr1");
        QTest::newRow("triPruhyPomlcky") << kSubory + QStringLiteral("/tri_pruhy.kr1");
        QTest::newRow("bezVjazdu") << kSubory + QStringLiteral("/bez_vjazdu.kr1");
    }

    void pdfAkoZOkna()
    {
        if (!MaNastroj(QStringLiteral("pdftotext")) || !MaNastroj(QStringLiteral("pdfinfo")))
            QSKIP("poppler-utils chýba");
        QFETCH(QString, subor);
        QTemporaryDir priecinok;
        const QString zOkna = priecinok.filePath(QStringLiteral("okno.pdf"));
        const QString zPrikazu = priecinok.filePath(QStringLiteral("prikaz.pdf"));
        {
            Okno okno(subor);
            okno.dialogy.SuboryUlozit << zOkna;
            okno.program.Hlavne().findChild<QAction*>(QStringLiteral("mnPdf"))->trigger();
        }
        const Beh beh = Spusti({QStringLiteral("--pdf"), zPrikazu, subor});
        QCOMPARE(beh.kod, 0);
        const QByteArray text = Text(zOkna);
        QVERIFY(!text.isEmpty());
        QCOMPARE(Text(zPrikazu), text);
        const QByteArray infoOkna = Spusti(QStringLiteral("pdfinfo"), {zOkna});
        const QByteArray infoPrikazu = Spusti(QStringLiteral("pdfinfo"), {zPrikazu});
        QCOMPARE(PolozkaPdfinfo(infoPrikazu, QStringLiteral("Page size")),
                 PolozkaPdfinfo(infoOkna, QStringLiteral("Page size")));
        QCOMPARE(PolozkaPdfinfo(infoPrikazu, QStringLiteral("Pages")), QStringLiteral("1"));
    }

    // Every number as the window's fields and grid show it after the compute command.
    void suhrnAkoMriezkaOkna()
    {
        const QStringList subory{
            kSuboryOkna + QStringLiteral("/zakladny.kr1"),
            kSuboryOkna + QStringLiteral("/rucne_mo.kr1"),
            kSubory + QStringLiteral("/mimo_poli.kr1"),
            kSubory + QStringLiteral("/tri_pruhy.kr1"),
            kSubory + QStringLiteral("/bez_vjazdu.kr1"),
            kSubory + QStringLiteral("/bodkociarka.kr1"),
            kSubory + QStringLiteral("/bez_mo.kr1"),
        };
        const Beh beh = Spusti(QStringList{QStringLiteral("--suhrn")} + subory);
        QCOMPARE(beh.kod, 1); // bez_mo.kr1 is refused, the others go on
        QVERIFY(!beh.vystup.startsWith("\xEF\xBB\xBF"));
        const QStringList riadky = QString::fromUtf8(beh.vystup).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(riadky.size(), subory.size() + 1);
        const QStringList hlavicka = PoliaCsv(riadky.at(0));
        QCOMPARE(hlavicka.first(), QStringLiteral("Súbor"));
        QCOMPARE(hlavicka.last(), QStringLiteral("Správy"));

        for (qsizetype i = 0; i < subory.size(); ++i) {
            const QStringList polia = PoliaCsv(riadky.at(i + 1));
            QCOMPARE(polia.size(), hlavicka.size());
            QCOMPARE(polia.at(0), subory.at(i));
            Okno okno(subory.at(i));
            const auto& h = okno.program.Hlavne();
            QCOMPARE(polia.at(1), h.findChild<QLineEdit*>(QStringLiteral("edStavba"))->text());
            QCOMPARE(polia.at(2), h.findChild<QLineEdit*>(QStringLiteral("edVjazd"))->text());
            const QStringList zPoli{okno.Pole("edMo"),
                                    okno.Pole("edMa"),
                                    okno.Pole("edMe"),
                                    okno.Pole("edB"),
                                    okno.Zoznam("cbPruhyOkruhu"),
                                    okno.Zoznam("cbPruhyVjazdu")};
            QCOMPARE(polia.mid(3, 6), zPoli);
            QCOMPARE(polia.at(9), okno.Mriezka(0));
            // Beta and gama as the protocol writes them: three decimals, the
            // field's two and the zero the computation's rounding leaves.
            QCOMPARE(polia.at(10), okno.Pole("edBeta") + u'0');
            QCOMPARE(polia.at(11), okno.Pole("edGama") + u'0');
            for (int riadok = 1; riadok < 10; ++riadok)
                QCOMPARE(polia.at(11 + riadok), okno.Mriezka(riadok));
            QStringList spravy;
            for (const auto& volanie : okno.dialogy.Volania)
                spravy << volanie.text;
            QCOMPARE(polia.last(), spravy.join(u' '));
        }
    }

    void excelZnackaAKonceRiadkov()
    {
        const Beh beh = Spusti({QStringLiteral("--suhrn"), QStringLiteral("--excel"),
                                kSuboryOkna + QStringLiteral("/zakladny.kr1")});
        QCOMPARE(beh.kod, 0);
        QVERIFY(beh.vystup.startsWith("\xEF\xBB\xBFSúbor;"));
        QCOMPARE(beh.vystup.count("\r\n"), 2);
        QCOMPARE(beh.vystup.count('\n'), 2);
    }

    void chybnyVstup_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QStringList>("hlasenia");

        const QString bezMo = kSubory + QStringLiteral("/bez_mo.kr1");
        const QString zakladny = kSuboryOkna + QStringLiteral("/zakladny.kr1");
        const QString cudzi = kSubory + QStringLiteral("/cudzi.kr1");
        QTest::newRow("chybajuciUdajOdmietnutyOstatneIduDalej")
            << QStringList{QStringLiteral("--suhrn"), bezMo, zakladny} << 1
            << QStringList{QStringLiteral("varovanie: ") + bezMo + QStringLiteral(": ") +
                           ZUtf8(kSpravaChybaMo)};
        QTest::newRow("poskodenySubor")
            << QStringList{QStringLiteral("--suhrn"), cudzi, zakladny} << 2
            << QStringList{QStringLiteral("chyba: ") + cudzi + QStringLiteral(": ") +
                           ZUtf8(kSpravaPoskodenySubor)};
        QTest::newRow("chybajuciSubor")
            << QStringList{QStringLiteral("--suhrn"), QStringLiteral("/neexistuje/a.kr1")} << 2
            << QStringList{QStringLiteral(
                   "chyba: /neexistuje/a.kr1: Súbor sa nenašiel: /neexistuje/a.kr1")};
        // Even root cannot write below a regular file.
        QTest::newRow("vystupPodSuborom")
            << QStringList{QStringLiteral("--pdf"), zakladny + QStringLiteral("/p.pdf"), zakladny}
            << 2 << QStringList{QStringLiteral("chyba: ") + zakladny + QStringLiteral(": ")};
        QTest::newRow("chybajuciPriecinok")
            << QStringList{QStringLiteral("--pdf-priecinok"), QStringLiteral("/neexistuje"),
                           zakladny}
            << 2 << QStringList{QStringLiteral("chyba: /neexistuje: priečinok neexistuje")};
        QTest::newRow("neznamaVolba")
            << QStringList{QStringLiteral("--zle"), zakladny} << 64
            << QStringList{QStringLiteral("talvenix: neznáma voľba: zle"),
                           QStringLiteral("Použitie: talvenix [SÚBOR.kr1]")};
        QTest::newRow("excelBezSuhrnu")
            << QStringList{QStringLiteral("--excel"), zakladny} << 64
            << QStringList{QStringLiteral("talvenix: voľba --excel patrí k voľbe --suhrn")};
        QTest::newRow("pdfDoSuboruPosudenia")
            << QStringList{QStringLiteral("--pdf"), QStringLiteral("iny.kr1"), zakladny} << 64
            << QStringList{
                   QStringLiteral("talvenix: protokol sa nezapíše do súboru posúdenia: iny.kr1")};
        QTest::newRow("pdfBezSuboru")
            << QStringList{QStringLiteral("--pdf"), QStringLiteral("a.pdf")} << 64
            << QStringList{QStringLiteral("talvenix: chýba súbor posúdenia (.kr1)")};
    }

    // Each expected message starts a line of standard error.
    void chybnyVstup()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(QStringList, hlasenia);
        const Beh beh = Spusti(argumenty);
        QCOMPARE(beh.kod, kod);
        const QStringList riadky = beh.chyby.split(u'\n');
        for (const QString& hlasenie : hlasenia)
            QVERIFY2(std::any_of(riadky.cbegin(), riadky.cend(),
                                 [&](const QString& r) { return r.startsWith(hlasenie); }),
                     qPrintable(beh.chyby));
    }

    // The whole folder's protocols; the assessment files stay as they were.
    void priecinokProtokolov()
    {
        if (!MaNastroj(QStringLiteral("pdfinfo")))
            QSKIP("poppler-utils chýba");
        QTemporaryDir priecinok;
        for (const QString& meno : {QStringLiteral("tri_pruhy.kr1"), QStringLiteral("bez_mo.kr1")})
            QVERIFY(QFile::copy(kSubory + u'/' + meno, priecinok.filePath(meno)));
        const QByteArray pred = Odtlacok(priecinok.path());
        const Beh beh =
            Spusti({QStringLiteral("--pdf-priecinok"), priecinok.path(), QStringLiteral("--suhrn"),
                    priecinok.filePath(QStringLiteral("tri_pruhy.kr1")),
                    priecinok.filePath(QStringLiteral("bez_mo.kr1"))});
        QCOMPARE(beh.kod, 1);
        QCOMPARE(Odtlacok(priecinok.path()), pred);
        QCOMPARE(QDir(priecinok.path()).entryList({QStringLiteral("*.pdf")}),
                 QStringList{QStringLiteral("tri_pruhy.pdf")}); // the refused one gets none
        QCOMPARE(PolozkaPdfinfo(Spusti(QStringLiteral("pdfinfo"),
                                       {priecinok.filePath(QStringLiteral("tri_pruhy.pdf"))}),
                                QStringLiteral("Pages")),
                 QStringLiteral("1"));
    }

    // Many files at once give what each gives alone, in the files' order: the
    // table's lines, the messages, the worst exit status and each protocol.
    void vsetkyNarazAkoKazdySam()
    {
        if (!MaNastroj(QStringLiteral("pdftotext")))
            QSKIP("poppler-utils chýba");
        QTemporaryDir priecinok;
        const QDir koren(priecinok.path());
        QVERIFY(koren.mkdir(QStringLiteral("subory")) && koren.mkdir(QStringLiteral("spolu")) &&
                koren.mkdir(QStringLiteral("osobitne")));
        const QStringList vzory{
            kSuboryOkna + QStringLiteral("/zakladny.kr1"),
            kSuboryOkna + QStringLiteral("/rucne_mo.kr1"),
            kSubory + QStringLiteral("/bez_mo.kr1"),
            kSubory + QStringLiteral("/tri_pruhy.kr1"),
            kSubory + QStringLiteral("/cudzi.kr1"),
            kSubory + QStringLiteral("/mimo_poli.kr1"),
            kSubory + QStringLiteral("/bez_vjazdu.kr1"),
            kSubory + QStringLiteral("/bodkociarka.kr1"),
        };
        QStringList subory;
        for (int kolo = 0; kolo < 3; ++kolo)
            for (const QString& vzor : vzory) {
                const QString kopia =
                    koren.filePath(QStringLiteral("subory/%1_%2")
                                       .arg(subory.size(), 2, 10, QLatin1Char('0'))
                                       .arg(QFileInfo(vzor).fileName()));
                QVERIFY(QFile::copy(vzor, kopia));
                subory << kopia;
            }
        subory << koren.filePath(QStringLiteral("subory/neexistuje.kr1"));

        const QString spolu = koren.filePath(QStringLiteral("spolu"));
        const Beh naraz = Spusti(
            QStringList{QStringLiteral("--pdf-priecinok"), spolu, QStringLiteral("--suhrn")} +
            subory);
        QByteArray tabulka;
        QString hlasenia;
        int kod = 0;
        const QString osobitne = koren.filePath(QStringLiteral("osobitne"));
        for (const QString& subor : subory) {
            const Beh sam = Spusti(
                {QStringLiteral("--pdf-priecinok"), osobitne, QStringLiteral("--suhrn"), subor});
            const qsizetype koniecHlavicky = sam.vystup.indexOf('\n') + 1;
            if (tabulka.isEmpty())
                tabulka = sam.vystup.left(koniecHlavicky);
            tabulka += sam.vystup.mid(koniecHlavicky);
            hlasenia += sam.chyby;
            kod = std::max(kod, sam.kod);
        }
        QCOMPARE(naraz.kod, kod);
        QCOMPARE(naraz.vystup, tabulka);
        QCOMPARE(naraz.chyby, hlasenia);
        const QStringList protokoly = QDir(osobitne).entryList({QStringLiteral("*.pdf")});
        QCOMPARE(QDir(spolu).entryList({QStringLiteral("*.pdf")}), protokoly);
        QVERIFY(protokoly.size() > 10);
        for (const QString& pdf : protokoly)
            QCOMPARE(Text(QDir(spolu).filePath(pdf)), Text(QDir(osobitne).filePath(pdf)));
        // Nothing is left beside the protocols.
        QCOMPARE(QDir(spolu).entryList(QDir::Files | QDir::Hidden).size(), protokoly.size());
    }

    void rovnakeMenaSaNeprepisu()
    {
        QTemporaryDir priecinok;
        QVERIFY(QDir(priecinok.path()).mkdir(QStringLiteral("a")));
        const QString druhy = priecinok.filePath(QStringLiteral("a/zakladny.kr1"));
        QVERIFY(QFile::copy(kSuboryOkna + QStringLiteral("/zakladny.kr1"), druhy));
        const Beh beh = Spusti({QStringLiteral("--pdf-priecinok"), priecinok.path(),
                                kSuboryOkna + QStringLiteral("/zakladny.kr1"), druhy});
        QCOMPARE(beh.kod, 2);
        QVERIFY2(
            beh.chyby.startsWith(QStringLiteral("chyba: ") + druhy + QStringLiteral(": Protokol ")),
            qPrintable(beh.chyby));
    }

    // A refused file writes no protocol, so the next file of that name takes
    // the path; the one after it is still turned away.
    void rovnakeMenoPoOdmietnutom()
    {
        QTemporaryDir priecinok;
        const QDir koren(priecinok.path());
        QVERIFY(koren.mkdir(QStringLiteral("a")) && koren.mkdir(QStringLiteral("b")) &&
                koren.mkdir(QStringLiteral("c")));
        const QString odmietnuty = koren.filePath(QStringLiteral("a/vjazd.kr1"));
        const QString druhy = koren.filePath(QStringLiteral("b/vjazd.kr1"));
        const QString treti = koren.filePath(QStringLiteral("c/vjazd.kr1"));
        QVERIFY(QFile::copy(kSubory + QStringLiteral("/bez_mo.kr1"), odmietnuty));
        QVERIFY(QFile::copy(kSuboryOkna + QStringLiteral("/zakladny.kr1"), druhy));
        QVERIFY(QFile::copy(kSuboryOkna + QStringLiteral("/zakladny.kr1"), treti));
        const Beh beh =
            Spusti({QStringLiteral("--pdf-priecinok"), priecinok.path(), odmietnuty, druhy, treti});
        QCOMPARE(beh.kod, 2);
        const QStringList riadky = beh.chyby.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(riadky.size(), 2);
        QVERIFY2(riadky.at(0).startsWith(QStringLiteral("varovanie: ") + odmietnuty),
                 qPrintable(beh.chyby));
        QCOMPARE(riadky.at(1), QStringLiteral("chyba: ") + treti + QStringLiteral(": Protokol ") +
                                   koren.filePath(QStringLiteral("vjazd.pdf")) +
                                   QStringLiteral(" už zapísal súbor ") + druhy + u'.');
        QVERIFY(QFile::exists(koren.filePath(QStringLiteral("vjazd.pdf"))));
    }

    // The command line limits a file's values as the window's fields do; the
    // fields' ranges are drawn in the form, so they are checked against it.
    void rozsahyPoliAkoVOkne_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<double>("najmensia");
        QTest::addColumn<double>("najvacsia");
        QTest::addColumn<int>("desatinne");
        const auto riadok = [](const char* pole, const RozsahPola& r) {
            QTest::newRow(pole) << QString::fromLatin1(pole) << r.Min << r.Max << r.Desatinne;
        };
        for (const char* pole : {"edMo", "edMa", "edMe"})
            riadok(pole, kRozsahIntenzity);
        riadok("edB", kRozsahB);
        riadok("edBeta", kRozsahKoeficientu);
        riadok("edGama", kRozsahKoeficientu);
        riadok("edPeso", kRozsahChodcov);
        for (const char* pole : {"edMoto", "edOsob", "edNaklad", "edKlbak"})
            riadok(pole, kRozsahPoctuVozidiel);
    }

    void rozsahyPoliAkoVOkne()
    {
        QFETCH(QString, pole);
        QFETCH(double, najmensia);
        QFETCH(double, najvacsia);
        QFETCH(int, desatinne);
        FalosneDialogy dialogy;
        Program program(*qApp, &dialogy);
        const auto* p = program.Hlavne().findChild<CisloPole*>(pole);
        QVERIFY(p);
        QCOMPARE(p->minimum(), najmensia);
        QCOMPARE(p->maximum(), najvacsia);
        QCOMPARE(p->decimals(), desatinne);
    }

    void verziaAPomoc()
    {
        const Beh verzia = Spusti({QStringLiteral("--version")});
        QCOMPARE(verzia.kod, 0);
        QCOMPARE(verzia.vystup, QByteArray("TALVENIX 1.2\n"));
        const Beh pomoc = Spusti({QStringLiteral("--help")});
        QCOMPARE(pomoc.kod, 0);
        const QString text = QString::fromUtf8(pomoc.vystup);
        for (const char* volba :
             {"--pdf VÝSTUP.pdf", "--pdf-priecinok PRIEČINOK", "--suhrn", "--excel", "--version"})
            QVERIFY2(text.contains(QString::fromUtf8(volba)), volba);
        QVERIFY(text.startsWith(QStringLiteral("Použitie:")));
    }
};

QTEST_MAIN(TestPrikazovyRiadok)
#include "test_prikazovy_riadok.moc"
