#include "FormatCisel.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The longest fixed text of a double (about 310 digits before the point) plus
// the few decimals the program ever shows.
constexpr std::size_t kDlzka = 400;

// A rounded zero carries no sign: "-0,0" would claim a value the text no longer shows.
std::string BezZapornejNuly(std::string text)
{
    if (!text.empty() && text.front() == '-' &&
        text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}

// True when the double lies exactly halfway between two neighbours with
// `desatinne` decimals: then value * 10^d is an odd multiple of 1/2, which
// happens exactly when value * 2^(d+1) is an odd integer.
bool JePresnaPolovica(double hodnota, int desatinne)
{
    const double t = std::ldexp(hodnota, desatinne + 1);
    if (!std::isfinite(t) || std::fabs(t) >= 9007199254740992.0 || t != std::trunc(t))
        return false;
    return std::fmod(t, 2.0) != 0.0;
}

} // namespace

std::string FormatPevne(double hodnota, int desatinne, std::string_view oddelovac)
{
    if (desatinne < 0)
        desatinne = 0;
    std::array<char, kDlzka> buf{};
    std::string text;
    if (JePresnaPolovica(hodnota, desatinne)) {
        // to_chars breaks ties to even; the program's rule is away from zero.
        // |hodnota| * 10^d = |j| * 5^d / 2 with j odd, so the rounded magnitude
        // is (|j| * 5^d + 1) / 2, an integer that fits 64 bits here.
        const double j = std::fabs(std::ldexp(hodnota, desatinne + 1));
        std::uint64_t n = static_cast<std::uint64_t>(j);
        for (int i = 0; i < desatinne; ++i)
            n *= 5;
        n = (n + 1) / 2;
        std::string cifry = std::to_string(n);
        if (cifry.size() <= static_cast<std::size_t>(desatinne))
            cifry.insert(0, static_cast<std::size_t>(desatinne) + 1 - cifry.size(), '0');
        if (desatinne > 0)
            cifry.insert(cifry.size() - static_cast<std::size_t>(desatinne), ".");
        text = (hodnota < 0 ? "-" : "") + cifry;
    } else {
        auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), hodnota,
                                       std::chars_format::fixed, desatinne);
        if (ec != std::errc())
            return "-";
        text.assign(buf.data(), end);
    }
    text = BezZapornejNuly(std::move(text));
    if (const auto bodka = text.find('.'); bodka != std::string::npos)
        text.replace(bodka, 1, oddelovac);
    return text;
}

std::string FormatCele(double hodnota)
{
    // nearbyint rounds in the default mode, to nearest with ties to even.
    const double cele = std::nearbyint(hodnota);
    std::array<char, kDlzka> buf{};
    auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), cele, std::chars_format::fixed, 0);
    if (ec != std::errc())
        return "-";
    return BezZapornejNuly(std::string(buf.data(), end));
}

std::string FormatCele(std::int32_t hodnota)
{
    return std::to_string(hodnota);
}
