// One whole assessment: checks, rounding, coefficients, capacity, pedestrians,
// waiting time, quality level and the ten texts of the results grid.
#include "Vypocet.h"

#include <benchmark/benchmark.h>

namespace {

void Posudenie(benchmark::State& state)
{
    const Zadanie vzor = [] {
        Zadanie z;
        z.Mo = 1200.0f;
        z.Ma = 200.0f;
        z.Me = 600.0f;
        z.B = 10.0f;
        z.PruhyOkruhu = 2;
        z.PruhyVjazdu = 2;
        z.Peso = 250;
        return z;
    }();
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
