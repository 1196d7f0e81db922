// The fixed texts of the help windows, kept as resource files. The maker's
// addresses in them come from one place, the maker's constants.
#pragma once

#include <QString>

// The text of the resource `cesta` with {WEB}, {EMAIL} and the line {KONTAKT}
// (the contact block) filled in.
QString NacitajText(const QString& cesta);
