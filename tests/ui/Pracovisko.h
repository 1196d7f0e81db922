// One main window with its scripted dialogs, as the window tests build it; the
// error handler's "end at once" only records that it was asked for.
#pragma once

#include "FalosneDialogy.h"
#include "ObsluhaChyb.h"
#include "TfHlavny.h"

struct Pracovisko {
    FalosneDialogy dialogy;
    bool ukoncene = false;
    ObsluhaChyb obsluha{dialogy, [this] { ukoncene = true; }};
    TfHlavny okno{dialogy, obsluha};
};
