// The application's general error handler. Every command runs through
// Spusti: an error that escapes the command ends it and is shown here; the
// user goes on (OK) or ends the program at once (Cancel).
#pragma once

#include <QString>

#include <functional>

class Dialogy;

class ObsluhaChyb {
public:
    // `ukonciIhned` ends the program without any prompt; the default exits the process.
    explicit ObsluhaChyb(Dialogy& dialogy, std::function<void()> ukonciIhned = {});

    // Runs the command; false when an error ended it.
    bool Spusti(const std::function<void()>& prikaz);

    // Reports an error that ended a command.
    void Ohlas(const QString& sprava);

    // The message of the error box for the error's own message.
    static QString TextChyby(const QString& sprava);

private:
    Dialogy& dialogy_;
    std::function<void()> ukonciIhned_;
};
