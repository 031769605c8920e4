// The rule by which an appointment recurs.
#pragma once

#include "outlook/OutlookObject.h"

namespace quarnisk
{

class RecurrencePattern : public OutlookObject
{
public:
    using OutlookObject::OutlookObject;

    long GetDayOfMonth() const { return Get<long>(0x1000); }
    void SetDayOfMonth(long number) const { Put(0x1000, number); }
    long GetDayOfWeekMask() const { return Get<long>(0x1001); }
    void SetDayOfWeekMask(long number) const { Put(0x1001, number); }
    long GetDuration() const { return Get<long>(0x100d); }
    void SetDuration(long number) const { Put(0x100d, number); }
    DATE GetEndTime() const { return Get<DATE>(0x100c); }
    void SetEndTime(DATE date) const { Put(0x100c, date); }
    long GetInstance() const { return Get<long>(0x1003); }
    void SetInstance(long number) const { Put(0x1003, number); }
    long GetInterval() const { return Get<long>(0x1004); }
    void SetInterval(long number) const { Put(0x1004, number); }
    long GetMonthOfYear() const { return Get<long>(0x1006); }
    void SetMonthOfYear(long number) const { Put(0x1006, number); }
    bool GetNoEndDate() const { return Get<bool>(0x100b); }
    void SetNoEndDate(bool flag) const { Put(0x100b, flag); }
    long GetOccurrences() const { return Get<long>(0x1005); }
    void SetOccurrences(long number) const { Put(0x1005, number); }
    DATE GetPatternEndDate() const { return Get<DATE>(0x1002); }
    void SetPatternEndDate(DATE date) const { Put(0x1002, date); }
    DATE GetPatternStartDate() const { return Get<DATE>(0x1008); }
    void SetPatternStartDate(DATE date) const { Put(0x1008, date); }
    long GetRecurrenceType() const { return Get<long>(0x1007); }
    void SetRecurrenceType(long number) const { Put(0x1007, number); }
    bool GetRegenerate() const { return Get<bool>(0x100a); }
    void SetRegenerate(bool flag) const { Put(0x100a, flag); }
    DATE GetStartTime() const { return Get<DATE>(0x1009); }
    void SetStartTime(DATE date) const { Put(0x1009, date); }
};

} // namespace quarnisk
