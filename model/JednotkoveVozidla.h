// Conversion of hourly vehicle counts to unit vehicles (j.v./h).
#pragma once

#include "Zadanie.h"

#include <array>
#include <string>
#include <string_view>

// Unit vehicles per vehicle of J, O, N, A.
inline constexpr std::array<double, 4> kJednotkoveNaVozidlo{0.5, 1.0, 2.0, 3.0};

struct PrepocetJV {
    std::array<double, 4> Kategorie{}; // unit vehicles of J, O, N, A
    double Spolu = 0;
};

PrepocetJV PrepocitajNaJV(const PocetVozidiel& pocty);

// The conversion as its grid shows it: each category, then the sum, in
// unit vehicles to one decimal with the decimal separator `oddelovac`.
std::array<std::string, 5> TextyJV(const PrepocetJV& prepocet, std::string_view oddelovac);
// The same for counts that are not whole, as a traffic count may bring them.
PrepocetJV PrepocitajNeceleNaJV(const std::array<double, 4>& pocty);
