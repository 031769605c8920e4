// The exports that start and end the host's use of the driver, and that name and picture the database.
#include "quarnisk/exports.h"

#include "driver/Boundary.h"
#include "driver/DriverApp.h"
#include "platform/AnsiText.h"

namespace quarnisk
{

Status WINAPI SQLInitPhysicalDatabase(Unused)
{
    return Guarded(Status::Failed, [] {
        theApp.LoadResources();
        theApp.LoadDatabaseName();
        return Status::Ok;
    });
}

Status WINAPI SQLTermPhysicalDatabase(Unused)
{
    theApp.FreeResources();
    theApp.FreeDatabaseName();
    return Status::Ok;
}

Status WINAPI SQLFetchDatabaseNameVer17(char** names, Unused, std::uint16_t* count, Unused, Unused)
{
    *count = 0;
    return Guarded(Status::Failed, [&] {
        names[0] = SafeStrDup(theApp.GetDatabaseName().GetString()).release();
        *count = 1;
        return Status::Ok;
    });
}

Status WINAPI SQLFreeDatabaseNameVer17(char** names, std::uint16_t count, Unused)
{
    return FreeTexts(names, count);
}

Status WINAPI SQLFetchDatabasebitmap(HMODULE* module, char** baseName, Unused)
{
    *module = AfxGetResourceHandle();
    *baseName = CopyIfPossible("OUTLOOK");
    return Status::Ok;
}

Status WINAPI SQLFreeDatabasebitmap(char** baseName, Unused)
{
    return FreeTexts(baseName, 1);
}

} // namespace quarnisk
