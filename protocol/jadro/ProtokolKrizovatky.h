// The pages of a whole roundabout's protocol, in order, decided in one place
// for the PDF, the preview and the printer alike: the summary; the picture on
// a page of its own right after it when its labels would come out too small
// below the summary's tables; then each entry's page, exactly as that entry's
// own PDF.
#pragma once

#include "OkruznaKrizovatka.h"
#include "Plocha.h"

#include <cstddef>
#include <string_view>
#include <vector>

struct StranaProtokoluKrizovatky {
    enum class Druh {
        Suhrn,           // with the picture below the tables
        SuhrnBezObrazka, // the picture on the next page
        Obrazok,
        Vjazd,
    };
    Druh druh = Druh::Suhrn;
    std::size_t vjazd = 0; // the entry's index, of a page Vjazd

    bool operator==(const StranaProtokoluKrizovatky&) const = default;
};

// The smallest size of the picture's flows at which the picture stays on the
// summary page: the smallest the page's other texts shrink to.
inline constexpr double kCitatelnyObrazok = 6.0; // points

// The pages, with texts measured by `meradlo` in points. An entry that was not
// computed has no page: its results do not exist (the summary names it).
std::vector<StranaProtokoluKrizovatky>
StranyProtokoluKrizovatky(Plocha& meradlo, const OkruznaKrizovatka& krizovatka,
                          const PosudenieKrizovatky& posudenie, std::string_view oddelovac);

// One of those pages on a surface whose unit is a point.
void KresliStranuProtokoluKrizovatky(Plocha& plocha, const StranaProtokoluKrizovatky& strana,
                                     const OkruznaKrizovatka& krizovatka,
                                     const PosudenieKrizovatky& posudenie,
                                     std::string_view oddelovac);
