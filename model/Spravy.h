// The computation's messages to the user, word for word.
#pragma once

#include <string_view>

// Vypocitaj returns this as a warning, with nothing computed, when Mo is 0; kSpravaChybaMa and
// kSpravaChybaB follow the same way for Ma and then B, so only the first missing input is named.
inline constexpr std::string_view kSpravaChybaMo =
    "Zadaj intenzitu dopravy na okruhu v jednotkových vozidlách!";
inline constexpr std::string_view kSpravaChybaMa =
    "Zadaj intenzitu dopravy na výjazde v jednotkových vozidlách!";
inline constexpr std::string_view kSpravaChybaB =
    "Zadaj vzdialenosť kolíznych bodov vjazdu a výjazdu \"b\"!";
inline constexpr std::string_view kSpravaChodciMimoRozsahu =
    "Intenzita chodcov môže byť len v intervale 0-400 chodcov za hodinu.";
inline constexpr std::string_view kSpravaChodciJednopruhovyNad900 =
    "Zaťaženie jednopruhového vjazdu je nad 900 j.v./h, preto sa zníženie kapacity vplyvom "
    "chodcov nestanoví.";
inline constexpr std::string_view kSpravaChodciDvojpruhovyNad1400 =
    "Zaťaženie dvojpruhového vjazdu je nad 1 400 j.v./h, preto sa zníženie kapacity vplyvom "
    "chodcov nestanoví.";
inline constexpr std::string_view kSpravaChodciTrojpruhovy =
    "Pri trojpruhovom vjazde sa podľa TP 04/2004 vplyv chodcov neposudzuje.";
// VysledkyZaokruhlenych adds this as information when Me is above 0 and Kmax is exactly 0; SV then
// keeps its 0 and its grid row shows a dash.
inline constexpr std::string_view kSpravaNulovaKapacita =
    "Maximálna kapacita vjazdu je 0 j.v./h, preto sa stupeň vyťaženia vjazdu nestanoví.";
