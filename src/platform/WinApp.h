// The application object of a module, and what the rest of the driver asks of it.
#pragma once

#include "platform/Win32.h"

namespace quarnisk
{

// A module has exactly one, a static that it initializes as it is loaded. OLE is left to the host: a library has no
// business choosing the apartment of someone else's thread.
class CWinApp
{
public:
    // titleId names the string of the module's own that titles its message boxes.
    void InitInstance(HINSTANCE instance, UINT titleId);

    HINSTANCE m_hInstance = nullptr;
    HINSTANCE m_hResources = nullptr;
    UINT m_titleId = 0;
};

HINSTANCE AfxGetInstanceHandle();

// The module from which strings, dialogs and pictures are loaded; at first the application's own.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);

// The window that should own a modal one; may be null.
HWND GetSafeOwner();

void AfxMessageBox(LPCSTR text);

} // namespace quarnisk
