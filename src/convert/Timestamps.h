// Dates as query languages write them: quoted literals and timestamps.
#pragma once

#include "platform/Win32.h"

#include <cstdint>

namespace quarnisk
{

struct TimestampRecord
{
    std::int16_t year;
    std::uint16_t month;
    std::uint16_t day;
    std::uint16_t hour;
    std::uint16_t minute;
    std::uint16_t second;
    std::uint32_t fraction; // billionths of a second

    bool operator==(const TimestampRecord&) const = default;
};

// "'DD-MMM-YY'". A number with too many digits keeps its last ones, and a month that is none is written as month 0.
void DateLiteralText(std::int16_t year, std::uint16_t month, std::uint16_t day, char (&text)[12]);

// Whether the text has the length and the separators of "YYYY/MM/DD hh:mm:ss.cc".
bool IsTimestampText(LPCSTR text);
// All zeros for a text that is no timestamp.
TimestampRecord ParseTimestampText(LPCSTR text);
// A number with too many digits keeps its last ones.
void FormatTimestamp(const TimestampRecord& timestamp, char (&text)[23]);

} // namespace quarnisk
