// A whole roundabout's protocol as one PDF: its summary page, the picture on
// a page of its own where the summary has no readable room for it, then each
// entry's page exactly as that entry's own PDF would be.
#pragma once

#include "OkruznaKrizovatka.h"
#include "ProtokolKrizovatky.h"

#include <QString>

#include <string_view>
#include <vector>

// The pages, measured in the PDF's points: the preview and the printer take
// the same list.
std::vector<StranaProtokoluKrizovatky> StranyKrizovatky(const OkruznaKrizovatka& krizovatka,
                                                        const PosudenieKrizovatky& posudenie,
                                                        std::string_view oddelovac);

// Throws ChybaExportuPdf as the one-entry export does.
void ExportujPdfKrizovatky(const QString& cesta, const OkruznaKrizovatka& krizovatka,
                           const PosudenieKrizovatky& posudenie, std::string_view oddelovac);
