#include "DocasneSubory.h"

#include <sys/stat.h>
#include <unistd.h>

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
    for (std::filesystem::directory_iterator it(priecinok, ec), koniec; !ec && it != koniec;
         it.increment(ec)) {
        const std::filesystem::path& cesta = it->path();
        if (!JeMenoDocasneho(cesta.filename().native()))
            continue;
        // Not through a link: only the file of this name itself.
        struct stat s {};
        if (::lstat(cesta.c_str(), &s) != 0 || !S_ISREG(s.st_mode) || s.st_uid != ::geteuid())
            continue;
        if (teraz - s.st_mtime > kDen)
            ::unlink(cesta.c_str());
    }
}
