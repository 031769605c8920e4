// A text in the ANSI code page, which is what the driver holds everywhere but at the automation boundary.
#pragma once

#include "platform/Win32.h"

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarnisk
{

class CString
{
public:
    CString() = default;
    CString(LPCSTR text) : m_text(text ? text : "") {}
    explicit CString(std::string_view text) : m_text(text) {}

    static CString FromWide(std::wstring_view text);
    static CString FromBstr(BSTR text) { return FromWide({text, SysStringLen(text)}); }

    // A string of the current resource module; empty when the module lacks it.
    static CString LoadString(UINT id);

    LPCSTR GetString() const { return m_text.c_str(); }
    std::size_t GetLength() const { return m_text.size(); }
    bool IsEmpty() const { return m_text.empty(); }

    // The first `count` bytes, or all there are.
    CString Left(std::size_t count) const;

    CString& operator+=(const CString& tail)
    {
        m_text += tail.m_text;
        return *this;
    }

    friend CString operator+(CString head, const CString& tail) { return std::move(head += tail); }

    // Case-sensitive. Like the host, a comparison sees no further than the first NUL.
    friend bool operator==(const CString& a, const CString& b) { return a == b.GetString(); }
    friend bool operator==(const CString& a, LPCSTR b) { return std::strcmp(a.GetString(), b) == 0; }
    friend bool operator<(const CString& a, const CString& b) { return std::strcmp(a.GetString(), b.GetString()) < 0; }

private:
    std::string m_text;
};

using CStringArray = std::vector<CString>;

} // namespace quarnisk
