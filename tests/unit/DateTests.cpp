/*
 * Checks the conversions between calendar dates, day numbers, OLE dates and their texts. Day
 * numbers are compared with std::chrono over the whole Gregorian range and with fixed values for
 * the Julian calendar and for invalid dates. OLE dates go through the text, packed and day number
 * forms side by side, and the fixed-width formats are fed values too large for their columns.
 */
#include "convert/Dates.h"
#include "convert/Timestamps.h"
#include "unit/Unit.h"

#include <chrono>
#include <climits>
#include <cmath>

namespace
{

// A vector can be compared with a list of three numbers in one CHECK.
std::vector<int> DateOf(std::int32_t dayNumber)
{
    const CalendarDate date = DayNumberToDate(dayNumber);
    return {date.year, date.month, date.day};
}

} // namespace

TEST_SUITE_BEGIN("units");

TEST_CASE("day numbers agree with std::chrono, both ways, for every Gregorian date up to 4500")
{
    using namespace std::chrono;
    // Added to the days since 1970: 1 January 2000 is day 10957 there, which gives 2451544, the
    // number that the OLE table below expects too.
    constexpr int dayNumberOf1970 = 2440587;
    for (sys_days day = 1582y / 10 / 15; day <= sys_days(4500y / 12 / 31); ++day)
    {
        const year_month_day date(day);
        const int y = int(date.year()), m = unsigned(date.month()), d = unsigned(date.day());
        const int expected = day.time_since_epoch().count() + dayNumberOf1970;
        const CalendarDate back = DayNumberToDate(expected);
        // A plain test instead of a CHECK for each of the million or so days; FAIL ends the case
        // at the first wrong one.
        if (DateToDayNumber(y, m, d) != expected || back.year != y || back.month != m || back.day != d)
            FAIL(y, "-", m, "-", d);
    }
}

TEST_CASE("day numbers of the Julian calendar, and of dates that are none")
{
    // Year, month, day and expected number, -1 meaning no date. The days dropped in October 1582
    // still count on by the Julian rule: the 14th is ten after the 4th.
    const int cases[][4] = {
        {-4713, 1, 1, 0},        {1, 1, 1, 1721423},  {1500, 2, 29, 2268991}, {1582, 10, 4, 2299159},
        {1582, 10, 14, 2299169}, {-4714, 12, 31, -1}, {4501, 1, 1, -1},       {1900, 2, 29, -1},
        {-1, 2, 29, -1},         {2001, 4, 31, -1},   {2001, 0, 1, -1},       {2001, 13, 1, -1},
        {2001, 1, 0, -1},
    };
    for (const auto& row : cases)
        CHECK_MESSAGE(DateToDayNumber(row[0], row[1], row[2]) == row[3], row[0], "-", row[1], "-", row[2]);

    CHECK(DateToDayNumber(-4, 2, 29) != -1);
    CHECK(DateToDayNumber(0, 6, 1) == DateToDayNumber(-1, 6, 1));
    CHECK(DateOf(1) == std::vector{-4713, 1, 2});
    CHECK(DateOf(2299159) == std::vector{1582, 10, 4});
    // Day 0 does not convert back to -4713: zero and negative numbers yield 1 January 1900.
    CHECK(DateOf(0) == std::vector{1900, 1, 1});
    CHECK(DateOf(-1) == std::vector{1900, 1, 1});
}

TEST_CASE("OLE dates are split to the nearest second, within the years 100 to 9999")
{
    constexpr double second = 1.0 / 86400;
    // Packed dates hold the year above one byte each for month and day: 0x07D0, 01, 01. Packed
    // times have a byte each for hour, minute and second: 49530 seconds are 13:45:30, or 0D, 2D,
    // 1E. In -1.25 the fraction counts forward from midnight, hence 06:00. The day number is -1
    // after the year 4500, though the texts go on to 9999.
    const struct
    {
        DATE date;
        const char* text;
        std::int32_t packedDate, packedTime, dayNumber;
    } cases[] = {
        {36526 + 49530 * second, "01-01-2000 13:45:30", 0x07D00101, 0x0D2D1E, 2451544},
        {36526 - 0.4 * second, "01-01-2000 00:00:00", 0x07D00101, 0, 2451544},
        {-1.25, "12-29-1899 06:00:00", 0x076B0C1D, 0x060000, 2415017},
        {-657434.5, "01-01-0100 12:00:00", 0x00640101, 0x0C0000, 1757582},
        {2958465.5, "12-31-9999 12:00:00", 0x270F0C1F, 0x0C0000, -1},
        {2958466 - 0.4 * second, "", -1, -1, -1},
        {-657435, "", -1, -1, -1},
        {1e300, "", -1, -1, -1},
        {NAN, "", -1, -1, -1},
    };
    for (const auto& row : cases)
    {
        CAPTURE(row.date);
        CHECK(DateTimeText(row.date) == row.text);
        // The time starts after the eleven characters of the date and its blank.
        CHECK(TimeText(row.date) == (*row.text ? row.text + 11 : ""));
        CHECK(PackDate(row.date) == row.packedDate);
        CHECK(PackTime(row.date) == row.packedTime);
        CHECK(DayNumberOf(row.date) == row.dayNumber);
    }
}

TEST_CASE("date literals and timestamps keep their length whatever they are given")
{
    char literal[12];
    DateLiteralText(2003, 7, 4, literal);
    CHECK(CString(literal) == "'04-JUL-03'");
    // Excess digits are dropped: day 65535 becomes 35 and year -1 becomes 99. Month 13 has a text
    // of its own, so the literal still fills its twelve bytes with the terminator.
    DateLiteralText(-1, 13, 65535, literal);
    CHECK(CString(literal) == "'35-Zer-99'");

    const TimestampRecord timestamp{1998, 3, 9, 17, 5, 59, 250'000'000};
    char text[23];
    FormatTimestamp(timestamp, text);
    CHECK(CString(text) == "1998/03/09 17:05:59.25");
    CHECK(ParseTimestampText(text) == timestamp);
    // Only the last digits that fit are kept. UINT_MAX billionths are 429 hundredths, which leaves
    // 29.
    FormatTimestamp({32767, 65535, 100, 100, 100, 100, UINT_MAX}, text);
    CHECK(CString(text) == "2767/35/00 00:00:00.29");

    // Too short, too long or with other separators: anything but the exact layout gives an empty
    // record.
    for (const char* other : {"", "1998/03/09 17:05:59.2", "1998/03/09 17:05:59.2500000000", "1998-03-09 17:05:59.25"})
    {
        CHECK(!IsTimestampText(other));
        CHECK(ParseTimestampText(other) == TimestampRecord{});
    }
}
