// The capacity computation of the assessed entry, free of any window: it checks
// and rounds the inputs, fills the results and says what the window must show.
#pragma once

#include "Zadanie.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

enum class DruhSpravy { Varovanie, Informacia };

struct Sprava {
    DruhSpravy Druh;
    std::string Text;
    bool operator==(const Sprava&) const = default;
};

// Column 1 of the results grid, rows 0 to 9.
using RiadkyVysledkov = std::array<std::string, 10>;

struct VypocetVysledok {
    // False when a missing input refused the computation: then nothing changed
    // and the grid keeps what it shows.
    bool Vykonany = false;
    std::vector<Sprava> Spravy; // to be shown in this order
    RiadkyVysledkov Riadky;
};

// Runs the computation on the inputs as their fields hold them. Writes the
// rounded Mo, Ma, Me, B and the used Beta, Gama back into `zadanie` (the window
// shows Beta and Gama again) and every result into `vysledky`.
VypocetVysledok Vypocitaj(Zadanie& zadanie, Vysledky& vysledky, std::string_view oddelovac);

// The same computation past its checks, for inputs that come from a count rather
// than from fields: a 0 in Mo or Ma is a flow, not a forgotten input. The
// caller refuses a b of 0 itself.
VypocetVysledok VypocitajOverene(Zadanie& zadanie, Vysledky& vysledky, std::string_view oddelovac);

// The computation's steps after its checks and roundings, on inputs that are
// taken as they are (Beta and Gama already the ones used). Its messages go to
// `spravy` when given.
Vysledky VysledkyZaokruhlenych(const Zadanie& zadanie, std::vector<Sprava>* spravy = nullptr);

// The grid as a loaded file fills it: every row shows its number, never "-".
RiadkyVysledkov RiadkyZVysledkov(const Vysledky& vysledky, std::string_view oddelovac);
