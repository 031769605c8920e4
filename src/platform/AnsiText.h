// Copying, searching and splitting NUL-terminated ANSI texts by whole characters: a double-byte character is never
// cut in two, and its second byte is never taken for a character of its own.
#pragma once

#include "platform/Win32.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace quarnisk
{

// A text made with new[], as the host receives them.
using OwnedText = std::unique_ptr<char[]>;

// In these a null source counts as the empty text, and a null destination gives null.
char* SafeStrCpy(char* destination, LPCSTR source);
char* SafeStrCat(char* destination, LPCSTR source);
int SafeStrCmp(LPCSTR a, LPCSTR b);
int SafeStrCmpI(LPCSTR a, LPCSTR b);

// Copies the whole characters that fit, with their NUL, into `size` bytes. A size of 0 gives null.
char* SafeStrCpyN(char* destination, LPCSTR source, std::size_t size);

// Null gives null.
OwnedText SafeStrDup(LPCSTR text);

// The searches match one-byte characters only and give null when they find nothing. The N forms give up once they
// have passed over `limit` bytes.
LPCSTR FindChar(LPCSTR text, char wanted);
LPCSTR FindCharN(LPCSTR text, char wanted, std::size_t limit);
LPCSTR FindLastChar(LPCSTR text, char wanted);
LPCSTR SkipChar(LPCSTR text, char skipped);
LPCSTR SkipCharN(LPCSTR text, char skipped, std::size_t limit);

// What a path contains.
enum SplitPathFlags : std::uint16_t
{
    PathHasWildcard = 0x01,
    PathHasExtension = 0x02,
    PathHasName = 0x04,
    PathHasDirectory = 0x08,
    PathHasDrive = 0x10,
};

inline constexpr std::size_t PathDriveSize = 3;
inline constexpr std::size_t PathPartSize = 256;

// Fills the buffers that are not null: PathDriveSize bytes for the drive, PathPartSize for each of the others.
SplitPathFlags SplitPath(LPCSTR path, char* drive, char* directory, char* name, char* extension);

} // namespace quarnisk
