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

std::string NazovRamena(std::size_t index)
{
    return "Rameno " + std::to_string(index + 1);
}

std::string Rameno1(std::size_t index)
{
    return "ramena " + std::to_string(index + 1);
}

// The arms' edits on a roundabout of their own, so that one command is one
// step of the history however many arms it adds or removes.
void PridajDo(OkruznaKrizovatka& k)
{
    Rameno nove;
    nove.Nazov = NazovRamena(k.Ramena.size());
    k.Ramena.push_back(std::move(nove));
    for (auto& riadok : k.Pohyby)
        riadok.push_back(0);
    k.Pohyby.emplace_back(k.Ramena.size(), 0.0);
}

void OdoberZ(OkruznaKrizovatka& k, std::size_t index)
{
    const auto i = static_cast<std::ptrdiff_t>(index);
    k.Ramena.erase(k.Ramena.begin() + i);
    k.Pohyby.erase(k.Pohyby.begin() + i);
    for (auto& riadok : k.Pohyby)
        riadok.erase(riadok.begin() + i);
}

} // namespace

DokumentKrizovatky::DokumentKrizovatky(Pouzivatel& pouzivatel, std::function<std::string()> dnes,
                                       std::string oddelovac)
    : pouzivatel_(pouzivatel)
    , dnes_(std::move(dnes))
    , oddelovac_(std::move(oddelovac))
    , subor_(pouzivatel, {kNazovOkna, kPriponaKrizovatky, JeSuborKrizovatky},
             {[this](const std::filesystem::path& cesta) { ZapisKrizovatku(cesta, krizovatka_); },
              [this](const std::filesystem::path& cesta) { return Citaj(cesta); },
              [this] { NovaKrizovatka(); },
              // Undoing back to what the file holds leaves nothing unsaved.
              [this] { historia_.OznacUlozene(); }})
{
    NovaKrizovatka();
}

void DokumentKrizovatky::Uprav(const std::function<void(OkruznaKrizovatka&)>& uprava,
                               const std::string& popis, const std::string& skupina)
{
    OkruznaKrizovatka nova = krizovatka_;
    uprava(nova);
    if (nova == krizovatka_)
        return;
    historia_.Zapis(std::move(nova), popis, skupina);
    ZobrazStav();
}

void DokumentKrizovatky::ZobrazStav()
{
    krizovatka_ = historia_.Stav();
    subor_.NastavZmenu(!historia_.JeUlozeny());
    Vypocitaj();
}

bool DokumentKrizovatky::Spat()
{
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
            Rameno& r = k.Ramena.at(index);
            r.PruhyOkruhu = pruhy;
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
    posudenie_ = PosudKrizovatku(krizovatka_, oddelovac_);
}

bool DokumentKrizovatky::PridajRameno()
{
    if (krizovatka_.Ramena.size() >= kNajviacRamien)
        return false;
    Uprav(PridajDo, "pridanie ramena");
    return true;
}

bool DokumentKrizovatky::OdoberRameno(std::size_t index)
{
    if (krizovatka_.Ramena.size() <= kNajmenejRamien || index >= krizovatka_.Ramena.size())
        return false;
    Uprav([index](OkruznaKrizovatka& k) { OdoberZ(k, index); }, "odobratie " + Rameno1(index));
    return true;
}

bool DokumentKrizovatky::PresunRameno(std::size_t index, bool dalej)
{
    const std::size_t n = krizovatka_.Ramena.size();
    if (index >= n || (dalej && index + 1 >= n) || (!dalej && index == 0))
        return false;
    const std::size_t druhe = dalej ? index + 1 : index - 1;
    Uprav(
        [index, druhe](OkruznaKrizovatka& k) {
            std::swap(k.Ramena[index], k.Ramena[druhe]);
            std::swap(k.Pohyby[index], k.Pohyby[druhe]);
            for (auto& riadok : k.Pohyby)
                std::swap(riadok[index], riadok[druhe]);
        },
        "posun " + Rameno1(index));
    return true;
}

bool DokumentKrizovatky::NastavPocetRamien(std::size_t pocet)
{
    if (pocet < kNajmenejRamien || pocet > kNajviacRamien)
        return false;
    Uprav(
        [pocet](OkruznaKrizovatka& k) {
            while (k.Ramena.size() < pocet)
                PridajDo(k);
            while (k.Ramena.size() > pocet)
                OdoberZ(k, k.Ramena.size() - 1);
        },
        "počet ramien");
    return true;
}

bool DokumentKrizovatky::Vloz(TabulkaKrizovatky kam, std::size_t riadok, std::size_t stlpec,
                              std::string_view text)
{
    OkruznaKrizovatka nova = krizovatka_;
    const std::string odmietnutie = VlozBlok(nova, kam, riadok, stlpec, text);
    if (!odmietnutie.empty()) {
        pouzivatel_.Oznam(
            {DruhSpravy::Varovanie, "Blok sa nedá vložiť: " + odmietnutie + "\nNič sa nezmenilo."});
        return false;
    }
    Uprav([&nova](OkruznaKrizovatka& k) { k = std::move(nova); },
          kam == TabulkaKrizovatky::Pohyby ? "vloženie do matice" : "vloženie do ramien");
    return true;
}

