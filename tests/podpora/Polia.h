// Every field of two assessments (or of two sets of results), pair by pair in
// the order of the file's lines, for the comparisons that must not leave one
// out: `presne` gets the texts and integers, which must be equal, and `real`
// the reals, which a file may round.
#pragma once

#include "RiadkySuboru.h"
#include "Zadanie.h"

#include <type_traits>

template <class Cast, class Presne, class Real>
void PreKazdePoleCasti(const Cast& a, const Cast& b, Presne& presne, Real& real)
{
    PreKazdyRiadok([&]<class T, class C>(const RiadokSuboru& riadok, T C::*clen) {
        if constexpr (std::is_same_v<C, Cast>) {
            if constexpr (std::is_same_v<T, double>)
                real(riadok.meno, a.*clen, b.*clen);
            else
                presne(riadok.meno, a.*clen, b.*clen);
        }
    });
}

template <class Presne, class Real>
void PreKazdePole(const Zadanie& a, const Zadanie& b, Presne&& presne, Real&& real)
{
    PreKazdePoleCasti(a, b, presne, real);
}

template <class Presne, class Real>
void PreKazdePole(const Vysledky& a, const Vysledky& b, Presne&& presne, Real&& real)
{
    PreKazdePoleCasti(a, b, presne, real);
}
