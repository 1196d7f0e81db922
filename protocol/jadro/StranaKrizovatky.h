// The first page of a whole roundabout's protocol: its identification, the
// matrix of turning movements with its sums, every entry's Mo, Ma and Me and a
// table of every entry's results with the worst level marked. Laid out in
// points on an A4 page, so the PDF, the preview and the printer can
// all draw it; the entries' own pages follow it. The picture of the
// roundabout stands below the tables, or on a page of its own after it.
#pragma once

#include "ObrazokKrizovatky.h"
#include "OkruznaKrizovatka.h"
#include "Plocha.h"
#include "RozlozeniePdf.h"
#include "SadzbaStrany.h"

#include <string_view>

// The roundabout's pages are A4, as a designer's report is.
inline constexpr double kSirkaStranyKrizovatky = 595; // points
inline constexpr double kVyskaStranyKrizovatky = 842;
// Where an entry's page of 590 x 825 points stands, centred on A4; the
// summary's tables and foot stand where that page's do.
inline constexpr double kPosunVjazduX = (kSirkaStranyKrizovatky - kSirkaStranyPdf) / 2;
inline constexpr double kPosunVjazduY = (kVyskaStranyKrizovatky - kVyskaStranyPdf) / 2;

// Where the summaries' tables stand, the foot's width.
inline constexpr double kVlavoTabuliek = 50 + kPosunVjazduX;
inline constexpr double kSirkaTabuliek = 495;

inline constexpr std::string_view kNadpisSuhrnuKrizovatky =
    "POSÚDENIE KAPACITY OKRUŽNEJ KRIŽOVATKY";

// What the summary says in the picture's place when the picture has its own page.
inline constexpr std::string_view kOdkazNaObrazok = "Schéma križovatky je na nasledujúcej strane.";

// The head of every page of the roundabout's own: the title, `podnadpis`
// below it and the identification; where it ends.
double HlavickaKrizovatky(SadzbaStrany& sadzba, const OkruznaKrizovatka& krizovatka,
                          std::string_view podnadpis);
// The foot of the entries' pages, so that every page of the protocol ends alike.
void PatickaKrizovatky(SadzbaStrany& sadzba);

// `stav`, when not empty, names a study's traffic state in the pages' heading.

// The room the picture has on the summary page, below the tables; texts
// measured by `meradlo`.
ObdlznikObrazku MiestoObrazkaNaSuhrne(Plocha& meradlo, const OkruznaKrizovatka& krizovatka,
                                      const PosudenieKrizovatky& posudenie,
                                      std::string_view oddelovac, std::string_view stav = {});

// The summary page, with the picture in that room or a line that sends the
// reader to the next page.
void KresliSuhrnKrizovatky(Plocha& plocha, const OkruznaKrizovatka& krizovatka,
                           const PosudenieKrizovatky& posudenie, std::string_view oddelovac,
                           bool sObrazkom, std::string_view stav = {});

// The picture on a page of its own: the summary's head, the picture as large
// as the page lets it, the foot.
void KresliStranuObrazkaKrizovatky(Plocha& plocha, const OkruznaKrizovatka& krizovatka,
                                   const PosudenieKrizovatky& posudenie, std::string_view oddelovac,
                                   std::string_view stav = {});
