/*
 * Holds a roundabout study: a project of traffic states sharing one set of arms, the index of the
 * state being edited (stav_), and krizovatka_, which is that state's roundabout as the fields show
 * it. Every edit copies projekt_, changes the copy and hands it to UpravProjekt, which records it
 * in historia_ only when it differs. ZobrazStav then reloads projekt_ from the history, keeps
 * stav_ in range, sets the change flag from whether the history stands at its saved step, and
 * recomputes krizovatka_ and the assessments of all states. Undo and redo take the same path. The
 * file binding calls back here to write, read and start a study.
 */
#include "DokumentKrizovatky.h"

#include "Cp1250.h"
#include "MenoSuboru.h"
#include "Metoda.h"
#include "Platforma.h"
#include "Pripona.h"
#include "ScitanieDopravy.h"
#include "Subor.h"
#include "SuborKrizovatky.h"
#include "SuhrnKrizovatky.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace {

// Index 0 gives "Rameno 1".
std::string NazovRamena(std::size_t index)
{
    return "Rameno " + std::to_string(index + 1);
}

// The same number in the form the history's descriptions use, so index 0 gives "ramena 1".
std::string Rameno1(std::size_t index)
{
    return "ramena " + std::to_string(index + 1);
}

// A movement whose j.v./h the edit changed while its categories stayed loses
// them: they no longer add up to it. True when one was lost.
bool ZahodKategorie(const OkruznaKrizovatka& pred, OkruznaKrizovatka& po)
{
    // Only an edit that left the categories as they were and kept the matrix size can have
    // overwritten a movement that has categories.
    if (po.Kategorie.empty() || po.Kategorie != pred.Kategorie ||
        po.Pohyby.size() != pred.Pohyby.size())
        return false;
    bool zahodene = false;
    for (std::size_t k = 0; k < po.Pohyby.size(); ++k)
        for (std::size_t j = 0; j < po.Pohyby.size(); ++j)
            if (po.Kategorie[k][j] && po.Pohyby[k][j] != pred.Pohyby[k][j]) {
                po.Kategorie[k][j].reset();
                zahodene = true;
            }
    // Once no cell holds categories, an empty Kategorie stands for none at all.
    const bool ziadne = std::all_of(po.Kategorie.begin(), po.Kategorie.end(), [](const auto& r) {
        return std::none_of(r.begin(), r.end(), [](const auto& v) { return v.has_value(); });
    });
    if (ziadne)
        po.Kategorie.clear();
    return zahodene;
}

std::string Stavu(const ProjektKrizovatky& p, std::size_t stav)
{
    // Index 1 named X gives " stavu 2 („X“)"; a state with no name gets no brackets. at throws for
    // an index past the states.
    return " stavu " + std::to_string(stav + 1) +
           (p.Stavy.at(stav).Nazov.empty() ? "" : " („" + p.Stavy[stav].Nazov + "“)");
}

} // namespace

// The binding gets the window's name, the study's extension and JeSuborKrizovatky to recognise its
// files. The fourth callback marks the history's present step as saved.
DokumentKrizovatky::DokumentKrizovatky(Pouzivatel& pouzivatel, std::function<std::string()> dnes,
                                       std::string oddelovac)
    : pouzivatel_(pouzivatel)
    , dnes_(std::move(dnes))
    , oddelovac_(std::move(oddelovac))
    , subor_(pouzivatel, {kNazovOkna, kPriponaKrizovatky, JeSuborKrizovatky},
             {[this](const std::filesystem::path& cesta) { ZapisKrizovatku(cesta, projekt_); },
              [this](const std::filesystem::path& cesta) { return Citaj(cesta); },
              [this] { NovaKrizovatka(); },
              // Undoing back to what the file holds leaves nothing unsaved.
              [this] { historia_.OznacUlozene(); }})
{
    // The history has no step before this call, and ZobrazStav reads projekt_ from it.
    NovaKrizovatka();
}

