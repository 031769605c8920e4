// An item of a mail folder.
#pragma once

#include "outlook/ItemWithReminder.h"
#include "platform/Exceptions.h"

namespace quarnisk
{

class MailItem : public ItemWithReminder
{
public:
    using ItemWithReminder::ItemWithReminder;

    // Empty when the call fails, as it does for some of the things besides mail that a mail folder can hold.
    Dispatch GetUserProperties() const
    {
        return Attempt([this] { return OutlookItem::GetUserProperties(); }).value_or(Dispatch());
    }

    bool GetAlternateRecipientAllowed() const { return Get<bool>(0x2); }
    void SetAlternateRecipientAllowed(bool flag) const { Put(0x2, flag); }
    bool GetAutoForwarded() const { return Get<bool>(0x5); }
    void SetAutoForwarded(bool flag) const { Put(0x5, flag); }
    CString GetBCC() const { return Get<CString>(0xe02); }
    void SetBCC(LPCSTR text) const { Put(0xe02, text); }
    CString GetCC() const { return Get<CString>(0xe03); }
    void SetCC(LPCSTR text) const { Put(0xe03, text); }
    CString GetConversationIndex() const { return Get<CString>(0x71); }
    CString GetConversationTopic() const { return Get<CString>(0x70); }
    DATE GetDeferredDeliveryTime() const { return Get<DATE>(0xf); }
    void SetDeferredDeliveryTime(DATE date) const { Put(0xf, date); }
    bool GetDeleteAfterSubmit() const { return Get<bool>(0xe01); }
    void SetDeleteAfterSubmit(bool flag) const { Put(0xe01, flag); }
    DATE GetExpiryTime() const { return Get<DATE>(0x15); }
    void SetExpiryTime(DATE date) const { Put(0x15, date); }
    DATE GetFlagDueBy() const { return Get<DATE>(0x30); }
    void SetFlagDueBy(DATE date) const { Put(0x30, date); }
    CString GetFlagRequest() const { return Get<CString>(0x8530); }
    void SetFlagRequest(LPCSTR text) const { Put(0x8530, text); }
    long GetFlagStatus() const { return Get<long>(0x1090); }
    void SetFlagStatus(long number) const { Put(0x1090, number); }
    bool GetOriginatorDeliveryReportRequested() const { return Get<bool>(0x23); }
    void SetOriginatorDeliveryReportRequested(bool flag) const { Put(0x23, flag); }
    bool GetReadReceiptRequested() const { return Get<bool>(0x29); }
    void SetReadReceiptRequested(bool flag) const { Put(0x29, flag); }
    CString GetReceivedByEntryID() const { return Get<CString>(0x3f); }
    CString GetReceivedByName() const { return Get<CString>(0x40); }
    CString GetReceivedOnBehalfOfEntryID() const { return Get<CString>(0x43); }
    CString GetReceivedOnBehalfOfName() const { return Get<CString>(0x44); }
    DATE GetReceivedTime() const { return Get<DATE>(0xe06); }
    bool GetRecipientReassignmentProhibited() const { return Get<bool>(0x2b); }
    void SetRecipientReassignmentProhibited(bool flag) const { Put(0x2b, flag); }
    Dispatch GetRecipients() const { return Get<Dispatch>(0xf814); }
    DATE GetReminderTime() const { return Get<DATE>(0x8502); }
    void SetReminderTime(DATE date) const { Put(0x8502, date); }
    long GetRemoteStatus() const { return Get<long>(0x8511); }
    CString GetReplyRecipientNames() const { return Get<CString>(0x50); }
    Dispatch GetReplyRecipients() const { return Get<Dispatch>(0xf013); }
    Dispatch GetSaveSentMessageFolder() const { return Get<Dispatch>(0xf401); }
    void SetSaveSentMessageFolder(const Dispatch& folder) const { PutRef(0xf401, folder); }
    CString GetSenderName() const { return Get<CString>(0xc1a); }
    DATE GetSentOn() const { return Get<DATE>(0x39); }
    CString GetSentOnBehalfOfName() const { return Get<CString>(0x42); }
    void SetSentOnBehalfOfName(LPCSTR text) const { Put(0x42, text); }
    CString GetTo() const { return Get<CString>(0xe04); }
    void SetTo(LPCSTR text) const { Put(0xe04, text); }
    CString GetVotingOptions() const { return Get<CString>(0xf01b); }
    void SetVotingOptions(LPCSTR text) const { Put(0xf01b, text); }
    CString GetVotingResponse() const { return Get<CString>(0x8524); }
    void SetVotingResponse(LPCSTR text) const { Put(0x8524, text); }

    void ClearConversationIndex() const { Call(0xf822); }
    void Send() const { Call(0xf075); }
};

} // namespace quarnisk
