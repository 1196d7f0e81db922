// The extension a chosen file name must end in, so that the program's own
// open dialog lists the file again.
#pragma once

#include <string>
#include <string_view>

// The extension of an assessment's file, and of the protocol's PDF.
inline constexpr std::string_view kPriponaPosudenia = ".kr1";
inline constexpr std::string_view kPriponaPdf = ".pdf";
inline constexpr std::string_view kPriponaZosita = ".xlsx";

// `cesta` with `pripona` (".kr1", ".pdf") appended unless it already ends in
// it in any case. Whatever else follows the last full stop ("Vjazd č. 2") is
// part of the name, not an extension.
std::string SPriponou(std::string_view cesta, std::string_view pripona);
