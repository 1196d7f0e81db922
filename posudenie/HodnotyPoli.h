// What the main window's number fields make of an opened file's values: each
// kept within its field's range and decimals. Whatever computes a file without
// the window starts from these, so that it gets the window's results.
#pragma once

#include "RozsahyPoli.h"
#include "Zadanie.h"

// The value a field holds after the program wrote `hodnota` into it: a value
// outside the range is its nearest end, kept as the field's float and rounded
// to the decimals the field shows.
double HodnotaPola(double hodnota, const RozsahPola& rozsah);

// The assessment as the window holds it once the file is open.
Zadanie ZadanieAkoVOkne(Zadanie zadanie);

// True when a number of `zadanie` has more decimals than its field shows: the
// field rounds it, and the rounded value is a change no file holds yet.
bool ZaokruhliVOkne(const Zadanie& zadanie);
