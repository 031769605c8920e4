// The rows of a table.
#pragma once

#include "framework/FieldDef.h"
#include "framework/FieldValue.h"

#include <optional>
#include <vector>

namespace quarnisk
{

class CTableReader;

// One for each entry of a field list.
using FieldValues = std::vector<FieldValue>;

class CRecordBase
{
public:
    virtual ~CRecordBase() = default;

    // Nothing for a row that has no display values, and is to be skipped.
    virtual std::optional<FieldValues> ReadRecordValues() const = 0;
    virtual FieldValues ReadKeyValues() const = 0;
    // A host's value that is flagged null matches no row.
    virtual bool MatchKey(const CFieldDef& field, const void* hostValue, NullFlag hostFlag) const = 0;
};

// A row that is read field by field, afresh each time.
class CItemRecord : public CRecordBase
{
public:
    explicit CItemRecord(const CTableReader& reader) : m_reader(reader) {}

    std::optional<FieldValues> ReadRecordValues() const override;
    FieldValues ReadKeyValues() const override;
    bool MatchKey(const CFieldDef& field, const void* hostValue, NullFlag hostFlag) const override;

protected:
    // Nothing, when the whole row is to be skipped.
    virtual std::optional<FieldValue> ReadFieldValue(const CFieldDef& field) const = 0;
    virtual FieldValue ReadFieldKey(const CFieldDef& field) const = 0;

private:
    const CTableReader& m_reader;
};

} // namespace quarnisk
