#include "BezpecnyZapis.h"

#include "DocasneSubory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

std::error_code Posledna()
{
    return {errno, std::generic_category()};
}

// The system refuses because of who we are, not because of the disk or the name.
bool JeZakaz(const std::error_code& chyba)
{
    return chyba == std::errc::permission_denied || chyba == std::errc::operation_not_permitted;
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

// The rename is done; a folder that cannot be synced takes nothing back from it.
// What interrupted saves left there goes too, once a folder as the sync, so a
// batch of protocols reads the folder once.
void UlozPriecinokHned(const fs::path& priecinok)
{
    const int fd = ::open(priecinok.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    OdstranStareDocasne(priecinok);
}

std::atomic<SpolocneUlozeniePriecinkov*> spolocne{nullptr};

void UlozPriecinok(const fs::path& priecinok)
{
    if (SpolocneUlozeniePriecinkov* neskor = spolocne.load())
        neskor->Pridaj(priecinok);
    else
        UlozPriecinokHned(priecinok);
}

// Where the folder takes no new file. Without truncating first, the content
// goes over the blocks the file already holds: a file of about the same size,
// as an assessment always is, is then written whole even on a full disk.
std::error_code ZapisNaMieste(const fs::path& ciel, std::string_view obsah)
{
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

// The new content beside the target, in its folder so that the rename stays on
// one file system. Removed again unless it took the target's place.
class DocasnySubor {
public:
    DocasnySubor() = default;
    DocasnySubor(const DocasnySubor&) = delete;
    DocasnySubor& operator=(const DocasnySubor&) = delete;
    ~DocasnySubor()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!cesta_.empty())
            ::unlink(cesta_.c_str());
    }

    // A short name, so that any name the target may have still leaves room
    // for it; "O_EXCL" never takes over a file that has the name already.
    std::error_code Vytvor(const fs::path& priecinok, mode_t prava)
    {
        static constexpr char kZnaky[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::random_device nahoda;
        for (int pokus = 0; pokus < 100; ++pokus) {
            std::string meno(kPredponaDocasneho);
            for (std::size_t i = 0; i < kDlzkaZnackyDocasneho; ++i)
                meno += kZnaky[nahoda() % (sizeof kZnaky - 1)];
            const fs::path cesta = priecinok / meno;
            fd_ = ::open(cesta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, prava);
            if (fd_ >= 0) {
                cesta_ = cesta;
                return {};
            }
            if (errno != EEXIST)
                return Posledna();
        }
        return std::make_error_code(std::errc::file_exists);
    }

    // The target's owner and rights before the first byte: the content is
    // never readable by more people than the earlier file was.
    void PrevezmiPrava(const struct stat& povodny)
    {
        if (povodny.st_uid != ::geteuid() || povodny.st_gid != ::getegid()) {
            // Only root may give a file away; a user may still pass it to one
            // of his groups. Failing both, the file is ours, as any new one is.
            const bool cely = ::fchown(fd_, povodny.st_uid, povodny.st_gid) == 0;
            if (!cely && ::fchown(fd_, static_cast<uid_t>(-1), povodny.st_gid) != 0)
                errno = 0;
        }
        ::fchmod(fd_, povodny.st_mode & 07777);
    }

    std::error_code Zapis(std::string_view obsah)
    {
        std::error_code chyba = ZapisVsetko(fd_, obsah);
        if (!chyba && ::fsync(fd_) != 0)
            chyba = Posledna();
        const std::error_code zatvorenie = Zavri(fd_);
        fd_ = -1;
        return chyba ? chyba : zatvorenie;
    }

    std::error_code Presun(const fs::path& ciel)
    {
        if (::rename(cesta_.c_str(), ciel.c_str()) != 0)
            return Posledna();
        cesta_.clear();
        return {};
    }

private:
    int fd_ = -1;
    fs::path cesta_;
};

} // namespace

std::error_code ZapisBezpecne(const fs::path& cesta, std::string_view obsah)
{
    const fs::path ciel = Ciel(cesta);
    struct stat povodny {};
    const bool existuje = ::stat(ciel.c_str(), &povodny) == 0;
    if (!existuje && errno != ENOENT)
        return Posledna();
    if (existuje) {
        if (S_ISDIR(povodny.st_mode))
            return std::make_error_code(std::errc::is_a_directory);
        if (!S_ISREG(povodny.st_mode))
            return std::make_error_code(std::errc::operation_not_supported);
        // A file its owner may not write is one the user protected: it stays
        // so also for root, and a rename in a writable folder must not undo it.
        if ((povodny.st_mode & S_IWUSR) == 0)
            return std::make_error_code(std::errc::permission_denied);
        if (::faccessat(AT_FDCWD, ciel.c_str(), W_OK, AT_EACCESS) != 0)
            return Posledna();
    }

    const fs::path priecinok = ciel.has_parent_path() ? ciel.parent_path() : fs::path(".");
    DocasnySubor docasny;
    if (const std::error_code chyba =
            docasny.Vytvor(priecinok, existuje ? povodny.st_mode & 0777 : 0666)) {
        if (existuje && JeZakaz(chyba))
            return ZapisNaMieste(ciel, obsah);
        return chyba;
    }
    if (existuje)
        docasny.PrevezmiPrava(povodny);
    if (const std::error_code chyba = docasny.Zapis(obsah))
        return chyba;
    if (const std::error_code chyba = docasny.Presun(ciel)) {
        // A sticky folder lets us add a file but not replace one of another owner.
        if (existuje && JeZakaz(chyba))
            return ZapisNaMieste(ciel, obsah);
        return chyba;
    }
    UlozPriecinok(priecinok);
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
