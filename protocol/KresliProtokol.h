// The one-page protocol of an assessment, drawn onto a surface either as the
// preview image (one unit a pixel) or as a printer page (units scaled by sx, sy).
#pragma once

#include "Plocha.h"
#include "Zadanie.h"

#include <string_view>

enum class Variant { Obrazovka, Strana };

// The face every item of the protocol asks for.
inline constexpr std::string_view kPismoProtokolu = "Times New Roman";

// Draws every item of the chosen variant; the screen variant takes sx = sy = 1.
// `oddelovac` is the decimal separator of the user's locale.
void KresliProtokol(Plocha& plocha, Variant variant, int sx, int sy, const Zadanie& zadanie,
                    const Vysledky& vysledky, std::string_view oddelovac);
