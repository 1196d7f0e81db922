// Assessments computed from their files without the window: each file read and
// computed as the window's compute command does, its line of the summary table
// (CSV for a spreadsheet), its messages and the exit status of the whole run.
#pragma once

#include "ChybaSuboru.h"
#include "Vypocet.h"
#include "Zadanie.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Exit statuses of a run over files.
inline constexpr int kKodUspech = 0;
inline constexpr int kKodOdmietnutyVypocet = 1; // a missing input refused a computation
inline constexpr int kKodChybaSuboru = 2;       // a file not read or an output not written
inline constexpr int kKodChybnyPrikaz = 64;     // the command line itself is wrong

// One file as the window would show it after opening it and computing.
struct PosudenieSuboru {
    std::string Nazov; // as the user named it
    // The arm of a roundabout's file this line is about, named in its messages,
    // and the name of its traffic state (none for a ".kr1").
    std::string Rameno;
    std::string Stav;
    // Why the file could not be read; empty when it was.
    std::string Chyba;
    // Why the file's protocol could not be written: the file was read and
    // computed, and its line of the table keeps its numbers.
    std::string ChybaVystupu;
    Zadanie zadanie; // the inputs as the fields show them after the computation
    Vysledky vysledky;
    VypocetVysledok vypocet;
    // The results grid: after a refused computation, the file's stored results.
    RiadkyVysledkov Mriezka;
};

// Runs a file's reader: what it read, or none with `chyba` saying why the file
// was not read (the disk's failure or the reader's refusal).
template <class T, class Citaj>
std::optional<T> PrecitajAleboChyba(const Citaj& citaj, std::string& chyba)
{
    try {
        auto nacitanie = citaj();
        if (const auto* odmietnutie = std::get_if<Sprava>(&nacitanie)) {
            chyba = odmietnutie->Text;
            return std::nullopt;
        }
        return std::get<T>(std::move(nacitanie));
    } catch (const ChybaSuboru& e) {
        chyba = e.what();
        return std::nullopt;
    }
}

// Reads and computes one file; nothing is ever written to it. A lane index
// outside the lists keeps one lane, as in a freshly started window.
PosudenieSuboru PosudSubor(const std::filesystem::path& cesta, std::string_view nazov,
                           std::string_view oddelovac);

// The table's columns, and one file's fields as `text` gives the text cells
// (TextBunky for CSV) and the numbers as the grid writes them.
std::vector<std::string> StlpceSuhrnu();
std::vector<std::string> PoliaSuhrnu(const PosudenieSuboru& posudenie, std::string_view oddelovac,
                                     const std::function<std::string(std::string_view)>& text);

// The table's first line and the line of one file, each ending in `koniecRiadku`.
// Fields are separated by semicolons, numbers written as the grid writes them.
std::string HlavickaSuhrnu(std::string_view koniecRiadku);
std::string RiadokSuhrnu(const PosudenieSuboru& posudenie, std::string_view oddelovac,
                         std::string_view koniecRiadku);

// One field of the table: quoted, with doubled quotes, when it holds a
// semicolon, a quote or a line break. Text cells come through TextovaBunka and
// BezRiadiacichZnakov first (TextVystupu.h).
std::string PoleCsv(std::string_view text);

// The lines for standard error: the file's failure or its computation's
// messages and its protocol's failure, each naming the file and saying what
// kind of message it is, with no control character in it.
std::vector<std::string> HlaseniaSuboru(const PosudenieSuboru& posudenie);

// The worst of the files: a failed file over a refused computation over success.
int KodUkoncenia(std::span<const PosudenieSuboru> posudenia);
