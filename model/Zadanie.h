// The one assessment the program works on: its inputs and the results of its
// last computation. Plain data, shared by the computation, the file and the windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Hourly vehicle counts of one flow, in the order J, O, N, A
// (single-track vehicle, passenger car, truck or bus, articulated bus).
using PocetVozidiel = std::array<std::int32_t, 4>;

struct Zadanie {
    // Identification texts, held as UTF-8.
    std::string Stavba;
    std::string Vjazd;
    std::string Rok;
    std::string Datum;
    std::string Autor;
    PocetVozidiel VozidlaMo{};
    PocetVozidiel VozidlaMa{};
    PocetVozidiel VozidlaMe{};
    double Mo = 0; // j.v./h
    double Ma = 0; // j.v./h
    double Me = 0; // j.v./h
    double B = 0;  // m
    // Lane counts 1..3; 0 stands for a list with no item chosen, which only a
    // hand-edited file can bring about.
    int PruhyOkruhu = 1;
    int PruhyVjazdu = 1;
    double Beta = 0;       // 0 = use the default for the lane count
    double Gama = 0;       // 0 = use the default for the lane count
    std::int32_t Peso = 0; // pedestrians per hour
    // An entry of a roundabout whose flows were typed in j.v./h: its vehicle
    // counts are unknown, not 0, and the protocol shows a dash for them.
    bool BezKategorii = false;
};

struct Vysledky {
    double Alfa = 0;
    double Kmax = 0;     // j.v./h
    double SV = 0;       // %
    double SVk = 0;      // %
    double RK = 0;       // j.v./h
    double L = 0;        // m
    double Tc = 0;       // s
    std::string Kvalita; // "A".."F"; empty before any computation
    double Kzk = 0;
    double Kep = 0; // j.v./h
};
