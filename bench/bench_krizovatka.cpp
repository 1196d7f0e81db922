// A whole roundabout of eight arms: the flows of every entry from the count,
// eight assessments with the texts of their results grids, and the same with
// the summary table's line of every arm.
#include "OkruznaKrizovatka.h"
#include "OsemRamien.h"
#include "SuhrnKrizovatky.h"

#include <benchmark/benchmark.h>

namespace {

void Krizovatka(benchmark::State& state)
{
    const OkruznaKrizovatka o = OsemRamien();
    for (auto _ : state) {
        PosudenieKrizovatky p = PosudKrizovatku(o, ",");
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(Krizovatka)->Repetitions(9)->ReportAggregatesOnly(true);

void KrizovatkaSRiadkamiSuhrnu(benchmark::State& state)
{
    PosudenieKrizovatkySuboru k;
    k.Nazov = "obchvat.okr";
    k.projekt = ProjektJednehoStavu(OsemRamien(), "Stav 1", 2026);
    for (auto _ : state) {
        k.stavy = PosudStavy(k.projekt, ",");
        std::string tabulka;
        for (const PosudenieSuboru& riadok : RiadkyKrizovatky(k))
            tabulka += RiadokSuhrnu(riadok, ",", "\n");
        benchmark::DoNotOptimize(tabulka);
    }
}
BENCHMARK(KrizovatkaSRiadkamiSuhrnu)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
