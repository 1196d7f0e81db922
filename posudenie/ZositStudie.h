// A roundabout study and the summary of files as spreadsheet workbooks:
// numbers as numbers with the decimals the window shows, headings in Slovak.
#pragma once

#include "StavyDopravy.h"
#include "Suhrn.h"
#include "Zosit.h"

#include <string_view>
#include <vector>

// "Súhrn": entries as rows, each state's level and SV as columns, each
// entry's worst state in bold and the worst cell named below; then a sheet
// for each state: its arms, its matrix with the sums and every entry's results.
Zosit ZositStudie(const ProjektKrizovatky& projekt, const std::vector<PosudenieKrizovatky>& stavy,
                  std::string_view oddelovac);

// One sheet "Súhrn" with the summary table's columns and lines: each field a
// number where the table writes one, with as many decimals.
Zosit ZositSuhrnu(const std::vector<PosudenieSuboru>& riadky, std::string_view oddelovac);
