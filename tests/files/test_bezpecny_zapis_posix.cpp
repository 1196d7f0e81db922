// The safe write where POSIX has what Windows has not: owners and rights,
// links, a full disk made on purpose, and leftovers of other users.
#include "BezpecnyZapis.h"
#include "DovodChyby.h"
#include "PlnyDisk.h"
#include "PriecinokZapisu.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace zapis;

struct stat Stav(const fs::path& cesta)
{
    struct stat s {};
    EXPECT_EQ(::lstat(cesta.c_str(), &s), 0) << cesta;
    return s;
}

// ---------------------------------------------------------------- rights and owners

struct PripadPrav {
    const char* meno;
    mode_t pravaPriecinka;
    bool suborJe;
    mode_t pravaSuboru;
    bool suborPatriNobody;
    // Who saves: nobody, or root itself.
    bool ukladaNobody;
    const char* vysledok; // "OK" or the reason the user reads
    mode_t pravaPotom;
    bool patriNobodyPotom;
    // The write went into the existing file (same inode) and not beside it.
    bool naMieste;
};

std::ostream& operator<<(std::ostream& os, const PripadPrav& p)
{
    return os << p.meno;
}

class PravaAVlastnik : public Priecinok, public ::testing::WithParamInterface<PripadPrav> {
protected:
    // The save in a process of its own, as the given user; its output and exit status.
    std::pair<int, std::string> UlozAko(bool nobody, const fs::path& cesta,
                                        const std::string& obsah)
    {
        // Copied where `nobody` can run it, whatever the rights of the build folder.
        const fs::path program = koren_ / "zapis_ako";
        fs::copy_file(TALVENIX_ZAPIS_AKO, program, fs::copy_options::overwrite_existing);
        fs::permissions(program, fs::perms(0755));
        std::vector<std::string> argumenty;
        if (nobody)
            argumenty = {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
        argumenty.insert(argumenty.end(), {program.string(), cesta.string(), obsah});
        std::vector<char*> argv;
        for (std::string& a : argumenty)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        int rura[2];
        if (::pipe(rura) != 0)
            return {-1, "pipe"};
        posix_spawn_file_actions_t akcie;
        posix_spawn_file_actions_init(&akcie);
        posix_spawn_file_actions_adddup2(&akcie, rura[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&akcie, rura[0]);
        pid_t pid = 0;
        const int spustenie = posix_spawn(&pid, argv[0], &akcie, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&akcie);
        ::close(rura[1]);
        std::string vystup;
        char kus[256];
        for (ssize_t n; (n = ::read(rura[0], kus, sizeof kus)) > 0;)
            vystup.append(kus, static_cast<std::size_t>(n));
        ::close(rura[0]);
        if (spustenie != 0)
            return {-1, "posix_spawn: " + std::to_string(spustenie)};
        int stav = 0;
        ::waitpid(pid, &stav, 0);
        return {WIFEXITED(stav) ? WEXITSTATUS(stav) : -1, vystup};
    }
};

TEST_P(PravaAVlastnik, UlozenieAkoInyPouzivatel)
{
    const PripadPrav& p = GetParam();
    // Only root can hand files to `nobody` and run the save as that user; the
    // cases are what this test is for, so without root it fails.
    ASSERT_EQ(::geteuid(), 0u) << "the permission cases must run as root (as CI does)";
    const passwd* nobody = ::getpwnam("nobody");
    const group* nogroup = ::getgrnam("nogroup");
    ASSERT_NE(nobody, nullptr);
    ASSERT_NE(nogroup, nullptr);

    const fs::path priecinok = koren_ / "projekty";
    ASSERT_TRUE(fs::create_directory(priecinok));
    const fs::path subor = priecinok / "Vjazd č. 2.kr1";
    if (p.suborJe) {
        Uloz(subor, kStary);
        ASSERT_EQ(::chmod(subor.c_str(), p.pravaSuboru), 0);
        if (p.suborPatriNobody) {
            ASSERT_EQ(::chown(subor.c_str(), nobody->pw_uid, nogroup->gr_gid), 0);
        }
    }
    ASSERT_EQ(::chmod(priecinok.c_str(), p.pravaPriecinka), 0);
    const ino_t inodePredtym = p.suborJe ? Stav(subor).st_ino : 0;

    const auto [kod, vystup] = UlozAko(p.ukladaNobody, subor, kNovy);

    const bool uspech = std::string(p.vysledok) == "OK";
    EXPECT_EQ(vystup, p.vysledok);
    EXPECT_EQ(kod, uspech ? 0 : 1);
    ::chmod(priecinok.c_str(), 0755);
    if (!p.suborJe && !uspech) {
        EXPECT_TRUE(Mena(priecinok).empty());
        return;
    }
    EXPECT_EQ(Mena(priecinok), std::vector<std::string>{subor.filename().string()});
    EXPECT_EQ(Obsah(subor), uspech ? kNovy : kStary);
    const struct stat potom = Stav(subor);
    EXPECT_EQ(potom.st_mode & 07777, p.pravaPotom);
    EXPECT_EQ(potom.st_uid, p.patriNobodyPotom ? nobody->pw_uid : 0u);
    EXPECT_EQ(potom.st_gid, p.patriNobodyPotom ? nogroup->gr_gid : 0u);
    if (p.suborJe) {
        EXPECT_EQ(potom.st_ino == inodePredtym, p.naMieste);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Subory, PravaAVlastnik, ::testing::Values(
    //           case                                      folder suborJe file   nobody's saved by   outcome               mode   nobody's in place
    PripadPrav{"subor_len_na_citanie_ostane",               0777,  true,  0444, true,  true,  "prístup zamietnutý", 0444, true,  true},
    PripadPrav{"subor_len_na_citanie_ostane_aj_pre_roota",  0777,  true,  0444, true,  false, "prístup zamietnutý", 0444, true,  true},
    PripadPrav{"cudzi_subor_bez_prava_zapisu_ostane",       0777,  true,  0644, false, true,  "prístup zamietnutý", 0644, false, true},
    PripadPrav{"priecinok_len_na_citanie_subor_na_mieste",  0555,  true,  0666, false, true,  "OK",                 0666, false, true},
    PripadPrav{"lepkavy_priecinok_cudzi_subor_na_mieste",  01777,  true,  0666, false, true,  "OK",                 0666, false, true},
    PripadPrav{"priecinok_len_na_citanie_novy_subor_nie",   0555,  false, 0,    false, true,  "prístup zamietnutý", 0,    false, false},
    PripadPrav{"vlastny_subor_vedla_si_necha_prava",        0777,  true,  0666, true,  true,  "OK",                 0666, true,  false},
    PripadPrav{"root_necha_vlastnika_a_prava",              0777,  true,  0640, true,  false, "OK",                 0640, true,  false}
), [](const auto& riadok) { return std::string(riadok.param.meno); });
// clang-format on

// ---------------------------------------------------------------- links

// A link into another folder: the file it points to takes the content and
// keeps its rights, the link stays a link, and nothing is left in either folder.
TEST_F(Priecinok, OdkazDoInehoPriecinka)
{
    fs::create_directories(koren_ / "data");
    fs::create_directories(koren_ / "odkazy");
    Uloz(koren_ / "data" / "ciel.kr1", kStary);
    fs::permissions(koren_ / "data" / "ciel.kr1", fs::perms(0600));
    fs::create_symlink("../data/ciel.kr1", koren_ / "odkazy" / "odkaz.kr1");

    EXPECT_FALSE(ZapisBezpecne(koren_ / "odkazy" / "odkaz.kr1", kNovy));

    EXPECT_TRUE(fs::is_symlink(koren_ / "odkazy" / "odkaz.kr1"));
    EXPECT_EQ(fs::read_symlink(koren_ / "odkazy" / "odkaz.kr1"), "../data/ciel.kr1");
    EXPECT_EQ(Obsah(koren_ / "data" / "ciel.kr1"), kNovy);
    EXPECT_EQ(Stav(koren_ / "data" / "ciel.kr1").st_mode & 07777, 0600u);
    EXPECT_EQ(Mena(koren_ / "data"), std::vector<std::string>{"ciel.kr1"});
    EXPECT_EQ(Mena(koren_ / "odkazy"), std::vector<std::string>{"odkaz.kr1"});
}

// ---------------------------------------------------------------- the disk

TEST_F(Priecinok, PlnyDiskNechaPredoslySubor)
{
    const fs::path disk = koren_ / "disk";
    ASSERT_TRUE(fs::create_directory(disk));
    PlnyDisk plny(disk);
    const fs::path cesta = disk / "posudenie.kr1";
    Uloz(cesta, kStary);
    plny.Zapln();
    const std::error_code chyba = ZapisBezpecne(cesta, std::string(5000, 'x'));
    EXPECT_EQ(DovodChyby(chyba), plny.Dovod());
    EXPECT_EQ(Obsah(cesta), kStary);
    std::vector<std::string> mena = Mena(disk);
    std::erase(mena, PlnyDisk::kVypln);
    EXPECT_EQ(mena, std::vector<std::string>{"posudenie.kr1"});
}

// ---------------------------------------------------------------- what interrupted saves left

// One file in the folder before a save into it, and whether the save takes it away.
struct PripadZvysku {
    const char* meno;
    const char* subor;
    bool priecinok;  // a folder of that name rather than a file
    bool odkaz;      // a link of that name to a file of another name
    bool cudzi;      // owned by another user
    int hodinStary;  // last changed so many hours ago
    bool odstraneny; // gone after the save
};

std::ostream& operator<<(std::ostream& os, const PripadZvysku& p)
{
    return os << p.meno;
}

class Zvysky : public Priecinok, public ::testing::WithParamInterface<PripadZvysku> {};

TEST_P(Zvysky, UlozenieOdstraniLenStareVlastne)
{
    const PripadZvysku& p = GetParam();
    if (p.cudzi && ::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const fs::path zvysok = koren_ / p.subor;
    if (p.priecinok) {
        ASSERT_TRUE(fs::create_directory(zvysok));
    } else if (p.odkaz) {
        Uloz(koren_ / "cielodkazu", kStary);
        fs::create_symlink("cielodkazu", zvysok);
    } else {
        Uloz(zvysok, kStary);
    }
    if (p.cudzi) {
        ASSERT_EQ(::lchown(zvysok.c_str(), 65534, 65534), 0);
    }
    timespec casy[2] = {};
    casy[0].tv_sec = casy[1].tv_sec = std::time(nullptr) - p.hodinStary * 3600;
    ASSERT_EQ(::utimensat(AT_FDCWD, zvysok.c_str(), casy, AT_SYMLINK_NOFOLLOW), 0);

    EXPECT_FALSE(ZapisBezpecne(koren_ / "posudenie.kr1", kNovy));

    std::error_code ec;
    EXPECT_EQ(!fs::exists(fs::symlink_status(zvysok, ec)), p.odstraneny);
    EXPECT_EQ(Obsah(koren_ / "posudenie.kr1"), kNovy);
    if (p.odkaz) {
        EXPECT_EQ(Obsah(koren_ / "cielodkazu"), kStary);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Subory, Zvysky, ::testing::Values(
    PripadZvysku{"StaryVlastny",          ".talvenix-ab12cd", false, false, false, 25, true},
    PripadZvysku{"CerstvyVlastny",        ".talvenix-ab12cd", false, false, false, 23, false},
    PripadZvysku{"StaryCudzi",            ".talvenix-ab12cd", false, false, true,  48, false},
    PripadZvysku{"StaryInehoMena",        ".talvenix-ab12c",  false, false, false, 48, false},
    PripadZvysku{"StaryBezBodky",         "talvenix-ab12cd",  false, false, false, 48, false},
    PripadZvysku{"StaryVelkePismena",     ".talvenix-AB12CD", false, false, false, 48, false},
    PripadZvysku{"StaryPriecinok",        ".talvenix-ab12cd", true,  false, false, 48, false},
    PripadZvysku{"StaryOdkaz",            ".talvenix-ab12cd", false, true,  false, 48, false}
), [](const auto& riadok) { return std::string(riadok.param.meno); });
// clang-format on

// A quota is a full disk as far as the user can tell; Windows names no quota of its own.
TEST(Chyby, KvotaJePlnyDisk)
{
    EXPECT_EQ(DovodChyby({EDQUOT, std::generic_category()}), "disk je plný");
}

} // namespace
