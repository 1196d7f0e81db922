#include "Davka.h"

#include "BezpecnyZapis.h"
#include "CielOdkazu.h"
#include "ExportujPdf.h"
#include "MenoSuboru.h"
#include "Oddelovac.h"
#include "PdfKrizovatky.h"
#include "PoradovaMapa.h"
#include "PrikazovyRiadok.h"
#include "Pripona.h"
#include "SuborKrizovatky.h"
#include "Suhrn.h"
#include "SuhrnKrizovatky.h"
#include "TextVystupu.h"
#include "TotoznostSuboru.h"
#include "ZUtf8.h"
#include "ZapisZosita.h"
#include "ZositStudie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <cstdio>
#include <optional>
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
    // A name that Windows also takes; a file's name that leaves none gives "protokol".
    std::string meno = MenoSuboru(QFileInfo(subor).completeBaseName().toStdString());
    if (meno.empty())
        meno = "protokol";
    return QDir(p.PdfPriecinok).filePath(ZUtf8(meno + std::string(kPriponaPdf)));
}

// The key two files' protocols share when they would overwrite each other:
// also names that differ in case alone, which are one file on Windows.
QString KlucProtokolu(const QString& pdf)
{
    return pdf.isEmpty() ? QString()
                         : QString::fromStdString(
                               BezVelkosti(QFileInfo(pdf).absoluteFilePath().toStdString()));
}

// One file of the run: a ".kr1" assessment, or a roundabout that gives a line
// for each arm and one protocol of all its entries.
struct SuborDavky {
    PosudenieSuboru posudenie;
    std::optional<PosudenieKrizovatkySuboru> krizovatka;
    // Why the roundabout's protocol was not written; its arms keep their lines.
    std::string chybaProtokoluKrizovatky;
};

SuborDavky Posud(const QString& subor, std::string_view oddelovac)
{
    const std::filesystem::path cesta = Cesta(subor);
    SuborDavky s;
    if (JeSuborKrizovatky(subor.toStdString()))
        s.krizovatka = PosudSuborKrizovatky(cesta, subor.toStdString(), oddelovac);
    else
        s.posudenie = PosudSubor(cesta, subor.toStdString(), oddelovac);
    return s;
}

// A refused computation leaves old results, and a refused entry would leave
// the roundabout's protocol without its page: they get no protocol.
bool DostaneProtokol(const SuborDavky& s)
{
    if (s.krizovatka)
        return VsetkyVjazdyVypocitane(*s.krizovatka);
    return s.posudenie.Chyba.empty() && s.posudenie.vypocet.Vykonany;
}

std::string& ChybaProtokolu(SuborDavky& s)
{
    return s.krizovatka ? s.chybaProtokoluKrizovatky : s.posudenie.ChybaVystupu;
}

