// The definition of one field of a table: its name, and how its two values are encoded for the host.
#pragma once

#include "platform/CString.h"
#include "quarnisk/records.h"

#include <cstdint>
#include <utility>

namespace quarnisk
{

// Every field has a display value, for the record buffer, and a key value, for the key buffer and for look-ups.
enum class Form
{
    Display,
    Key,
};

struct FieldShape
{
    DisplayType displayType = DisplayType::Unsupported;
    KeyType keyType = {};
    std::uint16_t displayLength = 0;
    std::uint16_t keyLength = 0;
};

class CFieldDefBase
{
public:
    virtual ~CFieldDefBase() = default;

    // Writes the driver's part of the record, all but the name.
    virtual void ToHostField(HostFieldDesc& field, std::uint16_t keyOffset) const;
    virtual void FromHostField(const HostFieldDesc& field);

    const CString& GetFieldName() const { return m_name; }
    const FieldShape& GetShape() const { return m_shape; }
    bool IsMemo() const { return m_shape.displayType == DisplayType::Memo; }

protected:
    CString m_name;
    FieldShape m_shape;
};

class CFieldDef : public CFieldDefBase
{
public:
    // The caption id of a field made from a user-defined property.
    static constexpr std::uint16_t UserDefined = 0;

    void Define(CString name, FieldShape shape, std::uint16_t captionId);
    void ToHostField(HostFieldDesc& field, std::uint16_t keyOffset) const override;
    void FromHostField(const HostFieldDesc& field) override;

    // The string id of the caption, which identifies a built-in field whatever the language.
    std::uint16_t GetCaptionId() const { return m_captionId; }

private:
    std::uint16_t m_captionId = UserDefined;
};

// A field found among the user-defined properties of a folder's items.
class CUserFieldInfo
{
public:
    CUserFieldInfo(CString name, FieldShape shape) : m_name(std::move(name)), m_shape(shape) {}

    const CString& GetFieldName() const { return m_name; }
    const FieldShape& GetShape() const { return m_shape; }

private:
    CString m_name;
    FieldShape m_shape;
};

} // namespace quarnisk
