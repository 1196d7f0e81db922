// The protocol commands of the main window: preview, printing and the PDF
// export. The document prepares each: it computes, and refuses only when
// there are no results to put in a protocol.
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

bool TfHlavny::PripravProtokol()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    const Dokument::PripravaProtokolu priprava = dokument_.PripravProtokol(Oddelovac());
    ZobrazVypocet(priprava.vypocet);
    return priprava.mozny;
}

void TfHlavny::mnProtokolClick()
{
    if (!PripravProtokol())
        return;
    if (TfProtokol* protokol = fProtokol_ ? fProtokol_() : nullptr)
        protokol->Zobraz(dokument_.Obsah().zadanie, dokument_.Obsah().vysledky, Oddelovac());
}

void TfHlavny::mnTlacClick()
{
    if (!PripravProtokol())
        return;
    // One printer for the whole run, so the print dialog offers what was chosen last.
    if (!tlaciaren_)
        tlaciaren_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!dialogy().Tlac(*tlaciaren_))
        return;
    TlacProtokol(*tlaciaren_, dokument_.Obsah().zadanie, dokument_.Obsah().vysledky, Oddelovac());
}

void TfHlavny::mnPDFClick()
{
    if (!PripravProtokol())
        return;
    const std::string cesta = dokument_.CestaPdf();
    if (!cesta.empty())
        ExportujPdf(QString::fromStdString(cesta), dokument_.Obsah().zadanie,
                    dokument_.Obsah().vysledky, Oddelovac());
}
