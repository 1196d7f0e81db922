// The fixed texts of the help windows, kept as resource files. The maker's
// addresses in them come from one place, the maker's constants.
#pragma once

#include <QString>

// The text of the resource `cesta` with {WEB}, {EMAIL}, {VERZIA} and the line
// {KONTAKT} (the contact block) filled in.
QString NacitajText(const QString& cesta);

// The version of this build, as the help windows name it.
QString Verzia();
