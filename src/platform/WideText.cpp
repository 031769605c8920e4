#include "platform/WideText.h"

#include <algorithm>
#include <string>

namespace quarnisk
{
namespace
{

// convert(buffer, room) answers as Windows' own conversions do.
template <class Char>
HRESULT ConvertInto(TaskMemory<Char>& result, std::size_t room, auto convert)
{
    result.reset(static_cast<Char*>(CoTaskMemAlloc(room * sizeof(Char))));
    if (!result)
        return E_OUTOFMEMORY;
    if (convert(result.get(), static_cast<int>(room)) != 0)
        return S_OK;

    const DWORD error = GetLastError();
    result.reset();
    return HRESULT_FROM_WIN32(error);
}

} // namespace

HRESULT WideToAnsi(LPCWSTR text, TaskMemory<char>& result)
{
    result.reset();
    if (!text)
        return S_OK;

    const auto convert = [text](char* buffer, int room) {
        return WideCharToMultiByte(CP_ACP, 0, text, -1, buffer, room, nullptr, nullptr);
    };
    // Two bytes a character do for any double-byte code page; a system whose ANSI code page is UTF-8 may need more.
    const std::size_t usual = 2 * (std::char_traits<wchar_t>::length(text) + 1);
    return ConvertInto(result, std::max<std::size_t>(usual, convert(nullptr, 0)), convert);
}

HRESULT AnsiToWide(LPCSTR text, TaskMemory<wchar_t>& result)
{
    result.reset();
    if (!text)
        return S_OK;

    return ConvertInto(result, std::char_traits<char>::length(text) + 1, [text](wchar_t* buffer, int room) {
        return MultiByteToWideChar(CP_ACP, 0, text, -1, buffer, room);
    });
}

} // namespace quarnisk
