// The platform seam on Windows: the wide system calls, UTF-16 paths.
#include "Platforma.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which these need.
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// The system's error in the terms the program's reasons know.
std::error_code ZWindows(DWORD kod)
{
    // Sharing and lock conflicts become the program's own OtvorenyInde. Common codes become errno
    // values in generic_category, so they compare equal to the same std::errc conditions the POSIX
    // side returns. Any other code keeps its Windows number in system_category.
    int e = 0;
    switch (kod) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        // Converted to an error_code through make_error_code, since ChybaSystemu is registered as
        // an error code enum.
        return ChybaSystemu::OtvorenyInde;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        e = ENOENT;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
        e = EACCES;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        e = ENOSPC;
        break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        e = EEXIST;
        break;
    case ERROR_WRITE_PROTECT:
        e = EROFS;
        break;
    case ERROR_FILENAME_EXCED_RANGE:
        e = ENAMETOOLONG;
        break;
    case ERROR_DIRECTORY:
        e = ENOTDIR;
        break;
    case ERROR_FILE_TOO_LARGE:
        e = EFBIG;
        break;
    default:
        return {static_cast<int>(kod), std::system_category()};
    }
    return {e, std::generic_category()};
}

std::error_code Posledna()
{
    return ZWindows(::GetLastError());
}

// 100 ns ticks since 1601 as seconds and nanoseconds since 1970.
void CasZoSuboru(const FILETIME& cas, std::int64_t& sekundy, std::int64_t& nanosekundy)
{
    // The two 32-bit halves joined into one 64-bit count of 100 ns ticks.
    const auto tiky = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(cas.dwHighDateTime) << 32) | cas.dwLowDateTime);
    // Seconds from 1601-01-01 to 1970-01-01: 134774 days of 86400 seconds.
    constexpr std::int64_t kDo1970 = 11644473600LL;
    sekundy = tiky / 10000000 - kDo1970;
    // With 116444736000000005 ticks this gives 0 seconds and 5 ticks, that is 500 ns.
    nanosekundy = tiky % 10000000 * 100;
}

std::error_code ZapisVsetko(HANDLE subor, std::string_view obsah)
{
    while (!obsah.empty()) {
        // WriteFile takes a DWORD length, so each call writes at most 1 GiB. The loop goes on from
        // wherever a partial write stopped.
        const auto kus = static_cast<DWORD>(std::min<std::size_t>(obsah.size(), 1u << 30));
        DWORD zapisane = 0;
        if (!::WriteFile(subor, obsah.data(), kus, &zapisane, nullptr))
            return Posledna();
        obsah.remove_prefix(zapisane);
    }
    return {};
}

// subor_ holds the HANDLE as an integer, so the header needs no windows.h. The -1 that marks "no
// file" is the value of INVALID_HANDLE_VALUE.
HANDLE Handle(std::intptr_t subor)
{
    return reinterpret_cast<HANDLE>(subor);
}

} // namespace

std::string DomovskyPriecinok()
{
    // USERPROFILE is used when it is set and not empty; otherwise the system's known profile
    // folder.
    if (const wchar_t* profil = ::_wgetenv(L"USERPROFILE"); profil && *profil)
        return Utf8(fs::path(profil));
    PWSTR cesta = nullptr;
    std::string domov;
    if (::SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &cesta) == S_OK)
        domov = Utf8(fs::path(cesta));
    ::CoTaskMemFree(cesta);
    return domov;
}

std::tm MiestnyCas(std::time_t cas)
{
    std::tm tm{};
    ::localtime_s(&tm, &cas);
    return tm;
}

std::tm SvetovyCas(std::time_t cas)
{
    std::tm tm{};
    ::gmtime_s(&tm, &cas);
    return tm;
}

std::FILE* OtvorNaCitanie(const fs::path& cesta)
{
    return ::_wfopen(cesta.c_str(), L"rb");
}

