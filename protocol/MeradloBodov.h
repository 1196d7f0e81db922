// A surface that draws nowhere and measures texts as the PDF's page sets them:
// in points, unhinted. The roundabout's protocol decides its pages and its
// printed scale by it, so the PDF, the preview and the printer agree.
#pragma once

#include "PlochaQPainter.h"

#include <QImage>
#include <QPainter>

class MeradloBodov {
public:
    MeradloBodov();
    MeradloBodov(const MeradloBodov&) = delete;
    MeradloBodov& operator=(const MeradloBodov&) = delete;

    Plocha& plocha() { return plocha_; }

private:
    QImage obraz_;
    QPainter painter_;
    PlochaQPainter plocha_;
};
