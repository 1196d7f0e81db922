// The 37 lines of a ".kr1" file: one assessment turned into the file's bytes and
// read back from them, with no file and no window involved.
#pragma once

#include "ChybaSuboru.h"
#include "Posudenie.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

inline constexpr std::string_view kHlavickaSuboru = "*TALVENIX 1.1*";

// What reading a file gives: a whole assessment, or the message with which its
// header was refused (a warning for a damaged file, information for a newer
// version). Never a part of an assessment.
using VysledokNacitania = std::variant<Posudenie, Sprava>;

// The whole file: every line, the last one included, ends in CR LF. Texts go
// out in Windows-1250; a line break inside a text is written as a blank, as it
// would split the line and shift every value after it. A lane count of 1 to 3
// is written as its list index 0 to 2, any other count (0: no item chosen) as -1.
std::string ZapisObsah(const Zadanie& zadanie, const Vysledky& vysledky);

// The header test of the first line, taken as the file's bytes: empty when the
// header is accepted (versions 0.0 to 1.1), otherwise the message to show.
std::optional<Sprava> OverHlavicku(std::string_view prvyRiadok);

// Reads a whole file from its bytes. CR LF, LF and CR all end a line. A number
// is the run of characters after any blanks, tabs and line ends up to the next
// such character, and the rest of its line is ignored; whatever is missing at
// the end reads as 0 or as an empty text. A lane index outside -1..2 keeps the
// lane count the window shows now, hence the current counts as input.
// Throws ChybaSuboru(SpravaNeplatnyUdaj(line)) when a number line holds no
// number of its kind, naming the line of the file where the bad value stands;
// nothing of the reading reaches the caller then.
VysledokNacitania NacitajObsah(std::string_view obsah, int terajsiePruhyOkruhu,
                               int terajsiePruhyVjazdu);
