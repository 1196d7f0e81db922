// The ".okr" file of a whole roundabout: UTF-8 JSON with its identification,
// its arms in the order of circulation and its traffic: in version 1 one
// matrix of turning movements, in version 2 a list of traffic states. A file
// that is wrong anywhere is refused with a sentence naming the place.
#pragma once

#include "OkruznaKrizovatka.h"
#include "StavyDopravy.h"
#include "Vypocet.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

inline constexpr std::string_view kPriponaKrizovatky = ".okr";
// The `talvenix` key's value, which tells a roundabout from any other JSON.
inline constexpr std::string_view kDruhKrizovatky = "okruzna-krizovatka";
// The `verzia` of a roundabout with one counted traffic state, which earlier
// programs read too, and of a study of several states: the newest read.
inline constexpr int kVerziaJednehoStavu = 1;
inline constexpr int kVerziaKrizovatky = 2;

// The roundabout, or why it is refused: a warning naming the place
// ("ramena[2].b", "pohyby[1][3]", "chýba kľúč verzia") or, for a file of a
// newer version, the same information the one-entry file gives.
using VysledokKrizovatky = std::variant<ProjektKrizovatky, Sprava>;

// A version 1 file is one counted state, named and dated by its optional key
// `stav` or else as StavVerzie1 names it.
VysledokKrizovatky NacitajObsahKrizovatky(std::string_view obsah);

// Keys in the documented order, one arm and one matrix row a line. A project
// of one counted state is written as version 1.
std::string ZapisObsahKrizovatky(const ProjektKrizovatky& projekt);
std::string ZapisObsahKrizovatky(const OkruznaKrizovatka& krizovatka);

// The name and year of a version 1 file's state without its key `stav`: "Stav
// 1" of the assessed year, else of the date's year, else of this year.
StavDopravy StavVerzie1(const OkruznaKrizovatka& krizovatka);

// The disk as for ".kr1": an input/output failure is thrown as ChybaSuboru,
// and a failed save leaves the earlier file as it was.
VysledokKrizovatky NacitajKrizovatku(const std::filesystem::path& cesta);
void ZapisKrizovatku(const std::filesystem::path& cesta, const ProjektKrizovatky& projekt);
void ZapisKrizovatku(const std::filesystem::path& cesta, const OkruznaKrizovatka& krizovatka);
