#include "TotoznostSuboru.h"

#include <sys/stat.h>

TotoznostSuboru ZistiTotoznost(const std::filesystem::path& cesta)
{
    TotoznostSuboru t;
    struct stat s {};
    if (::stat(cesta.c_str(), &s) != 0)
        return t;
    std::error_code ec;
    const std::filesystem::path ciel = std::filesystem::canonical(cesta, ec);
    t.Existuje = true;
    t.Ciel = ec ? cesta.string() : ciel.string();
    t.Zariadenie = static_cast<std::uint64_t>(s.st_dev);
    t.Inode = static_cast<std::uint64_t>(s.st_ino);
    t.Velkost = static_cast<std::int64_t>(s.st_size);
    t.ZmenaS = static_cast<std::int64_t>(s.st_mtim.tv_sec);
    t.ZmenaNs = static_cast<std::int64_t>(s.st_mtim.tv_nsec);
    return t;
}
