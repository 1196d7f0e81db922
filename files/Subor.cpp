/*
 * Reads and writes whole project files on disk and turns each failure into a ChybaSuboru that
 * names the file. Writing hands the text to ZapisBezpecne and throws on the error code it returns.
 * Reading first checks the path's status to give a specific reason, then reads in 16 KiB chunks up
 * to one chunk beyond kNajvacsiSubor. The file is closed before any read or size error is thrown.
 * NacitajSubor and ZapisSubor join these disk steps with the parsing and formatting of
 * ObsahSuboru.
 */
#include "Subor.h"

#include "BezpecnyZapis.h"
#include "ChybaSuboru.h"
#include "DovodChyby.h"
#include "Platforma.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// errno must be read right after the failing call, before another call can change it.
std::error_code Posledna()
{
    return {errno, std::generic_category()};
}

[[noreturn]] void ChybaZapisu(const fs::path& cesta, const std::error_code& ec)
{
    throw ChybaSuboru("Súbor sa nedá zapísať: " + Utf8(cesta) + " (" + DovodChyby(ec) + ")");
}

[[noreturn]] void ChybaOtvorenia(const fs::path& cesta, const std::string& dovod)
{
    throw ChybaSuboru("Súbor sa nedá otvoriť: " + Utf8(cesta) + " (" + dovod + ")");
}

} // namespace

void ZapisSubor(const fs::path& cesta, const Zadanie& zadanie, const Vysledky& vysledky)
{
    ZapisCelySubor(cesta, ZapisObsah(zadanie, vysledky));
}

VysledokNacitania NacitajSubor(const fs::path& cesta, int terajsiePruhyOkruhu,
                               int terajsiePruhyVjazdu)
{
    return NacitajObsah(PrecitajSubor(cesta), terajsiePruhyOkruhu, terajsiePruhyVjazdu);
}

void ZapisCelySubor(const fs::path& cesta, std::string_view obsah)
{
    if (const std::error_code chyba = ZapisBezpecne(cesta, obsah))
        ChybaZapisu(cesta, chyba);
}

std::string PrecitajSubor(const fs::path& cesta)
{
    std::error_code ec;
    const fs::file_status stav = fs::status(cesta, ec);
    // A missing path is tested by its type before ec, so it gets its own message rather than the
    // generic one.
    if (stav.type() == fs::file_type::not_found)
        throw ChybaSuboru("Súbor sa nenašiel: " + Utf8(cesta));
    if (ec)
        ChybaOtvorenia(cesta, DovodChyby(ec));
    if (fs::is_directory(stav))
        ChybaOtvorenia(cesta, "je to priečinok");
    if (!fs::is_regular_file(stav))
        ChybaOtvorenia(cesta, "nie je to obyčajný súbor");

    std::FILE* subor = OtvorNaCitanie(cesta);
    if (!subor)
        ChybaOtvorenia(cesta, DovodChyby(Posledna()));
    std::string obsah;
    std::array<char, 16384> kus;
    bool chybaCitania = false;
    std::error_code chyba;
    // Reading stops one chunk past the limit: enough to tell a file that is too large.
    while (obsah.size() <= kNajvacsiSubor) {
        // Cleared so that a stale errno is not blamed for this read.
        errno = 0;
        const std::size_t precitane = std::fread(kus.data(), 1, kus.size(), subor);
        obsah.append(kus.data(), precitane);
        if (precitane < kus.size()) {
            chybaCitania = std::ferror(subor) != 0;
            // Worked out at end of file too, but used only when ferror reports an error; a read
            // that set no errno falls back to io_error.
            chyba = errno != 0 ? Posledna() : std::make_error_code(std::errc::io_error);
            break;
        }
    }
    // Closed before either throw below, so neither failure leaves the file open.
    std::fclose(subor);
    if (chybaCitania)
        throw ChybaSuboru("Súbor sa nedá prečítať: " + Utf8(cesta) + " (" + DovodChyby(chyba) +
                          ")");
    if (obsah.size() > kNajvacsiSubor)
        throw ChybaSuboru("Súbor je príliš veľký (viac ako 1 MB), nie je to súbor posúdenia: " +
                          Utf8(cesta));
    return obsah;
}
