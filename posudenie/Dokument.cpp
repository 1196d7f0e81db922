#include "Dokument.h"

#include "HodnotyPoli.h"
#include "Metoda.h"
#include "OtazkaUlozenia.h"
#include "Platforma.h"
#include "Pripona.h"
#include "Spravy.h"
#include "Subor.h"
#include "SuhrnKrizovatky.h"

#include <filesystem>
#include <utility>
#include <variant>

namespace {

// A folder ends in the system's separator; on Windows either one ends it.
std::string SLomkou(std::string priecinok)
{
    const auto lomka = static_cast<char>(std::filesystem::path::preferred_separator);
    if (!priecinok.empty() && priecinok.back() != '/' && priecinok.back() != lomka)
        priecinok += lomka;
    return priecinok;
}

} // namespace

std::string Dokument::Domov()
{
    return DomovskyPriecinok();
}

std::string Dokument::PriecinokDialogu(const std::string& nazovSuboru,
                                       const std::string& poslednyVDialogu,
                                       const std::string& domov)
{
    if (!nazovSuboru.empty())
        return SLomkou(Utf8(CestaZUtf8(nazovSuboru).parent_path()));
    if (!poslednyVDialogu.empty())
        return SLomkou(Utf8(CestaZUtf8(PlnaCesta(poslednyVDialogu)).parent_path()));
    return SLomkou(domov);
}

std::string Dokument::NavrhPdf(const std::string& nazovSuboru, const std::string& poslednyPdf,
                               const std::string& domov)
{
    const std::string priecinok = PriecinokDialogu(nazovSuboru, poslednyPdf, domov);
    if (nazovSuboru.empty())
        return priecinok;
    return priecinok + Utf8(CestaZUtf8(nazovSuboru).stem()) + ".pdf";
}

std::string Dokument::NavrhPdf(const std::string& poslednyPdf) const
{
    return NavrhPdf(nazovSuboru_, poslednyPdf, Domov());
}

Dokument::Dokument(Pouzivatel& pouzivatel, std::function<std::string()> dnes)
    : pouzivatel_(pouzivatel)
    , dnes_(std::move(dnes))
{
    posudenie_.zadanie.Datum = dnes_();
}

Zadanie& Dokument::Uprav()
{
    zmena_ = true;
    return posudenie_.zadanie;
}

