#include "ScitanieDopravy.h"

#include "CislaSuboru.h"
#include "FormatCisel.h"
#include "JednotkoveVozidla.h"
#include "RozsahyPoli.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace {

constexpr std::array<std::string_view, 6> kStlpce{"z", "do", "J", "O", "N", "A"};

std::string_view Orez(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r'))
        t.remove_suffix(1);
    return t;
}

std::vector<std::string_view> Rozdel(std::string_view riadok, char oddelovac)
{
    std::vector<std::string_view> out;
    for (;;) {
        const std::size_t kde = riadok.find(oddelovac);
        out.push_back(Orez(riadok.substr(0, kde)));
        if (kde == std::string_view::npos)
            return out;
        riadok.remove_prefix(kde + 1);
    }
}

bool RovnakeBezVelkosti(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto mala = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (mala(a[i]) != mala(b[i]))
            return false;
    }
    return true;
}

std::string Miesto(int riadok, std::size_t stlpec)
{
    return "Sčítanie dopravy, riadok " + std::to_string(riadok) + ", stĺpec " +
           std::string(kStlpce[stlpec]) + ": ";
}

struct Odmietnutie {
    std::string sprava;
};

// The arm's index from its number or its name.
std::size_t IndexRamena(std::string_view text, const std::vector<Rameno>& ramena, int riadok,
                        std::size_t stlpec)
{
    if (text.empty())
        throw Odmietnutie{Miesto(riadok, stlpec) + "chýba rameno."};
    if (const std::optional<std::int32_t> cislo = CitajCele(text)) {
        if (*cislo < 1 || static_cast<std::size_t>(*cislo) > ramena.size())
            throw Odmietnutie{Miesto(riadok, stlpec) + "rameno " + std::string(text) +
                              " neexistuje, križovatka má ramená 1 až " +
                              std::to_string(ramena.size()) + "."};
        return static_cast<std::size_t>(*cislo - 1);
    }
    std::optional<std::size_t> najdene;
    for (std::size_t i = 0; i < ramena.size(); ++i) {
        if (Orez(ramena[i].Nazov) != text)
            continue;
        if (najdene)
            throw Odmietnutie{Miesto(riadok, stlpec) + "názov „" + std::string(text) +
                              "“ má viac ramien, uveďte číslo ramena."};
        najdene = i;
    }
    if (!najdene)
        throw Odmietnutie{Miesto(riadok, stlpec) + "rameno „" + std::string(text) +
                          "“ križovatka nemá."};
    return *najdene;
}

double Pocet(std::string_view text, char oddelovac, int riadok, std::size_t stlpec)
{
    if (text.empty())
        throw Odmietnutie{Miesto(riadok, stlpec) + "chýba počet vozidiel."};
    std::string cislo(text);
    if (oddelovac == ';')
        for (char& c : cislo)
            if (c == ',')
                c = '.';
    // Digits and one decimal mark; no sign, exponent or other form a count never has.
    std::size_t cifry = 0;
    std::size_t znamienka = 0;
    for (const char c : cislo)
        (JeCifra(c) ? cifry : znamienka) += 1;
    const bool platne =
        cifry > 0 && (znamienka == 0 || (znamienka == 1 && cislo.find('.') != std::string::npos));
    const std::optional<double> hodnota = platne ? CitajReal(cislo) : std::optional<double>();
    if (!hodnota)
        throw Odmietnutie{Miesto(riadok, stlpec) + "„" + std::string(text) +
                          "“ nie je počet vozidiel."};
    if (*hodnota > kRozsahPoctuVozidiel.Max)
        throw Odmietnutie{Miesto(riadok, stlpec) + "počet " + std::string(text) + " je väčší ako " +
                          FormatCele(kRozsahPoctuVozidiel.Max) + "."};
    return *hodnota;
}

