#include "JednotkoveVozidla.h"

PrepocetJV PrepocitajNaJV(const PocetVozidiel& pocty)
{
    PrepocetJV p;
    for (std::size_t i = 0; i < pocty.size(); ++i) {
        p.Kategorie[i] = pocty[i] * kJednotkoveNaVozidlo[i];
        p.Spolu += p.Kategorie[i];
    }
    return p;
}
