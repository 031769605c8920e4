// The exports that list, open, describe and close tables.
#include "quarnisk/exports.h"

#include "convert/FolderPath.h"
#include "convert/Like.h"
#include "driver/Boundary.h"
#include "driver/FolderSearch.h"
#include "driver/Session.h"
#include "items/ItemTypes.h"
#include "platform/Owned.h"
#include "platform/WaitCursor.h"
#include "resources/resource.h"

#include <cstddef>

namespace quarnisk
{
namespace
{

// The pattern runs on beyond the one character that the record declares.
LPCSTR PatternOf(const TableFilter& filter)
{
    return reinterpret_cast<LPCSTR>(&filter) + offsetof(TableFilter, pattern);
}

Status OpenTable(CItemReader& reader, const NameSpace& ns, const LogonInfo& info, LPCSTR name, char* message) noexcept
{
    const Status opened = Guarded(Status::NotRecognized, [&] {
        const std::optional<FolderId> folder = LocateFolder(ns, ReadHostText(info.folderPath));
        if (!folder)
            return FailWithMessage(IDS_FOLDER_NOT_FOUND, message);
        reader.OpenFolderItems(ns, *folder, name);
        return Status::Ok;
    });
    if (opened != Status::Ok)
        return opened;

    return Guarded(Status::NotRecognized, Status::Failed, [&] {
        reader.BuildFieldList();
        return Status::Ok;
    });
}

void Close(DataFileHandle*& handle) noexcept
{
    if (handle)
        handle->m_owner.Remove(*handle);
    handle = nullptr;
}

void DeleteDataFileInfo(DataFileInfo* info) noexcept
{
    FreeHostFields(*info);
    delete[] info->name;
    delete info;
}

} // namespace

Status WINAPI SQLFetchTableNameListVer19(Unused, const LogonInfo* info, char** names, std::uint16_t* kinds, Unused,
                                         std::int32_t* count, const TableFilter* filter, Unused)
{
    const WaitCursor wait;
    *count = 0;
    return Guarded(Status::Failed, [&] {
        if (!filter->listTables)
            return Status::Ok;

        const CString name = TableNameFromPath(ReadHostText(info->folderPath));
        const LPCSTR pattern = PatternOf(*filter);
        if (*pattern && !MatchLikePattern(name.GetString(), pattern))
            return Status::Ok;

        names[0] = SafeStrDup(name.GetString()).release();
        kinds[0] = 1;
        *count = 1;
        return Status::Ok;
    });
}

Status WINAPI SQLFreeTableNameList(char** names, std::int32_t count, Unused)
{
    return FreeTexts(names, count);
}

Status WINAPI SQLOpenDataFileIfRecognizedVer19(CSession* session, const LogonInfo* info, const char* name, Unused,
                                               Unused, std::uint16_t* recognized, DataFileHandle** handle,
                                               char* message)
{
    const WaitCursor wait;
    *recognized = 0;
    *handle = nullptr;
    return Guarded(Status::Failed, [&] {
        std::unique_ptr<CItemReader> reader = MakeReader(ReadHostText(info->itemType));
        if (!reader || !session)
            return Status::Failed;

        // Hosts expect a handle to close from every outcome but Status::Failed.
        *handle = &session->GetFiles().Add();
        message[0] = '\0';
        const Status status = OpenTable(*reader, session->GetNameSpace(), *info, name, message);
        if (status == Status::Failed)
            Close(*handle);
        if (status != Status::Ok)
            return status;

        (*handle)->m_pReader = std::move(reader);
        *recognized = 1;
        return Status::Ok;
    });
}

Status WINAPI SQLCloseDataFile(CSession*, DataFileHandle** handle, Unused)
{
    Close(*handle);
    return Status::Ok;
}

Status WINAPI SQLFetchDataFileInfo(DataFileHandle* handle, Unused, DataFileInfo** info, Unused)
{
    const WaitCursor wait;
    *info = nullptr;
    return Guarded(Status::Failed, [&] {
        const CTableReader& reader = ReaderOf(handle);
        Owned<DataFileInfo*, DeleteDataFileInfo> fresh(new DataFileInfo{});
        fresh->reserved0 = 1;
        reader.MakeHostFields(*fresh);
        fresh->name = CopyIfPossible(reader.GetName().GetString());
        *info = fresh.release();
        return Status::Ok;
    });
}

Status WINAPI SQLFreeDataFileInfo(DataFileInfo** info, Unused)
{
    const WaitCursor wait;
    if (*info)
        DeleteDataFileInfo(std::exchange(*info, nullptr));
    return Status::Ok;
}

Status WINAPI SQLFetchDataFileIndexInfo(DataFileHandle* handle, Unused, DataFileIndexInfo** info, Unused)
{
    const WaitCursor wait;
    *info = nullptr;
    const Status status = Guarded(Status::Failed, [&] {
        const CTableReader& reader = ReaderOf(handle);
        *info = new DataFileIndexInfo{};
        reader.DescribeIndexes(**info);
        return Status::Ok;
    });

    // The record itself stays, without indexes, for the host to free.
    if (status != Status::Ok && *info)
        FreeHostIndexes(**info);
    return status;
}

Status WINAPI SQLFreeDataFileIndexInfo(DataFileIndexInfo** info, Unused)
{
    const WaitCursor wait;
    if (const std::unique_ptr<DataFileIndexInfo> owned{std::exchange(*info, nullptr)})
        FreeHostIndexes(*owned);
    return Status::Ok;
}

} // namespace quarnisk
