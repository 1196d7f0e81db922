// How long the protocol takes to draw into the preview sheet and to write as a
// PDF file; offscreen, so it runs without a display.
#include "ExportujPdf.h"
#include "Priklady.h"
#include "TfProtokol.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_Nahlad(benchmark::State& state)
{
    const Zadanie z = PrikladProtokolu();
    const Vysledky v = VysledkyProtokolu();
    for (auto _ : state) {
        QImage obraz = KresliNahlad(z, v, ",", 96);
        benchmark::DoNotOptimize(obraz.constBits());
    }
}
BENCHMARK(BM_Nahlad)->Unit(benchmark::kMillisecond);

void BM_Pdf(benchmark::State& state)
{
    const Zadanie z = PrikladProtokolu();
    const Vysledky v = VysledkyProtokolu();
    const QString cesta = QDir::temp().filePath("talvenix_bench_protokol.pdf");
    for (auto _ : state)
        ExportujPdf(cesta, z, v, ",");
    state.counters["bajty"] = double(QFileInfo(cesta).size());
    QFile::remove(cesta);
}
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacia(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
