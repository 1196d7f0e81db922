// What the document asks the user and tells them, in plain types: the window
// answers through its dialogs, the tests from a script.
#pragma once

#include "Vypocet.h"

#include <string>

class Pouzivatel {
public:
    enum class Odpoved { Ano, Nie, Zrusit };

    virtual ~Pouzivatel() = default;

    // Yes, No and Cancel.
    virtual Odpoved OtazkaUlozit(const std::string& text) = 0;
    // OK and Cancel; true only on OK.
    virtual bool Potvrdenie(const std::string& text) = 0;
    // A ".kr1" file to read or to write; `posledny` is where the dialog opens:
    // a folder ending in "/", or a name to propose. Empty when the dialog was
    // cancelled.
    virtual std::string SuborOtvorit(const std::string& titulok, const std::string& posledny) = 0;
    virtual std::string SuborUlozit(const std::string& titulok, const std::string& posledny) = 0;
    // A PDF file to write the protocol to, likewise.
    virtual std::string SuborPdf(const std::string& titulok, const std::string& posledny) = 0;
    // A spreadsheet workbook (".xlsx") to write the study to, likewise.
    virtual std::string SuborZosita(const std::string& titulok, const std::string& posledny) = 0;
    // A traffic count (a CSV text) to read, likewise.
    virtual std::string SuborScitania(const std::string& titulok, const std::string& posledny) = 0;
    // A folder to write into, likewise.
    virtual std::string Priecinok(const std::string& titulok, const std::string& posledny) = 0;
    // A warning or an information, with one OK button.
    virtual void Oznam(const Sprava& sprava) = 0;
};