void ZapisProtokol(const QString& pdf, SuborDavky& s, std::string_view oddelovac)
{
    try {
        if (s.krizovatka)
            ExportujPdfKrizovatky(Cesta(pdf), s.krizovatka->projekt, s.krizovatka->stavy,
                                  oddelovac);
        else
            ExportujPdf(Cesta(pdf), s.posudenie.zadanie, s.posudenie.vysledky, oddelovac);
    } catch (const ChybaExportuPdf& chyba) {
        // The file was read and computed: its lines keep their numbers.
        ChybaProtokolu(s) = chyba.what();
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

// An output whose links lead to an assessment or a roundabout would take that
// file's place, as the name of one would: the first such, said in a
// sentence; empty when none.
std::string OdkazNaPosudenie(const Prikaz& p)
{
    for (const QString& subor : p.Subory) {
        const QString pdf = CestaProtokolu(p, subor);
        if (pdf.isEmpty())
            continue;
        const std::filesystem::path ciel = CielOdkazu(Cesta(pdf));
        const QString meno = QFile::decodeName(QByteArray::fromStdString(ciel.string()));
        if (meno.endsWith(ZUtf8(kPriponaPosudenia), Qt::CaseInsensitive) ||
            meno.endsWith(ZUtf8(kPriponaKrizovatky), Qt::CaseInsensitive))
            return "protokol " + pdf.toStdString() + " je odkaz na súbor " + ciel.string() +
                   "; nezapíše sa nič";
    }
    return {};
}

} // namespace

int SpustiDavku(const Prikaz& p)
{
    // The decimal separator the window's grid uses in these settings.
    const std::string oddelovac = DesatinnyOddelovacUtf8();
    const std::string_view koniecRiadku = p.Excel ? "\r\n" : "\n";

    if (!p.PdfPriecinok.isEmpty() && !QFileInfo(p.PdfPriecinok).isDir()) {
        VypisChybu(p.PdfPriecinok.toStdString() + ": priečinok neexistuje");
        return kKodChybaSuboru;
    }
    if (const std::string chyba = VystupNaVstupe(p); !chyba.empty()) {
        VypisChybu(chyba);
        return kKodChybaSuboru;
    }
    // A name given on the command line is refused as its target's name would
    // be; a folder's protocols as files that cannot be written.
    if (const std::string chyba = OdkazNaPosudenie(p); !chyba.empty()) {
        VypisChybu(chyba);
        return p.Pdf.isEmpty() ? kKodChybaSuboru : kKodChybnyPrikaz;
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
    bool chybaProtokoluKrizovatky = false;
    {
        const SpolocneUlozeniePriecinkov priecinky;
        const auto posud = [&](std::size_t i) {
            SuborDavky s = Posud(p.Subory.at(static_cast<qsizetype>(i)), oddelovac);
            if (!protokoly[i].isEmpty() && !spolocnaCesta[i] && DostaneProtokol(s))
                ZapisProtokol(protokoly[i], s, oddelovac);
            return s;
        };
        const auto odovzdaj = [&](std::size_t i, SuborDavky s) {
            const QString& subor = p.Subory.at(static_cast<qsizetype>(i));
            const QString& pdf = protokoly[i];
            if (spolocnaCesta[i] && DostaneProtokol(s)) {
                const QString kluc = KlucProtokolu(pdf);
                if (zapisane.contains(kluc)) {
                    ChybaProtokolu(s) = "Protokol " + pdf.toStdString() + " už zapísal súbor " +
                                        zapisane.value(kluc).toStdString() + ".";
                } else {
                    ZapisProtokol(pdf, s, oddelovac);
                    if (ChybaProtokolu(s).empty())
                        zapisane.insert(kluc, subor);
                }
            }
            // A roundabout gives a line for each arm, in the arms' order.
            std::vector<PosudenieSuboru> riadky;
            if (s.krizovatka)
                riadky = RiadkyKrizovatky(*s.krizovatka);
            else
                riadky.push_back(std::move(s.posudenie));
            for (PosudenieSuboru& posudenie : riadky) {
                for (const std::string& hlasenie : HlaseniaSuboru(posudenie))
                    Vypis(stderr, hlasenie + '\n');
                if (p.Suhrn)
                    Vypis(stdout, RiadokSuhrnu(posudenie, oddelovac, koniecRiadku));
                posudenia.push_back(std::move(posudenie));
            }
            if (!s.chybaProtokoluKrizovatky.empty()) {
                VypisChybu(subor.toStdString() + ": " + s.chybaProtokoluKrizovatky);
                chybaProtokoluKrizovatky = true;
            }
        };
        // One worker a core: the protocols are drawn and written side by side.
        PoradovaMapa(pocet, static_cast<unsigned>(QThread::idealThreadCount()), posud, odovzdaj);
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        VypisChybu("tabuľka sa nedá vypísať");
        return kKodChybaSuboru;
    }
    if (!p.Zosit.isEmpty()) {
        try {
            ZapisZosit(Cesta(p.Zosit), ZositSuhrnu(posudenia, oddelovac));
        } catch (const ChybaSuboru& chyba) {
            VypisChybu(chyba.what());
            return kKodChybaSuboru;
        }
    }
    return chybaProtokoluKrizovatky ? kKodChybaSuboru : KodUkoncenia(posudenia);
}
