#include "BezpecnyZapis.h"

#include "DocasneSubory.h"
#include "Platforma.h"

#include <atomic>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

// The system refuses because of who we are, not because of the disk or the name.
bool JeZakaz(const std::error_code& chyba)
{
    return chyba == std::errc::permission_denied || chyba == std::errc::operation_not_permitted;
}

// The file a path names: links are followed one by one, each relative one from
// its own folder, also to a file that does not exist yet. A loop of links stays
// a link and fails when it is looked at.
fs::path Ciel(const fs::path& cesta)
{
    fs::path ciel = cesta;
    for (int krok = 0; krok < 40; ++krok) {
        std::error_code ec;
        if (!fs::is_symlink(ciel, ec))
            break;
        const fs::path odkaz = fs::read_symlink(ciel, ec);
        if (ec)
            break;
        ciel = odkaz.is_absolute() ? odkaz : ciel.parent_path() / odkaz;
    }
    return ciel;
}

// What interrupted saves left in the folder goes too, once a folder as the
// sync, so a batch of protocols reads the folder once.
void UlozPriecinokHned(const fs::path& priecinok)
{
    UlozPriecinok(priecinok);
    OdstranStareDocasne(priecinok);
}

std::atomic<SpolocneUlozeniePriecinkov*> spolocne{nullptr};

void UlozPriecinokNeskor(const fs::path& priecinok)
{
    if (SpolocneUlozeniePriecinkov* neskor = spolocne.load())
        neskor->Pridaj(priecinok);
    else
        UlozPriecinokHned(priecinok);
}

// The new content beside the target, in its folder so that the rename stays
// on one file system. A short name, so that any name the target may have
// still leaves room for it.
std::error_code VytvorVedla(NovySubor& novy, const fs::path& priecinok, const StavCiela& povodny)
{
    static constexpr char kZnaky[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device nahoda;
    for (int pokus = 0; pokus < 100; ++pokus) {
        std::string meno(kPredponaDocasneho);
        for (std::size_t i = 0; i < kDlzkaZnackyDocasneho; ++i)
            meno += kZnaky[nahoda() % (sizeof kZnaky - 1)];
        const std::error_code chyba = novy.Vytvor(priecinok / meno, povodny);
        if (chyba != std::errc::file_exists)
            return chyba;
    }
    return std::make_error_code(std::errc::file_exists);
}

} // namespace

std::error_code ZapisBezpecne(const fs::path& cesta, std::string_view obsah)
{
    const fs::path ciel = Ciel(cesta);
    StavCiela povodny;
    if (const std::error_code chyba = ZistiStavCiela(ciel, povodny))
        return chyba;
    if (povodny.Existuje) {
        if (povodny.Priecinok)
            return std::make_error_code(std::errc::is_a_directory);
        if (!povodny.Obycajny)
            return std::make_error_code(std::errc::operation_not_supported);
        if (povodny.Chraneny)
            return ChybaChraneneho();
        if (const std::error_code chyba = OverNahradenie(ciel))
            return chyba;
    }

    const fs::path priecinok = ciel.has_parent_path() ? ciel.parent_path() : fs::path(".");
    NovySubor novy;
    if (const std::error_code chyba = VytvorVedla(novy, priecinok, povodny)) {
        if (povodny.Existuje && JeZakaz(chyba))
            return PrepisNaMieste(ciel, obsah);
        return chyba;
    }
    if (const std::error_code chyba = novy.Zapis(obsah))
        return chyba;
    if (const std::error_code chyba = novy.Nahrad(ciel, povodny.Existuje)) {
        // A sticky folder lets us add a file but not replace one of another owner.
        if (povodny.Existuje && JeZakaz(chyba))
            return PrepisNaMieste(ciel, obsah);
        return chyba;
    }
    UlozPriecinokNeskor(priecinok);
    return {};
}

SpolocneUlozeniePriecinkov::SpolocneUlozeniePriecinkov()
{
    spolocne.store(this);
}

SpolocneUlozeniePriecinkov::~SpolocneUlozeniePriecinkov()
{
    spolocne.store(nullptr);
    for (const fs::path& priecinok : priecinky_)
        UlozPriecinokHned(priecinok);
}

void SpolocneUlozeniePriecinkov::Pridaj(const fs::path& priecinok)
{
    const std::lock_guard z(zamok_);
    priecinky_.insert(priecinok);
}
