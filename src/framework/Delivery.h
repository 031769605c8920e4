// The delivery of one row into the host's record and key buffers.
#pragma once

#include "framework/MemoSpool.h"
#include "framework/TableReader.h"

namespace quarnisk
{

// Neither is aligned, and either may be null while no field is selected into the buffer.
struct HostBuffer
{
    void* values;
    void* nullFlags; // a NullFlag for each selected field
};

struct RowBuffers
{
    HostBuffer record;
    HostBuffer key;
};

// False for a row that has no display values; nothing is written then. The spool may be null.
bool DeliverRecord(const CRecordBase& row, const CTableReader& reader, CMemoSpool* spool, const RowBuffers& buffers);

} // namespace quarnisk
