// One whole assessment: checks, rounding, coefficients, capacity, pedestrians,
// waiting time, quality level and the ten texts of the results grid; and
// every crossing of the reserve for it, as the reserve window asks for them.
#include "Priklady.h"
#include "Rezerva.h"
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

// All boundaries of the reserve, each found by running the computation on the
// grown flows; the window waits for it at every computation. Aim: below 1 ms.
void PrechodyRezervy(benchmark::State& state)
{
    Zadanie z = PrikladDvojpruhovy();
    Vysledky v;
    Vypocitaj(z, v, ",");
    for (auto _ : state) {
        std::vector<Prechod> prechody = Prechody(z);
        benchmark::DoNotOptimize(prechody.data());
    }
}
BENCHMARK(PrechodyRezervy)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
