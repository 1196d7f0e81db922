// Numbers as the user reads them: in the results grid, the protocol and the PDF.
// One place, so that every output rounds and separates the same way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Fixed point with exactly `desatinne` decimals, rounded half away from zero on
// the double's exact value, `oddelovac` as decimal separator, "-" before a
// negative value (also one that rounds to zero: "-0,0") and none before a zero,
// no digit grouping and never an exponent.
std::string FormatPevne(double hodnota, int desatinne, std::string_view oddelovac);

// A stored real shown as a whole number: rounded to the nearest integer, an
// exact half to the even neighbour, written in decimal digits; the sign as above.
std::string FormatCele(double hodnota);

std::string FormatCele(std::int32_t hodnota);
