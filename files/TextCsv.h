// The records of a CSV text as spreadsheets write it: one separator for the
// whole text, fields in double quotes by the usual rules (a doubled quote
// inside, separators and line breaks taken as they stand).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct ZaznamCsv {
    int Riadok; // the line it starts on, counted from 1
    std::vector<std::string> Polia;
};

// A field that breaks the quoting rules: where it is and why, in Slovak.
struct ChybaCsv {
    int Riadok;
    std::size_t Pole; // counted from 0
    std::string Dovod;
};

// The separator of the first line that holds more than blanks and separators
// (a spreadsheet's unused rows may come first): whichever of ";", tab and ","
// it holds most often outside quotes (in that order when as often); ";" when
// it holds none.
char OddelovacCsv(std::string_view text);

// Every record, also those of empty fields. Blanks around a field that is not
// quoted and around the quotes of one that is are dropped. A line ends with
// LF, CR LF or CR; the last line needs no end. Text after a field's closing
// quote and a quote never closed are refused.
using VysledokCsv = std::variant<std::vector<ZaznamCsv>, ChybaCsv>;
VysledokCsv CitajCsv(std::string_view text, char oddelovac);
