// The reserve of the entry: the window opens after a computation that ran and
// then follows every later one.
#include "TfHlavny.h"

#include "CisloPole.h"
#include "TfRezerva.h"
#include "Vypocet.h"

void TfHlavny::mnRezervaClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    if (!fRezerva_) {
        // Lives for the run, so the yearly growth typed in it stays.
        fRezerva_ = new TfRezerva(dialogy_, this);
        connect(this, &TfHlavny::Vypocitane, fRezerva_,
                [this] { fRezerva_->Zobraz(dokument_.Obsah().zadanie); });
    }
    // A refused computation has said why in its message; nothing more to show.
    if (!Vypocet())
        return;
    fRezerva_->show();
    fRezerva_->raise();
    fRezerva_->activateWindow();
}

// The document stays as the command left it: the reserve is computed on a copy,
// and a refusal says nothing here, the next computation will.
void TfHlavny::RezervaNovehoPosudenia()
{
    if (!fRezerva_ || !fRezerva_->isVisible())
        return;
    if (const std::optional<Zadanie> z = dokument_.ZadanieRezervy(Oddelovac()))
        fRezerva_->Zobraz(*z);
    else
        fRezerva_->close();
}
