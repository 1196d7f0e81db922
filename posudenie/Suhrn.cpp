/*
 * Turns one assessment file into a line of the summary table and its lines for standard error.
 * PosudSubor opens the file in a windowless Dokument whose user is a PouzivatelDavky, computes it,
 * and copies the inputs, stored results, computation and grid into a PosudenieSuboru. PoliaSuhrnu
 * lays that record out in the column order of StlpceSuhrnu, and RiadokSuhrnu joins the fields with
 * semicolons through PoleCsv. HlaseniaSuboru turns the record's messages into lines, and
 * KodUkoncenia folds every record of the run into one exit status. A record with Chyba set carries
 * only its name and that reason.
 */
#include "Suhrn.h"

#include <functional>
#include <iterator>

#include "ChybaSuboru.h"
#include "Dokument.h"
#include "FormatCisel.h"
#include "HodnotyPoli.h"
#include "Platforma.h"
#include "PouzivatelDavky.h"
#include "Spravy.h"
#include "Subor.h"
#include "TextVystupu.h"

#include <algorithm>
#include <variant>

namespace {

// PoleCsv quotes any field holding a semicolon, so this separator and PoleCsv's search set must
// change together.
constexpr std::string_view kOddelovacPoli = ";";

// The lane list shows no item for a count it does not hold.
std::string TextPruhov(int pruhy)
{
    // For example, 2 gives "2", while 0 or 4 gives an empty cell.
    return pruhy >= 1 && pruhy <= 3 ? std::to_string(pruhy) : std::string();
}

// Gives "druh: nazov: text". Passing false turns even line breaks into U+FFFD, so each message
// stays on one line of standard error.
std::string Hlasenie(std::string_view druh, std::string_view nazov, std::string_view text)
{
    std::string out(druh);
    out += ": ";
    out += nazov;
    out += ": ";
    out += text;
    return BezRiadiacichZnakov(out, false);
}

// A text of the file or of its name, as a spreadsheet cell.
std::string TextBunky(std::string_view text)
{
    // TextovaBunka runs first, so a leading "=" gets its apostrophe. Line breaks are kept, since
    // PoleCsv quotes them.
    return BezRiadiacichZnakov(TextovaBunka(text), true);
}

} // namespace

PosudenieSuboru PosudSubor(const std::filesystem::path& cesta, std::string_view nazov,
                           std::string_view oddelovac)
{
    PosudenieSuboru out;
    out.Nazov = nazov;
    // The document the window opens and computes, with nobody to ask: a fresh
    // one, so a lane index outside the lists keeps one lane.
    PouzivatelDavky pouzivatel;
    Dokument dokument(pouzivatel, [] { return std::string(); });
    try {
        if (dokument.OtvorSubor(Utf8(cesta)) != Dokument::Nahrada::ZoSuboru) {
            // A refused file has said why; the new assessment after it is no result.
            out.Chyba = pouzivatel.Spravy.empty() ? std::string() : pouzivatel.Spravy.front().Text;
            return out;
        }
    } catch (const ChybaSuboru& chyba) {
        out.Chyba = chyba.what();
        return out;
    }
    out.vypocet = dokument.Vypocitaj(oddelovac);
    // The messages as the user was told them, the opening's and the computation's.
    out.vypocet.Spravy = pouzivatel.Spravy;
    out.zadanie = dokument.Obsah().zadanie;
    out.vysledky = dokument.Obsah().vysledky;
    // When the computation was refused, the grid is rebuilt from the results stored in the file,
    // using the same decimal separator.
    out.Mriezka =
        out.vypocet.Vykonany ? out.vypocet.Riadky : RiadkyZVysledkov(out.vysledky, oddelovac);
    return out;
}

