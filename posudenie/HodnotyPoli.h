// What the main window's number fields make of an opened file's values: each
// kept within its field's range and decimals. Whatever computes a file without
// the window starts from these, so that it gets the window's results.
#pragma once

#include "PoliaZadania.h"
#include "Zadanie.h"

// The range and decimals of one number field of the main window.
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

// The value a field holds after the program wrote `hodnota` into it: a value
// outside the range is its nearest end, kept as the field's float and rounded
// to the decimals the field shows.
double HodnotaPola(double hodnota, const RozsahPola& rozsah);

// The assessment as the window holds it once the file is open.
Zadanie ZadanieAkoVOkne(Zadanie zadanie);

// True when a number of `zadanie` has more decimals than its field shows: the
// field rounds it, and the rounded value is a change no file holds yet.
bool ZaokruhliVOkne(const Zadanie& zadanie);