MaticaPohybov Citaj(std::string_view obsah, const std::vector<Rameno>& ramena)
{
    if (obsah.substr(0, 3) == "\xEF\xBB\xBF")
        obsah.remove_prefix(3);
    const std::size_t n = ramena.size();
    MaticaPohybov q(n, std::vector<double>(n, 0));
    std::vector<std::vector<int>> kde(n, std::vector<int>(n, 0));
    char oddelovac = 0;
    int cisloRiadku = 0;
    while (!obsah.empty()) {
        const std::size_t koniec = obsah.find('\n');
        const std::string_view riadok = Orez(obsah.substr(0, koniec));
        obsah.remove_prefix(koniec == std::string_view::npos ? obsah.size() : koniec + 1);
        ++cisloRiadku;
        if (riadok.empty())
            continue;
        if (!oddelovac) {
            oddelovac = riadok.find(';') != std::string_view::npos ? ';' : ',';
            const std::vector<std::string_view> hlavicka = Rozdel(riadok, oddelovac);
            for (std::size_t s = 0; s < kStlpce.size(); ++s)
                if (s >= hlavicka.size() || !RovnakeBezVelkosti(hlavicka[s], kStlpce[s]))
                    throw Odmietnutie{"Sčítanie dopravy, riadok " + std::to_string(cisloRiadku) +
                                      ": hlavička má byť z;do;J;O;N;A, chýba v nej stĺpec " +
                                      std::string(kStlpce[s]) + "."};
            if (hlavicka.size() > kStlpce.size())
                throw Odmietnutie{"Sčítanie dopravy, riadok " + std::to_string(cisloRiadku) +
                                  ": hlavička má byť z;do;J;O;N;A, stĺpec „" +
                                  std::string(hlavicka[kStlpce.size()]) + "“ je navyše."};
            continue;
        }
        const std::vector<std::string_view> bunky = Rozdel(riadok, oddelovac);
        if (bunky.size() < kStlpce.size())
            throw Odmietnutie{Miesto(cisloRiadku, bunky.size()) + "chýba."};
        if (bunky.size() > kStlpce.size())
            throw Odmietnutie{"Sčítanie dopravy, riadok " + std::to_string(cisloRiadku) + ": má " +
                              std::to_string(bunky.size()) + " stĺpcov namiesto " +
                              std::to_string(kStlpce.size()) +
                              (oddelovac == ',' ? " (desatinnú čiarku oddeľte bodkočiarkou)" : "") +
                              "."};
        const std::size_t z = IndexRamena(bunky[0], ramena, cisloRiadku, 0);
        const std::size_t d = IndexRamena(bunky[1], ramena, cisloRiadku, 1);
        std::array<double, 4> pocty{};
        for (std::size_t k = 0; k < pocty.size(); ++k)
            pocty[k] = Pocet(bunky[2 + k], oddelovac, cisloRiadku, 2 + k);
        if (kde[z][d])
            throw Odmietnutie{"Sčítanie dopravy, riadok " + std::to_string(cisloRiadku) +
                              ", stĺpec do: pohyb z ramena " + std::to_string(z + 1) +
                              " do ramena " + std::to_string(d + 1) + " je už na riadku " +
                              std::to_string(kde[z][d]) + "."};
        kde[z][d] = cisloRiadku;
        // The matrix holds tenths of a unit vehicle, as its field does.
        const double jv = std::round(PrepocitajNeceleNaJV(pocty).Spolu * 10) / 10;
        if (jv > kRozsahIntenzity.Max)
            throw Odmietnutie{"Sčítanie dopravy, riadok " + std::to_string(cisloRiadku) +
                              ", stĺpec A: pohyb má " + FormatPevne(jv, 1, ",") +
                              " j.v./h, viac ako " + FormatCele(kRozsahIntenzity.Max) + "."};
        q[z][d] = jv;
    }
    if (!oddelovac)
        throw Odmietnutie{"Sčítanie dopravy, riadok 1, stĺpec z: chýba hlavička z;do;J;O;N;A."};
    return q;
}

} // namespace

VysledokScitania CitajScitanie(std::string_view obsah, const std::vector<Rameno>& ramena)
{
    try {
        return Citaj(obsah, ramena);
    } catch (const Odmietnutie& o) {
        return o.sprava;
    }
}

std::string NacitajScitanie(std::string_view obsah, OkruznaKrizovatka& krizovatka)
{
    VysledokScitania v = CitajScitanie(obsah, krizovatka.Ramena);
    if (auto* sprava = std::get_if<std::string>(&v))
        return std::move(*sprava);
    krizovatka.Pohyby = std::move(std::get<MaticaPohybov>(v));
    return {};
}
