#include "convert/Dates.h"

#include "platform/OleDateTime.h"

#include <array>

namespace quarnisk
{
namespace
{

constexpr int FirstYear = -4713;
constexpr int LastYear = 4500;
constexpr int GregorianYear = 1582;
constexpr std::array<std::uint16_t, 13> s_MonthLengths = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The formulas below are the astronomers', which count years from March so that the leap day comes last.
constexpr double DaysPerYear = 365.25;
constexpr double DaysPerMonth = 30.6001;

std::int64_t Truncate(double value)
{
    return static_cast<std::int64_t>(value);
}

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year < GregorianYear || year % 100 != 0 || year % 400 == 0);
}

int MonthLength(int year, int month)
{
    return s_MonthLengths[month] + (month == 2 && IsLeapYear(year));
}

std::int32_t ComputeDayNumber(int year, int month, int day)
{
    if (year < 0) // there is no year 0
        ++year;
    if (month <= 2)
    {
        --year;
        month += 12;
    }

    const bool isGregorian = (year * 100 + month) * 100 + day >= 1582'10'15;
    const int centuries = year / 100;
    const int correction = isGregorian ? centuries / 4 - centuries + 2 : 0;
    return static_cast<std::int32_t>(Truncate((month + 1) * DaysPerMonth) + Truncate(year * DaysPerYear) + correction +
                                     day + 1720994);
}

void PutTwoDigits(char* text, int number)
{
    text[0] = static_cast<char>('0' + number / 10);
    text[1] = static_cast<char>('0' + number % 10);
}

std::int32_t Pack(int high, int middle, int low)
{
    return high << 16 | middle << 8 | low;
}

} // namespace

std::int32_t DateToDayNumber(std::int16_t year, std::uint16_t month, std::uint16_t day)
{
    if (year < FirstYear || year > LastYear || month < 1 || month > 12 || day < 1 || day > MonthLength(year, month))
        return InvalidDayNumber;
    return ComputeDayNumber(year, month, day);
}

std::int32_t DayNumberOf(DATE date)
{
    const COleDateTime parts(date);
    return DateToDayNumber(parts.GetYear(), parts.GetMonth(), parts.GetDay());
}

CalendarDate DayNumberToDate(std::int32_t dayNumber)
{
    if (dayNumber == InvalidDayNumber || dayNumber == 0)
        return {1900, 1, 1};

    std::int64_t days = std::int64_t{dayNumber} + 1;
    if (days > 2299160) // 15 October 1582 or later
    {
        const std::int64_t centuries = Truncate((days - 1867216.25) / 36524.25);
        days += 1 + centuries - centuries / 4;
    }
    days += days >= 1721424 ? 1524 : 1158; // before year 1, the missing year 0 is left out

    const std::int64_t years = Truncate((days - 122.1) / DaysPerYear);
    const std::int64_t dayOfYear = days - Truncate(years * DaysPerYear);
    const std::int64_t months = Truncate(dayOfYear / DaysPerMonth);
    const std::int64_t month = months <= 13 ? months - 1 : months - 13;
    return {static_cast<std::int16_t>(years - (month > 2 ? 4716 : 4715)), static_cast<std::uint16_t>(month),
            static_cast<std::int16_t>(dayOfYear - Truncate(months * DaysPerMonth))};
}

CString TimeText(DATE date)
{
    const COleDateTime parts(date);
    if (!parts.IsValid())
        return {};

    // This runs for every row, and wsprintfA would cost several times as much.
    char text[] = "hh:mm:ss";
    PutTwoDigits(text, parts.GetHour());
    PutTwoDigits(text + 3, parts.GetMinute());
    PutTwoDigits(text + 6, parts.GetSecond());
    return text;
}

CString DateTimeText(DATE date)
{
    const COleDateTime parts(date);
    char text[sizeof "MM-DD-YYYY "] = "";
    if (parts.IsValid())
        wsprintfA(text, "%02u-%02u-%04u ", parts.GetMonth(), parts.GetDay(), parts.GetYear());
    return text + TimeText(date);
}

std::int32_t PackDate(DATE date)
{
    const COleDateTime parts(date);
    return Pack(parts.GetYear(), parts.GetMonth(), parts.GetDay());
}

std::int32_t PackTime(DATE date)
{
    const COleDateTime parts(date);
    return Pack(parts.GetHour(), parts.GetMinute(), parts.GetSecond());
}

} // namespace quarnisk
