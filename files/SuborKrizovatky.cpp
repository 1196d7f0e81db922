/*
 * Reads and writes roundabout files as JSON. NacitajObsahKrizovatky parses the text with
 * nlohmann::json, then walks the keys through helpers that throw Odmietnutie with a path such as
 * "stavy[1].pohyby[0][2]". Its one catch wraps that path in SpravaNeplatnaKrizovatka as a warning.
 * The one-state version keeps the matrix at the top and pedestrians on the arms; later versions
 * hold a list of states, each with its own matrix or derived from another state, and the
 * derivations are checked for cycles. Writing builds the text by hand, so that numbers appear as
 * typed and each matrix row sits on one line. A project that JedinyStav accepts is written in the
 * one-state layout.
 */
#include "SuborKrizovatky.h"

#include "Datum.h"
#include "Rezerva.h"
#include "RozsahyPoli.h"
#include "SpravySuboru.h"
#include "Subor.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

using json = nlohmann::json;

namespace {

// A refusal on its way out of the reader; its text names the place.
struct Odmietnutie {
    // Holds only the place and the reason; the caller adds the surrounding message.
    std::string text;
};

[[noreturn]] void Odmietni(std::string text)
{
    throw Odmietnutie{std::move(text)};
}

std::string Prvok(const std::string& miesto, std::size_t index)
{
    return miesto + "[" + std::to_string(index) + "]";
}

// An empty place gives the bare key, so top-level keys read "verzia" and nested ones read
// "stavy[0].rok".
std::string Kluc(const std::string& miesto, std::string_view kluc)
{
    return miesto.empty() ? std::string(kluc) : miesto + "." + std::string(kluc);
}

// The value of a key of `objekt`, refused when missing.
const json& Povinny(const json& objekt, const std::string& miesto, std::string_view kluc)
{
    const auto it = objekt.find(kluc);
    if (it == objekt.end())
        Odmietni("chýba kľúč " + Kluc(miesto, kluc));
    return *it;
}

// A missing key reads as empty, but a present one must be a string; null is refused.
std::string Text(const json& objekt, const std::string& miesto, std::string_view kluc)
{
    const auto it = objekt.find(kluc);
    if (it == objekt.end())
        return {}; // a text left out is an empty one
    if (!it->is_string())
        Odmietni(Kluc(miesto, kluc) + " nie je text");
    return it->get<std::string>();
}

std::string Rozsah(const RozsahPola& r)
{
    // The bounds are shown as whole numbers through the JSON writer.
    const auto cislo = [](double x) { return json(static_cast<std::int64_t>(x)).dump(); };
    return cislo(r.Min) + " až " + cislo(r.Max);
}

double Cislo(const json& hodnota, const std::string& miesto, const RozsahPola& rozsah)
{
    if (!hodnota.is_number())
        Odmietni(miesto + " nie je číslo");
    const double x = hodnota.get<double>();
    // Both bounds are inclusive.
    if (!(x >= rozsah.Min && x <= rozsah.Max))
        Odmietni(miesto + ": " + hodnota.dump() + " je mimo rozsahu " + Rozsah(rozsah));
    // Any -0 becomes 0 here, so a file saved again never writes "-0".
    return x == 0 ? 0 : x; // no "-0" kept
}

std::int32_t CeleCislo(const json& hodnota, const std::string& miesto, const RozsahPola& rozsah)
{
    const double x = Cislo(hodnota, miesto, rozsah);
    // Tested after the range check, so 3.5 is refused as not whole even when it lies in range.
    if (x != std::trunc(x))
        Odmietni(miesto + ": " + hodnota.dump() + " nie je celé číslo");
    return static_cast<std::int32_t>(x);
}

int Pruhy(const json& rameno, const std::string& miesto, std::string_view kluc)
{
    const std::string m = Kluc(miesto, kluc);
    const json& hodnota = Povinny(rameno, miesto, kluc);
    // 1, 2 and 3 are accepted, and so are 2.0 and the like; any other number, or a non-number, is
    // refused.
    if (!hodnota.is_number() || !(hodnota.get<double>() >= 1 && hodnota.get<double>() <= 3) ||
        hodnota.get<double>() != std::trunc(hodnota.get<double>()))
        Odmietni(m + ": " + hodnota.dump() + " nie je počet pruhov 1, 2 ani 3");
    return hodnota.get<int>();
}

// sChodcami is true only for the one-state version, where each arm carries its pedestrians in
// Peso.
Rameno CitajRameno(const json& j, const std::string& miesto, bool sChodcami)
{
    if (!j.is_object())
        Odmietni(miesto + " nie je objekt");
    Rameno r;
    r.Nazov = Text(j, miesto, "nazov");
    r.B = Cislo(Povinny(j, miesto, "b"), Kluc(miesto, "b"), kRozsahB);
    r.PruhyOkruhu = Pruhy(j, miesto, "pruhy_okruhu");
    r.PruhyVjazdu = Pruhy(j, miesto, "pruhy_vjazdu");
    r.Beta = Cislo(Povinny(j, miesto, "beta"), Kluc(miesto, "beta"), kRozsahKoeficientu);
    r.Gama = Cislo(Povinny(j, miesto, "gama"), Kluc(miesto, "gama"), kRozsahKoeficientu);
    if (sChodcami)
        r.Peso = CeleCislo(Povinny(j, miesto, "chodci"), Kluc(miesto, "chodci"), kRozsahChodcov);
    return r;
}

// An n × n matrix at `miesto`, each cell read by `bunka`.
template <class T, class Bunka>
std::vector<std::vector<T>> CitajMaticu(const json& j, std::size_t n, const std::string& miesto,
                                        std::string_view popis, std::string_view prvky,
                                        const Bunka& bunka)
{
    // The outer size is checked first, then each row's size, then each cell through bunka with the
    // path "miesto[k][c]". With n = 4, a row 2 holding 3 numbers gives "matica pohybov nie je 4 ×
    // 4: pohyby[2] nemá 4 čísel".
    const std::string rozmer = std::to_string(n) + " × " + std::to_string(n);
    if (!j.is_array() || j.size() != n)
        Odmietni(std::string(popis) + " nie je " + rozmer);
    std::vector<std::vector<T>> q(n, std::vector<T>(n));
    for (std::size_t k = 0; k < n; ++k) {
        const json& riadok = j[k];
        if (!riadok.is_array() || riadok.size() != n)
            Odmietni(std::string(popis) + " nie je " + rozmer + ": " + Prvok(miesto, k) + " nemá " +
                     std::to_string(n) + " " + std::string(prvky));
        for (std::size_t c = 0; c < n; ++c)
            q[k][c] = bunka(riadok[c], Prvok(Prvok(miesto, k), c));
    }
    return q;
}

MaticaPohybov CitajPohyby(const json& j, std::size_t n, const std::string& miesto)
{
    return CitajMaticu<double>(
        j, n, miesto, "matica pohybov", "čísel",
        [](const json& bunka, const std::string& m) { return Cislo(bunka, m, kRozsahIntenzity); });
}

// Each movement's vehicles J, O, N, A, or null for one typed in j.v./h.
KategoriePohybov CitajKategorie(const json& objekt, std::size_t n, const std::string& miesto)
{
    // Without the key, the result is an empty matrix rather than an n × n one, and the writers
    // leave an empty matrix out.
    const auto it = objekt.find("kategorie");
    if (it == objekt.end())
        return {};
    return CitajMaticu<std::optional<VozidlaPohybu>>(
        *it, n, Kluc(miesto, "kategorie"), "matica kategórií", "pohybov",
        [](const json& bunka, const std::string& m) -> std::optional<VozidlaPohybu> {
            // A null cell is a movement without categories.
            if (bunka.is_null())
                return std::nullopt;
            if (!bunka.is_array() || bunka.size() != 4)
                Odmietni(m + " nie je štvorica J, O, N, A ani null");
            VozidlaPohybu v{};
            for (std::size_t i = 0; i < 4; ++i)
                v[i] = Cislo(bunka[i], Prvok(m, i), kRozsahIntenzity);
            return v;
        });
}

std::vector<std::int32_t> CitajChodcov(const json& j, std::size_t n, const std::string& miesto)
{
    // Exactly one whole count per arm, each in kRozsahChodcov.
    if (!j.is_array() || j.size() != n)
        Odmietni(miesto + " nemá " + std::to_string(n) + " čísel, jedno za každé rameno");
    std::vector<std::int32_t> chodci;
    for (std::size_t i = 0; i < n; ++i)
        chodci.push_back(CeleCislo(j[i], Prvok(miesto, i), kRozsahChodcov));
    return chodci;
}

// The years a state may be of.
constexpr RozsahPola kRozsahRokuStavu{1900, 2200, 0};

StavDopravy CitajStav(const json& j, std::size_t n, std::size_t pocet, const std::string& miesto)
{
    if (!j.is_object())
        Odmietni(miesto + " nie je objekt");
    StavDopravy s;
    s.Nazov = Text(j, miesto, "nazov");
    s.Rok = CeleCislo(Povinny(j, miesto, "rok"), Kluc(miesto, "rok"), kRozsahRokuStavu);
    const auto odvodeny = j.find("odvodeny");
    // A state that is not derived needs chodci and pohyby; kategorie is optional.
    if (odvodeny == j.end()) {
        s.Chodci = CitajChodcov(Povinny(j, miesto, "chodci"), n, Kluc(miesto, "chodci"));
        s.Pohyby = CitajPohyby(Povinny(j, miesto, "pohyby"), n, Kluc(miesto, "pohyby"));
        s.Kategorie = CitajKategorie(j, n, miesto);
        return s;
    }
    // A state is either typed in or derived, never both.
    if (j.contains("pohyby"))
        Odmietni(miesto + " má pohyby aj odvodeny, môže mať len jedno");
    const std::string m = Kluc(miesto, "odvodeny");
    if (!odvodeny->is_object())
        Odmietni(m + " nie je objekt");
    const json& zdroj = Povinny(*odvodeny, m, "zo_stavu");
    // Negative and fractional values fail is_number_unsigned. With 3 states, only 0 to 2 are
    // accepted. A state naming itself passes here and is caught by OverKruhy.
    if (!zdroj.is_number_unsigned() || zdroj.get<std::uint64_t>() >= pocet)
        Odmietni(Kluc(m, "zo_stavu") + ": " + zdroj.dump() + " nie je stav od 0 do " +
                 std::to_string(pocet - 1));
    s.Odvodenie = OdvodenieStavu{static_cast<std::size_t>(zdroj.get<std::uint64_t>()),
                                 Cislo(Povinny(*odvodeny, m, "rast"), Kluc(m, "rast"),
                                       {kRocnyRast.Min, kRocnyRast.Max, kRocnyRast.Desatinne})};
    // A derived state without its own pedestrians has its source's.
    if (const auto chodci = j.find("chodci"); chodci != j.end())
        s.Chodci = CitajChodcov(*chodci, n, Kluc(miesto, "chodci"));
    return s;
}

// Derivations that go round are named by the places of their states.
void OverKruhy(const std::vector<StavDopravy>& stavy)
{
    // Follows each state's chain of sources, recording the visited indexes in retaz. Indexes were
    // checked against the count of states, so the lookups stay inside the list, and the first
    // repeated index refuses. Take state 0 from 1, 1 from 2, and 2 from 1: retaz becomes 0, 1, 2,
    // 1, and the text lists "stavy[1] → stavy[2] → stavy[1]" under stavy[0].odvodeny.zo_stavu.
    for (std::size_t s = 0; s < stavy.size(); ++s) {
        std::vector<std::size_t> retaz{s};
        for (std::size_t i = s; stavy[i].Odvodenie;) {
            i = stavy[i].Odvodenie->ZoStavu;
            const bool dookola = std::find(retaz.begin(), retaz.end(), i) != retaz.end();
            retaz.push_back(i);
            if (!dookola)
                continue;
            std::string text = Kluc(Prvok("stavy", s), "odvodeny.zo_stavu") +
                               ": stavy sú odvodené jeden z druhého dookola (";
            const auto kruh = std::find(retaz.begin(), retaz.end(), i);
            for (auto k = kruh; k != retaz.end(); ++k)
                text += (k == kruh ? "" : " → ") + Prvok("stavy", *k);
            Odmietni(text + ")");
        }
    }
}

// Where a JSON syntax error stands, as an editor counts it.
std::string MiestoVTexte(std::string_view obsah, std::size_t bajt)
{
    // Line and column both count from 1.
    std::size_t riadok = 1;
    std::size_t stlpec = 1;
    for (std::size_t i = 0; i < bajt && i < obsah.size(); ++i) {
        if (obsah[i] == '\n') {
            ++riadok;
            stlpec = 1;
        } else if ((static_cast<unsigned char>(obsah[i]) & 0xC0) != 0x80) {
            ++stlpec; // a UTF-8 character counts once
        }
    }
    return "riadok " + std::to_string(riadok) + ", znak " + std::to_string(stlpec);
}

// The shortest text that reads back as the same double, without an exponent:
// 22 as "22" and 44.6 as "44.6", as the designer typed them.
std::string CisloDoSuboru(double x)
{
    // to_chars in fixed format with no precision gives the shortest text that reads back exactly,
    // without an exponent. 400 characters hold the longest fixed form of a double. Both 0 and -0
    // are written as "0".
    std::array<char, 400> text{};
    const auto [koniec, chyba] = std::to_chars(text.data(), text.data() + text.size(),
                                               x == 0 ? 0.0 : x, std::chars_format::fixed);
    if (chyba != std::errc())
        return json(x).dump(); // beyond any field's range: never written by the program
    return std::string(text.data(), koniec);
}

} // namespace