::Posudenie DokumentKrizovatky::VjazdAkoPosudenie(std::size_t index) const
{
    const PosudenieVjazdu& vjazd = posudenie_.vjazdy.at(index);
    if (vjazd.vypocet.Vykonany)
        return {vjazd.zadanie, vjazd.vysledky};
    return {vjazd.zadanie, Vysledky{}};
}

std::optional<::Posudenie> DokumentKrizovatky::OtvorVjazd(std::size_t index)
{
    const std::vector<Sprava> mimo = TokyMimoRozsahu(posudenie_.toky.at(index), oddelovac_);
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
    const std::string spracoval = krizovatka_.Spracoval;
    krizovatka_ = OkruznaKrizovatka{};
    krizovatka_.Spracoval = spracoval;
    krizovatka_.Datum = dnes_();
    for (std::size_t i = 0; i < kPocetRamienNovej; ++i) {
        Rameno rameno;
        rameno.Nazov = NazovRamena(i);
        krizovatka_.Ramena.push_back(std::move(rameno));
    }
    krizovatka_.Pohyby.assign(kPocetRamienNovej, std::vector<double>(kPocetRamienNovej, 0.0));
    historia_.Zacni(krizovatka_);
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
    historia_.Zacni(std::get<OkruznaKrizovatka>(std::move(vysledok)));
    ZobrazStav();
    return true;
}

bool DokumentKrizovatky::NacitajScitanie()
{
    const std::string cesta = subor_.SuborScitania();
    if (cesta.empty())
        return false;
    // A file that cannot be read throws before anything has changed.
    const std::string obsah = PrecitajSubor(CestaZUtf8(cesta));
    OkruznaKrizovatka nova = krizovatka_;
    const std::string odmietnutie = ::NacitajScitanie(obsah, nova);
    if (!odmietnutie.empty()) {
        pouzivatel_.Oznam({DruhSpravy::Varovanie,
                           "Súbor „" + Utf8(CestaZUtf8(cesta).filename()) + "“ sa nedá načítať.\n" +
                               odmietnutie + "\nMatica odbočovacích pohybov zostala bez zmeny."});
        return false;
    }
    const bool maDopravu =
        std::any_of(krizovatka_.Pohyby.begin(), krizovatka_.Pohyby.end(), [](const auto& riadok) {
            return std::any_of(riadok.begin(), riadok.end(), [](double m) { return m != 0; });
        });
    if (maDopravu && nova.Pohyby != krizovatka_.Pohyby &&
        !pouzivatel_.Potvrdenie("Sčítanie dopravy nahradí všetky intenzity odbočovacích "
                                "pohybov, ktoré sú teraz v matici. Pokračovať?"))
        return false;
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
    return ZapisVjazdy(priecinok).value_or(0);
}

std::optional<std::size_t> DokumentKrizovatky::ZapisVjazdy(const std::filesystem::path& priecinok)
{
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
    for (std::size_t i = 0; i < posudenie_.toky.size(); ++i)
        for (const Sprava& s : TokyMimoRozsahu(posudenie_.toky[i], oddelovac_))
            odmietnute += "\n" + OznacenieRamena(i, krizovatka_.Ramena[i].Nazov) + ": " + s.Text;
    if (!odmietnute.empty())
        pouzivatel_.Oznam({DruhSpravy::Varovanie, "Tieto vjazdy sa neuložia:" + odmietnute});

    const std::vector<std::string> mena = MenaSuborovVjazdov(krizovatka_);
    std::size_t zapisane = 0;
    for (std::size_t i = 0; i < mena.size(); ++i) {
        if (!TokyMimoRozsahu(posudenie_.toky[i], oddelovac_).empty())
            continue;
        const std::filesystem::path cesta = priecinok / CestaZUtf8(mena[i]);
        if (std::filesystem::exists(cesta)) {
            const auto odpoved =
                pouzivatel_.OtazkaUlozit("Súbor „" + mena[i] + "“ už existuje. Nahradiť ho?");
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
    return MenaSuborov(nazvy, kPriponaPosudenia, NazovRamena);
}

std::vector<std::string> TextyMimoCp1250(const OkruznaKrizovatka& krizovatka)
{
    std::vector<std::string> zmenene;
    const auto over = [&zmenene](const std::string& popis, const std::string& text) {
        const std::string vSubore = Cp1250NaUtf8(Utf8NaCp1250(text));
        if (vSubore != text)
            zmenene.push_back(popis + ": „" + text + "“ → „" + vSubore + "“");
    };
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
    for (std::size_t i = 0; i < posudenie_.vjazdy.size(); ++i) {
        const VypocetVysledok& vypocet = posudenie_.vjazdy[i].vypocet;
        if (vypocet.Vykonany)
            continue;
        std::string dovod = "Protokol okružnej križovatky sa nedá vytlačiť ani uložiť do PDF: " +
                            OznacenieRamena(i, krizovatka_.Ramena[i].Nazov) + " nie je vypočítané";
        if (!vypocet.Spravy.empty())
            dovod += " – " + vypocet.Spravy.front().Text;
        return dovod;
    }
    return {};
}

bool DokumentKrizovatky::PripravProtokol()
{
    Vypocitaj();
    const std::string dovod = DovodBezProtokolu();
    if (!dovod.empty())
        pouzivatel_.Oznam({DruhSpravy::Varovanie, dovod});
    return dovod.empty();
}

std::string DokumentKrizovatky::CestaPdf()
{
    if (!PripravProtokol())
        return {};
    return subor_.CestaPdf();
}
