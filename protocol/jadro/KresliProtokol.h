// The one-page protocol of an assessment, drawn onto a surface either as the
// preview image (one unit a pixel) or as a printer page (units scaled by sx, sy).
#pragma once

#include "Chodci.h"
#include "FormatCisel.h"
#include "Plocha.h"
#include "Zadanie.h"

#include <string>
#include <string_view>

enum class Variant { Obrazovka, Strana };

// The face every item of the protocol asks for.
inline constexpr std::string_view kPismoProtokolu = "Times New Roman";

// A value as the protocol shows it; a whole number needs no separator.
inline std::string TextVeliciny(Velicina velicina, double hodnota, std::string_view oddelovac = {})
{
    return FormatVeliciny(velicina, hodnota, Vystup::Protokol, oddelovac);
}

// A vehicle count of the entry, or a dash where the entry's flows were typed
// in j.v./h and its counts are unknown.
inline std::string TextVozidiel(const Zadanie& zadanie, std::int32_t pocet)
{
    return zadanie.BezKategorii ? "-" : TextVeliciny(Velicina::Vozidla, pocet);
}

// A three-lane entry shows no pedestrian reduction: k_zk and K_e,p give way
// to a dash on the preview, the printed page and the PDF alike.
inline bool TriPruhyVjazdu(const Zadanie& zadanie)
{
    return BezVplyvuChodcov(zadanie.PruhyVjazdu);
}

// Layout units to device units, one factor a direction, and the share of its
// point size each text keeps: below 1 only on a page too small for the layout
// at its true size, where the whole drawing shrinks alike.
struct MierkaStrany {
    double sx = 1;
    double sy = 1;
    double pismo = 1;
    bool operator==(const MierkaStrany&) const = default;
};

// Draws every item of the chosen variant; the screen variant takes the scale 1.
// `oddelovac` is the decimal separator of the user's locale. A value text that
// would reach past its frame is fitted to it (VmestiText).
void KresliProtokol(Plocha& plocha, Variant variant, const MierkaStrany& mierka,
                    const Zadanie& zadanie, const Vysledky& vysledky, std::string_view oddelovac);
