#include "DokumentKrizovatky.h"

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
              {}})
{
    NovaKrizovatka();
}

void DokumentKrizovatky::Uprav(const std::function<void(OkruznaKrizovatka&)>& uprava)
{
    uprava(krizovatka_);
    subor_.NastavZmenu(true);
    Vypocitaj();
}

void DokumentKrizovatky::NastavPruhyOkruhu(std::size_t index, int pruhy)
{
    Uprav([index, pruhy](OkruznaKrizovatka& k) {
        Rameno& r = k.Ramena.at(index);
        r.PruhyOkruhu = pruhy;
        r.Beta = PredvolenaBeta(pruhy);
    });
}

void DokumentKrizovatky::NastavPruhyVjazdu(std::size_t index, int pruhy)
{
    Uprav([index, pruhy](OkruznaKrizovatka& k) {
        Rameno& r = k.Ramena.at(index);
        r.PruhyVjazdu = pruhy;
        r.Gama = PredvolenaGama(pruhy);
    });
}

void DokumentKrizovatky::Vypocitaj()
{
    posudenie_ = PosudKrizovatku(krizovatka_, oddelovac_);
}

bool DokumentKrizovatky::PridajRameno()
{
    if (krizovatka_.Ramena.size() >= kNajviacRamien)
        return false;
    Uprav([](OkruznaKrizovatka& k) {
        Rameno nove;
        nove.Nazov = NazovRamena(k.Ramena.size());
        k.Ramena.push_back(std::move(nove));
        for (auto& riadok : k.Pohyby)
            riadok.push_back(0);
        k.Pohyby.emplace_back(k.Ramena.size(), 0.0);
    });
    return true;
}

bool DokumentKrizovatky::OdoberRameno(std::size_t index)
{
    if (krizovatka_.Ramena.size() <= kNajmenejRamien || index >= krizovatka_.Ramena.size())
        return false;
    Uprav([index](OkruznaKrizovatka& k) {
        const auto i = static_cast<std::ptrdiff_t>(index);
        k.Ramena.erase(k.Ramena.begin() + i);
        k.Pohyby.erase(k.Pohyby.begin() + i);
        for (auto& riadok : k.Pohyby)
            riadok.erase(riadok.begin() + i);
    });
    return true;
}

bool DokumentKrizovatky::PresunRameno(std::size_t index, bool dalej)
{
    const std::size_t n = krizovatka_.Ramena.size();
    if (index >= n || (dalej && index + 1 >= n) || (!dalej && index == 0))
        return false;
    const std::size_t druhe = dalej ? index + 1 : index - 1;
    Uprav([index, druhe](OkruznaKrizovatka& k) {
        std::swap(k.Ramena[index], k.Ramena[druhe]);
        std::swap(k.Pohyby[index], k.Pohyby[druhe]);
        for (auto& riadok : k.Pohyby)
            std::swap(riadok[index], riadok[druhe]);
    });
    return true;
}

bool DokumentKrizovatky::NastavPocetRamien(std::size_t pocet)
{
    if (pocet < kNajmenejRamien || pocet > kNajviacRamien)
        return false;
    while (krizovatka_.Ramena.size() < pocet)
        PridajRameno();
    while (krizovatka_.Ramena.size() > pocet)
        OdoberRameno(krizovatka_.Ramena.size() - 1);
    return true;
}

::Posudenie DokumentKrizovatky::VjazdAkoPosudenie(std::size_t index) const
{
    const PosudenieVjazdu& vjazd = posudenie_.vjazdy.at(index);
    if (vjazd.vypocet.Vykonany)
        return {vjazd.zadanie, vjazd.vysledky};
    return {vjazd.zadanie, Vysledky{}};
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
    subor_.NastavZmenu(false);
    Vypocitaj();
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
    krizovatka_ = std::get<OkruznaKrizovatka>(std::move(vysledok));
    Vypocitaj();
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
    Uprav([&nova](OkruznaKrizovatka& k) { k.Pohyby = std::move(nova.Pohyby); });
    return true;
}

std::size_t DokumentKrizovatky::UlozVjazdy()
{
    const std::string priecinok = subor_.Priecinok("Uložiť vjazdy ako .kr1");
    if (priecinok.empty())
        return 0;
    const std::size_t zapisane = UlozVjazdy(CestaZUtf8(priecinok));
    pouzivatel_.Oznam(
        {DruhSpravy::Informacia, "Uložené súbory vjazdov: " + std::to_string(zapisane) + "."});
    return zapisane;
}

std::size_t DokumentKrizovatky::UlozVjazdy(const std::filesystem::path& priecinok)
{
    const std::vector<std::string> mena = MenaSuborovVjazdov(krizovatka_);
    std::size_t zapisane = 0;
    for (std::size_t i = 0; i < mena.size(); ++i) {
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
