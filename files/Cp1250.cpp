/*
 * Converts between single Windows-1250 bytes and UTF-8 through one 128-entry table for the upper
 * half, while bytes below 0x80 map to the same code point. Decoding indexes the table directly and
 * encoding searches it, so Bajt serves both the writer and JeVCp1250 and the two cannot disagree.
 * A second pair swaps the five undefined bytes' characters for a visible replacement and restores
 * them from the original text in order.
 */
#include "Cp1250.h"

#include "Utf8.h"

#include <array>
#include <cstdint>

namespace {

// Characters of the bytes 0x80 to 0xFF.
// clang-format off
constexpr std::array<char16_t, 128> kHornaPolovica = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
// clang-format on

constexpr char kNahrada = '?';

// The byte of a character, or -1 when the code page has none.
int Bajt(char32_t znak)
{
    if (znak < 0x80)
        return static_cast<int>(znak);
    // The matching entry's index plus 0x80 is the byte.
    for (std::size_t i = 0; i < kHornaPolovica.size(); ++i)
        if (kHornaPolovica[i] == znak)
            return static_cast<int>(0x80 + i);
    // The caller turns -1 into "?" (Utf8NaCp1250) or a refusal (JeVCp1250).
    return -1;
}

} // namespace

std::string Cp1250NaUtf8(std::string_view bajty)
{
    std::string out;
    // Only an estimate: each upper byte takes two or three UTF-8 bytes, and the string grows past
    // it when needed.
    out.reserve(bajty.size() * 2);
    for (char c : bajty) {
        const auto b = static_cast<unsigned char>(c);
        // For b at 0x80 or above, b - 0x80 lies in 0..127, always inside the table.
        PridajUtf8(out, b < 0x80 ? char32_t{b} : char32_t{kHornaPolovica[b - 0x80u]});
    }
    return out;
}

std::string Utf8NaCp1250(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const ZnakUtf8 z = DalsiZnakUtf8(utf8);
        // An invalid sequence gets -1 as well, so it is written as "?".
        const int b = z.platny ? Bajt(z.hodnota) : -1;
        // The cast through unsigned char puts 0x80..0xFF into a plain char.
        out += b < 0 ? kNahrada : static_cast<char>(static_cast<unsigned char>(b));
        utf8.remove_prefix(z.dlzka);
    }
    return out;
}

bool JeVCp1250(char32_t znak)
{
    return Bajt(znak) >= 0;
}

namespace {

constexpr std::string_view kZobrazenaNahrada = "\xEF\xBF\xBD"; // U+FFFD

bool JeNedefinovany(char32_t znak)
{
    return znak == 0x81 || znak == 0x83 || znak == 0x88 || znak == 0x90 || znak == 0x98;
}

} // namespace

std::string Cp1250NaZobrazenie(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const ZnakUtf8 z = DalsiZnakUtf8(utf8);
        // Only a valid sequence decoding to one of the five is replaced; everything else, invalid
        // bytes too, is copied unchanged.
        if (z.platny && JeNedefinovany(z.hodnota))
            out += kZobrazenaNahrada;
        else
            out += utf8.substr(0, z.dlzka);
        utf8.remove_prefix(z.dlzka);
    }
    return out;
}

std::string Cp1250ZoZobrazenia(std::string_view zobrazeny, std::string_view povodny)
{
    std::string out;
    out.reserve(zobrazeny.size());
    while (!zobrazeny.empty()) {
        // Each replacement takes the next undefined character still left in povodny, and povodny
        // only moves forward. If povodny held 0x81 and then 0x90 and the user deleted the first
        // replacement, the remaining one gets 0x81.
        if (zobrazeny.starts_with(kZobrazenaNahrada)) {
            // The next undefined byte's character of the original text, if any is left.
            bool najdeny = false;
            while (!povodny.empty() && !najdeny) {
                const ZnakUtf8 z = DalsiZnakUtf8(povodny);
                if (z.platny && JeNedefinovany(z.hodnota)) {
                    out += povodny.substr(0, z.dlzka);
                    najdeny = true;
                }
                povodny.remove_prefix(z.dlzka);
            }
            // povodny has no undefined character left, so the replacement stays and a save writes
            // it as "?".
            if (!najdeny)
                out += kZobrazenaNahrada;
            zobrazeny.remove_prefix(kZobrazenaNahrada.size());
            continue;
        }
        const ZnakUtf8 z = DalsiZnakUtf8(zobrazeny);
        out += zobrazeny.substr(0, z.dlzka);
        zobrazeny.remove_prefix(z.dlzka);
    }
    return out;
}
