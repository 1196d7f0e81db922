#include "TlacProtokol.h"

#include "KresliProtokol.h"
#include "PlochaQPainter.h"
#include "UlozSubor.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <string>

namespace {

constexpr int kSirkaStrany = 750;
constexpr int kVyskaStrany = 1050;

// Integer division of a size (never negative) rounded to the nearest integer,
// an exact half to the even neighbour; in integers, so the halves are exact.
int PodielNaParne(int delenec, int delitel)
{
    const int podiel = delenec / delitel;
    const int zvysok2 = 2 * (delenec % delitel);
    if (zvysok2 > delitel || (zvysok2 == delitel && podiel % 2 != 0))
        return podiel + 1;
    return podiel;
}

std::string Chyba(const QPrinter& tlaciaren, std::string_view co)
{
    const QString meno = tlaciaren.printerName();
    if (meno.isEmpty())
        return "Tlač protokolu sa nepodarilo " + std::string(co) + ".";
    return "Tlač protokolu na tlačiarni „" + meno.toStdString() + "“ sa nepodarilo " +
           std::string(co) + ".";
}

} // namespace

MierkaStrany VypocitajMierku(int sirkaBodov, int vyskaBodov)
{
    return {PodielNaParne(sirkaBodov, kSirkaStrany), PodielNaParne(vyskaBodov, kVyskaStrany)};
}

namespace {

// The page on a printer or on a PDF with the printer's page; what failed,
// "začať" or "dokončiť", or nothing.
const char* Kresli(QPagedPaintDevice& zariadenie, const Zadanie& zadanie, const Vysledky& vysledky,
                   std::string_view oddelovac)
{
    // The printable area, in dots, before the job begins.
    const MierkaStrany m = VypocitajMierku(zariadenie.width(), zariadenie.height());
    QPainter painter;
    if (!painter.begin(&zariadenie))
        return "začať";
    PlochaQPainter plocha(painter);
    KresliProtokol(plocha, Variant::Strana, m.sx, m.sy, zadanie, vysledky, oddelovac);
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
    QBuffer pamat;
    pamat.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&pamat);
        pdf.setPdfVersion(tlaciaren.pdfVersion());
        pdf.setCreator(tlaciaren.creator());
        pdf.setTitle(tlaciaren.docName());
        pdf.setResolution(tlaciaren.resolution());
        pdf.setPageLayout(tlaciaren.pageLayout());
        if (const char* zlyhalo = Kresli(pdf, zadanie, vysledky, oddelovac))
            throw zlyhanie(QStringLiteral("PDF sa nepodarilo %1").arg(QString::fromUtf8(zlyhalo)));
    }
    const QString dovod = UlozSubor(cesta, pamat.data());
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
    if (tlaciaren.printerState() == QPrinter::Error || tlaciaren.printerState() == QPrinter::Aborted)
        throw ChybaTlace(Chyba(tlaciaren, "dokončiť"));
}
