// One folder.
#pragma once

#include "outlook/OutlookObject.h"

namespace quarnisk
{

// What GetDefaultItemType answers.
enum ItemType : long
{
    MailItemType = 0,
    AppointmentItemType = 1,
    ContactItemType = 2,
    TaskItemType = 3,
    JournalItemType = 4,
    NoteItemType = 5,
};

class MAPIFolder : public OutlookObject
{
public:
    using OutlookObject::OutlookObject;

    long GetDefaultItemType() const { return Get<long>(0x3106); }
    CString GetDefaultMessageClass() const { return Get<CString>(0x3107); }
    CString GetDescription() const { return Get<CString>(0x3004); }
    void SetDescription(LPCSTR text) const { Put(0x3004, text); }
    CString GetEntryID() const { return Get<CString>(0xf01e); }
    Dispatch GetFolders() const { return Get<Dispatch>(0x2103); }
    Dispatch GetItems() const { return Get<Dispatch>(0x3100); }
    CString GetName() const { return Get<CString>(0x3001); }
    void SetName(LPCSTR text) const { Put(0x3001, text); }
    Dispatch GetParent() const { return Get<Dispatch>(0xf001); }
    CString GetStoreID() const { return Get<CString>(0x3108); }
    long GetUnReadItemCount() const { return Get<long>(0x3603); }

    Dispatch CopyTo(const Dispatch& folder) const { return Call<Dispatch>(0xf032, folder); }
    void Delete() const { Call(0xf045); }
    void Display() const { Call(0x3104); }
    Dispatch GetExplorer(const VARIANT& displayMode) const { return Call<Dispatch>(0x3101, displayMode); }
    void MoveTo(const Dispatch& folder) const { Call(0xf034, folder); }
};

} // namespace quarnisk
