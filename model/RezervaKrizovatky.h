// The reserve of a whole roundabout: the whole count of turning movements
// grows by one factor, and with it Mo, Ma and Me of every entry. For each
// boundary the roundabout crosses it when its first entry does; each entry's
// crossing is the one-entry reserve analysis of that entry.
#pragma once

#include "OkruznaKrizovatka.h"
#include "Rezerva.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PrechodKrizovatky {
    // The crossing of the entry that crosses first: the smallest factor, an
    // entry already beyond the boundary before one still ahead of it; among
    // equal factors the first in the arms' order. Stav is Nikdy and Vjazd
    // empty when no computed entry has traffic to grow.
    Prechod Prvy;
    std::optional<std::size_t> Vjazd; // the arm's index, from 0
};

// Every boundary of kHranice, in that order. Entries that were not computed
// (a b of 0) take no part.
std::vector<PrechodKrizovatky> PrechodyKrizovatky(const PosudenieKrizovatky& posudenie);

struct RiadokRezervyKrizovatky {
    std::string Hranica;
    std::string Vjazd; // "2  Vjazd od centra", or "-" when no entry crosses within the range
    std::string Rast;
    std::string Rok;
    std::string Kep; // of the entry that crosses
};

// The table as the reserve window words it, with its year column: `rok` is the
// assessed year (RokZadania of the roundabout's `Rok`), `rocnyRastPercent` the
// yearly growth the user typed.
std::vector<RiadokRezervyKrizovatky>
TabulkaRezervyKrizovatky(const std::vector<PrechodKrizovatky>& prechody,
                         const OkruznaKrizovatka& krizovatka, const PosudenieKrizovatky& posudenie,
                         double rocnyRastPercent, std::optional<int> rok,
                         std::string_view oddelovac);
