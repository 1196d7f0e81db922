// The roundabout the benchmarks time: eight arms with a movement in every
// cell, so that every entry is computed.
#pragma once

#include "OkruznaKrizovatka.h"

#include <cstdint>
#include <string>

inline OkruznaKrizovatka OsemRamien()
{
    OkruznaKrizovatka o;
    o.Stavba = "Žilina – obchvat, OK Hlinkova";
    o.Spracoval = "Ing. Ľudmila Ďurčová";
    o.Datum = "17. 12. 2026";
    o.Rok = "2040";
    for (std::size_t i = 0; i < 8; ++i) {
        Rameno r;
        r.Nazov = "Vjazd č. " + std::to_string(i + 1);
        r.B = 12.5 + static_cast<double>(i) * 2;
        r.PruhyOkruhu = i % 2 == 0 ? 1 : 2;
        r.PruhyVjazdu = i % 3 == 0 ? 2 : 1;
        r.Peso = static_cast<std::int32_t>(i * 50);
        o.Ramena.push_back(r);
        o.Pohyby.emplace_back();
        for (std::size_t j = 0; j < 8; ++j)
            o.Pohyby.back().push_back(
                i == j ? 5 : 20.5 + static_cast<double>((i * 7 + j * 3) % 11) * 9);
    }
    return o;
}