void DokumentKrizovatky::Uprav(const std::function<void(OkruznaKrizovatka&)>& uprava,
                               const std::string& popis, const std::string& skupina)
{
    // The edit works on a copy, and an edit that changes nothing records no step.
    OkruznaKrizovatka nova = krizovatka_;
    uprava(nova);
    if (nova == krizovatka_)
        return;
    // The copy is compared against the roundabout as it stood before the edit.
    const bool zahodene = ZahodKategorie(krizovatka_, nova);
    ProjektKrizovatky projekt = projekt_;
    // Arms added or removed at the end reach every state's matrix.
    while (projekt.Ramena.size() < nova.Ramena.size())
        ::PridajRameno(projekt, {});
    while (projekt.Ramena.size() > nova.Ramena.size())
        ::OdoberRameno(projekt, projekt.Ramena.size() - 1);
    // ZapisStav writes the edited roundabout into the state being edited.
    ZapisStav(projekt, stav_, nova);
    UpravProjekt(std::move(projekt), popis, skupina);
    // The notice is shown only once, because oznameneKategorie_ stays set after it.
    if (zahodene && !oznameneKategorie_) {
        oznameneKategorie_ = true;
        pouzivatel_.Oznam(
            {DruhSpravy::Informacia,
             "Intenzita pohybu zo sčítania dopravy bola prepísaná v j.v./h, preto sa jeho "
             "kategórie vozidiel (J, O, N, A) zahodili. Vo výpise vstupných údajov vjazdov, "
             "ktorými pohyb prechádza, budú namiesto počtov vozidiel pomlčky."});
    }
}

void DokumentKrizovatky::UpravProjekt(ProjektKrizovatky novy, const std::string& popis,
                                      const std::string& skupina)
{
    // An equal project records no step, so the history holds only real changes.
    if (novy == projekt_)
        return;
    // skupina goes to the history with the step; VyberStav ends the current group before it
    // switches the state.
    historia_.Zapis(std::move(novy), popis, skupina);
    ZobrazStav();
}

void DokumentKrizovatky::ZobrazStav()
{
    projekt_ = historia_.Stav();
    // A step that removed states can leave stav_ past the end: with stav_ 3 and three states left,
    // stav_ becomes 2.
    stav_ = std::min(stav_, projekt_.Stavy.size() - 1);
    // Undoing back to the saved step clears the flag again.
    subor_.NastavZmenu(!historia_.JeUlozeny());
    Vypocitaj();
}

void DokumentKrizovatky::VyberStav(std::size_t stav)
{
    // Selecting a state is not an edit: no step is recorded and the assessments stay as they are;
    // only krizovatka_ changes to show the new state.
    if (stav >= projekt_.Stavy.size() || stav == stav_)
        return;
    historia_.UkonciSkupinu();
    stav_ = stav;
    krizovatka_ = KrizovatkaStavu(projekt_, stav_);
}

bool DokumentKrizovatky::Odmietni(const std::string& dovod)
{
    // Returns false so that callers can return its result.
    pouzivatel_.Oznam({DruhSpravy::Varovanie, dovod + "\nNič sa nezmenilo."});
    return false;
}

void DokumentKrizovatky::PridajStav()
{
    if (projekt_.Stavy.size() >= kNajviacStavov) {
        Odmietni("Štúdia môže mať najviac " + std::to_string(kNajviacStavov) + " stavov dopravy.");
        return;
    }
    ProjektKrizovatky p = projekt_;
    ::PridajStav(p, NovyNazovStavu(p), projekt_.Stavy[stav_].Rok);
    // stav_ is set before UpravProjekt, so that ZobrazStav shows the new state.
    stav_ = p.Stavy.size() - 1;
    UpravProjekt(std::move(p), "pridanie stavu");
}

