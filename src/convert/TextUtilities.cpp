#include "convert/TextUtilities.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace quarnisk
{
namespace
{

// Word processors mark a line that they wrapped themselves with this byte and a line feed.
constexpr char SoftReturn = '\x8D';

bool IsBeyondAscii(char byte)
{
    return static_cast<unsigned char>(byte) >= 0x80;
}

bool StartsLineBreak(LPCSTR text)
{
    return *text == '\r' || *text == '\n' || (*text == SoftReturn && text[1] == '\n');
}

bool EndsWord(LPCSTR text)
{
    return *text == '\0' || *text == ' ' || *text == '\t' || StartsLineBreak(text);
}

// Prints a number with a "*" in its format, into as much room as it takes.
CString Print(LPCSTR format, int star, auto value)
{
    const int length = std::snprintf(nullptr, 0, format, star, value);
    std::string text(length > 0 ? length : 0, '\0');
    std::snprintf(text.data(), text.size() + 1, format, star, value);
    return CString(text);
}

} // namespace

std::size_t CopyBytes(void* destination, const void* source, std::size_t count)
{
    std::memcpy(destination, source, count);
    return count;
}

void* MoveBytes(void* destination, const void* source, std::size_t count)
{
    return std::memmove(destination, source, count);
}

CString IntToText(std::int16_t value, int width)
{
    return Print("%*d", width, value);
}

int TextToInt(LPCSTR text)
{
    return std::atoi(text);
}

CString RealToText(double value, std::int16_t decimals)
{
    return Print("%.*f", decimals, value);
}

double TextToReal(LPCSTR text)
{
    return std::atof(text);
}

std::uint16_t TrimTrailingSpaces(char* text)
{
    // No double-byte character ends in a blank, so it is safe to walk backwards.
    std::size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        text[--length] = '\0';
    return static_cast<std::uint16_t>(length);
}

bool IsPrintableChar(unsigned char byte)
{
    return IsBeyondAscii(byte) || std::isprint(byte);
}

std::uint16_t WordLength(LPCSTR text)
{
    const bool doubleByte = GetSystemMetrics(SM_DBCSENABLED) != 0;
    if (doubleByte && IsBeyondAscii(*text))
        return static_cast<std::uint16_t>(CharNextA(text) - text);

    LPCSTR end = text;
    while (!EndsWord(end) && !(doubleByte && IsBeyondAscii(*end)))
        ++end;
    return static_cast<std::uint16_t>(end - text);
}

std::uint16_t CountLeadingBlanks(LPCSTR text)
{
    return static_cast<std::uint16_t>(std::strspn(text, " \t"));
}

std::uint16_t LineBreakLength(LPCSTR text)
{
    if (!StartsLineBreak(text))
        return 0;
    return text[1] != text[0] && StartsLineBreak(text + 1) ? 2 : 1;
}

OwnedText NormalizePath(LPCSTR path)
{
    char full[MAX_PATH];
    if (!_fullpath(full, path, sizeof full))
        return nullptr;

    SlashesToBackslashes(CharLowerA(full));
    return SafeStrDup(full);
}

char* SlashesToBackslashes(char* text)
{
    for (LPCSTR slash = FindChar(text, '/'); slash; slash = FindChar(slash, '/'))
        text[slash - text] = '\\';
    return text + std::strlen(text);
}

std::unique_ptr<wchar_t[]> NarrowToWideDup(LPCSTR text)
{
    if (!text)
        return nullptr;

    const std::size_t length = std::strlen(text);
    auto copy = std::make_unique<wchar_t[]>(length + 1); // zeroed, so terminated however far the conversion gets
    std::mbstowcs(copy.get(), text, length);
    return copy;
}

OwnedText WideToNarrowDup(LPCWSTR text)
{
    if (!text)
        return nullptr;

    const std::size_t length = std::wcslen(text);
    auto copy = std::make_unique<char[]>(length + 1); // zeroed, so terminated however far the conversion gets
    std::wcstombs(copy.get(), text, length);
    return copy;
}

std::uint16_t WideStrLen(LPCWSTR text)
{
    return static_cast<std::uint16_t>(std::wcslen(text));
}

} // namespace quarnisk
