/*
 * Builds workbooks as sheets of rows of cells, keeping each number as a number alongside the text
 * the grid shows for it. ZositStudie puts a summary sheet first, comparing each entry's quality
 * level and SV across the states, with each entry's worst state in bold. After it comes one sheet
 * per state from HarokStavu, with the arms, the movement matrix with its sums and each entry's
 * results. `stavy` follows the project's states, so index `s` names the same state in both.
 * ZositSuhrnu turns the summary table's text fields back into numbers where they read as numbers,
 * counting decimals after the separator.
 */
#include "ZositStudie.h"

#include "Chodci.h"
#include "FormatCisel.h"
#include "TextVystupu.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Riadok = std::vector<BunkaZosita>;

BunkaZosita Cislo(Velicina velicina, double hodnota, std::string_view oddelovac, bool tucne = false)
{
    // A whole-number quantity gets 0 decimals; any other gets as many as the grid shows.
    const TvarCisla tvar = TvarVeliciny(velicina, Vystup::Mriezka);
    return CisloZosita(hodnota, tvar.cele ? 0 : tvar.desatinne,
                       FormatVeliciny(velicina, hodnota, Vystup::Mriezka, oddelovac), tucne);
}

Riadok Nadpisy(std::initializer_list<const char*> texty)
{
    Riadok r;
    for (const char* t : texty)
        r.push_back(TextZosita(t, true));
    return r;
}

// An unnamed state is numbered from 1, so the third one reads "Stav 3".
std::string NazovStavu(const ProjektKrizovatky& p, std::size_t s)
{
    const StavDopravy& stav = p.Stavy[s];
    return (stav.Nazov.empty() ? "Stav " + std::to_string(s + 1) : stav.Nazov);
}

