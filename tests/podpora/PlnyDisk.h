// A disk that fills up in the middle of a test: a small tmpfs, mounted in the
// test's own mount namespace, where the test may mount one; elsewhere a limit
// on the size of the files the process may write stands in for it.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

class PlnyDisk {
public:
    // `priecinok` exists and is empty; what the test puts into it before
    // Zapln() still fits.
    explicit PlnyDisk(const std::filesystem::path& priecinok)
        : priecinok_(priecinok)
    {
        // The mount is the test's own: it goes when the process ends, also after a crash.
        static const bool vlastnyPriestor =
            ::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        tmpfs_ = vlastnyPriestor &&
                 ::mount("tmpfs", priecinok.c_str(), "tmpfs", 0, "size=256k,mode=0777") == 0;
    }
    PlnyDisk(const PlnyDisk&) = delete;
    PlnyDisk& operator=(const PlnyDisk&) = delete;
    ~PlnyDisk()
    {
        if (obmedzeny_) {
            ::setrlimit(RLIMIT_FSIZE, &povodny_);
            std::signal(SIGXFSZ, signal_);
        }
        if (tmpfs_)
            ::umount2(priecinok_.c_str(), MNT_DETACH);
    }

    bool JeTmpfs() const { return tmpfs_; }

    // From here on a write that makes a file longer than 100 bytes fails.
    void Zapln()
    {
        if (tmpfs_) {
            const int fd = ::open((priecinok_ / "vypln").c_str(), O_WRONLY | O_CREAT, 0600);
            const std::string kus(4096, 'x');
            while (::write(fd, kus.data(), kus.size()) > 0) {
            }
            // Whatever part of a block is left.
            while (::write(fd, kus.data(), 1) > 0) {
            }
            ::close(fd);
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &povodny_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit maly = povodny_;
        maly.rlim_cur = 100;
        obmedzeny_ = ::setrlimit(RLIMIT_FSIZE, &maly) == 0;
    }

    // The reason the user reads for it.
    std::string Dovod() const { return tmpfs_ ? "disk je plný" : "súbor je príliš veľký"; }

    // The file Zapln() fills the tmpfs with, not one the test made.
    static constexpr const char* kVypln = "vypln";

private:
    std::filesystem::path priecinok_;
    bool tmpfs_ = false;
    bool obmedzeny_ = false;
    rlimit povodny_{};
    void (*signal_)(int) = SIG_DFL;
};
