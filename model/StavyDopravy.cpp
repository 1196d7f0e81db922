/*
 * Keeps a project of several traffic states consistent and turns any state into a roundabout of
 * its own. Retaz follows derivation links from a state to its counted source: KrizovatkaStavu
 * grows the source's movements along that chain, ChybaOdvodenia reports chains that leave the list
 * or loop, and ZapisStav writes an edited roundabout back. Arm and state edits walk every state,
 * so that pedestrians, movement matrices and derivation indices stay aligned with p.Ramena and
 * p.Stavy. PosudStavy computes each state, and ZhrnStavy picks the worst of the results.
 */
#include "StavyDopravy.h"

#include "FormatCisel.h"
#include "Rezerva.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The states a derivation passes through from `stav`, `stav` first; stops at
// the first counted state, a missing source or a state met before.
std::vector<std::size_t> Retaz(const ProjektKrizovatky& p, std::size_t stav)
{
    // The chain ends with an index past p.Stavy when a source does not exist, and with a repeated
    // index when derivations loop: 0 derived from 1 and 1 from 0 gives {0, 1, 0}; 0 derived from 5
    // in a list of two gives {0, 5}. Callers read retaz.back() to tell these apart.
    std::vector<std::size_t> retaz{stav};
    while (stav < p.Stavy.size() && p.Stavy[stav].Odvodenie) {
        stav = p.Stavy[stav].Odvodenie->ZoStavu;
        if (std::find(retaz.begin(), retaz.end(), stav) != retaz.end()) {
            retaz.push_back(stav);
            break;
        }
        retaz.push_back(stav);
    }
    return retaz;
}

// The first own pedestrian list along the chain wins, so a derived state without one shares its
// nearest ancestor's; zeros for every arm when none has one. Each chain index is used on p.Stavy,
// so the chain must stay in range.
std::vector<std::int32_t> ChodciStavu(const ProjektKrizovatky& p, std::size_t stav)
{
    for (const std::size_t s : Retaz(p, stav))
        if (p.Stavy[s].Chodci)
            return *p.Stavy[s].Chodci;
    return std::vector<std::int32_t>(p.Ramena.size(), 0);
}

// A rate as the user typed it: up to two decimals, no trailing zeros.
std::string TextPercenta(double rast, std::string_view oddelovac)
{
    // Trailing zeros go only when the separator is present: with a comma, "1,50" becomes "1,5" and
    // "2,00" becomes "2", while a text without the separator keeps its zeros.
    std::string t = FormatPevne(rast, 2, oddelovac);
    if (t.find(oddelovac) != std::string::npos) {
        while (t.back() == '0')
            t.pop_back();
        if (t.ends_with(oddelovac))
            t.resize(t.size() - oddelovac.size());
    }
    return t;
}

// An index equal to a becomes b, one equal to b becomes a, and any other index stays.
void PrestavIndex(std::size_t& i, std::size_t a, std::size_t b)
{
    if (i == a)
        i = b;
    else if (i == b)
        i = a;
}

template <class T>
void VymenVMatici(std::vector<std::vector<T>>& m, std::size_t a, std::size_t b)
{
    // An empty matrix (a derived state's) stays empty; otherwise rows a and b are swapped first,
    // then the same two cells in every row, so both the row and the column of each arm move.
    if (m.empty())
        return;
    std::swap(m[a], m[b]);
    for (auto& riadok : m)
        std::swap(riadok[a], riadok[b]);
}

template <class T>
void OdoberZMatice(std::vector<std::vector<T>>& m, std::size_t index)
{
    // Row index goes first, then the same column of every remaining row, so the matrix stays
    // square.
    if (m.empty())
        return;
    const auto i = static_cast<std::ptrdiff_t>(index);
    m.erase(m.begin() + i);
    for (auto& riadok : m)
        riadok.erase(riadok.begin() + i);
}

template <class T>
void PridajDoMatice(std::vector<std::vector<T>>& m, T nula)
{
    if (m.empty())
        return; // no categories stay none
    for (auto& riadok : m)
        riadok.push_back(nula);
    // After every row got one more cell, m.size() is still the old n, so the new row has n + 1
    // cells: a 3×3 matrix becomes 4×4.
    m.emplace_back(m.size() + 1, nula);
}

} // namespace

double FaktorRastu(double rast, int odRoku, int doRoku)
{
    // Example: rast 1.5 from 2026 to 2046 gives 1.015^20 ≈ 1.347; a target year before the
    // source's gives a negative exponent.
    return std::pow(1 + rast / 100, doRoku - odRoku);
}

