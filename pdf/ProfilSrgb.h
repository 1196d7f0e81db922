// The sRGB colour profile that a PDF/A file names as the colours its pages
// mean, built into the program so that it needs no colour file when it runs.
#pragma once

#include <string_view>

std::string_view ProfilSrgb();
