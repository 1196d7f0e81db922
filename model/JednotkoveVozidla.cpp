#include "JednotkoveVozidla.h"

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
        p.Kategorie[i] = pocty[i] * kJednotkoveNaVozidlo[i];
        p.Spolu += p.Kategorie[i];
    }
    return p;
}
