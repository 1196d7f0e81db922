#include "PdfKrizovatky.h"

#include "DokumentPdf.h"
#include "ExportujPdf.h"
#include "MierkaStrany.h"
#include "StranaKrizovatky.h"

std::vector<StranaProtokoluKrizovatky>
StranyKrizovatky(const ProjektKrizovatky& projekt, const std::vector<PosudenieKrizovatky>& stavy,
                 std::string_view oddelovac)
{
    // Measured by the writer that sets the PDF, so that the pages are the PDF's.
    DokumentPdf meradlo(kSirkaStranyKrizovatky, kVyskaStranyKrizovatky);
    try {
        return StranyProtokoluKrizovatky(meradlo.Meradlo(), projekt, stavy, oddelovac);
    } catch (const ChybaDokumentuPdf&) {
        // Without the protocol's font nothing can be measured; the picture
        // then takes a page of its own, and the PDF says why it is not written.
        std::vector<StranaProtokoluKrizovatky> strany;
        if (projekt.Stavy.size() > 1)
            strany.push_back({StranaProtokoluKrizovatky::Druh::SuhrnStavov});
        for (std::size_t s = 0; s < stavy.size(); ++s) {
            const std::vector<StranaProtokoluKrizovatky> stavu = StranyStavu(s, stavy[s], false);
            strany.insert(strany.end(), stavu.begin(), stavu.end());
        }
        return strany;
    }
}

double MierkaStranKrizovatky(int pocetStran, const std::function<void(Plocha&, int)>& kresli,
                             int sirkaBodov, int vyskaBodov, int dpi)
{
    DokumentPdf meradlo(kSirkaStranyKrizovatky, kVyskaStranyKrizovatky);
    return MierkaStranVBodoch(meradlo.Meradlo(), pocetStran, kresli, sirkaBodov, vyskaBodov, dpi);
}

void ExportujPdfKrizovatky(const std::filesystem::path& cesta, const ProjektKrizovatky& projekt,
                           const std::vector<PosudenieKrizovatky>& stavy,
                           std::string_view oddelovac)
{
    const std::vector<StranaProtokoluKrizovatky> strany =
        StranyKrizovatky(projekt, stavy, oddelovac);
    ExportujStranyPdf(
        cesta, kSirkaStranyKrizovatky, kVyskaStranyKrizovatky, static_cast<int>(strany.size()),
        [&](Plocha& plocha, int strana) {
            KresliStranuProtokoluKrizovatky(plocha, strany[static_cast<std::size_t>(strana)],
                                            projekt, stavy, oddelovac);
        },
        projekt.Stavba, projekt.Spracoval);
}
