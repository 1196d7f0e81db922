#include "TlacProtokol.h"

#include "KresliProtokol.h"
#include "PdfKrizovatky.h"
#include "PlochaQPainter.h"
#include "PlochaVMierke.h"
#include "UlozSubor.h"
#include "ZUtf8.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string Chyba(const QPrinter& tlaciaren, std::string_view co)
{
    const QString meno = tlaciaren.printerName();
    if (meno.isEmpty())
        return "Tlač protokolu sa nepodarilo " + std::string(co) + ".";
    return "Tlač protokolu na tlačiarni „" + meno.toStdString() + "“ sa nepodarilo " +
           std::string(co) + ".";
}

// Draws on a printer or on a PDF with the printer's page; what failed,
// "začať" or "dokončiť", or nothing.
using Kresba = std::function<const char*(QPagedPaintDevice&)>;

// The page on a printer or on a PDF with the printer's page.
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

// The roundabout's pages, one a sheet, each at the one scale that keeps every
// page inside the printable area.
const char* KresliKrizovatku(QPagedPaintDevice& zariadenie, const ProjektKrizovatky& projekt,
                             const std::vector<PosudenieKrizovatky>& stavy,
                             std::string_view oddelovac)
{
    const std::vector<StranaProtokoluKrizovatky> strany =
        StranyKrizovatky(projekt, stavy, oddelovac);
    const auto kresli = [&](Plocha& plocha, int strana) {
        KresliStranuProtokoluKrizovatky(plocha, strany[static_cast<std::size_t>(strana)], projekt,
                                        stavy, oddelovac);
    };
    const int pocet = static_cast<int>(strany.size());
    const double mierka = MierkaStranKrizovatky(pocet, kresli, zariadenie.width(),
                                                zariadenie.height(), zariadenie.logicalDpiX());
    QPainter painter;
    if (!painter.begin(&zariadenie))
        return "začať";
    PlochaQPainter naZariadeni(painter, Sadzba::Body);
    // The device sizes the points at its own resolution; the type follows the page's scale.
    PlochaVMierke plocha(naZariadeni, mierka, mierka * 72 / std::max(zariadenie.logicalDpiY(), 1));
    for (int strana = 0; strana < pocet; ++strana) {
        if (strana > 0 && !zariadenie.newPage())
            return "dokončiť";
        kresli(plocha, strana);
    }
    if (!painter.end())
        return "dokončiť";
    return nullptr;
}

// Printing into a file: the printer's own PDF would be written straight into
// the target and a full disk would leave a broken file there. The same pages
// are made in memory with the printer's paper, margins and resolution and put
// on disk whole.
void TlacDoSuboru(const QPrinter& tlaciaren, const Kresba& kresba)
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
        if (const char* zlyhalo = kresba(pdf))
            return QStringLiteral("PDF sa nepodarilo %1").arg(ZUtf8(zlyhalo));
        return QString();
    });
    if (!dovod.isEmpty())
        throw zlyhanie(dovod);
}

void Tlac(QPrinter& tlaciaren, const Kresba& kresba)
{
    if (tlaciaren.outputFormat() == QPrinter::PdfFormat && !tlaciaren.outputFileName().isEmpty()) {
        TlacDoSuboru(tlaciaren, kresba);
        return;
    }
    if (const char* zlyhalo = kresba(tlaciaren))
        throw ChybaTlace(Chyba(tlaciaren, zlyhalo));
    // A job the print system refused after the pages were drawn.
    if (tlaciaren.printerState() == QPrinter::Error ||
        tlaciaren.printerState() == QPrinter::Aborted)
        throw ChybaTlace(Chyba(tlaciaren, "dokončiť"));
}

} // namespace

void TlacProtokol(QPrinter& tlaciaren, const Zadanie& zadanie, const Vysledky& vysledky,
                  std::string_view oddelovac)
{
    Tlac(tlaciaren, [&](QPagedPaintDevice& zariadenie) {
        return Kresli(zariadenie, zadanie, vysledky, oddelovac);
    });
}

void TlacProtokolKrizovatky(QPrinter& tlaciaren, const ProjektKrizovatky& projekt,
                            const std::vector<PosudenieKrizovatky>& stavy,
                            std::string_view oddelovac)
{
    Tlac(tlaciaren, [&](QPagedPaintDevice& zariadenie) {
        return KresliKrizovatku(zariadenie, projekt, stavy, oddelovac);
    });
}
