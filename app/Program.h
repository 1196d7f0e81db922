// Everything that lives for the whole run of the program: the application's
// settings, the dialogs, the general error handler and the three windows
// created at start-up.
#pragma once

#include "ObsluhaChyb.h"
#include "QtDialogy.h"
#include "TfHlavny.h"
#include "TfManual.h"

#include <QWidget>

class QApplication;

class Program {
public:
    // Prepares the application and creates the main window, the hidden
    // protocol preview and the hidden manual.
    explicit Program(QApplication& aplikacia);

    // Shows the main window centred on the screen.
    void Zobraz();

    TfHlavny& Hlavne() { return fHlavny; }

private:
    // Set first: the windows need the title, the catalogues and the fonts in place.
    bool pripravena_;
    QtDialogy dialogy_;
    ObsluhaChyb obsluhaChyb_;
    TfHlavny fHlavny;
    QWidget fProtokol;
    TfManual fManual;
};
