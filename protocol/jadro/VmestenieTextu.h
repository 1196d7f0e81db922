// A value text fitted to the room it has: drawn in a smaller size of the same
// font, as little smaller as fits, and only below the smallest size cut with
// "…" at its end. The preview, the printed page and the PDF share the rule.
#pragma once

#include <functional>
#include <string>
#include <string_view>

struct VmestenyText {
    std::string text;
    double velkost; // points
};

// The smallest size a value text is shrunk to before it is cut.
inline constexpr double kNajmensiePismo = 6.0; // points

// Width of a UTF-8 text at a size in points, in the units of the room.
using MeradloTextu = std::function<double(std::string_view text, double velkost)>;

// The text as it stands when it fits `miesto`; otherwise the largest size, in
// tenths of a point and not below `najmensia`, at which it fits, and below that
// the longest beginning that fits with "…" at `najmensia`.
VmestenyText VmestiText(std::string_view text, double velkost, double miesto, double najmensia,
                        const MeradloTextu& sirka);
