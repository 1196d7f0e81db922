// Where a path leads through its links: the file a write to it would replace.
#pragma once

#include <filesystem>
#include <system_error>

// The path itself when it is no link (or does not exist); else the path its
// chain of links ends at, relative targets taken from each link's folder. A
// loop of links ends after as many steps as the system follows.
inline std::filesystem::path CielOdkazu(std::filesystem::path cesta)
{
    for (int krok = 0; krok < 40; ++krok) {
        std::error_code chyba;
        if (!std::filesystem::is_symlink(cesta, chyba))
            break;
        const std::filesystem::path ciel = std::filesystem::read_symlink(cesta, chyba);
        if (chyba)
            break;
        cesta = ciel.is_absolute() ? ciel : cesta.parent_path() / ciel;
    }
    return cesta;
}
