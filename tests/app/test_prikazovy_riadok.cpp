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

#include <unistd.h>

namespace {

// Two folders of sample .kr1 files, set by build-time macros; tests that let a run write next to
// its input first copy the sample into a QTemporaryDir.
const QString kSubory = QStringLiteral(TALVENIX_SUBORY_PRIKAZOV);
const QString kSuboryOkna = QStringLiteral(TALVENIX_SUBORY_OKNA);

// The window after opening `cesta` and running its compute command.
struct Okno {
    // Declared before program, so dialogy is built first and destroyed last; program holds its
    // address for its whole life.
    FalosneDialogy dialogy;
    // Uses qApp, so a QApplication must already exist; QTEST_MAIN at the end of the file creates
    // it before any slot runs.
    Program program{*qApp, &dialogy};

    // The argument list is shaped like argv, program name first and then the file, so the file is
    // opened as a command-line launch would open it; the compute button is clicked at once, so
    // every getter below reads computed values.
    explicit Okno(const QString& cesta)
    {
        program.OtvorArgument({QStringLiteral("talvenix"), cesta});
        // The result of findChild is used unchecked, so the object names here must match the
        // form's.
        program.Hlavne().findChild<QToolButton*>(QStringLiteral("btVypocet"))->click();
    }
    // The spin box's displayed text, so the value is formatted as the field shows it (locale,
    // decimals), which is what the summary table is compared against.
    QString Pole(const char* meno)
    {
        return program.Hlavne().findChild<QAbstractSpinBox*>(QLatin1String(meno))->text();
    }
    // The combo box's current text, not its index, so the summary must print the same words.
    QString Zoznam(const char* meno)
    {
        return program.Hlavne().findChild<QComboBox*>(QLatin1String(meno))->currentText();
    }
    // Column 1 of the given row of sgVysledky; the item must exist in that cell.
    QString Mriezka(int riadok)
    {
        return program.Hlavne()
            .findChild<QTableWidget*>(QStringLiteral("sgVysledky"))
            ->item(riadok, 1)
            ->text();
    }
};

// The PDF's text with layout, sent by pdftotext to standard output ("-"); protocols are compared
// by this text.
QByteArray Text(const QString& pdf)
{
    return Spusti(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// A file that cannot be opened reads as empty, so it is indistinguishable from an empty file here.
QByteArray Obsah(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A copy of the basic file with its construction and entry lines (2 and 3)
// replaced by the bytes given, as a file written by another program may hold them.
bool KopiaSTextami(const QString& ciel, const QByteArray& stavba, const QByteArray& vjazd)
{
    // Split on '\n' only, so each piece keeps its '\r'; index 1 and 2 are the second and third
    // lines.
    QList<QByteArray> riadky = Obsah(kSuboryOkna + QStringLiteral("/zakladny.kr1")).split('\n');
    // Fewer than four pieces gives false, which the caller's QVERIFY turns into a failure instead
    // of an out-of-range index.
    if (riadky.size() < 4)
        return false;
    // The '\r' is added back so the replaced lines end like the rest once join() puts the '\n'
    // back.
    riadky[1] = stavba + '\r';
    riadky[2] = vjazd + '\r';
    QFile f(ciel);
    // False if the file cannot be opened or nothing was written.
    return f.open(QIODevice::WriteOnly) && f.write(riadky.join('\n')) > 0;
}

// A SHA-256 over every .kr1 directly in the folder (no subfolders): the full path and then the
// bytes of each, in sorted order, so the digest does not depend on listing order and changes if
// any such file is added, removed, renamed or altered.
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
        // A file that cannot be opened adds nothing to the digest.
        if (f.open(QIODevice::ReadOnly))
            hash.addData(meno.toUtf8() + f.readAll());
    }
    return hash.result();
}

} // namespace

// QTest runs the private slots in declaration order; each slot ending in _data fills the rows its
// namesake runs once each.
class TestPrikazovyRiadok : public QObject {
    Q_OBJECT

private slots:
    // QLocale::setDefault affects only this test process, so it shapes the in-process windows but
    // not the programs Spusti starts.
    void initTestCase()
    {
        // The window's fields and grid as in the Slovak settings of the runs.
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    }

