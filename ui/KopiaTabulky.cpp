/*
 * Builds a table's tab-separated text. It first fixes a rectangle of rows and columns, either the
 * selection's bounds or the whole table. It then writes a heading line and one line per row, each
 * cell read from its cell widget if it has one, or else from its item. SkopirujTabulku only puts
 * that text on the clipboard.
 */
#include "KopiaTabulky.h"

#include "CisloPole.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>

namespace {

// One line of text for a cell: a caption's aligning blanks and a heading's
// line break become one blank, so that a spreadsheet keeps it in its cell.
QString Jednoriadkovy(const QString& text)
{
    return text.simplified();
}

QString TextPolozky(const QTableWidgetItem* polozka)
{
    if (!polozka)
        return {};
    // The kCelyText role holds the whole text where the cell shows a shortened one; otherwise the
    // shown text is used.
    const QVariant cely = polozka->data(kCelyText);
    return Jednoriadkovy(cely.isValid() ? cely.toString() : polozka->text());
}

QString TextBunky(const QTableWidget& tabulka, int riadok, int stlpec)
{
    // The order matters: a CisloPole is checked before the search for a QLineEdit child, so its
    // TextHodnoty is used rather than its editor's text. Any other widget holding a line edit
    // gives that edit's text.
    if (QWidget* w = tabulka.cellWidget(riadok, stlpec)) {
        // A number as its field shows it, also while it is being typed.
        if (auto* pole = qobject_cast<CisloPole*>(w))
            return pole->TextHodnoty();
        if (auto* zoznam = qobject_cast<QComboBox*>(w))
            return zoznam->currentText();
        if (auto* text = qobject_cast<QLineEdit*>(w))
            return Jednoriadkovy(text->text());
        if (auto* text = w->findChild<QLineEdit*>())
            return Jednoriadkovy(text->text());
    }
    // Without a widget, or with one of no known kind, the item's text is used; a cell with no item
    // gives an empty field.
    return TextPolozky(tabulka.item(riadok, stlpec));
}

} // namespace

QString TextTabulky(const QTableWidget& tabulka)
{
    int prvyRiadok = 0;
    int poslednyRiadok = tabulka.rowCount() - 1;
    int prvyStlpec = 0;
    int poslednyStlpec = tabulka.columnCount() - 1;
    const QList<QTableWidgetSelectionRange> vyber = tabulka.selectedRanges();
    // Cells are counted over all ranges, so one selected cell, or none, copies the whole table;
    // for example, a 2×3 range counts 6.
    int vybranych = 0;
    for (const QTableWidgetSelectionRange& r : vyber)
        vybranych += r.rowCount() * r.columnCount();
    if (vybranych >= 2) {
        // The bounds start past the table so that the first range sets them. The result is the
        // bounding box: ranges at rows 1–2 and 5–6 copy rows 1–6, including the unselected rows
        // between them.
        prvyRiadok = tabulka.rowCount();
        prvyStlpec = tabulka.columnCount();
        poslednyRiadok = poslednyStlpec = -1;
        for (const QTableWidgetSelectionRange& r : vyber) {
            prvyRiadok = std::min(prvyRiadok, r.topRow());
            poslednyRiadok = std::max(poslednyRiadok, r.bottomRow());
            prvyStlpec = std::min(prvyStlpec, r.leftColumn());
            poslednyStlpec = std::max(poslednyStlpec, r.rightColumn());
        }
    }
    // The empty corner cell keeps the column headings above their columns when row headings are
    // shown.
    const bool hlavickyRiadkov = !tabulka.verticalHeader()->isHidden();
    QStringList riadky;
    QStringList hlavicky;
    if (hlavickyRiadkov)
        hlavicky << QString();
    for (int s = prvyStlpec; s <= poslednyStlpec; ++s)
        hlavicky << (tabulka.horizontalHeaderItem(s) ? TextPolozky(tabulka.horizontalHeaderItem(s))
                                                     : QString::number(s + 1));
    riadky << hlavicky.join(QLatin1Char('\t'));
    for (int r = prvyRiadok; r <= poslednyRiadok; ++r) {
        QStringList bunky;
        if (hlavickyRiadkov)
            bunky << (tabulka.verticalHeaderItem(r) ? TextPolozky(tabulka.verticalHeaderItem(r))
                                                    : QString::number(r + 1));
        for (int s = prvyStlpec; s <= poslednyStlpec; ++s)
            bunky << TextBunky(tabulka, r, s);
        riadky << bunky.join(QLatin1Char('\t'));
    }
    // An empty table gives only the heading line; every line, the last one included, ends with a
    // newline.
    return riadky.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void SkopirujTabulku(const QTableWidget& tabulka)
{
    QApplication::clipboard()->setText(TextTabulky(tabulka));
}
