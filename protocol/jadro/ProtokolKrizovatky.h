// The pages of a whole roundabout's protocol, in order, decided in one place
// for the PDF, the preview and the printer alike. A study of several traffic
// states opens with the summary of its states; then, state by state, come the
// summary of its entries; the picture on a page of its own right after it when
// its labels would come out too small below the summary's tables; then each
// entry's page, as that entry's own PDF. A project of one state has only that
// state's pages, without the states' summary.
#pragma once

#include "OkruznaKrizovatka.h"
#include "Plocha.h"
#include "StavyDopravy.h"

#include <cstddef>
#include <string_view>
#include <vector>

struct StranaProtokoluKrizovatky {
    enum class Druh {
        Suhrn,           // with the picture below the tables
        SuhrnBezObrazka, // the picture on the next page
        Obrazok,
        Vjazd,
        SuhrnStavov,
    };
    Druh druh = Druh::Suhrn;
    std::size_t vjazd = 0; // the entry's index, of a page Vjazd
    std::size_t stav = 0;  // the traffic state's index, of every page but SuhrnStavov

    bool operator==(const StranaProtokoluKrizovatky&) const = default;
};

// The smallest size of the picture's flows at which the picture stays on the
// summary page: the smallest the page's other texts shrink to.
inline constexpr double kCitatelnyObrazok = 6.0; // points

// The pages, with texts measured by `meradlo` in points; `stavy` are the
// project's states computed (PosudStavy). An entry that was not computed has
// no page: its results do not exist (its summary names it).
std::vector<StranaProtokoluKrizovatky>
StranyProtokoluKrizovatky(Plocha& meradlo, const ProjektKrizovatky& projekt,
                          const std::vector<PosudenieKrizovatky>& stavy,
                          std::string_view oddelovac);

// The pages of one state, as a project of that state alone has them, the
// picture's page put in or left out by `citatelny` (whether the picture is
// readable on the summary).
std::vector<StranaProtokoluKrizovatky>
StranyStavu(std::size_t stav, const PosudenieKrizovatky& posudenie, bool citatelny);

// One of those pages on a surface whose unit is a point.
void KresliStranuProtokoluKrizovatky(Plocha& plocha, const StranaProtokoluKrizovatky& strana,
                                     const ProjektKrizovatky& projekt,
                                     const std::vector<PosudenieKrizovatky>& stavy,
                                     std::string_view oddelovac);
