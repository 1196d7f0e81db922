// The first page of a study's protocol with more than one traffic state: the
// identification, the arms' geometry, every state's level and SV at every
// entry with each entry's worst state marked, the worst of all named, how far
// each state's traffic may grow before its first entry drops a level, and the
// rule of each derived state. Each state's own pages follow it.
#pragma once

#include "Plocha.h"
#include "StavyDopravy.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kPodnadpisSuhrnuStavov = "(SÚHRN STAVOV DOPRAVY)";
// Beside the level of an entry's worst state, which is set bold as well.
inline constexpr std::string_view kZnackaNajhorsieho = "*";

// The next level a state's traffic reaches as its whole count of movements
// grows: the first boundary beyond its worst entry's level, the entry that
// crosses it first ("-" when none does within the reserve's range) and the
// growth, worded as the reserve's table words it.
struct HorsiStupenStavu {
    std::string Hranica;
    std::string Vjazd; // the arm's number
    std::string Rast;
    bool operator==(const HorsiStupenStavu&) const = default;
};
// None when every boundary is crossed already or no entry was computed.
std::optional<HorsiStupenStavu> HorsiStupen(const PosudenieKrizovatky& posudenie,
                                            std::string_view oddelovac);

// What a cell of the states' table says: the level and SV, "-" for an entry
// that was not computed.
std::string BunkaStavu(const PosudenieVjazdu& vjazd);

// The heading's name of a state: "stav 2: Ranná špička, rok 2046".
std::string NadpisStavu(const ProjektKrizovatky& projekt, std::size_t stav);

void KresliSuhrnStavov(Plocha& plocha, const ProjektKrizovatky& projekt,
                       const std::vector<PosudenieKrizovatky>& stavy, std::string_view oddelovac);
