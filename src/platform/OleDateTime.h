// The calendar parts of an OLE date: days since 30 December 1899, with the time of day as the fraction.
#pragma once

#include "platform/Win32.h"

namespace quarnisk
{

// The parts are those of the date rounded to the nearest second. Outside the years 100 to 9999 every part is -1.
class COleDateTime
{
public:
    explicit COleDateTime(DATE date);

    bool IsValid() const { return m_year != Invalid; }
    int GetYear() const { return m_year; }
    int GetMonth() const { return m_month; }
    int GetDay() const { return m_day; }
    int GetHour() const { return m_hour; }
    int GetMinute() const { return m_minute; }
    int GetSecond() const { return m_second; }

private:
    static constexpr int Invalid = -1;

    int m_year = Invalid;
    int m_month = Invalid;
    int m_day = Invalid;
    int m_hour = Invalid;
    int m_minute = Invalid;
    int m_second = Invalid;
};

} // namespace quarnisk
