// One whole assessment: its inputs and the results of its last computation,
// as a file holds it and as the document keeps it.
#pragma once

#include "Vypocet.h"
#include "Zadanie.h"

struct Posudenie {
    Zadanie zadanie;
    Vysledky vysledky;
};
