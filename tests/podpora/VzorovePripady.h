// The computation's worked examples: the inputs as the fields hold them and the
// grid rows they give. The core's computation, the window and the command line
// are each checked against this one table.
#pragma once

#include "Zadanie.h"

#include <array>
#include <vector>

// Number fields hold 32-bit floats; the computation sees them widened.
inline double Pole(double x)
{
    // Rounds through float as a field would, e.g. 900.1 becomes the nearest float, so the expected
    // rows belong to the widened input.
    return static_cast<double>(static_cast<float>(x));
}

// Only the four numbers pass through Pole. The lane counts default to one, and every other field
// keeps what a default Zadanie holds.
inline Zadanie Vstup(double mo, double ma, double me, double b, int pruhyOkruhu = 1,
                     int pruhyVjazdu = 1)
{
    Zadanie z;
    z.Mo = Pole(mo);
    z.Ma = Pole(ma);
    z.Me = Pole(me);
    z.B = Pole(b);
    z.PruhyOkruhu = pruhyOkruhu;
    z.PruhyVjazdu = pruhyVjazdu;
    return z;
}

// A named case: the input and up to ten expected grid texts in row order.
struct VzorovyPripad {
    const char* nazov;
    Zadanie zadanie;
    // Expected grid texts with a comma; nullptr leaves a row unchecked.
    std::array<const char*, 10> riadky;
};

// Takes z by value, so it wraps a Vstup(...) call and returns a changed copy. The coefficients are
// rounded through float like the other number fields.
inline Zadanie SKoeficientmi(Zadanie z, double beta, double gama)
{
    z.Beta = Pole(beta);
    z.Gama = Pole(gama);
    return z;
}

// Peso is set as given: it is an integer and no float rounding applies.
inline Zadanie SChodcami(Zadanie z, int peso)
{
    z.Peso = peso;
    return z;
}

// clang-format off
inline const std::vector<VzorovyPripad>& VzorovePripady()
{
    // Built once, on the first call; the returned reference stays valid for the whole run. Rows
    // that list fewer than ten texts, such as "b_9", leave the rest as nullptr, unchecked.
    static const std::vector<VzorovyPripad> pripady{

    VzorovyPripad{"zakladny", Vstup(600, 300, 400, 15),
        {"0,350", "900,0", "44,44", "66,67", "500,0", "4,67", "7,0", "A", "1,000", "900,0"}},
    VzorovyPripad{"me650_B", Vstup(600, 300, 650, 15),
        {nullptr, nullptr, nullptr, nullptr, "250,0", nullptr, "13,8", "B", nullptr, nullptr}},
    VzorovyPripad{"me750_C", Vstup(600, 300, 750, 15),
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "23,8", "C", nullptr, nullptr}},
    VzorovyPripad{"me800_D", Vstup(600, 300, 800, 15),
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "35,6", "D", nullptr, nullptr}},
    VzorovyPripad{"me840_E", Vstup(600, 300, 840, 15),
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "54,3", "E", nullptr, nullptr}},
    VzorovyPripad{"me900_rovnaKmax", Vstup(600, 300, 900, 15),
        {nullptr, "900,0", "100,00", nullptr, "0,0", nullptr, "80,0", "E", nullptr, nullptr}},
    VzorovyPripad{"me900_1_F", Vstup(600, 300, 900.1, 15),
        {nullptr, nullptr, nullptr, nullptr, "-0,1", nullptr, "80,0", "F", nullptr, nullptr}},
    VzorovyPripad{"rezerva_tesne_pod_nulou", Vstup(1000, 100, 877.8, 30, 2, 1),
        {"0,000", "877,8", "100,00", nullptr, "-0,0", nullptr, nullptr, "F", nullptr, nullptr}},
    VzorovyPripad{"pretazeny", Vstup(1200, 200, 600, 10),
        {"0,558", "387,4", "154,88", "114,17", "-212,6", "80,00", "80,0", "F", "1,000", "387,4"}},
    VzorovyPripad{"dvojpruhovy", Vstup(800, 400, 500, 25, 2, 2),
        {"0,100", "966,7", "33,62", "57,22", "466,7", "6,39", "7,7", "A", "1,000", "966,7"}},
    VzorovyPripad{"zadane_koeficienty", SKoeficientmi(Vstup(700, 300, 350, 20), 0.9, 0.8),
        {"0,142", "902,2", "31,03", nullptr, nullptr, nullptr, "6,5", "A", nullptr, nullptr}},
    VzorovyPripad{"bez_vjazdu", SChodcami(Vstup(400, 200, 0, 30), 400),
        {"0,000", "1162,2", "-", "-", "-", "-", "-", "-", "-", "-"}},
    VzorovyPripad{"trojpruhovy_vjazd", Vstup(600, 300, 400, 15, 1, 3),
        {"0,350", "900,0", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "-", "-"}},
    VzorovyPripad{"chodci_jednopruhovy", SChodcami(Vstup(600, 300, 600, 15), 250),
        {nullptr, "900,0", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "0,947", "852,7"}},
    VzorovyPripad{"b_27_5", Vstup(600, 300, 400, 27.5), {"0,050"}},
    VzorovyPripad{"b_28", Vstup(600, 300, 400, 28), {"0,000"}},
    VzorovyPripad{"b_9", Vstup(600, 300, 400, 9), {"0,600"}},
    VzorovyPripad{"b_21", Vstup(600, 300, 400, 21), {"0,100"}}
    };
    return pripady;
}
// clang-format on
