#include "platform/OleDateTime.h"

#include <chrono>
#include <cmath>

namespace quarnisk
{
namespace
{

using namespace std::chrono;

constexpr sys_days Epoch = 1899y / December / 30;
constexpr int FirstDay = (sys_days(100y / January / 1) - Epoch).count();
constexpr int LastDay = (sys_days(9999y / December / 31) - Epoch).count();
constexpr int SecondsPerDay = 24 * 60 * 60;

} // namespace

COleDateTime::COleDateTime(DATE date)
{
    if (!(date > FirstDay - 1 && date < LastDay + 1)) // written so that it also turns away a NaN
        return;

    // The fraction counts forward from midnight on either side of the epoch: -1.25 is 06:00 on day -1.
    const int wholeDays = static_cast<int>(date);
    const int rounded = static_cast<int>(std::fabs(date - wholeDays) * SecondsPerDay + 0.5);
    const int dayCount = wholeDays + rounded / SecondsPerDay;
    if (dayCount > LastDay)
        return;

    const year_month_day calendar(Epoch + days(dayCount));
    m_year = static_cast<int>(calendar.year());
    m_month = static_cast<unsigned>(calendar.month());
    m_day = static_cast<unsigned>(calendar.day());
    m_hour = rounded % SecondsPerDay / 3600;
    m_minute = rounded / 60 % 60;
    m_second = rounded % 60;
}

} // namespace quarnisk
