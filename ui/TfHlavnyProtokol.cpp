// The protocol commands of the main window: preview, printing and the PDF
// export. Each runs the computation first and then goes on with the results
// as they stand, also when a missing input refused the computation.
#include "TfHlavny.h"

#include "CisloPole.h"
#include "Dialogy.h"
#include "ExportujPdf.h"
#include "TfProtokol.h"
#include "TlacProtokol.h"

#include <QPrinter>

void TfHlavny::PripojProtokol(std::function<TfProtokol*()> okno)
{
    fProtokol_ = std::move(okno);
}

void TfHlavny::mnProtokolClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    Vypocet();
    if (TfProtokol* protokol = fProtokol_ ? fProtokol_() : nullptr)
        protokol->Zobraz(dokument_.Obsah().zadanie, dokument_.Obsah().vysledky, Oddelovac());
}

void TfHlavny::mnTlacClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    Vypocet();
    // One printer for the whole run, so the print dialog offers what was chosen last.
    if (!tlaciaren_)
        tlaciaren_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!dialogy().Tlac(*tlaciaren_))
        return;
    TlacProtokol(*tlaciaren_, dokument_.Obsah().zadanie, dokument_.Obsah().vysledky, Oddelovac());
}

void TfHlavny::mnPDFClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    Vypocet();
    const std::string cesta = dokument_.CestaPdf();
    if (!cesta.empty())
        ExportujPdf(cesta, dokument_.Obsah().zadanie, dokument_.Obsah().vysledky, Oddelovac());
}
