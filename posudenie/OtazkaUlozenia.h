// The save prompt every document asks before its unsaved changes could be lost.
#pragma once

#include "Pouzivatel.h"

// True when the command may go on: nothing to lose, saved (`uloz` said so),
// or the user chose not to save.
template <class Uloz>
bool PonukniUlozenie(Pouzivatel& pouzivatel, bool zmena, Uloz uloz)
{
    if (!zmena)
        return true;
    switch (pouzivatel.OtazkaUlozit("Uložiť zmeny do súboru?")) {
    case Pouzivatel::Odpoved::Ano:
        return uloz();
    case Pouzivatel::Odpoved::Nie:
        return true;
    case Pouzivatel::Odpoved::Zrusit:
        break;
    }
    return false;
}
