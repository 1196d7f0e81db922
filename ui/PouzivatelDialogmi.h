// The document's questions and messages asked and shown through the
// program's dialogs.
#pragma once

#include "Pouzivatel.h"

class Dialogy;

class PouzivatelDialogmi final : public Pouzivatel {
public:
    explicit PouzivatelDialogmi(Dialogy& dialogy)
        : dialogy_(dialogy)
    {
    }

    Odpoved OtazkaUlozit(const std::string& text) override;
    bool Potvrdenie(const std::string& text) override;
    std::string SuborOtvorit(const std::string& titulok, const std::string& posledny) override;
    std::string SuborUlozit(const std::string& titulok, const std::string& posledny) override;
    std::string SuborPdf(const std::string& titulok, const std::string& posledny) override;
    void Oznam(const Sprava& sprava) override;

private:
    Dialogy& dialogy_;
};
