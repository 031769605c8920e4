// The exports whose answers are constant.
#include "quarnisk/exports.h"

namespace quarnisk
{
namespace
{

template <class Word>
Status Answer(Word* answer, unsigned value)
{
    *answer = static_cast<Word>(value);
    return Status::Ok;
}

} // namespace

Status WINAPI PhysSQLVersionNumber(std::uint16_t* major, std::uint16_t* minor, Unused)
{
    *major = 1;
    *minor = 12;
    return Status::Ok;
}

Status WINAPI SQLCanRecognizeDataFile(std::uint16_t* answer, Unused)
{
    return Answer(answer, 1);
}

Status WINAPI SQLCanFetchDataFileInfo(std::uint16_t* answer, Unused)
{
    return Answer(answer, 1);
}

Status WINAPI SQLCanFetchDataFileIndexInfo(std::uint32_t* answer, Unused)
{
    return Answer(answer, 3);
}

Status WINAPI SQLCanBuildIndex(std::uint32_t* answer, Unused)
{
    return Answer(answer, 0);
}

Status WINAPI SQLCanFetchNRecurringRecords(std::uint16_t* answer, Unused)
{
    return Answer(answer, 1);
}

Status WINAPI SQLServerCompatible(std::uint16_t* first, std::uint16_t* second, std::uint16_t* third, Unused)
{
    *first = 1;
    *second = *third = 0;
    return Status::Ok;
}

Status WINAPI SQLCanReadSortedOrder(std::uint16_t* answer, Unused)
{
    return Answer(answer, 0);
}

Status WINAPI SQLCanReadRangeOfValues(std::uint16_t* answer, Unused)
{
    return Answer(answer, 0);
}

Status WINAPI SQLCanUseRecordLocking(std::uint16_t* first, std::uint16_t* second, Unused)
{
    *first = *second = 0;
    return Status::Ok;
}

Status WINAPI SQLCanUseFileLocking(std::uint16_t* first, std::uint16_t* second, Unused)
{
    *first = *second = 0;
    return Status::Ok;
}

Status WINAPI SQLFetchJoinOptionInfo(Unused, Unused, std::uint16_t* optionCount, Unused)
{
    return Answer(optionCount, 0);
}

Status WINAPI SQLFreeJoinOptionInfo(Unused, Unused, Unused)
{
    return Status::Ok;
}

Status WINAPI SQLOpenDataAndIndexFileIfRecog(Unused, Unused, Unused, Unused, std::uint16_t* recognized, Unused,
                                             DataFileHandle** handle, Unused)
{
    *recognized = 0;
    *handle = nullptr;
    return Status::Ok;
}

Status WINAPI SQLOpenDataFileAndIndexChoice(Unused, Unused, Unused, Unused, Unused, Unused, Unused)
{
    return Status::Ok;
}

Status WINAPI SQLFreeSQLQueryVer110(Unused, Unused)
{
    return Status::Ok;
}

Status WINAPI SQLLogOnSQLServerWithPrivateInfo(Unused, Unused, Unused, Unused)
{
    return Status::NotSupported;
}

Status WINAPI SQLChooseSQLTable(Unused, Unused, Unused, Unused)
{
    return Status::NotSupported;
}

Status WINAPI SQLUseRecordLocking(Unused, Unused)
{
    return Status::NotSupported;
}

Status WINAPI SQLUseFileLocking(Unused, Unused)
{
    return Status::NotSupported;
}

} // namespace quarnisk
