// One assessment written as the 37 lines of its file and read back: in memory,
// and through a real file in the temporary folder (write beside, rename, read).
#include "ObsahSuboru.h"
#include "Priklady.h"
#include "Subor.h"
#include "Vypocet.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Builds one computed assessment: the two-lane example with texts full of diacritics and its own
// vehicle counts, then computed by Vypocitaj, so that every benchmark below writes and reads the
// same full results.
Posudenie Vypocitane()
{
    Posudenie p;
    p.zadanie = PrikladDvojpruhovy();
    Zadanie& z = p.zadanie;
    z.Stavba = "Okružná križovatka Ďumbierska – Žilinská";
    z.Vjazd = "Vjazd č. 2 (od centra)";
    z.Rok = "2030";
    z.Datum = "17.12.2024";
    z.Autor = "Ing. Ľubica Šťastná";
    z.VozidlaMo = {10, 500, 40, 5};
    Vypocitaj(z, p.vysledky, ",");
    return p;
}

void ZapisObsahu(benchmark::State& state)
{
    const Posudenie p = Vypocitane();
    for (auto _ : state) {
        std::string obsah = ZapisObsah(p.zadanie, p.vysledky);
        benchmark::DoNotOptimize(obsah);
    }
}
BENCHMARK(ZapisObsahu)->Repetitions(9)->ReportAggregatesOnly(true);

void CitanieObsahu(benchmark::State& state)
{
    const Posudenie p = Vypocitane();
    // The content is written once, before the loop, so that only the reading is timed.
    const std::string obsah = ZapisObsah(p.zadanie, p.vysledky);
    for (auto _ : state) {
        VysledokNacitania v = NacitajObsah(obsah, 1, 1);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(CitanieObsahu)->Repetitions(9)->ReportAggregatesOnly(true);

void ZapisACitanieSuboru(benchmark::State& state)
{
    const Posudenie p = Vypocitane();
    // The process id in the name keeps two runs started at once from sharing one file.
    const std::filesystem::path cesta = std::filesystem::temp_directory_path() /
                                        ("bench_subor_" + std::to_string(getpid()) + ".kr1");
    for (auto _ : state) {
        // Each round both writes and reads the file, so the time covers the disk round trip, not
        // either step alone.
        ZapisSubor(cesta, p.zadanie, p.vysledky);
        VysledokNacitania v = NacitajSubor(cesta, 1, 1);
        benchmark::DoNotOptimize(v);
    }
    std::filesystem::remove(cesta);
}
BENCHMARK(ZapisACitanieSuboru)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
