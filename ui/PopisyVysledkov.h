// Column 0 of the results grid. Its captions align their units with blanks,
// which only a font of the right widths shows as a column; here each caption
// is drawn as its name on the left, its unit and its symbol each in a column
// of its own. The cells keep their captions as they stand (copying, reading).
#pragma once

#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

class QFontMetrics;

// "Maximálna kapacita vjazdu    [j.v./h]   -   K_max" in its three parts:
// "Maximálna kapacita vjazdu", "[j.v./h]" and "- K_max". A caption without a
// unit or a symbol leaves that part empty.
struct CastiPopisu {
    QString Nazov;
    QString Jednotka;
    QString Znacka;
};
CastiPopisu RozdelPopis(const QString& popis);

// Where the units and the symbols of all the captions begin, from the left of
// the text, for a room `sirka` wide: past every name, and left enough for the
// widest symbol to fit when the names allow it.
struct StlpcePopisov {
    int Jednotka = 0;
    int Znacka = 0;
};
StlpcePopisov RozlozPopisy(const QFontMetrics& metriky, const QStringList& popisy, int sirka);

class PopisyVysledkov final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& volby,
               const QModelIndex& index) const override;

private:
    // Every cell of the column asks for the same columns: they are measured
    // again only when the captions, the font or the room change.
    struct Rozlozenie {
        QString pismo;
        QStringList popisy;
        int sirka = -1;
        StlpcePopisov stlpce;
    };
    mutable Rozlozenie rozlozenie_;
};
