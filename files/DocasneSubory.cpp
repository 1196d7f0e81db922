/*
 * Recognises the temporary names by exact prefix, exact length and a tail of lower-case letters or
 * digits, then sweeps one folder for old ones. A failing directory listing ends the sweep quietly
 * instead of throwing.
 */
#include "DocasneSubory.h"

#include "Platforma.h"

#include <algorithm>
#include <ctime>

bool JeMenoDocasneho(std::string_view meno)
{
    if (!meno.starts_with(kPredponaDocasneho) ||
        meno.size() != kPredponaDocasneho.size() + kDlzkaZnackyDocasneho)
        return false;
    meno.remove_prefix(kPredponaDocasneho.size());
    return std::all_of(meno.begin(), meno.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

void OdstranStareDocasne(const std::filesystem::path& priecinok)
{
    constexpr std::time_t kDen = 24 * 60 * 60;
    const std::time_t teraz = std::time(nullptr);
    std::error_code ec;
    // The first error ends the loop; the files seen up to then keep whatever was done to them.
    for (std::filesystem::directory_iterator it(priecinok, ec), koniec; !ec && it != koniec;
         it.increment(ec)) {
        const std::filesystem::path& cesta = it->path();
        if (!JeMenoDocasneho(Utf8(cesta.filename())))
            continue;
        // Not through a link: only the file of this name itself.
        std::int64_t zmena = 0;
        // Strictly more than 86400 seconds since the last change.
        if (VlastnyObycajnySubor(cesta, zmena) && teraz - zmena > kDen)
            OdstranSubor(cesta);
    }
}
