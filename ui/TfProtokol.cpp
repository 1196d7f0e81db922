/*
 * Renders the protocol preview into an image and shows it on a label inside a panel, where two
 * scroll bars lying over it slide the label to negative offsets. Zobraz redraws the image at the
 * screen's logical resolution each time and leaves the scroll bar values, and so the offset, as
 * they were. Wheel and key input from the panel, the label and both bars goes through the event
 * filter into the two Posun overloads, which only change scroll bar values. The bars' valueChanged
 * slots then move the label, and each resize of the panel lays the bars out again.
 */
#include "TfProtokol.h"

#include "KresliProtokol.h"
#include "PlochaQPainter.h"
#include "ui_TfProtokol.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWheelEvent>

namespace {

// The sheet's size in pixels, whatever the resolution; Zobraz sizes the label to the same.
constexpr int kSirkaPlatna = 760;
constexpr int kVyskaPlatna = 1500;
constexpr int kHrubkaPosuvnika = 16;
// Pixels the sheet moves per step of its scroll bar.
constexpr int kKrokVodorovne = 5;
// Example: a vertical value of 30 puts the sheet's top at -300.
constexpr int kKrokZvisle = 10;
// Steps of a scroll bar per notch of the wheel.
constexpr int kKrokovNaZarez = 3;

} // namespace

QImage KresliNahlad(const Zadanie& zadanie, const Vysledky& vysledky, std::string_view oddelovac,
                    qreal dpi)
{
    QImage obraz(kSirkaPlatna, kVyskaPlatna, QImage::Format_RGB32);
    // Dots per inch to dots per metre, e.g. 96 / 0.0254 ≈ 3779.5, rounded to 3780; the painter
    // takes the image's resolution from these.
    const int bodovNaMeter = qRound(dpi / 0.0254);
    obraz.setDotsPerMeterX(bodovNaMeter);
    obraz.setDotsPerMeterY(bodovNaMeter);
    QPainter painter(&obraz);
    PlochaQPainter plocha(painter);
    // A new QImage holds no defined pixels, so the whole sheet is whitened before drawing.
    plocha.VyplnBielou(0, 0, kSirkaPlatna, kVyskaPlatna);
    KresliProtokol(plocha, Variant::Obrazovka, MierkaStrany{}, zadanie, vysledky, oddelovac);
    return obraz;
}

TfProtokol::TfProtokol(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfProtokol>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool);
    QPalette biela = ui->Panel1->palette();
    biela.setColor(QPalette::Window, Qt::white);
    ui->Panel1->setPalette(biela);
    ui->platno->setAutoFillBackground(false);
    ui->Panel1->installEventFilter(this);
    // A scroll bar would take the wheel and the keys along its own direction;
    // the sheet's wheel is taken where it turns.
    ui->scbrHorizont->installEventFilter(this);
    ui->scbrVertikal->installEventFilter(this);
    ui->platno->installEventFilter(this);
    connect(ui->scbrHorizont, &QScrollBar::valueChanged, this, &TfProtokol::scbrHorizontChange);
    connect(ui->scbrVertikal, &QScrollBar::valueChanged, this, &TfProtokol::scbrVertikalChange);
    // Keys first reach a bar, where the event filter takes the scrolling ones.
    ui->scbrHorizont->setFocus();
    // Centred on the primary screen using the size the form has before it is first shown.
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen())
        move(obrazovka->availableGeometry().center() - rect().center());
}

TfProtokol::~TfProtokol() = default;

void TfProtokol::Zobraz(const Zadanie& zadanie, const Vysledky& vysledky,
                        std::string_view oddelovac)
{
    if (!isVisible())
        show();
    const QScreen* obrazovka = screen();
    // 96 is used when the window has no screen.
    const qreal dpi = obrazovka ? obrazovka->logicalDotsPerInchY() : 96.0;
    obraz_ = KresliNahlad(zadanie, vysledky, oddelovac, dpi);
    ui->platno->setPixmap(QPixmap::fromImage(obraz_));
    ui->platno->resize(kSirkaPlatna, kVyskaPlatna);
}

