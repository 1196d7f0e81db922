// TALVENIX: capacity of a roundabout entry.
#include "Program.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication aplikacia(argc, argv);
    Program program(aplikacia);
    program.Zobraz();
    // Once the window is up, so that a refused file's message stands over it.
    QTimer::singleShot(0, [&program] { program.OtvorArgument(QCoreApplication::arguments()); });
    return QApplication::exec();
}
