// The map that works on many items at once: results reach the caller in the
// items' order whichever finishes first, every item runs once, and a failure
// stops the map at its own item.
#include "PoradovaMapa.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Pripad {
    const char* meno;
    std::size_t pocet;
    unsigned vlakna;
};

void PrintTo(const Pripad& pripad, std::ostream* os)
{
    *os << pripad.meno;
}

class PoradovaMapaPripady : public ::testing::TestWithParam<Pripad> {};

// Each item waits until the one after it has finished (the last one does not
// wait), so the items finish in the reverse of their order whenever more than
// one thread runs; the results must still come in order.
TEST_P(PoradovaMapaPripady, VysledkyVPoradiPoloziek)
{
    const Pripad& p = GetParam();
    std::mutex zamok;
    std::condition_variable zmena;
    std::vector<char> skoncene(p.pocet, 0);
    std::vector<std::atomic<int>> behy(p.pocet);
    std::vector<std::size_t> poradie;
    const bool naraz = p.vlakna > 1 && p.pocet > 1;
    PoradovaMapa(
        p.pocet, p.vlakna,
        [&](std::size_t i) {
            ++behy[i];
            std::unique_lock z(zamok);
            // Only a neighbour that already started can be waited for.
            if (naraz && i + 1 < p.pocet && (i + 1) % p.vlakna != 0)
                zmena.wait(z, [&] { return skoncene[i + 1] != 0; });
            skoncene[i] = 1;
            zmena.notify_all();
            return i * 10;
        },
        [&](std::size_t i, std::size_t vysledok) {
            EXPECT_EQ(vysledok, i * 10);
            poradie.push_back(i);
        });
    ASSERT_EQ(poradie.size(), p.pocet);
    for (std::size_t i = 0; i < p.pocet; ++i) {
        EXPECT_EQ(poradie[i], i);
        EXPECT_EQ(behy[i], 1) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Pripady, PoradovaMapaPripady,
                         ::testing::Values(Pripad{"ziadnaPolozka", 0, 2},
                                           Pripad{"jednaPolozka", 1, 4},
                                           Pripad{"jednoVlakno", 50, 1}, Pripad{"dveVlakna", 50, 2},
                                           Pripad{"viacVlakienAkoPoloziek", 3, 8},
                                           Pripad{"styriVlakna", 200, 4}),
                         [](const auto& riadok) { return std::string(riadok.param.meno); });

// A failing item: everything before it is handed on, nothing after it, and the
// failure reaches the caller.
TEST(PoradovaMapa, ChybaZastaviNaSvojejPolozke)
{
    for (const unsigned vlakna : {1U, 2U, 4U}) {
        std::vector<std::size_t> poradie;
        EXPECT_THROW(PoradovaMapa(
                         100, vlakna,
                         [](std::size_t i) {
                             if (i == 37)
                                 throw std::runtime_error("37");
                             return i;
                         },
                         [&](std::size_t i, std::size_t) { poradie.push_back(i); }),
                     std::runtime_error)
            << vlakna;
        ASSERT_EQ(poradie.size(), 37U) << vlakna;
        for (std::size_t i = 0; i < poradie.size(); ++i)
            EXPECT_EQ(poradie[i], i);
    }
}

// Results are moved, not copied: a result that cannot be copied gets through.
TEST(PoradovaMapa, VysledokLenPresunuty)
{
    std::size_t sucet = 0;
    PoradovaMapa(
        20, 3, [](std::size_t i) { return std::make_unique<std::size_t>(i); },
        [&](std::size_t, std::unique_ptr<std::size_t> v) { sucet += *v; });
    EXPECT_EQ(sucet, 190U);
}

} // namespace
