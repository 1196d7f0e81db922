// Who made the program and where to find it: the texts the logo, the manual,
// the terms of use, the protocol footer and the newer-version message share.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kNazovProgramu = "TALVENIX";
inline constexpr std::string_view kVyrobca = "Tím TALVENIX";
inline constexpr std::string_view kWebVyrobcu = "www.talvenix.sk";
inline constexpr std::string_view kEmailVyrobcu = "info@talvenix.sk";
// The contact block of the terms of use: firm, person, postal address in two
// lines, e-mail, telephone, mobile telephone.
inline constexpr std::string_view kKontaktVyrobcu[] = {
    "Tím TALVENIX",       "Vývojári programu TALVENIX", "Okružná 1",
    "000 00  Križovatka", "e-mail: info@talvenix.sk",   "tel.: neuvedený",
    "mobil: neuvedený",
};
// The credit line under the protocol.
inline constexpr std::string_view kKreditVyrobcu = "© Tím TALVENIX";

// "www.x.sk" becomes "w w w . x . s k", as the logo and the protocol show it.
inline std::string Rozriedeny(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (!out.empty())
            out += ' ';
        out += c;
    }
    return out;
}
