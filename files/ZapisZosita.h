// The workbook into an ".xlsx" file, written whole or not at all through the
// program's one safe write.
#pragma once

#include "Zosit.h"

#include <filesystem>
#include <string>
#include <vector>

// Throws ChybaSuboru when the file cannot be written; an earlier file at
// `cesta` then stays as it was.
void ZapisZosit(const std::filesystem::path& cesta, const Zosit& zosit);

// The sheets' names as a spreadsheet takes them: at most 31 characters, none
// of : \ / ? * [ ], not empty, each different from the others regardless of
// case (" (2)" and so on after a name met before).
std::vector<std::string> MenaHarkov(const Zosit& zosit);
