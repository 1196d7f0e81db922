// The safe write on every system: long names, many files at once, and the
// reasons the user reads.
#include "BezpecnyZapis.h"
#include "DovodChyby.h"
#include "Platforma.h"
#include "PriecinokZapisu.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zapis;

// ---------------------------------------------------------------- names

class DlhyNazov : public Priecinok, public ::testing::WithParamInterface<int> {};

// Names up to the system's 255 bytes save: the file written first has a short
// name of its own.
TEST_P(DlhyNazov, Ulozi)
{
    const int bajtov = GetParam();
    std::string meno;
    while (static_cast<int>(meno.size()) + 2 + 4 <= bajtov)
        meno += "ľ";
    meno += std::string(static_cast<std::size_t>(bajtov) - meno.size() - 4, 'a') + ".kr1";
    ASSERT_EQ(static_cast<int>(meno.size()), bajtov);
    const fs::path cesta = koren_ / CestaZUtf8(meno);
    Uloz(cesta, kStary);
    EXPECT_FALSE(ZapisBezpecne(cesta, kNovy));
    EXPECT_EQ(Obsah(cesta), kNovy);
    EXPECT_EQ(Mena(koren_), std::vector<std::string>{meno});
}

INSTANTIATE_TEST_SUITE_P(Bajtov, DlhyNazov, ::testing::Values(235, 250, 255),
                         [](const auto& riadok) { return std::to_string(riadok.param); });

// Many files written at once from several threads, their folders synced
// together at the end: each file holds its own whole content, none of the
// new files beside them stays, and a write after the batch syncs on its own.
TEST_F(Priecinok, SpolocneUlozenieZViacerychVlakien)
{
    fs::create_directories(koren_ / "a");
    fs::create_directories(koren_ / "b");
    const auto cesta = [this](int i) {
        return koren_ / (i % 2 ? "a" : "b") / ("p" + std::to_string(i) + ".pdf");
    };
    const auto obsah = [](int i) {
        return std::string(static_cast<std::size_t>(1000 + 37 * i),
                           static_cast<char>('a' + i % 26));
    };
    {
        const SpolocneUlozeniePriecinkov priecinky;
        std::vector<std::thread> vlakna;
        for (int v = 0; v < 4; ++v)
            vlakna.emplace_back([&, v] {
                for (int i = v; i < 40; i += 4)
                    EXPECT_FALSE(ZapisBezpecne(cesta(i), obsah(i))) << i;
            });
        for (std::thread& t : vlakna)
            t.join();
    }
    EXPECT_FALSE(ZapisBezpecne(koren_ / "a" / "neskor.pdf", kNovy));
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(Obsah(cesta(i)), obsah(i)) << i;
    EXPECT_EQ(Mena(koren_ / "a").size(), 21U);
    EXPECT_EQ(Mena(koren_ / "b").size(), 20U);
}

// ---------------------------------------------------------------- the wording

struct PripadDovodu {
    const char* meno;
    std::error_code chyba;
    std::string dovod;
};

std::error_code Errno(int kod)
{
    return {kod, std::generic_category()};
}

class Dovod : public ::testing::TestWithParam<PripadDovodu> {};

TEST_P(Dovod, PoSlovensky)
{
    EXPECT_EQ(DovodChyby(GetParam().chyba), GetParam().dovod);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Chyby, Dovod, ::testing::Values(
    PripadDovodu{"chybajuci_priecinok", Errno(ENOENT),       "priečinok neexistuje"},
    PripadDovodu{"bez_prav",            Errno(EACCES),       "prístup zamietnutý"},
    PripadDovodu{"plny_disk",           Errno(ENOSPC),       "disk je plný"},
    PripadDovodu{"len_na_citanie",      Errno(EROFS),        "disk je len na čítanie"},
    PripadDovodu{"cesta_je_priecinok",  Errno(EISDIR),       "je to priečinok"},
    PripadDovodu{"dlhy_nazov",          Errno(ENAMETOOLONG), "príliš dlhý názov"},
    // Windows' own: a program holds the file, the file's read-only attribute.
    PripadDovodu{"otvoreny_inde",       ChybaSystemu::OtvorenyInde, "súbor je otvorený v inom programe"},
    PripadDovodu{"atribut_len_na_citanie", ChybaSystemu::LenNaCitanie, "súbor je len na čítanie"},
    // Anything else keeps the system's own words, so it can still be looked up.
    PripadDovodu{"ina_chyba",           Errno(EIO),          "systémová chyba: " + Errno(EIO).message()}
), [](const auto& riadok) { return std::string(riadok.param.meno); });
// clang-format on

} // namespace
