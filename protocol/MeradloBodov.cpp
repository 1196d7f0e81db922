#include "MeradloBodov.h"

namespace {

QImage Obraz72Dpi()
{
    QImage obraz(1, 1, QImage::Format_RGB32);
    // A point is a unit, as on the PDF's page.
    const int bodovNaMeter = qRound(72 / 0.0254);
    obraz.setDotsPerMeterX(bodovNaMeter);
    obraz.setDotsPerMeterY(bodovNaMeter);
    return obraz;
}

} // namespace

MeradloBodov::MeradloBodov()
    : obraz_(Obraz72Dpi())
    , painter_(&obraz_)
    , plocha_(painter_, Sadzba::Body)
{
}