bool DokumentKrizovatky::OdvodStav(std::size_t zoStavu, double rast, int rok, std::string nazov)
{
    if (projekt_.Stavy.size() >= kNajviacStavov)
        return Odmietni("Štúdia môže mať najviac " + std::to_string(kNajviacStavov) +
                        " stavov dopravy.");
    // A source index out of range returns false without a message.
    if (zoStavu >= projekt_.Stavy.size())
        return false;
    ProjektKrizovatky p = projekt_;
    ::OdvodStav(p, nazov.empty() ? NovyNazovStavu(p) : std::move(nazov), zoStavu, rast, rok);
    stav_ = p.Stavy.size() - 1;
    UpravProjekt(std::move(p), "odvodenie stavu");
    return true;
}

bool DokumentKrizovatky::PremenujStav(std::size_t stav, std::string nazov)
{
    if (stav >= projekt_.Stavy.size())
        return false;
    ProjektKrizovatky p = projekt_;
    p.Stavy[stav].Nazov = std::move(nazov);
    // The description is built from projekt_ before the change, so the step names the state by its
    // old name.
    UpravProjekt(std::move(p), "názov" + Stavu(projekt_, stav));
    return true;
}

bool DokumentKrizovatky::NastavRokStavu(std::size_t stav, int rok)
{
    if (stav >= projekt_.Stavy.size())
        return false;
    ProjektKrizovatky p = projekt_;
    p.Stavy[stav].Rok = rok;
    // All year edits share the group "rok stavu".
    UpravProjekt(std::move(p), "rok" + Stavu(projekt_, stav), "rok stavu");
    return true;
}

bool DokumentKrizovatky::NastavOdvodenie(std::size_t stav, std::size_t zoStavu, double rast)
{
    // Only a derived state has a rule that can be changed.
    if (stav >= projekt_.Stavy.size() || !projekt_.Stavy[stav].Odvodenie ||
        zoStavu >= projekt_.Stavy.size())
        return false;
    ProjektKrizovatky p = projekt_;
    p.Stavy[stav].Odvodenie = OdvodenieStavu{zoStavu, rast};
    // ChybaOdvodenia checks the whole changed project; a non-empty text refuses the change.
    if (const std::string chyba = ChybaOdvodenia(p); !chyba.empty())
        return Odmietni(chyba);
    UpravProjekt(std::move(p), "pravidlo" + Stavu(projekt_, stav), "pravidlo stavu");
    return true;
}

bool DokumentKrizovatky::OdoberStav(std::size_t stav)
{
    if (stav >= projekt_.Stavy.size())
        return false;
    if (projekt_.Stavy.size() == 1)
        return Odmietni("Okružná križovatka musí mať aspoň jeden stav dopravy.");
    ProjektKrizovatky p = projekt_;
    // ::OdoberStav may refuse as well, and returns its reason when it does.
    if (const std::string chyba = ::OdoberStav(p, stav); !chyba.empty())
        return Odmietni(chyba);
    // A state after the removed one moves down with it. Removing the state being edited keeps
    // stav_, which ZobrazStav clamps when it was the last: with three states and stav_ 2, removing
    // state 2 makes stav_ 1.
    if (stav_ > stav)
        --stav_;
    UpravProjekt(std::move(p), "odobratie" + Stavu(projekt_, stav));
    return true;
}

bool DokumentKrizovatky::PresunStav(std::size_t stav, bool dalej)
{
    const std::size_t n = projekt_.Stavy.size();
    if (stav >= n || (dalej && stav + 1 >= n) || (!dalej && stav == 0))
        return false;
    const std::size_t druhy = dalej ? stav + 1 : stav - 1;
    ProjektKrizovatky p = projekt_;
    VymenStavy(p, stav, druhy);
    // The selection follows the state that moved.
    if (stav_ == stav)
        stav_ = druhy;
    else if (stav_ == druhy)
        stav_ = stav;
    UpravProjekt(std::move(p), "poradie stavov");
    return true;
}

bool DokumentKrizovatky::Spat()
{
    // Returns false when the history has no step in that direction.
    if (!historia_.Spat())
        return false;
    ZobrazStav();
    return true;
}

bool DokumentKrizovatky::Znova()
{
    if (!historia_.Znova())
        return false;
    ZobrazStav();
    return true;
}