std::string OznacenieStavu(const ProjektKrizovatky& p, std::size_t stav)
{
    // Counted from 1: state 0 reads "stav 1", with its name in parentheses when it has one;
    // callers cut the first five characters ("stav ") to begin a sentence with "Stav".
    std::string out = "stav " + std::to_string(stav + 1);
    if (stav < p.Stavy.size() && !p.Stavy[stav].Nazov.empty())
        out += " (" + p.Stavy[stav].Nazov + ")";
    return out;
}

std::string ChybaOdvodenia(const ProjektKrizovatky& p)
{
    // Every state's chain is checked in order, and the first problem found is returned.
    for (std::size_t s = 0; s < p.Stavy.size(); ++s) {
        const std::vector<std::size_t> retaz = Retaz(p, s);
        const std::size_t posledny = retaz.back();
        // A last index past the list means the state before it names a missing source; the chain
        // has at least two entries here, since the starting state s is in range.
        if (posledny >= p.Stavy.size())
            return "Stav " + OznacenieStavu(p, retaz[retaz.size() - 2]).substr(5) +
                   " je odvodený zo stavu " + std::to_string(posledny + 1) + ", ktorý neexistuje.";
        // A loop shows as the last index occurring earlier in the chain; the message lists the
        // loop from that first occurrence round to its repeat, e.g. {0, 1, 0} reads "stav 1 → stav
        // 2 → stav 1".
        const auto kruh = std::find(retaz.begin(), retaz.end() - 1, posledny);
        if (kruh != retaz.end() - 1) {
            std::string text = "Stavy sú odvodené jeden z druhého dookola: ";
            for (auto i = kruh; i != retaz.end(); ++i)
                text += (i == kruh ? "" : " → ") + OznacenieStavu(p, *i);
            return text + ".";
        }
    }
    return {};
}

OkruznaKrizovatka KrizovatkaStavu(const ProjektKrizovatky& p, std::size_t stav)
{
    OkruznaKrizovatka k;
    k.Stavba = p.Stavba;
    k.Spracoval = p.Spracoval;
    k.Datum = p.Datum;
    k.Rok = p.Rok;
    k.Ramena = p.Ramena;
    // Pedestrians come from the chain, not from p.Ramena, whose Peso is kept at 0; an arm past the
    // list gets 0.
    const std::vector<std::int32_t> chodci = ChodciStavu(p, stav);
    for (std::size_t i = 0; i < k.Ramena.size(); ++i)
        k.Ramena[i].Peso = i < chodci.size() ? chodci[i] : 0;

    // Grown step by step from the counted state at the chain's end, so that a
    // state derived from a derived state grows by both rates.
    const std::vector<std::size_t> retaz = Retaz(p, stav);
    // The chain's last state must be a counted one within the list, which ChybaOdvodenia
    // guarantees when it returns empty.
    const StavDopravy& zdroj = p.Stavy[retaz.back()];
    k.Pohyby = zdroj.Pohyby;
    k.Kategorie = zdroj.Kategorie;
    // Runs from the second-last chain entry back to stav. Example: state 2 (2046) derived by 1 %
    // from state 1 (2036), derived by 2 % from counted state 0 (2026), is grown by 1.02^10 and
    // then by 1.01^10.
    for (std::size_t i = retaz.size() - 1; i-- > 0;) {
        const StavDopravy& s = p.Stavy[retaz[i]];
        const double faktor = FaktorRastu(s.Odvodenie->Rast, p.Stavy[retaz[i + 1]].Rok, s.Rok);
        for (auto& riadok : k.Pohyby)
            for (double& q : riadok)
                q *= faktor;
        // Category counts scale with the movements; empty cells stay empty.
        for (auto& riadok : k.Kategorie)
            for (auto& vozidla : riadok)
                if (vozidla)
                    for (double& v : *vozidla)
                        v *= faktor;
    }
    return k;
}

void ZapisStav(ProjektKrizovatky& p, std::size_t stav, const OkruznaKrizovatka& k)
{
    // Identification and arms are shared by all states, so an edit made on any one state changes
    // them for every other.
    p.Stavba = k.Stavba;
    p.Spracoval = k.Spracoval;
    p.Datum = k.Datum;
    p.Rok = k.Rok;
    p.Ramena = k.Ramena;
    // Pedestrians move out of the shared arms into the state, and Peso in p.Ramena is set to 0.
    std::vector<std::int32_t> chodci;
    for (Rameno& r : p.Ramena) {
        chodci.push_back(r.Peso);
        r.Peso = 0;
    }
    StavDopravy& s = p.Stavy.at(stav);
    // A counted state takes the edited pedestrians, movements and categories as they are.
    if (!s.Odvodenie) {
        s.Chodci = std::move(chodci);
        s.Pohyby = k.Pohyby;
        s.Kategorie = k.Kategorie;
        return;
    }
    // A derived state stores no movements, so the edited ones are dropped; its pedestrians become
    // its own once it has its own, or when they differ from what it would inherit, so an unchanged
    // edit keeps it following its source.
    if (s.Chodci || chodci != ChodciStavu(p, s.Odvodenie->ZoStavu))
        s.Chodci = std::move(chodci);
}

