/*
 * Decodes one UTF-8 character by the range of its lead byte and appends one by the range of its
 * value, the two inverse for valid characters.
 */
#include "Utf8.h"

ZnakUtf8 DalsiZnakUtf8(std::string_view text)
{
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80)
        return {b0, 1, true};
    std::size_t dlzka;
    char32_t hodnota;
    char32_t najmensia;
    // C0 and C1 could only start overlong two-byte forms and leads above F4 values past U+10FFFF,
    // so they fall to the branch that takes one byte.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        dlzka = 2;
        hodnota = b0 & 0x1Fu;
        najmensia = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        dlzka = 3;
        hodnota = b0 & 0x0Fu;
        najmensia = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        dlzka = 4;
        hodnota = b0 & 0x07u;
        najmensia = 0x10000;
    } else {
        return {0, 1, false};
    }
    for (std::size_t i = 1; i < dlzka; ++i) {
        // A missing or non-continuation byte stops the character at `i` bytes: the lead and the
        // continuations read so far.
        if (i >= text.size())
            return {0, i, false};
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80)
            return {0, i, false};
        hodnota = (hodnota << 6) | (b & 0x3Fu);
        // Overlong forms, surrogates and values past U+10FFFF show already in
        // the first continuation byte.
        if (i == 1 && ((dlzka == 3 && (hodnota < 0x20 || (hodnota >= 0x360 && hodnota < 0x380))) ||
                       (dlzka == 4 && (hodnota < 0x10 || hodnota > 0x10F))))
            return {0, 1, false};
    }
    if (hodnota < najmensia)
        return {0, dlzka, false};
    return {hodnota, dlzka, true};
}

void PridajUtf8(std::string& text, char32_t znak)
{
    // For U+00E1 the two-byte branch gives C3 A1: 0xE1 >> 6 is 3, and 0xE1 & 0x3F is 0x21.
    if (znak < 0x80) {
        text += static_cast<char>(znak);
    } else if (znak < 0x800) {
        text += static_cast<char>(0xC0 | (znak >> 6));
        text += static_cast<char>(0x80 | (znak & 0x3F));
    } else if (znak < 0x10000) {
        text += static_cast<char>(0xE0 | (znak >> 12));
        text += static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (znak & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (znak >> 18));
        text += static_cast<char>(0x80 | ((znak >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (znak & 0x3F));
    }
}