HarokZosita HarokStavu(const ProjektKrizovatky& p, std::size_t s,
                       const PosudenieKrizovatky& posudenie, std::string_view oddelovac)
{
    // The arms and matrix come from that state's own roundabout, not from the project's base one.
    const OkruznaKrizovatka k = KrizovatkaStavu(p, s);
    const std::size_t n = k.Ramena.size();
    // The sheet takes the state's name.
    HarokZosita h{NazovStavu(p, s), {}};
    auto& r = h.Riadky;
    r.push_back({TextZosita("Stav dopravy", true), TextZosita(NazovStavu(p, s))});
    r.push_back(
        {TextZosita("Rok", true), CisloZosita(p.Stavy[s].Rok, 0, std::to_string(p.Stavy[s].Rok))});
    // The derivation row appears only for a state that has a rule.
    if (const std::string pravidlo = PravidloStavu(p, s, oddelovac); !pravidlo.empty())
        r.push_back({TextZosita("Odvodenie", true), TextZosita(pravidlo)});
    r.push_back({TextZosita("Názov stavby", true), TextZosita(p.Stavba)});
    // An empty row separates the blocks of the sheet.
    r.push_back({});

    r.push_back(Nadpisy(
        {"Rameno", "Názov", "b [m]", "Pruhy okruhu", "Pruhy vjazdu", "β", "γ", "Chodci [ch/h]"}));
    for (std::size_t i = 0; i < n; ++i) {
        const Rameno& a = k.Ramena[i];
        r.push_back({CisloZosita(double(i + 1), 0, std::to_string(i + 1)), TextZosita(a.Nazov),
                     Cislo(Velicina::B, a.B, oddelovac),
                     CisloZosita(a.PruhyOkruhu, 0, std::to_string(a.PruhyOkruhu)),
                     CisloZosita(a.PruhyVjazdu, 0, std::to_string(a.PruhyVjazdu)),
                     Cislo(Velicina::Beta, a.Beta, oddelovac),
                     Cislo(Velicina::Gama, a.Gama, oddelovac),
                     Cislo(Velicina::Chodci, a.Peso, oddelovac)});
    }
    r.push_back({});

    // The matrix with Me at the end of each row and Ma below each column.
    Riadok hlavicka{TextZosita("z \\ do [j.v./h]", true)};
    for (std::size_t j = 0; j < n; ++j)
        hlavicka.push_back(TextZosita(std::to_string(j + 1) + " " + k.Ramena[j].Nazov, true));
    hlavicka.push_back(TextZosita("Spolu Me", true));
    r.push_back(hlavicka);
    for (std::size_t i = 0; i < n; ++i) {
        Riadok riadok{TextZosita(std::to_string(i + 1) + " " + k.Ramena[i].Nazov, true)};
        for (std::size_t j = 0; j < n; ++j)
            riadok.push_back(Cislo(Velicina::Intenzita, k.Pohyby[i][j], oddelovac));
        // Me closes each matrix row `i`; Ma, below, closes each column `j`. Both come from the
        // assessment, not from summing here.
        riadok.push_back(Cislo(Velicina::Intenzita, posudenie.toky[i].Me, oddelovac, true));
        r.push_back(riadok);
    }
    Riadok sucty{TextZosita("Spolu Ma", true)};
    for (std::size_t j = 0; j < n; ++j)
        sucty.push_back(Cislo(Velicina::Intenzita, posudenie.toky[j].Ma, oddelovac, true));
    r.push_back(sucty);
    r.push_back({});

    r.push_back(Nadpisy({"Vjazd", "Mo [j.v./h]", "Ma [j.v./h]", "Me [j.v./h]", "α",
                         "K_max [j.v./h]", "SV [%]", "SV_k [%]", "RK [j.v./h]", "L [m]", "t_c [s]",
                         "Stupeň kvality", "k_zk", "K_e,p [j.v./h]", "Správy"}));
    for (std::size_t i = 0; i < n; ++i) {
        const PosudenieVjazdu& v = posudenie.vjazdy[i];
        Riadok riadok{TextZosita(OznacenieRamena(i, k.Ramena[i].Nazov)),
                      Cislo(Velicina::Intenzita, v.zadanie.Mo, oddelovac),
                      Cislo(Velicina::Intenzita, v.zadanie.Ma, oddelovac),
                      Cislo(Velicina::Intenzita, v.zadanie.Me, oddelovac)};
        if (v.vypocet.Vykonany) {
            const Vysledky& x = v.vysledky;
            riadok.insert(
                riadok.end(),
                {Cislo(Velicina::Alfa, x.Alfa, oddelovac), Cislo(Velicina::Kmax, x.Kmax, oddelovac),
                 Cislo(Velicina::SV, x.SV, oddelovac), Cislo(Velicina::SVk, x.SVk, oddelovac),
                 Cislo(Velicina::RK, x.RK, oddelovac), Cislo(Velicina::L, x.L, oddelovac),
                 Cislo(Velicina::Tc, x.Tc, oddelovac), TextZosita(x.Kvalita, true)});
            // A three-lane entry has no pedestrian reduction, as the grid shows it.
            if (BezVplyvuChodcov(v.zadanie.PruhyVjazdu))
                riadok.insert(riadok.end(), {TextZosita("-"), TextZosita("-")});
            else
                riadok.insert(riadok.end(), {Cislo(Velicina::Kzk, x.Kzk, oddelovac),
                                             Cislo(Velicina::Kep, x.Kep, oddelovac)});
        } else {
            // Ten empty cells stand in for the result columns α to K_e,p, so the messages stay
            // under "Správy".
            riadok.resize(riadok.size() + 10);
        }
        std::string spravy;
        // All messages share one cell, joined by single spaces.
        for (const Sprava& sprava : v.vypocet.Spravy)
            spravy += (spravy.empty() ? "" : " ") + sprava.Text;
        riadok.push_back(TextZosita(spravy));
        r.push_back(riadok);
    }
    return h;
}

} // namespace