ProjektKrizovatky ProjektJednehoStavu(const OkruznaKrizovatka& k, std::string nazovStavu, int rok)
{
    ProjektKrizovatky p;
    StavDopravy s;
    s.Nazov = std::move(nazovStavu);
    s.Rok = rok;
    p.Stavy.push_back(std::move(s));
    // The new state is at index 0 and counted, so ZapisStav writes k's movements and pedestrians
    // into it.
    ZapisStav(p, 0, k);
    return p;
}

std::optional<OkruznaKrizovatka> JedinyStav(const ProjektKrizovatky& p)
{
    // Only a project of exactly one counted state gives a roundabout; several states, or a single
    // derived one, give none.
    if (p.Stavy.size() != 1 || p.Stavy.front().Odvodenie)
        return std::nullopt;
    return KrizovatkaStavu(p, 0);
}

int RokProjektu(const ProjektKrizovatky& p, int inak)
{
    // The year is parsed from the project's year text; when RokZadania gives none, inak is used.
    return RokZadania(p.Rok).value_or(inak);
}

void PridajRameno(ProjektKrizovatky& p, std::string nazov)
{
    Rameno r;
    r.Nazov = std::move(nazov);
    p.Ramena.push_back(std::move(r));
    // Every state with its own pedestrians gets 0 for the new arm, and only counted states grow
    // their matrices, since derived ones keep none.
    for (StavDopravy& s : p.Stavy) {
        if (s.Chodci)
            s.Chodci->push_back(0);
        if (!s.Odvodenie) {
            PridajDoMatice(s.Pohyby, 0.0);
            PridajDoMatice(s.Kategorie, std::optional<VozidlaPohybu>{});
        }
    }
}

void OdoberRameno(ProjektKrizovatky& p, std::size_t index)
{
    p.Ramena.erase(p.Ramena.begin() + static_cast<std::ptrdiff_t>(index));
    // Derived states' matrices are empty, and OdoberZMatice leaves them so.
    for (StavDopravy& s : p.Stavy) {
        if (s.Chodci)
            s.Chodci->erase(s.Chodci->begin() + static_cast<std::ptrdiff_t>(index));
        OdoberZMatice(s.Pohyby, index);
        OdoberZMatice(s.Kategorie, index);
    }
}

void VymenRamena(ProjektKrizovatky& p, std::size_t a, std::size_t b)
{
    std::swap(p.Ramena[a], p.Ramena[b]);
    for (StavDopravy& s : p.Stavy) {
        if (s.Chodci)
            std::swap((*s.Chodci)[a], (*s.Chodci)[b]);
        VymenVMatici(s.Pohyby, a, b);
        VymenVMatici(s.Kategorie, a, b);
    }
}

void PridajStav(ProjektKrizovatky& p, std::string nazov, int rok)
{
    // A counted state with its own zero pedestrians and an n×n zero matrix; Kategorie stays empty.
    const std::size_t n = p.Ramena.size();
    StavDopravy s;
    s.Nazov = std::move(nazov);
    s.Rok = rok;
    s.Chodci = std::vector<std::int32_t>(n, 0);
    s.Pohyby.assign(n, std::vector<double>(n, 0.0));
    p.Stavy.push_back(std::move(s));
}

void OdvodStav(ProjektKrizovatky& p, std::string nazov, std::size_t zoStavu, double rast, int rok)
{
    StavDopravy s;
    s.Nazov = std::move(nazov);
    s.Rok = rok;
    // zoStavu is not checked here; ChybaOdvodenia reports one that does not exist. The new state
    // has no pedestrians of its own and inherits its source's.
    s.Odvodenie = OdvodenieStavu{zoStavu, rast};
    p.Stavy.push_back(std::move(s));
}

