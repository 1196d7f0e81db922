// A text file as a spreadsheet saves it, in whichever encoding it chose,
// turned into the UTF-8 the program holds.
#pragma once

#include <string>
#include <string_view>

struct TextSuboru {
    std::string Text;      // UTF-8, without a byte order mark
    std::string Kodovanie; // "UTF-8", "UTF-16" or "Windows-1250"
};

// A byte order mark decides (UTF-8, UTF-16 LE or BE); without one, valid UTF-8
// is UTF-8 and anything else Windows-1250, a Slovak spreadsheet's default.
// A broken sequence after a UTF-8 mark, a lone surrogate and an odd last byte
// of UTF-16 become U+FFFD.
TextSuboru DekodujText(std::string_view bajty);
