// The traffic states of one roundabout study: the peak hours counted, and the
// same hours grown to the years the study looks at. The arms and their
// geometry are the roundabout's own; each state brings its pedestrians and its
// turning movements, either counted or derived from another state by a yearly
// growth, and each state is computed as a roundabout of its own.
#pragma once

#include "OkruznaKrizovatka.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kNajviacStavov = 12;

// A derived state's rule: its source's movements grown by `Rast` % a year
// from the source's year to its own.
struct OdvodenieStavu {
    std::size_t ZoStavu = 0; // the source's place among the states, from 0
    double Rast = 0;         // % a year; negative for a decline
    bool operator==(const OdvodenieStavu&) const = default;
};

struct StavDopravy {
    std::string Nazov;
    int Rok = 0;
    // Pedestrians an hour at each arm. A derived state without its own has
    // its source's, whatever the source's become.
    std::optional<std::vector<std::int32_t>> Chodci;
    // A counted state's movements and their categories; a derived state
    // keeps none (its source's grown are its own).
    MaticaPohybov Pohyby;
    KategoriePohybov Kategorie;
    std::optional<OdvodenieStavu> Odvodenie; // none: counted
    bool operator==(const StavDopravy&) const = default;
};

struct ProjektKrizovatky {
    std::string Stavba;
    std::string Spracoval;
    std::string Datum;
    std::string Rok;
    // The arms' names and geometry; their Peso is unused, as pedestrians are
    // each state's.
    std::vector<Rameno> Ramena;
    std::vector<StavDopravy> Stavy; // 1 to kNajviacStavov
    bool operator==(const ProjektKrizovatky&) const = default;
};

// (1 + rast/100) ^ (doRoku - odRoku): a year before the source's takes the
// movements back.
double FaktorRastu(double rast, int odRoku, int doRoku);

// Why the states cannot be computed: a source that does not exist, or
// derivations that go round in a circle, naming the states ("stav 3 (Ranná
// špička 2046)"); empty when every state can be.
std::string ChybaOdvodenia(const ProjektKrizovatky& projekt);

// How messages name a state, counted from 1.
std::string OznacenieStavu(const ProjektKrizovatky& projekt, std::size_t stav);

// State `stav` as a roundabout of its own: the identification, the arms with
// the state's pedestrians and its movements, a derived state's grown from its
// source's (categories too). The states must pass ChybaOdvodenia.
OkruznaKrizovatka KrizovatkaStavu(const ProjektKrizovatky& projekt, std::size_t stav);

// An edit made on KrizovatkaStavu(projekt, stav) goes back into the project:
// the identification and the arms' geometry are every state's; the
// pedestrians this state's (a derived state's become its own only when they
// differ from its source's); the movements a counted state's only.
void ZapisStav(ProjektKrizovatky& projekt, std::size_t stav, const OkruznaKrizovatka& krizovatka);

// A roundabout of one traffic count as a project of one counted state.
ProjektKrizovatky ProjektJednehoStavu(const OkruznaKrizovatka& krizovatka, std::string nazovStavu,
                                      int rok);
// The one counted state's roundabout, for a project that has no other state.
std::optional<OkruznaKrizovatka> JedinyStav(const ProjektKrizovatky& projekt);

// The year a new state is given: the identification's assessed year when it
// is one, else `inak`.
int RokProjektu(const ProjektKrizovatky& projekt, int inak);

// The arms of every state at once: a new arm comes last with no traffic and
// no pedestrians; a removed or swapped arm takes its rows, columns and
// pedestrians along in every state.
void PridajRameno(ProjektKrizovatky& projekt, std::string nazov);
void OdoberRameno(ProjektKrizovatky& projekt, std::size_t index);
void VymenRamena(ProjektKrizovatky& projekt, std::size_t a, std::size_t b);

// The states. A new counted state comes last with no traffic; a state others
// are derived from cannot be removed (the refusal names them, empty when
// removed); a swap keeps every derivation pointing at its own source.
void PridajStav(ProjektKrizovatky& projekt, std::string nazov, int rok);
void OdvodStav(ProjektKrizovatky& projekt, std::string nazov, std::size_t zoStavu, double rast,
               int rok);
std::string OdoberStav(ProjektKrizovatky& projekt, std::size_t stav);
void VymenStavy(ProjektKrizovatky& projekt, std::size_t a, std::size_t b);
// A name no state has yet: "Stav N" with the smallest such N.
std::string NovyNazovStavu(const ProjektKrizovatky& projekt);

// Every state computed as a roundabout of its own, in the states' order.
std::vector<PosudenieKrizovatky> PosudStavy(const ProjektKrizovatky& projekt,
                                            std::string_view oddelovac);

// The study's table of entries × states: each entry's worst state (the worst
// level, then the highest SV, the first of equals) and the worst of all.
struct SuhrnStavov {
    std::vector<std::optional<std::size_t>> NajhorsiStav; // per entry; none when none computed
    std::optional<std::size_t> NajhorsiVjazd;             // the entry of the worst cell
    std::optional<std::size_t> NajhorsiStavVjazdu;        // the state of the worst cell
};
SuhrnStavov ZhrnStavy(const std::vector<PosudenieKrizovatky>& stavy);

// The rule of a derived state in words: "odvodený zo stavu 1 (Ranná špička
// 2026) rastom 1,5 % ročne na rok 2046"; empty for a counted state.
std::string PravidloStavu(const ProjektKrizovatky& projekt, std::size_t stav,
                          std::string_view oddelovac);