bool TfProtokol::eventFilter(QObject* objekt, QEvent* udalost)
{
    // Only observed, not consumed, so the panel still handles its own resize.
    if (objekt == ui->Panel1 && udalost->type() == QEvent::Resize)
        RozmiestniPosuvniky();
    const bool posuvnik = objekt == ui->scbrHorizont || objekt == ui->scbrVertikal;
    if ((posuvnik || objekt == ui->platno || objekt == ui->Panel1) &&
        udalost->type() == QEvent::Wheel) {
        Posun(*static_cast<QWheelEvent*>(udalost));
        // Consumed, so a bar never scrolls itself by its own step on top of this one.
        return true;
    }
    // Only the keys Posun handles are consumed; Tab and the rest reach the bar as usual.
    if (posuvnik && udalost->type() == QEvent::KeyPress && Posun(*static_cast<QKeyEvent*>(udalost)))
        return true;
    return QWidget::eventFilter(objekt, udalost);
}

void TfProtokol::keyPressEvent(QKeyEvent* udalost)
{
    if (!Posun(*udalost))
        QWidget::keyPressEvent(udalost);
}

void TfProtokol::wheelEvent(QWheelEvent* udalost)
{
    Posun(*udalost);
}

// Returns whether the key was used; setValue keeps the value within the bar's range, so Home, End
// and repeated arrows stop at the ends.
bool TfProtokol::Posun(const QKeyEvent& udalost)
{
    QScrollBar& zvisle = *ui->scbrVertikal;
    QScrollBar& vodorovne = *ui->scbrHorizont;
    switch (udalost.key()) {
    case Qt::Key_Up:
        zvisle.setValue(zvisle.value() - zvisle.singleStep());
        return true;
    case Qt::Key_Down:
        zvisle.setValue(zvisle.value() + zvisle.singleStep());
        return true;
    case Qt::Key_PageUp:
        zvisle.setValue(zvisle.value() - zvisle.pageStep());
        return true;
    case Qt::Key_PageDown:
        zvisle.setValue(zvisle.value() + zvisle.pageStep());
        return true;
    case Qt::Key_Home:
        zvisle.setValue(zvisle.minimum());
        return true;
    case Qt::Key_End:
        zvisle.setValue(zvisle.maximum());
        return true;
    case Qt::Key_Left:
        vodorovne.setValue(vodorovne.value() - vodorovne.singleStep());
        return true;
    case Qt::Key_Right:
        vodorovne.setValue(vodorovne.value() + vodorovne.singleStep());
        return true;
    case Qt::Key_Escape:
        hide();
        return true;
    default:
        return false;
    }
}

void TfProtokol::Posun(const QWheelEvent& udalost)
{
    const QPoint uhol = udalost.angleDelta();
    // Shift turns the wheel sideways; some systems deliver that as the other axis already.
    const bool nabok = (udalost.modifiers() & Qt::ShiftModifier) || uhol.y() == 0;
    const int delta = uhol.y() != 0 ? uhol.y() : uhol.x();
    QScrollBar& posuvnik = nabok ? *ui->scbrHorizont : *ui->scbrVertikal;
    // A notch is 120; a fine touchpad delivers less, which still moves a step.
    int kroky = delta * kKrokovNaZarez / 120;
    if (kroky == 0 && delta != 0)
        kroky = delta > 0 ? 1 : -1;
    // Turning the wheel away gives a positive delta, which lowers the value and moves toward the
    // top.
    posuvnik.setValue(posuvnik.value() - kroky);
}

// The horizontal bar runs along the whole bottom edge inside the panel's
// bevel, the vertical one along the right edge above it; both lie over the sheet.
void TfProtokol::RozmiestniPosuvniky()
{
    const QRect vnutro = ui->Panel1->contentsRect();
    // contentsRect's bottom is inclusive, hence the +1 before taking off the thickness.
    ui->scbrHorizont->setGeometry(vnutro.left(), vnutro.bottom() + 1 - kHrubkaPosuvnika,
                                  vnutro.width(), kHrubkaPosuvnika);
    ui->scbrVertikal->setGeometry(vnutro.right() + 1 - kHrubkaPosuvnika, vnutro.top(),
                                  kHrubkaPosuvnika, vnutro.height() - kHrubkaPosuvnika);
}

void TfProtokol::scbrHorizontChange(int pozicia)
{
    // Example: value 4 places the sheet's left edge at -20.
    ui->platno->move(-kKrokVodorovne * pozicia, ui->platno->y());
}

void TfProtokol::scbrVertikalChange(int pozicia)
{
    ui->platno->move(ui->platno->x(), -kKrokZvisle * pozicia);
}
