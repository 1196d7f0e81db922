// Sample assessments the tests and benchmarks share. A test that needs its own
// variation starts from one of these and changes the fields it is about.
#pragma once

#include "OkruznaKrizovatka.h"
#include "StavyDopravy.h"
#include "Zadanie.h"

#include <string>
#include <vector>

// The inputs of the method's first worked example; everything else is left
// as a new assessment has it.
inline Zadanie PrikladMetody()
{
    Zadanie z;
    z.Mo = 600;
    z.Ma = 300;
    z.Me = 400;
    z.B = 15;
    return z;
}

// An assessment with a distinct value in every field, so that an item shown in
// the wrong place cannot pass for another.
inline Zadanie PrikladProtokolu()
{
    Zadanie z;
    z.Stavba = "Okružná križovatka Ľubochňa";
    z.Vjazd = "Vjazd č. 2 od Ružomberka";
    z.Rok = "2030";
    z.Datum = "17.12.2026";
    z.Autor = "Ing. Ďurčová";
    z.VozidlaMo = {12, 340, 25, 3};
    z.VozidlaMa = {5, 210, 14, 0};
    z.VozidlaMe = {8, 295, 31, 2};
    z.Mo = 412.5;
    z.Ma = 255;
    z.Me = 398;
    z.B = 12.5;
    z.PruhyOkruhu = 2;
    z.PruhyVjazdu = 1;
    z.Beta = 0.7;
    z.Gama = 1;
    z.Peso = 100;
    return z;
}

// Results for PrikladProtokolu, again distinct in every field.
inline Vysledky VysledkyProtokolu()
{
    Vysledky v;
    v.Alfa = 0.345;
    v.Kmax = 987.6;
    v.SV = 40.3;
    v.SVk = 55.56;
    v.RK = 589.6;
    v.L = 7.125; // exact in binary: rounds half away from zero to 7.13
    v.Tc = 4.4;
    v.Kvalita = "B";
    v.Kzk = 0.85;
    v.Kep = 839.46;
    return v;
}

// A busy entry with two lanes on the ring and at the entry and pedestrians:
// every step of the computation has work to do. The intensities are what the
// edits hold, widened from their 32-bit floats.
inline Zadanie PrikladDvojpruhovy()
{
    Zadanie z;
    z.Mo = 1200.0f;
    z.Ma = 200.0f;
    z.Me = 600.0f;
    z.B = 10.0f;
    z.PruhyOkruhu = 2;
    z.PruhyVjazdu = 2;
    z.Peso = 250;
    return z;
}

// A roundabout of `n` arms (3 to 8) with a movement in every cell, each entry
// computable: the pages of its protocol, compared and validated.
inline OkruznaKrizovatka SkusobnaKrizovatka(int n, const std::string& stavba)
{
    static const char* const kNazvy[] = {
        "Vjazd od Martina", "Centrum",   "Vjazd od Bytče",   "Rajec",
        "Letisko",          "Nemocnica", "Obchodné centrum", "Stanica"};
    OkruznaKrizovatka o;
    o.Stavba = stavba;
    o.Spracoval = "Ing. Ďurčová";
    o.Datum = "17. 12. 2026";
    o.Rok = "2035";
    for (int i = 0; i < n; ++i)
        o.Ramena.push_back({kNazvy[i], 15.0 + i, 1 + (i == 2), 1 + (i == 3) * 2, 0, 0, 40 * i});
    o.Pohyby.assign(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(n)));
    for (std::size_t k = 0; k < o.Pohyby.size(); ++k)
        for (std::size_t j = 0; j < o.Pohyby.size(); ++j)
            o.Pohyby[k][j] = k == j ? 5 : 40.5 + 23.0 * static_cast<double>((k * 3 + j * 5) % 7);
    return o;
}

// A study of that roundabout in four traffic states: the morning and the
// afternoon peak counted in 2026, and each grown by 1,5 % a year to 2046.
inline ProjektKrizovatky SkusobnaStudia(int n, const std::string& stavba)
{
    const OkruznaKrizovatka o = SkusobnaKrizovatka(n, stavba);
    ProjektKrizovatky p = ProjektJednehoStavu(o, "Ranná špička 2026", 2026);
    PridajStav(p, "Popoludňajšia špička 2026", 2026);
    // The afternoon runs the other way round, a little lighter.
    for (std::size_t k = 0; k < o.Pohyby.size(); ++k)
        for (std::size_t j = 0; j < o.Pohyby.size(); ++j)
            p.Stavy[1].Pohyby[k][j] = o.Pohyby[j][k] * 0.8;
    p.Stavy[1].Chodci = std::vector<std::int32_t>(o.Ramena.size(), 60);
    OdvodStav(p, "Ranná špička 2046", 0, 1.5, 2046);
    OdvodStav(p, "Popoludňajšia špička 2046", 1, 1.5, 2046);
    return p;
}
