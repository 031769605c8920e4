// One value of one row, and its way into the host's buffers.
#pragma once

#include "convert/TextBuffer.h"
#include "framework/FieldDef.h"
#include "framework/MemoSpool.h"

#include <bit>
#include <cstdint>
#include <utility>
#include <variant>

namespace quarnisk
{

// A number or a text; which of the two the host gets, and at what width, is up to the field's shape.
class FieldValue
{
public:
    // The number 0.
    FieldValue() = default;
    explicit FieldValue(std::int32_t number) : m_value(Bits{static_cast<std::uint32_t>(number)}) {}
    explicit FieldValue(double number) : m_value(std::bit_cast<Bits>(number)) {}
    explicit FieldValue(CString text) : m_value(std::move(text)) {}
    // A text that look-ups compare without regard to case.
    explicit FieldValue(CTextBuffer text) : m_value(std::move(text)) {}

    // Flagged null, but with `content` to be written all the same.
    static FieldValue Null(FieldValue content);
    static FieldValue Null() { return Null(FieldValue()); }

    // These answer the entry's null flag, which is set whenever nothing is written: otherwise the host would take the
    // bytes of the row before for this one's. A key that is written is never flagged. The spool may be null.
    NullFlag CopyDisplayValue(const FieldShape& shape, void* destination, CMemoSpool* spool) const;
    NullFlag CopyKeyValue(const FieldShape& shape, void* destination) const;

    // Whether the host's key value, in the encoding of `type`, equals this one. Texts are compared whole and as they
    // are, not as they would be delivered.
    bool EqualsKey(KeyType type, const void* hostValue) const;

private:
    // A narrower number is the low bytes, which come first in memory.
    using Bits = std::uint64_t;

    Bits GetBits() const;
    LPCSTR GetText() const; // null when there is none
    bool CopyNumber(void* destination, std::size_t width) const;
    bool CopyText(void* destination, std::size_t room) const;
    bool SpoolMemoValue(void* destination, CMemoSpool* spool) const;
    bool EqualsText(LPCSTR hostText) const;

    std::variant<Bits, CString, CTextBuffer> m_value;
    bool m_isNull = false;
};

} // namespace quarnisk
