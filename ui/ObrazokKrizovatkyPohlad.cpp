/*
 * Keeps copies of the roundabout, its assessment and the separator given by Zobraz, and draws them
 * through Kresli onto any paint device. That device is the widget itself when painting, a
 * double-size image for the clipboard and PNG, or an SVG generator writing into memory. The three
 * context-menu actions call Kopiruj, UlozPng and UlozSvg, and the saves go through UlozObrazok
 * with the path last used for each format.
 */
#include "ObrazokKrizovatkyPohlad.h"

#include "Dialogy.h"
#include "ObrazokKrizovatky.h"
#include "PlochaQPainter.h"
#include "UlozenieObrazku.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

ObrazokKrizovatkyPohlad::ObrazokKrizovatkyPohlad(Dialogy& dialogy, QWidget* parent)
    : QWidget(parent)
    , dialogy_(dialogy)
{
    setObjectName(QStringLiteral("obKrizovatka"));
    setMinimumSize(320, 250);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Each action belongs to the widget and is added to its actions, which the ActionsContextMenu
    // policy shows as the context menu.
    const auto prikaz = [this](const QString& nazov, const QString& text,
                               void (ObrazokKrizovatkyPohlad::*obsluha)()) {
        auto* akcia = new QAction(text, this);
        akcia->setObjectName(nazov);
        connect(akcia, &QAction::triggered, this, obsluha);
        addAction(akcia);
    };
    prikaz(QStringLiteral("acKopirujObrazok"), QStringLiteral("Kopírovať"),
           &ObrazokKrizovatkyPohlad::Kopiruj);
    prikaz(QStringLiteral("acObrazokPng"), QStringLiteral("Uložiť PNG ..."),
           &ObrazokKrizovatkyPohlad::UlozPng);
    prikaz(QStringLiteral("acObrazokSvg"), QStringLiteral("Uložiť SVG ..."),
           &ObrazokKrizovatkyPohlad::UlozSvg);
}

void ObrazokKrizovatkyPohlad::Zobraz(const OkruznaKrizovatka& krizovatka,
                                     const PosudenieKrizovatky& posudenie,
                                     const std::string& oddelovac)
{
    // Copies are kept, so the picture does not depend on the caller's objects; update() only
    // schedules a repaint.
    krizovatka_ = krizovatka;
    posudenie_ = posudenie;
    oddelovac_ = oddelovac;
    update();
}

void ObrazokKrizovatkyPohlad::Kresli(QPaintDevice& zariadenie, double sirka, double vyska) const
{
    // A roundabout with no arms, or one whose assessment does not match it, has no picture.
    if (krizovatka_.Ramena.empty() || posudenie_.vjazdy.size() != krizovatka_.Ramena.size() ||
        posudenie_.toky.size() != krizovatka_.Ramena.size())
        return;
    QPainter painter(&zariadenie);
    PlochaQPainter plocha(painter);
    // An 8-unit margin on each side: a 320×250 widget draws into 304×234 at (8, 8), and the
    // 1800×1400 image keeps the same 8 pixels.
    const double okraj = 8;
    KresliObrazokKrizovatky(plocha, krizovatka_, posudenie_, oddelovac_,
                            {okraj, okraj, sirka - 2 * okraj, vyska - 2 * okraj});
}

void ObrazokKrizovatkyPohlad::paintEvent(QPaintEvent*)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
    }
    Kresli(*this, width(), height());
}

QImage ObrazokKrizovatkyPohlad::Obrazok() const
{
    // 1800×1400 pixels, filled white before drawing, because a new image's pixels are not
    // initialised.
    QImage obrazok(kSirka * 2, kVyska * 2, QImage::Format_RGB32);
    obrazok.fill(Qt::white);
    Kresli(obrazok, obrazok.width(), obrazok.height());
    return obrazok;
}

QByteArray ObrazokKrizovatkyPohlad::Svg() const
{
    // The SVG is complete once Kresli's painter ends on return, so the buffer is read after that.
    // When there is no picture to draw, no painter is opened and the buffer stays empty.
    QBuffer pamat;
    pamat.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&pamat);
    svg.setSize(QSize(kSirka, kVyska));
    svg.setViewBox(QRect(0, 0, kSirka, kVyska));
    svg.setTitle(QStringLiteral("Okružná križovatka"));
    Kresli(svg, kSirka, kVyska);
    return pamat.data();
}

void ObrazokKrizovatkyPohlad::Kopiruj()
{
    QGuiApplication::clipboard()->setImage(Obrazok());
}

void ObrazokKrizovatkyPohlad::UlozPng()
{
    // The lambda renders the PNG only when UlozObrazok asks for the bytes.
    UlozObrazok(dialogy_, DruhObrazku::Png, QStringLiteral("Uložiť obrázok ako PNG"), poslednyPng_,
                [this] { return PngObrazku(Obrazok()); });
}

void ObrazokKrizovatkyPohlad::UlozSvg()
{
    UlozObrazok(dialogy_, DruhObrazku::Svg, QStringLiteral("Uložiť obrázok ako SVG"), poslednySvg_,
                [this] { return Svg(); });
}
