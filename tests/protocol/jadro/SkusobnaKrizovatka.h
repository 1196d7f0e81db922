// A roundabout for the pages' tests: `n` arms named "<nazov> 1" … with a b of
// 15 m and every movement, U-turns too, of `pohyb` j.v./h.
#pragma once

#include "OkruznaKrizovatka.h"

#include <string>
#include <vector>

inline OkruznaKrizovatka Krizovatka(std::size_t n, double pohyb, const std::string& nazov)
{
    OkruznaKrizovatka o;
    o.Stavba = "Žilina – obchvat, OK Hlinkova";
    for (std::size_t i = 0; i < n; ++i) {
        Rameno r;
        r.Nazov = nazov + " " + std::to_string(i + 1);
        r.B = 15;
        o.Ramena.push_back(r);
    }
    o.Pohyby.assign(n, std::vector<double>(n, pohyb));
    return o;
}
