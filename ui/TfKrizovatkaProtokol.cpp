// The protocol commands of the roundabout's window: the preview, printing and
// the PDF, all with the pages of the file the command line writes, and the
// study as a spreadsheet workbook. The results are never stale here (every
// edit recomputes), so nothing is computed first; a protocol with an entry
// that was not computed is refused with the reason, as the command line
// writes none.
#include "TfKrizovatka.h"

#include "CisloPole.h"
#include "Dialogy.h"
#include "Oddelovac.h"
#include "PdfKrizovatky.h"
#include "Platforma.h"
#include "TfProtokolKrizovatky.h"
#include "TlacProtokol.h"
#include "VmestenieOkna.h"
#include "ZUtf8.h"
#include "ZapisZosita.h"
#include "ZositStudie.h"

#include <QAction>
#include <QMenu>
#include <QPrinter>

void TfKrizovatka::VytvorMenuProtokolu()
{
    const auto polozka = [this](const char* meno, const QString& text,
                                void (TfKrizovatka::*obsluha)(), QKeySequence klavesy) {
        QAction* akcia = menuProtokol_->addAction(text);
        akcia->setObjectName(QLatin1String(meno));
        akcia->setShortcut(klavesy);
        connect(akcia, &QAction::triggered, this,
                [this, obsluha] { SpustiPrikaz([this, obsluha] { (this->*obsluha)(); }); });
    };
    polozka("mnProtokol", QStringLiteral("Zobraziť protokol"), &TfKrizovatka::mnProtokolClick, {});
    polozka("mnTlac", QStringLiteral("Tlačiť protokol"), &TfKrizovatka::mnTlacClick,
            QKeySequence(Qt::CTRL | Qt::Key_P));
    menuProtokol_->addSeparator();
    polozka("mnPdf", QStringLiteral("Export do PDF"), &TfKrizovatka::mnPDFClick, {});

    // The preview shows the roundabout as it stands, not as it stood when opened.
    connect(this, &TfKrizovatka::Prepocitane, this, [this] {
        if (fProtokolKrizovatky_ && fProtokolKrizovatky_->isVisible())
            ZobrazProtokol();
    });
}

void TfKrizovatka::ZobrazProtokol()
{
    fProtokolKrizovatky_->Zobraz(dokument_->Projekt(), dokument_->PosudkyStavov(),
                                 DesatinnyOddelovacUtf8(), ZUtf8(dokument_->DovodBezProtokolu()));
}

void TfKrizovatka::mnProtokolClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    if (!dokument_->PripravProtokol())
        return;
    // Its own window, not the main window's: each redraws its own as its document changes.
    if (!fProtokolKrizovatky_) {
        fProtokolKrizovatky_ = new TfProtokolKrizovatky(this);
        // On a small screen its page buttons stay on the screen.
        VmestiDoObrazovky(*fProtokolKrizovatky_, fProtokolKrizovatky_->size());
    }
    ZobrazProtokol();
}

void TfKrizovatka::mnTlacClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    if (!dokument_->PripravProtokol())
        return;
    if (!tlaciaren_)
        tlaciaren_ = std::make_shared<QPrinter>(QPrinter::HighResolution);
    if (!dialogy_.Tlac(*tlaciaren_))
        return;
    TlacProtokolKrizovatky(*tlaciaren_, dokument_->Projekt(), dokument_->PosudkyStavov(),
                           DesatinnyOddelovacUtf8());
}

void TfKrizovatka::mnZositClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    const std::string cesta = dokument_->CestaZosita();
    // A failed write is the file error every command reports.
    if (!cesta.empty())
        ZapisZosit(CestaZUtf8(cesta), ZositStudie(dokument_->Projekt(), dokument_->PosudkyStavov(),
                                                  DesatinnyOddelovacUtf8()));
}

void TfKrizovatka::mnPDFClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    const std::string cesta = dokument_->CestaPdf();
    if (!cesta.empty())
        ExportujPdfKrizovatky(cesta, dokument_->Projekt(), dokument_->PosudkyStavov(),
                              DesatinnyOddelovacUtf8());
}
