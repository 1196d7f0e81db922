/*
 * Splits pasted text into rows of cells, then writes them into a copy of the roundabout and swaps
 * the copy in only when every cell passed. In the movements table each cell is an intensity; in
 * the arms table the target column picks the field. Hodnota parses each number, checks its range
 * and writes the refusal into the shared `chyba` with the cell's place. The first refusal returns
 * at once, so the caller's roundabout is never half changed. A lane count also resets its
 * coefficient to the default, unless the same block row reaches that coefficient's column, which
 * is written later because cells go left to right.
 */
#include "VlozenieBloku.h"

#include "FormatCisel.h"
#include "Metoda.h"
#include "RozsahyPoli.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

std::string Cislo(std::size_t n)
{
    return std::to_string(n);
}

std::string Rozsah(const RozsahPola& r)
{
    return FormatPevne(r.Min, 0, ",") + " až " + FormatPevne(r.Max, 0, ",");
}

// The block's cell (r, s), counted from 0, as the refusal names it.
std::string Miesto(std::size_t r, std::size_t s)
{
    return "riadok " + Cislo(r + 1) + ", stĺpec " + Cislo(s + 1) + " vkladaného bloku";
}

// A number of a field's range, or why not.
std::optional<double> Hodnota(const std::string& text, const RozsahPola& rozsah, bool cele,
                              std::string& chyba, const std::string& miesto)
{
    const std::optional<double> x = PrecitajCislo(text, cele);
    if (!x) {
        chyba = miesto + ": „" + text + "“ nie je " + (cele ? "celé číslo." : "číslo.");
        return std::nullopt;
    }
    // Both bounds are inclusive: a value equal to Min or Max is taken.
    if (*x < rozsah.Min || *x > rozsah.Max) {
        chyba = miesto + ": " + text + " je mimo rozsahu " + Rozsah(rozsah) + ".";
        return std::nullopt;
    }
    // A pasted "-0" compares equal to 0 and is stored as a plain 0, without its sign.
    return *x == 0 ? 0.0 : *x;
}

} // namespace

std::vector<std::vector<std::string>> BunkyBloku(std::string_view text)
{
    std::vector<std::vector<std::string>> riadky;
    // An empty text gives no rows. A text ending in a line break gives no empty last row, because
    // the loop stops once nothing is left after it.
    while (!text.empty()) {
        const std::size_t koniec = text.find('\n');
        std::string_view riadok = text.substr(0, koniec);
        text = koniec == std::string_view::npos ? std::string_view() : text.substr(koniec + 1);
        // Lines copied with CR LF would otherwise keep a CR at the end of their last cell.
        if (!riadok.empty() && riadok.back() == '\r')
            riadok.remove_suffix(1);
        // The separator is chosen per line. A line with any tab splits on tabs only, so "1;2\t3"
        // gives the cells "1;2" and "3".
        const char oddelovac = riadok.find('\t') != std::string_view::npos ? '\t' : ';';
        std::vector<std::string> bunky;
        // Every line yields at least one cell. An empty line gives one empty cell, "a;;b" gives
        // "a", "" and "b", and a trailing separator adds an empty last cell.
        for (;;) {
            const std::size_t po = riadok.find(oddelovac);
            bunky.emplace_back(riadok.substr(0, po));
            if (po == std::string_view::npos)
                break;
            riadok.remove_prefix(po + 1);
        }
        riadky.push_back(std::move(bunky));
    }
    return riadky;
}

