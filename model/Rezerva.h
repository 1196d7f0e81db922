// The reserve of the assessed entry: how far its traffic can grow before the
// entry drops each quality level and before it is full, found by running the
// computation itself on the grown flows.
#pragma once

#include "Zadanie.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The boundaries in the order the growing traffic meets them: the four that
// the waiting time passes (10, 20, 30, 45 s), the overloaded entry and SV = 100 %.
enum class Hranica { AB, BC, CD, DE, EF, Kapacita };
constexpr std::array<Hranica, 6> kHranice{Hranica::AB, Hranica::BC, Hranica::CD,
                                          Hranica::DE, Hranica::EF, Hranica::Kapacita};

// Growth factors beyond this are not given as numbers: the method says little
// about five times today's traffic.
constexpr double kNajvacsiRast = 5;

enum class StavHranice {
    Pred,       // crossed at a factor G between 1 and kNajvacsiRast
    Prekrocena, // crossed already by today's traffic, at the factor G below 1
    ZaHranicou, // crossed only beyond kNajvacsiRast
    Nikdy,      // no growth crosses it (no entering traffic)
};

struct Prechod {
    Hranica Druh = Hranica::AB;
    StavHranice Stav = StavHranice::Nikdy;
    double G = 0; // the smallest crossing factor, to 0.1 %; Pred and Prekrocena only
    Vysledky Pri; // the results at G, among them the capacity reduced by pedestrians
};

// The results when Mo, Ma and Me of a computed assessment (rounded, with the
// Beta and Gama used) grow by the factor `g`; nothing else changes and the
// grown flows are not rounded again.
Vysledky VysledkyPriRaste(const Zadanie& vypocitane, double g);

// Whether results lie at or beyond a boundary: the level is worse than the
// boundary's upper level, or (Kapacita) SV_k and with it SV reached 100 %.
bool JePrekrocena(Hranica hranica, const Vysledky& vysledky);

// Every boundary of kHranice, in that order.
std::vector<Prechod> Prechody(const Zadanie& vypocitane);

// One point of the chart: growth in percent, SV (infinite once K_max is gone)
// and t_c.
struct BodKrivky {
    double Rast = 0;
    double SV = 0;
    double Tc = 0;
};
std::vector<BodKrivky> Krivka(const Zadanie& vypocitane, double gOd, double gDo, int pocet);

// The factor at the chart's right end: the capacity point and a margin.
double KoniecKrivky(const std::vector<Prechod>& prechody);

// "A → B" ... "E → F", "SV = 100 %".
std::string NazovHranice(Hranica hranica);

// Whole years of a yearly growth in percent until the factor `g` is reached;
// nothing when it never is.
std::optional<int> RokyDoRastu(double g, double rocnyRastPercent);
// The assessed year when the text holds one.
std::optional<int> RokZadania(std::string_view text);

// The yearly growth of traffic the reserve's year column counts with: the
// field's range and step, in percent, and what it holds at first.
struct RozsahRocnehoRastu {
    double Min = -20;
    double Max = 50;
    double Krok = 0.5;
    int Desatinne = 1;
    double Predvoleny = 1.5;
};
inline constexpr RozsahRocnehoRastu kRocnyRast{};

// The line under the reserve's table that says what its year column counts from.
std::string PopisRokov(std::optional<int> rok, double rocnyRastPercent, std::string_view oddelovac);

struct RiadokRezervy {
    std::string Hranica;
    std::string Rast; // growth in percent, or what stands in for it
    std::string Rok;  // the year reached, or in how many years
    std::string Kep;  // capacity reduced by pedestrians at the crossing
};

// The table of the reserve window, in the number texts of the grid.
std::vector<RiadokRezervy> TabulkaRezervy(const std::vector<Prechod>& prechody,
                                          const Zadanie& vypocitane, double rocnyRastPercent,
                                          std::optional<int> rok, std::string_view oddelovac);

// Growth in percent with its sign, e.g. "+23,4 %".
std::string TextRastu(double g, std::string_view oddelovac);
