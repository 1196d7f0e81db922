#include "PdfKrizovatky.h"

#include "ExportujPdf.h"
#include "StranaKrizovatky.h"
#include "StranaPdf.h"

void ExportujPdfKrizovatky(const QString& cesta, const OkruznaKrizovatka& krizovatka,
                           const PosudenieKrizovatky& posudenie, std::string_view oddelovac)
{
    const int vjazdov = static_cast<int>(posudenie.vjazdy.size());
    ExportujStranyPdf(cesta, 1 + vjazdov, [&](Plocha& plocha, int strana) {
        if (strana == 0) {
            KresliSuhrnKrizovatky(plocha, krizovatka, posudenie, oddelovac);
            return;
        }
        const PosudenieVjazdu& vjazd = posudenie.vjazdy[static_cast<std::size_t>(strana - 1)];
        KresliStranuPdf(plocha, vjazd.zadanie, vjazd.vysledky, oddelovac);
    });
}
