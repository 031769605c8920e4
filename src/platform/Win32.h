// Windows and OLE as the driver sees them. Include this in place of <windows.h>.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

// Windows defines these as macros for their A or W forms, which would quietly rename our members of the same names.
// The driver is ANSI throughout and spells the A out.
#undef LoadString
#undef MessageBox
