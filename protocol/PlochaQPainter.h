// The drawing surface over a QPainter: the preview image, the printer page and
// the PDF page.
#pragma once

#include "Plocha.h"

#include <QFont>
#include <QString>

class QPainter;

// How glyphs are placed: as the device hints them (the preview and the
// printer), or at their exact advances without kerning (a page laid out in
// points, the PDF's, where snapping to whole units of a 72-dpi device would
// shift every text).
enum class Sadzba { Zariadenie, Body };

class PlochaQPainter : public Plocha {
public:
    // The painter must be active; its device's resolution sizes the points.
    explicit PlochaQPainter(QPainter& painter, Sadzba sadzba = Sadzba::Zariadenie);

    void NastavPismo(std::string_view nazov) override;
    void NastavVelkost(double body) override;
    void NastavTucne(bool tucne) override;
    void NastavPero(int sirka) override;
    void Text(int x, int y, std::string_view text) override;
    void Ramcek(int x1, int y1, int x2, int y2) override;
    void VyplnBielou(int x1, int y1, int x2, int y2) override;
    double SirkaTextu(std::string_view text) override;
    double VyskaRiadku() override;
    void TextVPoli(double vlavo, double hore, double sirka, bool naStred,
                   std::string_view text) override;
    void Obrys(double vlavo, double hore, double sirka, double vyska) override;
    void NastavFarbu(Farba farba) override;
    void Ciara(double x1, double y1, double x2, double y2) override;
    void Kruh(double stredX, double stredY, double polomer, std::optional<Farba> vypln) override;
    void Obdlznik(double vlavo, double hore, double sirka, double vyska, Farba vypln) override;

private:
    void PouziPismo();

    QPainter& painter_;
    Farba farba_;
    int pero_ = 1;
    QFont pismo_;
    bool pismoZmenene_ = true;
    int ascent_ = 0;
    double ascentPresny_ = 0;
    double vyska_ = 0;
};

// The family asked for, or the metric-compatible one that stands in for it
// where the first is not installed ("Times New Roman" -> "Liberation Serif").
QString DostupnePismo(const QString& nazov);
