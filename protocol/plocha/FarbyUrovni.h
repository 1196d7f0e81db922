// The colours of the quality levels A to F wherever a level is coloured: the
// reserve chart's bands and the roundabout's picture, pale so that black text
// stays readable on them.
#pragma once

#include <array>
#include <string_view>

struct Farba {
    unsigned char r = 0, g = 0, b = 0;
    bool operator==(const Farba&) const = default;
};

inline constexpr std::array<Farba, 6> kFarbyUrovni{{{198, 239, 196},
                                                    {226, 244, 186},
                                                    {255, 244, 179},
                                                    {255, 221, 170},
                                                    {255, 196, 170},
                                                    {240, 160, 160}}};

// The colour of a level "A" to "F"; an empty or unknown level takes A's.
constexpr Farba FarbaUrovne(std::string_view kvalita)
{
    if (kvalita.empty() || kvalita.front() < 'A' || kvalita.front() > 'F')
        return kFarbyUrovni[0];
    return kFarbyUrovni[static_cast<std::size_t>(kvalita.front() - 'A')];
}
