// Ctrl+C on a table of the roundabout's window: the cells the user selected,
// or the whole table, as tab-separated text with its headings, each cell as
// the window shows it (so with the window's decimal separator).
#pragma once

#include <QString>
#include <Qt>

class QTableWidget;

// A heading's or a cell's whole text where the window shows it cut.
inline constexpr int kCelyText = Qt::UserRole + 1;

// The text: a first line of column headings (after an empty corner when the
// table shows row headings), then a line a row with its heading. Two or more
// selected cells give their rows and columns only.
QString TextTabulky(const QTableWidget& tabulka);

// Puts TextTabulky on the clipboard.
void SkopirujTabulku(const QTableWidget& tabulka);
