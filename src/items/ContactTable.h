// The table over a folder of contacts.
#pragma once

#include "items/ItemTable.h"
#include "outlook/ContactItem.h"

namespace quarnisk
{

using CContactFieldDef = CModuleFieldDef<ContactItem>;
using CContactRecord = CModuleRecord<CContactFieldDef>;

class CContactReader final : public CModuleReader<CContactRecord>
{
public:
    CContactReader();
};

} // namespace quarnisk
