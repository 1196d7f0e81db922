// The second yardstick: a bare main window with one line of text, which
// pays for the font database as every window with text does; ends right
// after its first paint and prints the moment of that paint.
#include "PrvyObraz.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication aplikacia(argc, argv);
    QMainWindow okno;
    okno.setCentralWidget(new QLabel(QStringLiteral("Výpočet kapacity")));
    PrvyObraz meranie;
    okno.installEventFilter(&meranie);
    okno.show();
    return QApplication::exec();
}
