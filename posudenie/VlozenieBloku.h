// A block of cells copied from a spreadsheet and pasted into the roundabout's
// matrix of turning movements or its arms table: taken whole, or refused
// whole with a sentence naming the block's row and column.
#pragma once

#include "OkruznaKrizovatka.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class TabulkaKrizovatky { Pohyby, Ramena };

// The arms table's columns, in the window's order.
enum class StlpecRamien { Nazov, B, PruhyOkruhu, PruhyVjazdu, Beta, Gama, Chodci, Pocet };

// The block's rows (lines ending in LF or CR LF; the last line break ends no
// row of its own) and their cells: separated by tabs, or by ";" in a line
// that has no tab.
std::vector<std::vector<std::string>> BunkyBloku(std::string_view text);

// Puts the block into `krizovatka` with its first cell at (`riadok`,
// `stlpec`) of the table `kam`. The numbers take a decimal comma or point, and
// each is checked against its field's range; a lane count pasted without its
// coefficient brings the coefficient's default, as choosing it does. Empty
// when the block was taken; else the refusal, and `krizovatka` is as it was.
std::string VlozBlok(OkruznaKrizovatka& krizovatka, TabulkaKrizovatky kam, std::size_t riadok,
                     std::size_t stlpec, std::string_view text);
