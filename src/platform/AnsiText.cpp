#include "platform/AnsiText.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace quarnisk
{
namespace
{

constexpr std::size_t NoLimit = std::numeric_limits<std::size_t>::max();

LPCSTR OrEmpty(LPCSTR text)
{
    return text ? text : "";
}

// The first character for which "is the one-byte character `byte`" has the answer `equal`.
LPCSTR Search(LPCSTR text, char byte, bool equal, std::size_t limit)
{
    for (LPCSTR at = text; *at && static_cast<std::size_t>(at - text) < limit;)
    {
        const LPCSTR next = CharNextA(at);
        if ((next - at == 1 && *at == byte) == equal)
            return at;
        at = next;
    }
    return nullptr;
}

// The length of the longest run of whole characters at the start of the text that fits into `room` bytes. A lead byte
// needs the room of two even when the text ends after it.
std::size_t FittingLength(LPCSTR text, std::size_t room)
{
    const std::size_t length = strnlen(text, room);
    if (length < room)
        return length;

    // A byte that cannot lead ends a character, and those after the last such byte pair off.
    std::size_t boundary = room;
    while (boundary > 0 && IsDBCSLeadByte(text[boundary - 1]))
        --boundary;
    return room - (room - boundary) % 2;
}

bool StartsWithDrive(LPCSTR path)
{
    const bool isLetter = (*path >= 'a' && *path <= 'z') || (*path >= 'A' && *path <= 'Z');
    return isLetter && path[1] == ':';
}

// The last part gets the whole buffer, since an exact fit would drop a lone lead byte from its end.
void CopyPathPart(char* part, LPCSTR begin, LPCSTR end)
{
    SafeStrCpyN(part, begin, *end ? std::min<std::size_t>(end - begin + 1, PathPartSize) : PathPartSize);
}

} // namespace

char* SafeStrCpy(char* destination, LPCSTR source)
{
    return destination ? lstrcpyA(destination, OrEmpty(source)) : nullptr;
}

char* SafeStrCat(char* destination, LPCSTR source)
{
    return destination ? lstrcatA(destination, OrEmpty(source)) : nullptr;
}

int SafeStrCmp(LPCSTR a, LPCSTR b)
{
    return lstrcmpA(OrEmpty(a), OrEmpty(b));
}

int SafeStrCmpI(LPCSTR a, LPCSTR b)
{
    return lstrcmpiA(OrEmpty(a), OrEmpty(b));
}

char* SafeStrCpyN(char* destination, LPCSTR source, std::size_t size)
{
    if (!destination || size == 0)
        return nullptr;

    const LPCSTR text = OrEmpty(source);
    *std::copy_n(text, FittingLength(text, size - 1), destination) = '\0';
    return destination;
}

OwnedText SafeStrDup(LPCSTR text)
{
    if (!text)
        return nullptr;

    auto copy = std::make_unique_for_overwrite<char[]>(std::strlen(text) + 1);
    SafeStrCpy(copy.get(), text);
    return copy;
}

LPCSTR FindChar(LPCSTR text, char wanted)
{
    return FindCharN(text, wanted, NoLimit);
}

LPCSTR FindCharN(LPCSTR text, char wanted, std::size_t limit)
{
    return Search(text, wanted, true, limit);
}

LPCSTR FindLastChar(LPCSTR text, char wanted)
{
    LPCSTR last = nullptr;
    for (LPCSTR at = FindChar(text, wanted); at; at = FindChar(at + 1, wanted))
        last = at;
    return last;
}

LPCSTR SkipChar(LPCSTR text, char skipped)
{
    return SkipCharN(text, skipped, NoLimit);
}

LPCSTR SkipCharN(LPCSTR text, char skipped, std::size_t limit)
{
    return Search(text, skipped, false, limit);
}

SplitPathFlags SplitPath(LPCSTR path, char* drive, char* directory, char* name, char* extension)
{
    const LPCSTR start = OrEmpty(path);
    const LPCSTR end = start + std::strlen(start);
    const LPCSTR driveEnd = StartsWithDrive(start) ? start + 2 : start;
    const LPCSTR separator = std::max(FindLastChar(driveEnd, '/'), FindLastChar(driveEnd, '\\'), std::less<>());
    const LPCSTR file = separator ? separator + 1 : driveEnd;
    const LPCSTR dot = FindLastChar(file, '.');
    const LPCSTR nameEnd = dot ? dot : end;

    CopyPathPart(drive, start, driveEnd);
    CopyPathPart(directory, driveEnd, file);
    CopyPathPart(name, file, nameEnd);
    CopyPathPart(extension, nameEnd, end);

    const auto flagIf = [](bool condition, SplitPathFlags flag) { return condition ? flag : 0; };
    return static_cast<SplitPathFlags>(flagIf(driveEnd != start, PathHasDrive) | flagIf(separator, PathHasDirectory) |
                                       flagIf(file != end, PathHasName) | flagIf(dot, PathHasExtension) |
                                       flagIf(FindChar(file, '*') || FindChar(file, '?'), PathHasWildcard));
}

} // namespace quarnisk
