// A folder of its own for each case of the safe write, and what a case
// reads back from it.
#pragma once

#include "Platforma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace zapis {

namespace fs = std::filesystem;

inline const std::string kStary = "stary obsah\r\n";
inline const std::string kNovy = "*TALVENIX 1.1*\r\nnovy obsah\r\n";

inline std::string Obsah(const fs::path& cesta)
{
    std::ifstream in(cesta, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Uloz(const fs::path& cesta, const std::string& obsah)
{
    std::ofstream(cesta, std::ios::binary) << obsah;
}

class Priecinok : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device nahoda;
        koren_ = fs::temp_directory_path() /
                 ("talvenix-test-" + std::to_string(nahoda()) + std::to_string(nahoda()));
        ASSERT_TRUE(fs::create_directory(koren_));
        // Another user must reach what lies inside.
        fs::permissions(koren_, fs::perms(0755));
    }
    void TearDown() override
    {
        // A folder left without rights by a case must not stay behind.
        std::error_code ec;
        for (const auto& p : fs::recursive_directory_iterator(koren_, ec))
            if (p.is_directory(ec) && !p.is_symlink(ec))
                fs::permissions(p.path(), fs::perms::all, ec);
        fs::remove_all(koren_, ec);
    }

    // Every name in a folder, hidden ones too: no file of a save may stay behind.
    static std::vector<std::string> Mena(const fs::path& priecinok)
    {
        std::vector<std::string> mena;
        for (const auto& polozka : fs::directory_iterator(priecinok))
            mena.push_back(Utf8(polozka.path().filename()));
        std::sort(mena.begin(), mena.end());
        return mena;
    }

    fs::path koren_;
};

} // namespace zapis
