/*
 * Converts hourly vehicle counts of each category to unit vehicles, multiplying each count by its
 * weight in kJednotkoveNaVozidlo and summing. Whole counts are widened to doubles and go through
 * the fractional path, and TextyJV formats the result.
 */
#include "JednotkoveVozidla.h"

#include "FormatCisel.h"

PrepocetJV PrepocitajNaJV(const PocetVozidiel& pocty)
{
    std::array<double, 4> realne{};
    for (std::size_t i = 0; i < pocty.size(); ++i)
        realne[i] = pocty[i];
    return PrepocitajNeceleNaJV(realne);
}

PrepocetJV PrepocitajNeceleNaJV(const std::array<double, 4>& pocty)
{
    PrepocetJV p;
    for (std::size_t i = 0; i < pocty.size(); ++i) {
        // E.g. 4 vehicles of N give 4 × 2.0 = 8.0.
        p.Kategorie[i] = pocty[i] * kJednotkoveNaVozidlo[i];
        p.Spolu += p.Kategorie[i];
    }
    return p;
}

std::array<std::string, 5> TextyJV(const PrepocetJV& prepocet, std::string_view oddelovac)
{
    std::array<std::string, 5> texty;
    for (std::size_t i = 0; i < prepocet.Kategorie.size(); ++i)
        texty[i] = FormatPevne(prepocet.Kategorie[i], 1, oddelovac);
    texty[4] = FormatPevne(prepocet.Spolu, 1, oddelovac);
    return texty;
}
