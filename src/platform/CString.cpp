#include "platform/CString.h"

#include "platform/WinApp.h"

#include <stdexcept>

namespace quarnisk
{

CString CString::FromWide(std::wstring_view text)
{
    if (text.empty())
        return {};

    const auto convert = [text](char* buffer, int room) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), buffer, room, nullptr,
                                   nullptr);
    };

    // Most texts are short, and need no pass of their own to be measured.
    char buffer[512];
    if (const int length = text.size() <= sizeof buffer ? convert(buffer, sizeof buffer) : 0)
        return CString(std::string_view(buffer, length));

    CString result;
    const int length = convert(nullptr, 0);
    result.m_text.resize(length);
    if (length == 0 || convert(result.m_text.data(), length) != length)
        throw std::runtime_error("a text has no ANSI form");
    return result;
}

CString CString::LoadString(UINT id)
{
    // Given no room, LoadStringW points into the resource itself, so no length is too long.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(AfxGetResourceHandle(), id, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? FromWide({text, static_cast<std::size_t>(length)}) : CString();
}

CString CString::Left(std::size_t count) const
{
    return CString(std::string_view(m_text).substr(0, count));
}

} // namespace quarnisk
