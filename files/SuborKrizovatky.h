// The ".okr" file of a whole roundabout: UTF-8 JSON with its identification,
// its arms in the order of circulation and the matrix of turning movements.
// A file that is wrong anywhere is refused with a sentence naming the place.
#pragma once

#include "OkruznaKrizovatka.h"
#include "Vypocet.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

inline constexpr std::string_view kPriponaKrizovatky = ".okr";
// The `talvenix` key's value, which tells a roundabout from any other JSON.
inline constexpr std::string_view kDruhKrizovatky = "okruzna-krizovatka";
// The `verzia` this program writes and the newest it reads.
inline constexpr int kVerziaKrizovatky = 1;

// The roundabout, or why it is refused: a warning naming the place
// ("ramena[2].b", "pohyby[1][3]", "chýba kľúč verzia") or, for a file of a
// newer version, the same information the one-entry file gives.
using VysledokKrizovatky = std::variant<OkruznaKrizovatka, Sprava>;

VysledokKrizovatky NacitajObsahKrizovatky(std::string_view obsah);

// Keys in the documented order, one arm and one matrix row a line.
std::string ZapisObsahKrizovatky(const OkruznaKrizovatka& krizovatka);

// The disk as for ".kr1": an input/output failure is thrown as ChybaSuboru,
// and a failed save leaves the earlier file as it was.
VysledokKrizovatky NacitajKrizovatku(const std::filesystem::path& cesta);
void ZapisKrizovatku(const std::filesystem::path& cesta, const OkruznaKrizovatka& krizovatka);
