/*
 * Gives an adjustment factor from sampled curves: each table maps an intensity to a factor, and
 * Citaj interpolates along one table. The two Kzk functions pick a table by curve number,
 * MedziKrivkami blends the curves around `peso`, and VplyvChodcov picks the single- or two-lane
 * tables, or a message.
 */
#include "Chodci.h"

#include "Spravy.h"

#include <span>
#include <utility>

namespace {

using Bod = std::pair<double, double>; // intensity j.v./h -> k_zk

constexpr Bod kJedno100[] = {{0, 0.99}, {800, 0.99}, {900, 1.00}};
constexpr Bod kJedno200[] = {{0, 0.93},    {230, 0.94}, {410, 0.95},
                             {600, 0.963}, {800, 0.98}, {900, 1.00}};
constexpr Bod kJedno300[] = {{0, 0.87},   {100, 0.873}, {200, 0.88},  {300, 0.89},
                             {395, 0.90}, {590, 0.93},  {780, 0.965}, {900, 1.00}};
constexpr Bod kJedno400[] = {{0, 0.81},   {110, 0.82}, {270, 0.84}, {400, 0.86},
                             {550, 0.89}, {705, 0.93}, {800, 0.96}, {900, 1.00}};

constexpr Bod kDvoj100[] = {{0, 0.89},    {180, 0.90}, {380, 0.92}, {600, 0.95},
                            {800, 0.982}, {900, 1.00}, {1400, 1.00}};
constexpr Bod kDvoj200[] = {{0, 0.86},     {140, 0.87},  {470, 0.90}, {740, 0.93},
                            {1000, 0.966}, {1200, 1.00}, {1400, 1.00}};
constexpr Bod kDvoj300[] = {{0, 0.83},    {160, 0.84},  {420, 0.86}, {800, 0.90},
                            {1020, 0.93}, {1200, 0.96}, {1400, 1.00}};
constexpr Bod kDvoj400[] = {{0, 0.80},   {210, 0.81},  {500, 0.83}, {720, 0.85},
                            {980, 0.88}, {1240, 0.92}, {1400, 0.95}};

double Citaj(std::span<const Bod> krivka, double x)
{
    // Above the last point the factor is 1.0, at or below the first point it is the first value,
    // and in between it is linear: kJedno200 at 320 lies between 230 and 410 and gives 0.945.
    if (x > krivka.back().first)
        return 1.0;
    if (x <= krivka.front().first)
        return krivka.front().second;
    for (std::size_t i = 1; i < krivka.size(); ++i) {
        const auto [xa, ka] = krivka[i - 1];
        const auto [xb, kb] = krivka[i];
        if (x <= xb)
            return ka + (x - xa) * (kb - ka) / (xb - xa);
    }
    // Reached only by a NaN `x`, which fails every comparison above.
    return 1.0;
}

using Nomogram = double (*)(int, double);

// Linear between the two curves that enclose `peso`; no pedestrians is the constant 1.0.
double MedziKrivkami(Nomogram k, std::int32_t peso, double me)
{
    // Worked case: `peso` 150 and `me` 500 on the single-lane curves blend 0.99 and about 0.956
    // halfway, giving about 0.973.
    const double p = peso;
    if (peso <= 100)
        return 1 - (1 - k(100, me)) * p / 100;
    if (peso <= 200)
        return k(100, me) - (k(100, me) - k(200, me)) * (p - 100) / 100;
    if (peso <= 300)
        return k(200, me) - (k(200, me) - k(300, me)) * (p - 200) / 100;
    return k(300, me) - (k(300, me) - k(400, me)) * (p - 300) / 100;
}

} // namespace

double KzkJednopruhovy(int krivka, double me)
{
    switch (krivka) {
    case 100:
        return Citaj(kJedno100, me);
    case 200:
        return Citaj(kJedno200, me);
    case 300:
        return Citaj(kJedno300, me);
    case 400:
        return Citaj(kJedno400, me);
    // Curve numbers other than 100 to 400 give 1.0.
    default:
        return 1.0;
    }
}

double KzkDvojpruhovy(int krivka, double me)
{
    switch (krivka) {
    case 100:
        return Citaj(kDvoj100, me);
    case 200:
        return Citaj(kDvoj200, me);
    case 300:
        return Citaj(kDvoj300, me);
    case 400:
        return Citaj(kDvoj400, me);
    default:
        return 1.0;
    }
}

VplyvChodcovVysledok VplyvChodcov(std::int32_t peso, int pruhyVjazdu, double me)
{
    // Zero is tested before the range and the range before the lane rule; the limits 900 and 1400
    // are the last points of the tables, where Citaj would already give 1.0, but here a message
    // comes with it.
    if (peso == 0)
        return {};
    if (peso < 0 || peso > 400)
        return {1.0, std::string(kSpravaChodciMimoRozsahu)};
    if (BezVplyvuChodcov(pruhyVjazdu))
        return {0.0, std::string(kSpravaChodciTrojpruhovy)};
    // Only exactly 2 lanes take the two-lane tables; every other count that reaches this switch
    // uses the single-lane ones.
    switch (pruhyVjazdu) {
    case 2:
        if (me > 1400)
            return {1.0, std::string(kSpravaChodciDvojpruhovyNad1400)};
        return {MedziKrivkami(KzkDvojpruhovy, peso, me), std::nullopt};
    default:
        if (me > 900)
            return {1.0, std::string(kSpravaChodciJednopruhovyNad900)};
        return {MedziKrivkami(KzkJednopruhovy, peso, me), std::nullopt};
    }
}
