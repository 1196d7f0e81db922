// What the core asks of the operating system, in one place, with one
// implementation for POSIX and one for Windows. Paths travel through the
// program as UTF-8 and are widened only here, at the system call; nothing
// else in the core includes a system header.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// ---------------------------------------------------------------- paths

// A path from the program's UTF-8 text, and back. On Windows a narrow string
// would otherwise be read in the ANSI code page.
std::filesystem::path CestaZUtf8(std::string_view text);
std::string Utf8(const std::filesystem::path& cesta);

// The full absolute path with "." and ".." taken out, as UTF-8.
std::string PlnaCesta(std::string_view cesta);

// The user's home folder as UTF-8; empty when the system names none.
std::string DomovskyPriecinok();

// ---------------------------------------------------------------- time

std::tm MiestnyCas(std::time_t cas);
std::tm SvetovyCas(std::time_t cas);

// ---------------------------------------------------------------- reasons of one system only

enum class ChybaSystemu {
    OtvorenyInde = 1, // Windows: another program holds the file without sharing it
    LenNaCitanie,     // Windows: the file's read-only attribute
};
const std::error_category& KategoriaSystemu();
std::error_code make_error_code(ChybaSystemu chyba);
template <>
struct std::is_error_code_enum<ChybaSystemu> : std::true_type {
};

// ---------------------------------------------------------------- files

// Opened for reading in binary; nullptr with errno set on failure.
std::FILE* OtvorNaCitanie(const std::filesystem::path& cesta);

// What a save must know of its target before it writes.
struct StavCiela {
    bool Existuje = false;
    bool Priecinok = false;
    bool Obycajny = false;
    // The user protected the file: on POSIX its owner may not write it, on
    // Windows it carries the read-only attribute.
    bool Chraneny = false;
    std::uint32_t Prava = 0; // POSIX only: mode, owner and group
    std::uint32_t Vlastnik = 0;
    std::uint32_t Skupina = 0;
};

// The target's state; a missing target is no failure.
std::error_code ZistiStavCiela(const std::filesystem::path& ciel, StavCiela& stav);

// Why a protected file is refused.
std::error_code ChybaChraneneho();

// Whether this process may replace the existing file now: its rights, and on
// Windows also whether another program holds it open.
std::error_code OverNahradenie(const std::filesystem::path& ciel);

// A new file beside a save's target that takes the target's place whole or
// not at all; removed again unless it did.
class NovySubor {
public:
    NovySubor() = default;
    NovySubor(const NovySubor&) = delete;
    NovySubor& operator=(const NovySubor&) = delete;
    ~NovySubor();

    // Made only where no file of the name is (file_exists otherwise), with the
    // rights `povodny` has from its first byte (POSIX) and hidden (Windows).
    std::error_code Vytvor(const std::filesystem::path& cesta, const StavCiela& povodny);
    // All of `obsah`, on the disk, closed.
    std::error_code Zapis(std::string_view obsah);
    // Takes the place of `ciel`. On Windows an existing target keeps its
    // attributes and access list.
    std::error_code Nahrad(const std::filesystem::path& ciel, bool cielExistuje);

private:
    std::intptr_t subor_ = -1;
    std::filesystem::path cesta_;
};

// Where the folder takes no new file: the content over the file itself.
std::error_code PrepisNaMieste(const std::filesystem::path& ciel, std::string_view obsah);

// The folder's own record of a rename on the disk (POSIX); Windows' rename
// writes it through already.
void UlozPriecinok(const std::filesystem::path& priecinok);

// A file's identity as the system keeps it, through links.
struct UdajeSuboru {
    std::uint64_t Zariadenie = 0; // device; Windows: the volume's serial number
    std::uint64_t Index = 0;      // inode; Windows: the file index
    std::int64_t Velkost = 0;
    std::int64_t ZmenaS = 0; // last write: seconds since 1970
    std::int64_t ZmenaNs = 0;
};
bool ZistiUdaje(const std::filesystem::path& cesta, UdajeSuboru& udaje);

// A regular file of this user itself, not through a link; its last write in
// seconds since 1970. Windows has no owner to compare here: any such file
// the user may remove counts.
bool VlastnyObycajnySubor(const std::filesystem::path& cesta, std::int64_t& zmenaS);

// Removes the file itself; a failure is left for the next cleanup.
void OdstranSubor(const std::filesystem::path& cesta);
