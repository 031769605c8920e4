// The driver as a host sees it: a library loaded by name, and its exports.
#pragma once

#include "quarnisk/exports.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace host
{

using quarnisk::Status;

class Driver
{
public:
    // Throws when the library or one of its exports is missing.
    explicit Driver(const std::string& path = "quarnisk.dll");

    HMODULE Module() const { return m_module.get(); }

    template <class Function>
    Function Find(const char* name) const
    {
        return reinterpret_cast<Function>(Address(name));
    }

private:
    void* Address(const char* name) const;

    std::unique_ptr<HINSTANCE__, decltype(&FreeLibrary)> m_module;

public:
#define QUARNISK_EXPORT(name) decltype(&quarnisk::name) const name = Find<decltype(&quarnisk::name)>(#name)
    QUARNISK_EXPORT(PhysSQLVersionNumber);
    QUARNISK_EXPORT(SQLBuildAndExecSQLQueryVer110);
    QUARNISK_EXPORT(SQLCanBuildIndex);
    QUARNISK_EXPORT(SQLCanFetchDataFileIndexInfo);
    QUARNISK_EXPORT(SQLCanFetchDataFileInfo);
    QUARNISK_EXPORT(SQLCanFetchNRecurringRecords);
    QUARNISK_EXPORT(SQLCanReadRangeOfValues);
    QUARNISK_EXPORT(SQLCanReadSortedOrder);
    QUARNISK_EXPORT(SQLCanRecognizeDataFile);
    QUARNISK_EXPORT(SQLCanUseFileLocking);
    QUARNISK_EXPORT(SQLCanUseRecordLocking);
    QUARNISK_EXPORT(SQLChooseSQLTable);
    QUARNISK_EXPORT(SQLCloseDataFile);
    QUARNISK_EXPORT(SQLFetchDataFileIndexInfo);
    QUARNISK_EXPORT(SQLFetchDataFileInfo);
    QUARNISK_EXPORT(SQLFetchDatabaseNameVer17);
    QUARNISK_EXPORT(SQLFetchDatabasebitmap);
    QUARNISK_EXPORT(SQLFetchJoinOptionInfo);
    QUARNISK_EXPORT(SQLFetchMemoField);
    QUARNISK_EXPORT(SQLFetchPersistentMemoField);
    QUARNISK_EXPORT(SQLFetchTableNameListVer19);
    QUARNISK_EXPORT(SQLFreeDataFileIndexInfo);
    QUARNISK_EXPORT(SQLFreeDataFileInfo);
    QUARNISK_EXPORT(SQLFreeDatabaseNameVer17);
    QUARNISK_EXPORT(SQLFreeDatabasebitmap);
    QUARNISK_EXPORT(SQLFreeJoinOptionInfo);
    QUARNISK_EXPORT(SQLFreeMemoField);
    QUARNISK_EXPORT(SQLFreePersistentMemoField);
    QUARNISK_EXPORT(SQLFreeSQLQueryVer110);
    QUARNISK_EXPORT(SQLFreeTableNameList);
    QUARNISK_EXPORT(SQLInitPhysicalDatabase);
    QUARNISK_EXPORT(SQLLogOffSQLServer);
    QUARNISK_EXPORT(SQLLogOnSQLServerVer16);
    QUARNISK_EXPORT(SQLLogOnSQLServerWithPrivateInfo);
    QUARNISK_EXPORT(SQLLookupMatchingRecurringRecord);
    QUARNISK_EXPORT(SQLNRecurringRecordsToRead);
    QUARNISK_EXPORT(SQLOpenDataAndIndexFileIfRecog);
    QUARNISK_EXPORT(SQLOpenDataFileAndIndexChoice);
    QUARNISK_EXPORT(SQLOpenDataFileIfRecognizedVer19);
    QUARNISK_EXPORT(SQLReadFlatRecord);
    QUARNISK_EXPORT(SQLReadNextRecurringRecord);
    QUARNISK_EXPORT(SQLServerCompatible);
    QUARNISK_EXPORT(SQLTermDataFileForReading);
    QUARNISK_EXPORT(SQLTermPhysicalDatabase);
    QUARNISK_EXPORT(SQLUseFileLocking);
    QUARNISK_EXPORT(SQLUseRecordLocking);
#undef QUARNISK_EXPORT
};

// An export that answered with another status than Ok.
class ExportError : public std::runtime_error
{
public:
    ExportError(const std::string& exportName, Status status, const std::string& message);

    const std::string exportName;
    const Status status;
};

// Throws an ExportError unless the status is Ok. The message is the driver's, where the export has one.
void Check(const char* exportName, Status status, const char* message = "");

} // namespace host
