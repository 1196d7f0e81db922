// One whole assessment: checks, rounding, coefficients, capacity, pedestrians,
// waiting time, quality level and the ten texts of the results grid.
#include "Priklady.h"
#include "Vypocet.h"

#include <benchmark/benchmark.h>

namespace {

void Posudenie(benchmark::State& state)
{
    const Zadanie vzor = PrikladDvojpruhovy();
    for (auto _ : state) {
        Zadanie z = vzor;
        Vysledky v;
        VypocetVysledok out = Vypocitaj(z, v, ",");
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(Posudenie)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
