// Numbers as the user reads them: in the results grid, the protocol and the PDF,
// and as the user types them into a number field. One place, so that every
// output rounds and separates the same way.
#pragma once

#include <cstdint>
#include <optional>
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

// The quantities the user reads. Each has one form in the results grid and
// one on the protocol (the preview, the printed page and the PDF alike).
enum class Velicina {
    Vozidla,   // vehicles of one kind [voz/h]
    Intenzita, // Mo, Ma, Me [j.v./h]
    B,
    Pruhy,
    Chodci,
    Alfa,
    Beta,
    Gama,
    Kzk,
    Kmax,
    SV,
    SVk,
    RK,
    L,
    Tc,
    Kep,
};

enum class Vystup { Mriezka, Protokol };

// Fixed point with `desatinne` decimals (FormatPevne), or a whole number
// rounded half to even (FormatCele).
struct TvarCisla {
    int desatinne;
    bool cele;
    bool operator==(const TvarCisla&) const = default;
};

// A quantity the grid does not show keeps there its protocol form.
TvarCisla TvarVeliciny(Velicina velicina, Vystup vystup);

// The text of a quantity's value as that output shows it.
std::string FormatVeliciny(Velicina velicina, double hodnota, Vystup vystup,
                           std::string_view oddelovac);

// A number as the user types it (UTF-8), read in full or not at all: a comma
// and a full stop both separate the decimals, whatever the locale, since a
// Slovak user types the one and the numeric keypad the other; a blank, a
// no-break space or a narrow no-break space between two digits groups them;
// blanks around the number and a leading "+" or "-" are allowed. A whole
// number (`cele`) takes no separator at all. Nothing when the text is no
// number in full.
std::optional<double> PrecitajCislo(std::string_view text, bool cele);
