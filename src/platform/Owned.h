// Owners for what Windows, OLE and the C runtime hand out.
#pragma once

#include "platform/Win32.h"

#include <memory>
#include <type_traits>

namespace quarnisk
{

template <auto Free>
struct FreeWith
{
    void operator()(auto* resource) const { Free(resource); }
};

// Holds a pointer or handle until it gives it to the function Free.
template <class Handle, auto Free>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, FreeWith<Free>>;

using OwnedModule = Owned<HMODULE, FreeLibrary>;
using OwnedBstr = Owned<BSTR, SysFreeString>;

template <class Char>
using TaskMemory = std::unique_ptr<Char, FreeWith<CoTaskMemFree>>;

} // namespace quarnisk
