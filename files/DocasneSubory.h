// The temporary files a save writes beside its target, by one recognisable
// name: ".talvenix-" and six lower-case letters or digits. A save killed by a
// power cut or SIGKILL leaves one behind; the next save into that folder
// takes away the user's own that are old enough to belong to no running save.
#pragma once

#include <filesystem>
#include <string_view>

inline constexpr std::string_view kPredponaDocasneho = ".talvenix-";
inline constexpr std::size_t kDlzkaZnackyDocasneho = 6;

// True when `meno` is a temporary file's name.
bool JeMenoDocasneho(std::string_view meno);

// Removes in `priecinok` the regular files of the temporary files' name that
// belong to this user and were last changed more than a day ago; nothing else.
void OdstranStareDocasne(const std::filesystem::path& priecinok);
