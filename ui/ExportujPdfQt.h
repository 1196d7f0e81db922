// The protocol's pages through Qt's PDF engine, which wrote the protocol before
// the program's own writer did: the reference that writer is compared and
// timed against. Larger and slower, and no export uses it.
#pragma once

#include "ExportujPdf.h"

#include <QString>

#include <functional>

// Pages of `sirka` x `vyska` points, each drawn in points by `kresliStranu`;
// throws ChybaExportuPdf as the program's own export does.
void ExportujStranyPdfQt(const QString& cesta, double sirka, double vyska, int pocetStran,
                         const std::function<void(Plocha&, int)>& kresliStranu);
