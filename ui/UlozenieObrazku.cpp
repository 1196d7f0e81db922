/*
 * Asks for a path, puts the PNG or SVG suffix on it through SPriponou, remembers the path for the
 * next dialog and writes the caller's bytes, warning with the reason when writing fails;
 * PngObrazku encodes an image as PNG in memory.
 */
#include "UlozenieObrazku.h"

#include "Dialogy.h"
#include "Pripona.h"
#include "UlozSubor.h"

#include <QBuffer>

void UlozObrazok(Dialogy& dialogy, DruhObrazku druh, const QString& titulok, QString& posledny,
                 const std::function<QByteArray()>& obsah)
{
    const bool png = druh == DruhObrazku::Png;
    const QString pripona = png ? QStringLiteral(".png") : QStringLiteral(".svg");
    const QString filter = png ? QStringLiteral("Obrázky PNG (*.png)|*.png")
                               : QStringLiteral("Obrázky SVG (*.svg)|*.svg");
    const QString vybrana = dialogy.SuborUlozit(titulok, filter, pripona, posledny);
    if (vybrana.isEmpty())
        return;
    const QString cesta =
        QString::fromStdString(SPriponou(vybrana.toStdString(), pripona.toStdString()));
    posledny = cesta;
    // `obsah` is called only once a path is chosen, so a cancelled dialog builds no content.
    const QString dovod = UlozSubor(cesta, obsah());
    if (!dovod.isEmpty())
        dialogy.Varovanie(
            QStringLiteral("Súbor \"%1\" sa nepodarilo uložiť: %2").arg(cesta, dovod));
}

QByteArray PngObrazku(const QImage& obrazok)
{
    QBuffer pamat;
    pamat.open(QIODevice::WriteOnly);
    obrazok.save(&pamat, "PNG");
    return pamat.data();
}
