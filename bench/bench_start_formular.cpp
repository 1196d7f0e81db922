// The fair yardstick: the main window's own form, the same widgets from the
// same form with their pictures, and nothing else: no handler connected, no
// document, no fonts or texts set by the program. What TALVENIX takes above it
// is the program's own part of the start. Ends right after the first paint
// and prints the moment of that paint.
#include "PrvyObraz.h"
#include "ui_TfHlavny.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication aplikacia(argc, argv);
    QMainWindow okno;
    Ui::TfHlavny formular;
    formular.setupUi(&okno);
    PrvyObraz meranie;
    okno.installEventFilter(&meranie);
    okno.show();
    return QApplication::exec();
}
