/*
 * Turns the program's arguments into a Prikaz and writes the help and usage texts. RozoberPrikaz
 * parses with QCommandLineParser over the option list from Volby, and TextPomoci walks that same
 * list to print its option lines, so a new option shows up in both. The checks run in a fixed
 * order: parse failure, help, version, repeated values, whether any batch option is set, then the
 * combinations. A refused command line comes back through Chybny with druh Chyba and the message
 * in Chyba.
 */
#include "PrikazovyRiadok.h"

#include "Pripona.h"
#include "SuborKrizovatky.h"
#include "ZUtf8.h"

#include <QCommandLineParser>

namespace {

// Each name is used both to declare its option in Volby and to query the parser; the short names
// "h" and "v" appear only in Volby.
const QString kPdf = QStringLiteral("pdf");
const QString kPdfPriecinok = QStringLiteral("pdf-priecinok");
const QString kSuhrn = QStringLiteral("suhrn");
const QString kExcel = QStringLiteral("excel");
const QString kZosit = QStringLiteral("zosit");
const QString kPomoc = QStringLiteral("help");
const QString kVerzia = QStringLiteral("version");

// The options with their Slovak descriptions; QCommandLineParser's own help
// and version options would bring English texts.
QList<QCommandLineOption> Volby()
{
    return {
        QCommandLineOption(
            kPdf, QStringLiteral("Zapíše protokol posúdenia jedného súboru do súboru PDF."),
            QStringLiteral("VÝSTUP.pdf")),
        QCommandLineOption(kPdfPriecinok,
                           QStringLiteral("Zapíše protokol každého súboru do priečinka PRIEČINOK "
                                          "pod menom súboru s príponou .pdf."),
                           QStringLiteral("PRIEČINOK")),
        QCommandLineOption(kSuhrn, QStringLiteral("Vypíše tabuľku výsledkov všetkých súborov "
                                                  "(CSV, stĺpce oddelené bodkočiarkou).")),
        QCommandLineOption(kExcel, QStringLiteral("Tabuľku zapíše so značkou UTF-8 na začiatku a "
                                                  "koncami riadkov CR LF, ako ju čaká Excel.")),
        QCommandLineOption(
            kZosit,
            QStringLiteral("Zapíše tabuľku výsledkov všetkých súborov (stĺpce ako "
                           "pri --suhrn) do zošita tabuľkového procesora ZOŠIT.xlsx; "
                           "čísla ostanú číslami."),
            QStringLiteral("ZOŠIT.xlsx")),
        QCommandLineOption({QStringLiteral("h"), kPomoc}, QStringLiteral("Zobrazí túto pomoc.")),
        QCommandLineOption({QStringLiteral("v"), kVerzia},
                           QStringLiteral("Zobrazí verziu programu.")),
    };
}

Prikaz Chybny(const QString& text)
{
    // A fresh Prikaz, so an error result never carries the files or options read before the check
    // that failed.
    Prikaz p;
    p.druh = Prikaz::Druh::Chyba;
    p.Chyba = text;
    return p;
}

bool JeSuborPosudenia(const QString& cesta)
{
    return cesta.endsWith(ZUtf8(kPriponaPosudenia), Qt::CaseInsensitive) ||
           cesta.endsWith(ZUtf8(kPriponaKrizovatky), Qt::CaseInsensitive);
}

} // namespace

Prikaz RozoberPrikaz(const QStringList& argumenty)
{
    QCommandLineParser parser;
    // A single-dash word such as "-pdf" is read as "--pdf" rather than as the flags -p, -d and -f.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(Volby());
    // The empty description is never printed: TextPomoci builds its own text and never uses the
    // parser's help.
    parser.addPositionalArgument(QStringLiteral("SÚBOR.kr1"), QString());
    if (!parser.parse(argumenty)) {
        // Qt's own message would be English; the unknown option is what matters.
        const QStringList nezname = parser.unknownOptionNames();
        // When the failure names no unknown option, it is taken to be an option whose value is
        // missing.
        if (!nezname.isEmpty())
            return Chybny(QStringLiteral("neznáma voľba: ") + nezname.first());
        return Chybny(QStringLiteral("voľbe chýba hodnota"));
    }

    Prikaz p;
    // Help and version win over everything else: "--help --pdf a.pdf" prints help without checking
    // the rest.
    if (parser.isSet(kPomoc)) {
        p.druh = Prikaz::Druh::Pomoc;
        return p;
    }
    if (parser.isSet(kVerzia)) {
        p.druh = Prikaz::Druh::Verzia;
        return p;
    }
    // parser.value returns only the last value, so a repeated option would silently drop the
    // earlier ones; it is refused instead.
    for (const QString& volba : {kPdf, kPdfPriecinok, kZosit})
        if (parser.values(volba).size() > 1)
            return Chybny(QStringLiteral("voľba --%1 je zadaná viackrát").arg(volba));
    p.Subory = parser.positionalArguments();
    p.Pdf = parser.value(kPdf);
    p.PdfPriecinok = parser.value(kPdfPriecinok);
    p.Suhrn = parser.isSet(kSuhrn);
    p.Excel = parser.isSet(kExcel);
    p.Zosit = parser.value(kZosit);

    // isSet rather than an empty value: "--pdf=" is set but empty, and that is refused below
    // rather than treated as no option.
    const bool pdf = parser.isSet(kPdf);
    const bool priecinok = parser.isSet(kPdfPriecinok);
    const bool zosit = parser.isSet(kZosit);
    // With no batch option, "talvenix a.kr1" stays Okno with Subory ["a.kr1"]; a lone --excel is
    // an error, since it only changes the table.
    if (!pdf && !priecinok && !p.Suhrn && !zosit) {
        if (p.Excel)
            return Chybny(QStringLiteral("voľba --excel patrí k voľbe --suhrn"));
        return p; // the window, as a double click on a file starts it
    }
    // Set here for the final return; every refusal below comes from Chybny and so carries druh
    // Chyba.
    p.druh = Prikaz::Druh::Davka;
    if (pdf && priecinok)
        return Chybny(QStringLiteral("voľby --pdf a --pdf-priecinok sa nedajú použiť spolu"));
    if (p.Excel && !p.Suhrn)
        return Chybny(QStringLiteral("voľba --excel patrí k voľbe --suhrn"));
    if (p.Subory.isEmpty())
        return Chybny(QStringLiteral("chýba súbor posúdenia (.kr1) alebo križovatky (.okr)"));
    // One protocol path cannot hold several files: "--pdf out.pdf a.kr1 b.kr1" is refused.
    if (pdf && p.Subory.size() != 1)
        return Chybny(QStringLiteral("voľba --pdf zapíše protokol jedného súboru; "
                                     "pre viac súborov je voľba --pdf-priecinok"));
    // The suffix test ignores case, so "OUT.KR1" is refused as well as "out.kr1".
    if (pdf && (p.Pdf.isEmpty() || JeSuborPosudenia(p.Pdf)))
        return Chybny(QStringLiteral("protokol sa nezapíše do súboru posúdenia: %1").arg(p.Pdf));
    if (priecinok && p.PdfPriecinok.isEmpty())
        return Chybny(QStringLiteral("voľbe --pdf-priecinok chýba priečinok"));
    // The workbook never takes the place of a file it was computed from.
    if (zosit && (p.Zosit.isEmpty() || JeSuborPosudenia(p.Zosit)))
        return Chybny(QStringLiteral("zošit sa nezapíše do súboru posúdenia: %1").arg(p.Zosit));
    return p;
}

