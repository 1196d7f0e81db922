/*
 * Cleans texts for output: control characters and invalid UTF-8 are replaced, and spreadsheet
 * cells are kept from starting like formulas.
 */
#include "TextVystupu.h"

#include "Utf8.h"

namespace {

constexpr std::string_view kNahrada = "\xEF\xBF\xBD"; // U+FFFD

} // namespace

std::string BezRiadiacichZnakov(std::string_view text, bool zalomenie)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const ZnakUtf8 z = DalsiZnakUtf8(text);
        // For example, ESC (0x1B) in "\x1b[31m" becomes U+FFFD, and "[31m" stays.
        const bool riadiaci = z.hodnota < 0x20 || (z.hodnota >= 0x7F && z.hodnota <= 0x9F);
        if (!z.platny || (riadiaci && !(zalomenie && z.hodnota == '\n')))
            out += kNahrada;
        else
            out += text.substr(0, z.dlzka);
        text.remove_prefix(z.dlzka);
    }
    return out;
}

std::string TextovaBunka(std::string_view text)
{
    // Only the first character is checked.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        return "'" + std::string(text);
    return std::string(text);
}
