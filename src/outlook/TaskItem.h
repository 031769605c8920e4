// An item of a tasks folder.
#pragma once

#include "outlook/ItemWithReminder.h"
#include "outlook/StringArray.h"

namespace quarnisk
{

class TaskItem : public ItemWithReminder
{
public:
    using ItemWithReminder::ItemWithReminder;

    long GetActualWork() const { return Get<long>(0x8110); }
    void SetActualWork(long number) const { Put(0x8110, number); }
    CString GetCardData() const { return Get<CString>(0x812b); }
    void SetCardData(LPCSTR text) const { Put(0x812b, text); }
    bool GetComplete() const { return Get<bool>(0x811c); }
    void SetComplete(bool flag) const { Put(0x811c, flag); }
    CStringArray GetContacts() const { return StringsOf(Get<Variant>(0x853a)); }
    void SetContacts(LPCSTR text) const { Put(0x853a, text); }
    DATE GetDateCompleted() const { return Get<DATE>(0x810f); }
    void SetDateCompleted(DATE date) const { Put(0x810f, date); }
    long GetDelegationState() const { return Get<long>(0x812a); }
    CString GetDelegator() const { return Get<CString>(0x8121); }
    DATE GetDueDate() const { return Get<DATE>(0x8105); }
    void SetDueDate(DATE date) const { Put(0x8105, date); }
    bool GetIsRecurring() const { return Get<bool>(0xf617); }
    long GetOrdinal() const { return Get<long>(0x8123); }
    void SetOrdinal(long number) const { Put(0x8123, number); }
    CString GetOwner() const { return Get<CString>(0x811f); }
    void SetOwner(LPCSTR text) const { Put(0x811f, text); }
    long GetOwnership() const { return Get<long>(0x8129); }
    long GetPercentComplete() const { return Get<long>(0xf61f); }
    void SetPercentComplete(long number) const { Put(0xf61f, number); }
    Dispatch GetRecipients() const { return Get<Dispatch>(0xf814); }
    DATE GetReminderTime() const { return Get<DATE>(0x8502); }
    void SetReminderTime(DATE date) const { Put(0x8502, date); }
    long GetResponseState() const { return Get<long>(0xf623); }
    CString GetRole() const { return Get<CString>(0x8127); }
    void SetRole(LPCSTR text) const { Put(0x8127, text); }
    CString GetSchedulePlusPriority() const { return Get<CString>(0x812f); }
    void SetSchedulePlusPriority(LPCSTR text) const { Put(0x812f, text); }
    DATE GetStartDate() const { return Get<DATE>(0x8104); }
    void SetStartDate(DATE date) const { Put(0x8104, date); }
    long GetStatus() const { return Get<long>(0x8101); }
    void SetStatus(long number) const { Put(0x8101, number); }
    CString GetStatusOnCompletionRecipients() const { return Get<CString>(0xe02); }
    void SetStatusOnCompletionRecipients(LPCSTR text) const { Put(0xe02, text); }
    CString GetStatusUpdateRecipients() const { return Get<CString>(0xe03); }
    void SetStatusUpdateRecipients(LPCSTR text) const { Put(0xe03, text); }
    bool GetTeamTask() const { return Get<bool>(0x8103); }
    void SetTeamTask(bool flag) const { Put(0x8103, flag); }
    long GetTotalWork() const { return Get<long>(0x8111); }
    void SetTotalWork(long number) const { Put(0x8111, number); }

    void CancelResponseState() const { Call(0xf622); }
    void ClearRecurrencePattern() const { Call(0xf0a5); }
    void GetRecurrencePattern() const { Call(0xf0a4); }
    void MarkComplete() const { Call(0xf60d); }
    void Send() const { Call(0xf075); }
    bool SkipRecurrence() const { return Call<bool>(0xf624); }
    Dispatch StatusReport() const { return Call<Dispatch>(0xf612); }
};

} // namespace quarnisk
