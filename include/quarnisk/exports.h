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

} // extern "C"

} // namespace quarnisk
