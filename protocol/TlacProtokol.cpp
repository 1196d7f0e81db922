#include "TlacProtokol.h"

#include "KresliProtokol.h"
#include "PlochaQPainter.h"
#include "UlozSubor.h"
#include "ZUtf8.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <string>

namespace {

std::string Chyba(const QPrinter& tlaciaren, std::string_view co)
{
    const QString meno = tlaciaren.printerName();
    if (meno.isEmpty())
        return "Tlač protokolu sa nepodarilo " + std::string(co) + ".";
    return "Tlač protokolu na tlačiarni „" + meno.toStdString() + "“ sa nepodarilo " +
           std::string(co) + ".";
}

// The page on a printer or on a PDF with the printer's page; what failed,
// "začať" or "dokončiť", or nothing.
const char* Kresli(QPagedPaintDevice& zariadenie, const Zadanie& zadanie, const Vysledky& vysledky,
                   std::string_view oddelovac)
{
    QPainter painter;
    if (!painter.begin(&zariadenie))
        return "začať";
    PlochaQPainter plocha(painter);
    // Measured on the printer itself, so the texts are weighed as they print.
    const MierkaStrany m = VypocitajMierku(plocha, zariadenie.width(), zariadenie.height(),
                                           zariadenie.logicalDpiX(), zadanie, vysledky, oddelovac);
    KresliProtokol(plocha, Variant::Strana, m, zadanie, vysledky, oddelovac);
    if (!painter.end())
        return "dokončiť";
    return nullptr;
}

// Printing into a file: the printer's own PDF would be written straight into
// the target and a full disk would leave a broken file there. The same page
// is made in memory with the printer's paper, margins and resolution and put
// on disk whole.
void TlacDoSuboru(const QPrinter& tlaciaren, const Zadanie& zadanie, const Vysledky& vysledky,
                  std::string_view oddelovac)
{
    const QString cesta = tlaciaren.outputFileName();
    const auto zlyhanie = [&cesta](const QString& dovod) {
        return ChybaTlace(QStringLiteral("Protokol sa nepodarilo vytlačiť do súboru „%1“: %2")
                              .arg(QDir::toNativeSeparators(cesta), dovod)
                              .toStdString());
    };
    const QString dovod = UlozPdf(cesta, [&](QPdfWriter& pdf) {
        pdf.setPdfVersion(tlaciaren.pdfVersion());
        pdf.setCreator(tlaciaren.creator());
        pdf.setTitle(tlaciaren.docName());
        pdf.setResolution(tlaciaren.resolution());
        pdf.setPageLayout(tlaciaren.pageLayout());
        if (const char* zlyhalo = Kresli(pdf, zadanie, vysledky, oddelovac))
            return QStringLiteral("PDF sa nepodarilo %1").arg(ZUtf8(zlyhalo));
        return QString();
    });
    if (!dovod.isEmpty())
        throw zlyhanie(dovod);
}

} // namespace

void TlacProtokol(QPrinter& tlaciaren, const Zadanie& zadanie, const Vysledky& vysledky,
                  std::string_view oddelovac)
{
    if (tlaciaren.outputFormat() == QPrinter::PdfFormat && !tlaciaren.outputFileName().isEmpty()) {
        TlacDoSuboru(tlaciaren, zadanie, vysledky, oddelovac);
        return;
    }
    if (const char* zlyhalo = Kresli(tlaciaren, zadanie, vysledky, oddelovac))
        throw ChybaTlace(Chyba(tlaciaren, zlyhalo));
    // A job the print system refused after the page was drawn.
    if (tlaciaren.printerState() == QPrinter::Error ||
        tlaciaren.printerState() == QPrinter::Aborted)
        throw ChybaTlace(Chyba(tlaciaren, "dokončiť"));
}