Zosit ZositStudie(const ProjektKrizovatky& p, const std::vector<PosudenieKrizovatky>& stavy,
                  std::string_view oddelovac)
{
    Zosit zosit;
    HarokZosita suhrn{"Súhrn", {}};
    auto& r = suhrn.Riadky;
    r.push_back({TextZosita("Názov stavby", true), TextZosita(p.Stavba)});
    r.push_back({TextZosita("Spracoval", true), TextZosita(p.Spracoval)});
    r.push_back({TextZosita("Dátum spracovania", true), TextZosita(p.Datum)});
    r.push_back({});
    // Two heading rows: each state's name spans two columns with an empty cell after it, and under
    // them come the level and SV.
    Riadok nazvy{TextZosita("Vjazd", true)};
    Riadok stlpce{TextZosita("", true)};
    for (std::size_t s = 0; s < stavy.size(); ++s) {
        nazvy.insert(nazvy.end(), {TextZosita(NazovStavu(p, s), true), TextZosita("", true)});
        stlpce.insert(stlpce.end(),
                      {TextZosita("Stupeň kvality", true), TextZosita("SV [%]", true)});
    }
    r.push_back(nazvy);
    r.push_back(stlpce);
    const SuhrnStavov najhorsie = ZhrnStavy(stavy);
    // Every state's assessment must hold one entry for each of the project's arms, since
    // `vjazdy[i]` is read for each.
    for (std::size_t i = 0; i < p.Ramena.size(); ++i) {
        Riadok riadok{TextZosita(OznacenieRamena(i, p.Ramena[i].Nazov))};
        for (std::size_t s = 0; s < stavy.size(); ++s) {
            const PosudenieVjazdu& v = stavy[s].vjazdy[i];
            const bool najhorsi = najhorsie.NajhorsiStav[i] == s;
            // An entry not computed shows "nevypočítané" and leaves its SV cell empty.
            if (v.vypocet.Vykonany)
                riadok.insert(riadok.end(),
                              {TextZosita(v.vysledky.Kvalita, najhorsi),
                               Cislo(Velicina::SV, v.vysledky.SV, oddelovac, najhorsi)});
            else
                riadok.insert(riadok.end(), {TextZosita("nevypočítané"), TextZosita("")});
        }
        r.push_back(riadok);
    }
    r.push_back({});
    // The worst cell is named only when ZhrnStavy found one, and then the state index comes with
    // it.
    if (najhorsie.NajhorsiVjazd) {
        const std::size_t i = *najhorsie.NajhorsiVjazd;
        const std::size_t s = *najhorsie.NajhorsiStavVjazdu;
        const Vysledky& x = stavy[s].vjazdy[i].vysledky;
        r.push_back(
            {TextZosita("Najhoršie: " + OznacenieRamena(i, p.Ramena[i].Nazov) + ", " +
                            OznacenieStavu(p, s) + ": stupeň " + x.Kvalita + ", SV " +
                            FormatVeliciny(Velicina::SV, x.SV, Vystup::Mriezka, oddelovac) + " %",
                        true)});
    }
    for (std::size_t s = 0; s < stavy.size(); ++s)
        if (const std::string pravidlo = PravidloStavu(p, s, oddelovac); !pravidlo.empty())
            r.push_back({TextZosita(NazovStavu(p, s) + ": " + pravidlo)});
    // The summary sheet goes first, then one sheet per state in order.
    zosit.push_back(std::move(suhrn));
    for (std::size_t s = 0; s < stavy.size(); ++s)
        zosit.push_back(HarokStavu(p, s, stavy[s], oddelovac));
    return zosit;
}

Zosit ZositSuhrnu(const std::vector<PosudenieSuboru>& riadky, std::string_view oddelovac)
{
    // The columns that hold texts whatever they read like.
    static constexpr std::array<std::size_t, 5> kTexty{0, 1, 2, 21, 22};
    HarokZosita h{"Súhrn", {}};
    Riadok hlavicka;
    for (const std::string& stlpec : StlpceSuhrnu())
        hlavicka.push_back(TextZosita(stlpec, true));
    h.Riadky.push_back(hlavicka);
    const auto text = [](std::string_view t) { return BezRiadiacichZnakov(t, true); };
    for (const PosudenieSuboru& p : riadky) {
        Riadok riadok;
        // The fields as the summary table writes them, with control characters removed from the
        // texts.
        const std::vector<std::string> polia = PoliaSuhrnu(p, oddelovac, text);
        for (std::size_t i = 0; i < polia.size(); ++i) {
            const std::string& pole = polia[i];
            const bool jeText = std::find(kTexty.begin(), kTexty.end(), i) != kTexty.end();
            // The text columns are never parsed, even when a field looks like a number.
            const std::optional<double> cislo = jeText ? std::nullopt : PrecitajCislo(pole, false);
            if (!cislo) {
                riadok.push_back(TextZosita(pole));
                continue;
            }
            // Decimals are the characters after the first separator. For example, "12,50" with ","
            // gives 5 − 2 − 1 = 2, and a field without a separator gives 0.
            const std::size_t kde = pole.find(oddelovac);
            const int desatinne = kde == std::string::npos
                                      ? 0
                                      : static_cast<int>(pole.size() - kde - oddelovac.size());
            // The field's own text goes along, so the cell shows exactly what the table wrote.
            riadok.push_back(CisloZosita(*cislo, desatinne, pole));
        }
        h.Riadky.push_back(std::move(riadok));
    }
    return {h};
}
