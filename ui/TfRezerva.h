// The window "Rezerva kapacity vjazdu": how far the traffic of the assessed
// entry can grow, as a chart of SV and t_c over the growth and a table of the
// boundaries with the year each is reached; copied, saved and printed from here.
#pragma once

#include "Rezerva.h"
#include "Zadanie.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class Dialogy;

class QChartView;
class CisloPole;
class QLabel;
class QPainter;
class QPrinter;
class QRectF;
class QTableWidget;

// The field of the yearly growth the year column counts with; the whole
// roundabout's reserve has the same one.
CisloPole* NovePoleRocnehoRastu(QWidget* rodic);

class TfRezerva : public QWidget {
    Q_OBJECT

public:
    TfRezerva(Dialogy& dialogy, QWidget* parent = nullptr);
    ~TfRezerva() override;

    // Recomputes the reserve of a computed assessment and shows it.
    void Zobraz(const Zadanie& vypocitane);

    // Chart and table on one picture, scaled into `ciel`: the one drawing of
    // the clipboard, the PNG, the SVG and the printed page.
    void Kresli(QPainter& painter, const QRectF& ciel) const;
    QImage Obrazok() const;
    QByteArray Svg() const;

    void btKopirujClick();
    void btPngClick();
    void btSvgClick();
    void btTlacClick();

    // The table as it shows now, row by row: boundary, growth, year, K_e,p.
    QList<QStringList> TextyTabulky() const;

private:
    void ObnovTabulku();
    void ObnovGraf();

    Dialogy& dialogy_;
    Zadanie zadanie_;
    std::vector<Prechod> prechody_;
    QChartView* graf_ = nullptr;
    QTableWidget* tabulka_ = nullptr;
    CisloPole* edRastRocne_ = nullptr;
    QLabel* lbRok_ = nullptr;
    std::unique_ptr<QPrinter> tlaciaren_;
    QString poslednyPng_;
    QString poslednySvg_;
};
