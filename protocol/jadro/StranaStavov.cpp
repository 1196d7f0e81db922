/*
 * Sets the summary page of a study's traffic states: the shared head, the arms' geometry, a table
 * of every entry's level in every state with each state's reserve, a legend and the worst-entry
 * line, and how each state was made. As on the entries' summary, each section takes its top and
 * returns where it ends. It also provides the helpers that fill the table's cells: a state's cell
 * text, a state's heading and the first entry to reach a worse level.
 */
#include "StranaStavov.h"

#include "KresliProtokol.h"
#include "RezervaKrizovatky.h"
#include "SadzbaStrany.h"
#include "StranaKrizovatky.h"

#include <algorithm>

namespace {

constexpr double kVlavo = kVlavoTabuliek;
constexpr double kSirka = kSirkaTabuliek;
constexpr double kRiadok = 13; // a little lower than the entries' summary: 12 states must fit
constexpr double kOdsadenie = SadzbaStrany::kOdsadenie;
constexpr double kZnacka = 6; // the worst state's mark, left in its cell

// The height of a given number of rows; every table below is sized and placed in whole rows.
double Riadky(std::size_t pocet)
{
    return kRiadok * static_cast<double>(pocet);
}

double Nadpis(SadzbaStrany& s, std::string_view text, double hore)
{
    s.Bunka(kVlavo - kOdsadenie, hore, kSirka, text, 12, true, Zarovnanie::Vlavo);
    // The heading is 12 points bold; the section starts 17 points below its top.
    return hore + 17;
}

// The geometry every state shares; the coefficients as the computation used
// them where the first state's entry was computed, else as typed.
double Ramena(SadzbaStrany& s, const ProjektKrizovatky& projekt, const PosudenieKrizovatky& prvy,
              std::string_view oddelovac, double hore)
{
    hore = Nadpis(s, "Ramená križovatky", hore);
    const std::size_t n = projekt.Ramena.size();
    constexpr double kPopis = 215;
    constexpr const char* kNadpisy[] = {"b [m]", "pruhy okruhu", "pruhy vjazdu", "beta", "gama"};
    const double stlpec = (kSirka - kPopis) / static_cast<double>(std::size(kNadpisy));
    const auto x = [&](std::size_t j) { return kVlavo + kPopis + stlpec * static_cast<double>(j); };
    const double vyska = Riadky(n + 1);
    s.Ram(kVlavo, hore, kSirka, vyska, 1);
    s.Ram(kVlavo, hore, kPopis, vyska, 0);
    s.Ram(kVlavo, hore, kSirka, kRiadok, 0);
    s.Bunka(kVlavo, hore, kPopis, "Rameno", 9, true, Zarovnanie::Vlavo);
    for (std::size_t j = 0; j < std::size(kNadpisy); ++j)
        s.Bunka(x(j), hore, stlpec, kNadpisy[j], 9, true, Zarovnanie::Vpravo);
    for (std::size_t i = 0; i < n; ++i) {
        const Rameno& r = projekt.Ramena[i];
        double beta = r.Beta, gama = r.Gama, b = r.B;
        // The size check keeps a first state with fewer entries than arms from being indexed past
        // its end; such arms show the typed values.
        if (i < prvy.vjazdy.size() && prvy.vjazdy[i].vypocet.Vykonany) {
            const Zadanie& z = prvy.vjazdy[i].zadanie;
            beta = z.Beta;
            gama = z.Gama;
            b = z.B;
        }
        const std::string hodnoty[] = {
            TextVeliciny(Velicina::B, b, oddelovac),
            std::to_string(r.PruhyOkruhu),
            std::to_string(r.PruhyVjazdu),
            TextVeliciny(Velicina::Beta, beta, oddelovac),
            TextVeliciny(Velicina::Gama, gama, oddelovac),
        };
        const double y = hore + Riadky(i + 1);
        s.Bunka(kVlavo, y, kPopis, std::to_string(i + 1) + "  " + r.Nazov, 9, false,
                Zarovnanie::Vlavo);
        for (std::size_t j = 0; j < std::size(hodnoty); ++j)
            s.Bunka(x(j), y, stlpec, hodnoty[j], 9, false, Zarovnanie::Vpravo);
    }
    return hore + vyska;
}

// States in rows, entries in columns, and each state's reserve at its end.
double Tabulka(SadzbaStrany& s, const ProjektKrizovatky& projekt,
               const std::vector<PosudenieKrizovatky>& stavy, const SuhrnStavov& suhrn,
               std::string_view oddelovac, double hore)
{
    hore = Nadpis(s, "Stupne kvality vjazdov v stavoch dopravy", hore);
    const std::size_t n = projekt.Ramena.size();
    const std::size_t m = stavy.size();
    constexpr double kStav = 112;
    constexpr double kRok = 28;
    constexpr double kHranica = 36;
    constexpr double kVjazd = 26;
    constexpr double kRast = 44;
    constexpr double kRezerva = kHranica + kVjazd + kRast;
    const double xVjazdov = kVlavo + kStav + kRok;
    // The entries share what the fixed columns leave: 495 - 112 - 28 - 106 = 249 points, so 62.25
    // each with 4 arms.
    const double stlpec = (kSirka - kStav - kRok - kRezerva) / static_cast<double>(n);
    const auto x = [&](std::size_t j) { return xVjazdov + stlpec * static_cast<double>(j); };
    const double xRezervy = kVlavo + kSirka - kRezerva;

    // Two heading rows and one row per state.
    const double vyska = Riadky(m + 2);
    s.Ram(kVlavo, hore, kSirka, vyska, 1);
    s.Ram(kVlavo, hore, kStav, vyska, 0);
    s.Ram(kVlavo + kStav, hore, kRok, vyska, 0);
    s.Ram(xRezervy, hore, kRezerva, vyska, 0);
    s.Ram(kVlavo, hore, kSirka, Riadky(2), 0);
    // Splits the entries' two heading rows, so their common title sits above the numbered columns.
    s.Ram(xVjazdov, hore + kRiadok, kSirka - kStav - kRok, kRiadok, 0);
    s.Bunka(kVlavo, hore + kRiadok, kStav, "Stav dopravy", 9, true, Zarovnanie::Vlavo);
    s.Bunka(kVlavo + kStav, hore + kRiadok, kRok, "Rok", 9, true, Zarovnanie::Vpravo);
    // The common title spans every entry column: x(n) - xVjazdov is n column widths.
    s.Bunka(xVjazdov, hore, x(n) - xVjazdov, "Vjazd: stupeň a SV [%]", 9, true, Zarovnanie::Stred);
    for (std::size_t j = 0; j < n; ++j)
        s.Bunka(x(j), hore + kRiadok, stlpec, std::to_string(j + 1), 9, true, Zarovnanie::Vpravo);
    s.Bunka(xRezervy, hore, kRezerva, "Prvý na horší stupeň", 9, true, Zarovnanie::Stred);
    s.Bunka(xRezervy, hore + kRiadok, kHranica, "hranica", 8, true, Zarovnanie::Vlavo);
    s.Bunka(xRezervy + kHranica, hore + kRiadok, kVjazd, "vjazd", 8, true, Zarovnanie::Vpravo);
    s.Bunka(xRezervy + kHranica + kVjazd, hore + kRiadok, kRast, "rast", 8, true,
            Zarovnanie::Vpravo);

    for (std::size_t k = 0; k < m; ++k) {
        const double y = hore + Riadky(k + 2);
        const StavDopravy& stav = projekt.Stavy[k];
        s.Bunka(kVlavo, y, kStav, std::to_string(k + 1) + "  " + stav.Nazov, 9, false,
                Zarovnanie::Vlavo);
        s.Bunka(kVlavo + kStav, y, kRok, std::to_string(stav.Rok), 9, false, Zarovnanie::Vpravo);
        // Stops at whichever is fewer, the arms or the entries this state was assessed with.
        for (std::size_t j = 0; j < n && j < stavy[k].vjazdy.size(); ++j) {
            // An entry's cell in a state is marked when the summary names that state as the
            // entry's worst.
            const bool najhorsi = suhrn.NajhorsiStav[j] == k;
            // The mark keeps a room of its own in the cell, right before the
            // value: a long SV in a narrow column is shortened, never the mark.
            const double znacka = najhorsi ? kZnacka : 0;
            const double zaciatok =
                s.Bunka(x(j) + znacka, y, stlpec - znacka, BunkaStavu(stavy[k].vjazdy[j]), 9,
                        najhorsi, Zarovnanie::Vpravo);
            if (najhorsi)
                s.Bunka(x(j), y, zaciatok - x(j) + SadzbaStrany::kOdsadenie - 2, kZnackaNajhorsieho,
                        9, true, Zarovnanie::Vpravo);
        }
        // When no entry has a boundary still ahead, one centred dash fills all three reserve
        // columns.
        if (const std::optional<HorsiStupenStavu> h = HorsiStupen(stavy[k], oddelovac)) {
            s.Bunka(xRezervy, y, kHranica, h->Hranica, 9, false, Zarovnanie::Vlavo);
            s.Bunka(xRezervy + kHranica, y, kVjazd, h->Vjazd, 9, false, Zarovnanie::Vpravo);
            s.Bunka(xRezervy + kHranica + kVjazd, y, kRast, h->Rast, 9, false, Zarovnanie::Vpravo);
        } else {
            s.Bunka(xRezervy, y, kRezerva, "-", 9, false, Zarovnanie::Stred);
        }
    }
    // A width-2 frame around the worst entry's cell across all states, its row shifted by the two
    // heading rows.
    if (suhrn.NajhorsiVjazd && suhrn.NajhorsiStavVjazdu)
        s.Ram(x(*suhrn.NajhorsiVjazd), hore + Riadky(*suhrn.NajhorsiStavVjazdu + 2), stlpec,
              kRiadok, 2);
    hore += vyska + 2;
    s.Bunka(
        kVlavo - kOdsadenie, hore, kSirka,
        std::string(kZnackaNajhorsieho) +
            " a tučne: najhorší stav vjazdu; orámovaná bunka: najhorší vjazd zo všetkých stavov",
        8, false, Zarovnanie::Vlavo);
    // Legend lines are 8 points, 11 points apart, with 14 points before the worst-level line.
    hore += 11;
    s.Bunka(kVlavo - kOdsadenie, hore, kSirka,
            "Prvý na horší stupeň: o koľko môže narásť celá matica pohybov stavu, kým prvý "
            "vjazd prejde hranicu",
            8, false, Zarovnanie::Vlavo);
    hore += 14;
    if (suhrn.NajhorsiVjazd && suhrn.NajhorsiStavVjazdu) {
        const std::size_t v = *suhrn.NajhorsiVjazd;
        const std::size_t k = *suhrn.NajhorsiStavVjazdu;
        const PosudenieVjazdu& vjazd = stavy[k].vjazdy[v];
        // Row 2 of the results grid is the SV value, the same one the cells show.
        s.Bunka(kVlavo - kOdsadenie, hore, kSirka,
                "Najhorší stupeň kvality dopravného prúdu: " + vjazd.vysledky.Kvalita + " (SV " +
                    vjazd.vypocet.Riadky[2] + " %) – vjazd " + std::to_string(v + 1) + "  " +
                    projekt.Ramena[v].Nazov + ", " + OznacenieStavu(projekt, k),
                11, true, Zarovnanie::Vlavo);
        hore += 18;
    }
    return hore;
}

// How each state came to be: counted, or the rule that grows it from another.
double Povod(SadzbaStrany& s, const ProjektKrizovatky& projekt, std::string_view oddelovac,
             double hore)
{
    hore = Nadpis(s, "Stavy dopravy", hore);
    constexpr double kStav = 170;
    for (std::size_t k = 0; k < projekt.Stavy.size(); ++k) {
        const StavDopravy& stav = projekt.Stavy[k];
        s.Bunka(kVlavo - kOdsadenie, hore, kStav,
                std::to_string(k + 1) + "  " + stav.Nazov + " (" + std::to_string(stav.Rok) + ")",
                9, false, Zarovnanie::Vlavo);
        const std::string pravidlo = PravidloStavu(projekt, k, oddelovac);
        s.Bunka(kVlavo - kOdsadenie + kStav, hore, kSirka - kStav,
                pravidlo.empty() ? "sčítaná doprava" : pravidlo, 9, false, Zarovnanie::Vlavo);
        hore += kRiadok;
    }
    return hore;
}

} // namespace

