// Dates and times in the host's forms: day numbers and texts for display, packed numbers for keys.
#pragma once

#include "platform/CString.h"

#include <cstdint>

namespace quarnisk
{

inline constexpr std::int32_t InvalidDayNumber = -1;

struct CalendarDate
{
    std::int16_t year;
    std::uint16_t month;
    std::int16_t day;
};

// The Julian Day Number minus one, in the Julian calendar before 15 October 1582. InvalidDayNumber for a date that does
// not exist or lies outside the years -4713 to 4500, as does 1 January 4501, which is Outlook's "no date".
std::int32_t DateToDayNumber(std::int16_t year, std::uint16_t month, std::uint16_t day);
std::int32_t DayNumberOf(DATE date);

// The day numbers -1 and 0 give 1 January 1900.
CalendarDate DayNumberToDate(std::int32_t dayNumber);

// "hh:mm:ss" and "MM-DD-YYYY hh:mm:ss"; empty outside the years 100 to 9999.
CString TimeText(DATE date);
CString DateTimeText(DATE date);

// year << 16 | month << 8 | day, and hour << 16 | minute << 8 | second; -1 outside the years 100 to 9999.
std::int32_t PackDate(DATE date);
std::int32_t PackTime(DATE date);

} // namespace quarnisk
