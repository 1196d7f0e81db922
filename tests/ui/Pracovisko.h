// One main window with its scripted dialogs, as the window tests build it; the
// error handler's closing of the program only records that it was asked for.
#pragma once

#include "FalosneDialogy.h"
#include "ObsluhaChyb.h"
#include "TfHlavny.h"

#include <QAction>
#include <QTemporaryDir>

#include <optional>

struct Pracovisko {
    FalosneDialogy dialogy;
    bool ukoncene = false;
    ObsluhaChyb obsluha{dialogy, [this] { ukoncene = true; }};
    TfHlavny okno{dialogy, obsluha};

    // The assessment as it stands saved with Save As into a file of its own,
    // so that it holds no unsaved changes; the dialogs of that save are forgotten.
    void BezZmien()
    {
        if (!ulozenie_)
            ulozenie_.emplace();
        dialogy.SuboryUlozit << ulozenie_->filePath(QStringLiteral("ulozene.kr1"));
        okno.findChild<QAction*>(QStringLiteral("mnUlozAko"))->trigger();
        dialogy.Volania.clear();
    }

private:
    std::optional<QTemporaryDir> ulozenie_;
};
