/*
 * Forwards every drawing call to the wrapped device: page positions become device units by adding
 * the offset and then multiplying by m_, sizes by multiplying alone. Measured text widths and line
 * heights come back divided by m_, so layout code keeps working in page units.
 */
#include "PlochaVMierke.h"

#include <algorithm>
#include <cmath>

// Rounds to the nearest device unit, with halves going away from zero: a pen of 3 at m_ 2.5 gives
// 7.5, so 8.
int PlochaVMierke::Cele(int hodnota) const
{
    return static_cast<int>(std::lround(hodnota * m_));
}

void PlochaVMierke::NastavPero(int sirka)
{
    // A pen of 0 is the device's thinnest line on every device; a line of a
    // point stays at least a unit wide.
    z_.NastavPero(sirka == 0 ? 0 : std::max(1, Cele(sirka)));
}

// Drawn as a left-aligned field of zero width, so integer text takes the same offset and scale as
// every other position.
void PlochaVMierke::Text(int x, int y, std::string_view text)
{
    z_.TextVPoli(X(x), Y(y), 0, false, text);
}

void PlochaVMierke::Ramcek(int x1, int y1, int x2, int y2)
{
    // Integer corners are offset and scaled first and rounded last, so the rounding error stays
    // under one device unit whatever m_ is.
    const auto cx = [this](int x) { return static_cast<int>(std::lround(X(x))); };
    const auto cy = [this](int y) { return static_cast<int>(std::lround(Y(y))); };
    z_.Ramcek(cx(x1), cy(y1), cx(x2), cy(y2));
}

void PlochaVMierke::VyplnBielou(int x1, int y1, int x2, int y2)
{
    const auto cx = [this](int x) { return static_cast<int>(std::lround(X(x))); };
    const auto cy = [this](int y) { return static_cast<int>(std::lround(Y(y))); };
    z_.VyplnBielou(cx(x1), cy(y1), cx(x2), cy(y2));
}

// The width is a size, so it is scaled but not offset.
void PlochaVMierke::TextVPoli(double vlavo, double hore, double sirka, bool naStred,
                              std::string_view text)
{
    z_.TextVPoli(X(vlavo), Y(hore), sirka * m_, naStred, text);
}

void PlochaVMierke::Obrys(double vlavo, double hore, double sirka, double vyska)
{
    z_.Obrys(X(vlavo), Y(hore), sirka * m_, vyska * m_);
}

void PlochaVMierke::Ciara(double x1, double y1, double x2, double y2)
{
    z_.Ciara(X(x1), Y(y1), X(x2), Y(y2));
}

void PlochaVMierke::Kruh(double stredX, double stredY, double polomer, std::optional<Farba> vypln)
{
    z_.Kruh(X(stredX), Y(stredY), polomer * m_, vypln);
}

void PlochaVMierke::Obdlznik(double vlavo, double hore, double sirka, double vyska, Farba vypln)
{
    z_.Obdlznik(X(vlavo), Y(hore), sirka * m_, vyska * m_, vypln);
}
