// Linked with the driver's own objects into a library for the sweeps alone. It stands between the driver and everything
// that the driver asks for memory or disk space, and refuses the one request that the test has chosen.
#include <windows.h>

#include <ole2.h>

#include <cstdio>
#include <cstdlib>
#include <new>

// The linker's --wrap puts the functions below between the driver and these.
extern decltype(&SysAllocString) realSysAllocString asm("___real__imp__SysAllocString@4");
extern decltype(&CoTaskMemAlloc) realCoTaskMemAlloc asm("___real__imp__CoTaskMemAlloc@4");
extern "C" decltype(std::fwrite) __real_fwrite;

namespace
{

int s_requests;
int s_refused;

bool Granted()
{
    return ++s_requests != s_refused;
}

BSTR WINAPI ScarceSysAllocString(const OLECHAR* text)
{
    return text && Granted() ? realSysAllocString(text) : nullptr;
}

void* WINAPI ScarceCoTaskMemAlloc(SIZE_T size)
{
    return Granted() ? realCoTaskMemAlloc(size) : nullptr;
}

} // namespace

auto* wrappedSysAllocString asm("___wrap__imp__SysAllocString@4") = ScarceSysAllocString;
auto* wrappedCoTaskMemAlloc asm("___wrap__imp__CoTaskMemAlloc@4") = ScarceCoTaskMemAlloc;

// A full disk: half of the data gets there.
extern "C" std::size_t __wrap_fwrite(const void* data, std::size_t size, std::size_t count, std::FILE* file)
{
    if (Granted())
        return __real_fwrite(data, size, count, file);
    __real_fwrite(data, size * count / 2, 1, file);
    return 0;
}

// The other forms of new and delete end up in these.
void* operator new(std::size_t size)
{
    void* block = Granted() ? std::malloc(size) : nullptr;
    return block ? block : throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

// Starts counting anew; 0 refuses none. Answers how many requests there have been since the last call.
extern "C" __declspec(dllexport) int RefuseRequest(int number)
{
    const int requests = s_requests;
    s_requests = 0;
    s_refused = number;
    return requests;
}
