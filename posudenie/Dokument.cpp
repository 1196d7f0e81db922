/*
 * Holds one assessment and carries the user's commands on it through a ViazbaSuboru, which calls
 * back here to write, read and empty the assessment. Edits go through Uprav, which raises the
 * change flag. A computation runs on a copy of the inputs and writes back only the values it
 * derived, so it never counts as a change. The chosen flow's vehicle counts and intensity are
 * reached through member pointers that ZTOku picks.
 */
#include "Dokument.h"

#include "HodnotyPoli.h"
#include "Metoda.h"
#include "Pripona.h"
#include "Spravy.h"
#include "Subor.h"
#include "SuhrnKrizovatky.h"

#include <utility>
#include <variant>

// The file binding gets this document's extension, a check that holds for any path that is not a
// roundabout's file, and callbacks to write, read and empty the assessment; the fourth callback is
// left empty.
Dokument::Dokument(Pouzivatel& pouzivatel, std::function<std::string()> dnes)
    : pouzivatel_(pouzivatel)
    , dnes_(std::move(dnes))
    , subor_(pouzivatel,
             {{},
              kPriponaPosudenia,
              [](const std::string& cesta) { return !JeSuborKrizovatky(cesta); }},
             {[this](const std::filesystem::path& cesta) {
                  ZapisSubor(cesta, posudenie_.zadanie, posudenie_.vysledky);
              },
              [this](const std::filesystem::path& cesta) { return Citaj(cesta); },
              [this] { NovePosudenie(); },
              {}})
{
    // The constructor does not call NovePosudenie, so the date is set here.
    posudenie_.zadanie.Datum = dnes_();
}

Zadanie& Dokument::Uprav()
{
    // The flag rises before the caller writes, so any write through the reference counts as a
    // change, even one that writes the same value.
    subor_.NastavZmenu(true);
    return posudenie_.zadanie;
}

VypocetVysledok Dokument::Vypocitaj(std::string_view oddelovac)
{
    // The copy takes whatever the computation derives. Only Mo, Ma, Me, B, Beta and Gama come
    // back, and only after a run, so a refused computation leaves the inputs untouched.
    Zadanie z = posudenie_.zadanie;
    VypocetVysledok vypocet = ::Vypocitaj(z, posudenie_.vysledky, oddelovac);
    if (vypocet.Vykonany) {
        // The defaults the computation chose for beta and gama show in their
        // fields exactly: nothing to announce as a change.
        Zadanie& zadanie = posudenie_.zadanie;
        zadanie.Mo = z.Mo;
        zadanie.Ma = z.Ma;
        zadanie.Me = z.Me;
        zadanie.B = z.B;
        zadanie.Beta = z.Beta;
        zadanie.Gama = z.Gama;
    }
    for (const Sprava& sprava : vypocet.Spravy)
        pouzivatel_.Oznam(sprava);
    return vypocet;
}

Dokument::PripravaProtokolu Dokument::PripravProtokol(std::string_view oddelovac)
{
    VypocetVysledok vypocet = Vypocitaj(oddelovac);
    // A non-empty Kvalita stands for results kept from an earlier run.
    const bool mozny = vypocet.Vykonany || !posudenie_.vysledky.Kvalita.empty();
    return {std::move(vypocet), mozny};
}

std::optional<Zadanie> Dokument::ZadanieRezervy(std::string_view oddelovac) const
{
    Zadanie z = posudenie_.zadanie;
    // The computation gets its own results as well, so the document's results stay as they are.
    Vysledky v;
    if (!::Vypocitaj(z, v, oddelovac).Vykonany)
        return std::nullopt;
    return z;
}

void Dokument::ZvolPruhyOkruhu(int pruhy)
{
    Zadanie& z = Uprav();
    z.PruhyOkruhu = pruhy;
    // A chosen lane count overwrites any beta the user entered.
    z.Beta = PredvolenaBeta(pruhy);
}

void Dokument::ZvolPruhyVjazdu(int pruhy)
{
    Zadanie& z = Uprav();
    z.PruhyVjazdu = pruhy;
    z.Gama = PredvolenaGama(pruhy);
}

namespace {

struct IntenzitaToku {
    PocetVozidiel Zadanie::*pocty;
    double Zadanie::*intenzita;
    std::string_view otazka;
};

// Okruh, and any value outside the enumeration, both fall through to the ring's fields after the
// switch.
IntenzitaToku ZTOku(Dokument::Tok tok)
{
    switch (tok) {
    case Dokument::Tok::Vyjazd:
        return {&Zadanie::VozidlaMa, &Zadanie::Ma,
                "Zapísať intenzitu dopravy v jednotkových vozidlách na výjazde?"};
    case Dokument::Tok::Vjazd:
        return {&Zadanie::VozidlaMe, &Zadanie::Me,
                "Zapísať intenzitu dopravy v jednotkových vozidlách na vjazde?"};
    case Dokument::Tok::Okruh:
        break;
    }
    return {&Zadanie::VozidlaMo, &Zadanie::Mo,
            "Zapísať intenzitu dopravy v jednotkových vozidlách na okruhu?"};
}

} // namespace

