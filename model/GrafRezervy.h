// The chart of the reserve window without any drawing library: its axes, the
// bands of the quality levels, the curves of SV and t_c and the marks of the
// crossings in the chart's own values, and the geometry that places each
// crossing's label where it meets no curve, line, axis or other label.
#pragma once

#include "Rezerva.h"
#include "Zadanie.h"

#include <string>
#include <string_view>
#include <vector>

// The waiting time of a full entry: the top of the bands. The t_c axis goes
// a little higher, so that no mark at 80 s is cut by the plot's border and
// the level letters have a strip of their own above the curves.
constexpr double kNajvacsiCas = 80;

struct OsiGrafu {
    double xOd = 0, xDo = 0, xKrok = 10; // growth [%]
    double svNajviac = 160;              // SV at the top of the bands [%]
    double svHore = 180, svKrok = 20;    // the SV axis
    double tcHore = 90, tcKrok = 10;     // the t_c axis
};

struct PasGrafu {
    double od = 0, po = 0; // growth [%]
    std::string Kvalita;
};

struct ZnackaGrafu {
    Hranica Druh = Hranica::AB;
    double x = 0;       // growth [%] of the crossing
    std::string Text;   // "A → B: +23,4 %"; "E → F, SV = 100 %: +50,0 %" where two meet
    std::string Kratky; // "A→B", for where the whole text does not fit
};

struct GrafRezervy {
    OsiGrafu osi;
    std::vector<PasGrafu> pasy;
    std::vector<BodKrivky> krivka; // SV kept to svNajviac, where a full entry's stands
    std::vector<ZnackaGrafu> znacky;
    BodKrivky dnes;        // today's state, SV kept likewise
    bool dnesPlny = false; // K_max ≤ 0 today: its SV mark stands at the top, "plný"
};

GrafRezervy NovyGrafRezervy(const Zadanie& vypocitane, const std::vector<Prechod>& prechody,
                            std::string_view oddelovac);

// ---- the plane of the picture, in pixels, y downwards

struct Bod {
    double x = 0;
    double y = 0;
};

struct Obdlznik {
    double x = 0, y = 0, sirka = 0, vyska = 0;
    double Pravy() const { return x + sirka; }
    double Dolny() const { return y + vyska; }
};

using Lomena = std::vector<Bod>;

// Whether two rectangles share a point, their borders included.
bool Pretina(const Obdlznik& a, const Obdlznik& b);
// Whether a polyline touches a rectangle, inside or on its border.
bool Pretina(const Obdlznik& r, const Lomena& ciara);

struct RozmerTextu {
    double sirka = 0;
    double vyska = 0;
};

// Where a chart's values stand in its plot area.
class PlochaGrafu {
public:
    PlochaGrafu(const OsiGrafu& osi, const Obdlznik& plocha);
    const Obdlznik& Plocha() const { return plocha_; }
    double X(double rast) const;
    double YSV(double sv) const;
    double YTc(double tc) const;

private:
    OsiGrafu osi_;
    Obdlznik plocha_;
};

// What a label must keep away from: the curves and today's line, the level
// letters and today's marks, and (as the plot's border) the axes. The lines
// of the crossings are placed with their labels.
struct PrekazkyGrafu {
    Obdlznik plocha;
    std::vector<Lomena> ciary;
    std::vector<Obdlznik> obdlzniky;
    double hornyKoniecCiar = 0; // where a line with no label ends, at the bands' top
};

// The sizes of the chart's fixed texts and marks, as the drawing measures them.
struct RozmeryGrafu {
    RozmerTextu pismeno;  // a level letter
    RozmerTextu plny;     // the word "plný"
    double polomerZnacky; // today's marks
};

// Where the level letters stand: centred in their band, in the strip above
// the bands. Then the word "plný" beside today's SV mark, when it shows.
Obdlznik MiestoPismena(const PlochaGrafu& plocha, const PasGrafu& pas, RozmerTextu pismeno);
// A band narrower than its letter shows none.
bool PismenoSaZmesti(const PlochaGrafu& plocha, const PasGrafu& pas, RozmerTextu pismeno);
Obdlznik MiestoPlny(const PlochaGrafu& plocha, const GrafRezervy& graf, const RozmeryGrafu& r);

PrekazkyGrafu Prekazky(const GrafRezervy& graf, const PlochaGrafu& plocha, const RozmeryGrafu& r);

struct PopisPrechodu {
    double x = 0; // the crossing's line, in pixels
    RozmerTextu plny;
    RozmerTextu kratky;
};

struct UmiestnenyPopis {
    bool umiestneny = false; // false: nowhere free, not even short; the table still says it
    bool kratky = false;
    Obdlznik miesto;
    // The crossing's line runs from the plot's bottom up to here: to its
    // label, so that it crosses no other.
    Lomena ciara;
};

// Each label on top of its line, reaching right or left of it or centred,
// as high as it stands free of the curves, the other labels and lines, the
// marks and the axes; shortened before it would overlap anything. Earlier
// labels go first.
std::vector<UmiestnenyPopis> RozmiestniPopisy(const PrekazkyGrafu& prekazky,
                                              const std::vector<PopisPrechodu>& popisy);
