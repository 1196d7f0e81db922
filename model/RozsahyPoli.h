// The range and decimals of each number field of an assessment: what the main
// window's fields hold and what a file may bring into them.
#pragma once

struct RozsahPola {
    double Min;
    double Max;
    int Desatinne;
};

inline constexpr RozsahPola kRozsahIntenzity{0, 100000, 1}; // Mo, Ma, Me
inline constexpr RozsahPola kRozsahB{0, 1000, 2};
inline constexpr RozsahPola kRozsahKoeficientu{0, 1, 2}; // Beta, Gama
inline constexpr RozsahPola kRozsahChodcov{0, 400, 0};
inline constexpr RozsahPola kRozsahPoctuVozidiel{0, 100000, 0};
