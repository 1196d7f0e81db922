// The platform seam on Linux and other POSIX systems.
#include "Platforma.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

std::error_code Posledna()
{
    return {errno, std::generic_category()};
}

std::error_code ZapisVsetko(int fd, std::string_view obsah)
{
    while (!obsah.empty()) {
        const ssize_t zapisane = ::write(fd, obsah.data(), obsah.size());
        if (zapisane < 0) {
            if (errno == EINTR)
                continue;
            return Posledna();
        }
        obsah.remove_prefix(static_cast<std::size_t>(zapisane));
    }
    return {};
}

std::error_code Zavri(int fd)
{
    // Linux releases the descriptor even when close reports an error.
    if (::close(fd) != 0 && errno != EINTR)
        return Posledna();
    return {};
}

} // namespace

std::string DomovskyPriecinok()
{
    const char* domov = std::getenv("HOME");
    return domov ? std::string(domov) : std::string();
}

std::tm MiestnyCas(std::time_t cas)
{
    std::tm tm{};
    ::localtime_r(&cas, &tm);
    return tm;
}

std::tm SvetovyCas(std::time_t cas)
{
    std::tm tm{};
    ::gmtime_r(&cas, &tm);
    return tm;
}

std::FILE* OtvorNaCitanie(const fs::path& cesta)
{
    return std::fopen(cesta.c_str(), "rb");
}

std::error_code ZistiStavCiela(const fs::path& ciel, StavCiela& stav)
{
    stav = {};
    struct stat s {};
    if (::stat(ciel.c_str(), &s) != 0)
        return errno == ENOENT ? std::error_code() : Posledna();
    stav.Existuje = true;
    stav.Priecinok = S_ISDIR(s.st_mode);
    stav.Obycajny = S_ISREG(s.st_mode);
    // A file its owner may not write is one the user protected: it stays so
    // also for root, and a rename in a writable folder must not undo it.
    stav.Chraneny = (s.st_mode & S_IWUSR) == 0;
    stav.Prava = s.st_mode;
    stav.Vlastnik = s.st_uid;
    stav.Skupina = s.st_gid;
    return {};
}

std::error_code ChybaChraneneho()
{
    return std::make_error_code(std::errc::permission_denied);
}

std::error_code OverNahradenie(const fs::path& ciel)
{
    if (::faccessat(AT_FDCWD, ciel.c_str(), W_OK, AT_EACCESS) != 0)
        return Posledna();
    return {};
}

NovySubor::~NovySubor()
{
    if (subor_ >= 0)
        ::close(static_cast<int>(subor_));
    if (!cesta_.empty())
        ::unlink(cesta_.c_str());
}

std::error_code NovySubor::Vytvor(const fs::path& cesta, const StavCiela& povodny)
{
    // "O_EXCL" never takes over a file that has the name already.
    const mode_t prava = povodny.Existuje ? povodny.Prava & 0777 : 0666;
    const int fd = ::open(cesta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, prava);
    if (fd < 0)
        return Posledna();
    subor_ = fd;
    cesta_ = cesta;
    if (!povodny.Existuje)
        return {};
    // The target's owner and rights before the first byte: the content is
    // never readable by more people than the earlier file was.
    if (povodny.Vlastnik != ::geteuid() || povodny.Skupina != ::getegid()) {
        // Only root may give a file away; a user may still pass it to one of
        // his groups. Failing both, the file is ours, as any new one is.
        const bool cely = ::fchown(fd, povodny.Vlastnik, povodny.Skupina) == 0;
        if (!cely && ::fchown(fd, static_cast<uid_t>(-1), povodny.Skupina) != 0)
            errno = 0;
    }
    ::fchmod(fd, povodny.Prava & 07777);
    return {};
}

std::error_code NovySubor::Zapis(std::string_view obsah)
{
    const int fd = static_cast<int>(subor_);
    std::error_code chyba = ZapisVsetko(fd, obsah);
    if (!chyba && ::fsync(fd) != 0)
        chyba = Posledna();
    const std::error_code zatvorenie = Zavri(fd);
    subor_ = -1;
    return chyba ? chyba : zatvorenie;
}

std::error_code NovySubor::Nahrad(const fs::path& ciel, bool)
{
    if (::rename(cesta_.c_str(), ciel.c_str()) != 0)
        return Posledna();
    cesta_.clear();
    return {};
}

std::error_code PrepisNaMieste(const fs::path& ciel, std::string_view obsah)
{
    // Without truncating first, the content goes over the blocks the file
    // already holds: a file of about the same size, as an assessment always
    // is, is then written whole even on a full disk.
    const int fd = ::open(ciel.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return Posledna();
    std::error_code chyba = ZapisVsetko(fd, obsah);
    if (!chyba && ::ftruncate(fd, static_cast<off_t>(obsah.size())) != 0)
        chyba = Posledna();
    if (!chyba && ::fsync(fd) != 0)
        chyba = Posledna();
    const std::error_code zatvorenie = Zavri(fd);
    return chyba ? chyba : zatvorenie;
}

void UlozPriecinok(const fs::path& priecinok)
{
    // The rename is done; a folder that cannot be synced takes nothing back from it.
    const int fd = ::open(priecinok.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool ZistiUdaje(const fs::path& cesta, UdajeSuboru& udaje)
{
    struct stat s {};
    if (::stat(cesta.c_str(), &s) != 0)
        return false;
    udaje.Zariadenie = static_cast<std::uint64_t>(s.st_dev);
    udaje.Index = static_cast<std::uint64_t>(s.st_ino);
    udaje.Velkost = static_cast<std::int64_t>(s.st_size);
    udaje.ZmenaS = static_cast<std::int64_t>(s.st_mtim.tv_sec);
    udaje.ZmenaNs = static_cast<std::int64_t>(s.st_mtim.tv_nsec);
    return true;
}

bool VlastnyObycajnySubor(const fs::path& cesta, std::int64_t& zmenaS)
{
    struct stat s {};
    if (::lstat(cesta.c_str(), &s) != 0 || !S_ISREG(s.st_mode) || s.st_uid != ::geteuid())
        return false;
    zmenaS = static_cast<std::int64_t>(s.st_mtime);
    return true;
}

void OdstranSubor(const fs::path& cesta)
{
    ::unlink(cesta.c_str());
}
