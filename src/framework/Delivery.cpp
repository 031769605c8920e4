#include "framework/Delivery.h"

#include "framework/Unaligned.h"

#include <cstddef>
#include <functional>

namespace quarnisk
{
namespace
{

// copy(value, shape, destination) writes one value and answers its null flag.
void CopyValues(const FieldValues& values, const FieldList& fields, const HostBuffer& buffer, auto copy)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        const NullFlag flag =
            copy(values[i], fields[i].field->GetShape(), static_cast<std::byte*>(buffer.values) + fields[i].offset);
        StoreUnaligned(static_cast<std::byte*>(buffer.nullFlags) + i * sizeof flag, flag);
    }
}

bool CopyDisplayValues(const CRecordBase& row, const CTableReader& reader, CMemoSpool* spool, const HostBuffer& buffer)
{
    const std::optional<FieldValues> values = row.ReadRecordValues();
    if (!values)
        return false;

    CopyValues(*values, reader.GetRecordFields(), buffer,
               [spool](const FieldValue& value, const FieldShape& shape, void* destination) {
                   return value.CopyDisplayValue(shape, destination, spool);
               });
    return true;
}

void CopyKeyValues(const CRecordBase& row, const CTableReader& reader, const HostBuffer& buffer)
{
    CopyValues(row.ReadKeyValues(), reader.GetKeyFields(), buffer, std::mem_fn(&FieldValue::CopyKeyValue));
}

} // namespace

bool DeliverRecord(const CRecordBase& row, const CTableReader& reader, CMemoSpool* spool, const RowBuffers& buffers)
{
    if (!CopyDisplayValues(row, reader, spool, buffers.record))
        return false;
    CopyKeyValues(row, reader, buffers.key);
    return true;
}

} // namespace quarnisk
