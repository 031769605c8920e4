#include "convert/CodedTexts.h"

#include "resources/resource.h"

#include <algorithm>

namespace quarnisk
{

CString CodedText(long value, std::initializer_list<CodeName> names)
{
    const auto name = std::ranges::find(names, value, &CodeName::value);
    return CString::LoadString(name != names.end() ? name->stringId : IDS_UNKNOWN);
}

CString ImportanceText(long value)
{
    return CodedText(value, {{0, IDS_IMPORTANCE_LOW}, {1, IDS_IMPORTANCE_NORMAL}, {2, IDS_IMPORTANCE_HIGH}});
}

CString SensitivityText(long value)
{
    return CodedText(value, {{0, IDS_SENSITIVITY_NORMAL},
                             {1, IDS_SENSITIVITY_PERSONAL},
                             {2, IDS_SENSITIVITY_PRIVATE},
                             {3, IDS_SENSITIVITY_CONFIDENTIAL}});
}

CString RemoteStatusText(long value)
{
    return CodedText(value, {{0, IDS_REMOTE_NONE},
                             {1, IDS_REMOTE_MARKED},
                             {2, IDS_REMOTE_MARKED_FOR_DOWNLOAD},
                             {3, IDS_REMOTE_MARKED_FOR_COPY},
                             {4, IDS_REMOTE_MARKED_FOR_DELETE}});
}

CString DayOfWeekText(long mask)
{
    return CodedText(mask, {{1, IDS_SUNDAY},
                            {2, IDS_MONDAY},
                            {4, IDS_TUESDAY},
                            {8, IDS_WEDNESDAY},
                            {16, IDS_THURSDAY},
                            {32, IDS_FRIDAY},
                            {64, IDS_SATURDAY}});
}

CString InstanceText(long value)
{
    return CodedText(value, {{1, IDS_INSTANCE_FIRST},
                             {2, IDS_INSTANCE_SECOND},
                             {3, IDS_INSTANCE_THIRD},
                             {4, IDS_INSTANCE_FOURTH},
                             {5, IDS_INSTANCE_LAST}});
}

CString MonthText(long value)
{
    return CodedText(value, {{1, IDS_JANUARY},
                             {2, IDS_FEBRUARY},
                             {3, IDS_MARCH},
                             {4, IDS_APRIL},
                             {5, IDS_MAY},
                             {6, IDS_JUNE},
                             {7, IDS_JULY},
                             {8, IDS_AUGUST},
                             {9, IDS_SEPTEMBER},
                             {10, IDS_OCTOBER},
                             {11, IDS_NOVEMBER},
                             {12, IDS_DECEMBER}});
}

CString RecurrenceTypeText(long value)
{
    return CodedText(value, {{RecursDaily, IDS_RECURS_DAILY},
                             {RecursWeekly, IDS_RECURS_WEEKLY},
                             {RecursMonthly, IDS_RECURS_MONTHLY},
                             {RecursMonthNth, IDS_RECURS_EVERY_NTH_MONTH},
                             {RecursYearly, IDS_RECURS_YEARLY},
                             {RecursYearNth, IDS_RECURS_EVERY_NTH_YEAR}});
}

CString YesNoText(long value)
{
    return CString::LoadString(value == 1 ? IDS_YES : IDS_NO);
}

} // namespace quarnisk
