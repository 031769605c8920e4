#include "driver/DriverApp.h"
#include "resources/resource.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
        quarnisk::theApp.InitInstance(instance, AFX_IDS_APP_TITLE);
    return TRUE;
}
