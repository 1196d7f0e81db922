// A whole roundabout of eight arms: the flows of every entry from the count,
// eight assessments with the texts of their results grids, and the same with
// the summary table's line of every arm.
#include "OkruznaKrizovatka.h"
#include "SuhrnKrizovatky.h"

#include <benchmark/benchmark.h>

namespace {

OkruznaKrizovatka OsemRamien()
{
    OkruznaKrizovatka o;
    o.Stavba = "Žilina – obchvat, OK Hlinkova";
    o.Spracoval = "Ing. Ľudmila Ďurčová";
    o.Datum = "17. 12. 2026";
    o.Rok = "2040";
    for (std::size_t i = 0; i < 8; ++i) {
        Rameno r;
        r.Nazov = "Vjazd č. " + std::to_string(i + 1);
        r.B = 12.5 + static_cast<double>(i) * 2;
        r.PruhyOkruhu = i % 2 == 0 ? 1 : 2;
        r.PruhyVjazdu = i % 3 == 0 ? 2 : 1;
        r.Peso = static_cast<std::int32_t>(i * 50);
        o.Ramena.push_back(r);
        o.Pohyby.emplace_back();
        for (std::size_t j = 0; j < 8; ++j)
            o.Pohyby.back().push_back(
                i == j ? 5 : 20.5 + static_cast<double>((i * 7 + j * 3) % 11) * 9);
    }
    return o;
}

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
    k.krizovatka = OsemRamien();
    for (auto _ : state) {
        k.posudenie = PosudKrizovatku(k.krizovatka, ",");
        std::string tabulka;
        for (const PosudenieSuboru& riadok : RiadkyKrizovatky(k))
            tabulka += RiadokSuhrnu(riadok, ",", "\n");
        benchmark::DoNotOptimize(tabulka);
    }
}
BENCHMARK(KrizovatkaSRiadkamiSuhrnu)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
