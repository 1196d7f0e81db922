// Reduction of the entry capacity by pedestrians on the entry crossing:
// the nomograms for a single-lane and a two-lane entry and the step that
// picks the coefficient k_zk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// k_zk read from the curve for `krivka` pedestrians per hour (100, 200, 300 or
// 400) at the entering intensity `me`; 1.0 above the nomogram's last point.
double KzkJednopruhovy(int krivka, double me);
double KzkDvojpruhovy(int krivka, double me);

struct VplyvChodcovVysledok {
    double Kzk = 1.0;
    std::optional<std::string> Sprava; // information for the user, if any
};

// A three-lane entry is not assessed for pedestrians: the nomograms know no
// such entry, and every output shows a dash for k_zk and K_e,p.
inline bool BezVplyvuChodcov(int pruhyVjazdu)
{
    return pruhyVjazdu == 3;
}

VplyvChodcovVysledok VplyvChodcov(std::int32_t peso, int pruhyVjazdu, double me);
