// The identification texts of the PDF protocol without the Slovak letters
// ľ ĺ č ť ň ď (and capitals), which the PDF page has always printed bare.
#pragma once

#include <string>
#include <string_view>

// Replaces those letters by their base letters in the first 60 characters of a
// UTF-8 text (characters, not bytes); everything else stays as it is.
std::string BezDiakritiky(std::string_view text);
