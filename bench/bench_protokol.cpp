// How long the protocol takes to draw into the preview sheet and to write as a
// PDF file; offscreen, so it runs without a display. The program's own writer
// stays at or below 5 ms of CPU per one-entry PDF, PDF/A included (2.35 ms
// before the file was PDF/A, 2.34 ms with it, on the development machine),
// and is timed beside Qt's engine in the same run.
#include "ExportujPdf.h"
#include "ExportujPdfQt.h"
#include "Priklady.h"
#include "RozlozeniePdf.h"
#include "StranaPdf.h"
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

using Exportuj = void (*)(const QString&, const std::function<void(Plocha&, int)>&);

void Vlastny(const QString& cesta, const std::function<void(Plocha&, int)>& kresli)
{
    ExportujStranyPdf(cesta.toStdString(), kSirkaStranyPdf, kVyskaStranyPdf, 1, kresli);
}

void Qt(const QString& cesta, const std::function<void(Plocha&, int)>& kresli)
{
    ExportujStranyPdfQt(cesta, kSirkaStranyPdf, kVyskaStranyPdf, 1, kresli);
}

// The program's own PDF writer, and beside it Qt's PDF engine that it replaced.
void BM_Pdf(benchmark::State& state, Exportuj exportuj)
{
    const Zadanie z = PrikladProtokolu();
    const Vysledky v = VysledkyProtokolu();
    const QString cesta = QDir::temp().filePath("talvenix_bench_protokol.pdf");
    for (auto _ : state)
        exportuj(cesta, [&](Plocha& plocha, int) { KresliStranuPdf(plocha, z, v, ","); });
    state.counters["bajty"] = double(QFileInfo(cesta).size());
    QFile::remove(cesta);
}
BENCHMARK_CAPTURE(BM_Pdf, vlastny, Vlastny)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pdf, qt, Qt)->Unit(benchmark::kMillisecond);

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
