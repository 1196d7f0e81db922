// The reason of a failed file operation as the user reads it, one wording for
// the assessment file, the PDF export and printing into a file.
#pragma once

#include <string>
#include <system_error>

// "prístup zamietnutý", "disk je plný" and the like; a failure without a
// Slovak name carries the system's own text.
std::string DovodChyby(const std::error_code& chyba);
