// Finds and loads the localized resource library that stands beside the driver.
#pragma once

#include "platform/Win32.h"

namespace quarnisk
{

// Answers the module to take resources from: the library that `cache` holds, else one named `baseName` plus the
// user's two language letters or plus "res", which it loads into `cache`, else `ownModule`.
//
// The cache is a plain handle on purpose. Its owner is a static, and a static's destructor runs under the loader lock,
// where a library must not be freed.
HMODULE LoadResDll(HMODULE ownModule, LPCSTR baseName, HMODULE& cache);

// Undoes one LoadResDll; the last one frees the library and clears the cache.
void FreeResDll(HMODULE& cache);

} // namespace quarnisk