VysledokKrizovatky NacitajObsahKrizovatky(std::string_view obsah)
{
    // Every refusal is a warning; only a newer version comes back as information.
    const auto odmietnutie = [](const std::string& text) {
        return Sprava{DruhSpravy::Varovanie, SpravaNeplatnaKrizovatka(text)};
    };
    json j;
    try {
        j = json::parse(obsah.begin(), obsah.end());
    } catch (const json::parse_error& chyba) {
        // The byte position is lowered by one, staying at 0, before the line and column are
        // counted.
        return odmietnutie(MiestoVTexte(obsah, chyba.byte > 0 ? chyba.byte - 1 : 0) +
                           ": nie je to platný zápis JSON v UTF-8");
    } catch (const json::out_of_range& chyba) {
        // A literal beyond any double: the library names it between quotes.
        const std::string_view text = chyba.what();
        // Takes the text between the first two single quotes of the message; without them, a
        // general sentence is used.
        const std::size_t od = text.find('\'');
        const std::size_t po = od == std::string_view::npos ? od : text.find('\'', od + 1);
        return odmietnutie(po == std::string_view::npos
                               ? std::string("číslo je príliš veľké")
                               : "číslo " + std::string(text.substr(od + 1, po - od - 1)) +
                                     " je príliš veľké");
    } catch (const json::exception&) {
        return odmietnutie("nie je to platný zápis JSON v UTF-8");
    }
    try {
        if (!j.is_object())
            Odmietni("súbor nie je objekt JSON");
        const json& druh = Povinny(j, {}, "talvenix");
        if (!druh.is_string() || druh.get<std::string>() != kDruhKrizovatky)
            Odmietni("kľúč talvenix nie je „" + std::string(kDruhKrizovatky) + "“");
        const json& verzia = Povinny(j, {}, "verzia");
        // A whole number from 0 up is read as unsigned, a negative one as signed.
        if (!verzia.is_number_unsigned() || verzia.get<std::uint64_t>() < 1)
            Odmietni("verzia: " + verzia.dump() + " nie je číslo verzie");
        // A newer file may hold what this program cannot read: nothing else is looked at.
        if (verzia.get<std::uint64_t>() > static_cast<std::uint64_t>(kVerziaKrizovatky))
            return Sprava{DruhSpravy::Informacia, SpravaNovsiaVerzia()};

        // Any other accepted version is read as the multi-state layout.
        const bool jedenStav = verzia.get<std::uint64_t>() == kVerziaJednehoStavu;
        OkruznaKrizovatka o;
        o.Stavba = Text(j, {}, "stavba");
        o.Spracoval = Text(j, {}, "spracoval");
        o.Datum = Text(j, {}, "datum");
        o.Rok = Text(j, {}, "rok");
        const json& ramena = Povinny(j, {}, "ramena");
        if (!ramena.is_array())
            Odmietni("ramena nie je zoznam");
        // The arm count is checked before any arm is read, since n sizes every matrix that
        // follows.
        if (ramena.size() < kNajmenejRamien || ramena.size() > kNajviacRamien)
            Odmietni("počet ramien " + std::to_string(ramena.size()) + " nie je od " +
                     std::to_string(kNajmenejRamien) + " do " + std::to_string(kNajviacRamien));
        // Pedestrians are the arms' in version 1 and the states' in version 2.
        for (std::size_t i = 0; i < ramena.size(); ++i)
            o.Ramena.push_back(CitajRameno(ramena[i], Prvok("ramena", i), jedenStav));
        const std::size_t n = o.Ramena.size();
        if (jedenStav) {
            o.Pohyby = CitajPohyby(Povinny(j, {}, "pohyby"), n, "pohyby");
            o.Kategorie = CitajKategorie(j, n, {});
            StavDopravy stav = StavVerzie1(o);
            // An optional "stav" overrides the default name and year that StavVerzie1 derived from
            // the header.
            if (const auto it = j.find("stav"); it != j.end()) {
                if (!it->is_object())
                    Odmietni("stav nie je objekt");
                stav.Nazov = Text(*it, "stav", "nazov");
                stav.Rok = CeleCislo(Povinny(*it, "stav", "rok"), "stav.rok", kRozsahRokuStavu);
            }
            return ProjektJednehoStavu(o, std::move(stav.Nazov), stav.Rok);
        }
        // Built only for the fields it copies from o; its states are dropped and refilled from
        // "stavy".
        ProjektKrizovatky p = ProjektJednehoStavu(o, {}, 0);
        p.Stavy.clear();
        const json& stavy = Povinny(j, {}, "stavy");
        if (!stavy.is_array())
            Odmietni("stavy nie je zoznam");
        if (stavy.empty() || stavy.size() > kNajviacStavov)
            Odmietni("počet stavov " + std::to_string(stavy.size()) + " nie je od 1 do " +
                     std::to_string(kNajviacStavov));
        for (std::size_t i = 0; i < stavy.size(); ++i)
            p.Stavy.push_back(CitajStav(stavy[i], n, stavy.size(), Prvok("stavy", i)));
        OverKruhy(p.Stavy);
        return p;
    } catch (const Odmietnutie& o) {
        return odmietnutie(o.text);
    }
}

