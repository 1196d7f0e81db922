// A roundabout's ".okr" file computed without the window: every entry assessed
// as its own ".kr1" would be, and one line of the summary table per arm.
#pragma once

#include "OkruznaKrizovatka.h"
#include "StavyDopravy.h"
#include "Suhrn.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct PosudenieKrizovatkySuboru {
    std::string Nazov; // as the user named it
    // Why the file could not be read; empty when it was.
    std::string Chyba;
    ProjektKrizovatky projekt;
    std::vector<PosudenieKrizovatky> stavy; // every traffic state computed
};

// True for a name ending in ".okr" in any case.
bool JeSuborKrizovatky(std::string_view cesta);

// Reads and computes one file; nothing is ever written to it.
PosudenieKrizovatkySuboru PosudSuborKrizovatky(const std::filesystem::path& cesta,
                                               std::string_view nazov, std::string_view oddelovac);

// The lines of the summary, state by state in the arms' order, each as a
// ".kr1" file of that entry would give it: "Súbor" the project file, "Vjazd"
// the arm's name, "Stav dopravy" the state's name, the messages naming the
// arm (and the state, in a study of several). A file not read gives one line
// with its reason.
std::vector<PosudenieSuboru> RiadkyKrizovatky(const PosudenieKrizovatkySuboru& posudenie);

// True when every entry of every state was computed, so that the protocol has
// a page for each.
bool VsetkyVjazdyVypocitane(const PosudenieKrizovatkySuboru& posudenie);
