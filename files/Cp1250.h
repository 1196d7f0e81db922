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

// A text as the window, the protocol and the PDF show it: each of the five
// characters that stand for an undefined byte is shown as U+FFFD, so that the
// user sees that something is there.
std::string Cp1250NaZobrazenie(std::string_view utf8);

// The text of a field that showed `povodny` through Cp1250NaZobrazenie, after
// the user's edit: each U+FFFD takes back, in order, the undefined bytes'
// characters of `povodny`, so that a save keeps those bytes as the file had
// them. One more than `povodny` had stays U+FFFD, which a save writes as "?".
std::string Cp1250ZoZobrazenia(std::string_view zobrazeny, std::string_view povodny);
