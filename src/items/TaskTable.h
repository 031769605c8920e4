// The table over a folder of tasks.
#pragma once

#include "items/ItemTable.h"
#include "outlook/TaskItem.h"

namespace quarnisk
{

using CTaskFieldDef = CModuleFieldDef<TaskItem>;
using CTaskRecord = CModuleRecord<CTaskFieldDef>;

class CTaskReader final : public CModuleReader<CTaskRecord>
{
public:
    CTaskReader();
};

// The response state has no texts of its own, and no field shows it.
CString ResponseStateText(long value);

} // namespace quarnisk
