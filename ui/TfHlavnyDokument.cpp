// The main window's document commands: New, Open, Save, Save As, Exit and the
// closing of the window, with the prompts that keep unsaved changes from being
// lost without the user's word.
#include "TfHlavny.h"

#include "CisloPole.h"
#include "Dialogy.h"
#include "Pripona.h"
#include "Subor.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <variant>

namespace {

const QString kFilter = QStringLiteral("Súbory posúdenia vjazdu (*.kr1)|*.kr1");

// The caption names the file by its full path, also when it came as a relative one.
QString PlnaCesta(const QString& cesta)
{
    return QDir::cleanPath(QFileInfo(cesta).absoluteFilePath());
}

std::filesystem::path CestaNaDisku(const QString& cesta)
{
    return std::filesystem::path(QFile::encodeName(cesta).toStdString());
}

} // namespace

bool TfHlavny::PonukniUlozenie()
{
    if (!Zmena)
        return true;
    switch (dialogy_.OtazkaUlozit(QStringLiteral("Uložiť zmeny do súboru?"))) {
    case Dialogy::Odpoved::Ano:
        return Uloz();
    case Dialogy::Odpoved::Nie:
        return true;
    case Dialogy::Odpoved::Zrusit:
        break;
    }
    return false;
}

bool TfHlavny::Uloz()
{
    if (!MaSubor)
        return UlozAko();
    ZapisSubor(CestaNaDisku(NazovSuboru), AktualneZadanie(), vysledky_);
    Zmena = false;
    return true;
}

bool TfHlavny::UlozAko()
{
    const QString vybrana = dialogy_.SuborUlozit(QStringLiteral("Uložiť súbor ako ..."), kFilter,
                                                 QStringLiteral(".kr1"), posledneUlozenie_);
    if (vybrana.isEmpty())
        return false;
    // The open dialog lists "*.kr1" only: a name that does not end so would
    // be saved out of its sight ("Vjazd č. 2" has " 2" for an extension).
    const QString cesta = QString::fromStdString(SPriponou(vybrana.toStdString(), ".kr1"));
    posledneUlozenie_ = cesta;
    // The chosen name stays bound even when the write fails: the next Save
    // tries the same file again.
    MaSubor = true;
    NazovSuboru = PlnaCesta(cesta);
    ZobrazNazovSuboru();
    ZapisSubor(CestaNaDisku(NazovSuboru), AktualneZadanie(), vysledky_);
    Zmena = false;
    return true;
}

void TfHlavny::Otvor()
{
    const QString cesta =
        dialogy_.SuborOtvorit(QStringLiteral("Otvoriť súbor"), kFilter, posledneOtvorenie_);
    if (cesta.isEmpty())
        return;
    posledneOtvorenie_ = cesta;
    OtvorSubor(cesta);
}

void TfHlavny::OtvorSubor(const QString& cesta)
{
    SpustiPrikaz([this, &cesta] {
        const QString plna = PlnaCesta(cesta);
        const Zadanie terajsie = AktualneZadanie();
        // A file that cannot be read throws here, before anything of the
        // window, its assessment or its binding has changed.
        const VysledokNacitania vysledok =
            NacitajSubor(CestaNaDisku(plna), terajsie.PruhyOkruhu, terajsie.PruhyVjazdu);

        if (const auto* posudenie = std::get_if<Posudenie>(&vysledok)) {
            MaSubor = true;
            NazovSuboru = plna;
            ZobrazNazovSuboru();
            ZobrazZadanie(posudenie->zadanie, posudenie->vysledky);
            return;
        }

        const Sprava& sprava = std::get<Sprava>(vysledok);
        const QString text = QString::fromStdString(sprava.Text);
        if (sprava.Druh == DruhSpravy::Varovanie)
            dialogy_.Varovanie(text);
        else
            dialogy_.Informacia(text);
        // The file was refused: what was open before gives way to a new
        // assessment, without asking again.
        NazovSuboru.clear();
        Zmena = false;
        mnNovyClick();
    });
}

void TfHlavny::mnNovyClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    if (!PonukniUlozenie())
        return;
    MaSubor = false;
    NazovSuboru.clear();
    ZobrazNazovSuboru();
    NoveZadanie();
}

void TfHlavny::mnOtvorClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    if (!PonukniUlozenie())
        return;
    Otvor();
}

void TfHlavny::mnUlozClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    Uloz();
}

void TfHlavny::mnUlozAkoClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    UlozAko();
}

void TfHlavny::mnExitClick()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    if (dialogy_.Potvrdenie(QStringLiteral("Chcete ukončiť program?")))
        close();
}

bool TfHlavny::FormClose()
{
    CisloPole::ZobrazHodnotuZameraneho(*this);
    if (!PonukniUlozenie())
        return false;
    QCoreApplication::quit();
    return true;
}

// Staying open is the answer to Zrušiť, to a cancelled save dialog and to a
// failed save: in each the changes are not in any file yet.
void TfHlavny::closeEvent(QCloseEvent* udalost)
{
    bool zavriet = false;
    SpustiPrikaz([this, &zavriet] { zavriet = FormClose(); });
    if (zavriet)
        udalost->accept();
    else
        udalost->ignore();
}
