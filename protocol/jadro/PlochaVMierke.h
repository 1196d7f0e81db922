// A page laid out in points drawn on a device of other units: every position,
// size and pen multiplied by one factor, and the type sized to match, so the
// preview image and the printer page show the PDF's page as it stands.
#pragma once

#include "Plocha.h"

class PlochaVMierke : public Plocha {
public:
    // `jednotiekNaBod` device units for each point of the page; `pismo` the
    // factor of the type's point sizes on that device (1 where the page comes
    // out at its true size); the page moved by `posunX`, `posunY` of its
    // points before it is scaled.
    PlochaVMierke(Plocha& zariadenie, double jednotiekNaBod, double pismo, double posunX = 0,
                  double posunY = 0)
        : z_(zariadenie)
        , m_(jednotiekNaBod)
        , pismo_(pismo)
        , dx_(posunX)
        , dy_(posunY)
    {
    }

    void NastavPismo(std::string_view nazov) override { z_.NastavPismo(nazov); }
    void NastavVelkost(double body) override { z_.NastavVelkost(body * pismo_); }
    void NastavTucne(bool tucne) override { z_.NastavTucne(tucne); }
    void NastavPero(int sirka) override;
    void Text(int x, int y, std::string_view text) override;
    void Ramcek(int x1, int y1, int x2, int y2) override;
    void VyplnBielou(int x1, int y1, int x2, int y2) override;
    double SirkaTextu(std::string_view text) override { return z_.SirkaTextu(text) / m_; }
    double VyskaRiadku() override { return z_.VyskaRiadku() / m_; }
    void TextVPoli(double vlavo, double hore, double sirka, bool naStred,
                   std::string_view text) override;
    void Obrys(double vlavo, double hore, double sirka, double vyska) override;
    void NastavFarbu(Farba farba) override { z_.NastavFarbu(farba); }
    void Ciara(double x1, double y1, double x2, double y2) override;
    void Kruh(double stredX, double stredY, double polomer, std::optional<Farba> vypln) override;
    void Obdlznik(double vlavo, double hore, double sirka, double vyska, Farba vypln) override;

private:
    int Cele(int hodnota) const;
    double X(double x) const { return (x + dx_) * m_; }
    double Y(double y) const { return (y + dy_) * m_; }

    Plocha& z_;
    double m_;
    double pismo_;
    double dx_;
    double dy_;
};
