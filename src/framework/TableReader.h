// The root of the open tables: their fields, the host's selection among them, and the walk over their rows.
#pragma once

#include "framework/FieldDef.h"
#include "framework/Record.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace quarnisk
{

struct SelectedField
{
    const CFieldDef* field;
    std::uint16_t offset; // in the host's buffer
};

// The fields selected into one of the host's buffers, in field order.
using FieldList = std::vector<SelectedField>;

class CTableReader
{
public:
    virtual ~CTableReader() = default;

    virtual void BuildFieldList() = 0;
    // Takes the host's marks. When it throws, nothing is selected.
    virtual void SelectFields(std::span<const HostFieldDesc> selection);
    // Null at the end. A row has to go before the next one is asked for.
    virtual std::unique_ptr<CRecordBase> NextRecord() = 0;
    virtual void Rewind() = 0;
    virtual long ItemCount() const = 0;

    // These fill a zeroed record, which at every step is fit for FreeHostFields or FreeHostIndexes.
    void MakeHostFields(DataFileInfo& info) const;
    void DescribeIndexes(DataFileIndexInfo& info) const;

    // Replaces the fields with those that the records describe.
    void LoadFieldDefs(std::span<const HostFieldDesc> fields);

    const CString& GetName() const { return m_name; }
    // Throws for a field number that the table does not have.
    const CFieldDef& GetField(std::size_t number) const { return *m_fields.at(number); }
    const FieldList& GetRecordFields() const { return m_recordFields; }
    const FieldList& GetKeyFields() const { return m_keyFields; }
    bool NeedsMemoSpool() const;

protected:
    // Replaces the fields with empty definitions. Throws for more than the host can number.
    void AllocateFields(std::size_t count);
    virtual std::unique_ptr<CFieldDef> MakeFieldDef() const = 0;
    void ClearFieldLists();

    CString m_name;
    std::vector<std::unique_ptr<CFieldDef>> m_fields; // by field number

private:
    FieldList m_recordFields;
    FieldList m_keyFields;
};

// These leave the record without its array.
void FreeHostFields(DataFileInfo& info) noexcept;
void FreeHostIndexes(DataFileIndexInfo& info) noexcept;

} // namespace quarnisk