void DokumentKrizovatky::NastavPruhyOkruhu(std::size_t index, int pruhy)
{
    Uprav(
        [index, pruhy](OkruznaKrizovatka& k) {
            // at throws for an index past the arms before anything changes, because the lambda
            // works on Uprav's copy.
            Rameno& r = k.Ramena.at(index);
            r.PruhyOkruhu = pruhy;
            // The lane count overwrites any beta the user entered.
            r.Beta = PredvolenaBeta(pruhy);
        },
        "pruhy okruhu " + Rameno1(index));
}

void DokumentKrizovatky::NastavPruhyVjazdu(std::size_t index, int pruhy)
{
    Uprav(
        [index, pruhy](OkruznaKrizovatka& k) {
            Rameno& r = k.Ramena.at(index);
            r.PruhyVjazdu = pruhy;
            r.Gama = PredvolenaGama(pruhy);
        },
        "pruhy vjazdu " + Rameno1(index));
}

void DokumentKrizovatky::Vypocitaj()
{
    // Every state is assessed again, not only the one being edited.
    krizovatka_ = KrizovatkaStavu(projekt_, stav_);
    posudky_ = PosudStavy(projekt_, oddelovac_);
}

bool DokumentKrizovatky::PridajRameno()
{
    if (projekt_.Ramena.size() >= kNajviacRamien)
        return false;
    ProjektKrizovatky p = projekt_;
    ::PridajRameno(p, NazovRamena(p.Ramena.size()));
    UpravProjekt(std::move(p), "pridanie ramena");
    return true;
}

bool DokumentKrizovatky::OdoberRameno(std::size_t index)
{
    // At least kNajmenejRamien arms always remain.
    if (projekt_.Ramena.size() <= kNajmenejRamien || index >= projekt_.Ramena.size())
        return false;
    ProjektKrizovatky p = projekt_;
    ::OdoberRameno(p, index);
    UpravProjekt(std::move(p), "odobratie " + Rameno1(index));
    return true;
}

bool DokumentKrizovatky::PresunRameno(std::size_t index, bool dalej)
{
    const std::size_t n = krizovatka_.Ramena.size();
    if (index >= n || (dalej && index + 1 >= n) || (!dalej && index == 0))
        return false;
    ProjektKrizovatky p = projekt_;
    VymenRamena(p, index, dalej ? index + 1 : index - 1);
    // The description names the arm by its position before the move.
    UpravProjekt(std::move(p), "posun " + Rameno1(index));
    return true;
}

bool DokumentKrizovatky::NastavPocetRamien(std::size_t pocet)
{
    if (pocet < kNajmenejRamien || pocet > kNajviacRamien)
        return false;
    ProjektKrizovatky p = projekt_;
    // Arms are added and removed only at the end, so setting 4 arms to 3 removes the fourth.
    while (p.Ramena.size() < pocet)
        ::PridajRameno(p, NazovRamena(p.Ramena.size()));
    while (p.Ramena.size() > pocet)
        ::OdoberRameno(p, p.Ramena.size() - 1);
    UpravProjekt(std::move(p), "počet ramien");
    return true;
}

bool DokumentKrizovatky::Vloz(TabulkaKrizovatky kam, std::size_t riadok, std::size_t stlpec,
                              std::string_view text)
{
    OkruznaKrizovatka nova = krizovatka_;
    // Pasting into a derived state's matrix is refused. Otherwise VlozBlok pastes into the copy
    // and returns its reason for refusing, which is empty when the paste fits.
    const std::string odmietnutie =
        kam == TabulkaKrizovatky::Pohyby && JeOdvodeny()
            ? "matica odvodeného stavu sa počíta z jeho zdroja, nedá sa do nej písať."
            : VlozBlok(nova, kam, riadok, stlpec, text);
    if (!odmietnutie.empty()) {
        pouzivatel_.Oznam(
            {DruhSpravy::Varovanie, "Blok sa nedá vložiť: " + odmietnutie + "\nNič sa nezmenilo."});
        return false;
    }
    // Going through Uprav means a paste that overwrote a movement still drops that movement's
    // categories.
    Uprav([&nova](OkruznaKrizovatka& k) { k = std::move(nova); },
          kam == TabulkaKrizovatky::Pohyby ? "vloženie do matice" : "vloženie do ramien");
    return true;
}

