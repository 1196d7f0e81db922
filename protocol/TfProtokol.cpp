/*
 * Shows the protocol's screen variant as a picture in a tool window. Zobraz draws the whole 760 x
 * 1500 sheet into an image at the screen's logical resolution and sets it on a label inside a
 * white panel. The two scroll bars are laid over the panel's edges whenever the panel resizes.
 * They move that label by negative offsets, so the sheet slides under a fixed view.
 */
#include "TfProtokol.h"

#include "KresliProtokol.h"
#include "PlochaQPainter.h"
#include "ui_TfProtokol.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace {

constexpr int kSirkaPlatna = 760;
constexpr int kVyskaPlatna = 1500;
constexpr int kHrubkaPosuvnika = 16;
// Pixels the sheet moves per step of its scroll bar.
constexpr int kKrokVodorovne = 5;
constexpr int kKrokZvisle = 10;

} // namespace

QImage KresliNahlad(const Zadanie& zadanie, const Vysledky& vysledky, std::string_view oddelovac,
                    qreal dpi)
{
    QImage obraz(kSirkaPlatna, kVyskaPlatna, QImage::Format_RGB32);
    // The image carries the screen's resolution so that PlochaQPainter sizes points as the screen
    // would: 96 dpi gives 96 / 0.0254 = 3779.5, rounded to 3780 dots per metre.
    const int bodovNaMeter = qRound(dpi / 0.0254);
    obraz.setDotsPerMeterX(bodovNaMeter);
    obraz.setDotsPerMeterY(bodovNaMeter);
    QPainter painter(&obraz);
    PlochaQPainter plocha(painter);
    // A new QImage holds uninitialised pixels, so the whole sheet is painted white before the
    // protocol is drawn on it.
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
    // The scroll bars are placed by hand, so each resize of the panel has to lay them out again.
    ui->Panel1->installEventFilter(this);
    connect(ui->scbrHorizont, &QScrollBar::valueChanged, this, &TfProtokol::scbrHorizontChange);
    connect(ui->scbrVertikal, &QScrollBar::valueChanged, this, &TfProtokol::scbrVertikalChange);
    ui->scbrHorizont->setFocus();
    // Centred on the primary screen's available area; without a primary screen the window stays
    // where Qt put it.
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
    // A later call redraws into the window that is already visible; with no screen, 96 dpi is
    // assumed.
    const qreal dpi = obrazovka ? obrazovka->logicalDotsPerInchY() : 96.0;
    obraz_ = KresliNahlad(zadanie, vysledky, oddelovac, dpi);
    ui->platno->setPixmap(QPixmap::fromImage(obraz_));
    ui->platno->resize(kSirkaPlatna, kVyskaPlatna);
}

bool TfProtokol::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == ui->Panel1 && udalost->type() == QEvent::Resize)
        RozmiestniPosuvniky();
    return QWidget::eventFilter(objekt, udalost);
}

// The horizontal bar runs along the whole bottom edge inside the panel's
// bevel, the vertical one along the right edge above it; both lie over the sheet.
void TfProtokol::RozmiestniPosuvniky()
{
    const QRect vnutro = ui->Panel1->contentsRect();
    ui->scbrHorizont->setGeometry(vnutro.left(), vnutro.bottom() + 1 - kHrubkaPosuvnika,
                                  vnutro.width(), kHrubkaPosuvnika);
    ui->scbrVertikal->setGeometry(vnutro.right() + 1 - kHrubkaPosuvnika, vnutro.top(),
                                  kHrubkaPosuvnika, vnutro.height() - kHrubkaPosuvnika);
}

void TfProtokol::scbrHorizontChange(int pozicia)
{
    // Position 20 puts the sheet's left edge at -100, so its first 100 pixels lie left of the
    // view.
    ui->platno->move(-kKrokVodorovne * pozicia, ui->platno->y());
}

void TfProtokol::scbrVertikalChange(int pozicia)
{
    ui->platno->move(ui->platno->x(), -kKrokZvisle * pozicia);
}
