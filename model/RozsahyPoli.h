// The range and decimals of each number field of an assessment: what the main
// window's fields hold and what a file may bring into them.
#pragma once

#include "PoliaZadania.h"

struct RozsahPola {
    double Min;
    double Max;
    int Desatinne;
};

// The field table's range and decimals of a field.
constexpr RozsahPola RozsahZ(Pole pole)
{
    return {PoleZ(pole).Min, PoleZ(pole).Max, PoleZ(pole).Zobrazene};
}

inline constexpr RozsahPola kRozsahIntenzity = RozsahZ(Pole::Mo); // Mo, Ma, Me
inline constexpr RozsahPola kRozsahB = RozsahZ(Pole::B);
inline constexpr RozsahPola kRozsahKoeficientu = RozsahZ(Pole::Beta); // Beta, Gama
inline constexpr RozsahPola kRozsahChodcov = RozsahZ(Pole::Peso);
inline constexpr RozsahPola kRozsahPoctuVozidiel = RozsahZ(Pole::Moto);
