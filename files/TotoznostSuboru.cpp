/*
 * Fills the identity from ZistiUdaje's data, where a failed call leaves every default so Existuje
 * stays false, and a path canonical cannot resolve is kept as given.
 */
#include "TotoznostSuboru.h"

#include "Platforma.h"

TotoznostSuboru ZistiTotoznost(const std::filesystem::path& cesta)
{
    TotoznostSuboru t;
    UdajeSuboru u;
    if (!ZistiUdaje(cesta, u))
        return t;
    std::error_code ec;
    const std::filesystem::path ciel = std::filesystem::canonical(cesta, ec);
    t.Existuje = true;
    t.Ciel = Utf8(ec ? cesta : ciel);
    t.Zariadenie = u.Zariadenie;
    t.Inode = u.Index;
    t.Velkost = u.Velkost;
    t.ZmenaS = u.ZmenaS;
    t.ZmenaNs = u.ZmenaNs;
    return t;
}