// For example, abc comes back as it is, and a"b becomes "a""b", quoted with its quote doubled.
std::string PoleCsv(std::string_view text)
{
    if (text.find_first_of(";\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

// There are 23 columns. PoliaSuhrnu must give exactly this many fields, in this order, for both
// read and unread files.
std::vector<std::string> StlpceSuhrnu()
{
    static constexpr std::string_view kStlpce[] = {
        "Súbor",
        "Stavba",
        "Vjazd",
        "Mo [j.v./h]",
        "Ma [j.v./h]",
        "Me [j.v./h]",
        "b [m]",
        "Pruhy okruhu",
        "Pruhy vjazdu",
        "α",
        "β",
        "γ",
        "K_max [j.v./h]",
        "SV [%]",
        "SV_k [%]",
        "RK [j.v./h]",
        "L [m]",
        "t_c [s]",
        "Stupeň kvality",
        "k_zk",
        "K_e,p [j.v./h]",
        "Správy",
        // Last, so that spreadsheets built on the columns before keep working.
        "Stav dopravy",
    };
    return {std::begin(kStlpce), std::end(kStlpce)};
}

std::string HlavickaSuhrnu(std::string_view koniecRiadku)
{
    std::string out;
    for (const std::string& stlpec : StlpceSuhrnu()) {
        // A nonempty string means a column has already been written. This works because no column
        // name is empty. PoleCsv leaves "K_e,p" unquoted, because a comma does not trigger
        // quoting.
        if (!out.empty())
            out += kOddelovacPoli;
        out += PoleCsv(stlpec);
    }
    out += koniecRiadku;
    return out;
}

std::vector<std::string> PoliaSuhrnu(const PosudenieSuboru& p, std::string_view oddelovac,
                                     const std::function<std::string(std::string_view)>& text)
{
    std::vector<std::string> polia{text(p.Nazov)};
    if (p.Chyba.empty()) {
        const Zadanie& z = p.zadanie;
        const RiadkyVysledkov& g = p.Mriezka;
        // Each input as every output writes it: beta and gama as the protocol does.
        const auto cislo = [&](double hodnota, Pole pole) {
            return FormatVeliciny(PoleZ(pole).velicina, hodnota, Vystup::Mriezka, oddelovac);
        };
        // All messages are joined with single spaces into the one "Správy" cell.
        std::string spravy;
        for (const Sprava& sprava : p.vypocet.Spravy) {
            if (!spravy.empty())
                spravy += ' ';
            spravy += sprava.Text;
        }
        // The order follows StlpceSuhrnu. Grid row 0 (α) sits between the lane counts and β, and
        // g[1] to g[9] fill K_max through K_e,p. The text cells go through `text`, and the numbers
        // do not.
        polia.insert(polia.end(), {
                                      text(z.Stavba),
                                      text(z.Vjazd),
                                      cislo(z.Mo, Pole::Mo),
                                      cislo(z.Ma, Pole::Ma),
                                      cislo(z.Me, Pole::Me),
                                      cislo(z.B, Pole::B),
                                      TextPruhov(z.PruhyOkruhu),
                                      TextPruhov(z.PruhyVjazdu),
                                      g[0],
                                      cislo(z.Beta, Pole::Beta),
                                      cislo(z.Gama, Pole::Gama),
                                      g[1],
                                      g[2],
                                      g[3],
                                      g[4],
                                      g[5],
                                      g[6],
                                      g[7],
                                      g[8],
                                      g[9],
                                      text(spravy),
                                      text(p.Stav),
                                  });
    } else {
        // A file that could not be read keeps its line, with the reason only.
        polia.resize(21);
        polia.push_back(text(p.Chyba));
        polia.push_back({});
    }
    return polia;
}

std::string RiadokSuhrnu(const PosudenieSuboru& p, std::string_view oddelovac,
                         std::string_view koniecRiadku)
{
    const std::vector<std::string> polia = PoliaSuhrnu(p, oddelovac, TextBunky);
    std::string out;
    for (const std::string& pole : polia) {
        // Addresses are compared instead of testing `out`, because a field may be empty, and an
        // empty first field must still be followed by a separator.
        if (&pole != &polia.front())
            out += kOddelovacPoli;
        out += PoleCsv(pole);
    }
    out += koniecRiadku;
    return out;
}

std::vector<std::string> HlaseniaSuboru(const PosudenieSuboru& p)
{
    // An unread file gives a single "chyba" line and nothing else.
    if (!p.Chyba.empty())
        return {Hlasenie("chyba", p.Nazov, p.Chyba)};
    std::vector<std::string> out;
    // Computation messages name the arm as well, for example "x.okr: <arm>". A protocol failure
    // names only the file.
    const std::string miesto = p.Rameno.empty() ? p.Nazov : p.Nazov + ": " + p.Rameno;
    for (const Sprava& sprava : p.vypocet.Spravy)
        out.push_back(Hlasenie(sprava.Druh == DruhSpravy::Varovanie ? "varovanie" : "informácia",
                               miesto, sprava.Text));
    if (!p.ChybaVystupu.empty())
        out.push_back(Hlasenie("chyba", p.Nazov, p.ChybaVystupu));
    return out;
}

int KodUkoncenia(std::span<const PosudenieSuboru> posudenia)
{
    // Any file or output failure returns 2 at once. A refused computation sets 1 but keeps
    // scanning in case a later file gives 2. An empty span gives 0, and for example [refused, ok,
    // unreadable] gives 2.
    int kod = kKodUspech;
    for (const PosudenieSuboru& p : posudenia) {
        if (!p.Chyba.empty() || !p.ChybaVystupu.empty())
            return kKodChybaSuboru;
        if (!p.vypocet.Vykonany)
            kod = kKodOdmietnutyVypocet;
    }
    return kod;
}
