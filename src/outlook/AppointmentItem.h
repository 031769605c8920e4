// An item of a calendar folder.
#pragma once

#include "outlook/ItemWithReminder.h"

namespace quarnisk
{

class AppointmentItem : public ItemWithReminder
{
public:
    using ItemWithReminder::ItemWithReminder;

    bool GetAllDayEvent() const { return Get<bool>(0x8215); }
    void SetAllDayEvent(bool flag) const { Put(0x8215, flag); }
    long GetBusyStatus() const { return Get<long>(0x8205); }
    void SetBusyStatus(long number) const { Put(0x8205, number); }
    long GetDuration() const { return Get<long>(0x8213); }
    void SetDuration(long number) const { Put(0x8213, number); }
    DATE GetEnd() const { return Get<DATE>(0x820e); }
    void SetEnd(DATE date) const { Put(0x820e, date); }
    bool GetIsRecurring() const { return Get<bool>(0x8223); }
    CString GetLocation() const { return Get<CString>(0x8208); }
    void SetLocation(LPCSTR text) const { Put(0x8208, text); }
    long GetMeetingStatus() const { return Get<long>(0x8217); }
    void SetMeetingStatus(long number) const { Put(0x8217, number); }
    CString GetOptionalAttendees() const { return Get<CString>(0xe03); }
    void SetOptionalAttendees(LPCSTR text) const { Put(0xe03, text); }
    CString GetOrganizer() const { return Get<CString>(0x42); }
    Dispatch GetRecipients() const { return Get<Dispatch>(0xf814); }
    long GetReminderMinutesBeforeStart() const { return Get<long>(0x8501); }
    void SetReminderMinutesBeforeStart(long number) const { Put(0x8501, number); }
    DATE GetReplyTime() const { return Get<DATE>(0x8220); }
    void SetReplyTime(DATE date) const { Put(0x8220, date); }
    CString GetRequiredAttendees() const { return Get<CString>(0xe04); }
    void SetRequiredAttendees(LPCSTR text) const { Put(0xe04, text); }
    CString GetResources() const { return Get<CString>(0xe02); }
    void SetResources(LPCSTR text) const { Put(0xe02, text); }
    bool GetResponseRequested() const { return Get<bool>(0x63); }
    void SetResponseRequested(bool flag) const { Put(0x63, flag); }
    long GetResponseStatus() const { return Get<long>(0x8218); }
    DATE GetStart() const { return Get<DATE>(0x820d); }
    void SetStart(DATE date) const { Put(0x820d, date); }

    void ClearRecurrencePattern() const { Call(0xf0a5); }
    Dispatch GetRecurrencePattern() const { return Call<Dispatch>(0xf0a4); }
    Dispatch Respond(long response, const VARIANT& noDialog, const VARIANT& askForText) const
    {
        return Call<Dispatch>(0xf502, response, noDialog, askForText);
    }
    void Send() const { Call(0xf075); }
};

} // namespace quarnisk
