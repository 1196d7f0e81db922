// Arbitrary bytes as a ".kr1" file. Every input must end in a whole assessment,
// a refused header or the error naming a line that holds no number, and an accepted assessment
// written again must read back as the same assessment.
#include "ChybaSuboru.h"
#include "CislaSuboru.h"
#include "ObsahSuboru.h"
#include "Polia.h"
#include "SpravySuboru.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Zlyhanie(const char* co)
{
    std::fprintf(stderr, "fuzz_subor: %s\n", co);
    std::abort();
}

// The file keeps 16 significant digits: the real read back must give the same
// text and lie within one unit of the 16th digit (two, to spare the rounding
// of pow) of the value first read.
void OverReal(double prvy, double druhy)
{
    if (!std::isfinite(prvy) || !std::isfinite(druhy))
        Zlyhanie("a real that is not finite");
    if (ZapisReal(prvy) != ZapisReal(druhy))
        Zlyhanie("a real reads back with another text");
    if (prvy != druhy) {
        const double jednotka = std::pow(10.0, std::floor(std::log10(std::fabs(prvy))) - 15);
        if (std::fabs(prvy - druhy) > 2 * jednotka)
            Zlyhanie("a real reads back too far from its value");
    }
}

void OverRovnake(const Posudenie& a, const Posudenie& b)
{
    const Zadanie& z = a.zadanie;
    if (z.PruhyOkruhu < 0 || z.PruhyOkruhu > 3 || z.PruhyVjazdu < 0 || z.PruhyVjazdu > 3)
        Zlyhanie("a lane count outside 0..3");
    const auto presne = [](const char* meno, const auto& x, const auto& y) {
        if (x != y)
            Zlyhanie((std::string(meno) + " reads back changed").c_str());
    };
    const auto real = [](const char*, double x, double y) { OverReal(x, y); };
    PreKazdePole(a.zadanie, b.zadanie, presne, real);
    PreKazdePole(a.vysledky, b.vysledky, presne, real);
}

// The bad value sits on a number line (the 7th at the earliest) that the
// input has.
bool JeSpravaNeplatnehoCisla(std::string_view sprava, std::string_view obsah)
{
    int riadkov = 1;
    for (char c : obsah)
        riadkov += (c == '\n' || c == '\r') ? 1 : 0;
    for (int riadok = 7; riadok <= riadkov; ++riadok)
        if (sprava == SpravaNeplatneCislo(riadok))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view obsah(reinterpret_cast<const char*>(data), size);
    // The lane lists before the read, varied with the input.
    const int okruh = 1 + static_cast<int>(size % 3);
    const int vjazd = 3 - static_cast<int>(size % 3);

    VysledokNacitania vysledok;
    try {
        vysledok = NacitajObsah(obsah, okruh, vjazd);
    } catch (const ChybaSuboru& e) {
        if (!JeSpravaNeplatnehoCisla(e.what(), obsah))
            Zlyhanie("ChybaSuboru with another text");
        return 0;
    }

    if (const auto* sprava = std::get_if<Sprava>(&vysledok)) {
        const bool poskodeny =
            sprava->Druh == DruhSpravy::Varovanie && sprava->Text == kSpravaPoskodenySubor;
        const bool novsi =
            sprava->Druh == DruhSpravy::Informacia && sprava->Text == SpravaNovsiaVerzia();
        if (!poskodeny && !novsi)
            Zlyhanie("a refusal with an unknown message");
        return 0;
    }

    const Posudenie& prvy = std::get<Posudenie>(vysledok);
    const std::string zapis = ZapisObsah(prvy.zadanie, prvy.vysledky);
    // Any exception here escapes and libFuzzer reports it.
    const Posudenie druhy = std::get<Posudenie>(NacitajObsah(zapis, okruh, vjazd));
    OverRovnake(prvy, druhy);
    if (ZapisObsah(druhy.zadanie, druhy.vysledky) != zapis)
        Zlyhanie("writing the read file again gives other bytes");
    return 0;
}
