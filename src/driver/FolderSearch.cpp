#include "driver/FolderSearch.h"

#include "convert/FolderPath.h"

namespace quarnisk
{
namespace
{

std::optional<FolderId> FindFolderByPath(const CString& path, const Folders& folders)
{
    const auto [first, rest] = SplitFolderPath(path);
    for (long index = 1; index <= folders.GetCount(); ++index)
    {
        const MAPIFolder folder{folders.Item(Variant{index})};
        if (folder.GetName() != first)
            continue;
        if (rest.IsEmpty())
            return FolderId{folder.GetEntryID(), folder.GetStoreID()};
        if (std::optional<FolderId> found = FindFolderByPath(rest, Folders{folder.GetFolders()}))
            return found;
    }
    return std::nullopt;
}

// Answers the path from this level down.
std::optional<CString> SearchFolderTree(const CString& entryId, const Folders& folders)
{
    for (long index = 1; index <= folders.GetCount(); ++index)
    {
        const MAPIFolder folder{folders.Item(Variant{index})};
        if (!TryGetItemType(folder))
            continue;

        const CString name = folder.GetName();
        if (folder.GetEntryID() == entryId)
            return name;
        if (const std::optional<CString> rest = SearchFolderTree(entryId, TryGetSubfolders(folder)))
            return JoinFolderPath(name, *rest);
    }
    return std::nullopt;
}

} // namespace

std::optional<FolderId> LocateFolder(const NameSpace& ns, const CString& path)
{
    std::optional<FolderId> found = FindFolderByPath(path, Folders{ns.GetFolders()});
    if (found && (found->entryId.IsEmpty() || found->storeId.IsEmpty()))
        return std::nullopt;
    return found;
}

CString FindPathOfFolder(const NameSpace& ns, const CString& entryId)
{
    return SearchFolderTree(entryId, Folders{ns.GetFolders()}).value_or(CString());
}

} // namespace quarnisk
