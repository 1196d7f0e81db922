// A PDF file made in memory: its pages drawn through the drawing surface in
// points, each font embedded with only the glyphs the pages use, and the text
// a reader takes out of it the text that was drawn.
#pragma once

#include "Plocha.h"

#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class PismoPdf;

// What the file says of itself: its title and author, the program that made
// it and when.
struct PopisDokumentuPdf {
    std::string_view nazov;
    std::string_view autor;
    std::string_view tvorca;
    std::time_t cas = 0;
};

// The document could not be made; the reason in the user's words.
class ChybaDokumentuPdf : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DokumentPdf {
public:
    // Pages of this size in points.
    DokumentPdf(double sirka, double vyska);
    ~DokumentPdf();
    DokumentPdf(const DokumentPdf&) = delete;
    DokumentPdf& operator=(const DokumentPdf&) = delete;

    // A new page; its surface draws on it until the next page is begun.
    Plocha& NovaStrana();
    // The surface that measures texts as the pages set them; before the first
    // page it draws nothing.
    Plocha& Meradlo();

    // The whole file. Throws ChybaDokumentuPdf when a font cannot be found or
    // embedded, or a page holds what a PDF cannot say.
    std::string Dokonci(const PopisDokumentuPdf& popis);

    struct PouzitePismo;
    struct Strana;

private:
    class PlochaStrany;
    friend class PlochaStrany;
    int IndexPisma(const PismoPdf& pismo);

    double sirka_;
    double vyska_;
    std::vector<std::unique_ptr<PouzitePismo>> pisma_;
    std::vector<std::unique_ptr<Strana>> strany_;
    std::unique_ptr<PlochaStrany> plocha_;
};
