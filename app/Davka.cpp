#include "Davka.h"

#include "BezpecnyZapis.h"
#include "ExportujPdf.h"
#include "PoradovaMapa.h"
#include "PrikazovyRiadok.h"
#include "Suhrn.h"
#include "TextVystupu.h"
#include "TotoznostSuboru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QThread>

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

// The key two files' protocols share when they would overwrite each other.
QString KlucProtokolu(const QString& pdf)
{
    return pdf.isEmpty() ? QString() : QFileInfo(pdf).absoluteFilePath();
}

// A refused computation leaves old results: they get no protocol.
bool DostaneProtokol(const PosudenieSuboru& posudenie)
{
    return posudenie.Chyba.empty() && posudenie.vypocet.Vykonany;
}

void ZapisProtokol(const QString& pdf, PosudenieSuboru& posudenie, std::string_view oddelovac)
{
    try {
        ExportujPdf(pdf, posudenie.zadanie, posudenie.vysledky, oddelovac);
    } catch (const ChybaExportuPdf& chyba) {
        // The file was read and computed: its line keeps its numbers.
        posudenie.ChybaVystupu = chyba.what();
    }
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

    // Two files of one name in different folders would overwrite each other's
    // protocol: the first of them that writes one keeps the path. Whether an
    // earlier one did is known only in the files' order, so those files write
    // their protocols there; every other file writes its own at once.
    const auto pocet = static_cast<std::size_t>(p.Subory.size());
    std::vector<QString> protokoly(pocet);
    std::vector<char> spolocnaCesta(pocet, 0);
    {
        QHash<QString, std::size_t> prvy;
        for (std::size_t i = 0; i < pocet; ++i) {
            protokoly[i] = CestaProtokolu(p, p.Subory.at(static_cast<qsizetype>(i)));
            const QString kluc = KlucProtokolu(protokoly[i]);
            if (kluc.isEmpty())
                continue;
            if (const auto it = prvy.constFind(kluc); it != prvy.cend())
                spolocnaCesta[i] = spolocnaCesta[*it] = 1;
            else
                prvy.insert(kluc, i);
        }
    }

    // Line by line, so that a long run shows how far it got.
    if (p.Suhrn)
        Vypis(stdout, (p.Excel ? "\xEF\xBB\xBF" : "") + HlavickaSuhrnu(koniecRiadku));
    std::vector<PosudenieSuboru> posudenia;
    posudenia.reserve(pocet);
    QHash<QString, QString> zapisane;
    {
        const SpolocneUlozeniePriecinkov priecinky;
        const auto posud = [&](std::size_t i) {
            const QString& subor = p.Subory.at(static_cast<qsizetype>(i));
            PosudenieSuboru posudenie = PosudSubor(Cesta(subor), subor.toStdString(), oddelovac);
            if (!protokoly[i].isEmpty() && !spolocnaCesta[i] && DostaneProtokol(posudenie))
                ZapisProtokol(protokoly[i], posudenie, oddelovac);
            return posudenie;
        };
        const auto odovzdaj = [&](std::size_t i, PosudenieSuboru posudenie) {
            const QString& subor = p.Subory.at(static_cast<qsizetype>(i));
            const QString& pdf = protokoly[i];
            if (spolocnaCesta[i] && DostaneProtokol(posudenie)) {
                const QString kluc = KlucProtokolu(pdf);
                if (zapisane.contains(kluc)) {
                    posudenie.ChybaVystupu = "Protokol " + pdf.toStdString() +
                                             " už zapísal súbor " +
                                             zapisane.value(kluc).toStdString() + ".";
                } else {
                    ZapisProtokol(pdf, posudenie, oddelovac);
                    if (posudenie.ChybaVystupu.empty())
                        zapisane.insert(kluc, subor);
                }
            }
            for (const std::string& hlasenie : HlaseniaSuboru(posudenie))
                Vypis(stderr, hlasenie + '\n');
            if (p.Suhrn)
                Vypis(stdout, RiadokSuhrnu(posudenie, oddelovac, koniecRiadku));
            posudenia.push_back(std::move(posudenie));
        };
        // One worker a core: the protocols are drawn and written side by side.
        PoradovaMapa(pocet, static_cast<unsigned>(QThread::idealThreadCount()), posud, odovzdaj);
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        VypisChybu("tabuľka sa nedá vypísať");
        return kKodChybaSuboru;
    }
    return KodUkoncenia(posudenia);
}