std::optional<HorsiStupenStavu> HorsiStupen(const PosudenieKrizovatky& posudenie,
                                            std::string_view oddelovac)
{
    const std::vector<PrechodKrizovatky> prechody = PrechodyKrizovatky(posudenie);
    // Picks the first transition that belongs to an entry and whose first boundary is not yet
    // exceeded.
    const auto dalsia = std::find_if(prechody.begin(), prechody.end(), [](const auto& k) {
        return k.Vjazd && k.Prvy.Stav != StavHranice::Prekrocena;
    });
    // No such transition means no state of worse level can be reached; the table then shows a
    // dash.
    if (dalsia == prechody.end())
        return std::nullopt;
    // Builds a reserve table for that one boundary with the entry's own input and takes its single
    // row.
    const RiadokRezervy r = TabulkaRezervy({dalsia->Prvy}, posudenie.vjazdy[*dalsia->Vjazd].zadanie,
                                           0, std::nullopt, oddelovac)
                                .front();
    // The entry's number, counted from 1, is shown only when the boundary still lies ahead;
    // otherwise a dash stands in its column.
    const bool vRozsahu = dalsia->Prvy.Stav == StavHranice::Pred;
    return HorsiStupenStavu{r.Hranica, vRozsahu ? std::to_string(*dalsia->Vjazd + 1) : "-", r.Rast};
}

