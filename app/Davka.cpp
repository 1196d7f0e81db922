#include "Davka.h"

#include "ExportujPdf.h"
#include "PrikazovyRiadok.h"
#include "Suhrn.h"
#include "TextVystupu.h"
#include "TotoznostSuboru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <cstdio>
#include <string>
#include <vector>

namespace {

void Vypis(std::FILE* kam, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), kam);
}

// A line of the program's own on standard error; the names in it are the user's.
void VypisChybu(const std::string& text)
{
    Vypis(stderr, BezRiadiacichZnakov("chyba: " + text, false) + '\n');
}

std::filesystem::path Cesta(const QString& subor)
{
    return std::filesystem::path(QFile::encodeName(subor).toStdString());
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

// An output that is an input under this or another name (a link, a hard link)
// would overwrite that input: the first such pair, said in a sentence; empty when none.
std::string VystupNaVstupe(const Prikaz& p)
{
    std::vector<TotoznostSuboru> vstupy;
    for (const QString& subor : p.Subory)
        vstupy.push_back(ZistiTotoznost(Cesta(subor)));
    for (const QString& subor : p.Subory) {
        const QString pdf = CestaProtokolu(p, subor);
        if (pdf.isEmpty())
            continue;
        const TotoznostSuboru vystup = ZistiTotoznost(Cesta(pdf));
        for (qsizetype i = 0; i < p.Subory.size(); ++i)
            if (vystup.TenIstySubor(vstupy[static_cast<std::size_t>(i)]))
                return "protokol " + pdf.toStdString() + " je ten istý súbor ako vstup " +
                       p.Subory.at(i).toStdString() + "; nezapíše sa nič";
    }
    return {};
}

} // namespace

int SpustiDavku(const Prikaz& p)
{
    // The decimal separator the window's grid uses in these settings.
    const std::string oddelovac = QLocale().decimalPoint().toStdString();
    const std::string_view koniecRiadku = p.Excel ? "\r\n" : "\n";

    if (!p.PdfPriecinok.isEmpty() && !QFileInfo(p.PdfPriecinok).isDir()) {
        VypisChybu(p.PdfPriecinok.toStdString() + ": priečinok neexistuje");
        return kKodChybaSuboru;
    }
    if (const std::string chyba = VystupNaVstupe(p); !chyba.empty()) {
        VypisChybu(chyba);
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
        PosudenieSuboru posudenie = PosudSubor(Cesta(subor), subor.toStdString(), oddelovac);
        const QString pdf = CestaProtokolu(p, subor);
        // A refused computation leaves old results: they get no protocol.
        if (!pdf.isEmpty() && posudenie.Chyba.empty() && posudenie.vypocet.Vykonany) {
            const QString kluc = QFileInfo(pdf).absoluteFilePath();
            if (zapisane.contains(kluc)) {
                posudenie.ChybaVystupu = "Protokol " + pdf.toStdString() + " už zapísal súbor " +
                                         zapisane.value(kluc).toStdString() + ".";
            } else {
                try {
                    ExportujPdf(pdf, posudenie.zadanie, posudenie.vysledky, oddelovac);
                    zapisane.insert(kluc, subor);
                } catch (const ChybaExportuPdf& chyba) {
                    // The file was read and computed: its line keeps its numbers.
                    posudenie.ChybaVystupu = chyba.what();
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
        VypisChybu("tabuľka sa nedá vypísať");
        return kKodChybaSuboru;
    }
    return KodUkoncenia(posudenia);
}
