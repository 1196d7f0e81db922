// The main window's document commands: New, Open, Save, Save As, Exit and the
// closing of the window. The document decides; the window shows what it says.
#include "TfHlavny.h"

#include "CisloPole.h"
#include "TfKrizovatka.h"
#include "ZUtf8.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace {

// The caption follows the document also when its command ends in an error:
// Save As binds the chosen name before the write that may fail.
class TitulokPotom {
public:
    explicit TitulokPotom(TfHlavny& okno)
        : okno_(okno)
    {
    }
    ~TitulokPotom() { okno_.setWindowTitle(ZUtf8(okno_.dokument().Titulok())); }
    TitulokPotom(const TitulokPotom&) = delete;
    TitulokPotom& operator=(const TitulokPotom&) = delete;

private:
    TfHlavny& okno_;
};

} // namespace

void TfHlavny::ZobrazTitulok()
{
    setWindowTitle(ZUtf8(dokument_.Titulok()));
}

void TfHlavny::OtvorSubor(const QString& cesta)
{
    SpustiPrikaz([this, &cesta] {
        CisloPole::ZobrazHodnotuZameraneho(*this);
        TitulokPotom titulok(*this);
        ZobrazPosudenie(dokument_.OtvorSubor(cesta.toStdString()));
    });
    raise();
    activateWindow();
}

void TfHlavny::OtvorVjazd(const Posudenie& vjazd)
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    TitulokPotom titulok(*this);
    ZobrazPosudenie(dokument_.PrevezmiVjazd(vjazd));
    raise();
    activateWindow();
}

void TfHlavny::mnNovyClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    TitulokPotom titulok(*this);
    ZobrazPosudenie(dokument_.Novy());
}

void TfHlavny::mnOtvorClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    TitulokPotom titulok(*this);
    ZobrazPosudenie(dokument_.Otvor());
}

void TfHlavny::mnUlozClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    TitulokPotom titulok(*this);
    dokument_.Uloz();
}

void TfHlavny::mnUlozAkoClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    TitulokPotom titulok(*this);
    dokument_.UlozAko();
}

void TfHlavny::mnExitClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    if (dokument_.Koniec())
        close();
}

bool TfHlavny::FormClose()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    TitulokPotom titulok(*this);
    if (!dokument_.Zatvor())
        return false;
    // The roundabout's window ends with the program: its changes too ask first.
    if (krizovatka_ && krizovatka_->isVisible() && !krizovatka_->Zatvor())
        return false;
    QCoreApplication::quit();
    return true;
}

// Staying open is the answer to Zrušiť, to a cancelled save dialog and to a
// failed save: in each the changes are not in any file yet.
void TfHlavny::closeEvent(QCloseEvent* udalost)
{
    bool zavriet = false;
    SpustiPrikaz([this, &zavriet] { zavriet = FormClose(); });
    if (zavriet)
        udalost->accept();
    else
        udalost->ignore();
}
