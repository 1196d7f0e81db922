#include "SuborKrizovatky.h"

#include "RozsahyPoli.h"
#include "SpravySuboru.h"
#include "Subor.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

using json = nlohmann::json;

namespace {

// A refusal on its way out of the reader; its text names the place.
struct Odmietnutie {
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
    const auto cislo = [](double x) { return json(static_cast<std::int64_t>(x)).dump(); };
    return cislo(r.Min) + " až " + cislo(r.Max);
}

double Cislo(const json& hodnota, const std::string& miesto, const RozsahPola& rozsah)
{
    if (!hodnota.is_number())
        Odmietni(miesto + " nie je číslo");
    const double x = hodnota.get<double>();
    if (!(x >= rozsah.Min && x <= rozsah.Max))
        Odmietni(miesto + ": " + hodnota.dump() + " je mimo rozsahu " + Rozsah(rozsah));
    return x == 0 ? 0 : x; // no "-0" kept
}

std::int32_t CeleCislo(const json& hodnota, const std::string& miesto, const RozsahPola& rozsah)
{
    const double x = Cislo(hodnota, miesto, rozsah);
    if (x != std::trunc(x))
        Odmietni(miesto + ": " + hodnota.dump() + " nie je celé číslo");
    return static_cast<std::int32_t>(x);
}

int Pruhy(const json& rameno, const std::string& miesto, std::string_view kluc)
{
    const std::string m = Kluc(miesto, kluc);
    const json& hodnota = Povinny(rameno, miesto, kluc);
    if (!hodnota.is_number() || !(hodnota.get<double>() >= 1 && hodnota.get<double>() <= 3) ||
        hodnota.get<double>() != std::trunc(hodnota.get<double>()))
        Odmietni(m + ": " + hodnota.dump() + " nie je počet pruhov 1, 2 ani 3");
    return hodnota.get<int>();
}

Rameno CitajRameno(const json& j, const std::string& miesto)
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
    r.Peso = CeleCislo(Povinny(j, miesto, "chodci"), Kluc(miesto, "chodci"), kRozsahChodcov);
    return r;
}

MaticaPohybov CitajPohyby(const json& j, std::size_t n)
{
    const std::string rozmer = std::to_string(n) + " × " + std::to_string(n);
    if (!j.is_array() || j.size() != n)
        Odmietni("matica pohybov nie je " + rozmer);
    MaticaPohybov q(n, std::vector<double>(n));
    for (std::size_t k = 0; k < n; ++k) {
        const json& riadok = j[k];
        if (!riadok.is_array() || riadok.size() != n)
            Odmietni("matica pohybov nie je " + rozmer + ": " + Prvok("pohyby", k) + " nemá " +
                     std::to_string(n) + " čísel");
        for (std::size_t c = 0; c < n; ++c)
            q[k][c] = Cislo(riadok[c], Prvok(Prvok("pohyby", k), c), kRozsahIntenzity);
    }
    return q;
}

// Where a JSON syntax error stands, as an editor counts it.
std::string MiestoVTexte(std::string_view obsah, std::size_t bajt)
{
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
    const auto odmietnutie = [](const std::string& text) {
        return Sprava{DruhSpravy::Varovanie, SpravaNeplatnaKrizovatka(text)};
    };
    json j;
    try {
        j = json::parse(obsah.begin(), obsah.end());
    } catch (const json::parse_error& chyba) {
        return odmietnutie(MiestoVTexte(obsah, chyba.byte > 0 ? chyba.byte - 1 : 0) +
                           ": nie je to platný zápis JSON v UTF-8");
    } catch (const json::out_of_range& chyba) {
        // A literal beyond any double: the library names it between quotes.
        const std::string_view text = chyba.what();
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

        OkruznaKrizovatka o;
        o.Stavba = Text(j, {}, "stavba");
        o.Spracoval = Text(j, {}, "spracoval");
        o.Datum = Text(j, {}, "datum");
        o.Rok = Text(j, {}, "rok");
        const json& ramena = Povinny(j, {}, "ramena");
        if (!ramena.is_array())
            Odmietni("ramena nie je zoznam");
        if (ramena.size() < kNajmenejRamien || ramena.size() > kNajviacRamien)
            Odmietni("počet ramien " + std::to_string(ramena.size()) + " nie je od " +
                     std::to_string(kNajmenejRamien) + " do " + std::to_string(kNajviacRamien));
        for (std::size_t i = 0; i < ramena.size(); ++i)
            o.Ramena.push_back(CitajRameno(ramena[i], Prvok("ramena", i)));
        o.Pohyby = CitajPohyby(Povinny(j, {}, "pohyby"), o.Ramena.size());
        return o;
    } catch (const Odmietnutie& o) {
        return odmietnutie(o.text);
    }
}

std::string ZapisObsahKrizovatky(const OkruznaKrizovatka& o)
{
    const auto text = [](const std::string& t) {
        return json(t).dump(-1, ' ', false, json::error_handler_t::replace);
    };
    std::string out = "{\n";
    out += "  \"talvenix\": " + text(std::string(kDruhKrizovatky)) + ",\n";
    out += "  \"verzia\": " + std::to_string(kVerziaKrizovatky) + ",\n";
    out += "  \"stavba\": " + text(o.Stavba) + ",\n";
    out += "  \"spracoval\": " + text(o.Spracoval) + ",\n";
    out += "  \"datum\": " + text(o.Datum) + ",\n";
    out += "  \"rok\": " + text(o.Rok) + ",\n";
    out += "  \"ramena\": [\n";
    for (std::size_t i = 0; i < o.Ramena.size(); ++i) {
        const Rameno& r = o.Ramena[i];
        out += "    {\"nazov\": " + text(r.Nazov) + ", \"b\": " + CisloDoSuboru(r.B) +
               ", \"pruhy_okruhu\": " + std::to_string(r.PruhyOkruhu) +
               ", \"pruhy_vjazdu\": " + std::to_string(r.PruhyVjazdu) +
               ", \"beta\": " + CisloDoSuboru(r.Beta) + ", \"gama\": " + CisloDoSuboru(r.Gama) +
               ", \"chodci\": " + std::to_string(r.Peso) + "}";
        out += i + 1 < o.Ramena.size() ? ",\n" : "\n";
    }
    out += "  ],\n  \"pohyby\": [\n";
    for (std::size_t k = 0; k < o.Pohyby.size(); ++k) {
        out += "    [";
        for (std::size_t c = 0; c < o.Pohyby[k].size(); ++c)
            out += (c ? ", " : "") + CisloDoSuboru(o.Pohyby[k][c]);
        out += k + 1 < o.Pohyby.size() ? "],\n" : "]\n";
    }
    out += "  ]\n}\n";
    return out;
}

VysledokKrizovatky NacitajKrizovatku(const std::filesystem::path& cesta)
{
    return NacitajObsahKrizovatky(PrecitajSubor(cesta));
}

void ZapisKrizovatku(const std::filesystem::path& cesta, const OkruznaKrizovatka& o)
{
    ZapisCelySubor(cesta, ZapisObsahKrizovatky(o));
}
