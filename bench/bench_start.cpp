// Runs the program's start-up and three yardsticks in turn on Qt's offscreen
// platform and compares the time from process start to the first paint of
// the main window, and the peak memory of the processes. The yardsticks: an
// empty window; one with a line of text, which pays for the font database as
// any window with text does; and the main window's own form with no program
// logic, the floor the program is measured against (aim: at most 1.15 times).
//
// bench_start [NAME=PROGRAM ...]: more programs to run in the same rounds, such
// as an earlier build's bench_start_program, each compared with the floor.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kBehov = 20;

struct Beh {
    double ms = 0;    // process start to first paint
    long pamatKb = 0; // peak resident memory
};

long long Teraz()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

Beh Spusti(const char* cesta)
{
    std::vector<std::string> prostredie{"QT_QPA_PLATFORM=offscreen"};
    for (char** p = environ; *p; ++p)
        if (std::strncmp(*p, "QT_QPA_PLATFORM=", 16) != 0)
            prostredie.emplace_back(*p);
    std::vector<char*> env;
    for (std::string& s : prostredie)
        env.push_back(s.data());
    env.push_back(nullptr);

    int rura[2];
    if (pipe(rura) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t akcie;
    posix_spawn_file_actions_init(&akcie);
    posix_spawn_file_actions_adddup2(&akcie, rura[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&akcie, rura[0]);
    posix_spawn_file_actions_addopen(&akcie, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program(cesta);
    char* argv[] = {program.data(), nullptr};

    const long long zaciatok = Teraz();
    pid_t pid = 0;
    if (posix_spawn(&pid, cesta, &akcie, nullptr, argv, env.data()) != 0) {
        std::perror(cesta);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&akcie);
    close(rura[1]);

    std::string vystup;
    char buf[256];
    ssize_t n = 0;
    while ((n = read(rura[0], buf, sizeof buf)) > 0)
        vystup.append(buf, static_cast<std::size_t>(n));
    close(rura[0]);

    int stav = 0;
    rusage spotreba{};
    wait4(pid, &stav, 0, &spotreba);
    if (!WIFEXITED(stav) || WEXITSTATUS(stav) != 0 || vystup.empty()) {
        std::fprintf(stderr, "%s did not end normally\n", cesta);
        std::exit(1);
    }
    const long long obraz = std::atoll(vystup.c_str());
    return {static_cast<double>(obraz - zaciatok) / 1e6, spotreba.ru_maxrss};
}

double Median(std::vector<double> hodnoty)
{
    std::sort(hodnoty.begin(), hodnoty.end());
    const std::size_t n = hodnoty.size();
    return n % 2 ? hodnoty[n / 2] : (hodnoty[n / 2 - 1] + hodnoty[n / 2]) / 2;
}

} // namespace

struct Meranie {
    std::string meno;
    std::string cesta;
    std::vector<double> ms;
    long pamatKb = 0;
};

int main(int argc, char** argv)
{
    std::vector<Meranie> programy{
        {"TALVENIX", MERANY_PROGRAM, {}, 0},
        {"empty QMainWindow", PRAZDNY_PROGRAM, {}, 0},
        {"QMainWindow + text", TEXTOVY_PROGRAM, {}, 0},
        {"main form alone", FORMULAR_PROGRAM, {}, 0},
    };
    constexpr std::size_t kPrazdny = 1;
    constexpr std::size_t kText = 2;
    constexpr std::size_t kFormular = 3;
    for (int a = 1; a < argc; ++a) {
        char* rovnasa = std::strchr(argv[a], '=');
        if (!rovnasa) {
            std::fprintf(stderr, "usage: %s [NAME=PROGRAM ...]\n", argv[0]);
            return 2;
        }
        programy.push_back({std::string(argv[a], rovnasa), rovnasa + 1, {}, 0});
    }
    // One start of each first, so that all find their libraries in the page cache.
    for (const Meranie& m : programy)
        Spusti(m.cesta.c_str());

    // Per round, each program's time to the floor's, the one figure that holds
    // on a loaded machine; and TALVENIX's to the two bare windows.
    std::vector<std::vector<double>> kPodlahe(programy.size());
    std::vector<double> pomery;     // to the empty window
    std::vector<double> pomeryText; // to the window with a line of text
    for (int i = 0; i < kBehov; ++i) {
        // Each round starts with another program, which evens out a drift of
        // the machine's load.
        for (std::size_t k = 0; k < programy.size(); ++k) {
            Meranie& m = programy[(k + static_cast<std::size_t>(i)) % programy.size()];
            const Beh beh = Spusti(m.cesta.c_str());
            m.ms.push_back(beh.ms);
            m.pamatKb = std::max(m.pamatKb, beh.pamatKb);
        }
        pomery.push_back(programy[0].ms.back() / programy[kPrazdny].ms.back());
        pomeryText.push_back(programy[0].ms.back() / programy[kText].ms.back());
        for (std::size_t k = 0; k < programy.size(); ++k)
            kPodlahe[k].push_back(programy[k].ms.back() / programy[kFormular].ms.back());
    }

    std::printf("Start to first paint of the main window, offscreen, %d runs each (median):\n",
                kBehov);
    for (const Meranie& m : programy)
        std::printf("  %-20s %8.1f ms   peak memory %6.1f MB\n", m.meno.c_str(), Median(m.ms),
                    static_cast<double>(m.pamatKb) / 1024);
    const double program = Median(programy[0].ms);
    std::printf("TALVENIX / empty QMainWindow:   %.2f (median of per-round ratios %.2f)\n",
                program / Median(programy[kPrazdny].ms), Median(pomery));
    std::printf("TALVENIX / QMainWindow + text:  %.2f (median of per-round ratios %.2f)\n",
                program / Median(programy[kText].ms), Median(pomeryText));
    const double podlaha = Median(programy[kFormular].ms);
    for (std::size_t k = 0; k < programy.size(); ++k) {
        if (k == kPrazdny || k == kText || k == kFormular)
            continue;
        std::printf("%s / main form alone: %*.2f (median of per-round ratios %.2f; aim 1.15)\n",
                    programy[k].meno.c_str(),
                    static_cast<int>(std::max<std::size_t>(1, 30 - programy[k].meno.size())),
                    Median(programy[k].ms) / podlaha, Median(kPodlahe[k]));
    }
    return 0;
}
