// The picture of a whole roundabout as a designer sketches it: the circle with
// its central island, the arms around it in the order of circulation (arm 1
// at the bottom, the next ones counter-clockwise as traffic drives round),
// each arm ending in a box with its name and level coloured by the level, Me
// and Ma beside the arm's entering and leaving lanes, and Mo on the island in
// front of the entry. One drawing for the window, the summary page, PNG and SVG.
#pragma once

#include "OkruznaKrizovatka.h"
#include "Plocha.h"

#include <string>
#include <string_view>
#include <vector>

struct ObdlznikObrazku {
    double vlavo = 0, hore = 0, sirka = 0, vyska = 0;
};

// A label: its box, its lines of text and whether it is filled with a level's colour.
struct PopisObrazku {
    ObdlznikObrazku box;
    std::vector<std::string> riadky;
    bool tucny = false;
    bool farebny = false;
    Farba vypln{255, 255, 255};
};

struct RamenoObrazku {
    double uhol = 0;    // radians, counter-clockwise from the right, as seen on the page
    double dlzka = 0;   // from the circle's centre to the arm's end
    PopisObrazku nazov; // "1  Vjazd od Martina" and "stupeň C"
    PopisObrazku me, ma, mo;
};

// Everything in the units of the surface it was laid out for.
struct RozlozenieObrazku {
    double stredX = 0, stredY = 0;
    double polomer = 0;        // the circle's outer edge
    double polomerOstrova = 0; // the central island
    double polSirkyRamena = 0;
    double velkostPisma = 0; // points of the labels; the names are a point larger
    std::vector<RamenoObrazku> ramena;

    // Every label, the names' first.
    std::vector<const PopisObrazku*> Popisy() const;
};

// Lays the picture out in the box (left, top, width, height), centred and as
// large as it fits, with texts measured by `meradlo`. The circle grows
// until no label overlaps another or either circle line; the flows are the
// texts the protocol prints. An entry not computed is named so in its box.
RozlozenieObrazku RozlozObrazok(Plocha& meradlo, const OkruznaKrizovatka& krizovatka,
                                const PosudenieKrizovatky& posudenie, std::string_view oddelovac,
                                const ObdlznikObrazku& box);

void KresliObrazok(Plocha& plocha, const RozlozenieObrazku& rozlozenie);

// The two in one.
void KresliObrazokKrizovatky(Plocha& plocha, const OkruznaKrizovatka& krizovatka,
                             const PosudenieKrizovatky& posudenie, std::string_view oddelovac,
                             const ObdlznikObrazku& box);

// Whether two boxes share more than an edge.
bool Prekryvaju(const ObdlznikObrazku& a, const ObdlznikObrazku& b);
// Whether a circle's line crosses a box: the box lies neither wholly inside
// nor wholly outside the circle.
bool PretinaKruh(const ObdlznikObrazku& box, double stredX, double stredY, double polomer);
