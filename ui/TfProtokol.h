// The preview window of the protocol: a white sheet of 760 x 1500 pixels that
// two scroll bars slide; the main window keeps one and redraws it in place.
#pragma once

#include "Zadanie.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <string_view>

namespace Ui {
class TfProtokol;
}

// The screen variant of the protocol on a fresh white sheet; `dpi` sizes the
// points (the screen's logical resolution).
QImage KresliNahlad(const Zadanie& zadanie, const Vysledky& vysledky, std::string_view oddelovac,
                    qreal dpi);

class TfProtokol : public QWidget {
    Q_OBJECT

public:
    // Created hidden; shown by the first Zobraz.
    explicit TfProtokol(QWidget* parent = nullptr);
    ~TfProtokol() override;

    // Shows the window if it is hidden (a visible one stays where it is in the
    // stacking order) and redraws the sheet, keeping the scroll offset.
    void Zobraz(const Zadanie& zadanie, const Vysledky& vysledky, std::string_view oddelovac);

    const QImage& Obraz() const { return obraz_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    // The sheet scrolls as a page does, wherever the focus or the mouse is:
    // the wheel and the keys up and down, Shift+wheel and the side arrows
    // sideways; Escape hides the window.
    void keyPressEvent(QKeyEvent* udalost) override;
    void wheelEvent(QWheelEvent* udalost) override;

private slots:
    void scbrHorizontChange(int pozicia);
    void scbrVertikalChange(int pozicia);

private:
    void RozmiestniPosuvniky();
    bool Posun(const QKeyEvent& udalost);
    void Posun(const QWheelEvent& udalost);

    std::unique_ptr<Ui::TfProtokol> ui;
    QImage obraz_;
};
