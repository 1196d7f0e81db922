// Qt's own texts (standard buttons, file and print dialogs) in Slovak,
// whatever language the user's system speaks.
#pragma once

class QCoreApplication;

// Installs Qt's Slovak catalogue and the program's additions to it.
void NacitajPreklady(QCoreApplication& aplikacia);
