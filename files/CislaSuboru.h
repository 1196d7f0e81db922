// Numbers as a ".kr1" file holds them: reals in a fixed 23-character scientific
// form with a full stop, integers in decimal, whatever the user's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Sign (blank for 0 and positive values), 16 significant digits with a full
// stop after the first, "E", exponent sign and 3 exponent digits:
// " 5.000000000000000E+002". The digits are the value's exact decimal
// expansion cut after the 16th, rounded half up. Every finite double fits in
// three exponent digits; a value so close to the largest double that rounding up
// would read back as infinity is cut instead. NaN, which the program never
// holds, is written as 0 and infinities as the largest double.
std::string ZapisReal(double hodnota);

std::string ZapisCele(std::int32_t hodnota);

// A real: optional sign, digits with an optional full stop, optional exponent
// ("5", "5.0", "5E0", "-2.5e-3"). Empty when the text is no such number or its
// value lies beyond the largest double; a value too small for a double reads
// as 0. Otherwise the nearest double, except that a power of ten reads as the
// double that ZapisReal writes as that power again, so that a file saved
// unchanged keeps its bytes.
std::optional<double> CitajReal(std::string_view text);

// A 32-bit integer: optional sign and decimal digits only.
std::optional<std::int32_t> CitajCele(std::string_view text);

// An ASCII digit; the file's numbers and its header's version know no others.
constexpr bool JeCifra(char c)
{
    return c >= '0' && c <= '9';
}