    // Each row is one .kr1 file; the window's PDF and the command's PDF are made from it and
    // compared.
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
        // Skipped, not failed, when either poppler tool is unavailable.
        if (!MaNastroj(QStringLiteral("pdftotext")) || !MaNastroj(QStringLiteral("pdfinfo")))
            QSKIP("poppler-utils chýba");
        QFETCH(QString, subor);
        // Removed with its contents when the slot returns, so both PDFs are temporary.
        QTemporaryDir priecinok;
        const QString zOkna = priecinok.filePath(QStringLiteral("okno.pdf"));
        const QString zPrikazu = priecinok.filePath(QStringLiteral("prikaz.pdf"));
        {
            // The enclosing block ends Okno's life, and with it the window, before the
            // command-line run below starts.
            Okno okno(subor);
            // The save path goes into the fake dialogs before the PDF action fires; the window's
            // PDF is then read from zOkna.
            okno.dialogy.SuboryUlozit << zOkna;
            okno.program.Hlavne().findChild<QAction*>(QStringLiteral("mnPdf"))->trigger();
        }
        // Output path follows --pdf, the input comes last; exit status 0 is required.
        const Beh beh = Spusti({QStringLiteral("--pdf"), zPrikazu, subor});
        QCOMPARE(beh.kod, 0);
        const QByteArray text = Text(zOkna);
        // Without this, two failed extractions would both be empty and still compare equal.
        QVERIFY(!text.isEmpty());
        QCOMPARE(Text(zPrikazu), text);
        const QByteArray infoOkna = Spusti(QStringLiteral("pdfinfo"), {zOkna});
        const QByteArray infoPrikazu = Spusti(QStringLiteral("pdfinfo"), {zPrikazu});
        // Same page size as the window's protocol, and exactly one page.
        QCOMPARE(PolozkaPdfinfo(infoPrikazu, QStringLiteral("Page size")),
                 PolozkaPdfinfo(infoOkna, QStringLiteral("Page size")));
        QCOMPARE(PolozkaPdfinfo(infoPrikazu, QStringLiteral("Pages")), QStringLiteral("1"));
    }

    // Every number as the window's fields and grid show it after the compute command.
    void suhrnAkoMriezkaOkna()
    {
        // The row order of the table must follow this argument order; bez_mo.kr1 is last.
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
        // Without --excel there is no UTF-8 byte order mark at the start.
        QVERIFY(!beh.vystup.startsWith("\xEF\xBB\xBF"));
        // SkipEmptyParts drops the empty piece after the final newline.
        const QStringList riadky = QString::fromUtf8(beh.vystup).split(u'\n', Qt::SkipEmptyParts);
        // One header line plus one line per file, so even the refused bez_mo.kr1 gets a line.
        QCOMPARE(riadky.size(), subory.size() + 1);
        const QStringList hlavicka = PoliaCsv(riadky.at(0));
        QCOMPARE(hlavicka.first(), QStringLiteral("Súbor"));
        // The state's column comes after the columns spreadsheets were built on.
        QCOMPARE(hlavicka.at(21), QStringLiteral("Správy"));
        QCOMPARE(hlavicka.last(), QStringLiteral("Stav dopravy"));

        // Column layout checked here: 0 path, 1 and 2 the two text fields, 3–8 four fields and two
        // lists, 9 grid row 0, 10 beta, 11 gama, 12–20 grid rows 1–9, 21 messages, last the
        // traffic state.
        for (qsizetype i = 0; i < subory.size(); ++i) {
            const QStringList polia = PoliaCsv(riadky.at(i + 1));
            QCOMPARE(polia.size(), hlavicka.size());
            QCOMPARE(polia.at(0), subory.at(i));
            // A fresh window per file; its fake dialogs record the messages that column 21 is
            // compared against.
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
            // Every recorded dialog text, joined by single spaces; a file that raises no dialog
            // must give an empty column.
            QStringList spravy;
            for (const auto& volanie : okno.dialogy.Volania)
                spravy << volanie.text;
            QCOMPARE(polia.at(21), spravy.join(u' '));
            QCOMPARE(polia.last(), QString()); // a ".kr1" has no traffic state
        }
    }

