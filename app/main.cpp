// TALVENIX: capacity of a roundabout entry.
#include "Program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication aplikacia(argc, argv);
    Program program(aplikacia);
    program.Zobraz();
    return QApplication::exec();
}
