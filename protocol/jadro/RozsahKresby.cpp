/*
 * Widens the noted right and bottom reach with each text or frame drawn and never narrows it;
 * empty texts leave it unchanged, and fonts are measured by the wrapped surface, so the reach
 * matches what that surface would draw.
 */
#include "RozsahKresby.h"

#include <algorithm>

void RozsahKresby::Text(int x, int y, std::string_view text)
{
    if (text.empty())
        return;
    vpravo_ = std::max(vpravo_, x + meradlo_.SirkaTextu(text));
    dole_ = std::max(dole_, y + meradlo_.VyskaRiadku());
}

void RozsahKresby::Ramcek(int x1, int y1, int x2, int y2)
{
    // The lines lie one unit inside the second corner and a thick pen spreads
    // half its width outwards.
    const double von = pero_ / 2.0;
    // The minus one and plus one cancel, leaving the far corner plus half the pen; for corners 10
    // and 110 with pen 3: 110 - 1 + 1.5 + 1 = 111.5.
    vpravo_ = std::max(vpravo_, std::max(x1, x2) - 1 + von + 1);
    dole_ = std::max(dole_, std::max(y1, y2) - 1 + von + 1);
}

void RozsahKresby::TextVPoli(double vlavo, double hore, double sirka, bool naStred,
                             std::string_view text)
{
    if (text.empty())
        return;
    const double dlzka = meradlo_.SirkaTextu(text);
    const double x = naStred ? vlavo + (sirka - dlzka) / 2 : vlavo;
    vpravo_ = std::max(vpravo_, x + dlzka);
    dole_ = std::max(dole_, hore + meradlo_.VyskaRiadku());
}

void RozsahKresby::Obrys(double vlavo, double hore, double sirka, double vyska)
{
    const double von = pero_ / 2.0;
    vpravo_ = std::max(vpravo_, vlavo + sirka + von);
    dole_ = std::max(dole_, hore + vyska + von);
}
