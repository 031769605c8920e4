// Ways to a folder and into it that the walks over a profile share.
#pragma once

#include "outlook/Folders.h"
#include "outlook/MAPIFolder.h"
#include "outlook/NameSpace.h"
#include "platform/Exceptions.h"

#include <optional>

namespace quarnisk
{

// What a folder is opened again by.
struct FolderId
{
    CString entryId;
    CString storeId;
};

// Throws when Outlook gives no folder.
inline MAPIFolder OpenFolder(const NameSpace& ns, const FolderId& id)
{
    MAPIFolder folder{ns.GetFolderFromID(id.entryId.GetString(), Variant{id.storeId.GetString()})};
    folder.Require();
    return folder;
}

// Nothing when it cannot be read, as in a store that is offline.
inline std::optional<long> TryGetItemType(const MAPIFolder& folder)
{
    return Attempt([&] { return folder.GetDefaultItemType(); });
}

// Empty when they cannot be read.
inline Folders TryGetSubfolders(const MAPIFolder& folder)
{
    return Folders{Attempt([&] { return folder.GetFolders(); }).value_or(Dispatch())};
}

} // namespace quarnisk
