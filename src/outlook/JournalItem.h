// An item of a journal folder.
#pragma once

#include "outlook/OutlookItem.h"

namespace quarnisk
{

class JournalItem : public OutlookItem
{
public:
    using OutlookItem::OutlookItem;

    CString GetContactNames() const { return Get<CString>(0xe04); }
    void SetContactNames(LPCSTR text) const { Put(0xe04, text); }
    bool GetDocumentPosted() const { return Get<bool>(0x8711); }
    void SetDocumentPosted(bool flag) const { Put(0x8711, flag); }
    bool GetDocumentPrinted() const { return Get<bool>(0x870e); }
    void SetDocumentPrinted(bool flag) const { Put(0x870e, flag); }
    bool GetDocumentRouted() const { return Get<bool>(0x8710); }
    void SetDocumentRouted(bool flag) const { Put(0x8710, flag); }
    bool GetDocumentSaved() const { return Get<bool>(0x870f); }
    void SetDocumentSaved(bool flag) const { Put(0x870f, flag); }
    long GetDuration() const { return Get<long>(0x8707); }
    void SetDuration(long number) const { Put(0x8707, number); }
    DATE GetEnd() const { return Get<DATE>(0x8708); }
    void SetEnd(DATE date) const { Put(0x8708, date); }
    Dispatch GetRecipients() const { return Get<Dispatch>(0xf814); }
    DATE GetStart() const { return Get<DATE>(0x8706); }
    void SetStart(DATE date) const { Put(0x8706, date); }
    CString GetType() const { return Get<CString>(0x8700); }
    void SetType(LPCSTR text) const { Put(0x8700, text); }

    void StartTimer() const { Call(0xf725); }
    void StopTimer() const { Call(0xf726); }
};

} // namespace quarnisk
