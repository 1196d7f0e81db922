// The code page of the ".kr1" texts: a file holds Windows-1250 single bytes,
// the program holds UTF-8. Conversion both ways and the test the text fields use
// to refuse characters that a file could not keep.
#pragma once

#include <string>
#include <string_view>

// Every byte has a character: the five bytes the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) become the control characters of the same
// value, so that they come back unchanged when the text is written again.
std::string Cp1250NaUtf8(std::string_view bajty);

// A character the code page cannot hold, and every invalid UTF-8 sequence,
// becomes "?".
std::string Utf8NaCp1250(std::string_view utf8);

// True when Utf8NaCp1250 keeps the character: ASCII, the code page's upper half
// and the five control characters that stand for its undefined bytes.
bool JeVCp1250(char32_t znak);
