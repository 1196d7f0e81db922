// The safe write where Windows has its own ways: the read-only attribute, a
// file another program holds open, the replace that keeps the target's
// attributes, hidden new files, and a file's identity from its volume and index.
#include "BezpecnyZapis.h"
#include "DocasneSubory.h"
#include "DovodChyby.h"
#include "Platforma.h"
#include "PriecinokZapisu.h"
#include "TotoznostSuboru.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace zapis;

DWORD Atributy(const fs::path& cesta)
{
    return ::GetFileAttributesW(cesta.c_str());
}

// A read-only file is refused with its own reason and stays as it was.
TEST_F(Priecinok, AtributLenNaCitanie)
{
    const fs::path cesta = koren_ / CestaZUtf8("Vjazd č. 2.kr1");
    Uloz(cesta, kStary);
    ASSERT_TRUE(::SetFileAttributesW(cesta.c_str(), FILE_ATTRIBUTE_READONLY));
    const std::error_code chyba = ZapisBezpecne(cesta, kNovy);
    EXPECT_EQ(DovodChyby(chyba), "súbor je len na čítanie");
    EXPECT_EQ(Obsah(cesta), kStary);
    EXPECT_EQ(Mena(koren_), std::vector<std::string>{"Vjazd č. 2.kr1"});
    ::SetFileAttributesW(cesta.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// What another program's open handle allows decides: a handle that shares
// neither writing nor removing refuses the save before anything is written;
// one that shares all, as an editor that only read the file has, lets it go.
struct PripadOtvoreneho {
    const char* meno;
    DWORD zdielanie;
    const char* vysledok; // "OK" or the reason the user reads
};

std::ostream& operator<<(std::ostream& os, const PripadOtvoreneho& p)
{
    return os << p.meno;
}

class OtvorenyInde : public Priecinok, public ::testing::WithParamInterface<PripadOtvoreneho> {};

TEST_P(OtvorenyInde, Ulozenie)
{
    const PripadOtvoreneho& p = GetParam();
    const fs::path cesta = koren_ / "posudenie.kr1";
    Uloz(cesta, kStary);
    const HANDLE iny = ::CreateFileW(cesta.c_str(), GENERIC_READ, p.zdielanie, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(iny, INVALID_HANDLE_VALUE);
    const std::error_code chyba = ZapisBezpecne(cesta, kNovy);
    ::CloseHandle(iny);
    EXPECT_EQ(chyba ? DovodChyby(chyba) : "OK", p.vysledok);
    EXPECT_EQ(Obsah(cesta), chyba ? kStary : kNovy);
    EXPECT_EQ(Mena(koren_), std::vector<std::string>{"posudenie.kr1"});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Windows, OtvorenyInde, ::testing::Values(
    PripadOtvoreneho{"nezdielany",       0,                                     "súbor je otvorený v inom programe"},
    PripadOtvoreneho{"lenNaCitanie",     FILE_SHARE_READ,                       "súbor je otvorený v inom programe"},
    PripadOtvoreneho{"bezOdstranenia",   FILE_SHARE_READ | FILE_SHARE_WRITE,    "súbor je otvorený v inom programe"},
    PripadOtvoreneho{"zdielanyCely",     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, "OK"}
), [](const auto& riadok) { return std::string(riadok.param.meno); });
// clang-format on

// The file the user sees is never hidden, whether it replaced one or is new;
// an attribute the user gave the earlier file stays.
TEST_F(Priecinok, NahradenieNechaAtributyBezSkrytia)
{
    const fs::path stary = koren_ / "archiv.kr1";
    Uloz(stary, kStary);
    ASSERT_TRUE(::SetFileAttributesW(stary.c_str(), FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_FALSE(ZapisBezpecne(stary, kNovy));
    EXPECT_EQ(Obsah(stary), kNovy);
    EXPECT_EQ(Atributy(stary) & FILE_ATTRIBUTE_HIDDEN, 0u);

    const fs::path novy = koren_ / "novy.kr1";
    EXPECT_FALSE(ZapisBezpecne(novy, kNovy));
    EXPECT_EQ(Atributy(novy) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(Mena(koren_), (std::vector<std::string>{"archiv.kr1", "novy.kr1"}));
}

// A missing folder takes nothing and leaves nothing.
TEST_F(Priecinok, ChybajuciPriecinok)
{
    const std::error_code chyba = ZapisBezpecne(koren_ / "nie je" / "a.kr1", kNovy);
    EXPECT_EQ(DovodChyby(chyba), "priečinok neexistuje");
    EXPECT_TRUE(Mena(koren_).empty());
}

// Two files of one folder are two files: their volume is one, their index is
// not. A change of content, of size or of the time alone shows, and so does
// another file put in the name's place.
TEST_F(Priecinok, TotoznostZoZvazkuAIndexu)
{
    const fs::path a = koren_ / "a.kr1";
    const fs::path b = koren_ / "b.kr1";
    Uloz(a, kStary);
    Uloz(b, kStary);
    const TotoznostSuboru ta = ZistiTotoznost(a);
    const TotoznostSuboru tb = ZistiTotoznost(b);
    ASSERT_TRUE(ta.Existuje);
    ASSERT_TRUE(tb.Existuje);
    EXPECT_EQ(ta.Zariadenie, tb.Zariadenie);
    EXPECT_NE(ta.Inode, tb.Inode);
    EXPECT_FALSE(ta.TenIstySubor(tb));
    EXPECT_TRUE(ta.TenIstySubor(ZistiTotoznost(a)));
    EXPECT_EQ(ta, ZistiTotoznost(a));

    // The time alone, by the least step Windows keeps.
    fs::last_write_time(a, fs::last_write_time(a) - std::chrono::nanoseconds(100));
    const TotoznostSuboru cas = ZistiTotoznost(a);
    EXPECT_TRUE(cas.TenIstySubor(ta));
    EXPECT_NE(cas, ta);

    Uloz(a, kStary + "x");
    EXPECT_NE(ZistiTotoznost(a).Velkost, ta.Velkost);

    // Replaced by the safe write: a new file under the old name.
    EXPECT_FALSE(ZapisBezpecne(a, kNovy));
    EXPECT_NE(ZistiTotoznost(a), cas);

    // A hard link is the same file under two names.
    ASSERT_TRUE(::CreateHardLinkW((koren_ / "c.kr1").c_str(), b.c_str(), nullptr));
    EXPECT_TRUE(ZistiTotoznost(koren_ / "c.kr1").TenIstySubor(tb));
}

// What a killed save left goes with the next save once it is a day old; the
// file a save writes beside its target is hidden while it is written.
TEST_F(Priecinok, StareDocasneOdstrani)
{
    const fs::path stary = koren_ / ".talvenix-ab12cd";
    const fs::path cerstvy = koren_ / ".talvenix-ef34gh";
    for (const fs::path& p : {stary, cerstvy}) {
        Uloz(p, kStary);
        ASSERT_TRUE(::SetFileAttributesW(p.c_str(), FILE_ATTRIBUTE_HIDDEN));
    }
    fs::last_write_time(stary, fs::file_time_type::clock::now() - std::chrono::hours(25));
    fs::last_write_time(cerstvy, fs::file_time_type::clock::now() - std::chrono::hours(23));
    EXPECT_FALSE(ZapisBezpecne(koren_ / "posudenie.kr1", kNovy));
    EXPECT_FALSE(fs::exists(stary));
    EXPECT_TRUE(fs::exists(cerstvy));
}

// Windows has the folders of its own user.
TEST(Platforma, DomovskyPriecinokJeProfil)
{
    const std::string domov = DomovskyPriecinok();
    ASSERT_FALSE(domov.empty());
    EXPECT_TRUE(fs::is_directory(CestaZUtf8(domov)));
    EXPECT_EQ(CestaZUtf8(domov), fs::path(::_wgetenv(L"USERPROFILE")));
}

// A path's letters beyond ASCII reach the system as they are, not through
// the ANSI code page.
TEST_F(Priecinok, CestaVUtf8)
{
    const std::string meno = "Žilina – Ľubochna ΣΩ.kr1";
    EXPECT_FALSE(ZapisBezpecne(koren_ / CestaZUtf8(meno), kNovy));
    EXPECT_EQ(Mena(koren_), std::vector<std::string>{meno});
    const std::wstring siroke = (koren_ / CestaZUtf8(meno)).filename().native();
    EXPECT_EQ(siroke, L"\u017Dilina \u2013 \u013Dubochna \u03A3\u03A9.kr1");
}

} // namespace
