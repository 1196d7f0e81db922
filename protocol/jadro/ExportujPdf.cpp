/*
 * Builds the protocol's PDF wholly in memory and only then writes it to the chosen path.
 * ExportujPdf sets up a single page drawn by KresliStranuPdf, and ExportujStranyPdf assembles any
 * number of pages through a callback. Errors from the PDF writer and from the write are reported
 * as ChybaExportuPdf with the path in the message.
 */
#include "ExportujPdf.h"

#include "BezpecnyZapis.h"
#include "Cp1250.h"
#include "DokumentPdf.h"
#include "DovodChyby.h"
#include "RozlozeniePdf.h"
#include "StranaPdf.h"
#include "Vyrobca.h"

#include <ctime>
#include <string>

namespace {

[[noreturn]] void Zlyhanie(const std::filesystem::path& cesta, const std::string& dovod)
{
    throw ChybaExportuPdf("Protokol sa nepodarilo uložiť do súboru „" + cesta.string() +
                          "“: " + dovod);
}

} // namespace

void ExportujPdf(const std::filesystem::path& cesta, const Zadanie& zadanie,
                 const Vysledky& vysledky, std::string_view oddelovac)
{
    // One page only; the title and author go through the same code-page conversion the window
    // uses, so an undefined byte shows the same way there.
    ExportujStranyPdf(
        cesta, kSirkaStranyPdf, kVyskaStranyPdf, 1,
        [&](Plocha& plocha, int) { KresliStranuPdf(plocha, zadanie, vysledky, oddelovac); },
        Cp1250NaZobrazenie(zadanie.Stavba), Cp1250NaZobrazenie(zadanie.Autor));
}

void ExportujStranyPdf(const std::filesystem::path& cesta, double sirka, double vyska,
                       int pocetStran, const std::function<void(Plocha&, int)>& kresliStranu,
                       std::string_view nazov, std::string_view autor)
{
    // Made whole in memory first: the file on disk is then written in one go
    // and takes the earlier one's place only when it is complete.
    std::string obsah;
    try {
        DokumentPdf pdf(sirka, vyska);
        // Each fresh page goes to kresliStranu in order, counted from 0; a count of 0 or less
        // draws no page.
        for (int strana = 0; strana < pocetStran; ++strana)
            kresliStranu(pdf.NovaStrana(), strana);
        // The document is stamped with the current time when it is finished, after every page is
        // drawn.
        obsah = pdf.Dokonci({nazov.empty() ? std::string_view("Protokol") : nazov, autor,
                             kNazovProgramu, std::time(nullptr)});
    } catch (const ChybaDokumentuPdf& chyba) {
        // Only the PDF writer's own error is converted here; anything else kresliStranu throws
        // passes through unchanged, before any file is touched.
        Zlyhanie(cesta, chyba.what());
    }
    // A non-zero error code from the write becomes the reason text through DovodChyby.
    if (const std::error_code chyba = ZapisBezpecne(cesta, obsah))
        Zlyhanie(cesta, DovodChyby(chyba));
}
