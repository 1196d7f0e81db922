// What the user is told when a ".kr1" file is refused, word for word.
#pragma once

#include "Vyrobca.h"

#include <string>
#include <string_view>

inline constexpr std::string_view kSpravaPoskodenySubor =
    "Vybraný súbor je poškodený alebo neplatný!!!";

inline std::string SpravaNovsiaVerzia()
{
    return std::string("Verzia vybraného súboru je vyššia ako verzia programu vo vašom počítači! "
                       "Aktuálnu verziu programu nájdete na stránke ") +
           std::string(kWebVyrobcu);
}

// A number line that holds no number of its kind; `riadok` is the line of the
// file, counted from 1, where the bad value stands.
inline std::string SpravaNeplatnyUdaj(int riadok)
{
    return "Neplatný údaj v súbore na riadku " + std::to_string(riadok) + ".";
}

// A ".okr" file refused: `miesto` names the key, the element or the text
// position that is wrong and says why.
inline std::string SpravaNeplatnaKrizovatka(std::string_view miesto)
{
    return "Vybraný súbor okružnej križovatky je neplatný: " + std::string(miesto) + ".";
}
