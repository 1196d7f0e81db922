// A whole roundabout of eight arms: the flows of every entry from the count,
// eight assessments with the texts of their results grids, and the same with
// the summary table's line of every arm; and a study of twelve traffic states
// of those eight arms computed whole, beside the one state.
#include "OkruznaKrizovatka.h"
#include "OsemRamien.h"
#include "StavyDopravy.h"
#include "SuhrnKrizovatky.h"

#include <string>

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

// Twelve states: two counted, the others grown from them (some from a grown
// one) at rates from a decline to a steep growth, to various years.
ProjektKrizovatky DvanastStavov()
{
    const OkruznaKrizovatka o = OsemRamien();
    ProjektKrizovatky p = ProjektJednehoStavu(o, "Ranná špička 2026", 2026);
    PridajStav(p, "Popoludňajšia špička 2026", 2026);
    for (std::size_t k = 0; k < o.Pohyby.size(); ++k)
        for (std::size_t j = 0; j < o.Pohyby.size(); ++j)
            p.Stavy[1].Pohyby[k][j] = o.Pohyby[j][k];
    constexpr double kRasty[] = {-1.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 0.8, 1.2, 4.0};
    for (std::size_t i = 0; p.Stavy.size() < kNajviacStavov; ++i) {
        const std::size_t zo = i < 4 ? i % 2 : i - 2;
        OdvodStav(p, "Výhľad " + std::to_string(i + 1), zo, kRasty[i],
                  p.Stavy[zo].Rok + 5 + static_cast<int>(i));
    }
    return p;
}

void JedenStav(benchmark::State& state)
{
    const ProjektKrizovatky p = ProjektJednehoStavu(OsemRamien(), "Stav 1", 2026);
    for (auto _ : state) {
        std::vector<PosudenieKrizovatky> stavy = PosudStavy(p, ",");
        benchmark::DoNotOptimize(stavy);
    }
}
BENCHMARK(JedenStav)->Repetitions(9)->ReportAggregatesOnly(true);

void DvanastStavovOsemRamien(benchmark::State& state)
{
    const ProjektKrizovatky p = DvanastStavov();
    for (auto _ : state) {
        std::vector<PosudenieKrizovatky> stavy = PosudStavy(p, ",");
        benchmark::DoNotOptimize(stavy);
    }
}
BENCHMARK(DvanastStavovOsemRamien)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
