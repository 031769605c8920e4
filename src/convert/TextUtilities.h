// General-purpose operations on NUL-terminated ANSI texts: numbers, words, lines, paths and wide copies.
#pragma once

#include "platform/AnsiText.h"
#include "platform/CString.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace quarnisk
{

// The areas must not overlap. Answers the count.
std::size_t CopyBytes(void* destination, const void* source, std::size_t count);
// The areas may overlap. Answers the destination.
void* MoveBytes(void* destination, const void* source, std::size_t count);

// Right-aligned in `width` columns.
CString IntToText(std::int16_t value, int width);
int TextToInt(LPCSTR text);
CString RealToText(double value, std::int16_t decimals);
double TextToReal(LPCSTR text);

// Removes blanks, but not TABs, from the end. Answers the new length.
std::uint16_t TrimTrailingSpaces(char* text);
bool IsPrintableChar(unsigned char byte);

// The bytes up to the first blank, TAB or line break. On a double-byte system every character beyond ASCII is a word.
std::uint16_t WordLength(LPCSTR text);
// Blanks and TABs.
std::uint16_t CountLeadingBlanks(LPCSTR text);
// The bytes of the line break at the start of the text: 0, 1 or 2.
std::uint16_t LineBreakLength(LPCSTR text);

// The full path, in lower case and with backslashes; null when there is none.
OwnedText NormalizePath(LPCSTR path);
// Answers the end of the text.
char* SlashesToBackslashes(char* text);

// By the C runtime's locale, unit for unit. Null gives null. What cannot be converted or does not fit is cut off.
std::unique_ptr<wchar_t[]> NarrowToWideDup(LPCSTR text);
OwnedText WideToNarrowDup(LPCWSTR text);
std::uint16_t WideStrLen(LPCWSTR text);

} // namespace quarnisk
