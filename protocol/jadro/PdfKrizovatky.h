// A whole roundabout's protocol as one PDF on A4: a study's summary of its
// traffic states, then for each state its summary page, the picture on a page
// of its own where the summary has no readable room for it, then each entry's
// page as that entry's own PDF would be, centred.
#pragma once

#include "ProtokolKrizovatky.h"
#include "StavyDopravy.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

// The pages, their texts measured as the PDF sets them: the preview and the
// printer take the same list.
std::vector<StranaProtokoluKrizovatky>
StranyKrizovatky(const ProjektKrizovatky& projekt, const std::vector<PosudenieKrizovatky>& stavy,
                 std::string_view oddelovac);

// Device units per point of those pages printed on a printable area of
// `sirkaBodov` x `vyskaBodov` dots at `dpi` (MierkaStranVBodoch), their texts
// measured as the PDF sets them; `kresli` draws page `strana` of `pocetStran`.
double MierkaStranKrizovatky(int pocetStran, const std::function<void(Plocha&, int)>& kresli,
                             int sirkaBodov, int vyskaBodov, int dpi);

// Throws ChybaExportuPdf as the one-entry export does.
void ExportujPdfKrizovatky(const std::filesystem::path& cesta, const ProjektKrizovatky& projekt,
                           const std::vector<PosudenieKrizovatky>& stavy,
                           std::string_view oddelovac);
