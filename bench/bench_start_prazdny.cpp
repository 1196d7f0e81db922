// The yardstick: a bare Qt program that shows an empty main window, ending
// right after its first paint; prints the moment of that paint.
#include "PrvyObraz.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication aplikacia(argc, argv);
    QMainWindow okno;
    PrvyObraz meranie;
    okno.installEventFilter(&meranie);
    okno.show();
    return QApplication::exec();
}
