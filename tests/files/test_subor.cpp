/*
 * Tests saving and loading the ".kr1" file on a real disk. Each test gets a fresh folder with a
 * random name under the system temp directory: SetUp creates it and TearDown removes it with all
 * it holds. Saves are compared byte for byte with ZapisObsah. Failing saves are checked for their
 * message, for the old content left whole and, through the sorted folder listing, for no leftover
 * files. A read or write failure arrives as a thrown ChybaSuboru, whose text Sprava captures; a
 * refused header arrives instead as a message value from NacitajSubor.
 */
#include "ChybaSuboru.h"
#include "Platforma.h"
#include "Posudenia.h"
#include "Subor.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SuborNaDisku : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device nahoda;
        // Two random numbers joined make a name unlikely to clash with another run;
        // create_directory returns false for an existing folder, which fails the test before it
        // touches that folder.
        priecinok_ = fs::temp_directory_path() /
                     ("talvenix-test-" + std::to_string(nahoda()) + std::to_string(nahoda()));
        ASSERT_TRUE(fs::create_directory(priecinok_));
    }
    void TearDown() override { fs::remove_all(priecinok_); }

    // Test names are written in UTF-8 and turned into a path through CestaZUtf8, so names with
    // accented letters reach the file system as those letters.
    fs::path Cesta(const std::string& meno) const { return priecinok_ / CestaZUtf8(meno); }

    static std::string Obsah(const fs::path& cesta)
    {
        // Binary mode keeps line endings unchanged for the comparison; a missing file gives an
        // empty string, since the stream fails and both iterators are at end.
        std::ifstream in(cesta, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void Uloz(const fs::path& cesta, const std::string& obsah)
    {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the next line reads it.
        std::ofstream(cesta, std::ios::binary) << obsah;
    }

    // Names in the folder: after a failed save nothing of it may stay behind.
    std::vector<std::string> Mena() const
    {
        std::vector<std::string> mena;
        // directory_iterator gives no fixed order, hence the sort before comparing with an
        // expected list.
        for (const auto& polozka : fs::directory_iterator(priecinok_))
            mena.push_back(Utf8(polozka.path().filename()));
        std::sort(mena.begin(), mena.end());
        return mena;
    }

    // Returns the text of the ChybaSuboru the command throws; if nothing is thrown the test is
    // marked failed and an empty string comes back; other exception types pass through.
    static std::string Sprava(const std::function<void()>& prikaz)
    {
        try {
            prikaz();
        } catch (const ChybaSuboru& e) {
            return e.what();
        }
        ADD_FAILURE() << "žiadna chyba";
        return {};
    }

    fs::path priecinok_;
};

TEST_F(SuborNaDisku, ZapisACitanie)
{
    // A fixed seed gives the same generated assessment on each run.
    GeneratorPosudeni generator(42);
    const Posudenie p = generator();
    const fs::path cesta = Cesta("posúdenie vjazdu.kr1");
    ZapisSubor(cesta, p.zadanie, p.vysledky);
    EXPECT_EQ(Obsah(cesta), ZapisObsah(p.zadanie, p.vysledky));
    OcakavajRovnake(Prijaty(NacitajSubor(cesta, 1, 1)), p, true);

    // Saving again replaces the whole content.
    ZapisSubor(cesta, Zadanie{}, Vysledky{});
    EXPECT_EQ(Obsah(cesta), ZapisObsah(Zadanie{}, Vysledky{}));
    // Only the one file remains, so a successful save leaves no temporary sibling behind.
    EXPECT_EQ(Mena(), std::vector<std::string>{"posúdenie vjazdu.kr1"});
}

TEST_F(SuborNaDisku, OdmietnutaHlavickaZoSuboru)
{
    Uloz(Cesta("novy.kr1"), Fixture("verzia_2_0.kr1"));
    const auto v = NacitajSubor(Cesta("novy.kr1"), 1, 1);
    // This header is not thrown as an error: it comes back as a message of the informational kind.
    ASSERT_TRUE(std::holds_alternative<::Sprava>(v));
    EXPECT_EQ(std::get<::Sprava>(v).Druh, DruhSpravy::Informacia);
}

TEST_F(SuborNaDisku, NeplatneCisloZoSuboru)
{
    Uloz(Cesta("zly.kr1"), Fixture("pismeno_za_cislom.kr1"));
    // The message names the line of the file where the bad number stands.
    EXPECT_EQ(Sprava([&] { NacitajSubor(Cesta("zly.kr1"), 1, 1); }),
              "Neplatný údaj v súbore na riadku 7.");
}

TEST_F(SuborNaDisku, ZapisDoChybajucehoPriecinka)
{
    const fs::path cesta = Cesta("nie je/posudenie.kr1");
    // The message holds the full path and the reason in parentheses, and nothing at all is created
    // in the folder.
    EXPECT_EQ(Sprava([&] { ZapisSubor(cesta, Zadanie{}, Vysledky{}); }),
              "Súbor sa nedá zapísať: " + Utf8(cesta) + " (priečinok neexistuje)");
    EXPECT_TRUE(Mena().empty());
}

TEST_F(SuborNaDisku, ZapisNaMiestoPriecinka)
{
    const std::string predtym = Fixture("zakladny.kr1");
    Uloz(Cesta("predtym.kr1"), predtym);
    fs::create_directory(Cesta("priecinok.kr1"));
    const std::string sprava =
        Sprava([&] { ZapisSubor(Cesta("priecinok.kr1"), Zadanie{}, Vysledky{}); });
    // rfind with position 0 returning 0 means the message begins with this prefix; the reason
    // after the parenthesis is not compared.
    EXPECT_EQ(sprava.rfind("Súbor sa nedá zapísať: " + Utf8(Cesta("priecinok.kr1")) + " (", 0), 0u)
        << sprava;
    // The folder in the way stays a folder, the unrelated file keeps its bytes, and no temporary
    // file is left beside them.
    EXPECT_TRUE(fs::is_directory(Cesta("priecinok.kr1")));
    EXPECT_EQ(Obsah(Cesta("predtym.kr1")), predtym);
    EXPECT_EQ(Mena(), (std::vector<std::string>{"predtym.kr1", "priecinok.kr1"}));
}

#ifndef _WIN32
// The disk fills up in the middle of the save: a limit on the size of the files
// the process may write stands in for it, also for root. Windows has no such
// limit; its interrupted save is a save whose process is killed, with the
// safe write's own tests.
TEST_F(SuborNaDisku, PrerusenyZapisNechaPredoslySubor)
{
    const fs::path cesta = Cesta("posudenie.kr1");
    const std::string predtym = Fixture("zakladny.kr1");
    Uloz(cesta, predtym);

    rlimit povodny{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &povodny), 0);
    // Crossing the file size limit raises SIGXFSZ, which would end the process; ignored, the write
    // fails with an error the save can report instead.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit maly = povodny;
    // From here on no file the process writes may grow past 100 bytes.
    maly.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &maly), 0);
    const std::string sprava = Sprava([&] { ZapisSubor(cesta, Zadanie{}, Vysledky{}); });
    // The limit and the handler are restored right after the save, before any check can stop the
    // test.
    setrlimit(RLIMIT_FSIZE, &povodny);
    std::signal(SIGXFSZ, signal);

    EXPECT_EQ(sprava.rfind("Súbor sa nedá zapísať: " + Utf8(cesta) + " (", 0), 0u) << sprava;
    // The earlier content is still whole, so the target was not cut short while the new content
    // was being written.
    EXPECT_EQ(Obsah(cesta), predtym);
    EXPECT_EQ(Mena(), std::vector<std::string>{"posudenie.kr1"});
}
#endif

