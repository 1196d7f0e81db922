// The number fields of the assessment's inputs, one row each: what the
// window's field allows and shows, what the computation rounds the value to,
// the file's line that holds it and the quantity the outputs write it as. The
// window, the computation, the file, the grid and the summary table all read
// this one table.
#pragma once

#include "FormatCisel.h"

#include <array>
#include <cstddef>
#include <string_view>

struct PoleZadania {
    std::string_view meno;     // the field of the inputs; its control is "ed" + meno
    std::string_view jednotka; // empty for a coefficient
    double Min;
    double Max;
    double Krok;
    int Zobrazene;   // decimals the field shows and keeps
    int Zaokruhlene; // decimals the computation rounds it to; -1 when it does not
    bool Cele;       // a whole number
    int Riadok;      // the file's line; 0 for a vehicle count, one line per flow
    Velicina velicina;
};

enum class Pole { Mo, Ma, Me, B, Beta, Gama, Peso, Moto, Osob, Naklad, Klbak };

// clang-format off
inline constexpr std::array kPoliaZadania{
    PoleZadania{"Mo",     "j.v./h", 0, 100000, 1,    1, 1,  false, 11, Velicina::Intenzita},
    PoleZadania{"Ma",     "j.v./h", 0, 100000, 1,    1, 1,  false, 16, Velicina::Intenzita},
    PoleZadania{"Me",     "j.v./h", 0, 100000, 1,    1, 1,  false, 21, Velicina::Intenzita},
    PoleZadania{"B",      "m",      0, 1000,   1,    2, 2,  false, 22, Velicina::B},
    PoleZadania{"Beta",   "",       0, 1,      0.05, 2, 2,  false, 24, Velicina::Beta},
    PoleZadania{"Gama",   "",       0, 1,      0.05, 2, 2,  false, 26, Velicina::Gama},
    PoleZadania{"Peso",   "chodci/h", 0, 400,  100,  0, -1, true,  27, Velicina::Chodci},
    PoleZadania{"Moto",   "voz/h",  0, 100000, 1,    0, -1, true,  0,  Velicina::Vozidla},
    PoleZadania{"Osob",   "voz/h",  0, 100000, 1,    0, -1, true,  0,  Velicina::Vozidla},
    PoleZadania{"Naklad", "voz/h",  0, 100000, 1,    0, -1, true,  0,  Velicina::Vozidla},
    PoleZadania{"Klbak",  "voz/h",  0, 100000, 1,    0, -1, true,  0,  Velicina::Vozidla},
};
// clang-format on

constexpr const PoleZadania& PoleZ(Pole pole)
{
    return kPoliaZadania[static_cast<std::size_t>(pole)];
}

static_assert(PoleZ(Pole::Klbak).meno == "Klbak" && kPoliaZadania.size() == 11,
              "the rows follow the order of Pole");
