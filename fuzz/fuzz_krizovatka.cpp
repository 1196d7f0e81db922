// Arbitrary bytes as a roundabout's ".okr" file. Every input must end in a
// whole roundabout or a refusal with one of the reader's messages, never in
// another exception; an accepted roundabout keeps its ranges and, written
// again, reads back as the same roundabout and writes the same bytes.
#include "RozsahyPoli.h"
#include "SpravySuboru.h"
#include "SuborKrizovatky.h"

#include <cmath>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Zlyhanie(const char* co)
{
    std::fprintf(stderr, "fuzz_krizovatka: %s\n", co);
    std::abort();
}

bool VRozsahu(double x, const RozsahPola& r)
{
    return x >= r.Min && x <= r.Max;
}

void OverRozsahy(const OkruznaKrizovatka& o, bool pocitany)
{
    const std::size_t n = o.Ramena.size();
    if (n < kNajmenejRamien || n > kNajviacRamien || o.Pohyby.size() != n)
        Zlyhanie("a roundabout of a size the reader must refuse");
    for (const Rameno& r : o.Ramena) {
        if (!VRozsahu(r.B, kRozsahB) || !VRozsahu(r.Beta, kRozsahKoeficientu) ||
            !VRozsahu(r.Gama, kRozsahKoeficientu) || !VRozsahu(r.Peso, kRozsahChodcov) ||
            r.PruhyOkruhu < 1 || r.PruhyOkruhu > 3 || r.PruhyVjazdu < 1 || r.PruhyVjazdu > 3)
            Zlyhanie("an arm's value outside its range");
    }
    for (const std::vector<double>& riadok : o.Pohyby) {
        if (riadok.size() != n)
            Zlyhanie("a matrix row of another length");
        // A derived state's movements are grown beyond what a file holds.
        for (double q : riadok)
            if (pocitany ? !VRozsahu(q, kRozsahIntenzity) : !(q >= 0))
                Zlyhanie("a movement outside its range");
    }
    if (!o.Kategorie.empty() && o.Kategorie.size() != n)
        Zlyhanie("categories of another size than the matrix");
}

// Every state a roundabout of its own, with no derivation left unresolved.
void OverStavy(const ProjektKrizovatky& p)
{
    if (p.Stavy.empty() || p.Stavy.size() > kNajviacStavov)
        Zlyhanie("a number of states the reader must refuse");
    if (!ChybaOdvodenia(p).empty())
        Zlyhanie("derivations the reader must refuse");
    for (std::size_t s = 0; s < p.Stavy.size(); ++s)
        OverRozsahy(KrizovatkaStavu(p, s), !p.Stavy[s].Odvodenie);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view obsah(reinterpret_cast<const char*>(data), size);
    // Any exception escapes and libFuzzer reports it.
    const VysledokKrizovatky vysledok = NacitajObsahKrizovatky(obsah);
    if (const auto* sprava = std::get_if<Sprava>(&vysledok)) {
        const std::string zaciatok = SpravaNeplatnaKrizovatka("");
        const std::string_view text = sprava->Text;
        const bool neplatny = sprava->Druh == DruhSpravy::Varovanie &&
                              text.size() > zaciatok.size() &&
                              text.substr(0, zaciatok.size() - 1) ==
                                  std::string_view(zaciatok).substr(0, zaciatok.size() - 1);
        const bool novsi =
            sprava->Druh == DruhSpravy::Informacia && sprava->Text == SpravaNovsiaVerzia();
        if (!neplatny && !novsi)
            Zlyhanie("a refusal with an unknown message");
        return 0;
    }
    const ProjektKrizovatky& prva = std::get<ProjektKrizovatky>(vysledok);
    OverStavy(prva);
    const std::string zapis = ZapisObsahKrizovatky(prva);
    const VysledokKrizovatky znova = NacitajObsahKrizovatky(zapis);
    if (!std::holds_alternative<ProjektKrizovatky>(znova))
        Zlyhanie("a written roundabout is refused");
    if (std::get<ProjektKrizovatky>(znova) != prva)
        Zlyhanie("a written roundabout reads back changed");
    if (ZapisObsahKrizovatky(std::get<ProjektKrizovatky>(znova)) != zapis)
        Zlyhanie("writing the read roundabout again gives other bytes");
    return 0;
}