std::string VlozBlok(OkruznaKrizovatka& krizovatka, TabulkaKrizovatky kam, std::size_t riadok,
                     std::size_t stlpec, std::string_view text)
{
    const std::vector<std::vector<std::string>> blok = BunkyBloku(text);
    if (blok.empty())
        return "Schránka neobsahuje nič, čo by sa dalo vložiť.";
    const std::size_t n = krizovatka.Ramena.size();
    const std::size_t stlpcov =
        kam == TabulkaKrizovatky::Pohyby ? n : static_cast<std::size_t>(StlpecRamien::Pocet);
    // Rows may be ragged. The widest one decides the fit, and a shorter row leaves the table's
    // cells past its end as they were.
    std::size_t sirka = 0;
    for (const auto& r : blok)
        sirka = std::max(sirka, r.size());
    // For example, with 4 arms and the start at row 3 (index 2), a 3-row block needs rows 3 to 5
    // and is refused with room "2 × …". The std::min calls keep the room at 0 when the start lies
    // past the table, instead of wrapping around.
    if (riadok + blok.size() > n || stlpec + sirka > stlpcov)
        return "Blok " + Cislo(blok.size()) + " × " + Cislo(sirka) +
               " sa od tejto bunky do tabuľky nezmestí: od riadku " + Cislo(riadok + 1) +
               " a stĺpca " + Cislo(stlpec + 1) + " má tabuľka miesto na " +
               Cislo(n - std::min(n, riadok)) + " × " + Cislo(stlpcov - std::min(stlpcov, stlpec)) +
               ".";

    // All writes go to this copy, so an early return leaves `krizovatka` untouched.
    OkruznaKrizovatka nova = krizovatka;
    std::string chyba;
    for (std::size_t r = 0; r < blok.size(); ++r) {
        for (std::size_t s = 0; s < blok[r].size(); ++s) {
            const std::string& bunka = blok[r][s];
            const std::string miesto = Miesto(r, s);
            const std::size_t ciel = stlpec + s;
            if (kam == TabulkaKrizovatky::Pohyby) {
                const auto x = Hodnota(bunka, kRozsahIntenzity, false, chyba, miesto);
                if (!x)
                    return chyba;
                nova.Pohyby[riadok + r][ciel] = *x;
                continue;
            }
            Rameno& rameno = nova.Ramena[riadok + r];
            const auto cislo = [&](const RozsahPola& rozsah, bool cele) {
                return Hodnota(bunka, rozsah, cele, chyba, miesto);
            };
            std::optional<double> x;
            switch (static_cast<StlpecRamien>(ciel)) {
            // A name is taken as pasted, with no check. `continue` skips the failure test below,
            // since `x` stays empty here.
            case StlpecRamien::Nazov:
                rameno.Nazov = bunka;
                continue;
            case StlpecRamien::B:
                x = cislo(kRozsahB, false);
                if (x)
                    rameno.B = *x;
                break;
            case StlpecRamien::PruhyOkruhu:
            case StlpecRamien::PruhyVjazdu: {
                // Lane counts are whole numbers from 1 to 3.
                x = cislo(RozsahPola{1, 3, 0}, true);
                if (!x)
                    break;
                const int pruhy = static_cast<int>(*x);
                // The coefficient's default comes along unless the block gives it too.
                const bool okruh = static_cast<StlpecRamien>(ciel) == StlpecRamien::PruhyOkruhu;
                const auto koeficient =
                    static_cast<std::size_t>(okruh ? StlpecRamien::Beta : StlpecRamien::Gama);
                // Asks whether this block row also fills the coefficient's column. For example,
                // starting at column 2 with 3 cells covers columns 2 to 4, which includes Beta
                // (4), so no default is set. The first test keeps the unsigned subtraction from
                // wrapping.
                const bool sKoeficientom =
                    koeficient >= stlpec && koeficient - stlpec < blok[r].size();
                if (okruh) {
                    rameno.PruhyOkruhu = pruhy;
                    if (!sKoeficientom)
                        rameno.Beta = PredvolenaBeta(pruhy);
                } else {
                    rameno.PruhyVjazdu = pruhy;
                    if (!sKoeficientom)
                        rameno.Gama = PredvolenaGama(pruhy);
                }
                break;
            }
            case StlpecRamien::Beta:
                x = cislo(kRozsahKoeficientu, false);
                if (x)
                    rameno.Beta = *x;
                break;
            case StlpecRamien::Gama:
                x = cislo(kRozsahKoeficientu, false);
                if (x)
                    rameno.Gama = *x;
                break;
            case StlpecRamien::Chodci:
                x = cislo(kRozsahChodcov, true);
                if (x)
                    rameno.Peso = static_cast<std::int32_t>(*x);
                break;
            // Not reached: the fit check keeps `ciel` below Pocet.
            case StlpecRamien::Pocet:
                break;
            }
            // Reached only by the numeric columns. An empty `x` means Hodnota has already written
            // the refusal.
            if (!x)
                return chyba;
        }
    }
    // Only a block that passed every cell replaces the roundabout.
    krizovatka = std::move(nova);
    return {};
}
