/*
 * Draws the PDF protocol's page: first every frame with its own line width, then every label in
 * the protocol's face, skipping any whose text comes out empty. Only labels bound to a value are
 * shrunk to fit their width; fixed texts keep the table's size.
 */
#include "StranaPdf.h"

#include "KresliProtokol.h"
#include "RozlozeniePdf.h"
#include "VmestenieTextu.h"

#include <string>

void KresliStranuPdf(Plocha& plocha, const Zadanie& zadanie, const Vysledky& vysledky,
                     std::string_view oddelovac)
{
    for (const ObdlznikPdf& o : ObdlznikyPdf()) {
        plocha.NastavPero(o.ciara);
        plocha.Obrys(o.vlavo, o.hore, o.sirka, o.vyska);
    }
    plocha.NastavPismo(kPismoProtokolu);
    for (const NapisPdf& n : NapisyPdf()) {
        const std::string obsah = TextNapisu(n, zadanie, vysledky, oddelovac);
        if (obsah.empty())
            continue;
        plocha.NastavTucne(n.tucne);
        VmestenyText vmesteny{obsah, static_cast<double>(n.velkost)};
        if (n.hodnota)
            vmesteny = VmestiText(obsah, n.velkost, n.sirka, kNajmensiePismo,
                                  [&plocha](std::string_view t, double velkost) {
                                      plocha.NastavVelkost(velkost);
                                      return plocha.SirkaTextu(t);
                                  });
        // Set again after fitting, because the measuring lambda leaves on the surface whichever
        // size it tried last.
        plocha.NastavVelkost(vmesteny.velkost);
        plocha.TextVPoli(n.vlavo, n.hore, n.sirka, n.naStred, vmesteny.text);
    }
}
