/*
 * Draws each caption of the results grid's first column in three parts, a name, a unit and a
 * symbol, each starting at a shared horizontal offset so the parts line up as columns whatever the
 * font. RozdelPopis splits one caption, RozlozPopisy measures all captions of the column to place
 * the unit and symbol columns, and the delegate's paint() calls both for every cell. The measured
 * columns are cached in the delegate and reused by every cell until the captions, the font or the
 * text width change.
 */
#include "PopisyVysledkov.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>

namespace {

// Room between a name, its unit and its symbol.
constexpr int kMedzera = 6;

// simplified() trims both ends and collapses every inner run of blanks to one space, so the
// padding that aligned the parts in the raw caption disappears.
QString BezMedzier(const QString& text)
{
    return text.simplified();
}

} // namespace

CastiPopisu RozdelPopis(const QString& popis)
{
    CastiPopisu casti;
    QString zvysok = popis;
    // The symbol follows the last dash that stands between blanks.
    static const QRegularExpression pomlcka(QStringLiteral("\\s-\\s"));
    // The last match is taken, so a name that contains " - " itself keeps that dash. In "kapacita
    // [j.v./h]   -   K_max" the match begins at the blank before the dash, and simplifying the
    // tail gives "- K_max".
    const qsizetype zaciatokZnacky = zvysok.lastIndexOf(pomlcka);
    if (zaciatokZnacky >= 0) {
        casti.Znacka = BezMedzier(zvysok.mid(zaciatokZnacky));
        zvysok.truncate(zaciatokZnacky);
    }
    const qsizetype zaciatokJednotky = zvysok.lastIndexOf(QLatin1Char('['));
    // A '[' with no ']' after it is left as part of the name.
    if (zaciatokJednotky >= 0 && zvysok.indexOf(QLatin1Char(']'), zaciatokJednotky) >= 0) {
        casti.Jednotka = BezMedzier(zvysok.mid(zaciatokJednotky));
        zvysok.truncate(zaciatokJednotky);
    }
    casti.Nazov = BezMedzier(zvysok);
    return casti;
}

StlpcePopisov RozlozPopisy(const QFontMetrics& metriky, const QStringList& popisy, int sirka)
{
    int nazvySJednotkou = 0;
    int jednotky = 0;
    int nazvyBezJednotky = 0;
    int znacky = 0;
    for (const QString& popis : popisy) {
        const CastiPopisu casti = RozdelPopis(popis);
        // Such captions are left out of every width, so a long heading does not push the columns
        // right.
        if (casti.Znacka.isEmpty() && casti.Jednotka.isEmpty())
            continue; // a name alone takes the whole row
        const int nazov = metriky.horizontalAdvance(casti.Nazov);
        if (casti.Jednotka.isEmpty()) {
            nazvyBezJednotky = std::max(nazvyBezJednotky, nazov);
        } else {
            nazvySJednotkou = std::max(nazvySJednotkou, nazov);
            jednotky = std::max(jednotky, metriky.horizontalAdvance(casti.Jednotka));
        }
        znacky = std::max(znacky, metriky.horizontalAdvance(casti.Znacka));
    }
    StlpcePopisov stlpce;
    stlpce.Jednotka = nazvySJednotkou + kMedzera;
    // The symbol column starts past the widest unit and past every name that has no unit. With
    // unit-bearing names up to 100 px, units 40, unit-less names 120 and symbols 30, Jednotka is
    // 106 and Znacka is max(146, 120) + 6 = 152.
    stlpce.Znacka = std::max(stlpce.Jednotka + jednotky, nazvyBezJednotky) + kMedzera;
    // Too narrow a room: the symbols stay whole, the names give way.
    stlpce.Znacka = std::min(stlpce.Znacka, sirka - znacky);
    // In a 150 px room Znacka drops to 150 − 30 = 120, and then Jednotka drops to 120 − 40 − 6 =
    // 74, so the widest unit still ends before the symbols.
    stlpce.Jednotka = std::min(stlpce.Jednotka, stlpce.Znacka - jednotky - kMedzera);
    return stlpce;
}

void PopisyVysledkov::paint(QPainter* painter, const QStyleOptionViewItem& volby,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem moznosti = volby;
    // Only the display text is needed from the index; the rest of the option carries the state,
    // palette and font.
    initStyleOption(&moznosti, index);
    const QString popis = moznosti.text;
    // The cell without its text: background, selection, focus frame.
    moznosti.text.clear();
    const QWidget* widget = moznosti.widget;
    QStyle* styl = widget ? widget->style() : QApplication::style();
    styl->drawControl(QStyle::CE_ItemViewItem, &moznosti, painter, widget);

    const QRect miesto = styl->subElementRect(QStyle::SE_ItemViewItemText, &moznosti, widget);
    QStringList popisy;
    // Every sibling row's display text is collected, so the cache can tell when any caption in the
    // column has changed.
    for (int riadok = 0; riadok < index.model()->rowCount(index.parent()); ++riadok)
        popisy << index.siblingAtRow(riadok).data().toString();
    const QFontMetrics metriky(moznosti.font);
    // The style's text rectangle keeps its margins already.
    const QRect& text = miesto;
    if (rozlozenie_.sirka != text.width() || rozlozenie_.pismo != moznosti.font.key() ||
        rozlozenie_.popisy != popisy) {
        // The cache is mutable because paint() is const; it changes only the measured columns,
        // never the cells' data.
        rozlozenie_ = {moznosti.font.key(), popisy, text.width(),
                       RozlozPopisy(metriky, popisy, text.width())};
    }
    const StlpcePopisov& stlpce = rozlozenie_.stlpce;
    const CastiPopisu casti = RozdelPopis(popis);

    painter->save();
    painter->setFont(moznosti.font);
    const QPalette::ColorGroup skupina =
        (moznosti.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->setPen(moznosti.palette.color(skupina, (moznosti.state & QStyle::State_Selected)
                                                        ? QPalette::HighlightedText
                                                        : QPalette::Text));
    const auto kresli = [&](int od, int po, const QString& cast) {
        if (cast.isEmpty())
            return;
        const QRect r(text.left() + od, text.top(), po - od, text.height());
        painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
                          metriky.elidedText(cast, Qt::ElideRight, r.width()));
    };
    // The name may run up to the first column its own caption uses: the unit's if it has one, else
    // the symbol's, else the whole width.
    const int koniecNazvu = !casti.Jednotka.isEmpty() ? stlpce.Jednotka - kMedzera
                            : !casti.Znacka.isEmpty() ? stlpce.Znacka - kMedzera
                                                      : text.width();
    kresli(0, koniecNazvu, casti.Nazov);
    kresli(stlpce.Jednotka, stlpce.Znacka - kMedzera, casti.Jednotka);
    kresli(stlpce.Znacka, text.width(), casti.Znacka);
    painter->restore();
}