::Posudenie DokumentKrizovatky::VjazdAkoPosudenie(std::size_t index) const
{
    // at throws for an index that has no entry.
    const PosudenieVjazdu& vjazd = Posudok().vjazdy.at(index);
    if (vjazd.vypocet.Vykonany)
        return {vjazd.zadanie, vjazd.vysledky};
    // An entry whose computation did not run carries no results rather than stale ones.
    return {vjazd.zadanie, Vysledky{}};
}

std::optional<::Posudenie> DokumentKrizovatky::OtvorVjazd(std::size_t index)
{
    // An entry with a flow outside its field's range cannot be opened; its messages are joined,
    // one per line.
    const std::vector<Sprava> mimo = TokyMimoRozsahu(Posudok().toky.at(index), oddelovac_);
    if (mimo.empty())
        return VjazdAkoPosudenie(index);
    std::string text =
        "Vjazd sa nedá otvoriť: " + OznacenieRamena(index, krizovatka_.Ramena[index].Nazov) + " – ";
    for (std::size_t i = 0; i < mimo.size(); ++i)
        text += (i ? "\n" : "") + mimo[i].Text;
    pouzivatel_.Oznam({DruhSpravy::Varovanie, text});
    return std::nullopt;
}

void DokumentKrizovatky::NovaKrizovatka()
{
    OkruznaKrizovatka k;
    // The author of the previous study is kept. Everything else starts afresh, with
    // kPocetRamienNovej named arms and a matrix of zeros.
    k.Spracoval = projekt_.Spracoval;
    k.Datum = dnes_();
    for (std::size_t i = 0; i < kPocetRamienNovej; ++i) {
        Rameno rameno;
        rameno.Nazov = NazovRamena(i);
        k.Ramena.push_back(std::move(rameno));
    }
    k.Pohyby.assign(kPocetRamienNovej, std::vector<double>(kPocetRamienNovej, 0.0));
    StavDopravy stav = StavVerzie1(k);
    // The history restarts, so undo cannot reach back past a new study.
    historia_.Zacni(ProjektJednehoStavu(k, std::move(stav.Nazov), stav.Rok));
    stav_ = 0;
    ZobrazStav();
}

bool DokumentKrizovatky::Citaj(const std::filesystem::path& cesta)
{
    // A file that cannot be read throws, and one that is refused is told:
    // either way the roundabout that is open stays as it was.
    VysledokKrizovatky vysledok = NacitajKrizovatku(cesta);
    if (const auto* odmietnutie = std::get_if<Sprava>(&vysledok)) {
        pouzivatel_.Oznam(*odmietnutie);
        return false;
    }
    // A study read from a file also starts a fresh history, on its first state.
    historia_.Zacni(std::get<ProjektKrizovatky>(std::move(vysledok)));
    stav_ = 0;
    ZobrazStav();
    return true;
}

