// One character at a time from a UTF-8 text, with a broken sequence told
// apart from a character, and one character onto its end, for the code page
// and for texts written out or read in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct ZnakUtf8 {
    char32_t hodnota;
    std::size_t dlzka; // bytes taken from the input
    bool platny;
};

// One character from the front of a non-empty UTF-8 text. An invalid sequence
// takes its lead byte and the continuation bytes that still fitted, so that
// one broken character turns into one replacement.
ZnakUtf8 DalsiZnakUtf8(std::string_view text);

// `znak` (at most U+10FFFF, no surrogate) appended to `text` as UTF-8.
void PridajUtf8(std::string& text, char32_t znak);
