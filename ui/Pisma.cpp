#include "Pisma.h"

#include <QFont>
#include <QPalette>
#include <QStringList>
#include <QWidget>

// Liberation Sans keeps the widths of Arial, close to the narrow Windows UI
// fonts the layout was drawn for; DejaVu Sans is Bitstream Vera itself.
void NastavNahradnePisma()
{
    const QStringList uzke{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), uzke);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), uzke);
    QFont::insertSubstitutions(QStringLiteral("Arial"), uzke);
    QFont::insertSubstitutions(QStringLiteral("Bitstream Vera Sans"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

void NastavPismo(QWidget& ovladac, const Pismo& pismo)
{
    QFont font(QString::fromUtf8(pismo.rodina));
    font.setPixelSize(pismo.pixely);
    font.setWeight(pismo.tucne ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(pismo.podciarknute);
    ovladac.setFont(font);
}

void NastavFarbuTextu(QWidget& ovladac, const QColor& farba)
{
    QPalette paleta = ovladac.palette();
    for (const QPalette::ColorRole rola :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        paleta.setColor(rola, farba); // all groups, the disabled one too
    ovladac.setPalette(paleta);
}
