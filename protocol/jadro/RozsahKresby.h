// A surface that draws nothing and notes how far right and down a drawing
// reaches; the fonts are measured by the surface it stands in for. Printing
// asks it whether a scale keeps the protocol inside the printable area.
#pragma once

#include "Plocha.h"

class RozsahKresby : public Plocha {
public:
    explicit RozsahKresby(Plocha& meradlo)
        : meradlo_(meradlo)
    {
    }

    void NastavPismo(std::string_view nazov) override { meradlo_.NastavPismo(nazov); }
    void NastavVelkost(double body) override { meradlo_.NastavVelkost(body); }
    void NastavTucne(bool tucne) override { meradlo_.NastavTucne(tucne); }
    void NastavPero(int sirka) override { pero_ = sirka; }
    void Text(int x, int y, std::string_view text) override;
    void Ramcek(int x1, int y1, int x2, int y2) override;
    void VyplnBielou(int, int, int, int) override {}
    double SirkaTextu(std::string_view text) override { return meradlo_.SirkaTextu(text); }
    double VyskaRiadku() override { return meradlo_.VyskaRiadku(); }
    void TextVPoli(double vlavo, double hore, double sirka, bool naStred,
                   std::string_view text) override;
    void Obrys(double vlavo, double hore, double sirka, double vyska) override;

    // The first device unit right of and below everything drawn.
    double Vpravo() const { return vpravo_; }
    double Dole() const { return dole_; }

private:
    Plocha& meradlo_;
    int pero_ = 1;
    double vpravo_ = 0;
    double dole_ = 0;
};
