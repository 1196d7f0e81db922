// A traffic count of a roundabout's turning movements as a CSV text: the
// header `z;do;J;O;N;A`, then one line for each movement with the arm entered
// from, the arm left at and the hourly counts of the four vehicle categories.
// It fills the matrix of turning movements in j.v./h.
#pragma once

#include "OkruznaKrizovatka.h"

#include <string>
#include <string_view>
#include <variant>

// The matrix of the count, or the Slovak sentence that refuses it, naming the
// line (counted from 1, the header being line 1) and the column.
//
// - The separator is ";" or ",", as the header uses it; with ";" a number may
//   have a decimal comma or point, with "," only a point.
// - An arm is its number 1..n in `ramena` or its name (blanks around ignored).
// - Counts are vehicles per hour, not negative, converted to j.v./h as the
//   unit-vehicle panel converts them; each movement's sum is kept to the
//   matrix field's tenths.
// - A movement left out of the count is 0; a movement given twice is refused.
// - Blank lines are skipped; a UTF-8 byte order mark and CR LF are accepted.
using VysledokScitania = std::variant<MaticaPohybov, std::string>;
VysledokScitania CitajScitanie(std::string_view obsah, const std::vector<Rameno>& ramena);

// Fills `krizovatka.Pohyby` from the count and returns an empty text, or
// returns the refusal and leaves `krizovatka` exactly as it was.
std::string NacitajScitanie(std::string_view obsah, OkruznaKrizovatka& krizovatka);
