// The first page of a whole roundabout's protocol: its identification, the
// matrix of turning movements with its sums, every entry's Mo, Ma and Me and a
// table of every entry's results with the worst level marked. Laid out in
// points on the PDF page's size, so the PDF, the preview and the printer can
// all draw it; the entries' own pages follow it.
#pragma once

#include "OkruznaKrizovatka.h"
#include "Plocha.h"

#include <string_view>

inline constexpr std::string_view kNadpisSuhrnuKrizovatky =
    "POSÚDENIE KAPACITY OKRUŽNEJ KRIŽOVATKY";

void KresliSuhrnKrizovatky(Plocha& plocha, const OkruznaKrizovatka& krizovatka,
                           const PosudenieKrizovatky& posudenie, std::string_view oddelovac);
