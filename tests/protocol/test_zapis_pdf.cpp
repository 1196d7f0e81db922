// The protocol's PDF on disk, from the export and from printing into a file:
// an earlier file is replaced only by a complete one, and a failure is told in
// Slovak with the path and the reason.
#include "ExportujPdf.h"
#include "NastrojePoppler.h"
#include "PlnyDisk.h"
#include "Priklady.h"
#include "TlacProtokol.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <functional>
#include <optional>

namespace {

// The two ways the protocol reaches a PDF file; every failure case below is run with both of them.
enum class Prikaz { Export, TlacDoSuboru };
enum class Pripad { ChybajuciPriecinok, CestaJePriecinok, SuborLenNaCitanie, PlnyDisk };

// The earlier file's content is not a PDF, so any new output differs from it byte for byte.
const QByteArray kStary = "stary protokol, nie PDF";

// Writes the example protocol to cesta by either command, both with "," as the decimal separator.
// A failure is expected as a std::runtime_error, which the callers catch or expect.
void Zapis(Prikaz prikaz, const QString& cesta)
{
    if (prikaz == Prikaz::Export) {
        ExportujPdf(cesta.toStdString(), PrikladProtokolu(), VysledkyProtokolu(), ",");
        return;
    }
    QPrinter tlaciaren(QPrinter::HighResolution);
    tlaciaren.setOutputFormat(QPrinter::PdfFormat);
    tlaciaren.setOutputFileName(cesta);
    TlacProtokol(tlaciaren, PrikladProtokolu(), VysledkyProtokolu(), ",");
}

// The part of the message that depends on the command. It ends with the opening Slovak quote, and
// the path follows it.
QString Predpona(Prikaz prikaz)
{
    return prikaz == Prikaz::Export ? QStringLiteral("Protokol sa nepodarilo uložiť do súboru „")
                                    : QStringLiteral("Protokol sa nepodarilo vytlačiť do súboru „");
}

QByteArray Bajty(const QString& cesta)
{
    QFile subor(cesta);
    // A file that cannot be opened gives an empty array, which never equals kStary.
    return subor.open(QIODevice::ReadOnly) ? subor.readAll() : QByteArray();
}

void Uloz(const QString& cesta, const QByteArray& obsah)
{
    QFile subor(cesta);
    QVERIFY(subor.open(QIODevice::WriteOnly));
    subor.write(obsah);
}

QStringList Mena(const QString& priecinok)
{
    // Hidden entries are listed too, so a temporary file left beside the protocol would show up in
    // the comparison.
    QStringList mena =
        QDir(priecinok).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    // The filler file that PlnyDisk uses to fill the disk is not counted as a leftover.
    mena.removeAll(QString::fromLatin1(PlnyDisk::kVypln));
    return mena;
}

} // namespace

Q_DECLARE_METATYPE(Prikaz)
Q_DECLARE_METATYPE(Pripad)

class TestZapisPdf : public QObject {
    Q_OBJECT

private slots:
    void zlyhanie_data()
    {
        QTest::addColumn<Prikaz>("prikaz");
        QTest::addColumn<Pripad>("pripad");
        const std::pair<const char*, Prikaz> prikazy[] = {
            {"export", Prikaz::Export}, {"print into a file", Prikaz::TlacDoSuboru}};
        const std::pair<const char*, Pripad> pripady[] = {
            {"missing folder", Pripad::ChybajuciPriecinok},
            {"path is a folder", Pripad::CestaJePriecinok},
            {"read-only file", Pripad::SuborLenNaCitanie},
            {"full disk", Pripad::PlnyDisk},
        };
        // Eight rows, one for every command and case pair, named like "export, full disk".
        for (const auto& [menoPrikazu, prikaz] : prikazy)
            for (const auto& [menoPripadu, pripad] : pripady)
                QTest::addRow("%s, %s", menoPrikazu, menoPripadu) << prikaz << pripad;
    }

