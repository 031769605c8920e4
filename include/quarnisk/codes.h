// The status and type codes that pass between a host and the driver.
#pragma once

#include <cstdint>

namespace quarnisk
{

enum class Status : std::int32_t
{
    Ok = 0,                // also when there is nothing to report, such as no further row
    FailedWithMessage = 1, // the caller's message buffer says why
    Failed = 2,
    LogonFailed = 6,   // refused by Outlook, or cancelled by the user
    NotRecognized = 7, // a data file that was not opened, or a memo reference that is none
    NotSupported = 8,
};

// The encoding of a field's value in the record buffer. Any other code has no encoding, and is always null.
enum class DisplayType : std::uint16_t
{
    Int8 = 0,
    UInt8 = 1,
    Int16 = 2,
    UInt16 = 3,
    Int32 = 4,
    UInt32 = 5,
    Number = 6,   // a double
    Currency = 7, // a double
    YesNo = 8,    // one byte, 1 or 0
    Date = 9,     // a 32-bit day number: the Julian Day Number minus one, or -1
    Text = 11,    // NUL-terminated, within the display length
    Memo = 13,    // a MemoReference
    Unsupported = 255,
};

// The encoding of a field's value in the key buffer. Any other code has no encoding, and is always null.
enum class KeyType : std::uint16_t
{
    Int8 = 0,
    UInt8 = 1,
    Int16 = 2,
    UInt16 = 3,
    Int32 = 4,
    UInt32 = 5, // also packed dates (year << 16 | month << 8 | day) and times (hour << 16 | minute << 8 | second)
    Number = 6, // a double
    Date = 9,
    Text = 11, // NUL-terminated, within the key length
    Unsupported = 255,
};

// One for each selected field, in field order.
enum class NullFlag : std::uint16_t
{
    Present = 0,
    Null = 1,
};

} // namespace quarnisk
