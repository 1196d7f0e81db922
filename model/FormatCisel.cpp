#include "FormatCisel.h"

#include "PoliaZadania.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The longest fixed text of a double (about 310 digits before the point) plus
// the few decimals the program ever shows.
constexpr std::size_t kDlzka = 400;

// A negative value keeps its "-" also when it rounds to zero: a reserve of
// -0,02 reads "-0,0", not as a reserve that is just met. A zero, even the
// double's negative zero, is written without a sign.
double BezZapornejNuly(double hodnota)
{
    return hodnota == 0 ? 0.0 : hodnota;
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

// Digits of `n` with the separator before the last `desatinne` of them, made
// in place: a short text then needs no memory of its own.
std::string SOddelovacom(bool zaporne, std::uint64_t n, int desatinne, std::string_view oddelovac)
{
    const auto d = static_cast<std::size_t>(desatinne);
    // Room in front for the zeros that give a fraction its digit before the point.
    char buf[64];
    char* cifry = buf + 40;
    auto pocet = static_cast<std::size_t>(std::to_chars(cifry, buf + sizeof buf, n).ptr - cifry);
    while (pocet <= d && cifry > buf) {
        *--cifry = '0';
        ++pocet;
    }
    const std::size_t oddelenie = d > 0 ? oddelovac.size() : 0;
    std::string text(static_cast<std::size_t>(zaporne) + pocet + oddelenie, '-');
    char* p = text.data() + static_cast<std::size_t>(zaporne);
    p = std::copy_n(cifry, pocet - d, p);
    p = std::copy_n(oddelovac.data(), oddelenie, p);
    std::copy_n(cifry + (pocet - d), d, p);
    return text;
}

// The rare values past the common case, through their decimal expansion.
[[gnu::noinline]] std::string PevneCezRozvoj(double hodnota, int desatinne,
                                             std::string_view oddelovac)
{
    std::array<char, kDlzka> buf;
    std::string text;
    if (JePresnaPolovica(hodnota, desatinne)) {
        // to_chars breaks ties to even; the program's rule is away from zero.
        // |hodnota| * 10^d = |j| * 5^d / 2 with j odd, so the rounded magnitude
        // is (|j| * 5^d + 1) / 2, an integer that fits 64 bits here.
        const double j = std::fabs(std::ldexp(hodnota, desatinne + 1));
        std::uint64_t n = static_cast<std::uint64_t>(j);
        for (int i = 0; i < desatinne; ++i)
            n *= 5;
        return SOddelovacom(hodnota < 0, (n + 1) / 2, desatinne, oddelovac);
    }
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), hodnota,
                                   std::chars_format::fixed, desatinne);
    if (ec != std::errc())
        return "-";
    text.assign(buf.data(), end);
    if (const auto bodka = text.find('.'); bodka != std::string::npos)
        text.replace(bodka, 1, oddelovac);
    return text;
}

} // namespace

std::string FormatPevne(double hodnota, int desatinne, std::string_view oddelovac)
{
    if (desatinne < 0)
        desatinne = 0;
    hodnota = BezZapornejNuly(hodnota);
    // The common case, without going through decimal expansion: with a 64-bit
    // mantissa, |value| * 10^d is exact for d <= 4 (10^d = 5^d * 2^d and 5^4
    // needs 10 bits), and below 2^62 adding the half is exact too, so the
    // truncation rounds the exact value half away from zero.
    if constexpr (std::numeric_limits<long double>::digits >= 64) {
        constexpr long double kMocniny[] = {1, 10, 100, 1000, 10000};
        if (desatinne <= 4 && std::fabs(hodnota) < 1e14) {
            const long double y =
                std::fabs(static_cast<long double>(hodnota)) * kMocniny[desatinne];
            const auto n = static_cast<std::uint64_t>(y + 0.5L);
            return SOddelovacom(hodnota < 0, n, desatinne, oddelovac);
        }
    }
    return PevneCezRozvoj(hodnota, desatinne, oddelovac);
}

std::string FormatCele(double hodnota)
{
    // nearbyint rounds in the default mode, to nearest with ties to even; a
    // negative value that rounds to zero gives -0, which to_chars writes "-0".
    const double cele = std::nearbyint(BezZapornejNuly(hodnota));
    std::array<char, kDlzka> buf;
    auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), cele, std::chars_format::fixed, 0);
    if (ec != std::errc())
        return "-";
    return std::string(buf.data(), end);
}

std::string FormatCele(std::int32_t hodnota)
{
    return std::to_string(hodnota);
}

