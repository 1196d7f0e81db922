// Dates as the user reads them, the Slovak way ("17. 12. 2026") whatever the
// locale: in the date field, and so on the protocol, the PDF and in the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Datum {
    int Rok = 0;
    int Mesiac = 0; // 1 to 12
    int Den = 0;    // 1 to the month's last day
    bool operator==(const Datum&) const = default;
};

// "17. 12. 2026": day and month without a leading zero, the year in full.
std::string TextDatumu(const Datum& datum);

// The date a text holds in the Slovak way, blanks after the full stops
// optional ("17.12.2026" too); nothing for another text or a day that the
// calendar has not.
std::optional<Datum> PrecitajDatum(std::string_view text);

// Today in the computer's time zone.
Datum Dnes();

// Where the calendar opens for a date field's text: the date it holds, or today.
Datum DatumKalendara(std::string_view text);
