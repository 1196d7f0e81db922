#include "PlochaVMierke.h"

#include <algorithm>
#include <cmath>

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

void PlochaVMierke::Text(int x, int y, std::string_view text)
{
    z_.TextVPoli(x * m_, y * m_, 0, false, text);
}

void PlochaVMierke::Ramcek(int x1, int y1, int x2, int y2)
{
    z_.Ramcek(Cele(x1), Cele(y1), Cele(x2), Cele(y2));
}

void PlochaVMierke::VyplnBielou(int x1, int y1, int x2, int y2)
{
    z_.VyplnBielou(Cele(x1), Cele(y1), Cele(x2), Cele(y2));
}

void PlochaVMierke::TextVPoli(double vlavo, double hore, double sirka, bool naStred,
                              std::string_view text)
{
    z_.TextVPoli(vlavo * m_, hore * m_, sirka * m_, naStred, text);
}

void PlochaVMierke::Obrys(double vlavo, double hore, double sirka, double vyska)
{
    z_.Obrys(vlavo * m_, hore * m_, sirka * m_, vyska * m_);
}

void PlochaVMierke::Ciara(double x1, double y1, double x2, double y2)
{
    z_.Ciara(x1 * m_, y1 * m_, x2 * m_, y2 * m_);
}

void PlochaVMierke::Kruh(double stredX, double stredY, double polomer, std::optional<Farba> vypln)
{
    z_.Kruh(stredX * m_, stredY * m_, polomer * m_, vypln);
}

void PlochaVMierke::Obdlznik(double vlavo, double hore, double sirka, double vyska, Farba vypln)
{
    z_.Obdlznik(vlavo * m_, hore * m_, sirka * m_, vyska * m_, vypln);
}
