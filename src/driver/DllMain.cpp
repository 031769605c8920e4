#include "driver/DriverApp.h"
#include "platform/StaticRuntime.h"
#include "resources/resource.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* processIsEnding)
{
    if (reason == DLL_PROCESS_ATTACH)
        quarnisk::theApp.InitInstance(instance, AFX_IDS_APP_TITLE);
    else if (reason == DLL_PROCESS_DETACH && !processIsEnding)
        quarnisk::ReleaseRuntime();
    return TRUE;
}
