// The tables of the capacity method: alfa from the distance of the conflict
// points, the default coefficients by lane count, the waiting time from the
// capacity reserve and the quality level.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Rounds half away from zero to the unit 10^exponent (-1 tenths, -2 hundredths).
double Zaokruhli(double hodnota, int exponent);

double AlfaPreVzdialenost(double b);

// The lane lists: their items, the lane count an item stands for, and the
// item a lane count chooses (-1 for 0, no choice; nothing for any other count
// outside 1..3, which leaves the list as it was).
inline constexpr std::array<std::string_view, 3> kPolozkyPruhov{"1", "2", "3"};
int PruhyPolozky(int polozka);
std::optional<int> PolozkaPruhov(int pruhy);

// Lane counts outside 1..3 (an unchosen list) take the one-lane value.
double PredvolenaBeta(int pruhyOkruhu);
double PredvolenaGama(int pruhyVjazdu);

// Waiting time t_c in seconds for a capacity reserve RK in j.v./h.
double CasCakania(double rk);

std::string StupenKvality(double me, double kmax, double tc);
