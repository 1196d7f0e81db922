// Everything that lives for the whole run of the program: the application's
// settings, the dialogs, the general error handler, the main window, and the
// preview and the manual once they are first asked for. Those two are made
// then rather than at start-up, which they would only slow down; they open
// just as they would have.
#pragma once

#include "ObsluhaChyb.h"
#include "QtDialogy.h"
#include "TfHlavny.h"
#include "TfKrizovatka.h"
#include "TfManual.h"
#include "TfProtokol.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QApplication;

class Program {
public:
    // Prepares the application and creates the main window. The dialogs are
    // Qt's unless a stand-in is given (the tests script theirs).
    explicit Program(QApplication& aplikacia, Dialogy* dialogy = nullptr);

    // Shows the main window centred on the screen.
    void Zobraz();

    TfHlavny& Hlavne() { return fHlavny; }

    // A ".kr1" file handed over by the desktop (a double click, "Open with")
    // opens as the Open command opens a chosen file; a ".okr" opens in the
    // roundabout's window. Only the first argument
    // counts, and one that starts with "-" is an option, not a file: the
    // program has none, so it is ignored like anything else.
    void OtvorArgument(const QStringList& argumenty);

private:
    // Set first: the windows need the title, the catalogues and the fonts in place.
    bool pripravena_;
    QtDialogy qtDialogy_;
    Dialogy& dialogy_;
    ObsluhaChyb obsluhaChyb_;
    TfHlavny fHlavny;
    std::unique_ptr<TfProtokol> fProtokol;
    std::unique_ptr<TfKrizovatka> fKrizovatka;
    std::unique_ptr<TfManual> fManual;
};
