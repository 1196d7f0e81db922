/*
 * Translates the program's std::string questions and file choices into calls on Dialogy, which
 * works in QStrings, converting with ZUtf8 on the way in and toStdString on the way out. The
 * filter strings use the "description|mask" form. Open and Save take theirs from the FiltreSuborov
 * the object was built with, while the PDF, workbook and traffic-count choices build their own.
 */
#include "PouzivatelDialogmi.h"

#include "Dialogy.h"
#include "Pripona.h"
#include "SuborKrizovatky.h"
#include "ZUtf8.h"

namespace {

// "Description (*.x)|*.x" for the extension `pripona`.
QString Filter(const char* popis, std::string_view pripona)
{
    // The extension gets a leading '*' to become a mask; %2 is placed twice, once in the
    // description's parentheses and once as the mask itself.
    const QString pripony = QLatin1Char('*') + ZUtf8(pripona);
    return QStringLiteral("%1 (%2)|%2").arg(QString::fromUtf8(popis), pripony);
}

// Either kind opens from either window; the file's kind chooses the window.
const QString kOtvorFilter =
    QStringLiteral("Súbory TALVENIX (*.kr1 *.okr)|*.kr1;*.okr|Súbory posúdenia vjazdu "
                   "(*.kr1)|*.kr1|Okružné križovatky (*.okr)|*.okr");

} // namespace

const FiltreSuborov& FiltrePosudenia()
{
    // Built once, on the first call; the reference returned stays valid for the rest of the
    // program, which is what lets the constructor's default bind filtre_ to it.
    static const FiltreSuborov filtre{kOtvorFilter,
                                      Filter("Súbory posúdenia vjazdu", kPriponaPosudenia),
                                      ZUtf8(kPriponaPosudenia)};
    return filtre;
}

const FiltreSuborov& FiltreKrizovatky()
{
    static const FiltreSuborov filtre{
        kOtvorFilter, Filter("Okružné križovatky", kPriponaKrizovatky), ZUtf8(kPriponaKrizovatky)};
    return filtre;
}

Pouzivatel::Odpoved PouzivatelDialogmi::OtazkaUlozit(const std::string& text)
{
    switch (dialogy_.OtazkaUlozit(ZUtf8(text))) {
    case Dialogy::Odpoved::Ano:
        return Odpoved::Ano;
    case Dialogy::Odpoved::Nie:
        return Odpoved::Nie;
    // A cancelled question, and any answer outside the three listed, is reported as Zrusit.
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
    // Only the Open filter is passed here; the Save extension does not restrict which files can be
    // opened.
    return dialogy_.SuborOtvorit(ZUtf8(titulok), filtre_.otvor, ZUtf8(posledny)).toStdString();
}

std::string PouzivatelDialogmi::SuborUlozit(const std::string& titulok, const std::string& posledny)
{
    return dialogy_.SuborUlozit(ZUtf8(titulok), filtre_.uloz, filtre_.pripona, ZUtf8(posledny))
        .toStdString();
}

std::string PouzivatelDialogmi::SuborPdf(const std::string& titulok, const std::string& posledny)
{
    return dialogy_
        .SuborUlozit(ZUtf8(titulok), Filter("PDF súbory", kPriponaPdf), ZUtf8(kPriponaPdf),
                     ZUtf8(posledny))
        .toStdString();
}

std::string PouzivatelDialogmi::SuborZosita(const std::string& titulok, const std::string& posledny)
{
    return dialogy_
        .SuborUlozit(ZUtf8(titulok), Filter("Zošity tabuľkového procesora", kPriponaZosita),
                     ZUtf8(kPriponaZosita), ZUtf8(posledny))
        .toStdString();
}

std::string PouzivatelDialogmi::SuborScitania(const std::string& titulok,
                                              const std::string& posledny)
{
    // The second entry lets files of any name be chosen as a traffic count.
    static const QString filter =
        QStringLiteral("Sčítanie dopravy (*.csv *.txt)|*.csv;*.txt|Všetky súbory (*)|*");
    return dialogy_.SuborOtvorit(ZUtf8(titulok), filter, ZUtf8(posledny)).toStdString();
}

std::string PouzivatelDialogmi::Priecinok(const std::string& titulok, const std::string& posledny)
{
    return dialogy_.Priecinok(ZUtf8(titulok), ZUtf8(posledny)).toStdString();
}

void PouzivatelDialogmi::Oznam(const Sprava& sprava)
{
    // Every kind of message other than Varovanie is shown as information.
    if (sprava.Druh == DruhSpravy::Varovanie)
        dialogy_.Varovanie(ZUtf8(sprava.Text));
    else
        dialogy_.Informacia(ZUtf8(sprava.Text));
}
