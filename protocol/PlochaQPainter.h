// The drawing surface over a QPainter: the preview image and the printer page.
#pragma once

#include "Plocha.h"

#include <QFont>
#include <QString>

class QPainter;

class PlochaQPainter : public Plocha {
public:
    // The painter must be active; its device's resolution sizes the points.
    explicit PlochaQPainter(QPainter& painter);

    void NastavPismo(std::string_view nazov) override;
    void NastavVelkost(double body) override;
    void NastavTucne(bool tucne) override;
    void NastavPero(int sirka) override;
    void Text(int x, int y, std::string_view text) override;
    void Ramcek(int x1, int y1, int x2, int y2) override;
    void VyplnBielou(int x1, int y1, int x2, int y2) override;
    double SirkaTextu(std::string_view text) override;
    double VyskaRiadku() override;

private:
    void PouziPismo();

    QPainter& painter_;
    QFont pismo_;
    bool pismoZmenene_ = true;
    int ascent_ = 0;
    double vyska_ = 0;
};

// The family asked for, or the metric-compatible one that stands in for it
// where the first is not installed ("Times New Roman" -> "Liberation Serif").
QString DostupnePismo(const QString& nazov);
