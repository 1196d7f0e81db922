#include "CislaSuboru.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int kCifry = 16;

// A double's exact decimal expansion has at most 767 significant digits.
constexpr int kPresnost = 780;

// The digits of the largest double, cut after the 16th: rounding them up would
// give a text that no double can hold.
constexpr std::string_view kNajvacsieCifry = "1797693134862315";

// A power of ten read from the file. Below a power of ten the written digits
// are ten times finer than above it, so the double nearest to it may lie below
// and be written as 9.999999999999999 of the next lower power (1E-11, 1E23):
// a file opened and saved unchanged would change. The neighbour above, no
// further from the value than the file's 16 digits tell, is written as the
// power of ten again.
double MocninaDesiatich(double kladna)
{
    if (kladna == 0 || ZapisReal(kladna)[1] != '9')
        return kladna;
    const double vyssia = std::nextafter(kladna, std::numeric_limits<double>::infinity());
    return ZapisReal(vyssia).compare(1, 17, "1.000000000000000") == 0 ? vyssia : kladna;
}

// First 17 significant digits of |hodnota| exactly as its decimal expansion
// holds them, and the decimal exponent of the first one. to_chars rounds at the
// precision asked for, so the digits are asked for with room to spare; only when
// everything past the 17th digit came out as zeros could a carry have changed
// the 17th, and then the whole expansion is asked for.
struct Rozvoj {
    std::array<char, kCifry + 1> cifry;
    int exponent;
};

Rozvoj PresneCifry(double kladna)
{
    std::array<char, kPresnost + 16> buf{};
    auto napis = [&](int presnost) {
        auto [koniec, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), kladna,
                                          std::chars_format::scientific, presnost);
        (void)ec; // the buffer holds every precision asked for
        return koniec;
    };
    constexpr int kRychla = 24;
    const char* koniec = napis(kRychla);
    bool nulyZa17 = true;
    for (int i = kCifry + 2; i <= kRychla + 1; ++i) // buf[0] digit, buf[1] '.'
        nulyZa17 = nulyZa17 && buf[static_cast<std::size_t>(i)] == '0';
    if (nulyZa17)
        koniec = napis(kPresnost);

    Rozvoj r{};
    r.cifry[0] = buf[0];
    for (int i = 1; i <= kCifry; ++i)
        r.cifry[static_cast<std::size_t>(i)] = buf[static_cast<std::size_t>(i + 1)];
    const char* e = buf.data();
    while (e != koniec && *e != 'e')
        ++e;
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), koniec, exponent);
    r.exponent = exponent;
    return r;
}

} // namespace

std::string ZapisReal(double hodnota)
{
    if (std::isnan(hodnota))
        hodnota = 0;
    else if (std::isinf(hodnota))
        hodnota = std::copysign(std::numeric_limits<double>::max(), hodnota);

    std::string out(23, '0');
    out[0] = hodnota < 0 ? '-' : ' ';
    out[2] = '.';
    out[18] = 'E';
    out[19] = '+';
    if (hodnota == 0)
        return out;

    Rozvoj r = PresneCifry(std::fabs(hodnota));
    std::string cifry(r.cifry.data(), kCifry);
    if (r.cifry[kCifry] >= '5') {
        int i = kCifry - 1;
        while (i >= 0 && cifry[static_cast<std::size_t>(i)] == '9')
            cifry[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++cifry[static_cast<std::size_t>(i)];
        } else {
            cifry[0] = '1';
            ++r.exponent;
        }
    }
    if (r.exponent > 308 || (r.exponent == 308 && cifry > kNajvacsieCifry)) {
        cifry = kNajvacsieCifry;
        r.exponent = 308;
    }

    out[1] = cifry[0];
    out.replace(3, kCifry - 1, cifry, 1, kCifry - 1);
    if (r.exponent < 0)
        out[19] = '-';
    const int e = std::abs(r.exponent);
    out[20] = static_cast<char>('0' + e / 100);
    out[21] = static_cast<char>('0' + e / 10 % 10);
    out[22] = static_cast<char>('0' + e % 10);
    return out;
}

std::string ZapisCele(std::int32_t hodnota)
{
    return std::to_string(hodnota);
}

std::optional<double> CitajReal(std::string_view text)
{
    std::size_t i = 0;
    const bool zaporne = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        ++i;
    const std::size_t zaciatok = i; // the sign-less number that from_chars reads

    // Mantissa: digits with at most one full stop, at least one digit.
    std::size_t pocetCifier = 0;
    std::size_t celeCifry = 0;                         // digits before the full stop
    std::size_t prvaNenulova = std::string_view::npos; // among all mantissa digits
    bool dalsiaNenulova = false;                       // a nonzero digit after the first one
    bool bodka = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (JeCifra(c)) {
            if (c != '0') {
                if (prvaNenulova == std::string_view::npos)
                    prvaNenulova = pocetCifier;
                else
                    dalsiaNenulova = true;
            }
            ++pocetCifier;
            if (!bodka)
                ++celeCifry;
        } else if (c == '.' && !bodka) {
            bodka = true;
        } else {
            break;
        }
    }
    if (pocetCifier == 0)
        return std::nullopt;

    long long exponent = 0;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E')
            return std::nullopt;
        ++i;
        bool zapornyExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            zapornyExponent = text[i++] == '-';
        if (i == text.size())
            return std::nullopt;
        for (; i < text.size(); ++i) {
            if (!JeCifra(text[i]))
                return std::nullopt;
            // Far beyond any double either way; stop growing.
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (zapornyExponent)
            exponent = -exponent;
    }

    if (prvaNenulova == std::string_view::npos)
        return zaporne ? -0.0 : 0.0;

    double hodnota = 0;
    const auto [koniec, ec] =
        std::from_chars(text.data() + zaciatok, text.data() + text.size(), hodnota);
    if (ec == std::errc() && koniec == text.data() + text.size()) {
        if (!dalsiaNenulova)
            hodnota = MocninaDesiatich(hodnota);
        return zaporne ? -hodnota : hodnota;
    }
    if (ec != std::errc::result_out_of_range)
        return std::nullopt;
    // Out of range: a value of 1 or more overflowed, a smaller one underflowed.
    const long long mocnina =
        static_cast<long long>(celeCifry) - 1 - static_cast<long long>(prvaNenulova) + exponent;
    if (mocnina >= 0)
        return std::nullopt;
    return zaporne ? -0.0 : 0.0;
}

std::optional<std::int32_t> CitajCele(std::string_view text)
{
    const std::size_t znamienko = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (text.size() == znamienko)
        return std::nullopt;
    for (std::size_t i = znamienko; i < text.size(); ++i)
        if (!JeCifra(text[i]))
            return std::nullopt;
    // from_chars takes a minus but no plus.
    if (text[0] == '+')
        text.remove_prefix(1);
    std::int32_t hodnota = 0;
    const auto [koniec, ec] = std::from_chars(text.data(), text.data() + text.size(), hodnota);
    if (ec != std::errc() || koniec != text.data() + text.size())
        return std::nullopt;
    return hodnota;
}
