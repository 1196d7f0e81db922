/*
 * Narrows a widget's font by the ratio of its room to the width its text needs, never below 80 %
 * stretch; ZuzPopisky does this for each child label with text, and ZuzRiadkyTextu does it for a
 * text box's longest line against its inner width.
 */
#include "ZuzeniePisma.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>

namespace {

// Qt narrows down to 80 %; below that the text had better be cut.
void Zuz(QWidget& ovladac, int potrebne, int miesto)
{
    if (potrebne <= miesto || potrebne <= 0)
        return;
    QFont pismo = ovladac.font();
    // With 200 px of text in 180 px of room, the stretch is 90; in 100 px it would be 50, which is
    // raised to 80.
    pismo.setStretch(std::max(80, 100 * miesto / potrebne));
    ovladac.setFont(pismo);
}

} // namespace

void ZuzPopisky(QWidget& okno)
{
    // Polishing first applies the style's font, so the widths are measured with the font that is
    // shown.
    okno.ensurePolished();
    for (QLabel* popisok : okno.findChildren<QLabel*>()) {
        if (!popisok->text().isEmpty())
            Zuz(*popisok, popisok->fontMetrics().horizontalAdvance(popisok->text()),
                popisok->width());
    }
}

void ZuzRiadkyTextu(QPlainTextEdit& text)
{
    text.ensurePolished();
    int najdlhsi = 0;
    const QFontMetrics metriky = text.fontMetrics();
    for (const QString& riadok : text.toPlainText().split(QLatin1Char('\n')))
        najdlhsi = std::max(najdlhsi, metriky.horizontalAdvance(riadok));
    const int okraje = 2 * text.frameWidth() +
                       2 * static_cast<int>(text.document()->documentMargin()) +
                       text.cursorWidth() + 2;
    const int posuvnik = text.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                             ? 0
                             : text.verticalScrollBar()->sizeHint().width();
    Zuz(text, najdlhsi, text.width() - okraje - posuvnik);
}