    void excelZnackaAKonceRiadkov()
    {
        // --excel is accepted only together with --suhrn.
        const Beh beh = Spusti({QStringLiteral("--suhrn"), QStringLiteral("--excel"),
                                kSuboryOkna + QStringLiteral("/zakladny.kr1")});
        QCOMPARE(beh.kod, 0);
        // A byte order mark, then the header with ';' as separator.
        QVERIFY(beh.vystup.startsWith("\xEF\xBB\xBFSúbor;"));
        // Two "\r\n" and two '\n' in all means the header and the single row both end in CRLF and
        // no bare '\n' occurs.
        QCOMPARE(beh.vystup.count("\r\n"), 2);
        QCOMPARE(beh.vystup.count('\n'), 2);
    }

    // Each row: the arguments, the expected exit status, and messages each of which must begin
    // some line of standard error; in these rows 1 is a refused file with the rest processed, 2 an
    // error, 64 a wrong command line.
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
        // A damaged file gives 2 even though a good file follows it.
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
        // Both the message and a usage line must appear.
        QTest::newRow("neznamaVolba")
            << QStringList{QStringLiteral("--zle"), zakladny} << 64
            << QStringList{QStringLiteral("talvenix: neznáma voľba: zle"),
                           QStringLiteral("Použitie: talvenix [SÚBOR.kr1]")};
        // The option's name is the user's: its control characters stay off the terminal.
        QTest::newRow("neznamaVolbaSRiadiacimZnakom")
            << QStringList{QStringLiteral("--zle\x1b[2J"), zakladny} << 64
            << QStringList{QStringLiteral("talvenix: neznáma voľba: zle\uFFFD[2J")};
        QTest::newRow("excelBezSuhrnu")
            << QStringList{QStringLiteral("--excel"), zakladny} << 64
            << QStringList{QStringLiteral("talvenix: voľba --excel patrí k voľbe --suhrn")};
        // A --pdf target named like an assessment file is refused with 64.
        QTest::newRow("pdfDoSuboruPosudenia")
            << QStringList{QStringLiteral("--pdf"), QStringLiteral("iny.kr1"), zakladny} << 64
            << QStringList{
                   QStringLiteral("talvenix: protokol sa nezapíše do súboru posúdenia: iny.kr1")};
        // A PDF name with no .kr1 input is a command-line error.
        QTest::newRow("pdfBezSuboru")
            << QStringList{QStringLiteral("--pdf"), QStringLiteral("a.pdf")} << 64
            << QStringList{QStringLiteral("talvenix: chýba súbor posúdenia (.kr1)")};
    }

    // Each expected message starts a line of standard error.
    void chybnyVstup()
    {
        // Only the presence of each message is checked; their order and any further lines are not.
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(QStringList, hlasenia);
        const Beh beh = Spusti(argumenty);
        QCOMPARE(beh.kod, kod);
        // Split without dropping empty parts, so an expected message must match from the start of
        // a line.
        const QStringList riadky = beh.chyby.split(u'\n');
        for (const QString& hlasenie : hlasenia)
            QVERIFY2(std::any_of(riadky.cbegin(), riadky.cend(),
                                 [&](const QString& r) { return r.startsWith(hlasenie); }),
                     qPrintable(beh.chyby));
    }

    // The whole folder's protocols; the assessment files stay as they were.
    void priecinokProtokolov()
    {
        // The input folder is also the protocol folder, so the digest below shows whether any .kr1
        // there was touched.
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
        // 1 because bez_mo.kr1 is refused while tri_pruhy.kr1 goes through.
        QCOMPARE(beh.kod, 1);
        QCOMPARE(Odtlacok(priecinok.path()), pred);
        // The protocol's name is the input's with .kr1 replaced by .pdf.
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
        // 8 samples copied 3 times plus one missing file gives 25 inputs, mixing good, refused,
        // damaged and absent ones.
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
                // The number is the count taken before appending, so names run "00_zakladny.kr1"
                // to "23_bodkociarka.kr1" and no two copies share a protocol name.
                const QString kopia =
                    koren.filePath(QStringLiteral("subory/%1_%2")
                                       .arg(subory.size(), 2, 10, QLatin1Char('0'))
                                       .arg(QFileInfo(vzor).fileName()));
                QVERIFY(QFile::copy(vzor, kopia));
                subory << kopia;
            }
        subory << koren.filePath(QStringLiteral("subory/neexistuje.kr1"));

        const QString spolu = koren.filePath(QStringLiteral("spolu"));
        // One run with all inputs into spolu; the loop then runs each input alone into osobitne
        // and rebuilds the expected output.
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
            // Position just after the header; indexOf gives -1 with no newline, so a run without
            // one adds its whole output as rows.
            const qsizetype koniecHlavicky = sam.vystup.indexOf('\n') + 1;
            // The header is taken from the first solo run only; each later run contributes its
            // rows.
            if (tabulka.isEmpty())
                tabulka = sam.vystup.left(koniecHlavicky);
            tabulka += sam.vystup.mid(koniecHlavicky);
            hlasenia += sam.chyby;
            // The combined run must end with the highest status of the solo runs.
            kod = std::max(kod, sam.kod);
        }
        QCOMPARE(naraz.kod, kod);
        QCOMPARE(naraz.vystup, tabulka);
        QCOMPARE(naraz.chyby, hlasenia);
        const QStringList protokoly = QDir(osobitne).entryList({QStringLiteral("*.pdf")});
        // Both folders hold the same protocol names.
        QCOMPARE(QDir(spolu).entryList({QStringLiteral("*.pdf")}), protokoly);
        // Keeps the comparison from passing when few or no protocols are written.
        QVERIFY(protokoly.size() > 10);
        for (const QString& pdf : protokoly)
            QCOMPARE(Text(QDir(spolu).filePath(pdf)), Text(QDir(osobitne).filePath(pdf)));
        // Nothing is left beside the protocols.
        QCOMPARE(QDir(spolu).entryList(QDir::Files | QDir::Hidden).size(), protokoly.size());
    }

    // Two inputs both named zakladny.kr1, one outside the temp folder and one in its subfolder a,
    // map to the same zakladny.pdf; the first keeps it, the second is reported and the status is
    // 2.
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

    // The protocols' names are names Windows takes too: a device's name gets
    // "_", and names that differ in case alone are one protocol there as here.
    void menaProtokolovPreWindows_data()
    {
        // Each row: input names, the exact files expected in the protocol folder, and the exit
        // status.
        QTest::addColumn<QStringList>("vstupy");
        QTest::addColumn<QStringList>("protokoly");
        QTest::addColumn<int>("kod");
        QTest::newRow("zariadenie") << QStringList{QStringLiteral("nul.kr1")}
                                    << QStringList{QStringLiteral("nul_.pdf")} << 0;
        // The "_" goes right after the device part, before the rest of the name.
        QTest::newRow("zariadenieSPriponou") << QStringList{QStringLiteral("com1.x.kr1")}
                                             << QStringList{QStringLiteral("com1_.x.pdf")} << 0;
        // Names differing only in case, with a Slovak letter, give one protocol under the first
        // name and status 2 for the second.
        QTest::newRow("velkostPismenSlovensky")
            << QStringList{QStringLiteral("Čierna.kr1"), QStringLiteral("čIERNA.kr1")}
            << QStringList{QStringLiteral("Čierna.pdf")} << 2;
    }
    void menaProtokolovPreWindows()
    {
        QFETCH(QStringList, vstupy);
        QFETCH(QStringList, protokoly);
        QFETCH(int, kod);
        QTemporaryDir dir;
        // The protocol folder sits beside numbered input folders, so no input lies inside it.
        QStringList argumenty{QStringLiteral("--pdf-priecinok"),
                              dir.filePath(QStringLiteral("pdf"))};
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pdf")));
        // Each input in a folder of its own, so that names alike in case can be there.
        for (qsizetype i = 0; i < vstupy.size(); ++i) {
            const QString podpriecinok = QString::number(i);
            QVERIFY(QDir(dir.path()).mkdir(podpriecinok));
            const QString vstup = dir.filePath(podpriecinok + u'/' + vstupy.at(i));
            QVERIFY(QFile::copy(kSuboryOkna + QStringLiteral("/zakladny.kr1"), vstup));
            argumenty << vstup;
        }
        const Beh beh = Spusti(argumenty);
        QCOMPARE(beh.kod, kod);
        // Exactly these names, hidden files included, so nothing else may be written there.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("pdf"))).entryList(QDir::Files | QDir::Hidden),
                 protokoly);
    }

    // An output that is an input under another name would overwrite it: the
    // run writes nothing, says both names and ends with 2.
    void vystupNaVstupe_data()
    {
        // "odkaz" makes a symbolic link, "tvrdy" a hard link; priecinok chooses --pdf-priecinok
        // instead of --pdf.
        QTest::addColumn<QString>("druh");
        QTest::addColumn<bool>("priecinok");
        QTest::newRow("pdfJeOdkazNaVstup") << "odkaz" << false;
        QTest::newRow("pdfJeTvrdyOdkazVstupu") << "tvrdy" << false;
        QTest::newRow("vPriecinkuOdkazNaVstup") << "odkaz" << true;
        QTest::newRow("vPriecinkuTvrdyOdkazVstupu") << "tvrdy" << true;
    }
    void vystupNaVstupe()
    {
        QFETCH(QString, druh);
        QFETCH(bool, priecinok);
        QTemporaryDir dir;
        const QString vstup = dir.filePath(QStringLiteral("a.kr1"));
        const QString iny = dir.filePath(QStringLiteral("b.kr1"));
        QVERIFY(QFile::copy(kSuboryOkna + QStringLiteral("/zakladny.kr1"), vstup));
        QVERIFY(QFile::copy(kSuboryOkna + QStringLiteral("/zakladny.kr1"), iny));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pdf")));
        // In folder mode this is the very name a.kr1's protocol would get.
        const QString vystup = priecinok ? dir.filePath(QStringLiteral("pdf/a.pdf"))
                                         : dir.filePath(QStringLiteral("a.pdf"));
        // QFile::link makes a symbolic link on Unix; the other branch uses POSIX link() for a hard
        // link to the same inode.
        if (druh == QStringLiteral("odkaz"))
            QVERIFY(QFile::link(vstup, vystup));
        else
            QCOMPARE(
                ::link(QFile::encodeName(vstup).constData(), QFile::encodeName(vystup).constData()),
                0);
        const QByteArray pred = Obsah(vstup);

        // In folder mode b.kr1 is listed first, so the missing b.pdf below shows that nothing at
        // all is written, not even for the file before.
        const Beh beh = priecinok
                            ? Spusti({QStringLiteral("--suhrn"), QStringLiteral("--pdf-priecinok"),
                                      dir.filePath(QStringLiteral("pdf")), iny, vstup})
                            : Spusti({QStringLiteral("--pdf"), vystup, vstup});

        // Exactly one line of standard error, naming the output and then the input.
        QCOMPARE(beh.kod, 2);
        QCOMPARE(beh.chyby, QStringLiteral("chyba: protokol ") + vystup +
                                QStringLiteral(" je ten istý súbor ako vstup ") + vstup +
                                QStringLiteral("; nezapíše sa nič\n"));
        QVERIFY(beh.vystup.isEmpty());
        QCOMPARE(Obsah(vstup), pred);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pdf/b.pdf"))));
    }

    // An output whose links lead to an assessment or a roundabout is refused
    // as that name is: the file stays as it was, and no file is made.
    void odkazNaSuborPosudenia_data()
    {
        // In each pair the part before '>' is the link's name within dir and the part after it is
        // its target, taken as written.
        QTest::addColumn<QStringList>("odkazy"); // "name>target" pairs, made in order
        QTest::addColumn<bool>("priecinok");
        QTest::addColumn<int>("kod");
        // 64 for the --pdf rows, 2 for the folder row; each target is either an assessment file
        // (any case of .kr1, even one that does not exist yet) or projekt.okr, directly, through a
        // chain or through another folder.
        QTest::newRow("pdfOdkazNaOkruznu") << QStringList{"v.pdf>projekt.okr"} << false << 64;
        QTest::newRow("pdfOdkazNaKr1VelkymiPismenami")
            << QStringList{"v.pdf>INE.KR1"} << false << 64;
        QTest::newRow("pdfOdkazNaNeexistujuciKr1") << QStringList{"v.pdf>novy.kr1"} << false << 64;
        QTest::newRow("pdfRetazOdkazov")
            << QStringList{"w.pdf>projekt.okr", "v.pdf>w.pdf"} << false << 64;
        QTest::newRow("pdfOdkazDoInehoPriecinka")
            << QStringList{"v.pdf>pdf/../projekt.okr"} << false << 64;
        QTest::newRow("vPriecinkuOdkazNaOkruznu")
            << QStringList{"pdf/a.pdf>../projekt.okr"} << true << 2;
    }
    void odkazNaSuborPosudenia()
    {
        QFETCH(QStringList, odkazy);
        QFETCH(bool, priecinok);
        QFETCH(int, kod);
        QTemporaryDir dir;
        const QString vstup = dir.filePath(QStringLiteral("a.kr1"));
        QVERIFY(QFile::copy(kSuboryOkna + QStringLiteral("/zakladny.kr1"), vstup));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pdf")));
        const QString projekt = dir.filePath(QStringLiteral("projekt.okr"));
        {
            QFile f(projekt);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Small known bytes whose survival is checked after the run.
            f.write("{\"nechaj\": true}\n");
        }
        const QByteArray pred = Obsah(projekt);
        for (const QString& odkaz : odkazy)
            QCOMPARE(
                ::symlink(QFile::encodeName(odkaz.section(u'>', 1)).constData(),
                          QFile::encodeName(dir.filePath(odkaz.section(u'>', 0, 0))).constData()),
                0);
        // QDir::System makes the listing include dangling links too, such as one pointing at
        // novy.kr1.
        const QStringList predtym = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System);

        const Beh beh =
            priecinok
                ? Spusti({QStringLiteral("--pdf-priecinok"), dir.filePath(QStringLiteral("pdf")),
                          vstup})
                : Spusti({QStringLiteral("--pdf"), dir.filePath(QStringLiteral("v.pdf")), vstup});

        QCOMPARE(beh.kod, kod);
        QVERIFY2(beh.chyby.contains(QStringLiteral("nezapíše")), qPrintable(beh.chyby));
        QCOMPARE(Obsah(projekt), pred);
        // No entry added or removed in dir.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System), predtym);
        // Neither link was followed to create its target.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("novy.kr1"))));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("INE.KR1"))));
    }

    // A link to a PDF stays a link, and the PDF it leads to is written.
    void odkazNaPdfSaZapise()
    {
        // v.pdf is a dangling link to ciel.pdf, which the run must create through it.
        QTemporaryDir dir;
        const QString vstup = dir.filePath(QStringLiteral("a.kr1"));
        QVERIFY(QFile::copy(kSuboryOkna + QStringLiteral("/zakladny.kr1"), vstup));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("ciel.pdf")),
                            dir.filePath(QStringLiteral("v.pdf"))));
        const Beh beh =
            Spusti({QStringLiteral("--pdf"), dir.filePath(QStringLiteral("v.pdf")), vstup});
        QCOMPARE(beh.kod, 0);
        // The link is not replaced by a regular file.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("v.pdf"))).isSymLink());
        QVERIFY(Obsah(dir.filePath(QStringLiteral("ciel.pdf"))).startsWith("%PDF-"));
    }

    // A file read and computed keeps its numbers in the table when its
    // protocol cannot be written; the reason goes to standard error.
    void zablokovanyPdfSTabulkou()
    {
        // The input stays in its shared folder; only the blocked output is in the temporary one.
        QTemporaryDir dir;
        const QString subor = kSuboryOkna + QStringLiteral("/zakladny.kr1");
        // A folder where the protocol would go: no file can take its place.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("zakladny.pdf")));
        // The same summary without a protocol, as the expected standard output.
        const Beh bezPdf = Spusti({QStringLiteral("--suhrn"), subor});
        QCOMPARE(bezPdf.kod, 0);

        const Beh beh = Spusti(
            {QStringLiteral("--suhrn"), QStringLiteral("--pdf-priecinok"), dir.path(), subor});

        // 2 for the failed protocol, yet standard output equals the run without it, and standard
        // error has exactly one line beginning with the input's path.
        QCOMPARE(beh.kod, 2);
        QCOMPARE(beh.vystup, bezPdf.vystup);
        QVERIFY2(beh.chyby.startsWith(QStringLiteral("chyba: ") + subor + QStringLiteral(": ")),
                 qPrintable(beh.chyby));
        QCOMPARE(beh.chyby.count(u'\n'), 1);
    }

    // With no display the window says so in one line and ends with 2, never
    // in Qt's own abort.
    void bezDispleja_data()
    {
        // Rows with no entries run with the environment Spusti sets up by default; DISPLAY=:97531
        // is a display whose connection is refused, as the rows' names have it.
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<QStringList>("prostredie");
        const QString subor = kSuboryOkna + QStringLiteral("/zakladny.kr1");
        QTest::newRow("ziadnyDisplej") << QStringList{} << QStringList{};
        QTest::newRow("ziadnyDisplejSoSuborom") << QStringList{subor} << QStringList{};
        QTest::newRow("displejOdmietaSpojenie")
            << QStringList{} << QStringList{QStringLiteral("DISPLAY=:97531")};
        QTest::newRow("displejOdmietaSpojenieSoSuborom")
            << QStringList{subor} << QStringList{QStringLiteral("DISPLAY=:97531")};
    }
    void bezDispleja()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(QStringList, prostredie);
        const Beh beh = Spusti(argumenty, prostredie);
        // Status 2, the one exact line on standard error and nothing on standard output, with or
        // without a file.
        QCOMPARE(beh.kod, 2);
        QCOMPARE(beh.chyby,
                 QStringLiteral("talvenix: okno programu potrebuje grafický displej, ale žiadny "
                                "nie je dostupný; čo beží aj bez neho, vypíše talvenix --help.\n"));
        QVERIFY(beh.vystup.isEmpty());
    }

    // Texts that look like formulas stay texts in the spreadsheet; control
    // characters and the code page's undefined bytes reach neither output.
    void vzorceARiadiaceZnaky()
    {
        // The construction line gets a formula, the entry line a sign and an ESC sequence.
        QTemporaryDir dir;
        const QString vzorec = dir.filePath(QStringLiteral("vzorec.kr1"));
        QVERIFY(KopiaSTextami(vzorec, "=HYPERLINK(\"http://x\";\"y\")", "-2+3\x1b[31m"));
        // The file name itself carries ESC and BEL.
        const QString riadiaci = dir.filePath(QStringLiteral("riadiaci\x1b]0;x\x07.kr1"));
        // \x81 is a byte the code page leaves undefined; the entry starts with a tab.
        QVERIFY(KopiaSTextami(riadiaci, "@SUM(A1)\x81", "\tTab"));
        QVERIFY(QFile::copy(kSubory + QStringLiteral("/bez_mo.kr1"),
                            dir.filePath(QStringLiteral("bez\x1b[2Jmo.kr1"))));

        const Beh beh = Spusti({QStringLiteral("--suhrn"), vzorec, riadiaci,
                                dir.filePath(QStringLiteral("bez\x1b[2Jmo.kr1"))});

        // 1 from the refused bez_mo copy; the other two are read and computed.
        QCOMPARE(beh.kod, 1);
        const QString nahrada = QString(QChar(0xFFFD));
        const QStringList riadky = QString::fromUtf8(beh.vystup).split(u'\n', Qt::SkipEmptyParts);
        // Header and three rows: the refused file still has its row.
        QCOMPARE(riadky.size(), 4);
        const QStringList prvy = PoliaCsv(riadky.at(1));
        QCOMPARE(prvy.at(1), QStringLiteral("'=HYPERLINK(\"http://x\";\"y\")"));
        // ESC is replaced by U+FFFD and the leading '-' gets an apostrophe.
        QCOMPARE(prvy.at(2), QStringLiteral("'-2+3") + nahrada + QStringLiteral("[31m"));
        const QStringList druhy = PoliaCsv(riadky.at(2));
        QCOMPARE(druhy.at(0), dir.filePath(QStringLiteral("riadiaci")) + nahrada +
                                  QStringLiteral("]0;x") + nahrada + QStringLiteral(".kr1"));
        QCOMPARE(druhy.at(1), QStringLiteral("'@SUM(A1)") + nahrada);
        // A leading tab becomes U+FFFD and the field still gets the apostrophe.
        QCOMPARE(druhy.at(2), QStringLiteral("'") + nahrada + QStringLiteral("Tab"));
        // Numbers stay numbers, a negative one too.
        for (const QStringList& polia : {prvy, druhy})
            for (qsizetype i = 3; i < polia.size() - 1; ++i)
                QVERIFY2(!polia.at(i).startsWith(u'\''), qPrintable(polia.at(i)));
        QCOMPARE(PoliaCsv(riadky.at(3)).at(0),
                 dir.filePath(QStringLiteral("bez")) + nahrada + QStringLiteral("[2Jmo.kr1"));
        QVERIFY2(beh.chyby.startsWith(QStringLiteral("varovanie: ") +
                                      dir.filePath(QStringLiteral("bez")) + nahrada +
                                      QStringLiteral("[2Jmo.kr1: ")),
                 qPrintable(beh.chyby));

        // Neither stream may hold a character below space other than '\n', or one in 0x7F–0x9F; so
        // '\r' is not allowed without --excel.
        for (const QByteArray& vystup : {beh.vystup, beh.chyby.toUtf8()}) {
            const QString text = QString::fromUtf8(vystup);
            for (const QChar c : text)
                QVERIFY2(c == u'\n' || !(c < u' ' || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)),
                         qPrintable(QString::number(c.unicode(), 16)));
        }
    }

    // A refused file writes no protocol, so the next file of that name takes
    // the path; the one after it is still turned away.
    void rovnakeMenoPoOdmietnutom()
    {
        // Three inputs all named vjazd.kr1 in folders a, b and c, with the temp folder as the
        // protocol folder.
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
        // 2 because the error for the third outranks the warning for the first.
        QCOMPARE(beh.kod, 2);
        const QStringList riadky = beh.chyby.split(u'\n', Qt::SkipEmptyParts);
        // Exactly two lines: the warning for a, the error for c; b writes quietly.
        QCOMPARE(riadky.size(), 2);
        QVERIFY2(riadky.at(0).startsWith(QStringLiteral("varovanie: ") + odmietnuty),
                 qPrintable(beh.chyby));
        // The error names the protocol path and the file that already wrote it.
        QCOMPARE(riadky.at(1), QStringLiteral("chyba: ") + treti + QStringLiteral(": Protokol ") +
                                   koren.filePath(QStringLiteral("vjazd.pdf")) +
                                   QStringLiteral(" už zapísal súbor ") + druhy + u'.');
        QVERIFY(QFile::exists(koren.filePath(QStringLiteral("vjazd.pdf"))));
    }

    // The command line limits a file's values as the window's fields do; the
    // fields' ranges are drawn in the form, so they are checked against it.
    void rozsahyPoliAkoVOkne_data()
    {
        // One row per field name; the three intensity fields share one range and the four vehicle
        // counts another.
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
        // A window with no file opened, as its fields come from the form.
        FalosneDialogy dialogy;
        Program program(*qApp, &dialogy);
        const auto* p = program.Hlavne().findChild<CisloPole*>(pole);
        QVERIFY(p);
        // QCOMPARE on doubles compares fuzzily, so tiny rounding differences in the form's values
        // still pass.
        QCOMPARE(p->minimum(), najmensia);
        QCOMPARE(p->maximum(), najvacsia);
        QCOMPARE(p->decimals(), desatinne);
    }

    // Both --version and --help end with status 0; the version output is compared byte for byte,
    // its final newline included.
    void verziaAPomoc()
    {
        const Beh verzia = Spusti({QStringLiteral("--version")});
        QCOMPARE(verzia.kod, 0);
        QCOMPARE(verzia.vystup, QByteArray("TALVENIX 1.2\n"));
        const Beh pomoc = Spusti({QStringLiteral("--help")});
        QCOMPARE(pomoc.kod, 0);
        const QString text = QString::fromUtf8(pomoc.vystup);
        // Each option with its argument placeholder must appear in the help text.
        for (const char* volba :
             {"--pdf VÝSTUP.pdf", "--pdf-priecinok PRIEČINOK", "--suhrn", "--excel", "--version"})
            QVERIFY2(text.contains(QString::fromUtf8(volba)), volba);
        QVERIFY(text.startsWith(QStringLiteral("Použitie:")));
    }
};

// Creates the QApplication that Program reaches through qApp and runs the slots; the moc include
// is required because a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestPrikazovyRiadok)
#include "test_prikazovy_riadok.moc"
