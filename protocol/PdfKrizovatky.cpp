/*
 * Lays out the roundabout's protocol pages once, measured on a surface in the PDF's points, then
 * draws that same list into the PDF page by page. Because StranyKrizovatky alone decides the
 * pages, the file matches the preview and the printer that take its list. Write failures come from
 * ExportujStranyPdf.
 */
#include "PdfKrizovatky.h"

#include "ExportujPdf.h"
#include "MeradloBodov.h"

std::vector<StranaProtokoluKrizovatky> StranyKrizovatky(const OkruznaKrizovatka& krizovatka,
                                                        const PosudenieKrizovatky& posudenie,
                                                        std::string_view oddelovac)
{
    MeradloBodov meradlo;
    return StranyProtokoluKrizovatky(meradlo.plocha(), krizovatka, posudenie, oddelovac);
}

void ExportujPdfKrizovatky(const QString& cesta, const OkruznaKrizovatka& krizovatka,
                           const PosudenieKrizovatky& posudenie, std::string_view oddelovac)
{
    const std::vector<StranaProtokoluKrizovatky> strany =
        StranyKrizovatky(krizovatka, posudenie, oddelovac);
    // The page count is the list's length, and each drawn page looks up its layout by the same
    // index.
    ExportujStranyPdf(cesta, static_cast<int>(strany.size()), [&](Plocha& plocha, int strana) {
        KresliStranuProtokoluKrizovatky(plocha, strany[static_cast<std::size_t>(strana)],
                                        krizovatka, posudenie, oddelovac);
    });
}
