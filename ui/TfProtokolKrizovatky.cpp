/*
 * Previews the roundabout protocol as a column of page images in a QScrollArea. Zobraz copies the
 * project, the states and the separator into members, splits them into pages, and hands
 * ListyNahladu a lambda that draws a page on demand from those copies. The current page is worked
 * out from the vertical scroll bar, and the page label and buttons are refreshed whenever that
 * bar's value or range changes. Keys reaching the scroll area or its viewport go through Klaves:
 * Ctrl with PageUp or PageDown moves a page, Home and End go to the ends, and Escape hides the
 * window.
 */
#include "TfProtokolKrizovatky.h"

#include "PdfKrizovatky.h"
#include "PlochaQPainter.h"
#include "PlochaVMierke.h"
#include "StranaKrizovatky.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

constexpr double kBodovNaPalec = 72;
// Grey between the pages and around them, as paper lies on a desk.
constexpr int kMedzera = 12;
const QColor kPodklad(128, 128, 128);

// Points to pixels: e.g. 600 points at 96 dpi is 600 × 96 / 72 = 800 pixels.
QSize VelkostStrany(qreal dpi)
{
    const double m = dpi / kBodovNaPalec;
    return {qRound(kSirkaStranyKrizovatky * m), qRound(kVyskaStranyKrizovatky * m)};
}

qreal DpiObrazovky(const QWidget& okno)
{
    const QScreen* obrazovka = okno.screen();
    // 96 is used when the window has no screen.
    return obrazovka ? obrazovka->logicalDotsPerInchY() : 96.0;
}

} // namespace

QImage KresliNahladStrany(const StranaProtokoluKrizovatky& strana, const ProjektKrizovatky& projekt,
                          const std::vector<PosudenieKrizovatky>& stavy, std::string_view oddelovac,
                          qreal dpi)
{
    // The page's size and the image's stated resolution come from the same dpi, so points map to
    // pixels consistently.
    QImage obraz(VelkostStrany(dpi), QImage::Format_RGB32);
    const int bodovNaMeter = qRound(dpi / 0.0254);
    obraz.setDotsPerMeterX(bodovNaMeter);
    obraz.setDotsPerMeterY(bodovNaMeter);
    obraz.fill(Qt::white);
    QPainter painter(&obraz);
    // Set as the PDF sets its type, so every text fits its room as it does there.
    PlochaQPainter naObraze(painter, Sadzba::Body);
    // Scales the page's point coordinates by dpi / 72 onto the pixel image.
    PlochaVMierke plocha(naObraze, dpi / kBodovNaPalec, 1);
    KresliStranuProtokoluKrizovatky(plocha, strana, projekt, stavy, oddelovac);
    return obraz;
}

// The pages one below the other; each is drawn when it first comes into view
// and kept until the next redraw.
class ListyNahladu : public QWidget {
public:
    explicit ListyNahladu(QWidget* rodic)
        : QWidget(rodic)
    {
        QPalette sedy = palette();
        sedy.setColor(QPalette::Window, kPodklad);
        setPalette(sedy);
        setAutoFillBackground(true);
    }

    // Every cached image is reset to null, so each page is drawn again when next needed; the
    // widget's new size sets the scroll area's range. Example: 3 pages 1000 high give 3 × 1012 +
    // 12 = 3048.
    void Nastav(int pocet, QSize strana, std::function<QImage(int)> kresli)
    {
        strana_ = strana;
        kresli_ = std::move(kresli);
        obrazy_.assign(static_cast<std::size_t>(pocet), QImage());
        resize(strana.width() + 2 * kMedzera, pocet * (strana.height() + kMedzera) + kMedzera);
        update();
    }

    int Pocet() const { return static_cast<int>(obrazy_.size()); }
    // Example: with pages 1000 high, page 2 starts at 12 + 2 × 1012 = 2036.
    int Vrch(int strana) const { return kMedzera + strana * (strana_.height() + kMedzera); }
    // Where the view stands when a page's top is at its top: the gap above it shows.
    int Poloha(int strana) const { return Vrch(strana) - kMedzera; }

    const QImage& Obraz(int strana)
    {
        // at() throws on an index outside the page count.
        QImage& obraz = obrazy_.at(static_cast<std::size_t>(strana));
        if (obraz.isNull())
            obraz = kresli_(strana);
        return obraz;
    }

protected:
    void paintEvent(QPaintEvent* udalost) override
    {
        QPainter painter(this);
        for (int i = 0; i < Pocet(); ++i) {
            const QRect miesto(QPoint(kMedzera, Vrch(i)), strana_);
            // Only pages crossing the exposed area are drawn, so pages never scrolled into view
            // are never drawn unless ObrazStrany asks for them.
            if (miesto.intersects(udalost->rect()))
                painter.drawImage(miesto.topLeft(), Obraz(i));
        }
    }

private:
    QSize strana_;
    std::function<QImage(int)> kresli_;
    std::vector<QImage> obrazy_;
};