QString TextPouzitia()
{
    return QStringLiteral("Použitie: talvenix [SÚBOR.kr1]\n"
                          "         talvenix --pdf VÝSTUP.pdf SÚBOR.kr1|SÚBOR.okr\n"
                          "         talvenix --pdf-priecinok PRIEČINOK SÚBOR.kr1|SÚBOR.okr…\n"
                          "         talvenix --suhrn [--excel] SÚBOR.kr1|SÚBOR.okr…\n"
                          "         talvenix --zosit ZOŠIT.xlsx SÚBOR.kr1|SÚBOR.okr…\n");
}

QString TextPomoci()
{
    QString text = TextPouzitia();
    text +=
        QStringLiteral("\nPosúdenie kapacity vjazdu okružnej križovatky (TALVENIX).\n"
                       "Bez volieb otvorí súbor SÚBOR.kr1 v okne programu. S voľbami vypočíta\n"
                       "každý súbor ako tlačidlo Výpočet kapacity v okne, bez okna a bez zmeny\n"
                       "súboru.\n\n"
                       "Súbor .okr je celá okružná križovatka (JSON v UTF-8): ramená v poradí,\n"
                       "v akom ich stretáva doprava na okruhu, a jej stavy dopravy, každý\n"
                       "s maticou odbočujúcich pohybov v j.v./h alebo odvodený z iného stavu\n"
                       "ročným rastom. Z matice sa odvodí Mo, Ma a Me každého vjazdu a každý\n"
                       "vjazd sa posúdi ako samostatný súbor .kr1: v tabuľke má každý stav a\n"
                       "každé rameno svoj riadok (posledný stĺpec je stav dopravy), PDF má\n"
                       "súhrnnú stranu a potom stranu protokolu každého vjazdu; pri viacerých\n"
                       "stavoch najprv súhrn stavov a potom tieto strany za každý stav.\n"
                       "Súbory .kr1 a .okr sa môžu zadať spolu.\n\nVoľby:\n");
    // A one-letter name gets a single dash, any longer one two: "-h, --help".
    for (const QCommandLineOption& volba : Volby()) {
        QStringList mena;
        for (const QString& meno : volba.names())
            mena << (meno.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + meno;
        QString riadok = QStringLiteral("  ") + mena.join(QStringLiteral(", "));
        if (!volba.valueName().isEmpty())
            riadok += u' ' + volba.valueName();
        // Descriptions wrapped beside the names, within 80 columns.
        constexpr int kStlpec = 30;
        QString popis;
        for (const QString& slovo : volba.description().split(u' ')) {
            // Words are added until the description would pass 50 columns (80 minus 30). For
            // example, a 48-character line plus a 3-character word gives 48 + 1 + 3 = 52, so the
            // line is written and the word starts the next one. The first word of a line is always
            // taken, however long.
            if (!popis.isEmpty() && popis.size() + 1 + slovo.size() > 80 - kStlpec) {
                text += riadok.leftJustified(kStlpec) + popis + u'\n';
                // Continuation lines get an empty name column, padded to 30 spaces. leftJustified
                // does not cut a name longer than 30; such a name pushes its description to the
                // right.
                riadok.clear();
                popis.clear();
            }
            popis += (popis.isEmpty() ? QString() : QStringLiteral(" ")) + slovo;
        }
        text += riadok.leftJustified(kStlpec) + popis + u'\n';
    }
    text += QStringLiteral(
        "\nNávratový kód: 0 všetko vypočítané a zapísané, 1 výpočet súboru odmietol\n"
        "chýbajúci údaj, 2 súbor sa nedá prečítať alebo výstup zapísať (aj keď\n"
        "by výstup prepísal vstup, hoci cez odkaz), alebo okno nemá grafický displej,\n"
        "64 chybný príkazový riadok.\n");
    return text;
}
