#include "Davka.h"

#include "ExportujPdf.h"
#include "PdfKrizovatky.h"
#include "PrikazovyRiadok.h"
#include "Suhrn.h"
#include "SuhrnKrizovatky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

void Vypis(std::FILE* kam, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), kam);
}

// The protocol's path for a file, or an empty one when it gets none.
QString CestaProtokolu(const Prikaz& p, const QString& subor)
{
    if (!p.Pdf.isEmpty())
        return p.Pdf;
    if (p.PdfPriecinok.isEmpty())
        return {};
    return QDir(p.PdfPriecinok)
        .filePath(QFileInfo(subor).completeBaseName() + QStringLiteral(".pdf"));
}

// Writes one file's protocol unless an earlier file of the run wrote that
// path; returns why it was not written, empty when it was.
std::string ZapisProtokol(const QString& pdf, const QString& subor,
                          QHash<QString, QString>& zapisane, const std::function<void()>& exportuj)
{
    // Two files of one name in different folders would overwrite each other's protocol.
    const QString kluc = QFileInfo(pdf).absoluteFilePath();
    if (zapisane.contains(kluc))
        return "Protokol " + pdf.toStdString() + " už zapísal súbor " +
               zapisane.value(kluc).toStdString() + ".";
    try {
        exportuj();
    } catch (const ChybaExportuPdf& chyba) {
        return chyba.what();
    }
    zapisane.insert(kluc, subor);
    return {};
}

// A roundabout's file: a line and the messages for each arm, and one PDF of
// the whole roundabout. Returns false when that PDF failed; the arms keep
// their lines, which the failure does not change.
bool SpracujKrizovatku(const QString& subor, const QString& pdf, const std::string& oddelovac,
                       std::string_view koniecRiadku, bool suhrn, QHash<QString, QString>& zapisane,
                       std::vector<PosudenieSuboru>& posudenia)
{
    const PosudenieKrizovatkySuboru k =
        PosudSuborKrizovatky(std::filesystem::path(QFile::encodeName(subor).toStdString()),
                             subor.toStdString(), oddelovac);
    std::string chybaPdf;
    // A refused entry would leave the protocol without its page: no protocol then.
    if (!pdf.isEmpty() && VsetkyVjazdyVypocitane(k))
        chybaPdf = ZapisProtokol(pdf, subor, zapisane, [&] {
            ExportujPdfKrizovatky(pdf, k.krizovatka, k.posudenie, oddelovac);
        });
    for (PosudenieSuboru& riadok : RiadkyKrizovatky(k)) {
        for (const std::string& hlasenie : HlaseniaSuboru(riadok))
            Vypis(stderr, hlasenie + '\n');
        if (suhrn)
            Vypis(stdout, RiadokSuhrnu(riadok, oddelovac, koniecRiadku));
        posudenia.push_back(std::move(riadok));
    }
    if (!chybaPdf.empty())
        Vypis(stderr, "chyba: " + k.Nazov + ": " + chybaPdf + '\n');
    return chybaPdf.empty();
}

} // namespace

int SpustiDavku(const Prikaz& p)
{
    // The decimal separator the window's grid uses in these settings.
    const std::string oddelovac = QLocale().decimalPoint().toStdString();
    const std::string_view koniecRiadku = p.Excel ? "\r\n" : "\n";

    if (!p.PdfPriecinok.isEmpty() && !QFileInfo(p.PdfPriecinok).isDir()) {
        Vypis(stderr, "chyba: " + p.PdfPriecinok.toStdString() + ": priečinok neexistuje\n");
        return kKodChybaSuboru;
    }

    // Line by line, so that a long run shows how far it got.
    if (p.Suhrn)
        Vypis(stdout, (p.Excel ? "\xEF\xBB\xBF" : "") + HlavickaSuhrnu(koniecRiadku));
    std::vector<PosudenieSuboru> posudenia;
    posudenia.reserve(static_cast<std::size_t>(p.Subory.size()));
    QHash<QString, QString> zapisane;
    bool chybaProtokoluKrizovatky = false;
    for (const QString& subor : p.Subory) {
        if (JeSuborKrizovatky(subor.toStdString())) {
            chybaProtokoluKrizovatky |=
                !SpracujKrizovatku(subor, CestaProtokolu(p, subor), oddelovac, koniecRiadku,
                                   p.Suhrn, zapisane, posudenia);
            continue;
        }
        PosudenieSuboru posudenie =
            PosudSubor(std::filesystem::path(QFile::encodeName(subor).toStdString()),
                       subor.toStdString(), oddelovac);
        const QString pdf = CestaProtokolu(p, subor);
        // A refused computation leaves old results: they get no protocol.
        if (!pdf.isEmpty() && posudenie.Chyba.empty() && posudenie.vypocet.Vykonany)
            posudenie.Chyba = ZapisProtokol(pdf, subor, zapisane, [&] {
                ExportujPdf(pdf, posudenie.zadanie, posudenie.vysledky, oddelovac);
            });
        for (const std::string& hlasenie : HlaseniaSuboru(posudenie))
            Vypis(stderr, hlasenie + '\n');
        if (p.Suhrn)
            Vypis(stdout, RiadokSuhrnu(posudenie, oddelovac, koniecRiadku));
        posudenia.push_back(std::move(posudenie));
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Vypis(stderr, "chyba: tabuľka sa nedá vypísať\n");
        return kKodChybaSuboru;
    }
    return chybaProtokoluKrizovatky ? kKodChybaSuboru : KodUkoncenia(posudenia);
}
