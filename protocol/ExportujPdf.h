// The protocol as a one-page PDF file of 590 x 825 points at a path the user chose.
#pragma once

#include "Plocha.h"
#include "Zadanie.h"

#include <QString>

#include <functional>
#include <stdexcept>
#include <string_view>

// The file could not be written; the message names the path. No file is left
// behind, and an existing one at that path stays as it was.
class ChybaExportuPdf : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the page, creating or replacing the file only when it is complete.
void ExportujPdf(const QString& cesta, const Zadanie& zadanie, const Vysledky& vysledky,
                 std::string_view oddelovac);

// Writes a PDF of pages of the protocol's size, each drawn in points by
// `kresliStranu` (the page counted from 0), by the program's own writer
// (DokumentPdf); the file as above.
void ExportujStranyPdf(const QString& cesta, int pocetStran,
                       const std::function<void(Plocha&, int)>& kresliStranu);

// The same pages through Qt's PDF engine, which wrote the protocol before the
// program's own writer did: the reference that writer is compared and timed
// against. Larger and slower, and the export does not use it.
void ExportujStranyPdfQt(const QString& cesta, int pocetStran,
                         const std::function<void(Plocha&, int)>& kresliStranu);
