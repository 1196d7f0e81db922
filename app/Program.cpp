/*
 * Holds the windowed program together: the application's name, translations and fonts are set
 * before any window exists. The main window is given callbacks that create the preview, the
 * roundabout window and the manual on first request and reuse them afterwards. Finally, a file
 * named on the command line is opened through the main window's commands.
 */
#include "Program.h"

#include "Pisma.h"
#include "Preklady.h"
#include "SuhrnKrizovatky.h"
#include "Vyrobca.h"
#include "ZUtf8.h"

#include <QApplication>
#include <QScreen>

namespace {

// Returns true only so that this preparation can initialise pripravena_, the first member, and run
// before the windows below are constructed.
bool PripravAplikaciu(QApplication& aplikacia)
{
    QApplication::setApplicationName(ZUtf8(kNazovProgramu));
    NacitajPreklady(aplikacia);
    NastavNahradnePisma();
    return true;
}

} // namespace

// dialogy_ may bind to qtDialogy_ because that member is declared, and so constructed, before it.
Program::Program(QApplication& aplikacia, Dialogy* dialogy)
    : pripravena_(PripravAplikaciu(aplikacia))
    , dialogy_(dialogy ? *dialogy : qtDialogy_)
    // Zrušiť in the error box closes as the close box does, with the save
    // prompt first; queued, so that the failed command has ended before.
    , obsluhaChyb_(
          dialogy_,
          [this] { QMetaObject::invokeMethod(&fHlavny, &QWidget::close, Qt::QueuedConnection); })
    , fHlavny(dialogy_, obsluhaChyb_)
{
    qtDialogy_.NastavRodica(&fHlavny);
    fHlavny.PripojProtokol([this] {
        // Owned by Program and kept after the first request, so each later request returns the
        // same window.
        if (!fProtokol) {
            fProtokol = std::make_unique<TfProtokol>();
            fProtokol->setObjectName(QStringLiteral("fProtokol"));
        }
        return fProtokol.get();
    });
    fHlavny.PripojKrizovatku([this] {
        if (!fKrizovatka) {
            fKrizovatka =
                std::make_unique<TfKrizovatka>(dialogy_, obsluhaChyb_, fHlavny.PopisyMriezky());
            fKrizovatka->PripojHlavne([this](const Posudenie& vjazd) { fHlavny.OtvorVjazd(vjazd); },
                                      [this](const std::string& cesta) {
                                          fHlavny.OtvorSubor(QString::fromStdString(cesta));
                                      });
            fKrizovatka->PripojManual([this] {
                if (!fManual)
                    fManual = std::make_unique<TfManual>();
                // The roundabout window opens the shared manual at its roundabout section; the
                // main window's callback returns that same instance.
                fManual->ZobrazOddiel(QStringLiteral("7.)  OKRUŽNÁ KRIŽOVATKA"));
            });
        }
        return fKrizovatka.get();
    });
    fHlavny.PripojManual([this] {
        if (!fManual)
            fManual = std::make_unique<TfManual>();
        return fManual.get();
    });
}

void Program::Zobraz()
{
    if (const QScreen* obrazovka = fHlavny.screen()) {
        QRect okno = fHlavny.frameGeometry();
        // Keeps the frame's size and centres it on the available area of the screen the window is
        // on.
        okno.moveCenter(obrazovka->availableGeometry().center());
        fHlavny.move(okno.topLeft());
    }
    fHlavny.show();
}

void Program::OtvorArgument(const QStringList& argumenty)
{
    // Only the second argument counts, the first being the program's name; an empty one or one
    // starting with "-" opens nothing.
    if (argumenty.size() < 2 || argumenty.at(1).isEmpty() || argumenty.at(1).startsWith(u'-'))
        return;
    const QString cesta = argumenty.at(1);
    if (JeSuborKrizovatky(cesta.toStdString())) {
        fHlavny.SpustiPrikaz([this, &cesta] { fHlavny.OtvorKrizovatku(cesta); });
        return;
    }
    fHlavny.SpustiPrikaz([this, &cesta] { fHlavny.OtvorSubor(cesta); });
}
