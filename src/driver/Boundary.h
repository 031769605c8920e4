// What the exports share in dealing with the host.
#pragma once

#include "platform/AnsiText.h"
#include "platform/CString.h"
#include "platform/Exceptions.h"
#include "platform/WinApp.h"
#include "quarnisk/records.h"

#include <cstring>
#include <utility>

namespace quarnisk
{

// Runs the body of an export. No exception may reach the host: a failed Outlook call becomes the status
// `outlookFailure`, and anything else, such as lack of memory, the status `failure`.
template <class Body>
Status Guarded(Status outlookFailure, Status failure, Body&& body) noexcept
{
    try
    {
        return std::forward<Body>(body)();
    }
    catch (const CException&)
    {
        return outlookFailure;
    }
    catch (...)
    {
        return failure;
    }
}

template <class Body>
Status Guarded(Status failure, Body&& body) noexcept
{
    return Guarded(failure, failure, std::forward<Body>(body));
}

// Fills the host's message buffer, always from the driver's own string table.
inline Status FailWithMessage(UINT messageId, char* message) noexcept
{
    LoadStringA(AfxGetInstanceHandle(), messageId, message, HostTextSize);
    return Status::FailedWithMessage;
}

// A text of the logon record ends with its field, NUL or no NUL.
inline CString ReadHostText(const char (&field)[HostTextSize])
{
    return CString(std::string_view(field, strnlen(field, HostTextSize)));
}

inline void WriteHostText(char (&field)[HostTextSize], const CString& text) noexcept
{
    SafeStrCpyN(field, text.GetString(), HostTextSize);
}

// For a name that the host can do without: null when there is no memory for the copy.
inline char* CopyIfPossible(LPCSTR text) noexcept
{
    try
    {
        return SafeStrDup(text).release();
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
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
