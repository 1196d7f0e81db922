#include "PouzivatelDialogmi.h"

#include "Dialogy.h"
#include "ZUtf8.h"

namespace {

const QString kFilter = QStringLiteral("Súbory posúdenia vjazdu (*.kr1)|*.kr1");

} // namespace

Pouzivatel::Odpoved PouzivatelDialogmi::OtazkaUlozit(const std::string& text)
{
    switch (dialogy_.OtazkaUlozit(ZUtf8(text))) {
    case Dialogy::Odpoved::Ano:
        return Odpoved::Ano;
    case Dialogy::Odpoved::Nie:
        return Odpoved::Nie;
    case Dialogy::Odpoved::Zrusit:
        break;
    }
    return Odpoved::Zrusit;
}

bool PouzivatelDialogmi::Potvrdenie(const std::string& text)
{
    return dialogy_.Potvrdenie(ZUtf8(text));
}

std::string PouzivatelDialogmi::SuborOtvorit(const std::string& titulok,
                                             const std::string& posledny)
{
    return dialogy_.SuborOtvorit(ZUtf8(titulok), kFilter, ZUtf8(posledny)).toStdString();
}

std::string PouzivatelDialogmi::SuborUlozit(const std::string& titulok, const std::string& posledny)
{
    return dialogy_.SuborUlozit(ZUtf8(titulok), kFilter, QStringLiteral(".kr1"), ZUtf8(posledny))
        .toStdString();
}

void PouzivatelDialogmi::Oznam(const Sprava& sprava)
{
    if (sprava.Druh == DruhSpravy::Varovanie)
        dialogy_.Varovanie(ZUtf8(sprava.Text));
    else
        dialogy_.Informacia(ZUtf8(sprava.Text));
}
