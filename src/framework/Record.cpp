#include "framework/Record.h"

#include "framework/TableReader.h"

namespace quarnisk
{

std::optional<FieldValues> CItemRecord::ReadRecordValues() const
{
    FieldValues values;
    values.reserve(m_reader.GetRecordFields().size());
    for (const SelectedField& selected : m_reader.GetRecordFields())
    {
        std::optional<FieldValue> value = ReadFieldValue(*selected.field);
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

FieldValues CItemRecord::ReadKeyValues() const
{
    FieldValues values;
    values.reserve(m_reader.GetKeyFields().size());
    for (const SelectedField& selected : m_reader.GetKeyFields())
        values.push_back(ReadFieldKey(*selected.field));
    return values;
}

bool CItemRecord::MatchKey(const CFieldDef& field, const void* hostValue, NullFlag hostFlag) const
{
    return hostFlag == NullFlag::Present && ReadFieldKey(field).EqualsKey(field.GetShape().keyType, hostValue);
}

} // namespace quarnisk
