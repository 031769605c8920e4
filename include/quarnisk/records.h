// The records that pass between a host and the driver. The two are built apart, so every size and offset is binding.
// Texts are ANSI and NUL-terminated. Members named `reserved` mean something to the host alone.
#pragma once

#include "quarnisk/codes.h"

#include <cstddef>
#include <cstdint>

namespace quarnisk
{

// The size of a logon record's texts and of the host's message buffers.
inline constexpr std::size_t HostTextSize = 255;

#pragma pack(push, 2)

// The host's. A logon with an empty folderPath asks the user for a folder and writes the answer back.
struct LogonInfo
{
    char reserved0[HostTextSize];
    char itemType[HostTextSize];   // "Appointment", "Contact", "Journal Entry", "Task" or "Mail", localized
    char folderPath[HostTextSize]; // folder names from the top level down, joined with "@"
    char hostText[HostTextSize];   // emptied when the user chooses a folder
    std::uint16_t reserved1020;
    std::uint16_t hostWords[2]; // zeroed when the user chooses a folder
    const std::int16_t* reserved1026;
};

// The host's, and as long as its pattern needs.
struct TableFilter
{
    std::uint16_t listTables; // 0: list nothing
    std::uint8_t reserved2[10];
    char pattern[1]; // a LIKE pattern; empty: no filter
};

// One field of a table. Its position in the array is the field number.
struct HostFieldDesc
{
    char* name;
    DisplayType displayType;
    std::uint16_t displayLength;
    std::uint32_t reserved8;
    std::uint16_t reserved12;
    std::uint16_t reserved14;
    KeyType keyType;
    std::uint16_t keyOffset; // the sum of the key lengths before this field, wrapping
    std::uint16_t keyLength;
    std::uint16_t captionId; // 0 for a user-defined field

    // The host's selection, filled in before the query set-up.
    std::uint16_t inRecord;
    std::uint16_t recordOffset;
    std::uint16_t inKey;
    std::uint16_t keyBufferOffset;
};

struct DataFileInfo
{
    std::uint16_t reserved0;
    char* name;
    std::uint16_t reserved6;
    std::uint16_t fieldCount;
    HostFieldDesc* fields;
    std::uint8_t reserved14[8];
};

// One index of a table. Its position in the array is the index number.
struct HostIndexDesc
{
    std::uint16_t reserved0;
    std::uint16_t keyFieldCount;
    std::uint16_t* keyFields; // field numbers
    std::uint8_t reserved8[8];
    std::uint16_t reserved16[2];
    std::uint8_t reserved20[8];
    std::uint16_t reserved28[2];
};

struct DataFileIndexInfo
{
    std::uint16_t indexCount;
    HostIndexDesc* indexes;

    // The host's choice of the index to look up by, filled in before the query set-up.
    std::uint16_t chosenIndex;
    std::uint16_t useAlternateIndex;
    std::uint16_t alternateIndex;
    std::uint8_t reserved12[508];
};

// What the record buffer holds for a memo field, to be handed to SQLFetchPersistentMemoField.
struct MemoReference
{
    static constexpr std::uint16_t Tag = 11;

    std::uint16_t tag;
    std::uint32_t length;
    std::uint32_t offset;
};

// Two records of the host's that a query set-up fills with zeros.
struct QueryRecordA
{
    std::uint8_t reserved0[36];
};

struct QueryRecordB
{
    std::uint8_t reserved0[34];
};

#pragma pack(pop)

static_assert(sizeof(LogonInfo) == 1030);
static_assert(offsetof(LogonInfo, itemType) == 255);
static_assert(offsetof(LogonInfo, folderPath) == 510);
static_assert(offsetof(LogonInfo, hostText) == 765);
static_assert(offsetof(LogonInfo, reserved1020) == 1020);
static_assert(offsetof(LogonInfo, hostWords) == 1022);
static_assert(offsetof(LogonInfo, reserved1026) == 1026);

static_assert(sizeof(TableFilter) == 14);
static_assert(offsetof(TableFilter, reserved2) == 2);
static_assert(offsetof(TableFilter, pattern) == 12);

static_assert(sizeof(HostFieldDesc) == 32);
static_assert(offsetof(HostFieldDesc, displayType) == 4);
static_assert(offsetof(HostFieldDesc, displayLength) == 6);
static_assert(offsetof(HostFieldDesc, reserved8) == 8);
static_assert(offsetof(HostFieldDesc, reserved12) == 12);
static_assert(offsetof(HostFieldDesc, reserved14) == 14);
static_assert(offsetof(HostFieldDesc, keyType) == 16);
static_assert(offsetof(HostFieldDesc, keyOffset) == 18);
static_assert(offsetof(HostFieldDesc, keyLength) == 20);
static_assert(offsetof(HostFieldDesc, captionId) == 22);
static_assert(offsetof(HostFieldDesc, inRecord) == 24);
static_assert(offsetof(HostFieldDesc, recordOffset) == 26);
static_assert(offsetof(HostFieldDesc, inKey) == 28);
static_assert(offsetof(HostFieldDesc, keyBufferOffset) == 30);

static_assert(sizeof(DataFileInfo) == 22);
static_assert(offsetof(DataFileInfo, name) == 2);
static_assert(offsetof(DataFileInfo, reserved6) == 6);
static_assert(offsetof(DataFileInfo, fieldCount) == 8);
static_assert(offsetof(DataFileInfo, fields) == 10);
static_assert(offsetof(DataFileInfo, reserved14) == 14);

static_assert(sizeof(HostIndexDesc) == 32);
static_assert(offsetof(HostIndexDesc, keyFieldCount) == 2);
static_assert(offsetof(HostIndexDesc, keyFields) == 4);
static_assert(offsetof(HostIndexDesc, reserved8) == 8);
static_assert(offsetof(HostIndexDesc, reserved16) == 16);
static_assert(offsetof(HostIndexDesc, reserved20) == 20);
static_assert(offsetof(HostIndexDesc, reserved28) == 28);

static_assert(sizeof(DataFileIndexInfo) == 520);
static_assert(offsetof(DataFileIndexInfo, indexes) == 2);
static_assert(offsetof(DataFileIndexInfo, chosenIndex) == 6);
static_assert(offsetof(DataFileIndexInfo, useAlternateIndex) == 8);
static_assert(offsetof(DataFileIndexInfo, alternateIndex) == 10);
static_assert(offsetof(DataFileIndexInfo, reserved12) == 12);

static_assert(sizeof(MemoReference) == 10);
static_assert(offsetof(MemoReference, length) == 2);
static_assert(offsetof(MemoReference, offset) == 6);

static_assert(sizeof(QueryRecordA) == 36);
static_assert(sizeof(QueryRecordB) == 34);

} // namespace quarnisk
