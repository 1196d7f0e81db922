#include "PlochaQPainter.h"

#include "ZUtf8.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

QString DostupnePismo(const QString& nazov)
{
    if (nazov != QLatin1String("Times New Roman"))
        return nazov;
    // Asked for at every text of a page; the fonts installed stay the same for
    // the whole run, and each question goes through the font configuration.
    static const QString kTimes = [&nazov] {
        if (!QFontDatabase::hasFamily(nazov) &&
            QFontDatabase::hasFamily(QStringLiteral("Liberation Serif")))
            return QStringLiteral("Liberation Serif");
        return nazov;
    }();
    return kTimes;
}

PlochaQPainter::PlochaQPainter(QPainter& painter, Sadzba sadzba)
    : painter_(painter)
{
    painter_.setPen(QPen(Qt::black, 1));
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    if (sadzba == Sadzba::Body) {
        pismo_.setHintingPreference(QFont::PreferNoHinting);
        pismo_.setKerning(false);
        // The PDF page's frames and texts lie on nothing but the page.
        painter_.setBrush(Qt::NoBrush);
        painter_.setBackgroundMode(Qt::TransparentMode);
    } else {
        // Frames are white inside and texts stand on white, as on a sheet of
        // paper: a text that runs across a frame line covers it.
        painter_.setBrush(Qt::white);
        painter_.setBackground(Qt::white);
        painter_.setBackgroundMode(Qt::OpaqueMode);
    }
}

void PlochaQPainter::NastavPismo(std::string_view nazov)
{
    pismo_.setFamily(DostupnePismo(ZUtf8(nazov)));
    pismoZmenene_ = true;
}

void PlochaQPainter::NastavVelkost(double body)
{
    if (body > 0 && pismo_.pointSizeF() != body) {
        pismo_.setPointSizeF(body);
        pismoZmenene_ = true;
    }
}

void PlochaQPainter::NastavTucne(bool tucne)
{
    if (pismo_.bold() != tucne) {
        pismo_.setBold(tucne);
        pismoZmenene_ = true;
    }
}

void PlochaQPainter::NastavPero(int sirka)
{
    pero_ = sirka;
    painter_.setPen(QPen(QColor(farba_.r, farba_.g, farba_.b), sirka));
}

void PlochaQPainter::NastavFarbu(Farba farba)
{
    farba_ = farba;
    NastavPero(pero_);
}

namespace {

// Slanted lines and circles drawn smooth, the page's frames left crisp.
class Hladko {
public:
    explicit Hladko(QPainter& painter)
        : painter_(painter)
        , predtym_(painter.testRenderHint(QPainter::Antialiasing))
    {
        painter_.setRenderHint(QPainter::Antialiasing, true);
    }
    ~Hladko() { painter_.setRenderHint(QPainter::Antialiasing, predtym_); }
    Hladko(const Hladko&) = delete;
    Hladko& operator=(const Hladko&) = delete;

private:
    QPainter& painter_;
    bool predtym_;
};

} // namespace

void PlochaQPainter::Ciara(double x1, double y1, double x2, double y2)
{
    const Hladko hladko(painter_);
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PlochaQPainter::Kruh(double stredX, double stredY, double polomer, std::optional<Farba> vypln)
{
    const Hladko hladko(painter_);
    const QBrush predtym = painter_.brush();
    painter_.setBrush(vypln ? QBrush(QColor(vypln->r, vypln->g, vypln->b)) : QBrush(Qt::NoBrush));
    painter_.drawEllipse(QPointF(stredX, stredY), polomer, polomer);
    painter_.setBrush(predtym);
}

void PlochaQPainter::Obdlznik(double vlavo, double hore, double sirka, double vyska, Farba vypln)
{
    const QBrush predtym = painter_.brush();
    painter_.setBrush(QColor(vypln.r, vypln.g, vypln.b));
    painter_.drawRect(QRectF(vlavo, hore, sirka, vyska));
    painter_.setBrush(predtym);
}

void PlochaQPainter::PouziPismo()
{
    if (!pismoZmenene_)
        return;
    painter_.setFont(pismo_);
    ascent_ = QFontMetrics(painter_.font(), painter_.device()).ascent();
    const QFontMetricsF miery(painter_.font(), painter_.device());
    ascentPresny_ = miery.ascent();
    vyska_ = miery.ascent() + miery.descent();
    pismoZmenene_ = false;
}

double PlochaQPainter::SirkaTextu(std::string_view text)
{
    PouziPismo();
    return QFontMetricsF(painter_.font(), painter_.device()).horizontalAdvance(ZUtf8(text));
}

double PlochaQPainter::VyskaRiadku()
{
    PouziPismo();
    return vyska_;
}

void PlochaQPainter::Text(int x, int y, std::string_view text)
{
    if (text.empty())
        return;
    PouziPismo();
    painter_.drawText(x, y + ascent_, ZUtf8(text));
}

void PlochaQPainter::Ramcek(int x1, int y1, int x2, int y2)
{
    // The second corner is the first pixel outside the rectangle, so the right
    // and bottom lines lie one pixel inside it.
    painter_.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void PlochaQPainter::VyplnBielou(int x1, int y1, int x2, int y2)
{
    painter_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Qt::white);
}

void PlochaQPainter::TextVPoli(double vlavo, double hore, double sirka, bool naStred,
                               std::string_view text)
{
    if (text.empty())
        return;
    PouziPismo();
    const QString t = ZUtf8(text);
    double x = vlavo;
    if (naStred)
        x += (sirka - QFontMetricsF(painter_.font(), painter_.device()).horizontalAdvance(t)) / 2;
    const Qt::BGMode podklad = painter_.backgroundMode();
    if (podklad != Qt::TransparentMode)
        painter_.setBackgroundMode(Qt::TransparentMode);
    // The top of the text line at the top of the box.
    painter_.drawText(QPointF(x, hore + ascentPresny_), t);
    if (podklad != Qt::TransparentMode)
        painter_.setBackgroundMode(podklad);
}

void PlochaQPainter::Obrys(double vlavo, double hore, double sirka, double vyska)
{
    const QBrush vypln = painter_.brush();
    if (vypln.style() != Qt::NoBrush)
        painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(vlavo, hore, sirka, vyska));
    if (vypln.style() != Qt::NoBrush)
        painter_.setBrush(vypln);
}
