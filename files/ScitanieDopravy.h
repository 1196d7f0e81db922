// A traffic count of a roundabout's turning movements as a CSV text: the
// header `z;do;J;O;N;A`, then one line for each movement with the arm entered
// from, the arm left at and the hourly counts of the four vehicle categories.
// It fills the matrix of turning movements in j.v./h.
#pragma once

#include "OkruznaKrizovatka.h"

#include <string>
#include <string_view>
#include <variant>

// What a count gives: the matrix in j.v./h, each movement's vehicles by
// category (a movement left out of the count: all 0) and the encoding the
// file was read in ("UTF-8", "UTF-16" or "Windows-1250").
struct Scitanie {
    MaticaPohybov Pohyby;
    KategoriePohybov Kategorie;
    std::string Kodovanie;
};

// The count, or the Slovak sentence that refuses it, naming the line (counted
// from 1, the header being line 1) and the column.
//
// - The bytes are UTF-8 (with or without a byte order mark), UTF-16 with its
//   mark, or otherwise Windows-1250, as spreadsheets save CSV and text.
// - The separator is ";", tab or ",", as the header uses it; fields may be
//   quoted, with a doubled quote inside. A number's decimal mark is a comma
//   or a point (a comma in a ","-separated file only inside quotes).
// - An arm is its number 1..n in `ramena` or its name, without regard to case
//   and to blanks around. An unknown name's refusal says the encoding when it
//   was not UTF-8, since a wrong guess is the likelier cause.
// - Counts are vehicles per hour, not negative, converted to j.v./h as the
//   unit-vehicle panel converts them and summed unrounded: only what shows a
//   number rounds it.
// - A movement left out of the count is 0; a movement given twice is refused.
// - Blank lines and lines of empty fields (a spreadsheet's unused rows) are
//   skipped.
using VysledokScitania = std::variant<Scitanie, std::string>;
VysledokScitania CitajScitanie(std::string_view obsah, const std::vector<Rameno>& ramena);

// Fills `krizovatka.Pohyby` and `krizovatka.Kategorie` from the count and
// returns an empty text, or returns the refusal and leaves `krizovatka`
// exactly as it was.
std::string NacitajScitanie(std::string_view obsah, OkruznaKrizovatka& krizovatka);
