// A ".kr1" file on disk: the assessment saved to it and opened from it. Every
// failure is thrown as ChybaSuboru with a Slovak text naming the file.
#pragma once

#include "ObsahSuboru.h"
#include "Zadanie.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// A file of one assessment has well under 2 KB; anything above this is not one
// and is refused before it is read.
inline constexpr std::uintmax_t kNajvacsiSubor = std::uintmax_t{1} << 20;

// Writes the whole file through ZapisBezpecne: a failed save leaves the
// earlier file as it was and no half-written one behind.
void ZapisSubor(const std::filesystem::path& cesta, const Zadanie& zadanie,
                const Vysledky& vysledky);

// Reads the whole file and parses it, see NacitajObsah; the current lane counts
// are what a lane index outside the lists leaves in place.
VysledokNacitania NacitajSubor(const std::filesystem::path& cesta, int terajsiePruhyOkruhu,
                               int terajsiePruhyVjazdu);

// The disk side of every project file: `obsah` written through ZapisBezpecne,
// and a whole file of at most kNajvacsiSubor bytes read, each failure thrown as
// ChybaSuboru naming the file.
void ZapisCelySubor(const std::filesystem::path& cesta, std::string_view obsah);
std::string PrecitajSubor(const std::filesystem::path& cesta);
