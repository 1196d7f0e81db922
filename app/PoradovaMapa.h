// Many items worked on at once, their results taken in the items' own order:
// the run over files uses every core and still reports file after file.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

// Runs `prace(i)` for every i in [0, pocet) on up to `vlakna` threads and hands
// each result to `odovzdaj(i, vysledok)` on the calling thread in the order of
// i, as soon as that result and all before it are ready. The threads run at
// most a few items ahead of the one handed on last. An exception from `prace`
// or `odovzdaj` ends the map at that item: the items already running finish,
// no new one starts, and the exception goes on to the caller. With one thread
// or one item everything runs on the calling thread.
template <class Prace, class Odovzdaj>
void PoradovaMapa(std::size_t pocet, unsigned vlakna, Prace prace, Odovzdaj odovzdaj)
{
    using Vysledok = std::invoke_result_t<Prace&, std::size_t>;
    const std::size_t pracovnikov = std::min<std::size_t>(std::max(vlakna, 1U), pocet);
    if (pracovnikov <= 1) {
        for (std::size_t i = 0; i < pocet; ++i)
            odovzdaj(i, prace(i));
        return;
    }
    const std::size_t naprieduNajviac = 4 * pracovnikov;

    std::mutex zamok;
    std::condition_variable zmena;
    std::vector<std::optional<Vysledok>> vysledky(pocet);
    std::vector<std::exception_ptr> chyby(pocet);
    std::vector<char> hotove(pocet, 0);
    std::size_t dalsia = 0;    // the next item to start
    std::size_t odovzdane = 0; // items handed on
    bool koniec = false;       // the caller stopped early

    const auto pracuj = [&] {
        std::unique_lock z(zamok);
        for (;;) {
            zmena.wait(z, [&] {
                return koniec || dalsia >= pocet || dalsia < odovzdane + naprieduNajviac;
            });
            if (koniec || dalsia >= pocet)
                return;
            const std::size_t i = dalsia++;
            z.unlock();
            std::optional<Vysledok> vysledok;
            std::exception_ptr chyba;
            try {
                vysledok.emplace(prace(i));
            } catch (...) {
                chyba = std::current_exception();
            }
            z.lock();
            vysledky[i] = std::move(vysledok);
            chyby[i] = chyba;
            hotove[i] = 1;
            zmena.notify_all();
        }
    };

    // Declared before the stop, so that the stop runs first and the threads
    // are joined after it, also when an exception leaves the loop below.
    std::vector<std::jthread> pracovnici;
    struct Zastav {
        std::mutex& zamok;
        std::condition_variable& zmena;
        bool& koniec;
        ~Zastav()
        {
            const std::lock_guard z(zamok);
            koniec = true;
            zmena.notify_all();
        }
    } zastav{zamok, zmena, koniec};
    pracovnici.reserve(pracovnikov);
    for (std::size_t k = 0; k < pracovnikov; ++k)
        pracovnici.emplace_back(pracuj);

    for (std::size_t i = 0; i < pocet; ++i) {
        std::optional<Vysledok> vysledok;
        std::exception_ptr chyba;
        {
            std::unique_lock z(zamok);
            zmena.wait(z, [&] { return hotove[i] != 0; });
            vysledok = std::move(vysledky[i]);
            vysledky[i].reset();
            chyba = chyby[i];
            ++odovzdane;
            zmena.notify_all();
        }
        if (chyba)
            std::rethrow_exception(chyba);
        odovzdaj(i, std::move(*vysledok));
    }
}
