#include "Metoda.h"

#include <array>
#include <cmath>

double Zaokruhli(double hodnota, int exponent)
{
    // The computation rounds only to tenths and hundredths; pow is kept for the rest.
    const double f = exponent == -1 ? 10.0 : exponent == -2 ? 100.0 : std::pow(10.0, -exponent);
    const double y = hodnota * f;
    // Beyond 2^52 a double has no fraction left to round; this also keeps an
    // overflowing product from turning the value into NaN.
    if (!std::isfinite(y) || std::fabs(y) >= 4503599627370496.0)
        return hodnota;
    const double i = std::trunc(y);
    const double r = y - i;
    return (i + std::trunc(2 * r)) / f;
}

double AlfaPreVzdialenost(double b)
{
    if (b <= 9)
        return 0.6;
    if (b < 21)
        return 0.6 - (b - 9) * 0.5 / 12;
    if (b <= 27)
        return 0.1;
    if (b < 28)
        return 0.1 - (b - 27) * 0.1;
    return 0;
}

namespace {

int Index(int pruhy)
{
    return pruhy >= 1 && pruhy <= 3 ? pruhy - 1 : 0;
}

struct Usek {
    double Koniec; // the segment applies while RK < Koniec
    double Zaciatok;
    double Hodnota;
    double Vzostup;
    double Dlzka;
};

constexpr std::array<Usek, 9> kUseky{{
    {50, 32, 80, 20, 18},
    {80, 50, 60, 17, 30},
    {115, 80, 43, 13, 35},
    {160, 115, 30, 8, 45},
    {200, 160, 22, 2.5, 40},
    {260, 200, 17.5, 4.5, 60},
    {400, 260, 13, 4, 140},
    {500, 400, 9, 2, 100},
    {600, 500, 7, 1, 100},
}};

} // namespace

double PredvolenaBeta(int pruhyOkruhu)
{
    constexpr std::array<double, 3> beta{0.95, 0.7, 0.55};
    return beta[static_cast<std::size_t>(Index(pruhyOkruhu))];
}

double PredvolenaGama(int pruhyVjazdu)
{
    constexpr std::array<double, 3> gama{1.0, 0.65, 0.5};
    return gama[static_cast<std::size_t>(Index(pruhyVjazdu))];
}

double CasCakania(double rk)
{
    if (rk >= 600)
        return 6;
    if (rk <= 32)
        return 80;
    for (const Usek& u : kUseky)
        if (rk < u.Koniec)
            return u.Hodnota - (rk - u.Zaciatok) * u.Vzostup / u.Dlzka;
    return 6; // not reached: the last segment ends at 600
}

std::string StupenKvality(double me, double kmax, double tc)
{
    if (me > kmax)
        return "F";
    if (tc <= 10)
        return "A";
    if (tc <= 20)
        return "B";
    if (tc <= 30)
        return "C";
    if (tc <= 45)
        return "D";
    return "E";
}

int PruhyPolozky(int polozka)
{
    return polozka + 1;
}

std::optional<int> PolozkaPruhov(int pruhy)
{
    if (pruhy >= 1 && pruhy <= static_cast<int>(kPolozkyPruhov.size()))
        return pruhy - 1;
    if (pruhy == 0)
        return -1;
    return std::nullopt;
}
