// The table over a folder of journal entries.
#pragma once

#include "items/ItemTable.h"
#include "outlook/JournalItem.h"

namespace quarnisk
{

using CJournalFieldDef = CModuleFieldDef<JournalItem>;
using CJournalRecord = CModuleRecord<CJournalFieldDef>;

class CJournalReader final : public CModuleReader<CJournalRecord>
{
public:
    CJournalReader();
};

} // namespace quarnisk
