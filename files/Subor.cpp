#include "Subor.h"

#include "ChybaSuboru.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The reason of a failure as the user reads it: the usual ones in Slovak, the
// rest as the system words them.
std::string Dovod(const std::error_code& ec)
{
    if (ec == std::errc::no_such_file_or_directory)
        return "priečinok neexistuje";
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
        return "prístup zamietnutý";
    if (ec == std::errc::no_space_on_device)
        return "disk je plný";
    if (ec == std::errc::is_a_directory)
        return "je to priečinok";
    if (ec == std::errc::read_only_file_system)
        return "disk je len na čítanie";
    if (ec == std::errc::not_a_directory)
        return "časť cesty nie je priečinok";
    if (ec == std::errc::filename_too_long)
        return "príliš dlhý názov";
    return ec.message();
}

std::error_code Posledna()
{
    return {errno, std::generic_category()};
}

[[noreturn]] void ChybaZapisu(const fs::path& cesta, const std::error_code& ec)
{
    throw ChybaSuboru("Súbor sa nedá zapísať: " + cesta.string() + " (" + Dovod(ec) + ")");
}

[[noreturn]] void ChybaOtvorenia(const fs::path& cesta, const std::string& dovod)
{
    throw ChybaSuboru("Súbor sa nedá otvoriť: " + cesta.string() + " (" + dovod + ")");
}

// The file that is written first, in the target's folder so that the final
// rename stays on one file system. Removed again unless it took the target's place.
class DocasnySubor {
public:
    // `cesta` is the path the user chose, named in the error message.
    DocasnySubor(const fs::path& ciel, const fs::path& cesta)
    {
        std::random_device nahoda;
        const fs::path priecinok = ciel.parent_path();
        for (int pokus = 0; pokus < 100; ++pokus) {
            const std::string meno = "." + ciel.filename().string() + ".ukladanie-" +
                                     std::to_string(nahoda() % 1000000000u);
            cesta_ = priecinok / meno;
            // "x": never take over a file that happens to have the name already.
            subor_ = std::fopen(cesta_.c_str(), "wbx");
            if (subor_ || errno != EEXIST)
                break;
        }
        if (!subor_)
            ChybaZapisu(cesta, Posledna());
    }
    DocasnySubor(const DocasnySubor&) = delete;
    DocasnySubor& operator=(const DocasnySubor&) = delete;
    ~DocasnySubor()
    {
        if (subor_)
            std::fclose(subor_);
        if (!presunuty_) {
            std::error_code ignoruj;
            fs::remove(cesta_, ignoruj);
        }
    }

    // Writes, flushes and closes; the error of the first step that failed.
    std::error_code Zapis(const std::string& obsah)
    {
        std::error_code ec;
        const auto zlyhalo = [&ec] {
            // A failing stream need not set errno; the save failed all the same.
            if (!ec)
                ec = errno != 0 ? Posledna() : std::make_error_code(std::errc::io_error);
        };
        errno = 0;
        if (std::fwrite(obsah.data(), 1, obsah.size(), subor_) != obsah.size())
            zlyhalo();
        if (std::fflush(subor_) != 0)
            zlyhalo();
        const int zatvorenie = std::fclose(subor_);
        subor_ = nullptr;
        if (zatvorenie != 0)
            zlyhalo();
        return ec;
    }

    std::error_code Presun(const fs::path& ciel)
    {
        std::error_code ec;
        fs::rename(cesta_, ciel, ec);
        presunuty_ = !ec;
        return ec;
    }

    const fs::path& Cesta() const { return cesta_; }

private:
    fs::path cesta_;
    std::FILE* subor_ = nullptr;
    bool presunuty_ = false;
};

} // namespace

void ZapisSubor(const fs::path& cesta, const Zadanie& zadanie, const Vysledky& vysledky)
{
    const std::string obsah = ZapisObsah(zadanie, vysledky);

    // Saving through a link replaces the file it points to, not the link.
    fs::path ciel = cesta;
    std::error_code ec;
    if (fs::is_symlink(cesta, ec)) {
        fs::path cielLinky = fs::weakly_canonical(cesta, ec);
        if (!ec)
            ciel = std::move(cielLinky);
    }

    DocasnySubor docasny(ciel, cesta);
    if (const auto chyba = docasny.Zapis(obsah))
        ChybaZapisu(cesta, chyba);
    // The file keeps the access rights it had.
    const fs::file_status povodny = fs::status(ciel, ec);
    if (!ec && fs::is_regular_file(povodny))
        fs::permissions(docasny.Cesta(), povodny.permissions(), ec);
    if (const auto chyba = docasny.Presun(ciel))
        ChybaZapisu(cesta, chyba);
}

VysledokNacitania NacitajSubor(const fs::path& cesta, int terajsiePruhyOkruhu,
                               int terajsiePruhyVjazdu)
{
    std::error_code ec;
    const fs::file_status stav = fs::status(cesta, ec);
    if (stav.type() == fs::file_type::not_found)
        throw ChybaSuboru("Súbor sa nenašiel: " + cesta.string());
    if (ec)
        ChybaOtvorenia(cesta, Dovod(ec));
    if (fs::is_directory(stav))
        ChybaOtvorenia(cesta, "je to priečinok");
    if (!fs::is_regular_file(stav))
        ChybaOtvorenia(cesta, "nie je to obyčajný súbor");

    std::FILE* subor = std::fopen(cesta.c_str(), "rb");
    if (!subor)
        ChybaOtvorenia(cesta, Dovod(Posledna()));
    std::string obsah;
    std::array<char, 16384> kus;
    bool chybaCitania = false;
    std::error_code chyba;
    // Reading stops one chunk past the limit: enough to tell a file that is too large.
    while (obsah.size() <= kNajvacsiSubor) {
        errno = 0;
        const std::size_t precitane = std::fread(kus.data(), 1, kus.size(), subor);
        obsah.append(kus.data(), precitane);
        if (precitane < kus.size()) {
            chybaCitania = std::ferror(subor) != 0;
            chyba = errno != 0 ? Posledna() : std::make_error_code(std::errc::io_error);
            break;
        }
    }
    std::fclose(subor);
    if (chybaCitania)
        throw ChybaSuboru("Súbor sa nedá prečítať: " + cesta.string() + " (" + Dovod(chyba) + ")");
    if (obsah.size() > kNajvacsiSubor)
        throw ChybaSuboru("Súbor je príliš veľký (viac ako 1 MB), nie je to súbor posúdenia: " +
                          cesta.string());
    return NacitajObsah(obsah, terajsiePruhyOkruhu, terajsiePruhyVjazdu);
}
