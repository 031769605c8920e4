// Conversions between OLE's wide strings and the ANSI code page, into OLE's task memory.
#pragma once

#include "platform/Owned.h"

namespace quarnisk
{

// The result is null for a null text, and whenever the answer is a failure.
HRESULT WideToAnsi(LPCWSTR text, TaskMemory<char>& result);
HRESULT AnsiToWide(LPCSTR text, TaskMemory<wchar_t>& result);

} // namespace quarnisk