std::string OdoberStav(ProjektKrizovatky& p, std::size_t stav)
{
    // Every state derived directly from stav is collected; any one refuses the removal and the
    // message names them all.
    std::string odvodene;
    for (std::size_t s = 0; s < p.Stavy.size(); ++s)
        if (p.Stavy[s].Odvodenie && p.Stavy[s].Odvodenie->ZoStavu == stav)
            odvodene += (odvodene.empty() ? "" : ", ") + OznacenieStavu(p, s);
    if (!odvodene.empty())
        return "Stav " + OznacenieStavu(p, stav).substr(5) +
               " sa nedá odobrať, sú z neho odvodené: " + odvodene + ".";
    p.Stavy.erase(p.Stavy.begin() + static_cast<std::ptrdiff_t>(stav));
    // After the erase, every source after the removed state moves one place down, so each
    // derivation still names the same state.
    for (StavDopravy& s : p.Stavy)
        if (s.Odvodenie && s.Odvodenie->ZoStavu > stav)
            --s.Odvodenie->ZoStavu;
    return {};
}

void VymenStavy(ProjektKrizovatky& p, std::size_t a, std::size_t b)
{
    // The swapped states carry their own links along; PrestavIndex then redirects any link to a or
    // b so it follows its source to its new place.
    std::swap(p.Stavy[a], p.Stavy[b]);
    for (StavDopravy& s : p.Stavy)
        if (s.Odvodenie)
            PrestavIndex(s.Odvodenie->ZoStavu, a, b);
}

std::string NovyNazovStavu(const ProjektKrizovatky& p)
{
    // Tries "Stav 1", "Stav 2", … in turn; at most p.Stavy.size() + 1 tries, since each state
    // holds one name.
    for (std::size_t n = 1;; ++n) {
        const std::string nazov = "Stav " + std::to_string(n);
        if (std::none_of(p.Stavy.begin(), p.Stavy.end(),
                         [&nazov](const StavDopravy& s) { return s.Nazov == nazov; }))
            return nazov;
    }
}

std::vector<PosudenieKrizovatky> PosudStavy(const ProjektKrizovatky& p, std::string_view oddelovac)
{
    std::vector<PosudenieKrizovatky> out;
    out.reserve(p.Stavy.size());
    // Each state is built and assessed on its own; the result's index is the state's index.
    for (std::size_t s = 0; s < p.Stavy.size(); ++s)
        out.push_back(PosudKrizovatku(KrizovatkaStavu(p, s), oddelovac));
    return out;
}

SuhrnStavov ZhrnStavy(const std::vector<PosudenieKrizovatky>& stavy)
{
    SuhrnStavov out;
    // The number of entries comes from the first state's assessment; entries a shorter state lacks
    // are skipped.
    const std::size_t vjazdy = stavy.empty() ? 0 : stavy.front().vjazdy.size();
    out.NajhorsiStav.resize(vjazdy);
    // The levels "A" to "F" compare as their letters; SV tells equal levels apart.
    const auto horsi = [&stavy](std::size_t v, std::size_t s, std::size_t ov, std::size_t os) {
        const Vysledky& a = stavy[s].vjazdy[v].vysledky;
        const Vysledky& b = stavy[os].vjazdy[ov].vysledky;
        // With equal levels the higher SV is worse; both comparisons are strict, so the earlier of
        // equals is kept.
        return a.Kvalita != b.Kvalita ? a.Kvalita > b.Kvalita : a.SV > b.SV;
    };
    for (std::size_t v = 0; v < vjazdy; ++v) {
        for (std::size_t s = 0; s < stavy.size(); ++s) {
            // A state whose entry was not computed is skipped, so an entry's worst state stays
            // empty when no state computed it.
            if (v >= stavy[s].vjazdy.size() || !stavy[s].vjazdy[v].vypocet.Vykonany)
                continue;
            std::optional<std::size_t>& najhorsi = out.NajhorsiStav[v];
            if (!najhorsi || horsi(v, s, v, *najhorsi))
                najhorsi = s;
        }
        // The overall worst cell is the worst of the entries' worst states; strict comparison
        // keeps the first entry among equals.
        if (const auto s = out.NajhorsiStav[v];
            s &&
            (!out.NajhorsiVjazd || horsi(v, *s, *out.NajhorsiVjazd, *out.NajhorsiStavVjazdu))) {
            out.NajhorsiVjazd = v;
            out.NajhorsiStavVjazdu = s;
        }
    }
    return out;
}

std::string PravidloStavu(const ProjektKrizovatky& p, std::size_t stav, std::string_view oddelovac)
{
    const StavDopravy& s = p.Stavy.at(stav);
    if (!s.Odvodenie)
        return {};
    // The source is named without its leading "stav ", and the rate with trailing zeros trimmed.
    return "odvodený zo stavu " + OznacenieStavu(p, s.Odvodenie->ZoStavu).substr(5) + " rastom " +
           TextPercenta(s.Odvodenie->Rast, oddelovac) + " % ročne na rok " + std::to_string(s.Rok);
}