TEST_F(SuborNaDisku, ZapisCezOdkazZmeniSuborOdkazu)
{
    // The separator is '/' only on POSIX systems, so this skips on Windows.
    if (fs::path::preferred_separator != '/')
        GTEST_SKIP() << "Windows: no symbolic link for a normal user";
    Uloz(Cesta("ciel.kr1"), "stary");
    // The target is relative, so it resolves against the link's own folder.
    fs::create_symlink("ciel.kr1", Cesta("odkaz.kr1"));
    ZapisSubor(Cesta("odkaz.kr1"), Zadanie{}, Vysledky{});
    EXPECT_TRUE(fs::is_symlink(Cesta("odkaz.kr1")));
    EXPECT_EQ(Obsah(Cesta("ciel.kr1")), ZapisObsah(Zadanie{}, Vysledky{}));
}

TEST_F(SuborNaDisku, ChybyCitania)
{
    const fs::path chyba = Cesta("chyba.kr1");
    EXPECT_EQ(Sprava([&] { NacitajSubor(chyba, 1, 1); }), "Súbor sa nenašiel: " + Utf8(chyba));

    EXPECT_EQ(Sprava([&] { NacitajSubor(priecinok_, 1, 1); }),
              "Súbor sa nedá otvoriť: " + Utf8(priecinok_) + " (je to priečinok)");

    const fs::path velky = Cesta("velky.kr1");
    // Adding kNajvacsiSubor spaces makes the file larger than the limit whatever the fixture's own
    // size.
    Uloz(velky, Fixture("zakladny.kr1") + std::string(kNajvacsiSubor, ' '));
    const std::string sprava = Sprava([&] { NacitajSubor(velky, 1, 1); });
    EXPECT_NE(sprava.find("príliš veľký"), std::string::npos) << sprava;
    EXPECT_NE(sprava.find(Utf8(velky)), std::string::npos) << sprava;
}

TEST_F(SuborNaDisku, SuborNaHraniciVelkosti)
{
    // Whatever follows the 37 lines is never looked at.
    const std::string zaklad = Fixture("zakladny.kr1");
    // The padding brings the file to exactly kNajvacsiSubor bytes: a file of the limit's own size
    // is still read.
    Uloz(Cesta("hranica.kr1"), zaklad + std::string(kNajvacsiSubor - zaklad.size(), '\n'));
    // 600 is the fixture's Mo, showing the content was parsed despite the padding.
    EXPECT_EQ(Prijaty(NacitajSubor(Cesta("hranica.kr1"), 1, 1)).zadanie.Mo, 600);
}

} // namespace
