// The localized texts of Outlook's coded values. A value without a text of its own reads "Unknown".
#pragma once

#include "platform/CString.h"

#include <initializer_list>

namespace quarnisk
{

enum RecurrenceType : long
{
    RecursDaily = 0,
    RecursWeekly = 1,
    RecursMonthly = 2,
    RecursMonthNth = 3,
    RecursYearly = 5,
    RecursYearNth = 6,
};

struct CodeName
{
    long value;
    UINT stringId;
};

CString CodedText(long value, std::initializer_list<CodeName> names);

CString ImportanceText(long value);
CString SensitivityText(long value);
CString RemoteStatusText(long value);
// Only a mask of exactly one day has a text.
CString DayOfWeekText(long mask);
CString InstanceText(long value);
CString MonthText(long value);
CString RecurrenceTypeText(long value);
// "Yes" for 1, and "No" for every other value.
CString YesNoText(long value);

} // namespace quarnisk
