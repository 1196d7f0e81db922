#include "RezervaKrizovatky.h"

namespace {

// How soon a crossing comes as the traffic grows: already crossed first, then
// by the factor, then beyond the range, then never.
int Poradie(StavHranice s)
{
    switch (s) {
    case StavHranice::Prekrocena:
        return 0;
    case StavHranice::Pred:
        return 1;
    case StavHranice::ZaHranicou:
        return 2;
    case StavHranice::Nikdy:
        return 3;
    }
    return 3;
}

bool Skor(const Prechod& a, const Prechod& b)
{
    if (Poradie(a.Stav) != Poradie(b.Stav))
        return Poradie(a.Stav) < Poradie(b.Stav);
    const bool sFaktorom = a.Stav == StavHranice::Pred || a.Stav == StavHranice::Prekrocena;
    return sFaktorom && a.G < b.G;
}

} // namespace

std::vector<PrechodKrizovatky> PrechodyKrizovatky(const PosudenieKrizovatky& p)
{
    std::vector<PrechodKrizovatky> out;
    for (const Hranica h : kHranice) {
        PrechodKrizovatky k;
        k.Prvy.Druh = h;
        out.push_back(k);
    }
    for (std::size_t i = 0; i < p.vjazdy.size(); ++i) {
        if (!p.vjazdy[i].vypocet.Vykonany)
            continue;
        const std::vector<Prechod> vjazdu = Prechody(p.vjazdy[i].zadanie);
        for (std::size_t h = 0; h < out.size(); ++h) {
            // An entry with no traffic to grow never crosses and names no entry.
            if (vjazdu[h].Stav == StavHranice::Nikdy)
                continue;
            if (!out[h].Vjazd || Skor(vjazdu[h], out[h].Prvy)) {
                out[h].Prvy = vjazdu[h];
                out[h].Vjazd = i;
            }
        }
    }
    return out;
}

std::vector<RiadokRezervyKrizovatky>
TabulkaRezervyKrizovatky(const std::vector<PrechodKrizovatky>& prechody, const OkruznaKrizovatka& o,
                         const PosudenieKrizovatky& p, double rocnyRastPercent,
                         std::optional<int> rok, std::string_view oddelovac)
{
    std::vector<RiadokRezervyKrizovatky> out;
    for (const PrechodKrizovatky& k : prechody) {
        // The row of the crossing entry, worded as the one-entry window words it.
        const Zadanie vjazd = k.Vjazd ? p.vjazdy[*k.Vjazd].zadanie : Zadanie{};
        const RiadokRezervy r =
            TabulkaRezervy({k.Prvy}, vjazd, rocnyRastPercent, rok, oddelovac).front();
        RiadokRezervyKrizovatky riadok{r.Hranica, "-", r.Rast, r.Rok, r.Kep};
        const bool vRozsahu =
            k.Prvy.Stav == StavHranice::Pred || k.Prvy.Stav == StavHranice::Prekrocena;
        if (k.Vjazd && vRozsahu)
            riadok.Vjazd = std::to_string(*k.Vjazd + 1) + "  " + o.Ramena[*k.Vjazd].Nazov;
        out.push_back(riadok);
    }
    return out;
}
