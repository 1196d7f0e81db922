#include "Datum.h"

#include "Platforma.h"

#include <chrono>
#include <ctime>

std::string TextDatumu(const Datum& d)
{
    return std::to_string(d.Den) + ". " + std::to_string(d.Mesiac) + ". " + std::to_string(d.Rok);
}

namespace {

// Leading blanks and the digits after them; nothing when there are none or
// too many for the part of a date.
std::optional<int> PrecitajCast(std::string_view& text, std::size_t najviacCifier)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    int cislo = 0;
    std::size_t cifier = 0;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        // Counting before adding stops a third day digit at once ("123. 1. 2026" fails) and keeps
        // the value within four digits.
        if (++cifier > najviacCifier)
            return std::nullopt;
        cislo = cislo * 10 + (text.front() - '0');
        text.remove_prefix(1);
    }
    if (cifier == 0)
        return std::nullopt;
    return cislo;
}

bool Bodka(std::string_view& text)
{
    if (!text.starts_with('.'))
        return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

// Each part is read from the same shrinking view, so the order day, full stop, month, full stop,
// year is required. Blanks before each part are skipped, which is why "17.12.2026" reads as well.
std::optional<Datum> PrecitajDatum(std::string_view text)
{
    const std::optional<int> den = PrecitajCast(text, 2);
    if (!den || !Bodka(text))
        return std::nullopt;
    const std::optional<int> mesiac = PrecitajCast(text, 2);
    if (!mesiac || !Bodka(text))
        return std::nullopt;
    const std::optional<int> rok = PrecitajCast(text, 4);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    // A year of fewer than four digits, such as "999" or "0999", is refused, and so is any text
    // after the year except blanks.
    if (!rok || *rok < 1000 || !text.empty())
        return std::nullopt;
    const std::chrono::year_month_day d{std::chrono::year(*rok),
                                        std::chrono::month(static_cast<unsigned>(*mesiac)),
                                        std::chrono::day(static_cast<unsigned>(*den))};
    // ok() refuses a day the month lacks, such as 31. 4. or 29. 2. 2027, and a month of 0 or above
    // 12.
    if (!d.ok())
        return std::nullopt;
    return Datum{*rok, *mesiac, *den};
}

Datum Dnes()
{
    const std::time_t teraz = std::time(nullptr);
    const std::tm miestny = MiestnyCas(teraz);
    // tm_year counts from 1900 and tm_mon from 0.
    return {miestny.tm_year + 1900, miestny.tm_mon + 1, miestny.tm_mday};
}

Datum DatumKalendara(std::string_view text)
{
    return PrecitajDatum(text).value_or(Dnes());
}
