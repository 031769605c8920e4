// The one implementation under the five item tables: a field definition, a row and a reader for any kind of item.
#pragma once

#include "framework/ItemReader.h"
#include "items/FieldTable.h"
#include "items/UserFields.h"
#include "platform/AnsiText.h"

#include <algorithm>
#include <memory>

namespace quarnisk
{

// Null for a caption that the table does not have.
template <class Item>
const FieldTableEntry<Item>* FindEntry(FieldTable<Item> table, std::uint16_t captionId)
{
    const auto entry = std::ranges::find(table, captionId, &FieldTableEntry<Item>::captionId);
    return entry != table.end() ? &*entry : nullptr;
}

// A field that knows how to read itself from an item.
template <class ItemWrapper>
class CModuleFieldDef final : public CFieldDef
{
public:
    using Item = ItemWrapper;

    explicit CModuleFieldDef(FieldTable<Item> table) : m_table(table) {}

    FieldValue Read(const Item& item, FieldRequest request) const
    {
        if (GetCaptionId() == UserDefined)
            return ReadUserPropertyValue(UserProperties{item.GetUserProperties()}, *this, request.form);

        const FieldTableEntry<Item>* entry = FindEntry(m_table, GetCaptionId());
        return entry ? entry->read(item, request) : FieldValue();
    }

private:
    FieldTable<Item> m_table;
};

// One item, with one element of each of its multi-valued fields.
template <class FieldDefClass>
class CModuleRecord : public CItemRecord
{
public:
    using FieldDef = FieldDefClass;
    using Item = typename FieldDef::Item;

    CModuleRecord(const CTableReader& reader, const Item& item, const Odometer& elements)
        : CItemRecord(reader), m_item(item), m_elements(elements)
    {
    }

protected:
    std::optional<FieldValue> ReadFieldValue(const CFieldDef& field) const override
    {
        return Read(field, Form::Display);
    }
    FieldValue ReadFieldKey(const CFieldDef& field) const override { return Read(field, Form::Key); }

    const Item& m_item; // the reader's current one

private:
    FieldValue Read(const CFieldDef& field, Form form) const
    {
        m_item.Require();
        return static_cast<const FieldDef&>(field).Read(m_item, {form, m_elements.ElementOf(field.GetCaptionId())});
    }

    Odometer m_elements;
};

template <class Record>
class CModuleReader : public CItemReader
{
public:
    void BuildFieldList() override
    {
        const std::vector<CUserFieldInfo> userFields = CollectUserFields(
            m_items, [](const Dispatch& item) { return UserProperties{Item{item}.GetUserProperties()}; });
        AllocateFields(m_table.size() + userFields.size());
        LoadStaticFields();
        LoadUserFields(userFields);
        std::ranges::stable_sort(m_fields, CompareFieldNames);
    }

    // The folder may change under us, so its count is asked for every row and its item fetched anew.
    std::unique_ptr<CRecordBase> NextRecord() override
    {
        if (m_items.GetCount() < m_itemIndex)
            return nullptr;

        m_currentItem.ReleaseDispatch();
        m_currentItem = Item{m_items.Item(Variant{m_itemIndex})};
        auto row = std::make_unique<Record>(*this, m_currentItem, m_odometer);

        const auto lengthOf = [this](std::uint16_t captionId) {
            return FindEntry(m_table, captionId)->countElements(m_currentItem);
        };
        if (!m_odometer.Advance(lengthOf))
            ++m_itemIndex;
        return row;
    }

    // How many rows there are would take reading them all to know.
    long ItemCount() const override { return 0; }

protected:
    using Item = typename Record::Item;

    explicit CModuleReader(FieldTable<Item> table) : m_table(table)
    {
        for (const FieldTableEntry<Item>& entry : table)
        {
            if (entry.countElements)
                m_odometer.AddDigit(entry.captionId);
        }
    }

private:
    std::unique_ptr<CFieldDef> MakeFieldDef() const override
    {
        return std::make_unique<typename Record::FieldDef>(m_table);
    }

    void LoadStaticFields()
    {
        auto field = m_fields.begin();
        for (const FieldTableEntry<Item>& entry : m_table)
            (*field++)->Define(CString::LoadString(entry.captionId), entry.shape, entry.captionId);
    }

    void LoadUserFields(const std::vector<CUserFieldInfo>& userFields)
    {
        auto field = m_fields.begin() + m_table.size();
        for (const CUserFieldInfo& info : userFields)
            (*field++)->Define(info.GetFieldName(), info.GetShape(), CFieldDef::UserDefined);
    }

    static bool CompareFieldNames(const std::unique_ptr<CFieldDef>& a, const std::unique_ptr<CFieldDef>& b)
    {
        return SafeStrCmpI(a->GetFieldName().GetString(), b->GetFieldName().GetString()) < 0;
    }

    FieldTable<Item> m_table;
    Item m_currentItem;
};

} // namespace quarnisk