VypocetVysledok Dokument::Vypocitaj(std::string_view oddelovac)
{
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

void Dokument::ZvolPruhyOkruhu(int pruhy)
{
    Zadanie& z = Uprav();
    z.PruhyOkruhu = pruhy;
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
    if (!pouzivatel_.Potvrdenie(std::string(tok.otazka)))
        return false;
    Uprav().*tok.intenzita = HodnotaPola(prepocet.Spolu, kRozsahIntenzity);
    return true;
}

std::string Dokument::CestaPdf()
{
    const std::string vybrana = pouzivatel_.SuborPdf("Export do súboru", NavrhPdf(poslednyPdf_));
    if (vybrana.empty())
        return {};
    poslednyPdf_ = SPriponou(vybrana, kPriponaPdf);
    return poslednyPdf_;
}

bool Dokument::PonukniUlozenie()
{
    return ::PonukniUlozenie(pouzivatel_, zmena_, [this] { return Uloz(); });
}

void Dokument::Zapis()
{
    ZapisSubor(CestaZUtf8(nazovSuboru_), posudenie_.zadanie, posudenie_.vysledky);
    totoznost_ = ZistiTotoznost(nazovSuboru_);
    zmena_ = false;
}

bool Dokument::SmiePrepisat()
{
    if (!totoznost_.Existuje)
        return true;
    const TotoznostSuboru teraz = ZistiTotoznost(nazovSuboru_);
    // A file deleted since holds nobody's work: it is saved again without asking.
    if (!teraz.Existuje || teraz == totoznost_)
        return true;
    return pouzivatel_.Potvrdenie("Súbor „" + nazovSuboru_ +
                                  "“ sa od otvorenia zmenil na disku. Prepísať ho týmto "
                                  "posúdením?");
}

bool Dokument::Uloz()
{
    if (!maSubor_)
        return UlozAko();
    // Zrušiť keeps the work in the window and the file as the other writer left it.
    if (!SmiePrepisat())
        return false;
    Zapis();
    return true;
}

bool Dokument::UlozAko()
{
    const std::string vybrana = pouzivatel_.SuborUlozit(
        "Uložiť súbor ako ...", PriecinokDialogu(nazovSuboru_, posledneUlozenie_, Domov()));
    if (vybrana.empty())
        return false;
    // The open dialog lists "*.kr1" only: a name that does not end so would
    // be saved out of its sight ("Vjazd č. 2" has " 2" for an extension).
    const std::string cesta = SPriponou(vybrana, kPriponaPosudenia);
    posledneUlozenie_ = cesta;
    // The chosen name stays bound even when the write fails: the next Save
    // tries the same file again.
    maSubor_ = true;
    nazovSuboru_ = PlnaCesta(cesta);
    titulok_ = std::string(kNazovProgramu) + " - " + nazovSuboru_;
    totoznost_ = {};
    Zapis();
    return true;
}

Dokument::Nahrada Dokument::Novy()
{
    if (!PonukniUlozenie())
        return Nahrada::Ziadna;
    maSubor_ = false;
    nazovSuboru_.clear();
    totoznost_ = {};
    titulok_ = std::string(kNazovProgramu) + " - ";
    NovePosudenie();
    return Nahrada::Nove;
}

Dokument::Nahrada Dokument::Otvor()
{
    if (!PonukniUlozenie())
        return Nahrada::Ziadna;
    const std::string cesta = pouzivatel_.SuborOtvorit(
        "Otvoriť súbor", PriecinokDialogu(nazovSuboru_, posledneOtvorenie_, Domov()));
    if (cesta.empty())
        return Nahrada::Ziadna;
    posledneOtvorenie_ = cesta;
    if (krizovatky_ && JeSuborKrizovatky(cesta)) {
        krizovatky_(cesta);
        return Nahrada::Ziadna;
    }
    return OtvorSubor(cesta);
}

Dokument::Nahrada Dokument::OtvorSuborPoOtazke(const std::string& cesta)
{
    if (!PonukniUlozenie())
        return Nahrada::Ziadna;
    return OtvorSubor(cesta);
}

Dokument::Nahrada Dokument::PrevezmiVjazd(const Posudenie& vjazd)
{
    if (!PonukniUlozenie())
        return Nahrada::Ziadna;
    maSubor_ = false;
    nazovSuboru_.clear();
    titulok_ = std::string(kNazovProgramu) + " - ";
    Prevezmi(vjazd);
    // No file holds it yet: closing or replacing it asks to save.
    zmena_ = true;
    // The inputs and the results stand as after an open.
    return Nahrada::ZoSuboru;
}

Dokument::Nahrada Dokument::OtvorSubor(const std::string& cesta)
{
    const std::string plna = PlnaCesta(cesta);
    // Taken before the read: a change while it reads is asked about at the next save.
    const TotoznostSuboru totoznost = ZistiTotoznost(plna);
    // A file that cannot be read throws here, before anything of the
    // assessment or its binding has changed; the error names the file as the
    // user named it.
    const VysledokNacitania vysledok = NacitajSubor(
        CestaZUtf8(cesta), posudenie_.zadanie.PruhyOkruhu, posudenie_.zadanie.PruhyVjazdu);

    if (const auto* precitane = std::get_if<Posudenie>(&vysledok)) {
        maSubor_ = true;
        nazovSuboru_ = plna;
        titulok_ = std::string(kNazovProgramu) + " - " + nazovSuboru_;
        totoznost_ = totoznost;
        Prevezmi(*precitane);
        // The field limits the count; the user hears it, as the computation tells it.
        if (posudenie_.zadanie.Peso != precitane->zadanie.Peso)
            pouzivatel_.Oznam({DruhSpravy::Informacia, std::string(kSpravaChodciMimoRozsahu)});
        return Nahrada::ZoSuboru;
    }

    pouzivatel_.Oznam(std::get<Sprava>(vysledok));
    // The file was refused: what was open before gives way to a new
    // assessment, without asking again.
    zmena_ = false;
    return Novy();
}

bool Dokument::Koniec()
{
    return pouzivatel_.Potvrdenie("Chcete ukončiť program?");
}

bool Dokument::Zatvor()
{
    return PonukniUlozenie();
}

void Dokument::NovePosudenie()
{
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
    zmena_ = false;
}

void Dokument::Prevezmi(const Posudenie& precitane)
{
    // A file may hold values no field can: the assessment keeps what the
    // fields show, so the computation, the next save and the protocol agree.
    posudenie_.zadanie = ZadanieAkoVOkne(precitane.zadanie);
    posudenie_.vysledky = precitane.vysledky;
    // A pedestrian count the field had to limit is no longer the file's either.
    zmena_ = ZaokruhliVOkne(precitane.zadanie) || posudenie_.zadanie.Peso != precitane.zadanie.Peso;
    tok_ = Tok::Okruh;
}
