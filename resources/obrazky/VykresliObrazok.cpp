// Draws one of the program's SVG pictures into a PNG of a given size, at build
// time, exactly as Qt's SVG icon engine would draw it in the running program.
//   vykresli_obrazok obrazok.svg obrazok.png sirka vyska
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s picture.svg picture.png width height\n", argv[0]);
        return 2;
    }
    // The letters in the pictures need fonts, and fonts need a platform; no
    // display is needed for that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacia(argc, argv);
    const QStringList argumenty = QGuiApplication::arguments();
    bool sirkaOk = false;
    bool vyskaOk = false;
    const QSize velkost(argumenty.at(3).toInt(&sirkaOk), argumenty.at(4).toInt(&vyskaOk));
    QSvgRenderer svg(argumenty.at(1));
    if (!sirkaOk || !vyskaOk || velkost.isEmpty() || !svg.isValid()) {
        std::fprintf(stderr, "%s: cannot draw %s at %sx%s\n", argv[0], argv[1], argv[3], argv[4]);
        return 1;
    }
    QImage obrazok(velkost, QImage::Format_ARGB32_Premultiplied);
    obrazok.fill(Qt::transparent);
    {
        QPainter painter(&obrazok);
        svg.render(&painter, QRectF(QPointF(0, 0), velkost));
    }
    // A picture without transparent pixels is stored without alpha: the program
    // then shows the image as it reads it, with no converted copy.
    bool nepriehladny = true;
    for (int y = 0; y < obrazok.height() && nepriehladny; ++y)
        for (int x = 0; x < obrazok.width() && nepriehladny; ++x)
            nepriehladny = qAlpha(obrazok.pixel(x, y)) == 255;
    if (nepriehladny)
        obrazok = obrazok.convertToFormat(QImage::Format_RGB32);
    if (!obrazok.save(argumenty.at(2), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
