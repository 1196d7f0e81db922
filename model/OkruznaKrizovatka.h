// A whole roundabout: its arms in the order of circulation and one count of
// its turning movements, from which every entry's Mo, Ma and Me follow and
// every entry is assessed as a one-entry assessment.
#pragma once

#include "Vypocet.h"
#include "Zadanie.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kNajmenejRamien = 3;
inline constexpr std::size_t kNajviacRamien = 8;

// One arm: its entry's inputs other than the flows, which the count gives.
struct Rameno {
    std::string Nazov;
    double B = 0; // m
    int PruhyOkruhu = 1;
    int PruhyVjazdu = 1;
    double Beta = 0; // 0 = the default for the lane count
    double Gama = 0; // 0 = the default for the lane count
    std::int32_t Peso = 0;
    bool operator==(const Rameno&) const = default;
};

// q[k][j]: j.v./h entering at arm k and leaving at arm j, arms counted from 0
// in the order in which circulating traffic meets them; q[k][k] are U-turns.
using MaticaPohybov = std::vector<std::vector<double>>;

// Vehicles per hour of one movement by category, in the order J, O, N, A, as
// a traffic count gives them, unrounded.
using VozidlaPohybu = std::array<double, 4>;
// The categories of every movement, shaped as the matrix; a movement with none
// was typed in j.v./h. An empty matrix: no movement has categories.
using KategoriePohybov = std::vector<std::vector<std::optional<VozidlaPohybu>>>;

struct OkruznaKrizovatka {
    std::string Stavba;
    std::string Spracoval;
    std::string Datum;
    std::string Rok;
    std::vector<Rameno> Ramena;
    MaticaPohybov Pohyby;       // Ramena.size() rows of Ramena.size() cells
    KategoriePohybov Kategorie; // empty, or shaped as Pohyby
    bool operator==(const OkruznaKrizovatka&) const = default;
};

struct TokyVjazdu {
    double Mo = 0; // passes in front of the entry
    double Ma = 0; // leaves at the arm
    double Me = 0; // enters at the arm
    bool operator==(const TokyVjazdu&) const = default;
};

// The flows of every entry from a square matrix. A movement from k to j
// passes the entries k+1 .. j-1 (round past the last arm); a U-turn passes
// every entry but its own. Traffic leaving at an arm has left before its entry.
std::vector<TokyVjazdu> OdvodToky(const MaticaPohybov& pohyby);

// Each entry's vehicles by category, summed from the movements' categories as
// OdvodToky sums the flows, each rounded to whole vehicles only at the end;
// none for an entry some movement of which carries traffic without categories.
struct VozidlaVjazdu {
    PocetVozidiel Mo{};
    PocetVozidiel Ma{};
    PocetVozidiel Me{};
    bool operator==(const VozidlaVjazdu&) const = default;
};
std::vector<std::optional<VozidlaVjazdu>> OdvodVozidla(const OkruznaKrizovatka& krizovatka);

// The one-entry assessment of arm `index` with `toky` as its intensities,
// before the computation.
Zadanie ZadanieVjazdu(const OkruznaKrizovatka& krizovatka, std::size_t index,
                      const TokyVjazdu& toky);

// One entry as the main window would show it after computing it.
struct PosudenieVjazdu {
    Zadanie zadanie; // rounded and with the coefficients used
    Vysledky vysledky;
    VypocetVysledok vypocet;
};

struct PosudenieKrizovatky {
    std::vector<TokyVjazdu> toky;
    std::vector<PosudenieVjazdu> vjazdy; // in the arms' order
};

// Why an entry's derived flows cannot be assessed: a flow above what an
// intensity field holds (100000 j.v./h) would be limited by the field in one
// place and used whole in another. One warning for each such flow, naming it
// and its value; none when every flow fits.
std::vector<Sprava> TokyMimoRozsahu(const TokyVjazdu& toky, std::string_view oddelovac);

// Derives the flows and computes every entry. A flow of 0 is computed as it
// is; a b of 0 refuses that entry alone with the one-entry message, and so
// does a derived flow beyond its field's range (TokyMimoRozsahu).
PosudenieKrizovatky PosudKrizovatku(const OkruznaKrizovatka& krizovatka,
                                    std::string_view oddelovac);

// The entry with the worst quality level among the computed ones (F worst),
// the first of equals; none when no entry was computed.
std::optional<std::size_t> NajhorsiVjazd(std::span<const PosudenieVjazdu> vjazdy);

// How messages name an arm: "rameno 2 (Vjazd od Martina)", counted from 1.
std::string OznacenieRamena(std::size_t index, std::string_view nazov);
