// A whole roundabout's protocol as one PDF: its summary page, then each
// entry's page exactly as that entry's own PDF would be.
#pragma once

#include "OkruznaKrizovatka.h"

#include <QString>

#include <string_view>

// Throws ChybaExportuPdf as the one-entry export does.
void ExportujPdfKrizovatky(const QString& cesta, const OkruznaKrizovatka& krizovatka,
                           const PosudenieKrizovatky& posudenie, std::string_view oddelovac);
