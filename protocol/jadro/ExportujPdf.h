// The protocol as a PDF file at a path the user chose, written by the
// program's own writer: one entry on a page of 590 x 825 points, a whole
// roundabout on A4.
#pragma once

#include "Plocha.h"
#include "Zadanie.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>

// The file could not be written; the message names the path. No file is left
// behind, and an existing one at that path stays as it was.
class ChybaExportuPdf : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the one-entry page, creating or replacing the file only when it is complete.
void ExportujPdf(const std::filesystem::path& cesta, const Zadanie& zadanie,
                 const Vysledky& vysledky, std::string_view oddelovac);

// Writes `pocetStran` pages of `sirka` x `vyska` points, each drawn in points
// by `kresliStranu` (the page counted from 0); the file as above. The file's
// title is `nazov` (the construction's name), "Protokol" when it is empty;
// its author is `autor` (who drew it up).
void ExportujStranyPdf(const std::filesystem::path& cesta, double sirka, double vyska,
                       int pocetStran, const std::function<void(Plocha&, int)>& kresliStranu,
                       std::string_view nazov = {}, std::string_view autor = {});