std::string BunkaStavu(const PosudenieVjazdu& vjazd)
{
    // An entry not computed shows a dash; otherwise its level, a space and its SV.
    if (!vjazd.vypocet.Vykonany)
        return "-";
    return vjazd.vysledky.Kvalita + " " + vjazd.vypocet.Riadky[2];
}

std::string NadpisStavu(const ProjektKrizovatky& projekt, std::size_t stav)
{
    // at() throws std::out_of_range for a state index past the project's states.
    const StavDopravy& s = projekt.Stavy.at(stav);
    std::string out = "stav " + std::to_string(stav + 1);
    if (!s.Nazov.empty())
        out += ": " + s.Nazov;
    // Index 0 with an empty name gives "stav 1, rok " followed by the year.
    return out + ", rok " + std::to_string(s.Rok);
}

void KresliSuhrnStavov(Plocha& plocha, const ProjektKrizovatky& projekt,
                       const std::vector<PosudenieKrizovatky>& stavy, std::string_view oddelovac)
{
    SadzbaStrany s(plocha);
    // The head is taken from the first state's roundabout, and stavy.front() needs at least one
    // assessed state.
    double hore = HlavickaKrizovatky(s, KrizovatkaStavu(projekt, 0), kPodnadpisSuhrnuStavov);
    hore = Ramena(s, projekt, stavy.front(), oddelovac, hore + 12);
    // The states are summed up once here and the summary is handed to the table, which marks worst
    // states and cells from it.
    hore = Tabulka(s, projekt, stavy, ZhrnStavy(stavy), oddelovac, hore + 12);
    Povod(s, projekt, oddelovac, hore + 4);
    // The foot ends the page as on every other page of the protocol.
    PatickaKrizovatky(s);
}