std::error_code ZistiStavCiela(const fs::path& ciel, StavCiela& stav)
{
    stav = {};
    WIN32_FILE_ATTRIBUTE_DATA udaje{};
    if (!::GetFileAttributesExW(ciel.c_str(), GetFileExInfoStandard, &udaje)) {
        const DWORD kod = ::GetLastError();
        // Only a missing file counts as "no target". A missing folder (ERROR_PATH_NOT_FOUND) is
        // still returned as ENOENT.
        return kod == ERROR_FILE_NOT_FOUND ? std::error_code() : ZWindows(kod);
    }
    stav.Existuje = true;
    stav.Priecinok = (udaje.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // Anything that is neither a folder nor a device counts as ordinary. Prava, Vlastnik and
    // Skupina stay 0 on this system.
    stav.Obycajny =
        (udaje.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
    stav.Chraneny = (udaje.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    return {};
}

std::error_code ChybaChraneneho()
{
    // The program's own reason, whose message reads "file is read-only".
    return ChybaSystemu::LenNaCitanie;
}

std::error_code OverNahradenie(const fs::path& ciel)
{
    // Replacing takes writing and removing the file; a program that holds it
    // open without sharing either refuses the open here, before anything is written.
    const HANDLE subor = ::CreateFileW(ciel.c_str(), GENERIC_WRITE | DELETE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A sharing conflict comes back as OtvorenyInde through ZWindows.
    if (subor == INVALID_HANDLE_VALUE)
        return Posledna();
    ::CloseHandle(subor);
    return {};
}

NovySubor::~NovySubor()
{
    if (subor_ != -1)
        ::CloseHandle(Handle(subor_));
    if (!cesta_.empty())
        ::DeleteFileW(cesta_.c_str());
}

std::error_code NovySubor::Vytvor(const fs::path& cesta, const StavCiela&)
{
    // Hidden while it is written; the access list is the folder's, and
    // ReplaceFileW gives the result the target's own.
    const HANDLE subor = ::CreateFileW(cesta.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (subor == INVALID_HANDLE_VALUE)
        return Posledna();
    subor_ = reinterpret_cast<std::intptr_t>(subor);
    cesta_ = cesta;
    return {};
}

std::error_code NovySubor::Zapis(std::string_view obsah)
{
    const HANDLE subor = Handle(subor_);
    std::error_code chyba = ZapisVsetko(subor, obsah);
    if (!chyba && !::FlushFileBuffers(subor))
        chyba = Posledna();
    // The close is always attempted; its error is reported only when no earlier step failed.
    if (!::CloseHandle(subor) && !chyba)
        chyba = Posledna();
    // The handle is cleared but cesta_ is kept, so the destructor deletes the file unless Nahrad
    // succeeds.
    subor_ = -1;
    return chyba;
}

std::error_code NovySubor::Nahrad(const fs::path& ciel, bool cielExistuje)
{
    // The file the user sees is not hidden, also where the replace keeps the
    // replacement's attributes.
    ::SetFileAttributesW(cesta_.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (cielExistuje) {
        // ReplaceFileW gives the result the target's attributes and access list.
        if (::ReplaceFileW(ciel.c_str(), cesta_.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                           nullptr, nullptr)) {
            cesta_.clear();
            return {};
        }
        const DWORD kod = ::GetLastError();
        // The target is gone already and the new content still has its own
        // name: it must take the target's name now, not be removed.
        if (kod != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 && kod != ERROR_FILE_NOT_FOUND) {
            ::SetFileAttributesW(cesta_.c_str(), FILE_ATTRIBUTE_HIDDEN);
            // The replacement is hidden again and keeps its own name; the destructor removes it.
            return ZWindows(kod);
        }
    }
    // Reached when there was no target, or when ReplaceFileW left the new content under its own
    // name. WRITE_THROUGH returns only after the move is on disk, which is why UlozPriecinok does
    // nothing here.
    if (!::MoveFileExW(cesta_.c_str(), ciel.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Posledna();
    cesta_.clear();
    return {};
}

std::error_code PrepisNaMieste(const fs::path& ciel, std::string_view obsah)
{
    // OPEN_EXISTING neither creates nor truncates, so the bytes go over the old content. Others
    // may only read the file meanwhile.
    const HANDLE subor = ::CreateFileW(ciel.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (subor == INVALID_HANDLE_VALUE)
        return Posledna();
    std::error_code chyba = ZapisVsetko(subor, obsah);
    // Cuts the file where the writing stopped. An old file of 1200 bytes overwritten with 1180
    // loses its last 20.
    if (!chyba && !::SetEndOfFile(subor))
        chyba = Posledna();
    if (!chyba && !::FlushFileBuffers(subor))
        chyba = Posledna();
    if (!::CloseHandle(subor) && !chyba)
        chyba = Posledna();
    return chyba;
}

// MoveFileExW with MOVEFILE_WRITE_THROUGH has already flushed the rename.
void UlozPriecinok(const fs::path&) {}

bool ZistiUdaje(const fs::path& cesta, UdajeSuboru& udaje)
{
    // No access to the content: a program that holds the file without
    // sharing it does not stop this.
    const HANDLE subor = ::CreateFileW(cesta.c_str(), FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (subor == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = ::GetFileInformationByHandle(subor, &info) != 0;
    ::CloseHandle(subor);
    if (!ok)
        return false;
    udaje.Zariadenie = info.dwVolumeSerialNumber;
    // The volume serial number and the 64-bit file index together identify the file.
    udaje.Index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    udaje.Velkost = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    CasZoSuboru(info.ftLastWriteTime, udaje.ZmenaS, udaje.ZmenaNs);
    return true;
}

bool VlastnyObycajnySubor(const fs::path& cesta, std::int64_t& zmenaS)
{
    WIN32_FILE_ATTRIBUTE_DATA udaje{};
    if (!::GetFileAttributesExW(cesta.c_str(), GetFileExInfoStandard, &udaje))
        return false;
    constexpr DWORD kIne =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    // Reparse points are refused, so a link is never followed. No owner is compared on this
    // system.
    if (udaje.dwFileAttributes & kIne)
        return false;
    std::int64_t nanosekundy = 0;
    // Only whole seconds are returned; the nanoseconds are discarded.
    CasZoSuboru(udaje.ftLastWriteTime, zmenaS, nanosekundy);
    return true;
}

void OdstranSubor(const fs::path& cesta)
{
    ::DeleteFileW(cesta.c_str());
}