const PocetVozidiel& Dokument::Pocty() const
{
    return posudenie_.zadanie.*ZTOku(tok_).pocty;
}

void Dokument::ZmenPocet(std::size_t kategoria, std::int32_t pocet)
{
    (Uprav().*ZTOku(tok_).pocty).at(kategoria) = pocet;
}

bool Dokument::PrepocitajNaJV(const std::function<void(const PrepocetJV&)>& zobraz)
{
    const IntenzitaToku tok = ZTOku(tok_);
    const PrepocetJV prepocet = ::PrepocitajNaJV(posudenie_.zadanie.*tok.pocty);
    zobraz(prepocet);
    // If the user declines, nothing is marked changed, because Uprav is reached only after a yes.
    if (!pouzivatel_.Potvrdenie(std::string(tok.otazka)))
        return false;
    Uprav().*tok.intenzita = HodnotaPola(prepocet.Spolu, kRozsahIntenzity);
    return true;
}

Dokument::Nahrada Dokument::Novy()
{
    return subor_.Novy() ? Nahrada::Nove : Nahrada::Ziadna;
}

Dokument::Nahrada Dokument::Otvor()
{
    return subor_.Otvor() ? Nahrada::ZoSuboru : Nahrada::Ziadna;
}

Dokument::Nahrada Dokument::OtvorSubor(const std::string& cesta)
{
    return subor_.OtvorSubor(cesta) ? Nahrada::ZoSuboru : Nahrada::Ziadna;
}

Dokument::Nahrada Dokument::PrevezmiVjazd(const Posudenie& vjazd)
{
    // The inputs and the results stand as after an open.
    return subor_.PrevezmiNeulozene([this, &vjazd] { Prevezmi(vjazd); }) ? Nahrada::ZoSuboru
                                                                         : Nahrada::Ziadna;
}

bool Dokument::Citaj(const std::filesystem::path& cesta)
{
    // A file that cannot be read throws here, before anything of the
    // assessment has changed; the error names the file as the user named it.
    const VysledokNacitania vysledok =
        NacitajSubor(cesta, posudenie_.zadanie.PruhyOkruhu, posudenie_.zadanie.PruhyVjazdu);
    // A refusal is told to the user, and the assessment stays as it was.
    if (const auto* odmietnutie = std::get_if<Sprava>(&vysledok)) {
        pouzivatel_.Oznam(*odmietnutie);
        return false;
    }
    const Posudenie& precitane = std::get<Posudenie>(vysledok);
    Prevezmi(precitane);
    // The field limits the count; the user hears it, as the computation tells it.
    if (posudenie_.zadanie.Peso != precitane.zadanie.Peso)
        pouzivatel_.Oznam({DruhSpravy::Informacia, std::string(kSpravaChodciMimoRozsahu)});
    return true;
}

bool Dokument::Koniec()
{
    return pouzivatel_.Potvrdenie("Chcete ukončiť program?");
}

void Dokument::NovePosudenie()
{
    // The lane counts, the author and the chosen flow are kept. Beta and gama go to 0, not to the
    // defaults for the kept lane counts.
    Zadanie& z = posudenie_.zadanie;
    z.VozidlaMo = {};
    z.VozidlaMa = {};
    z.VozidlaMe = {};
    z.Datum = dnes_();
    z.Stavba.clear();
    z.Rok.clear();
    z.Vjazd.clear();
    z.Mo = z.Ma = z.Me = z.B = 0;
    z.Beta = z.Gama = 0;
    z.Peso = 0;
    posudenie_.vysledky = Vysledky{};
    // The emptied assessment has nothing to save.
    subor_.NastavZmenu(false);
}

void Dokument::Prevezmi(const Posudenie& precitane)
{
    // A file may hold values no field can: the assessment keeps what the
    // fields show, so the computation, the next save and the protocol agree.
    posudenie_.zadanie = ZadanieAkoVOkne(precitane.zadanie);
    posudenie_.vysledky = precitane.vysledky;
    // A pedestrian count the field had to limit is no longer the file's either.
    subor_.NastavZmenu(ZaokruhliVOkne(precitane.zadanie) ||
                       posudenie_.zadanie.Peso != precitane.zadanie.Peso);
    tok_ = Tok::Okruh;
}