TfProtokolKrizovatky::TfProtokolKrizovatky(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fProtokolKrizovatky"));
    setWindowFlags(Qt::Tool);
    setWindowTitle(QStringLiteral("Protokol posúdenia okružnej križovatky"));

    auto* okno = new QVBoxLayout(this);
    auto* lista = new QHBoxLayout;
    okno->addLayout(lista);
    btPredchadzajuca_ = new QPushButton(QStringLiteral("Predchádzajúca strana"), this);
    btPredchadzajuca_->setObjectName(QStringLiteral("btPredchadzajuca"));
    btPredchadzajuca_->setToolTip(QStringLiteral("Predchádzajúca strana (Ctrl+PageUp)"));
    btNasledujuca_ = new QPushButton(QStringLiteral("Nasledujúca strana"), this);
    btNasledujuca_->setObjectName(QStringLiteral("btNasledujuca"));
    btNasledujuca_->setToolTip(QStringLiteral("Nasledujúca strana (Ctrl+PageDown)"));
    lbStrana_ = new QLabel(this);
    lbStrana_->setObjectName(QStringLiteral("lbStrana"));
    lista->addWidget(btPredchadzajuca_);
    lista->addWidget(btNasledujuca_);
    lista->addSpacing(12);
    lista->addWidget(lbStrana_);
    lista->addStretch(1);
    lbUpozornenie_ = new QLabel(this);
    lbUpozornenie_->setObjectName(QStringLiteral("lbUpozornenie"));
    lbUpozornenie_->setWordWrap(true);
    lbUpozornenie_->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    lbUpozornenie_->hide();
    okno->addWidget(lbUpozornenie_);

    plocha_ = new QScrollArea(this);
    plocha_->setObjectName(QStringLiteral("plocha"));
    // The page column is centred across the area when the window is wider than it.
    plocha_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    plocha_->setBackgroundRole(QPalette::Dark);
    listy_ = new ListyNahladu(plocha_);
    plocha_->setWidget(listy_);
    // 20 pixels per arrow step in both directions.
    plocha_->verticalScrollBar()->setSingleStep(20);
    plocha_->horizontalScrollBar()->setSingleStep(20);
    okno->addWidget(plocha_, 1);

    // The buttons take no focus: the keys stay with the pages.
    for (QPushButton* tlacidlo : {btPredchadzajuca_, btNasledujuca_})
        tlacidlo->setFocusPolicy(Qt::NoFocus);
    connect(btPredchadzajuca_, &QPushButton::clicked, this,
            &TfProtokolKrizovatky::btPredchadzajucaClick);
    connect(btNasledujuca_, &QPushButton::clicked, this, &TfProtokolKrizovatky::btNasledujucaClick);
    QScrollBar* zvisle = plocha_->verticalScrollBar();
    // rangeChanged covers a resize or a new page count that leaves the value unchanged but changes
    // which page is current.
    connect(zvisle, &QScrollBar::valueChanged, this, &TfProtokolKrizovatky::ZobrazCisloStrany);
    connect(zvisle, &QScrollBar::rangeChanged, this, &TfProtokolKrizovatky::ZobrazCisloStrany);
    // Both filtered, because the key may reach either; unhandled keys, such as plain PageUp, still
    // get the scroll area's own scrolling.
    plocha_->installEventFilter(this);
    plocha_->viewport()->installEventFilter(this);
    plocha_->setFocus();

    const QSize strana = VelkostStrany(DpiObrazovky(*this));
    // Wide enough for a page with its grey margins and 40 pixels to spare.
    resize(strana.width() + 2 * kMedzera + 40, 820);
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen())
        move(obrazovka->availableGeometry().center() - rect().center());
    // Gives the label and buttons their first state before anything is shown.
    ZobrazCisloStrany();
}

TfProtokolKrizovatky::~TfProtokolKrizovatky() = default;

