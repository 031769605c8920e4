#include "framework/FieldDef.h"

namespace quarnisk
{

void CFieldDefBase::ToHostField(HostFieldDesc& field, std::uint16_t keyOffset) const
{
    field.displayType = m_shape.displayType;
    field.displayLength = m_shape.displayLength;
    field.reserved8 = 0;
    field.reserved12 = 0;
    field.reserved14 = 1;
    field.keyType = m_shape.keyType;
    field.keyOffset = keyOffset;
    field.keyLength = m_shape.keyLength;
    field.captionId = 0;
}

void CFieldDefBase::FromHostField(const HostFieldDesc& field)
{
    m_name = field.name;
    m_shape = {field.displayType, field.keyType, field.displayLength, field.keyLength};
}

void CFieldDef::Define(CString name, FieldShape shape, std::uint16_t captionId)
{
    m_name = std::move(name);
    m_shape = shape;
    m_captionId = captionId;
}

void CFieldDef::ToHostField(HostFieldDesc& field, std::uint16_t keyOffset) const
{
    CFieldDefBase::ToHostField(field, keyOffset);
    field.captionId = m_captionId;
}

void CFieldDef::FromHostField(const HostFieldDesc& field)
{
    m_captionId = field.captionId;
    CFieldDefBase::FromHostField(field);
}

} // namespace quarnisk
