// The MAPI namespace: logon, logoff and the way to the folders of the profile.
#pragma once

#include "outlook/OutlookObject.h"
#include "platform/Exceptions.h"

namespace quarnisk
{

class NameSpace : public OutlookObject
{
public:
    using OutlookObject::OutlookObject;

    static constexpr LPCSTR Mapi = "MAPI";
    static constexpr long InboxFolder = 6;

    Dispatch GetCurrentUser() const { return Get<Dispatch>(0x2101); }
    Dispatch GetFolders() const { return Get<Dispatch>(0x2103); }
    CString GetType() const { return Get<CString>(0x2104); }

    Dispatch CreateRecipient(LPCSTR name) const { return Call<Dispatch>(0x210a, name); }
    Dispatch GetFolderFromID(LPCSTR entryId, const VARIANT& storeId) const
    {
        return Call<Dispatch>(0x2108, entryId, storeId);
    }
    Dispatch GetItemFromID(LPCSTR entryId, const VARIANT& storeId) const
    {
        return Call<Dispatch>(0x2109, entryId, storeId);
    }
    Dispatch GetRecipientFromID(LPCSTR entryId) const { return Call<Dispatch>(0x2107, entryId); }
    Dispatch GetSharedDefaultFolder(const Dispatch& recipient, long folderType) const
    {
        return Call<Dispatch>(0x210c, recipient, folderType);
    }
    void Logoff() const { Call(0x2106); }
    void Logon(const VARIANT& profile, const VARIANT& password, const VARIANT& showDialog,
               const VARIANT& newSession) const
    {
        Call(0x2105, profile, password, showDialog, newSession);
    }

    // Empty when the call fails.
    Dispatch TryGetDefaultFolder(long folderType) const
    {
        return Attempt([&] { return Call<Dispatch>(0x210b, folderType); }).value_or(Dispatch());
    }

    // False when the call fails.
    bool TryLogon(const VARIANT& profile, const VARIANT& password, const VARIANT& showDialog,
                  const VARIANT& newSession) const
    {
        const auto logOn = [&] {
            Logon(profile, password, showDialog, newSession);
            return true;
        };
        return Attempt(logOn).has_value();
    }
};

} // namespace quarnisk
