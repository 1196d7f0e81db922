/*
 * Imitates the window's number fields. Real values are clamped to their range, rounded to the
 * field's decimals and kept as a float, while integer counts are only clamped. ZadanieAkoVOkne
 * applies this to every number of an assessment. ZaokruhliVOkne reports whether rounding would
 * alter any of its six real values.
 */
#include "HodnotyPoli.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

namespace {

// The value within the range, and whether the field has to round it.
std::pair<double, bool> DoPola(double hodnota, const RozsahPola& rozsah)
{
    // NaN becomes the range's minimum and is never reported as rounded.
    if (std::isnan(hodnota))
        return {rozsah.Min, false};
    double v = std::clamp(hodnota, rozsah.Min, rozsah.Max);
    if (v == 0)
        v = 0; // no "-0" in a field
    // With 2 decimals, 1.234 gives round(123.4) / 100 = 1.23.
    const double f = std::pow(10.0, rozsah.Desatinne);
    const double zaokruhlena = std::round(v * f) / f;
    // A field keeps a float; only a value it cannot show is replaced.
    if (static_cast<float>(zaokruhlena) != static_cast<float>(v))
        return {static_cast<double>(static_cast<float>(zaokruhlena)), true};
    return {v, false};
}

} // namespace

double HodnotaPola(double hodnota, const RozsahPola& rozsah)
{
    return DoPola(hodnota, rozsah).first;
}

bool ZaokruhliVOkne(const Zadanie& z)
{
    const std::pair<double, const RozsahPola*> cisla[] = {
        {z.Mo, &kRozsahIntenzity}, {z.Ma, &kRozsahIntenzity},     {z.Me, &kRozsahIntenzity},
        {z.B, &kRozsahB},          {z.Beta, &kRozsahKoeficientu}, {z.Gama, &kRozsahKoeficientu},
    };
    // Pedestrians and vehicle counts are whole numbers with no decimals to round, so only these
    // six are checked.
    return std::any_of(std::begin(cisla), std::end(cisla),
                       [](const auto& cislo) { return DoPola(cislo.first, *cislo.second).second; });
}

Zadanie ZadanieAkoVOkne(Zadanie z)
{
    for (double* intenzita : {&z.Mo, &z.Ma, &z.Me})
        *intenzita = HodnotaPola(*intenzita, kRozsahIntenzity);
    z.B = HodnotaPola(z.B, kRozsahB);
    z.Beta = HodnotaPola(z.Beta, kRozsahKoeficientu);
    z.Gama = HodnotaPola(z.Gama, kRozsahKoeficientu);
    // The clamp is done in double, so the range's ends need not be integers.
    const auto cele = [](std::int32_t hodnota, const RozsahPola& rozsah) {
        return static_cast<std::int32_t>(std::clamp<double>(hodnota, rozsah.Min, rozsah.Max));
    };
    z.Peso = cele(z.Peso, kRozsahChodcov);
    for (PocetVozidiel* sada : {&z.VozidlaMo, &z.VozidlaMa, &z.VozidlaMe})
        for (std::int32_t& pocet : *sada)
            pocet = cele(pocet, kRozsahPoctuVozidiel);
    return z;
}
