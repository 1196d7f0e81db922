// Helpers the file tests share: fixture files, whole-assessment comparison and
// seeded random assessments.
#pragma once

#include "ObsahSuboru.h"
#include "Polia.h"
#include "RiadkySuboru.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

inline std::string Fixture(const std::string& meno)
{
    std::ifstream in(std::string(TALVENIX_FIXTURES) + "/" + meno, std::ios::binary);
    EXPECT_TRUE(in) << "chýba fixture " << meno;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The assessment of an accepted read; fails the test on a refused header.
inline Posudenie Prijaty(const VysledokNacitania& vysledok)
{
    if (const auto* sprava = std::get_if<Sprava>(&vysledok)) {
        ADD_FAILURE() << "súbor odmietnutý: " << sprava->Text;
        return {};
    }
    return std::get<Posudenie>(vysledok);
}

// One unit of a real's 16th significant digit.
inline double Jednotka16(double x)
{
    if (x == 0)
        return 0;
    return std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 15);
}

// Equal texts and integers; reals equal or, with `tolerancia`, within one unit
// of their 16th significant digit (what the file keeps of a double).
inline void OcakavajRovnake(const Posudenie& a, const Posudenie& b, bool tolerancia = false)
{
    const auto real = [&](const char* meno, double x, double y) {
        if (tolerancia)
            EXPECT_TRUE(x == y || std::fabs(x - y) <= Jednotka16(x))
                << meno << ": " << x << " / " << y;
        else
            EXPECT_EQ(x, y) << meno;
    };
    const auto presne = [](const char* meno, const auto& x, const auto& y) {
        EXPECT_EQ(x, y) << meno;
    };
    PreKazdePole(a.zadanie, b.zadanie, presne, real);
    PreKazdePole(a.vysledky, b.vysledky, presne, real);
}

// Random assessments from a fixed seed: texts with Slovak letters, symbols of
// the code page and the characters of its undefined bytes; integers over the
// whole 32-bit range; reals of every kind a double can be.
class GeneratorPosudeni {
public:
    explicit GeneratorPosudeni(unsigned seed)
        : rng_(seed)
    {
    }

    // One value for every line of the file, drawn in the file's order.
    Posudenie operator()()
    {
        Posudenie p;
        PreKazdyRiadok([&](const RiadokSuboru& riadok, auto clen) {
            Nahodne(riadok.druh, Hodnota(p.zadanie, p.vysledky, clen));
        });
        return p;
    }

private:
    void Nahodne(DruhRiadku, std::string& text) { text = Text(); }
    void Nahodne(DruhRiadku, double& x) { x = Real(); }
    void Nahodne(DruhRiadku, PocetVozidiel& pocty)
    {
        for (auto& n : pocty)
            n = Cele();
    }
    // Lane counts 1 to 3 and 0, the list with no item chosen.
    void Nahodne(DruhRiadku druh, std::int32_t& n)
    {
        n = druh == DruhRiadku::Pruhy ? std::uniform_int_distribution<int>(0, 3)(rng_) : Cele();
    }

    std::string Text()
    {
        // clang-format off
        static const char* const kZnaky[] = {
            "a", "Z", "0", " ", "\t", ".", "-", "*", "\"", "\\", "á", "ä", "č", "ď", "é", "í",
            "ĺ", "ľ", "ň", "ó", "ô", "ŕ", "š", "ť", "ú", "ý", "ž", "Á", "Č", "Ď", "Ľ", "Š",
            "Ť", "Ž", "Ô", "€", "–", "„", "“", "§", "°", "×", "\u00A0", "\u0081", "\u0083",
            "\u0088", "\u0090", "\u0098", "\x01", "\x1F", "\x7F"};
        // clang-format on
        const int dlzka = std::uniform_int_distribution<int>(0, 70)(rng_);
        std::string out;
        for (int i = 0; i < dlzka; ++i)
            out +=
                kZnaky[std::uniform_int_distribution<std::size_t>(0, std::size(kZnaky) - 1)(rng_)];
        return out;
    }

    std::int32_t Cele()
    {
        if (std::bernoulli_distribution(0.5)(rng_))
            return std::uniform_int_distribution<std::int32_t>(0, 100000)(rng_);
        return std::uniform_int_distribution<std::int32_t>(INT32_MIN, INT32_MAX)(rng_);
    }

    double Real()
    {
        switch (std::uniform_int_distribution<int>(0, 4)(rng_)) {
        case 0: // any finite double, subnormals included
            for (;;) {
                const std::uint64_t bity = rng_();
                double x;
                static_assert(sizeof x == sizeof bity);
                std::memcpy(&x, &bity, sizeof x);
                if (std::isfinite(x))
                    return x;
            }
        case 1: // a value of a field, widened from its 32-bit float
            return static_cast<float>(std::uniform_real_distribution<double>(0, 100000)(rng_));
        case 2: // a computed result
            return std::uniform_real_distribution<double>(-5000, 5000)(rng_) / 3.0;
        case 3:
            return std::uniform_int_distribution<int>(-1000, 1000)(rng_) / 20.0;
        default:
            return 0;
        }
    }

    std::mt19937_64 rng_;
};
