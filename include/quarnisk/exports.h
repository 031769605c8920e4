// The functions that quarnisk.dll exports, under these very names. docs/host-reference.md gives the order of the calls.
#pragma once

#include "quarnisk/codes.h"
#include "quarnisk/records.h"

#include <windows.h>

#include <cstdint>

namespace quarnisk
{

// Opaque to the host.
class CSession;
struct DataFileHandle;

// A 4-byte argument that the driver ignores.
using Unused = const void*;

extern "C"
{

// Version and capabilities: constant answers.
Status WINAPI PhysSQLVersionNumber(std::uint16_t* major, std::uint16_t* minor, Unused);
Status WINAPI SQLCanRecognizeDataFile(std::uint16_t* answer, Unused);
Status WINAPI SQLCanFetchDataFileInfo(std::uint16_t* answer, Unused);
Status WINAPI SQLCanFetchDataFileIndexInfo(std::uint32_t* answer, Unused);
Status WINAPI SQLCanBuildIndex(std::uint32_t* answer, Unused);
Status WINAPI SQLCanFetchNRecurringRecords(std::uint16_t* answer, Unused);
Status WINAPI SQLServerCompatible(std::uint16_t* first, std::uint16_t* second, std::uint16_t* third, Unused);
Status WINAPI SQLCanReadSortedOrder(std::uint16_t* answer, Unused);
Status WINAPI SQLCanReadRangeOfValues(std::uint16_t* answer, Unused);
Status WINAPI SQLCanUseRecordLocking(std::uint16_t* first, std::uint16_t* second, Unused);
Status WINAPI SQLCanUseFileLocking(std::uint16_t* first, std::uint16_t* second, Unused);

// Operations that succeed with nothing to offer.
Status WINAPI SQLFetchJoinOptionInfo(Unused, Unused, std::uint16_t* optionCount, Unused);
Status WINAPI SQLFreeJoinOptionInfo(Unused, Unused, Unused);
Status WINAPI SQLOpenDataAndIndexFileIfRecog(Unused, Unused, Unused, Unused, std::uint16_t* recognized, Unused,
                                             DataFileHandle** handle, Unused);
Status WINAPI SQLOpenDataFileAndIndexChoice(Unused, Unused, Unused, Unused, Unused, Unused, Unused);
Status WINAPI SQLFreeSQLQueryVer110(Unused, Unused);

// Operations that answer Status::NotSupported.
Status WINAPI SQLLogOnSQLServerWithPrivateInfo(Unused, Unused, Unused, Unused);
Status WINAPI SQLChooseSQLTable(Unused, Unused, Unused, Unused);
Status WINAPI SQLUseRecordLocking(Unused, Unused);
Status WINAPI SQLUseFileLocking(Unused, Unused);

// The database.
Status WINAPI SQLInitPhysicalDatabase(Unused);
Status WINAPI SQLTermPhysicalDatabase(Unused);
Status WINAPI SQLFetchDatabaseNameVer17(char** names, Unused, std::uint16_t* count, Unused, Unused);
Status WINAPI SQLFreeDatabaseNameVer17(char** names, std::uint16_t count, Unused);
Status WINAPI SQLFetchDatabasebitmap(HMODULE* module, char** baseName, Unused);
Status WINAPI SQLFreeDatabasebitmap(char** baseName, Unused);

// The session. A message buffer has HostTextSize bytes.
Status WINAPI SQLLogOnSQLServerVer16(LogonInfo* info, CSession** session, Unused, Unused, char* message);
Status WINAPI SQLLogOffSQLServer(CSession* session, Unused);

// Tables. There is at most one name to list, and its kind is always 1.
Status WINAPI SQLFetchTableNameListVer19(Unused, const LogonInfo* info, char** names, std::uint16_t* kinds, Unused,
                                         std::int32_t* count, const TableFilter* filter, Unused);
Status WINAPI SQLFreeTableNameList(char** names, std::int32_t count, Unused);
Status WINAPI SQLOpenDataFileIfRecognizedVer19(CSession* session, const LogonInfo* info, const char* name, Unused,
                                               Unused, std::uint16_t* recognized, DataFileHandle** handle,
                                               char* message);
Status WINAPI SQLCloseDataFile(CSession* session, DataFileHandle** handle, Unused);
Status WINAPI SQLFetchDataFileInfo(DataFileHandle* handle, Unused, DataFileInfo** info, Unused);
Status WINAPI SQLFreeDataFileInfo(DataFileInfo** info, Unused);
Status WINAPI SQLFetchDataFileIndexInfo(DataFileHandle* handle, Unused, DataFileIndexInfo** info, Unused);
Status WINAPI SQLFreeDataFileIndexInfo(DataFileIndexInfo** info, Unused);

// Reading. What is passed as void* need not be aligned; the flags are NullFlags.
Status WINAPI SQLBuildAndExecSQLQueryVer110(Unused, Unused, DataFileHandle* const* handles,
                                            DataFileInfo* const* selections, Unused,
                                            DataFileIndexInfo* const* indexChoices, std::uint16_t tableCount, Unused,
                                            Unused, Unused, Unused, Unused, std::uint16_t skipSetUp,
                                            QueryRecordA* first, QueryRecordB* second, Unused);
Status WINAPI SQLTermDataFileForReading(DataFileHandle* handle, Unused);
Status WINAPI SQLNRecurringRecordsToRead(DataFileHandle* handle, std::int32_t* count, Unused);
Status WINAPI SQLReadNextRecurringRecord(Unused, DataFileHandle* handle, void* record, void* recordFlags, void* key,
                                         void* keyFlags, std::uint16_t* got, std::uint32_t* skipped, Unused);
Status WINAPI SQLReadFlatRecord(Unused, DataFileHandle* handle, void* record, void* recordFlags, void* key,
                                void* keyFlags, std::uint16_t* got, Unused);
Status WINAPI SQLLookupMatchingRecurringRecord(Unused, DataFileHandle* handle, const void* wanted,
                                               const void* wantedFlag, Unused, std::uint16_t restart, void* record,
                                               void* recordFlags, void* key, void* keyFlags, std::uint16_t* found,
                                               Unused);

// Long texts. The reference is a MemoReference from the record buffer; an empty text comes as null.
Status WINAPI SQLFetchMemoField(const char* text, char** copy, Unused);
Status WINAPI SQLFreeMemoField(char** copy, Unused);
Status WINAPI SQLFetchPersistentMemoField(DataFileHandle* handle, const void* reference, char** text, Unused);
Status WINAPI SQLFreePersistentMemoField(Unused, char* const* text, Unused);

} // extern "C"

} // namespace quarnisk
