/*
 * Writes the document's numbers, texts, names and character maps as PDF syntax, and decodes UTF-8
 * for them. Every hex digit comes from Hex2 in upper case. TextPdf and CMapUnicode both write
 * characters as UTF-16 code units through Utf16, so a character beyond U+FFFF becomes a surrogate
 * pair in either.
 */
#include "SyntaxPdf.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr char kCifry[] = "0123456789ABCDEF";

// Only the low byte is written, because higher bits are masked off; Hex4 can therefore pass a
// shifted value without clearing it first.
void Hex2(std::string& von, unsigned hodnota)
{
    von += kCifry[(hodnota >> 4) & 0xF];
    von += kCifry[hodnota & 0xF];
}

void Hex4(std::string& von, unsigned hodnota)
{
    Hex2(von, hodnota >> 8);
    Hex2(von, hodnota & 0xFF);
}

// A character as UTF-16 code units in hex.
void Utf16(std::string& von, char32_t znak)
{
    // For example, U+1F600 minus 0x10000 is 0xF600: its top ten bits give D83D and its low ten
    // bits give DE00.
    if (znak >= 0x10000) {
        znak -= 0x10000;
        Hex4(von, 0xD800 + (znak >> 10));
        znak = 0xDC00 + (znak & 0x3FF);
    }
    Hex4(von, znak);
}

} // namespace

void CisloPdf(std::string& von, double hodnota)
{
    if (!std::isfinite(hodnota) || std::fabs(hodnota) > kNajvacsieCisloPdf)
        throw ChybaDokumentuPdf("strana obsahuje číslo, ktoré PDF nedokáže zapísať");
    const bool zaporne = hodnota < 0;
    hodnota = std::fabs(hodnota);
    // zlomok holds the first nine decimals as an integer, cut by the cast. A rounding error in the
    // product can reach 1000000000, and that carries into cele.
    auto cele = static_cast<unsigned long long>(hodnota);
    auto zlomok = static_cast<long long>((hodnota - static_cast<double>(cele)) * 1000000000);
    if (zlomok >= 1000000000) {
        ++cele;
        zlomok = 0;
    }
    // What is cut to nothing is 0, without a sign.
    if (zaporne && (cele || zlomok))
        von += '-';
    char cifry[24];
    int n = 0;
    while (cele) {
        cifry[n++] = static_cast<char>('0' + cele % 10);
        cele /= 10;
    }
    long long rad = 100000000;
    if (n == 0)
        von += '0';
    // Each whole digit written drops one decimal, so nine significant digits are kept. For
    // example, 12.5 gives cele 12 and zlomok 500000000; the two whole digits cut this to 5000000
    // with rad 1000000, which is written as 5000000 and trimmed to 12.5.
    while (n) {
        von += cifry[--n];
        rad /= 10;
        zlomok /= 10;
    }
    // A zlomok cut to 0 writes no decimal point, as with 12345.00001, whose five whole digits drop
    // all of its decimals.
    if (zlomok) {
        von += '.';
        for (; rad; rad /= 10)
            von += static_cast<char>('0' + (zlomok / rad) % 10);
        while (von.back() == '0')
            von.pop_back();
    }
    von += ' ';
}

std::string TextPdf(std::string_view utf8)
{
    std::string von = "<FEFF";
    for (const char32_t z : ZUtf8(utf8))
        Utf16(von, z);
    return von + ">";
}

std::string MenoPdf(std::string_view meno)
{
    std::string von = "/";
    for (const char c : meno) {
        const auto b = static_cast<unsigned char>(c);
        // The range test comes first, so a NUL byte never reaches strchr. For example, "Arial
        // Bold" becomes "/Arial#20Bold".
        if (b < 0x21 || b > 0x7E || std::strchr("()<>[]{}/%#", c)) {
            von += '#';
            Hex2(von, b);
        } else {
            von += c;
        }
    }
    return von;
}

std::string CMapUnicode(const std::vector<char32_t>& znaky)
{
    std::string c = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                    "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> "
                    "def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                    "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // Ranges of at most 100 codes, as a CMap's sections hold, each within one
    // block of 256 codes, as a range must lie.
    std::vector<std::pair<std::size_t, std::size_t>> rozsahy;
    for (std::size_t od = 0; od < znaky.size();) {
        // For example, 300 codes give the ranges 0–99, 100–199, 200–255 and 256–299; these ranges
        // then go in sections of at most 100.
        const std::size_t po = std::min({znaky.size(), od + 100, (od | 0xFF) + 1});
        rozsahy.emplace_back(od, po);
        od = po;
    }
    for (std::size_t r = 0; r < rozsahy.size(); r += 100) {
        const std::size_t koniec = std::min(rozsahy.size(), r + 100);
        c += std::to_string(koniec - r) + " beginbfrange\n";
        for (std::size_t i = r; i < koniec; ++i) {
            const auto [od, po] = rozsahy[i];
            c += '<', Hex4(c, static_cast<unsigned>(od)), c += "> <";
            Hex4(c, static_cast<unsigned>(po - 1)), c += "> [";
            for (std::size_t k = od; k < po; ++k) {
                c += '<';
                Utf16(c, znaky[k]);
                c += "> ";
            }
            c += "]\n";
        }
        c += "endbfrange\n";
    }
    c += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";
    return c;
}

std::u32string ZUtf8(std::string_view text)
{
    std::u32string von;
    von.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, 0 for a byte that no sequence starts with, and its
        // payload bits start the character.
        int dlzka = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t znak = dlzka == 1 ? b : dlzka == 2 ? b & 0x1F : dlzka == 3 ? b & 0x0F : b & 0x07;
        bool dobre = dlzka > 0 && i + static_cast<std::size_t>(dlzka) <= text.size();
        for (int k = 1; dobre && k < dlzka; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            // For example, "č" is C4 8D, which gives (0x04 << 6) | 0x0D = U+010D.
            dobre = (c >> 6) == 2;
            znak = (znak << 6) | (c & 0x3F);
        }
        // A bad sequence, a value past U+10FFFF or a surrogate becomes one U+FFFD and skips only
        // its first byte, so decoding resumes right after that byte.
        if (!dobre || znak > 0x10FFFF || (znak >= 0xD800 && znak <= 0xDFFF)) {
            von += U'\uFFFD';
            ++i;
            continue;
        }
        von += znak;
        i += static_cast<std::size_t>(dlzka);
    }
    return von;
}
