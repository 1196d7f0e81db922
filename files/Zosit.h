// A spreadsheet workbook as the program writes it: sheets of rows of cells,
// each a text or a number with the decimals it is shown with, so that the
// spreadsheet computes with the numbers and shows them as the program does.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct BunkaZosita {
    std::string Text;            // a text cell, or a number's text as shown
    std::optional<double> Cislo; // a number cell
    int Desatinne = 0;           // a number's decimals as shown
    bool Tucne = false;          // a heading, or a cell the reader must notice
};

struct HarokZosita {
    std::string Nazov;
    std::vector<std::vector<BunkaZosita>> Riadky;
};

using Zosit = std::vector<HarokZosita>;

inline BunkaZosita TextZosita(std::string text, bool tucne = false)
{
    return {std::move(text), std::nullopt, 0, tucne};
}

inline BunkaZosita CisloZosita(double cislo, int desatinne, std::string text = {},
                               bool tucne = false)
{
    return {std::move(text), cislo, desatinne, tucne};
}
