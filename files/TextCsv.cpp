/*
 * Splits delimited text into records in two steps: OddelovacCsv guesses the separator from the
 * first line with content, then CitajCsv walks the text byte by byte with it. A physical line
 * counter lets records and errors name where they start, and both share the helpers' rules for
 * line ends and blanks.
 */
#include "TextCsv.h"

#include <array>

namespace {

// A tab is never a blank when it is the separator, so with tabs an empty field between two tabs is
// kept and not trimmed away.
bool JeMedzera(char c, char oddelovac)
{
    return (c == ' ' || c == '\t') && c != oddelovac;
}

// The length of the line end at `i`, 0 where none is.
std::size_t KoniecRiadka(std::string_view text, std::size_t i)
{
    // Callers must keep `i` below the text's size; a lone CR also ends a line, so "a\r\nb" and
    // "a\rb" both give two lines.
    if (text[i] == '\n')
        return 1;
    if (text[i] == '\r')
        return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    return 0;
}

std::string_view Orez(std::string_view t, char oddelovac)
{
    while (!t.empty() && JeMedzera(t.front(), oddelovac))
        t.remove_prefix(1);
    while (!t.empty() && JeMedzera(t.back(), oddelovac))
        t.remove_suffix(1);
    return t;
}

} // namespace

char OddelovacCsv(std::string_view text)
{
    constexpr std::array<char, 3> kOddelovace{';', '\t', ','};
    std::array<std::size_t, 3> pocty{};
    bool vUvodzovkach = false;
    bool nieculen = false; // the line holds more than blanks and separators
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            vUvodzovkach = !vUvodzovkach;
        // A line of only blanks and separators, such as ";;;" from an empty spreadsheet row,
        // resets the counts, and the first line with content ends the count at its line end.
        if (!vUvodzovkach && KoniecRiadka(text, i)) {
            if (nieculen)
                break;
            pocty = {};
            continue;
        }
        if (std::string_view(" \t;,").find(c) == std::string_view::npos)
            nieculen = true;
        if (!vUvodzovkach)
            for (std::size_t k = 0; k < kOddelovace.size(); ++k)
                pocty[k] += c == kOddelovace[k];
    }
    // Strict comparison keeps the earlier candidate on a tie; "a,b;c,d" counts 1, 0, 2, so ','
    // wins.
    std::size_t najviac = 0;
    for (std::size_t k = 1; k < pocty.size(); ++k)
        if (pocty[k] > pocty[najviac])
            najviac = k;
    return kOddelovace[najviac];
}

VysledokCsv CitajCsv(std::string_view text, char oddelovac)
{
    std::vector<ZaznamCsv> zaznamy;
    int riadok = 1;
    std::size_t i = 0;
    // Each pass is one record; a final line end leaves `i` at the end, so "a\n" gives one record,
    // while "a\n\n" gives a second record of one empty field.
    while (i < text.size()) {
        ZaznamCsv zaznam{riadok, {}};
        for (;;) {
            std::size_t k = i;
            while (k < text.size() && JeMedzera(text[k], oddelovac))
                ++k;
            std::string pole;
            if (k < text.size() && text[k] == '"') {
                const int zaciatok = riadok;
                for (++k;;) {
                    if (k >= text.size())
                        return ChybaCsv{zaciatok, zaznam.Polia.size(), "úvodzovky nie sú uzavreté"};
                    if (text[k] == '"') {
                        // A doubled quote inside quotes is one literal quote: "a""b" gives a"b.
                        if (k + 1 < text.size() && text[k + 1] == '"') {
                            pole += '"';
                            k += 2;
                            continue;
                        }
                        ++k;
                        break;
                    }
                    // A line break inside quotes is kept byte for byte but still advances
                    // `riadok`, so later records and errors name true lines.
                    if (const std::size_t dlzka = KoniecRiadka(text, k)) {
                        pole.append(text.substr(k, dlzka));
                        k += dlzka;
                        ++riadok;
                        continue;
                    }
                    pole += text[k++];
                }
                while (k < text.size() && JeMedzera(text[k], oddelovac))
                    ++k;
                if (k < text.size() && text[k] != oddelovac && !KoniecRiadka(text, k))
                    return ChybaCsv{riadok, zaznam.Polia.size(),
                                    "za koncovými úvodzovkami je ešte text"};
            } else {
                while (k < text.size() && text[k] != oddelovac && !KoniecRiadka(text, k))
                    ++k;
                pole = Orez(text.substr(i, k - i), oddelovac);
            }
            zaznam.Polia.push_back(std::move(pole));
            // A separator at the very end still adds a field: "a," gives "a" and an empty second
            // field, read with `k` already at the end.
            if (k < text.size() && text[k] == oddelovac) {
                i = k + 1;
                continue;
            }
            if (k < text.size()) {
                k += KoniecRiadka(text, k);
                ++riadok;
            }
            i = k;
            break;
        }
        zaznamy.push_back(std::move(zaznam));
    }
    return zaznamy;
}
