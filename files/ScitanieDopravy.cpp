/*
 * Reads a CSV traffic count into a roundabout's movement matrix. Citaj decodes the bytes, picks
 * the separator, splits the records and treats the first non-blank record as the header; every
 * later non-blank record is one movement. In each movement, IndexRamena resolves the two arm cells
 * and Pocet reads the four counts, which PrepocitajNeceleNaJV turns into j.v./h. Every check
 * throws Odmietnutie with a Slovak text naming the line and column, and CitajScitanie turns it
 * into the returned text. NacitajScitanie touches the roundabout only after the whole count has
 * been accepted.
 */
#include "ScitanieDopravy.h"

#include "CislaSuboru.h"
#include "FormatCisel.h"
#include "JednotkoveVozidla.h"
#include "KodovanieTextu.h"
#include "MenoSuboru.h"
#include "RozsahyPoli.h"
#include "TextCsv.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace {

// Header names in the order the header must list them. Indexes 0 and 1 are the arm cells and 2 to
// 5 the counts; NazovStlpca also uses them to name a column in a refusal.
constexpr std::array<std::string_view, 6> kStlpce{"z", "do", "J", "O", "N", "A"};

// Strips spaces and tabs only, at both ends; a cell of nothing but blanks becomes empty, which the
// callers treat as missing.
std::string_view Orez(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

// Beyond the six known columns, the 1-based number stands in for a name: index 7 gives "8". For a
// row with 4 cells, Citaj passes index 4, which names "N", the first missing column.
std::string NazovStlpca(std::size_t stlpec)
{
    return stlpec < kStlpce.size() ? std::string(kStlpce[stlpec]) : std::to_string(stlpec + 1);
}

std::string Riadok(int riadok)
{
    return "Sčítanie dopravy, riadok " + std::to_string(riadok);
}

// The prefix ends in ": ", so each caller appends only the reason.
std::string Miesto(int riadok, std::size_t stlpec)
{
    return Riadok(riadok) + ", stĺpec " + NazovStlpca(stlpec) + ": ";
}

// Thrown by every check in this file and caught only in CitajScitanie, so a refusal never leaves
// as an exception.
struct Odmietnutie {
    std::string sprava;
};

// The arm's index from its number or its name.
std::size_t IndexRamena(std::string_view text, const std::vector<Rameno>& ramena,
                        const std::string& kodovanie, int riadok, std::size_t stlpec)
{
    // Blanks around the cell are ignored before both the number test and the name test.
    text = Orez(text);
    if (text.empty())
        throw Odmietnutie{Miesto(riadok, stlpec) + "chýba rameno."};
    // Text that reads as an integer is taken as a 1-based arm number and is never looked up as a
    // name. With 4 arms, "3" gives index 2, while "0" and "5" are refused.
    if (const std::optional<std::int32_t> cislo = CitajCele(text)) {
        if (*cislo < 1 || static_cast<std::size_t>(*cislo) > ramena.size())
            throw Odmietnutie{Miesto(riadok, stlpec) + "rameno " + std::string(text) +
                              " neexistuje, križovatka má ramená 1 až " +
                              std::to_string(ramena.size()) + "."};
        return static_cast<std::size_t>(*cislo - 1);
    }
    // Both sides are trimmed and compared through BezVelkosti. The loop runs past the first match,
    // so two arms with the same name make the name ambiguous, and the user is asked for the
    // number.
    const std::string hladany = BezVelkosti(text);
    std::optional<std::size_t> najdene;
    for (std::size_t i = 0; i < ramena.size(); ++i) {
        if (BezVelkosti(Orez(ramena[i].Nazov)) != hladany)
            continue;
        if (najdene)
            throw Odmietnutie{Miesto(riadok, stlpec) + "názov „" + std::string(text) +
                              "“ má viac ramien, uveďte číslo ramena."};
        najdene = i;
    }
    // When the file was not read as UTF-8, the refusal names the encoding it was read in.
    if (!najdene)
        throw Odmietnutie{
            Miesto(riadok, stlpec) + "rameno „" + std::string(text) + "“ križovatka nemá" +
            (kodovanie == "UTF-8" ? "" : " (súbor bol čítaný v kódovaní " + kodovanie + ")") + "."};
    return *najdene;
}

double Pocet(std::string_view text, int riadok, std::size_t stlpec)
{
    text = Orez(text);
    if (text.empty())
        throw Odmietnutie{Miesto(riadok, stlpec) + "chýba počet vozidiel."};
    // A decimal comma becomes a point before the check, so "12,5" and "12.5" read alike.
    std::string cislo(text);
    for (char& c : cislo)
        if (c == ',')
            c = '.';
    // Digits and one decimal mark; no sign, exponent or other form a count never has.
    std::size_t cifry = 0;
    std::size_t znamienka = 0;
    for (const char c : cislo)
        (JeCifra(c) ? cifry : znamienka) += 1;
    const bool platne =
        cifry > 0 && (znamienka == 0 || (znamienka == 1 && cislo.find('.') != std::string::npos));
    const std::optional<double> hodnota = platne ? CitajReal(cislo) : std::optional<double>();
    if (!hodnota)
        throw Odmietnutie{Miesto(riadok, stlpec) + "„" + std::string(text) +
                          "“ nie je počet vozidiel."};
    // Only the upper bound needs a test here, because the format check has already ruled out
    // negatives.
    if (*hodnota > kRozsahPoctuVozidiel.Max)
        throw Odmietnutie{Miesto(riadok, stlpec) + "počet " + std::string(text) + " je väčší ako " +
                          FormatCele(kRozsahPoctuVozidiel.Max) + "."};
    return *hodnota;
}

// A record with no fields, or with only blank ones, counts as empty, like a spreadsheet's unused
// row.
bool JePrazdny(const ZaznamCsv& zaznam)
{
    for (const std::string& pole : zaznam.Polia)
        if (!Orez(pole).empty())
            return false;
    return true;
}

void SkontrolujHlavicku(const ZaznamCsv& hlavicka)
{
    const std::vector<std::string>& polia = hlavicka.Polia;
    // Cells are compared position by position, and the first mismatch names the expected column.
    // For "z;do;J;N;A", position 3 expects O but finds N, so the refusal says column O is missing.
    for (std::size_t s = 0; s < kStlpce.size(); ++s)
        if (s >= polia.size() || BezVelkosti(Orez(polia[s])) != BezVelkosti(kStlpce[s]))
            throw Odmietnutie{Riadok(hlavicka.Riadok) +
                              ": hlavička má byť z;do;J;O;N;A, chýba v nej stĺpec " +
                              std::string(kStlpce[s]) + "."};
    // Extra header cells are refused only after all six expected ones have matched.
    if (polia.size() > kStlpce.size())
        throw Odmietnutie{Riadok(hlavicka.Riadok) + ": hlavička má byť z;do;J;O;N;A, stĺpec „" +
                          std::string(Orez(polia[kStlpce.size()])) + "“ je navyše."};
}

Scitanie Citaj(std::string_view obsah, const std::vector<Rameno>& ramena)
{
    TextSuboru text = DekodujText(obsah);
    // The separator is chosen from the decoded text before it is split.
    const char oddelovac = OddelovacCsv(text.Text);
    VysledokCsv csv = CitajCsv(text.Text, oddelovac);
    if (const auto* chyba = std::get_if<ChybaCsv>(&csv))
        throw Odmietnutie{Miesto(chyba->Riadok, chyba->Pole) + chyba->Dovod + "."};

    const std::size_t n = ramena.size();
    // Every cell starts at 0, with all-zero vehicles, so a movement absent from the file stays 0.
    Scitanie s{MaticaPohybov(n, std::vector<double>(n, 0)),
               KategoriePohybov(n, std::vector<std::optional<VozidlaPohybu>>(n, VozidlaPohybu{})),
               std::move(text.Kodovanie)};
    // Holds the line where each movement was first given. 0 means not seen yet, which cannot clash
    // with a real line because lines count from 1.
    std::vector<std::vector<int>> kde(n, std::vector<int>(n, 0));
    bool hlavicka = false;
    for (const ZaznamCsv& zaznam : std::get<std::vector<ZaznamCsv>>(csv)) {
        if (JePrazdny(zaznam))
            continue;
        // The first non-blank record is the header, even when blank lines come before it.
        if (!hlavicka) {
            SkontrolujHlavicku(zaznam);
            hlavicka = true;
            continue;
        }
        const int cisloRiadku = zaznam.Riadok;
        const std::vector<std::string>& bunky = zaznam.Polia;
        // The missing column is named by its index, which equals the number of cells present.
        if (bunky.size() < kStlpce.size())
            throw Odmietnutie{Miesto(cisloRiadku, bunky.size()) + "chýba."};
        // In a comma-separated file, an unquoted decimal comma splits a count into two cells,
        // hence the hint.
        if (bunky.size() > kStlpce.size())
            throw Odmietnutie{Riadok(cisloRiadku) + ": má " + std::to_string(bunky.size()) +
                              " stĺpcov namiesto " + std::to_string(kStlpce.size()) +
                              (oddelovac == ',' ? " (desatinnú čiarku oddeľte bodkočiarkou)" : "") +
                              "."};
        // Both arms are resolved before any count is read, so an arm error on a line is reported
        // first.
        const std::size_t z = IndexRamena(bunky[0], ramena, s.Kodovanie, cisloRiadku, 0);
        const std::size_t d = IndexRamena(bunky[1], ramena, s.Kodovanie, cisloRiadku, 1);
        VozidlaPohybu pocty{};
        for (std::size_t k = 0; k < pocty.size(); ++k)
            pocty[k] = Pocet(bunky[2 + k], cisloRiadku, 2 + k);
        // The duplicate check comes after the counts are read, so a repeated line with a bad count
        // reports the count.
        if (kde[z][d])
            throw Odmietnutie{Riadok(cisloRiadku) + ", stĺpec do: pohyb z ramena " +
                              std::to_string(z + 1) + " do ramena " + std::to_string(d + 1) +
                              " je už na riadku " + std::to_string(kde[z][d]) + "."};
        kde[z][d] = cisloRiadku;
        // The j.v./h total is stored unrounded; only its range is checked here.
        const double jv = PrepocitajNeceleNaJV(pocty).Spolu;
        if (jv > kRozsahIntenzity.Max)
            throw Odmietnutie{Riadok(cisloRiadku) + ", stĺpec A: pohyb má " +
                              FormatPevne(jv, 1, ",") + " j.v./h, viac ako " +
                              FormatCele(kRozsahIntenzity.Max) + "."};
        s.Pohyby[z][d] = jv;
        s.Kategorie[z][d] = pocty;
    }
    if (!hlavicka)
        throw Odmietnutie{Miesto(1, 0) + "chýba hlavička z;do;J;O;N;A."};
    return s;
}

} // namespace

VysledokScitania CitajScitanie(std::string_view obsah, const std::vector<Rameno>& ramena)
{
    // Only Odmietnutie is caught; any other exception passes to the caller.
    try {
        return Citaj(obsah, ramena);
    } catch (const Odmietnutie& o) {
        return o.sprava;
    }
}

std::string NacitajScitanie(std::string_view obsah, OkruznaKrizovatka& krizovatka)
{
    VysledokScitania v = CitajScitanie(obsah, krizovatka.Ramena);
    if (auto* sprava = std::get_if<std::string>(&v))
        return std::move(*sprava);
    Scitanie& s = std::get<Scitanie>(v);
    // Both matrices are moved in only on success. On a refusal the early return leaves krizovatka
    // as it was.
    krizovatka.Pohyby = std::move(s.Pohyby);
    krizovatka.Kategorie = std::move(s.Kategorie);
    return {};
}
