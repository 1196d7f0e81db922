#include "PdfKrizovatky.h"

#include "DokumentPdf.h"
#include "ExportujPdf.h"
#include "MierkaStrany.h"
#include "StranaKrizovatky.h"

std::vector<StranaProtokoluKrizovatky> StranyKrizovatky(const OkruznaKrizovatka& krizovatka,
                                                        const PosudenieKrizovatky& posudenie,
                                                        std::string_view oddelovac)
{
    // Measured by the writer that sets the PDF, so that the pages are the PDF's.
    DokumentPdf meradlo(kSirkaStranyKrizovatky, kVyskaStranyKrizovatky);
    try {
        return StranyProtokoluKrizovatky(meradlo.Meradlo(), krizovatka, posudenie, oddelovac);
    } catch (const ChybaDokumentuPdf&) {
        // Without the protocol's font nothing can be measured; the picture
        // then takes a page of its own, and the PDF says why it is not written.
        std::vector<StranaProtokoluKrizovatky> strany{
            {StranaProtokoluKrizovatky::Druh::SuhrnBezObrazka},
            {StranaProtokoluKrizovatky::Druh::Obrazok}};
        for (std::size_t i = 0; i < posudenie.vjazdy.size(); ++i)
            if (posudenie.vjazdy[i].vypocet.Vykonany)
                strany.push_back({StranaProtokoluKrizovatky::Druh::Vjazd, i});
        return strany;
    }
}

double MierkaStranKrizovatky(int pocetStran, const std::function<void(Plocha&, int)>& kresli,
                             int sirkaBodov, int vyskaBodov, int dpi)
{
    DokumentPdf meradlo(kSirkaStranyKrizovatky, kVyskaStranyKrizovatky);
    return MierkaStranVBodoch(meradlo.Meradlo(), pocetStran, kresli, sirkaBodov, vyskaBodov, dpi);
}

void ExportujPdfKrizovatky(const std::filesystem::path& cesta, const OkruznaKrizovatka& krizovatka,
                           const PosudenieKrizovatky& posudenie, std::string_view oddelovac)
{
    const std::vector<StranaProtokoluKrizovatky> strany =
        StranyKrizovatky(krizovatka, posudenie, oddelovac);
    ExportujStranyPdf(
        cesta, kSirkaStranyKrizovatky, kVyskaStranyKrizovatky, static_cast<int>(strany.size()),
        [&](Plocha& plocha, int strana) {
            KresliStranuProtokoluKrizovatky(plocha, strany[static_cast<std::size_t>(strana)],
                                            krizovatka, posudenie, oddelovac);
        },
        krizovatka.Stavba, krizovatka.Spracoval);
}
