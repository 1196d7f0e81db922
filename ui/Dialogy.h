// Every modal dialog the windows open: message boxes, file choice, the calendar,
// the print dialog and modal windows. The program uses the Qt implementation;
// the tests answer through a scripted stand-in, so no test waits on a modal loop.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

class QDialog;
class QPrinter;

class Dialogy {
public:
    enum class Odpoved { Ano, Nie, Zrusit };

    virtual ~Dialogy() = default;

    // Warning icon, one OK button.
    virtual void Varovanie(const QString& text) = 0;
    // Information icon, one OK button.
    virtual void Informacia(const QString& text) = 0;
    // Question icon, OK and Cancel; true only on OK.
    virtual bool Potvrdenie(const QString& text) = 0;
    // Question icon, Yes, No and Cancel.
    virtual Odpoved OtazkaUlozit(const QString& text) = 0;
    // Error icon titled with the application title, OK and Cancel; true = OK.
    virtual bool Chyba(const QString& text) = 0;
    // Filters in the form "Description (*.x)|*.x". An empty result = cancelled.
    // `posledny` is where the dialog opens: a folder ending in "/", or a name
    // to propose in its folder.
    virtual QString SuborOtvorit(const QString& titulok, const QString& filter,
                                 const QString& posledny) = 0;
    // Asks before overwriting and appends `pripona` to a name typed without one.
    virtual QString SuborUlozit(const QString& titulok, const QString& filter,
                                const QString& pripona, const QString& posledny) = 0;
    // The chosen date, or nothing when cancelled.
    virtual std::optional<QDate> Kalendar(const QDate& datum) = 0;
    // Qt's print dialog; true when the user wants to print.
    virtual bool Tlac(QPrinter& tlaciaren) = 0;
    // Shows a window modally and returns when it has been closed.
    virtual void ZobrazModalne(QDialog& okno) = 0;
};
