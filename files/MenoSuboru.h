// File names made of what the user wrote (an arm's name, an input file's
// name), so that each is a name Linux and Windows both take and the names a
// folder gets stay apart also where case does not count.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// `text` (UTF-8) as the stem of a file name: control characters and
// / \ : * ? " < > | become "_", blanks and full stops at the ends go, and a
// name Windows keeps for a device (CON, PRN, AUX, NUL, CONIN$, CONOUT$,
// COM0–9, LPT0–9 with ¹ ² ³ too, also before an extension or blanks) gets "_"
// after it. Empty when nothing is left.
std::string MenoSuboru(std::string_view text);

// The form in which two names are one file where case does not count: every
// letter, not only the ASCII ones, in the form its two cases share.
std::string BezVelkosti(std::string_view meno);

// A file name with `pripona` for each of `texty`, in their order; the names
// differ also without regard to case: a repeated one gets " (2)", " (3)"…
// A text that leaves no name takes `nahradny(i)`.
std::vector<std::string> MenaSuborov(const std::vector<std::string>& texty,
                                     std::string_view pripona,
                                     const std::function<std::string(std::size_t)>& nahradny);