    void zlyhanie()
    {
        QFETCH(Prikaz, prikaz);
        QFETCH(Pripad, pripad);
        QTemporaryDir tmp;
        const QString priecinok = tmp.filePath("disk");
        QVERIFY(QDir().mkdir(priecinok));
        std::optional<PlnyDisk> disk;
        // Only the full-disk case creates a PlnyDisk over the folder, and it does so before the
        // earlier file is saved into it.
        if (pripad == Pripad::PlnyDisk)
            disk.emplace(QFile::encodeName(priecinok).toStdString());
        const QString stary = priecinok + "/protokol.pdf";
        // Every case starts with the earlier file in place, so each case can check that a failed
        // write leaves that file alone.
        Uloz(stary, kStary);

        QString cesta = stary;
        QString dovod;
        // These are the names expected afterwards. In the folder case, "priecinok.pdf" is put
        // first because QDir lists the names sorted.
        QStringList mena{"protokol.pdf"};
        switch (pripad) {
        case Pripad::ChybajuciPriecinok:
            cesta = priecinok + "/nie je/protokol.pdf";
            dovod = "priečinok neexistuje";
            break;
        case Pripad::CestaJePriecinok:
            cesta = priecinok + "/priecinok.pdf";
            QVERIFY(QDir().mkdir(cesta));
            mena.prepend("priecinok.pdf");
            dovod = "je to priečinok";
            break;
        case Pripad::SuborLenNaCitanie:
            // With read permission only, replacing the file must fail with the "prístup
            // zamietnutý" reason.
            QVERIFY(QFile::setPermissions(stary,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            dovod = "prístup zamietnutý";
            break;
        case Pripad::PlnyDisk:
            disk->Zapln();
            // The expected reason comes from PlnyDisk, not from a fixed string.
            dovod = QString::fromStdString(disk->Dovod());
            break;
        }

        QString sprava;
        try {
            Zapis(prikaz, cesta);
        } catch (const std::runtime_error& e) {
            sprava = QString::fromUtf8(e.what());
        }
        // The full disk is released before the checks. For that case, the earlier file is checked
        // in plnyDiskNechaPredoslySubor instead.
        disk.reset();

        // For example, an export into the missing folder expects the export prefix, then
        // "…/disk/nie je/protokol.pdf" in native separators, then "“: priečinok neexistuje".
        QCOMPARE(sprava, Predpona(prikaz) + QDir::toNativeSeparators(cesta) + "“: " + dovod);
        if (pripad != Pripad::PlnyDisk) {
            QCOMPARE(Bajty(stary), kStary);
            QCOMPARE(Mena(priecinok), mena);
        }
    }

    // On a full disk the earlier file is checked while the disk is still there.
    void plnyDiskNechaPredoslySubor_data()
    {
        QTest::addColumn<Prikaz>("prikaz");
        QTest::newRow("export") << Prikaz::Export;
        QTest::newRow("print into a file") << Prikaz::TlacDoSuboru;
    }
    void plnyDiskNechaPredoslySubor()
    {
        QFETCH(Prikaz, prikaz);
        QTemporaryDir tmp;
        const QString priecinok = tmp.filePath("disk");
        QVERIFY(QDir().mkdir(priecinok));
        PlnyDisk disk(QFile::encodeName(priecinok).toStdString());
        const QString cesta = priecinok + "/protokol.pdf";
        Uloz(cesta, kStary);
        disk.Zapln();
        // This only checks that the exception is thrown; its message is checked in zlyhanie.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, Zapis(prikaz, cesta));
        QCOMPARE(Bajty(cesta), kStary);
        QCOMPARE(Mena(priecinok), QStringList{"protokol.pdf"});
    }

    // A complete file takes the earlier one's place and keeps its rights.
    void nahradenie_data() { plnyDiskNechaPredoslySubor_data(); }
    void nahradenie()
    {
        QFETCH(Prikaz, prikaz);
        QTemporaryDir tmp;
        const QString cesta = tmp.filePath("protokol.pdf");
        Uloz(cesta, kStary);
        // Mode 0640 is set on the earlier file so that the replacement can be checked for keeping
        // it.
        QVERIFY(
            QFile::setPermissions(cesta, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        Zapis(prikaz, cesta);
        QVERIFY(Bajty(cesta).startsWith("%PDF-"));
        // The file must end with the %%EOF marker after trailing whitespace is trimmed, which
        // rules out a truncated file.
        QVERIFY(Bajty(cesta).trimmed().endsWith("%%EOF"));
        struct stat s {};
        QCOMPARE(::stat(QFile::encodeName(cesta).constData(), &s), 0);
        // Masking with 07777 drops the file-type bits of st_mode and leaves only the permission
        // bits.
        QCOMPARE(s.st_mode & 07777, 0640u);
        // Only the protocol is left, so no temporary file of the write remains.
        QCOMPARE(Mena(tmp.path()), QStringList{"protokol.pdf"});
        // The page count is checked only where pdfinfo is installed.
        if (MaNastroj("pdfinfo"))
            QCOMPARE(PolozkaPdfinfo(Spusti("pdfinfo", {cesta}), "Pages"), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestZapisPdf)
#include "test_zapis_pdf.moc"
