// The members that all five kinds of item share.
#pragma once

#include "outlook/OutlookObject.h"
#include "outlook/StringArray.h"

namespace quarnisk
{

class OutlookItem : public OutlookObject
{
public:
    using OutlookObject::OutlookObject;

    Dispatch GetActions() const { return Get<Dispatch>(0xf817); }
    Dispatch GetAttachments() const { return Get<Dispatch>(0xf815); }
    CString GetBillingInformation() const { return Get<CString>(0x8535); }
    void SetBillingInformation(LPCSTR text) const { Put(0x8535, text); }
    CString GetBody() const { return Get<CString>(0x9100); }
    void SetBody(LPCSTR text) const { Put(0x9100, text); }
    CStringArray GetCategories() const { return StringsOf(Get<Variant>(0x9000)); }
    CStringArray GetCompanies() const { return StringsOf(Get<Variant>(0x8539)); }
    DATE GetCreationTime() const { return Get<DATE>(0x3007); }
    CString GetEntryID() const { return Get<CString>(0xf01e); }
    Dispatch GetFormDescription() const { return Get<Dispatch>(0xf095); }
    Dispatch GetGetInspector() const { return Get<Dispatch>(0xf03e); }
    long GetImportance() const { return Get<long>(0x17); }
    void SetImportance(long number) const { Put(0x17, number); }
    DATE GetLastModificationTime() const { return Get<DATE>(0x3008); }
    CString GetMessageClass() const { return Get<CString>(0x1a); }
    void SetMessageClass(LPCSTR text) const { Put(0x1a, text); }
    CString GetMileage() const { return Get<CString>(0x8534); }
    void SetMileage(LPCSTR text) const { Put(0x8534, text); }
    bool GetNoAging() const { return Get<bool>(0x850e); }
    void SetNoAging(bool flag) const { Put(0x850e, flag); }
    CString GetOutlookInternalVersion() const { return Get<CString>(0x8552); }
    CString GetOutlookVersion() const { return Get<CString>(0x8554); }
    Dispatch GetParent() const { return Get<Dispatch>(0xf001); }
    bool GetSaved() const { return Get<bool>(0xf0a3); }
    long GetSensitivity() const { return Get<long>(0x36); }
    void SetSensitivity(long number) const { Put(0x36, number); }
    long GetSize() const { return Get<long>(0xe08); }
    CString GetSubject() const { return Get<CString>(0x37); }
    void SetSubject(LPCSTR text) const { Put(0x37, text); }
    bool GetUnRead() const { return Get<bool>(0xf01c); }
    void SetUnRead(bool flag) const { Put(0xf01c, flag); }
    Dispatch GetUserProperties() const { return Get<Dispatch>(0xf816); }

    void Close(long saveMode) const { Call(0xf023, saveMode); }
    Dispatch Copy() const { return Call<Dispatch>(0xf032); }
    void Delete() const { Call(0xf04a); }
    void Display(const VARIANT& modal) const { Call(0xf0a6, modal); }
    Dispatch Move(const Dispatch& folder) const { return Call<Dispatch>(0xf034, folder); }
    void Save() const { Call(0xf048); }
    void SaveAs(LPCSTR path, const VARIANT& type) const { Call(0xf051, path, type); }
    void PrintOut() const { Call(0xf033); }
};

} // namespace quarnisk
