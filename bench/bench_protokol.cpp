// How long the protocol takes to draw into the preview sheet and to write as a
// PDF file; offscreen, so it runs without a display.
#include "ExportujPdf.h"
#include "TfProtokol.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

Zadanie Vzor()
{
    Zadanie z;
    z.Stavba = "Okružná križovatka Ľubochňa";
    z.Vjazd = "Vjazd č. 2 od Ružomberka";
    z.Rok = "2030";
    z.Datum = "17.12.2026";
    z.Autor = "Ing. Ďurčová";
    z.VozidlaMo = {12, 340, 25, 3};
    z.VozidlaMa = {5, 210, 14, 0};
    z.VozidlaMe = {8, 295, 31, 2};
    z.Mo = 412.5;
    z.Ma = 255;
    z.Me = 398;
    z.B = 12.5;
    z.PruhyOkruhu = 2;
    z.Beta = 0.7;
    z.Gama = 1;
    z.Peso = 100;
    return z;
}

Vysledky VzorVysledkov()
{
    Vysledky v;
    v.Alfa = 0.345;
    v.Kmax = 987.6;
    v.SV = 40.3;
    v.SVk = 55.56;
    v.RK = 589.6;
    v.L = 7.125;
    v.Tc = 4.4;
    v.Kvalita = "B";
    v.Kzk = 0.85;
    v.Kep = 839.46;
    return v;
}

void BM_Nahlad(benchmark::State& state)
{
    const Zadanie z = Vzor();
    const Vysledky v = VzorVysledkov();
    for (auto _ : state) {
        QImage obraz = KresliNahlad(z, v, ",", 96);
        benchmark::DoNotOptimize(obraz.constBits());
    }
}
BENCHMARK(BM_Nahlad)->Unit(benchmark::kMillisecond);

void BM_Pdf(benchmark::State& state)
{
    const Zadanie z = Vzor();
    const Vysledky v = VzorVysledkov();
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
