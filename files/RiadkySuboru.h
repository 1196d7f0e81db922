// The 37 lines of a ".kr1" file in their order: which field of the assessment
// each holds and as what kind of line. The writer, the reader and the tests all
// walk this one table, so none of them can disagree about the order.
#pragma once

#include "PoliaZadania.h"
#include "Zadanie.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

enum class DruhRiadku {
    Hlavicka, // "*TALVENIX 1.1*", no field behind it
    Text,     // the text as it is, possibly empty
    Cele,     // a 32-bit integer
    Real,     // the 23-character real of CislaSuboru.h
    Vozidla,  // four integer lines, J, O, N, A
    Pruhy,    // a lane count as its list index: count - 1, -1 for none
};

constexpr int PocetRiadkov(DruhRiadku druh)
{
    return druh == DruhRiadku::Vozidla ? 4 : 1;
}

// The field a line holds, a member of the inputs or of the results; the header
// holds none. The lane counts and Peso are both 32-bit members of Zadanie.
using PoleRiadku = std::variant<std::monostate, std::string Zadanie::*, std::string Vysledky::*,
                                std::int32_t Zadanie::*, PocetVozidiel Zadanie::*,
                                double Zadanie::*, double Vysledky::*>;

struct RiadokSuboru {
    int cislo; // the (first) line, counted from 1
    DruhRiadku druh;
    const char* meno; // the field's name in the code
    PoleRiadku pole;
};

// clang-format off
inline constexpr std::array kRiadkySuboru{
    RiadokSuboru{ 1, DruhRiadku::Hlavicka, "Hlavicka",    std::monostate{}},
    RiadokSuboru{ 2, DruhRiadku::Text,     "Stavba",      &Zadanie::Stavba},
    RiadokSuboru{ 3, DruhRiadku::Text,     "Vjazd",       &Zadanie::Vjazd},
    RiadokSuboru{ 4, DruhRiadku::Text,     "Rok",         &Zadanie::Rok},
    RiadokSuboru{ 5, DruhRiadku::Text,     "Datum",       &Zadanie::Datum},
    RiadokSuboru{ 6, DruhRiadku::Text,     "Autor",       &Zadanie::Autor},
    RiadokSuboru{ 7, DruhRiadku::Vozidla,  "VozidlaMo",   &Zadanie::VozidlaMo},
    RiadokSuboru{11, DruhRiadku::Real,     "Mo",          &Zadanie::Mo},
    RiadokSuboru{12, DruhRiadku::Vozidla,  "VozidlaMa",   &Zadanie::VozidlaMa},
    RiadokSuboru{16, DruhRiadku::Real,     "Ma",          &Zadanie::Ma},
    RiadokSuboru{17, DruhRiadku::Vozidla,  "VozidlaMe",   &Zadanie::VozidlaMe},
    RiadokSuboru{21, DruhRiadku::Real,     "Me",          &Zadanie::Me},
    RiadokSuboru{22, DruhRiadku::Real,     "B",           &Zadanie::B},
    RiadokSuboru{23, DruhRiadku::Pruhy,    "PruhyOkruhu", &Zadanie::PruhyOkruhu},
    RiadokSuboru{24, DruhRiadku::Real,     "Beta",        &Zadanie::Beta},
    RiadokSuboru{25, DruhRiadku::Pruhy,    "PruhyVjazdu", &Zadanie::PruhyVjazdu},
    RiadokSuboru{26, DruhRiadku::Real,     "Gama",        &Zadanie::Gama},
    RiadokSuboru{27, DruhRiadku::Cele,     "Peso",        &Zadanie::Peso},
    RiadokSuboru{28, DruhRiadku::Real,     "Alfa",        &Vysledky::Alfa},
    RiadokSuboru{29, DruhRiadku::Real,     "Kmax",        &Vysledky::Kmax},
    RiadokSuboru{30, DruhRiadku::Real,     "SV",          &Vysledky::SV},
    RiadokSuboru{31, DruhRiadku::Real,     "SVk",         &Vysledky::SVk},
    RiadokSuboru{32, DruhRiadku::Real,     "RK",          &Vysledky::RK},
    // t_c before L, the reverse of the results grid.
    RiadokSuboru{33, DruhRiadku::Real,     "Tc",          &Vysledky::Tc},
    RiadokSuboru{34, DruhRiadku::Real,     "L",           &Vysledky::L},
    RiadokSuboru{35, DruhRiadku::Text,     "Kvalita",     &Vysledky::Kvalita},
    RiadokSuboru{36, DruhRiadku::Real,     "Kzk",         &Vysledky::Kzk},
    RiadokSuboru{37, DruhRiadku::Real,     "Kep",         &Vysledky::Kep},
};
// clang-format on

inline constexpr int kPocetRiadkovSuboru = 37;

// Calls f(riadok, clen) for every line that holds a field, in the file's order,
// with clen the member pointer of the field's own type.
template <class F>
constexpr void PreKazdyRiadok(F&& f)
{
    for (const RiadokSuboru& riadok : kRiadkySuboru)
        std::visit(
            [&](auto clen) {
                if constexpr (!std::is_same_v<decltype(clen), std::monostate>)
                    f(riadok, clen);
            },
            riadok.pole);
}

// The field clen of an assessment held as its two parts, const or not.
template <class Z, class V, class T>
constexpr auto& Hodnota(Z& zadanie, V&, T Zadanie::*clen)
{
    return zadanie.*clen;
}

template <class Z, class V, class T>
constexpr auto& Hodnota(Z&, V& vysledky, T Vysledky::*clen)
{
    return vysledky.*clen;
}

namespace detail {

constexpr bool SediDruh(DruhRiadku druh, std::monostate)
{
    return druh == DruhRiadku::Hlavicka;
}

template <class T, class C>
constexpr bool SediDruh(DruhRiadku druh, T C::*)
{
    if constexpr (std::is_same_v<T, std::string>)
        return druh == DruhRiadku::Text;
    else if constexpr (std::is_same_v<T, double>)
        return druh == DruhRiadku::Real;
    else if constexpr (std::is_same_v<T, PocetVozidiel>)
        return druh == DruhRiadku::Vozidla;
    else
        return druh == DruhRiadku::Cele || druh == DruhRiadku::Pruhy;
}

// The lines follow one another from the header to line 37, and every kind
// holds a field of the type it is written from.
constexpr bool TabulkaSedi()
{
    int dalsi = 1;
    for (const RiadokSuboru& r : kRiadkySuboru) {
        if (r.cislo != dalsi ||
            !std::visit([&](auto clen) { return SediDruh(r.druh, clen); }, r.pole))
            return false;
        dalsi += PocetRiadkov(r.druh);
    }
    return kRiadkySuboru.front().druh == DruhRiadku::Hlavicka && dalsi == kPocetRiadkovSuboru + 1;
}

// Every number field of the field table is on the line the table names.
constexpr bool PoliaNaSvojichRiadkoch()
{
    for (const PoleZadania& p : kPoliaZadania) {
        if (p.Riadok == 0)
            continue;
        bool sedi = false;
        for (const RiadokSuboru& r : kRiadkySuboru)
            if (std::string_view(r.meno) == p.meno)
                sedi = r.cislo == p.Riadok;
        if (!sedi)
            return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::TabulkaSedi());
static_assert(detail::PoliaNaSvojichRiadkoch());
