// Every modal dialog the windows open: message boxes, file choice, the calendar,
// the print dialog and modal windows. The program uses the Qt implementation;
// the tests answer through a scripted stand-in, so no test waits on a modal loop.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class QDialog;
class QPrinter;

// A state of traffic as the derive dialog offers it for a source.
struct ZdrojStavu {
    QString Nazov;
    int Rok = 0;
};

// What the derive dialog asks: the source (its place among the states, from
// 0), the yearly growth in %, and for a new state its year and name.
struct OdvodenieStavuDialogu {
    int ZoStavu = 0;
    double Rast = 0;
    int Rok = 0;
    QString Nazov;
};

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
    // A folder to write into; `posledny` is the one chosen last. Empty = cancelled.
    virtual QString Priecinok(const QString& titulok, const QString& posledny) = 0;
    // The chosen date, or nothing when cancelled.
    virtual std::optional<QDate> Kalendar(const QDate& datum) = 0;
    // Qt's print dialog; true when the user wants to print.
    virtual bool Tlac(QPrinter& tlaciaren) = 0;
    // Shows a window modally and returns when it has been closed.
    virtual void ZobrazModalne(QDialog& okno) = 0;
    // A state grown from another: the source among `zdroje`, the growth and,
    // when `novy`, the year and the name, the fields filled from `navrh` at
    // first. Without `novy` only the rule of a derived state is asked.
    // Nothing when cancelled.
    virtual std::optional<OdvodenieStavuDialogu> Odvodenie(const QString& titulok,
                                                           const QList<ZdrojStavu>& zdroje,
                                                           const OdvodenieStavuDialogu& navrh,
                                                           bool novy) = 0;
    // One line of text, `text` proposed; nothing when cancelled.
    virtual std::optional<QString> Text(const QString& titulok, const QString& popis,
                                        const QString& text) = 0;
};