namespace {

std::string TextJson(const std::string& t)
{
    // With ensure_ascii off, UTF-8 letters stay as they are; invalid UTF-8 is replaced rather than
    // making dump throw.
    return json(t).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string RiadkyMatice(const MaticaPohybov& q, const std::string& odsadenie)
{
    std::string out;
    for (std::size_t k = 0; k < q.size(); ++k) {
        out += odsadenie + "[";
        for (std::size_t c = 0; c < q[k].size(); ++c)
            out += (c ? ", " : "") + CisloDoSuboru(q[k][c]);
        // Every row but the last ends in a comma, as JSON needs.
        out += k + 1 < q.size() ? "],\n" : "]\n";
    }
    return out;
}

std::string RiadkyKategorii(const KategoriePohybov& q, const std::string& odsadenie)
{
    std::string out;
    for (std::size_t k = 0; k < q.size(); ++k) {
        out += odsadenie + "[";
        for (std::size_t c = 0; c < q[k].size(); ++c) {
            out += c ? ", " : "";
            // null marks a movement typed in j.v./h, which CitajKategorie reads back as nullopt.
            if (!q[k][c]) {
                out += "null";
                continue;
            }
            out += "[";
            for (std::size_t i = 0; i < 4; ++i)
                out += (i ? ", " : "") + CisloDoSuboru((*q[k][c])[i]);
            out += "]";
        }
        out += k + 1 < q.size() ? "],\n" : "]\n";
    }
    return out;
}

// Each line ends in a comma, because the arms and the matrix or states always follow.
std::string Zaciatok(const ProjektKrizovatky& p, int verzia)
{
    std::string out = "{\n";
    out += "  \"talvenix\": " + TextJson(std::string(kDruhKrizovatky)) + ",\n";
    out += "  \"verzia\": " + std::to_string(verzia) + ",\n";
    out += "  \"stavba\": " + TextJson(p.Stavba) + ",\n";
    out += "  \"spracoval\": " + TextJson(p.Spracoval) + ",\n";
    out += "  \"datum\": " + TextJson(p.Datum) + ",\n";
    out += "  \"rok\": " + TextJson(p.Rok) + ",\n";
    return out;
}

std::string Ramena(const std::vector<Rameno>& ramena, bool sChodcami)
{
    std::string out = "  \"ramena\": [\n";
    for (std::size_t i = 0; i < ramena.size(); ++i) {
        const Rameno& r = ramena[i];
        // Pedestrians go on each arm only in the one-state layout.
        out += "    {\"nazov\": " + TextJson(r.Nazov) + ", \"b\": " + CisloDoSuboru(r.B) +
               ", \"pruhy_okruhu\": " + std::to_string(r.PruhyOkruhu) +
               ", \"pruhy_vjazdu\": " + std::to_string(r.PruhyVjazdu) +
               ", \"beta\": " + CisloDoSuboru(r.Beta) + ", \"gama\": " + CisloDoSuboru(r.Gama) +
               (sChodcami ? ", \"chodci\": " + std::to_string(r.Peso) : std::string()) + "}";
        out += i + 1 < ramena.size() ? ",\n" : "\n";
    }
    return out + "  ],\n";
}

std::string ZapisJedenStav(const OkruznaKrizovatka& o, const StavDopravy& stav)
{
    // Only the header fields are copied, so that Zaciatok can be reused.
    ProjektKrizovatky p;
    p.Stavba = o.Stavba;
    p.Spracoval = o.Spracoval;
    p.Datum = o.Datum;
    p.Rok = o.Rok;
    std::string out = Zaciatok(p, kVerziaJednehoStavu) + Ramena(o.Ramena, true);
    out += "  \"pohyby\": [\n" + RiadkyMatice(o.Pohyby, "    ") + "  ]";
    if (!o.Kategorie.empty())
        out += ",\n  \"kategorie\": [\n" + RiadkyKategorii(o.Kategorie, "    ") + "  ]";
    // Earlier programs pass over a key they do not know.
    const StavDopravy predvoleny = StavVerzie1(o);
    // "stav" is written only when it differs from the default. A reader without it gets the same
    // default again from StavVerzie1.
    if (stav.Nazov != predvoleny.Nazov || stav.Rok != predvoleny.Rok)
        out += ",\n  \"stav\": {\"nazov\": " + TextJson(stav.Nazov) +
               ", \"rok\": " + std::to_string(stav.Rok) + "}";
    return out + "\n}\n";
}

} // namespace

StavDopravy StavVerzie1(const OkruznaKrizovatka& o)
{
    StavDopravy s;
    s.Nazov = "Stav 1";
    // The year comes from the typed year, else from the date's year, else from today, so a file
    // with neither depends on the day it is read.
    if (const std::optional<int> rok = RokZadania(o.Rok))
        s.Rok = *rok;
    else if (const std::optional<Datum> datum = PrecitajDatum(o.Datum))
        s.Rok = datum->Rok;
    else
        s.Rok = Dnes().Rok;
    return s;
}

std::string ZapisObsahKrizovatky(const OkruznaKrizovatka& o)
{
    return ZapisJedenStav(o, StavVerzie1(o));
}

std::string ZapisObsahKrizovatky(const ProjektKrizovatky& p)
{
    // A project JedinyStav accepts is saved in the one-state layout.
    if (const std::optional<OkruznaKrizovatka> jediny = JedinyStav(p))
        return ZapisJedenStav(*jediny, p.Stavy.front());
    std::string out = Zaciatok(p, kVerziaKrizovatky) + Ramena(p.Ramena, false);
    out += "  \"stavy\": [\n";
    for (std::size_t i = 0; i < p.Stavy.size(); ++i) {
        const StavDopravy& s = p.Stavy[i];
        out += "    {\"nazov\": " + TextJson(s.Nazov) + ", \"rok\": " + std::to_string(s.Rok);
        // Pedestrians are written only when the state has its own; a derived state without them
        // takes its source's.
        if (s.Chodci) {
            out += ", \"chodci\": [";
            for (std::size_t k = 0; k < s.Chodci->size(); ++k)
                out += (k ? ", " : "") + std::to_string((*s.Chodci)[k]);
            out += "]";
        }
        if (s.Odvodenie) {
            // A derived state closes both its "odvodeny" object and itself here and has no matrix.
            out += ", \"odvodeny\": {\"zo_stavu\": " + std::to_string(s.Odvodenie->ZoStavu) +
                   ", \"rast\": " + CisloDoSuboru(s.Odvodenie->Rast) + "}}";
        } else {
            out += ",\n     \"pohyby\": [\n" + RiadkyMatice(s.Pohyby, "       ") + "     ]";
            if (!s.Kategorie.empty())
                out += ",\n     \"kategorie\": [\n" + RiadkyKategorii(s.Kategorie, "       ") +
                       "     ]";
            out += "}";
        }
        out += i + 1 < p.Stavy.size() ? ",\n" : "\n";
    }
    return out + "  ]\n}\n";
}

// Disk failures are thrown as ChybaSuboru by PrecitajSubor and ZapisCelySubor, while content
// refusals come back in the result.
VysledokKrizovatky NacitajKrizovatku(const std::filesystem::path& cesta)
{
    return NacitajObsahKrizovatky(PrecitajSubor(cesta));
}

void ZapisKrizovatku(const std::filesystem::path& cesta, const OkruznaKrizovatka& o)
{
    ZapisCelySubor(cesta, ZapisObsahKrizovatky(o));
}

void ZapisKrizovatku(const std::filesystem::path& cesta, const ProjektKrizovatky& p)
{
    ZapisCelySubor(cesta, ZapisObsahKrizovatky(p));
}
