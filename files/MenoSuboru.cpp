/*
 * Builds file-name stems from user text and keeps a set of them apart regardless of case.
 * MenoSuboru replaces forbidden bytes, trims the ends and marks device names; MenaSuborov compares
 * the results in the folded form BezVelkosti gives. Folding lowers ASCII directly and looks any
 * other code point up in runs from PismenaBezVelkosti.inc, which the binary search needs sorted by
 * prvy. Bytes that start no valid UTF-8 pass through unchanged, so folding never fails.
 */
#include "MenoSuboru.h"

#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// A run covers every krok-th character from prvy to posledny and folds each by adding posun. A run
// with prvy 0x100, krok 2 and posun 1 would map 0x102 to 0x103 and leave 0x101 unchanged.
struct BehPismen {
    char32_t prvy;
    char32_t posledny;
    char32_t krok;
    std::int32_t posun;
};

constexpr BehPismen kBehy[] = {
#include "PismenaBezVelkosti.inc"
};

char32_t ZnakBezVelkosti(char32_t znak)
{
    if (znak < 0x80)
        return znak >= 'A' && znak <= 'Z' ? znak + 32 : znak;
    // This finds the first run starting above znak; the run just before it is the only one that
    // can hold znak.
    const auto* beh = std::upper_bound(std::begin(kBehy), std::end(kBehy), znak,
                                       [](char32_t z, const BehPismen& b) { return z < b.prvy; });
    if (beh == std::begin(kBehy))
        return znak;
    --beh;
    // Past the run's end, or off its step, the character has no other case.
    if (znak > beh->posledny || (znak - beh->prvy) % beh->krok != 0)
        return znak;
    // posun may be negative, hence the signed addition.
    return static_cast<char32_t>(static_cast<std::int32_t>(znak) + beh->posun);
}

// One character of UTF-8 from `text` at `i`; a byte that starts none stands for itself.
char32_t DalsiZnak(std::string_view text, std::size_t& i)
{
    const auto bajt = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char prvy = bajt(i);
    // The length comes from the lead byte's high bits: 110xxxxx gives 2, 1110xxxx 3, 11110xxx 4; a
    // continuation byte or any other byte gives 0.
    std::size_t dlzka = prvy < 0x80           ? 1
                        : (prvy >> 5) == 0x6  ? 2
                        : (prvy >> 4) == 0xE  ? 3
                        : (prvy >> 3) == 0x1E ? 4
                                              : 0;
    // A byte that starts no character, or a sequence cut off by the end, takes one byte and
    // returns that byte's value.
    if (dlzka <= 1 || i + dlzka > text.size()) {
        ++i;
        return prvy;
    }
    // 0x7F >> dlzka keeps the lead byte's payload bits. For 0xC3 0xA9: 0xC3 & 0x1F = 0x03, then
    // (0x03 << 6) | 0x29 = 0xE9.
    char32_t znak = prvy & (0x7F >> dlzka);
    for (std::size_t k = 1; k < dlzka; ++k) {
        // A bad continuation byte: only the lead byte is taken, so the following bytes are read
        // again on their own.
        if ((bajt(i + k) & 0xC0) != 0x80) {
            ++i;
            return prvy;
        }
        znak = (znak << 6) | (bajt(i + k) & 0x3F);
    }
    i += dlzka;
    return znak;
}

// Windows reads the part before the first full stop, blanks at its end
// dropped, as a device's name.
bool JeMenoZariadenia(std::string_view cast)
{
    while (!cast.empty() && cast.back() == ' ')
        cast.remove_suffix(1);
    // Folded, so "CON", "Con" and "con" all match.
    const std::string meno = BezVelkosti(cast);
    for (const char* zariadenie : {"con", "prn", "aux", "nul", "conin$", "conout$"})
        if (meno == zariadenie)
            return true;
    // Needs at least one character after "com" or "lpt"; the superscripts are two UTF-8 bytes, so
    // they are compared as whole strings.
    if (meno.size() < 4 || (meno.compare(0, 3, "com") != 0 && meno.compare(0, 3, "lpt") != 0))
        return false;
    const std::string_view cislo = std::string_view(meno).substr(3);
    return (cislo.size() == 1 && cislo[0] >= '0' && cislo[0] <= '9') || cislo == "\u00B9" ||
           cislo == "\u00B2" || cislo == "\u00B3";
}

} // namespace

std::string BezVelkosti(std::string_view meno)
{
    std::string vysledok;
    vysledok.reserve(meno.size());
    for (std::size_t i = 0; i < meno.size();) {
        const std::size_t zaciatok = i;
        const char32_t znak = DalsiZnak(meno, i);
        // A lone byte above ASCII starts no character: it stays as it is.
        const bool bajt = i - zaciatok == 1 && znak >= 0x80;
        const char32_t novy = bajt ? znak : ZnakBezVelkosti(znak);
        // An unchanged character is copied as its original bytes, so invalid bytes survive
        // exactly.
        if (novy == znak)
            vysledok.append(meno.substr(zaciatok, i - zaciatok));
        else
            PridajUtf8(vysledok, novy);
    }
    return vysledok;
}

std::string MenoSuboru(std::string_view text)
{
    std::string meno(text);
    for (char& znak : meno) {
        const auto bajt = static_cast<unsigned char>(znak);
        // Testing byte by byte leaves multibyte UTF-8 alone, since each of its bytes is 0x80 or
        // above.
        if (bajt < 0x20 || std::string_view("/\\:*?\"<>|").find(znak) != std::string_view::npos)
            znak = '_';
    }
    // Blanks and full stops at the ends make names that some systems drop or hide.
    const auto okraj = meno.find_first_not_of(" .");
    // " .a b. " loses its leading blank and full stop here and its trailing ones on the next line,
    // becoming "a b"; a text of only blanks and full stops becomes empty.
    meno = okraj == std::string::npos ? std::string() : meno.substr(okraj);
    // On an empty name npos + 1 wraps to 0, and erasing from 0 leaves it empty.
    meno.erase(meno.find_last_not_of(" .") + 1);
    const std::size_t bodka = std::min(meno.find('.'), meno.size());
    if (JeMenoZariadenia(std::string_view(meno).substr(0, bodka)))
        meno.insert(bodka, "_");
    return meno;
}

std::vector<std::string> MenaSuborov(const std::vector<std::string>& texty,
                                     std::string_view pripona,
                                     const std::function<std::string(std::size_t)>& nahradny)
{
    std::vector<std::string> mena;
    std::vector<std::string> porovnanie;
    for (std::size_t i = 0; i < texty.size(); ++i) {
        std::string meno = MenoSuboru(texty[i]);
        if (meno.empty())
            meno = MenoSuboru(nahradny(i));
        std::string kandidat = meno;
        // Texts "A", "a", "a" give "A", "a (2)", "a (3)": each candidate is folded and checked
        // against all names taken so far.
        for (int poradie = 2; std::find(porovnanie.begin(), porovnanie.end(),
                                        BezVelkosti(kandidat)) != porovnanie.end();
             ++poradie)
            kandidat = meno + " (" + std::to_string(poradie) + ")";
        // The folded form is stored without the extension; the extension is the same for every
        // name, so it cannot tell them apart.
        porovnanie.push_back(BezVelkosti(kandidat));
        mena.push_back(kandidat + std::string(pripona));
    }
    return mena;
}
