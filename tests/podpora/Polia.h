// Every field of two assessments (or of two sets of results), pair by pair,
// for the comparisons that must not leave one out: `presne` gets the texts and
// integers, which must be equal, and `real` the reals, which a file may round.
#pragma once

#include "Zadanie.h"

template <class Presne, class Real>
void PreKazdePole(const Zadanie& a, const Zadanie& b, Presne&& presne, Real&& real)
{
    presne("Stavba", a.Stavba, b.Stavba);
    presne("Vjazd", a.Vjazd, b.Vjazd);
    presne("Rok", a.Rok, b.Rok);
    presne("Datum", a.Datum, b.Datum);
    presne("Autor", a.Autor, b.Autor);
    presne("VozidlaMo", a.VozidlaMo, b.VozidlaMo);
    presne("VozidlaMa", a.VozidlaMa, b.VozidlaMa);
    presne("VozidlaMe", a.VozidlaMe, b.VozidlaMe);
    real("Mo", a.Mo, b.Mo);
    real("Ma", a.Ma, b.Ma);
    real("Me", a.Me, b.Me);
    real("B", a.B, b.B);
    presne("PruhyOkruhu", a.PruhyOkruhu, b.PruhyOkruhu);
    presne("PruhyVjazdu", a.PruhyVjazdu, b.PruhyVjazdu);
    real("Beta", a.Beta, b.Beta);
    real("Gama", a.Gama, b.Gama);
    presne("Peso", a.Peso, b.Peso);
}

template <class Presne, class Real>
void PreKazdePole(const Vysledky& a, const Vysledky& b, Presne&& presne, Real&& real)
{
    real("Alfa", a.Alfa, b.Alfa);
    real("Kmax", a.Kmax, b.Kmax);
    real("SV", a.SV, b.SV);
    real("SVk", a.SVk, b.SVk);
    real("RK", a.RK, b.RK);
    real("L", a.L, b.L);
    real("Tc", a.Tc, b.Tc);
    presne("Kvalita", a.Kvalita, b.Kvalita);
    real("Kzk", a.Kzk, b.Kzk);
    real("Kep", a.Kep, b.Kep);
}
