#include "framework/TableReader.h"

#include "platform/AnsiText.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace quarnisk
{
namespace
{

constexpr std::size_t MostFields = std::numeric_limits<decltype(DataFileInfo::fieldCount)>::max();

HostIndexDesc MakeIndexOn(std::uint16_t fieldNumber)
{
    HostIndexDesc index{};
    index.keyFieldCount = 1;
    index.keyFields = new std::uint16_t[1]{fieldNumber};
    index.reserved16[0] = index.reserved16[1] = 1;
    index.reserved28[0] = index.reserved28[1] = 1;
    return index;
}

} // namespace

void CTableReader::SelectFields(std::span<const HostFieldDesc> selection)
{
    ClearFieldLists();

    FieldList recordFields;
    FieldList keyFields;
    for (std::size_t number = 0; number < selection.size(); ++number)
    {
        const CFieldDef& field = GetField(number);
        const HostFieldDesc& marks = selection[number];
        if (marks.inRecord)
            recordFields.push_back({&field, marks.recordOffset});
        if (marks.inKey)
            keyFields.push_back({&field, marks.keyBufferOffset});
    }
    m_recordFields = std::move(recordFields);
    m_keyFields = std::move(keyFields);
}

bool CTableReader::NeedsMemoSpool() const
{
    return std::ranges::any_of(m_recordFields, &CFieldDef::IsMemo, &SelectedField::field);
}

void CTableReader::MakeHostFields(DataFileInfo& info) const
{
    if (m_fields.empty())
        return;

    info.fields = new HostFieldDesc[m_fields.size()]{};
    std::uint16_t keyOffset = 0;
    for (const auto& field : m_fields)
    {
        HostFieldDesc& record = info.fields[info.fieldCount++];
        record.name = SafeStrDup(field->GetFieldName().GetString()).release();
        field->ToHostField(record, keyOffset);
        keyOffset += record.keyLength;
    }
}

void CTableReader::DescribeIndexes(DataFileIndexInfo& info) const
{
    // Every look-up is a scan, so every field but a memo can be offered as an index.
    const auto isIndexed = [](const auto& field) { return !field->IsMemo(); };
    info.indexes = new HostIndexDesc[std::ranges::count_if(m_fields, isIndexed)]{};
    for (std::size_t number = 0; number < m_fields.size(); ++number)
    {
        if (isIndexed(m_fields[number]))
        {
            info.indexes[info.indexCount] = MakeIndexOn(static_cast<std::uint16_t>(number));
            ++info.indexCount;
        }
    }
}

void CTableReader::LoadFieldDefs(std::span<const HostFieldDesc> fields)
{
    AllocateFields(fields.size());
    for (std::size_t number = 0; number < fields.size(); ++number)
        m_fields[number]->FromHostField(fields[number]);
}

void CTableReader::AllocateFields(std::size_t count)
{
    if (count > MostFields)
        throw std::length_error("the table has more fields than the host can number");

    std::vector<std::unique_ptr<CFieldDef>> fields(count);
    std::ranges::generate(fields, [this] { return MakeFieldDef(); });
    ClearFieldLists();
    m_fields = std::move(fields);
}

void CTableReader::ClearFieldLists()
{
    m_recordFields.clear();
    m_keyFields.clear();
}

void FreeHostFields(DataFileInfo& info) noexcept
{
    for (std::size_t i = 0; info.fields && i < info.fieldCount; ++i)
        delete[] info.fields[i].name;
    delete[] info.fields;
    info.fields = nullptr;
    info.fieldCount = 0;
}

void FreeHostIndexes(DataFileIndexInfo& info) noexcept
{
    for (std::size_t i = 0; info.indexes && i < info.indexCount; ++i)
        delete[] info.indexes[i].keyFields;
    delete[] info.indexes;
    info.indexes = nullptr;
    info.indexCount = 0;
}

} // namespace quarnisk
