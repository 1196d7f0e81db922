// The application's general error handler. Every command runs through
// Spusti: an error that escapes the command ends it and is shown here; the
// user goes on (OK) or closes the program (Zrušiť) as the window's close box
// does, so that unsaved changes are still offered for saving.
#pragma once

#include <QString>

#include <functional>

class Dialogy;

class ObsluhaChyb {
public:
    // `zavri` closes the main window once the failed command has ended.
    ObsluhaChyb(Dialogy& dialogy, std::function<void()> zavri);

    // Runs the command; false when an error ended it.
    bool Spusti(const std::function<void()>& prikaz);

    // Reports an error that ended a command.
    void Ohlas(const QString& sprava);

    // The message of the error box for the error's own message.
    static QString TextChyby(const QString& sprava);

private:
    Dialogy& dialogy_;
    std::function<void()> zavri_;
};
