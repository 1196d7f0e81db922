// Which file a path names and whether it is still the one that was there: the
// file the path resolves to through its links, and that file's device, inode,
// size and modification time to the nanosecond. A save compares them with what
// it saw at the open or the last save; the command line compares outputs with
// inputs by them, so that a hard link counts as the same file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

struct TotoznostSuboru {
    bool Existuje = false;
    std::string Ciel; // the path with every link resolved
    std::uint64_t Zariadenie = 0;
    std::uint64_t Inode = 0;
    std::int64_t Velkost = 0;
    std::int64_t ZmenaS = 0;  // modification time: seconds
    std::int64_t ZmenaNs = 0; // and nanoseconds

    // The same file, unchanged: same target, device, inode, size and time.
    bool operator==(const TotoznostSuboru&) const = default;

    // One file under two names (a link or a hard link), whatever its content.
    bool TenIstySubor(const TotoznostSuboru& iny) const
    {
        return Existuje && iny.Existuje && Zariadenie == iny.Zariadenie && Inode == iny.Inode;
    }
};

// What `cesta` names now; a path that leads to no file gives one that does not exist.
TotoznostSuboru ZistiTotoznost(const std::filesystem::path& cesta);
