// How much of the process's heaps is in use, for a host that wants to know whether the driver leaks.
#pragma once

#include <windows.h>

#include <cstddef>
#include <iterator>

namespace host
{

// The bytes in the blocks that are allocated: by the C runtime, by OLE, or by anyone else.
inline std::size_t HeapBytesInUse()
{
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(std::size(heaps), heaps);
    std::size_t bytes = 0;
    for (DWORD i = 0; i < count && i < std::size(heaps); ++i)
    {
        HeapLock(heaps[i]);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps[i], &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heaps[i]);
    }
    return bytes;
}

} // namespace host
