#include "framework/FieldValue.h"

#include "framework/Unaligned.h"
#include "platform/AnsiText.h"

#include <cstring>

namespace quarnisk
{
namespace
{

// The bytes of a number; 0 for a type that is none.
std::size_t WidthOf(DisplayType type)
{
    switch (type)
    {
    case DisplayType::Int8:
    case DisplayType::UInt8:
    case DisplayType::YesNo:
        return 1;
    case DisplayType::Int16:
    case DisplayType::UInt16:
        return 2;
    case DisplayType::Int32:
    case DisplayType::UInt32:
    case DisplayType::Date:
        return 4;
    case DisplayType::Number:
    case DisplayType::Currency:
        return 8;
    default:
        return 0;
    }
}

// The key types are the display types, less these two.
std::size_t WidthOf(KeyType type)
{
    const auto same = static_cast<DisplayType>(type);
    return same == DisplayType::Currency || same == DisplayType::YesNo ? 0 : WidthOf(same);
}

// The host cannot show a TAB. Few texts have one, and only those are copied, into `buffer`.
LPCSTR ExpandTabs(LPCSTR text, CTextBuffer& buffer)
{
    if (!std::strchr(text, '\t'))
        return text;

    buffer.SetText(text);
    buffer.ReplaceChar('\t', "        ");
    return buffer.GetText();
}

NullFlag NullUnless(bool present)
{
    return present ? NullFlag::Present : NullFlag::Null;
}

} // namespace

FieldValue FieldValue::Null(FieldValue content)
{
    content.m_isNull = true;
    return content;
}

NullFlag FieldValue::CopyDisplayValue(const FieldShape& shape, void* destination, CMemoSpool* spool) const
{
    bool written = false;
    if (shape.displayType == DisplayType::Text)
        written = CopyText(destination, shape.displayLength);
    else if (shape.displayType == DisplayType::Memo)
        written = SpoolMemoValue(destination, spool);
    else
        written = CopyNumber(destination, WidthOf(shape.displayType));
    return NullUnless(written && !m_isNull);
}

NullFlag FieldValue::CopyKeyValue(const FieldShape& shape, void* destination) const
{
    return NullUnless(shape.keyType == KeyType::Text ? CopyText(destination, shape.keyLength)
                                                     : CopyNumber(destination, WidthOf(shape.keyType)));
}

bool FieldValue::EqualsKey(KeyType type, const void* hostValue) const
{
    const Bits bits = GetBits();
    switch (type)
    {
    case KeyType::UInt8:
    case KeyType::UInt16:
    case KeyType::Int32:
    case KeyType::UInt32:
        return std::memcmp(hostValue, &bits, WidthOf(type)) == 0;
    case KeyType::Number:
        return LoadUnaligned<double>(hostValue) == std::bit_cast<double>(bits);
    case KeyType::Text:
        return EqualsText(static_cast<LPCSTR>(hostValue));
    default:
        return false;
    }
}

FieldValue::Bits FieldValue::GetBits() const
{
    const Bits* bits = std::get_if<Bits>(&m_value);
    return bits ? *bits : 0;
}

LPCSTR FieldValue::GetText() const
{
    if (const auto* text = std::get_if<CString>(&m_value))
        return text->GetString();
    const auto* buffer = std::get_if<CTextBuffer>(&m_value);
    return buffer ? buffer->GetText() : nullptr;
}

bool FieldValue::CopyNumber(void* destination, std::size_t width) const
{
    const Bits bits = GetBits();
    std::memcpy(destination, &bits, width);
    return width > 0;
}

bool FieldValue::CopyText(void* destination, std::size_t room) const
{
    CTextBuffer expanded;
    return GetText() && SafeStrCpyN(static_cast<char*>(destination), ExpandTabs(GetText(), expanded), room);
}

bool FieldValue::SpoolMemoValue(void* destination, CMemoSpool* spool) const
{
    if (!GetText() || !spool)
        return false;

    CTextBuffer expanded;
    StoreUnaligned(destination, SpoolMemoText(ExpandTabs(GetText(), expanded), *spool));
    return true;
}

bool FieldValue::EqualsText(LPCSTR hostText) const
{
    if (const auto* text = std::get_if<CString>(&m_value))
        return *text == hostText;
    if (std::holds_alternative<CTextBuffer>(m_value))
        return GetText() && SafeStrCmpI(GetText(), hostText) == 0;
    // A missing text is the number 0, and so is found by the empty one.
    return *hostText == static_cast<char>(GetBits());
}

} // namespace quarnisk
