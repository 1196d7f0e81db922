// The roundabout's picture as a widget, for the roundabout window to embed:
// it draws the picture scaled to its size and redraws it whenever it is given
// a new state. Its context menu and the public commands copy the picture and
// save it as PNG or SVG through the program's dialogs and its safe write.
#pragma once

#include "OkruznaKrizovatka.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>

#include <string>

class Dialogy;
class QPaintDevice;

class ObrazokKrizovatkyPohlad : public QWidget {
    Q_OBJECT

public:
    explicit ObrazokKrizovatkyPohlad(Dialogy& dialogy, QWidget* parent = nullptr);

    // The roundabout and its assessment (PosudKrizovatku of it) to show; the
    // flows are written with `oddelovac` as the decimal separator.
    void Zobraz(const OkruznaKrizovatka& krizovatka, const PosudenieKrizovatky& posudenie,
                const std::string& oddelovac);

    // The picture at the size it is saved in: PNG at twice that in pixels.
    static constexpr int kSirka = 900;
    static constexpr int kVyska = 700;
    QImage Obrazok() const;
    QByteArray Svg() const;

    // The commands, as the context menu offers them ("Kopírovať", "Uložiť PNG ...",
    // "Uložiť SVG ..."); a failed save is reported through a warning.
    void Kopiruj();
    void UlozPng();
    void UlozSvg();

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    void Kresli(QPaintDevice& zariadenie, double sirka, double vyska) const;

    Dialogy& dialogy_;
    OkruznaKrizovatka krizovatka_;
    PosudenieKrizovatky posudenie_;
    std::string oddelovac_ = ",";
    QString poslednyPng_;
    QString poslednySvg_;
};
