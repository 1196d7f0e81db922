#include "TlacProtokol.h"

#include "KresliProtokol.h"
#include "PlochaQPainter.h"
#include "RozsahKresby.h"
#include "UlozSubor.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <string>

namespace {

constexpr int kSirkaStrany = 750;
constexpr int kVyskaStrany = 1050;
// The right and the bottom edge of the drawn frames, in layout units.
constexpr int kPravyOkraj = 720;
constexpr int kDolnyOkraj = 1045;
// Layout units in an inch, at which the texts keep their point sizes.
constexpr double kJednotiekNaPalec = 100;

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

MierkaStrany ZakladnaMierka(int sirkaBodov, int vyskaBodov)
{
    return {static_cast<double>(PodielNaParne(sirkaBodov, kSirkaStrany)),
            static_cast<double>(PodielNaParne(vyskaBodov, kVyskaStrany)), 1};
}

MierkaStrany VypocitajMierku(Plocha& meradlo, int sirkaBodov, int vyskaBodov, int dpi,
                             const Zadanie& zadanie, const Vysledky& vysledky,
                             std::string_view oddelovac)
{
    const auto vojde = [&](const MierkaStrany& m) {
        RozsahKresby rozsah(meradlo);
        KresliProtokol(rozsah, Variant::Strana, m, zadanie, vysledky, oddelovac);
        return rozsah.Vpravo() <= sirkaBodov && rozsah.Dole() <= vyskaBodov;
    };
    const MierkaStrany zakladna = ZakladnaMierka(sirkaBodov, vyskaBodov);
    if (zakladna.sx == zakladna.sy && zakladna.sx > 0 && vojde(zakladna))
        return zakladna;

    const auto jednotna = [&](double f) {
        return MierkaStrany{f, f, std::min(1.0, f * kJednotiekNaPalec / std::max(dpi, 1))};
    };
    // The frames alone bound the factor; the texts may lower it further, and
    // the drawing shrinks to nothing with it, so some factor always fits.
    double najviac = std::min(static_cast<double>(sirkaBodov) / kPravyOkraj,
                              static_cast<double>(vyskaBodov) / kDolnyOkraj);
    if (najviac <= 0)
        return jednotna(0);
    if (vojde(jednotna(najviac)))
        return jednotna(najviac);
    double najmenej = 0;
    for (int i = 0; i < 40 && najviac - najmenej > 1e-4; ++i) {
        const double stred = (najmenej + najviac) / 2;
        (vojde(jednotna(stred)) ? najmenej : najviac) = stred;
    }
    return jednotna(najmenej);
}

namespace {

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
