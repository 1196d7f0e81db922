// The drawing surface the protocol is drawn on: the operations the layouts
// need, so that the preview image, the printer page, the PDF page and the
// tests' recorder can all take the same drawing. It measures texts too, so that a long text
// can be fitted to its room and the page's scale can keep every text on it.
#pragma once

#include "FarbyUrovni.h"

#include <optional>
#include <string_view>

class Plocha {
public:
    virtual ~Plocha() = default;

    virtual void NastavPismo(std::string_view nazov) = 0;
    // Typographic points at the resolution of the target.
    virtual void NastavVelkost(double body) = 0;
    virtual void NastavTucne(bool tucne) = 0;
    // Device pixels or printer dots.
    virtual void NastavPero(int sirka) = 0;
    // UTF-8 text whose line top (not its baseline) is at (x, y).
    virtual void Text(int x, int y, std::string_view text) = 0;
    // Outline between two corners with the current pen, the interior white.
    virtual void Ramcek(int x1, int y1, int x2, int y2) = 0;
    virtual void VyplnBielou(int x1, int y1, int x2, int y2) = 0;

    // Width of a UTF-8 text and height of a text line (its top to the bottom of
    // its descenders) in the current font, in device units.
    virtual double SirkaTextu(std::string_view text) = 0;
    virtual double VyskaRiadku() = 0;

    // A page laid out in points (the PDF's) places its items at fractions of a
    // unit and draws over what lies beneath, without the white ground.

    // One line of text in a box `sirka` wide whose top edge is the top of the
    // text line; left-aligned in the box unless centred, never clipped by it.
    virtual void TextVPoli(double vlavo, double hore, double sirka, bool naStred,
                           std::string_view text)
    {
        const double x = naStred ? vlavo + (sirka - SirkaTextu(text)) / 2 : vlavo;
        Text(static_cast<int>(x), static_cast<int>(hore), text);
    }
    // A rectangle's outline with the current pen, its line centred on the edge;
    // the inside stays as it is. A pen of 0 is the thinnest line the device draws.
    virtual void Obrys(double vlavo, double hore, double sirka, double vyska)
    {
        Ramcek(static_cast<int>(vlavo), static_cast<int>(hore), static_cast<int>(vlavo + sirka) + 1,
               static_cast<int>(hore + vyska) + 1);
    }

    // Pictures drawn in colour. A surface that only lays out text pages may
    // leave them out.

    // The colour of lines and texts from now on; black until set.
    virtual void NastavFarbu(Farba) {}
    // A straight line with the current pen and colour.
    virtual void Ciara(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/) {}
    // A circle's outline with the current pen and colour, filled when asked.
    virtual void Kruh(double /*stredX*/, double /*stredY*/, double /*polomer*/,
                      std::optional<Farba> /*vypln*/)
    {
    }
    // A rectangle filled with `vypln` and outlined with the current pen and colour.
    virtual void Obdlznik(double /*vlavo*/, double /*hore*/, double /*sirka*/, double /*vyska*/,
                          Farba /*vypln*/)
    {
    }
};
