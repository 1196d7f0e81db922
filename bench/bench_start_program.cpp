// The program's start-up exactly as app/main.cpp does it, ending right after
// the main window's first paint; prints the moment of that paint.
#include "Program.h"
#include "PrvyObraz.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication aplikacia(argc, argv);
    Program program(aplikacia);
    PrvyObraz meranie;
    program.Hlavne().installEventFilter(&meranie);
    program.Zobraz();
    return QApplication::exec();
}
