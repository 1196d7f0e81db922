// Printing through a real CUPS queue whose device writes PDF files: the job
// arrives as one page that holds the protocol.
#include "NastrojePoppler.h"
#include "TlacProtokol.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>
#include <QThread>

class TestTlacovaRada : public QObject {
    Q_OBJECT

    QString rada;
    // Folder the queue's device writes its PDF files into; its path is set at build time through
    // TALVENIX_VYSTUP_RADY.
    QDir vystup{QStringLiteral(TALVENIX_VYSTUP_RADY)};

private slots:
    void initTestCase()
    {
        const QString stav = QStringLiteral(TALVENIX_STAV_RADY);
        // The set-up leaves a "dovod" file when it could not create a queue, and its text becomes
        // the skip message. The test is then skipped, not failed.
        QFile dovod(stav + "/dovod");
        if (dovod.open(QIODevice::ReadOnly))
            QSKIP(
                qPrintable("no print queue here: " + QString::fromUtf8(dovod.readAll()).trimmed()));
        QFile pripravena(stav + "/pripravena");
        QVERIFY2(pripravena.open(QIODevice::ReadOnly), "the queue's set-up did not run");
        // "pripravena" holds the queue's name. It is trimmed so that a trailing newline does not
        // become part of the printer name.
        rada = QString::fromUtf8(pripravena.readAll()).trimmed();
        QVERIFY(!rada.isEmpty());
        QVERIFY2(MaNastroj("pdfinfo") && MaNastroj("pdftotext"), "poppler-utils are missing");
    }

    void tlacJednejStrany()
    {
        // If the queue is not listed, the failure message shows every printer name Qt does see.
        QVERIFY2(QPrinterInfo::availablePrinterNames().contains(rada),
                 qPrintable(QPrinterInfo::availablePrinterNames().join(", ")));
        // Earlier PDFs are removed so that the one file counted below can only come from this job.
        vystup.mkpath(".");
        for (const QString& f : vystup.entryList({"*.pdf"}, QDir::Files))
            vystup.remove(f);

        QPrinter tlaciaren(QPrinter::HighResolution);
        tlaciaren.setPrinterName(rada);
        // NativeFormat means the job goes to the system queue, not to a PDF file that Qt writes
        // itself.
        QCOMPARE(tlaciaren.outputFormat(), QPrinter::NativeFormat);
        QVERIFY(tlaciaren.isValid());
        // The comma separator passed below is why Mo 350 is expected as "350,0", and Kmax 1235.5
        // is expected to print as "1236".
        Zadanie z;
        z.Stavba = "Tlačová skúška";
        z.Mo = 350;
        Vysledky v;
        v.Kmax = 1235.5;
        v.Kvalita = "E";
        TlacProtokol(tlaciaren, z, v, ",");

        // The device writes the file while the job runs; wait until the
        // reader takes it whole, a few seconds at most.
        QString pdf;
        QByteArray info;
        const QDeadlineTimer limit(30000);
        while (!limit.hasExpired()) {
            const QStringList subory = vystup.entryList({"*.pdf"}, QDir::Files);
            if (!subory.isEmpty()) {
                pdf = vystup.filePath(subory.first());
                // An empty result from pdfinfo means the file is not readable whole yet, so the
                // loop tries again 100 ms later until the 30 s limit runs out.
                info = Spusti("pdfinfo", {pdf});
                if (!info.isEmpty())
                    break;
            }
            QThread::msleep(100);
        }
        QVERIFY2(!info.isEmpty(), "no PDF came out of the print queue");
        // Exactly one file: the print must produce a single PDF.
        QCOMPARE(vystup.entryList({"*.pdf"}, QDir::Files).size(), 1);
        QCOMPARE(PolozkaPdfinfo(info, "Pages"), QStringLiteral("1"));
        // "-" makes pdftotext write the text to standard output, which Spusti returns.
        const QString text = QString::fromUtf8(Spusti("pdftotext", {"-layout", pdf, "-"}));
        QVERIFY2(text.contains("(PROTOKOL)"), qPrintable(text));
        QVERIFY2(text.contains("POSÚDENIE KAPACITY VJAZDU MALEJ OKRUŽNEJ KRIŽOVATKY"),
                 qPrintable(text));
        QVERIFY2(text.contains("1236"), qPrintable(text));
        QVERIFY2(text.contains("350,0"), qPrintable(text));
    }
};

QTEST_MAIN(TestTlacovaRada)
#include "test_tlacova_rada.moc"
