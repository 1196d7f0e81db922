// One character at a time from a UTF-8 text, with a broken sequence told
// apart from a character, for the code page and for texts written out.
#pragma once

#include <cstddef>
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
