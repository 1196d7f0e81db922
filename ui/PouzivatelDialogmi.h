// The document's questions and messages asked and shown through the
// program's dialogs.
#pragma once

#include "Pouzivatel.h"

#include <QString>

class Dialogy;

// The file dialogs' filters of one kind of document: Open lists every file the
// program opens, Save the document's own kind with its extension.
struct FiltreSuborov {
    QString otvor;
    QString uloz;
    QString pripona;
};

// The assessment's (".kr1") and the roundabout's (".okr").
const FiltreSuborov& FiltrePosudenia();
const FiltreSuborov& FiltreKrizovatky();

class PouzivatelDialogmi final : public Pouzivatel {
public:
    explicit PouzivatelDialogmi(Dialogy& dialogy, const FiltreSuborov& filtre = FiltrePosudenia())
        : dialogy_(dialogy)
        , filtre_(filtre)
    {
    }

    Odpoved OtazkaUlozit(const std::string& text) override;
    bool Potvrdenie(const std::string& text) override;
    std::string SuborOtvorit(const std::string& titulok, const std::string& posledny) override;
    std::string SuborUlozit(const std::string& titulok, const std::string& posledny) override;
    std::string SuborPdf(const std::string& titulok, const std::string& posledny) override;
    std::string SuborZosita(const std::string& titulok, const std::string& posledny) override;
    std::string SuborScitania(const std::string& titulok, const std::string& posledny) override;
    std::string Priecinok(const std::string& titulok, const std::string& posledny) override;
    void Oznam(const Sprava& sprava) override;

private:
    Dialogy& dialogy_;
    const FiltreSuborov& filtre_;
};
