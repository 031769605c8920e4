// The members that appointments, mail and tasks share beyond those of every item.
#pragma once

#include "outlook/OutlookItem.h"

namespace quarnisk
{

class ItemWithReminder : public OutlookItem
{
public:
    using OutlookItem::OutlookItem;

    bool GetReminderOverrideDefault() const { return Get<bool>(0x851c); }
    void SetReminderOverrideDefault(bool flag) const { Put(0x851c, flag); }
    bool GetReminderPlaySound() const { return Get<bool>(0x851e); }
    void SetReminderPlaySound(bool flag) const { Put(0x851e, flag); }
    bool GetReminderSet() const { return Get<bool>(0x8503); }
    void SetReminderSet(bool flag) const { Put(0x8503, flag); }
    CString GetReminderSoundFile() const { return Get<CString>(0x851f); }
    void SetReminderSoundFile(LPCSTR text) const { Put(0x851f, text); }
};

} // namespace quarnisk
