/*
 * Appends the extension to the path unless the path's tail already equals it, letters compared
 * without case; "Plan.KR1" stays as it is, "Plan" becomes "Plan.kr1".
 */
#include "Pripona.h"

#include <algorithm>

namespace {

char Male(char c)
{
    // Lowers only ASCII A to Z; bytes of other UTF-8 letters must match exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string SPriponou(std::string_view cesta, std::string_view pripona)
{
    const bool ma = cesta.size() >= pripona.size() &&
                    std::equal(pripona.begin(), pripona.end(),
                               cesta.end() - static_cast<std::ptrdiff_t>(pripona.size()),
                               [](char a, char b) { return Male(a) == Male(b); });
    return ma ? std::string(cesta) : std::string(cesta) + std::string(pripona);
}
