// What the exports share in dealing with the host.
#pragma once

#include "quarnisk/codes.h"

#include <utility>

namespace quarnisk
{

// Runs the body of an export. No exception may reach the host, so any becomes the status `failure`.
template <class Body>
Status Guarded(Status failure, Body&& body) noexcept
{
    try
    {
        return std::forward<Body>(body)();
    }
    catch (...)
    {
        return failure;
    }
}

// Takes back texts that the host received from SafeStrDup.
inline Status FreeTexts(char** texts, int count) noexcept
{
    for (int i = 0; i < count; ++i)
        delete[] std::exchange(texts[i], nullptr);
    return Status::Ok;
}

} // namespace quarnisk
