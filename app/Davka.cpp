#include "Davka.h"

#include "ExportujPdf.h"
#include "Oddelovac.h"
#include "PrikazovyRiadok.h"
#include "Suhrn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstdio>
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

} // namespace

int SpustiDavku(const Prikaz& p)
{
    // The decimal separator the window's grid uses in these settings.
    const std::string oddelovac = DesatinnyOddelovacUtf8();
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
    // Two files of one name in different folders would overwrite each other's protocol.
    QHash<QString, QString> zapisane;
    for (const QString& subor : p.Subory) {
        PosudenieSuboru posudenie =
            PosudSubor(std::filesystem::path(QFile::encodeName(subor).toStdString()),
                       subor.toStdString(), oddelovac);
        const QString pdf = CestaProtokolu(p, subor);
        // A refused computation leaves old results: they get no protocol.
        if (!pdf.isEmpty() && posudenie.Chyba.empty() && posudenie.vypocet.Vykonany) {
            const QString kluc = QFileInfo(pdf).absoluteFilePath();
            if (zapisane.contains(kluc)) {
                posudenie.Chyba = "Protokol " + pdf.toStdString() + " už zapísal súbor " +
                                  zapisane.value(kluc).toStdString() + ".";
            } else {
                try {
                    ExportujPdf(pdf, posudenie.zadanie, posudenie.vysledky, oddelovac);
                    zapisane.insert(kluc, subor);
                } catch (const ChybaExportuPdf& chyba) {
                    posudenie.Chyba = chyba.what();
                }
            }
        }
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
    return KodUkoncenia(posudenia);
}
