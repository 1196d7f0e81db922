#include "ViazbaSuboru.h"

#include "OtazkaUlozenia.h"
#include "Platforma.h"
#include "Pripona.h"
#include "Verzia.h"

#include <utility>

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

std::string ViazbaSuboru::PlnaCesta(const std::string& cesta)
{
    return ::PlnaCesta(cesta);
}

std::string ViazbaSuboru::Domov()
{
    return DomovskyPriecinok();
}

std::string ViazbaSuboru::PriecinokDialogu(const std::string& nazovSuboru,
                                           const std::string& poslednyVDialogu,
                                           const std::string& domov)
{
    if (!nazovSuboru.empty())
        return SLomkou(Utf8(CestaZUtf8(nazovSuboru).parent_path()));
    if (!poslednyVDialogu.empty())
        return SLomkou(Utf8(CestaZUtf8(PlnaCesta(poslednyVDialogu)).parent_path()));
    return SLomkou(domov);
}

std::string ViazbaSuboru::NavrhPdf(const std::string& nazovSuboru, const std::string& poslednyPdf,
                                   const std::string& domov)
{
    const std::string priecinok = PriecinokDialogu(nazovSuboru, poslednyPdf, domov);
    if (nazovSuboru.empty())
        return priecinok;
    return priecinok + Utf8(CestaZUtf8(nazovSuboru).stem()) + std::string(kPriponaPdf);
}

ViazbaSuboru::ViazbaSuboru(Pouzivatel& pouzivatel, Druh druh, Obsah obsah)
    : pouzivatel_(pouzivatel)
    , druh_(std::move(druh))
    , obsah_(std::move(obsah))
{
}

std::string ViazbaSuboru::Titulok() const
{
    std::string titulok(kTitulokProgramu);
    if (!druh_.okno.empty())
        titulok += " - " + std::string(druh_.okno);
    if (maSubor_)
        titulok += " - " + nazovSuboru_;
    return titulok;
}

bool ViazbaSuboru::PonukniUlozenie()
{
    return ::PonukniUlozenie(pouzivatel_, zmena_, [this] { return Uloz(); });
}

void ViazbaSuboru::Naviaz(const std::string& plnaCesta)
{
    maSubor_ = true;
    nazovSuboru_ = plnaCesta;
}

void ViazbaSuboru::Odviaz()
{
    maSubor_ = false;
    nazovSuboru_.clear();
    totoznost_ = {};
}

void ViazbaSuboru::Zapis()
{
    obsah_.zapis(CestaZUtf8(nazovSuboru_));
    totoznost_ = ZistiTotoznost(nazovSuboru_);
    zmena_ = false;
    if (obsah_.ulozene)
        obsah_.ulozene();
}

bool ViazbaSuboru::SmiePrepisat()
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

bool ViazbaSuboru::Uloz()
{
    if (!maSubor_)
        return UlozAko();
    // Zrušiť keeps the work in the window and the file as the other writer left it.
    if (!SmiePrepisat())
        return false;
    Zapis();
    return true;
}

bool ViazbaSuboru::UlozAko()
{
    const std::string vybrana = pouzivatel_.SuborUlozit(
        "Uložiť súbor ako ...", PriecinokDialogu(nazovSuboru_, posledneUlozenie_, Domov()));
    if (vybrana.empty())
        return false;
    // The open dialog lists the document's own extension: a name that does
    // not end so would be saved out of its sight ("Vjazd č. 2" has " 2" for
    // an extension).
    const std::string cesta = SPriponou(vybrana, druh_.pripona);
    posledneUlozenie_ = cesta;
    Naviaz(PlnaCesta(cesta));
    totoznost_ = {};
    Zapis();
    return true;
}

bool ViazbaSuboru::Novy()
{
    if (!PonukniUlozenie())
        return false;
    Odviaz();
    obsah_.nove();
    zmena_ = false;
    return true;
}

bool ViazbaSuboru::Otvor()
{
    if (!PonukniUlozenie())
        return false;
    const std::string cesta = pouzivatel_.SuborOtvorit(
        "Otvoriť súbor", PriecinokDialogu(nazovSuboru_, posledneOtvorenie_, Domov()));
    if (cesta.empty())
        return false;
    posledneOtvorenie_ = cesta;
    if (inyDruh_ && druh_.patri && !druh_.patri(cesta)) {
        inyDruh_(cesta);
        return false;
    }
    return Citaj(cesta);
}

bool ViazbaSuboru::OtvorSubor(const std::string& cesta)
{
    return PonukniUlozenie() && Citaj(cesta);
}

bool ViazbaSuboru::Citaj(const std::string& cesta)
{
    const std::string plna = PlnaCesta(cesta);
    // Taken before the read: a change while it reads is asked about at the next save.
    const TotoznostSuboru totoznost = ZistiTotoznost(plna);
    // Unreadable or refused, the document and its binding stay as they were.
    // A content the read had to change (a number its field rounds) says so
    // through NastavZmenu while it is read.
    const bool predtym = zmena_;
    zmena_ = false;
    bool prevzaty = false;
    try {
        prevzaty = obsah_.citaj(CestaZUtf8(cesta));
    } catch (...) {
        zmena_ = predtym;
        throw;
    }
    if (!prevzaty) {
        zmena_ = predtym;
        return false;
    }
    Naviaz(plna);
    totoznost_ = totoznost;
    if (obsah_.ulozene)
        obsah_.ulozene();
    return true;
}

bool ViazbaSuboru::PrevezmiNeulozene(const std::function<void()>& prevezmi)
{
    if (!PonukniUlozenie())
        return false;
    Odviaz();
    prevezmi();
    // No file holds it yet: closing or replacing it asks to save.
    zmena_ = true;
    return true;
}

std::string ViazbaSuboru::CestaPdf()
{
    const std::string vybrana =
        pouzivatel_.SuborPdf("Export do súboru", NavrhPdf(nazovSuboru_, poslednyPdf_, Domov()));
    if (vybrana.empty())
        return {};
    poslednyPdf_ = SPriponou(vybrana, kPriponaPdf);
    return poslednyPdf_;
}

std::string ViazbaSuboru::CestaZosita()
{
    const std::string priecinok = PriecinokDialogu(nazovSuboru_, poslednyZosit_, Domov());
    const std::string navrh =
        nazovSuboru_.empty()
            ? priecinok
            : priecinok + Utf8(CestaZUtf8(nazovSuboru_).stem()) + std::string(kPriponaZosita);
    const std::string vybrana = pouzivatel_.SuborZosita("Exportovať do zošita", navrh);
    if (vybrana.empty())
        return {};
    poslednyZosit_ = SPriponou(vybrana, kPriponaZosita);
    return poslednyZosit_;
}

std::string ViazbaSuboru::SuborScitania()
{
    const std::string cesta = pouzivatel_.SuborScitania(
        "Načítať sčítanie dopravy", PriecinokDialogu(nazovSuboru_, posledneScitanie_, Domov()));
    if (!cesta.empty())
        posledneScitanie_ = cesta;
    return cesta;
}

std::string ViazbaSuboru::Priecinok(const std::string& titulok)
{
    // The folder chosen last, else the bound file's, else home.
    const std::string posledny = !poslednyPriecinok_.empty()
                                     ? poslednyPriecinok_
                                     : PriecinokDialogu(nazovSuboru_, {}, Domov());
    const std::string priecinok = pouzivatel_.Priecinok(titulok, posledny);
    if (!priecinok.empty())
        poslednyPriecinok_ = priecinok;
    return priecinok;
}
