// Texts of files and of their names on their way to standard output and
// standard error, where a terminal or a spreadsheet reads them: control
// characters would move the cursor or recolour the terminal, and a cell that
// starts like a formula would be computed by the spreadsheet.
#pragma once

#include <string>
#include <string_view>

// Every control character (C0, DEL, C1, the code page's undefined bytes among
// them) and every byte that is not valid UTF-8 becomes U+FFFD; a line break
// stays only when `zalomenie` lets it.
std::string BezRiadiacichZnakov(std::string_view text, bool zalomenie);

// A text cell of the summary table: a text that starts with "=", "+", "-",
// "@", a tab or a carriage return gets a leading apostrophe, so that the
// spreadsheet shows it rather than computes it.
std::string TextovaBunka(std::string_view text);
