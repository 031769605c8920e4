// The exports that set up a reading and deliver its rows.
#include "quarnisk/exports.h"

#include "driver/Boundary.h"
#include "driver/DataFile.h"
#include "framework/Delivery.h"
#include "framework/Unaligned.h"
#include "platform/WaitCursor.h"

#include <span>
#include <stdexcept>

namespace quarnisk
{
namespace
{

using Handles = std::span<DataFileHandle* const>;

void DropSpool(DataFileHandle* handle) noexcept
{
    if (handle)
        handle->m_pSpool.reset();
}

void SelectFieldsAll(Handles handles, DataFileInfo* const* selections)
{
    for (std::size_t i = 0; i < handles.size(); ++i)
    {
        CTableReader& reader = ReaderOf(handles[i]);
        reader.SelectFields({selections[i]->fields, selections[i]->fieldCount});
        if (reader.NeedsMemoSpool())
            handles[i]->m_pSpool = std::make_unique<CMemoSpool>();
    }
}

std::uint16_t ChosenKeyField(const DataFileIndexInfo* choice)
{
    const auto chosen = [choice] { return choice->useAlternateIndex ? choice->alternateIndex : choice->chosenIndex; };
    if (!choice || chosen() >= choice->indexCount)
        throw std::out_of_range("the host has chosen none of the table's indexes");
    return choice->indexes[chosen()].keyFields[0];
}

void SetKeyFields(Handles handles, DataFileIndexInfo* const* choices)
{
    for (std::size_t i = 0; i < handles.size(); ++i)
        handles[i]->m_keyField = ChosenKeyField(choices[i]);
}

// Walks on to the next row that is wanted and has display values, and delivers it. False at the end of the table.
bool DeliverNext(DataFileHandle* handle, const RowBuffers& buffers, std::uint32_t& skipped, auto isWanted)
{
    CTableReader& reader = ReaderOf(handle);
    while (const std::unique_ptr<CRecordBase> row = reader.NextRecord())
    {
        if (!isWanted(*row))
            continue;
        if (DeliverRecord(*row, reader, handle->m_pSpool.get(), buffers))
            return true;
        ++skipped;
    }
    return false;
}

} // namespace

Status WINAPI SQLBuildAndExecSQLQueryVer110(Unused, Unused, DataFileHandle* const* handles,
                                            DataFileInfo* const* selections, Unused,
                                            DataFileIndexInfo* const* indexChoices, std::uint16_t tableCount, Unused,
                                            Unused, Unused, Unused, Unused, std::uint16_t skipSetUp,
                                            QueryRecordA* first, QueryRecordB* second, Unused)
{
    const WaitCursor wait;
    if (skipSetUp)
        return Status::Ok;

    const Status status = Guarded(Status::Failed, [&] {
        const Handles tables(handles, tableCount);
        for (DataFileHandle* handle : tables)
            DropSpool(handle);
        SelectFieldsAll(tables, selections);
        SetKeyFields(tables, indexChoices);
        return Status::Ok;
    });
    *first = {};
    *second = {};
    return status;
}

Status WINAPI SQLTermDataFileForReading(DataFileHandle* handle, Unused)
{
    DropSpool(handle);
    return Status::Ok;
}

Status WINAPI SQLNRecurringRecordsToRead(DataFileHandle* handle, std::int32_t* count, Unused)
{
    *count = 0;
    return Guarded(Status::Failed, [&] {
        if (handle && handle->m_pReader)
            *count = handle->m_pReader->ItemCount();
        return Status::Ok;
    });
}

Status WINAPI SQLReadNextRecurringRecord(Unused, DataFileHandle* handle, void* record, void* recordFlags, void* key,
                                         void* keyFlags, std::uint16_t* got, std::uint32_t* skipped, Unused)
{
    *got = 0;
    *skipped = 0;
    return Guarded(Status::Failed, [&] {
        *got = DeliverNext(handle, {{record, recordFlags}, {key, keyFlags}}, *skipped,
                           [](const CRecordBase&) { return true; });
        return Status::Ok;
    });
}

Status WINAPI SQLReadFlatRecord(Unused, DataFileHandle* handle, void* record, void* recordFlags, void* key,
                                void* keyFlags, std::uint16_t* got, Unused)
{
    std::uint32_t skipped = 0;
    return SQLReadNextRecurringRecord(nullptr, handle, record, recordFlags, key, keyFlags, got, &skipped, nullptr);
}

Status WINAPI SQLLookupMatchingRecurringRecord(Unused, DataFileHandle* handle, const void* wanted,
                                               const void* wantedFlag, Unused, std::uint16_t restart, void* record,
                                               void* recordFlags, void* key, void* keyFlags, std::uint16_t* found,
                                               Unused)
{
    *found = 0;
    return Guarded(Status::Failed, [&] {
        CTableReader& reader = ReaderOf(handle);
        const CFieldDef& keyField = reader.GetField(handle->m_keyField);
        if (restart)
            reader.Rewind();

        const auto matches = [&](const CRecordBase& row) {
            return row.MatchKey(keyField, wanted, LoadUnaligned<NullFlag>(wantedFlag));
        };
        std::uint32_t skipped = 0;
        *found = DeliverNext(handle, {{record, recordFlags}, {key, keyFlags}}, skipped, matches);
        return Status::Ok;
    });
}

} // namespace quarnisk