namespace {

struct TvaryVeliciny {
    Velicina velicina;
    TvarCisla mriezka;
    TvarCisla protokol;
};

constexpr TvarCisla Pevne(int desatinne)
{
    return {desatinne, false};
}
constexpr TvarCisla kCele{0, true};

// The inputs are written with the decimals their fields show.
constexpr int kIntenzita = PoleZ(Pole::Mo).Zobrazene;
constexpr int kB = PoleZ(Pole::B).Zobrazene;

// The grid shows the capacities, the reserve and the waiting time with one
// decimal; the protocol rounds them to whole vehicles and seconds.
// clang-format off
constexpr TvaryVeliciny kTvary[] = {
    {Velicina::Vozidla,   kCele,     kCele},
    {Velicina::Intenzita, Pevne(kIntenzita), Pevne(kIntenzita)},
    {Velicina::B,         Pevne(kB), Pevne(kB)},
    {Velicina::Pruhy,     kCele,     kCele},
    {Velicina::Chodci,    kCele,     kCele},
    {Velicina::Alfa,      Pevne(3),  Pevne(3)},
    {Velicina::Beta,      Pevne(3),  Pevne(3)},
    {Velicina::Gama,      Pevne(3),  Pevne(3)},
    {Velicina::Kzk,       Pevne(3),  Pevne(3)},
    {Velicina::Kmax,      Pevne(1),  kCele},
    {Velicina::SV,        Pevne(2),  Pevne(2)},
    {Velicina::SVk,       Pevne(2),  Pevne(2)},
    {Velicina::RK,        Pevne(1),  kCele},
    {Velicina::L,         Pevne(2),  Pevne(2)},
    {Velicina::Tc,        Pevne(1),  kCele},
    {Velicina::Kep,       Pevne(1),  kCele},
};
// clang-format on

} // namespace

TvarCisla TvarVeliciny(Velicina velicina, Vystup vystup)
{
    // The table lists the quantities in their order, so the row is found at once.
    if (const auto i = static_cast<std::size_t>(velicina);
        i < std::size(kTvary) && kTvary[i].velicina == velicina)
        return vystup == Vystup::Mriezka ? kTvary[i].mriezka : kTvary[i].protokol;
    for (const TvaryVeliciny& t : kTvary)
        if (t.velicina == velicina)
            return vystup == Vystup::Mriezka ? t.mriezka : t.protokol;
    return Pevne(0);
}

std::string FormatVeliciny(Velicina velicina, double hodnota, Vystup vystup,
                           std::string_view oddelovac)
{
    const TvarCisla tvar = TvarVeliciny(velicina, vystup);
    return tvar.cele ? FormatCele(hodnota) : FormatPevne(hodnota, tvar.desatinne, oddelovac);
}

namespace {

// The length of the blank that starts `text`, or 0: a blank, a no-break
// space (U+00A0) or a narrow no-break space (U+202F).
std::size_t DlzkaMedzery(std::string_view text)
{
    if (text.starts_with(' ') || text.starts_with('\t'))
        return 1;
    if (text.starts_with("\xC2\xA0"))
        return 2;
    if (text.starts_with("\xE2\x80\xAF"))
        return 3;
    return 0;
}

bool JeCifra(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<double> PrecitajCislo(std::string_view text, bool cele)
{
    while (const std::size_t n = DlzkaMedzery(text))
        text.remove_prefix(n);
    for (bool skratene = true; skratene;) {
        skratene = false;
        for (std::size_t n = 1; n <= 3; ++n)
            if (text.size() >= n && DlzkaMedzery(text.substr(text.size() - n)) == n) {
                text.remove_suffix(n);
                skratene = true;
                break;
            }
    }
    std::string cislo;
    std::size_t i = 0;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-')
            cislo += '-';
        i = 1;
    }
    bool cifra = false;
    bool oddelovac = false;
    while (i < text.size()) {
        const char c = text[i];
        if (JeCifra(c)) {
            cislo += c;
            cifra = true;
            ++i;
        } else if (c == ',' || c == '.') {
            if (cele || oddelovac)
                return std::nullopt;
            oddelovac = true;
            cislo += '.';
            ++i;
        } else if (const std::size_t n = DlzkaMedzery(text.substr(i))) {
            // Grouping stands only between two digits.
            if (i == 0 || !JeCifra(text[i - 1]) || i + n >= text.size() || !JeCifra(text[i + n]))
                return std::nullopt;
            i += n;
        } else {
            return std::nullopt;
        }
    }
    if (!cifra)
        return std::nullopt;
    double hodnota = 0;
    const char* koniec = cislo.data() + cislo.size();
    const auto [kde, chyba] =
        std::from_chars(cislo.data(), koniec, hodnota, std::chars_format::fixed);
    if (chyba != std::errc{} || kde != koniec || !std::isfinite(hodnota))
        return std::nullopt;
    return hodnota;
}
