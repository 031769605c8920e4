// This file alone knows the insides of GCC's runtime. Through the linker's --wrap (see src/CMakeLists.txt) it stands
// between the runtime and four functions of Windows that the driver itself never calls. The "unloading" tests show
// whether another compiler version still needs it.
#include "platform/StaticRuntime.h"

#include "platform/Win32.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <span>

namespace __gnu_cxx
{
// Frees the memory that is held in reserve for exceptions.
void __freeres() noexcept;
} // namespace __gnu_cxx

extern decltype(&CreateSemaphoreW) realCreateSemaphore asm("___real__imp__CreateSemaphoreW@16");
extern decltype(&CloseHandle) realCloseHandle asm("___real__imp__CloseHandle@4");
extern decltype(&TlsAlloc) realTlsAlloc asm("___real__imp__TlsAlloc@0");
extern decltype(&GetModuleHandleA) realGetModuleHandle asm("___real__imp__GetModuleHandleA@4");

namespace
{

// Filled before any constructor has run, so it must not need one. The runtime takes no more than a handful.
template <class Resource>
class Ledger
{
public:
    Resource Add(Resource resource)
    {
        if (const std::size_t slot = m_count++; slot < std::size(m_resources))
            m_resources[slot] = resource;
        return resource;
    }

    std::span<const Resource> All() const { return {m_resources, std::min(m_count.load(), std::size(m_resources))}; }

private:
    Resource m_resources[16] = {};
    std::atomic<std::size_t> m_count = 0;
};

constinit Ledger<HANDLE> s_semaphores;
constinit Ledger<DWORD> s_tlsIndexes;

HANDLE WINAPI CreateNotedSemaphore(SECURITY_ATTRIBUTES* attributes, LONG initial, LONG maximum, LPCWSTR name)
{
    const HANDLE semaphore = realCreateSemaphore(attributes, initial, maximum, name);
    return semaphore ? s_semaphores.Add(semaphore) : semaphore;
}

// The runtime does close some of its semaphores, after ReleaseRuntime has closed them all.
BOOL WINAPI CloseUnlessNoted(HANDLE handle)
{
    return std::ranges::count(s_semaphores.All(), handle) > 0 || realCloseHandle(handle);
}

DWORD WINAPI AllocateNotedTls()
{
    const DWORD index = realTlsAlloc();
    return index != TLS_OUT_OF_INDEXES ? s_tlsIndexes.Add(index) : index;
}

// Where some other module of the host has loaded the shared runtime, the start-up code would register our frames with
// that one. Our own unwinder would then find none, and the first exception would end the process.
HMODULE WINAPI HideSharedRuntime(LPCSTR name)
{
    return name && std::strcmp(name, "libgcc_s_dw2-1.dll") == 0 ? nullptr : realGetModuleHandle(name);
}

} // namespace

constinit auto* wrappedCreateSemaphore asm("___wrap__imp__CreateSemaphoreW@16") = CreateNotedSemaphore;
constinit auto* wrappedCloseHandle asm("___wrap__imp__CloseHandle@4") = CloseUnlessNoted;
constinit auto* wrappedTlsAlloc asm("___wrap__imp__TlsAlloc@0") = AllocateNotedTls;
constinit auto* wrappedGetModuleHandle asm("___wrap__imp__GetModuleHandleA@4") = HideSharedRuntime;

void quarnisk::ReleaseRuntime() noexcept
{
    __gnu_cxx::__freeres();
    std::ranges::for_each(s_semaphores.All(), realCloseHandle);
    std::ranges::for_each(s_tlsIndexes.All(), TlsFree);
}