bool DokumentKrizovatky::NacitajScitanie()
{
    const std::string cesta = subor_.SuborScitania();
    // An empty path ends the command here with nothing changed.
    if (cesta.empty())
        return false;
    // A file that cannot be read throws before anything has changed.
    const std::string obsah = PrecitajSubor(CestaZUtf8(cesta));
    if (JeOdvodeny()) {
        // substr(7) drops the seven characters of " stavu ", leaving the state's number and name.
        Odmietni("Stav " + Stavu(projekt_, stav_).substr(7) +
                 " je odvodený: jeho matica sa počíta z jeho zdroja. Sčítanie dopravy načítajte "
                 "do stavu so sčítanou dopravou.");
        return false;
    }
    OkruznaKrizovatka nova = krizovatka_;
    // ::NacitajScitanie fills the copy's matrix; a non-empty text means the file is refused.
    const std::string odmietnutie = ::NacitajScitanie(obsah, nova);
    if (!odmietnutie.empty()) {
        pouzivatel_.Oznam({DruhSpravy::Varovanie,
                           "Súbor „" + Utf8(CestaZUtf8(cesta).filename()) + "“ sa nedá načítať.\n" +
                               odmietnutie + "\nMatica odbočovacích pohybov zostala bez zmeny."});
        return false;
    }
    // The user is asked only when the matrix already holds traffic and the count would change it.
    // An empty matrix, or one with the same values, is filled without a question.
    const bool maDopravu =
        std::any_of(krizovatka_.Pohyby.begin(), krizovatka_.Pohyby.end(), [](const auto& riadok) {
            return std::any_of(riadok.begin(), riadok.end(), [](double m) { return m != 0; });
        });
    if (maDopravu && nova.Pohyby != krizovatka_.Pohyby &&
        !pouzivatel_.Potvrdenie("Sčítanie dopravy nahradí všetky intenzity odbočovacích "
                                "pohybov, ktoré sú teraz v matici. Pokračovať?"))
        return false;
    // Only the matrix and its categories come from the count; the rest of the roundabout stays as
    // it was.
    Uprav(
        [&nova](OkruznaKrizovatka& k) {
            k.Pohyby = std::move(nova.Pohyby);
            k.Kategorie = std::move(nova.Kategorie);
        },
        "sčítanie dopravy");
    return true;
}

std::size_t DokumentKrizovatky::UlozVjazdy()
{
    const std::string priecinok = subor_.Priecinok("Uložiť vjazdy ako .kr1");
    if (priecinok.empty())
        return 0;
    // nullopt means the user cancelled at the code page prompt.
    const std::optional<std::size_t> zapisane = ZapisVjazdy(CestaZUtf8(priecinok));
    // Cancelled before anything was written: nothing to tell.
    if (!zapisane)
        return 0;
    pouzivatel_.Oznam(
        {DruhSpravy::Informacia, "Uložené súbory vjazdov: " + std::to_string(*zapisane) + "."});
    return *zapisane;
}

std::size_t DokumentKrizovatky::UlozVjazdy(const std::filesystem::path& priecinok)
{
    // Writes the same files without the dialog and without the message about the count; a cancel
    // gives 0.
    return ZapisVjazdy(priecinok).value_or(0);
}

std::optional<std::size_t> DokumentKrizovatky::ZapisVjazdy(const std::filesystem::path& priecinok)
{
    // Each text that the code page 1250 round trip would change is listed, and the user decides
    // whether to write the files anyway.
    const std::vector<std::string> zmenene = TextyMimoCp1250(krizovatka_);
    if (!zmenene.empty()) {
        std::string text = "Súbor .kr1 je v kódovej stránke 1250, ktorá niektoré znaky nemá. "
                           "Vo vjazdoch sa tieto texty zmenia:";
        for (const std::string& riadok : zmenene)
            text += "\n" + riadok;
        if (!pouzivatel_.Potvrdenie(text + "\nUložiť vjazdy aj tak?"))
            return std::nullopt;
    }
    // An entry whose flow a field could not hold is not written limited.
    std::string odmietnute;
    const PosudenieKrizovatky& posudenie = Posudok();
    // Every entry with a flow out of range is named before any file is written.
    for (std::size_t i = 0; i < posudenie.toky.size(); ++i)
        for (const Sprava& s : TokyMimoRozsahu(posudenie.toky[i], oddelovac_))
            odmietnute += "\n" + OznacenieRamena(i, krizovatka_.Ramena[i].Nazov) + ": " + s.Text;
    if (!odmietnute.empty())
        pouzivatel_.Oznam({DruhSpravy::Varovanie, "Tieto vjazdy sa neuložia:" + odmietnute});

    const std::vector<std::string> mena = MenaSuborovVjazdov(krizovatka_);
    std::size_t zapisane = 0;
    for (std::size_t i = 0; i < mena.size(); ++i) {
        // Those entries are skipped here, so their file names go unused.
        if (!TokyMimoRozsahu(posudenie.toky[i], oddelovac_).empty())
            continue;
        const std::filesystem::path cesta = priecinok / CestaZUtf8(mena[i]);
        if (std::filesystem::exists(cesta)) {
            const auto odpoved =
                pouzivatel_.OtazkaUlozit("Súbor „" + mena[i] + "“ už existuje. Nahradiť ho?");
            // Zrušiť stops at this file and keeps the files already written and counted; Nie skips
            // only this one.
            if (odpoved == Pouzivatel::Odpoved::Zrusit)
                break;
            if (odpoved == Pouzivatel::Odpoved::Nie)
                continue;
        }
        const ::Posudenie vjazd = VjazdAkoPosudenie(i);
        ZapisSubor(cesta, vjazd.zadanie, vjazd.vysledky);
        ++zapisane;
    }
    return zapisane;
}

