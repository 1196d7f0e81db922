// Runs the program's start-up and two bare Qt windows in turn on Qt's
// offscreen platform and compares the time from process start to the first
// paint of the main window, and the peak memory of the processes. The bare
// windows: an empty one, and one with a line of text, which pays for the
// font database as any window with text does.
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
    const char* meno;
    const char* cesta;
    std::vector<double> ms;
    long pamatKb = 0;
};

int main()
{
    std::vector<Meranie> programy{
        {"TALVENIX", MERANY_PROGRAM, {}, 0},
        {"empty QMainWindow", PRAZDNY_PROGRAM, {}, 0},
        {"QMainWindow + text", TEXTOVY_PROGRAM, {}, 0},
    };
    // One start of each first, so that all find their libraries in the page cache.
    for (const Meranie& m : programy)
        Spusti(m.cesta);

    std::vector<double> pomery;     // to the empty window
    std::vector<double> pomeryText; // to the window with a line of text
    for (int i = 0; i < kBehov; ++i) {
        // Each round starts with another program, which evens out a drift of
        // the machine's load.
        for (std::size_t k = 0; k < programy.size(); ++k) {
            Meranie& m = programy[(k + static_cast<std::size_t>(i)) % programy.size()];
            const Beh beh = Spusti(m.cesta);
            m.ms.push_back(beh.ms);
            m.pamatKb = std::max(m.pamatKb, beh.pamatKb);
        }
        pomery.push_back(programy[0].ms.back() / programy[1].ms.back());
        pomeryText.push_back(programy[0].ms.back() / programy[2].ms.back());
    }

    std::printf("Start to first paint of the main window, offscreen, %d runs each (median):\n",
                kBehov);
    for (const Meranie& m : programy)
        std::printf("  %-20s %8.1f ms   peak memory %6.1f MB\n", m.meno, Median(m.ms),
                    static_cast<double>(m.pamatKb) / 1024);
    const double program = Median(programy[0].ms);
    std::printf("TALVENIX / empty QMainWindow:   %.2f (median of per-round ratios %.2f)\n",
                program / Median(programy[1].ms), Median(pomery));
    std::printf("TALVENIX / QMainWindow + text:  %.2f (median of per-round ratios %.2f)\n",
                program / Median(programy[2].ms), Median(pomeryText));
    return 0;
}
