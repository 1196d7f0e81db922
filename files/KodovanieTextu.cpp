/*
 * Picks the encoding from a leading byte order mark, then from UTF-8 validity, and turns every
 * decoded character into UTF-8 through PridajUtf8. The marks are tested first, so a UTF-16 file
 * whose bytes happen to be valid UTF-8 is still read as UTF-16. Windows-1250 comes last because it
 * decodes any bytes at all.
 */
#include "KodovanieTextu.h"

#include "Cp1250.h"
#include "Utf8.h"

#include <cstddef>

namespace {

constexpr char32_t kNahrada = 0xFFFD;

bool JePlatneUtf8(std::string_view text)
{
    while (!text.empty()) {
        const ZnakUtf8 znak = DalsiZnakUtf8(text);
        // One invalid sequence anywhere sends the whole text to Windows-1250.
        if (!znak.platny)
            return false;
        text.remove_prefix(znak.dlzka);
    }
    return true;
}

// A BOM promised UTF-8: each broken sequence becomes U+FFFD, as in UTF-16.
std::string OpravUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const ZnakUtf8 znak = DalsiZnakUtf8(text);
        if (znak.platny)
            out.append(text.substr(0, znak.dlzka));
        else
            PridajUtf8(out, kNahrada);
        text.remove_prefix(znak.dlzka);
    }
    return out;
}

std::string Utf16NaUtf8(std::string_view bajty, bool malyKoniec)
{
    const auto jednotka = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bajty[i]);
        const auto b = static_cast<unsigned char>(bajty[i + 1]);
        // Bytes 0x41 0x00 give 0x0041 little-endian and 0x4100 big-endian.
        return static_cast<char32_t>(malyKoniec ? a | (b << 8) : (a << 8) | b);
    };
    std::string out;
    out.reserve(bajty.size());
    std::size_t i = 0;
    for (; i + 1 < bajty.size(); i += 2) {
        const char32_t u = jednotka(i);
        // A high surrogate is joined with a following low one: D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bajty.size()) {
            const char32_t dalsia = jednotka(i + 2);
            if (dalsia >= 0xDC00 && dalsia <= 0xDFFF) {
                PridajUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (dalsia - 0xDC00));
                i += 2;
                continue;
            }
        }
        PridajUtf8(out, u >= 0xD800 && u <= 0xDFFF ? kNahrada : u);
    }
    // An odd byte left over, too short for a code unit.
    if (i < bajty.size())
        PridajUtf8(out, kNahrada);
    return out;
}

} // namespace

TextSuboru DekodujText(std::string_view bajty)
{
    // The mark's bytes are cut off before decoding, so Text never starts with one.
    if (bajty.substr(0, 3) == "\xEF\xBB\xBF")
        return {OpravUtf8(bajty.substr(3)), "UTF-8"};
    if (bajty.substr(0, 2) == "\xFF\xFE")
        return {Utf16NaUtf8(bajty.substr(2), true), "UTF-16"};
    if (bajty.substr(0, 2) == "\xFE\xFF")
        return {Utf16NaUtf8(bajty.substr(2), false), "UTF-16"};
    if (JePlatneUtf8(bajty))
        return {std::string(bajty), "UTF-8"};
    return {Cp1250NaUtf8(bajty), "Windows-1250"};
}
