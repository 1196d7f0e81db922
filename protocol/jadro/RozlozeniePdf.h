// The fixed page of the PDF protocol: where each label and frame stands on the
// 590 x 825 point page and what it holds.
#pragma once

#include "Zadanie.h"

#include <span>
#include <string>
#include <string_view>

inline constexpr int kSirkaStranyPdf = 590; // points
inline constexpr int kVyskaStranyPdf = 825;

// What a value label shows of the assessment; the separator is the user's.
using HodnotaPdf = std::string (*)(const Zadanie&, const Vysledky&, std::string_view oddelovac);

// One line of text in a box; its top edge is the top of the text line.
// Left-aligned in the box unless centred; never clipped by the box.
struct NapisPdf {
    std::string_view nazov;
    int vlavo, hore, sirka, vyska; // points from the page's top-left corner
    int velkost;                   // points
    bool tucne;
    bool naStred;
    std::string_view text; // a fixed text, or
    HodnotaPdf hodnota;    // the value it shows
};

// A black outline; a line width of 0 is the thinnest line the reader draws.
struct ObdlznikPdf {
    std::string_view nazov;
    int vlavo, hore, sirka, vyska;
    int ciara;
};

// The page's foot: the credit line and its frame, which the roundabout's
// summary page ends with too.
inline constexpr std::string_view kNapisPaticePdf = "PRLabel16";
inline constexpr std::string_view kRamcekPaticePdf = "PRRect5";

std::span<const NapisPdf> NapisyPdf();
std::span<const ObdlznikPdf> ObdlznikyPdf();

// The text a label shows for this assessment.
std::string TextNapisu(const NapisPdf& napis, const Zadanie& zadanie, const Vysledky& vysledky,
                       std::string_view oddelovac);
