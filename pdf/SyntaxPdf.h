// The pieces of a PDF file's syntax that carry the document's own texts and
// numbers: each written by the PDF rules, so that no reader takes a byte of
// a name, a string or a number for something else.
#pragma once

#include "DokumentPdf.h"

#include <string>
#include <string_view>
#include <vector>

// The largest number a page holds: the limit every PDF reader must take for a
// real number. Nothing on a page lies this far out.
inline constexpr double kNajvacsieCisloPdf = 32767;

// A number as the page's operators take it, and a blank after it: at most
// nine decimals, cut, not rounded. Throws ChybaDokumentuPdf for a number that
// is not finite or lies beyond kNajvacsieCisloPdf: never a silent 0.
void CisloPdf(std::string& von, double hodnota);

// A UTF-8 text as a text string: UTF-16BE with its byte-order mark, in hex,
// so that no byte of it (a 0x0D in "č") is read as an end of line.
std::string TextPdf(std::string_view utf8);

// A name (with its "/"): every byte outside "!" to "~", and the delimiters
// and "#", written as "#xx".
std::string MenoPdf(std::string_view meno);

// The ToUnicode CMap of codes 0 to znaky.size() - 1, code k standing for
// znaky[k] (0 for none): ranges that never cross a multiple of 256.
std::string CMapUnicode(const std::vector<char32_t>& znaky);

// A UTF-8 text as characters; a byte that is not UTF-8 becomes U+FFFD.
std::u32string ZUtf8(std::string_view text);
