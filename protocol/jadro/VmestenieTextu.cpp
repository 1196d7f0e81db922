#include "VmestenieTextu.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr std::string_view kTri = "…";

bool Pokracovaci(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first `pocet` characters of a UTF-8 text, with the blanks they end in
// dropped, then "…".
std::string Zaciatok(std::string_view text, const std::vector<std::size_t>& hranice,
                     std::size_t pocet)
{
    std::string zaciatok(text.substr(0, hranice[pocet]));
    while (!zaciatok.empty() && zaciatok.back() == ' ')
        zaciatok.pop_back();
    return zaciatok + std::string(kTri);
}

} // namespace

VmestenyText VmestiText(std::string_view text, double velkost, double miesto, double najmensia,
                        const MeradloTextu& sirka)
{
    if (text.empty())
        return {{}, velkost};
    const double plna = sirka(text, velkost);
    if (plna <= miesto)
        return {std::string(text), velkost};
    najmensia = std::min(najmensia, velkost);

    // Widths grow almost in proportion to the size; hinting may widen a size a
    // little beyond that, so each candidate is measured.
    const auto spodok = static_cast<long>(std::ceil(najmensia * 10 - 1e-9));
    long desatiny = miesto > 0 ? static_cast<long>(std::floor(velkost * miesto / plna * 10)) : 0;
    desatiny = std::min(desatiny, static_cast<long>(std::floor(velkost * 10)) - 1);
    for (; desatiny >= spodok && desatiny > 0; --desatiny) {
        const double v = static_cast<double>(desatiny) / 10;
        if (sirka(text, v) <= miesto)
            return {std::string(text), v};
    }

    // Byte offsets where each character begins, and the end.
    std::vector<std::size_t> hranice;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!Pokracovaci(text[i]))
            hranice.push_back(i);
    hranice.push_back(text.size());
    const std::size_t znakov = hranice.size() - 1;

    // The longest beginning that fits; the width grows with the length.
    std::size_t od = 0, po = znakov; // fits with `od` characters? try up to `po`
    if (sirka(Zaciatok(text, hranice, 0), najmensia) > miesto)
        return {{}, najmensia};
    while (od < po) {
        const std::size_t stred = (od + po + 1) / 2;
        if (sirka(Zaciatok(text, hranice, stred), najmensia) <= miesto)
            od = stred;
        else
            po = stred - 1;
    }
    return {Zaciatok(text, hranice, od), najmensia};
}