void TfProtokolKrizovatky::Zobraz(const ProjektKrizovatky& projekt,
                                  const std::vector<PosudenieKrizovatky>& stavy,
                                  std::string_view oddelovac, const QString& upozornenie)
{
    if (!isVisible())
        show();
    // Kept as copies because the drawing lambda reads these members later, page by page, long
    // after this call returns.
    projekt_ = projekt;
    stavy_ = stavy;
    oddelovac_ = std::string(oddelovac);
    strany_ = StranyKrizovatky(projekt_, stavy_, oddelovac_);
    const qreal dpi = DpiObrazovky(*this);
    // The dpi is captured here, so the pages keep this scale until the next Zobraz.
    listy_->Nastav(PocetStran(), VelkostStrany(dpi), [this, dpi](int strana) {
        return KresliNahladStrany(strany_.at(static_cast<std::size_t>(strana)), projekt_, stavy_,
                                  oddelovac_, dpi);
    });
    lbUpozornenie_->setText(upozornenie);
    // The warning line takes room only when there is something to say.
    lbUpozornenie_->setVisible(!upozornenie.isEmpty());
    ZobrazCisloStrany();
}

QImage TfProtokolKrizovatky::ObrazStrany(int strana) const
{
    // May draw and cache the page if it has not been shown yet.
    return listy_->Obraz(strana);
}

int TfProtokolKrizovatky::Strana() const
{
    const QScrollBar& zvisle = *plocha_->verticalScrollBar();
    if (PocetStran() == 0)
        return 0;
    // At the very bottom the last page is in view, however tall the window.
    if (zvisle.maximum() > 0 && zvisle.value() >= zvisle.maximum())
        return PocetStran() - 1;
    // The page that fills the upper part of the view.
    const int ciara = zvisle.value() + plocha_->viewport()->height() / 3;
    int strana = 0;
    while (strana + 1 < PocetStran() && listy_->Vrch(strana + 1) <= ciara)
        ++strana;
    return strana;
}

void TfProtokolKrizovatky::ChodNaStranu(int strana)
{
    if (PocetStran() == 0)
        return;
    // Clamping lets the buttons and Ctrl+End ask one past an end; the bar clamps again, so a last
    // page shorter than the view may not reach the top.
    strana = std::clamp(strana, 0, PocetStran() - 1);
    plocha_->verticalScrollBar()->setValue(listy_->Poloha(strana));
    // Called directly because an unchanged value emits no valueChanged.
    ZobrazCisloStrany();
}

void TfProtokolKrizovatky::btPredchadzajucaClick()
{
    // On the first page this asks for -1, which ChodNaStranu clamps to 0.
    ChodNaStranu(Strana() - 1);
}

void TfProtokolKrizovatky::btNasledujucaClick()
{
    ChodNaStranu(Strana() + 1);
}

void TfProtokolKrizovatky::ZobrazCisloStrany()
{
    const int strana = Strana();
    lbStrana_->setText(PocetStran() == 0
                           ? QString()
                           : QStringLiteral("Strana %1 z %2").arg(strana + 1).arg(PocetStran()));
    btPredchadzajuca_->setEnabled(strana > 0);
    btNasledujuca_->setEnabled(strana + 1 < PocetStran());
}

bool TfProtokolKrizovatky::eventFilter(QObject* objekt, QEvent* udalost)
{
    // Keys Klaves uses are consumed before the scroll area can scroll by them as well.
    if ((objekt == plocha_ || objekt == plocha_->viewport()) &&
        udalost->type() == QEvent::KeyPress && Klaves(*static_cast<QKeyEvent*>(udalost)))
        return true;
    return QWidget::eventFilter(objekt, udalost);
}

void TfProtokolKrizovatky::keyPressEvent(QKeyEvent* udalost)
{
    if (!Klaves(*udalost))
        QWidget::keyPressEvent(udalost);
}

bool TfProtokolKrizovatky::Klaves(const QKeyEvent& udalost)
{
    const bool ctrl = udalost.modifiers() & Qt::ControlModifier;
    QScrollBar& zvisle = *plocha_->verticalScrollBar();
    switch (udalost.key()) {
    case Qt::Key_PageUp:
        if (!ctrl)
            return false;
        btPredchadzajucaClick();
        return true;
    case Qt::Key_PageDown:
        if (!ctrl)
            return false;
        btNasledujucaClick();
        return true;
    // Plain Home goes to the very top; Ctrl+Home to the first page's position, which is also 0.
    case Qt::Key_Home:
        if (ctrl)
            ChodNaStranu(0);
        else
            zvisle.setValue(zvisle.minimum());
        return true;
    case Qt::Key_End:
        if (ctrl)
            ChodNaStranu(PocetStran() - 1);
        else
            zvisle.setValue(zvisle.maximum());
        return true;
    case Qt::Key_Escape:
        // Only hidden, so the same window and its pages serve the next Zobraz.
        hide();
        return true;
    default:
        return false;
    }
}
