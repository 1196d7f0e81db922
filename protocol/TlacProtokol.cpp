#include "TlacProtokol.h"

#include "KresliProtokol.h"
#include "PlochaQPainter.h"

#include <QPainter>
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

void TlacProtokol(QPrinter& tlaciaren, const Zadanie& zadanie, const Vysledky& vysledky,
                  std::string_view oddelovac)
{
    // The printable area, in dots, before the job begins.
    const MierkaStrany m = VypocitajMierku(tlaciaren.width(), tlaciaren.height());
    QPainter painter;
    if (!painter.begin(&tlaciaren))
        throw ChybaTlace(Chyba(tlaciaren, "začať"));
    PlochaQPainter plocha(painter);
    KresliProtokol(plocha, Variant::Strana, m.sx, m.sy, zadanie, vysledky, oddelovac);
    if (!painter.end())
        throw ChybaTlace(Chyba(tlaciaren, "dokončiť"));
}
