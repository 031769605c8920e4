#include "convert/Timestamps.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace quarnisk
{
namespace
{

constexpr std::string_view TimestampForm = "####/##/## ##:##:##.##";
constexpr std::uint32_t BillionthsPerHundredth = 10'000'000;

unsigned LastDigits(int value, int modulus)
{
    return (value % modulus + modulus) % modulus;
}

unsigned TwoDigits(int value)
{
    return LastDigits(value, 100);
}

} // namespace

void DateLiteralText(std::int16_t year, std::uint16_t month, std::uint16_t day, char (&text)[12])
{
    static constexpr LPCSTR names[] = {"Zero", "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL",  "AUG", "SEP", "OCT", "NOV", "DEC"};
    wsprintfA(text, "'%02u-%.3s-%02u'", TwoDigits(day), names[month < std::size(names) ? month : 0], TwoDigits(year));
}

bool IsTimestampText(LPCSTR text)
{
    return text && std::ranges::equal(std::string_view(text), TimestampForm,
                                      [](char actual, char form) { return form == '#' || actual == form; });
}

TimestampRecord ParseTimestampText(LPCSTR text)
{
    if (!IsTimestampText(text))
        return {};

    const auto number = [text](std::size_t at, std::size_t digits = 2) {
        return static_cast<std::uint16_t>(std::atoi(std::string(text + at, digits).c_str()));
    };
    return {.year = static_cast<std::int16_t>(number(0, 4)),
            .month = number(5),
            .day = number(8),
            .hour = number(11),
            .minute = number(14),
            .second = number(17),
            .fraction = number(20) * BillionthsPerHundredth};
}

void FormatTimestamp(const TimestampRecord& timestamp, char (&text)[23])
{
    wsprintfA(text, "%04u/%02u/%02u %02u:%02u:%02u.%02u", LastDigits(timestamp.year, 10'000),
              TwoDigits(timestamp.month), TwoDigits(timestamp.day), TwoDigits(timestamp.hour),
              TwoDigits(timestamp.minute), TwoDigits(timestamp.second),
              TwoDigits(timestamp.fraction / BillionthsPerHundredth));
}

} // namespace quarnisk
