// The typesetting of the roundabout's A4 pages in points: texts fitted to
// their cells and frames, where the summary of the entries and the summary of
// the traffic states set their tables alike.
#pragma once

#include "KresliProtokol.h"
#include "Plocha.h"
#include "VmestenieTextu.h"

#include <string_view>

enum class Zarovnanie { Vlavo, Stred, Vpravo };

class SadzbaStrany {
public:
    static constexpr double kOdsadenie = 3; // between a cell's edge and its text

    explicit SadzbaStrany(Plocha& plocha)
        : p_(plocha)
    {
        p_.NastavPismo(kPismoProtokolu);
    }

    // A text fitted to its cell: shrunk, and cut only below the smallest size.
    // Where the text begins.
    double Bunka(double vlavo, double hore, double sirka, std::string_view text, double velkost,
                 bool tucne, Zarovnanie zarovnanie)
    {
        if (text.empty())
            return vlavo + sirka;
        p_.NastavTucne(tucne);
        const double miesto = sirka - 2 * kOdsadenie;
        const VmestenyText v = VmestiText(text, velkost, miesto, kNajmensiePismo,
                                          [this](std::string_view t, double body) {
                                              p_.NastavVelkost(body);
                                              return p_.SirkaTextu(t);
                                          });
        p_.NastavVelkost(v.velkost);
        double x = vlavo + kOdsadenie;
        if (zarovnanie == Zarovnanie::Vpravo)
            x = vlavo + sirka - kOdsadenie - p_.SirkaTextu(v.text);
        p_.TextVPoli(x, hore + 2, miesto, zarovnanie == Zarovnanie::Stred, v.text);
        return x;
    }

    void Ram(double vlavo, double hore, double sirka, double vyska, int pero)
    {
        p_.NastavPero(pero);
        p_.Obrys(vlavo, hore, sirka, vyska);
    }

private:
    Plocha& p_;
};