std::vector<std::string> MenaSuborovVjazdov(const OkruznaKrizovatka& krizovatka)
{
    std::vector<std::string> nazvy;
    for (const Rameno& rameno : krizovatka.Ramena)
        nazvy.push_back(rameno.Nazov);
    // NazovRamena is passed to MenaSuborov as the function that turns an arm's index into a name.
    return MenaSuborov(nazvy, kPriponaPosudenia, NazovRamena);
}

std::vector<std::string> TextyMimoCp1250(const OkruznaKrizovatka& krizovatka)
{
    std::vector<std::string> zmenene;
    const auto over = [&zmenene](const std::string& popis, const std::string& text) {
        // A text survives the file only if converting it to code page 1250 and back leaves it
        // unchanged; otherwise the list shows both forms.
        const std::string vSubore = Cp1250NaUtf8(Utf8NaCp1250(text));
        if (vSubore != text)
            zmenene.push_back(popis + ": „" + text + "“ → „" + vSubore + "“");
    };
    // Only these four fields and the arm names are checked.
    over("Názov stavby", krizovatka.Stavba);
    over("Spracoval", krizovatka.Spracoval);
    over("Dátum spracovania", krizovatka.Datum);
    over("Posudzovaný rok", krizovatka.Rok);
    for (std::size_t i = 0; i < krizovatka.Ramena.size(); ++i)
        over("Názov ramena " + std::to_string(i + 1), krizovatka.Ramena[i].Nazov);
    return zmenene;
}

std::string DokumentKrizovatky::DovodBezProtokolu() const
{
    // The first entry not computed, taken state by state and then arm by arm, gives the reason.
    // The result is empty when every entry ran.
    for (std::size_t s = 0; s < posudky_.size(); ++s)
        for (std::size_t i = 0; i < posudky_[s].vjazdy.size(); ++i) {
            const VypocetVysledok& vypocet = posudky_[s].vjazdy[i].vypocet;
            if (vypocet.Vykonany)
                continue;
            // A study names the state too.
            const std::string stav =
                posudky_.size() > 1 ? OznacenieStavu(projekt_, s) + ", " : std::string();
            std::string dovod =
                "Protokol okružnej križovatky sa nedá vytlačiť ani uložiť do PDF: " + stav +
                OznacenieRamena(i, projekt_.Ramena[i].Nazov) + " nie je vypočítané";
            if (!vypocet.Spravy.empty())
                dovod += " – " + vypocet.Spravy.front().Text;
            return dovod;
        }
    return {};
}

bool DokumentKrizovatky::PripravProtokol()
{
    // The study is recomputed first, so the protocol follows the project as it stands now.
    Vypocitaj();
    const std::string dovod = DovodBezProtokolu();
    if (!dovod.empty())
        pouzivatel_.Oznam({DruhSpravy::Varovanie, dovod});
    return dovod.empty();
}

std::string DokumentKrizovatky::CestaPdf()
{
    // No save dialog opens for a protocol that cannot be made.
    if (!PripravProtokol())
        return {};
    return subor_.CestaPdf();
}
