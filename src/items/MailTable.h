// The table over a folder of mail.
#pragma once

#include "items/ItemTable.h"
#include "outlook/MailItem.h"

namespace quarnisk
{

using CMailFieldDef = CModuleFieldDef<MailItem>;

// A mail folder also holds reports, meeting requests and the like. An item that will not give its user-defined
// properties is taken for one of those, and gives no row.
class CMailRecord final : public CModuleRecord<CMailFieldDef>
{
public:
    using CModuleRecord::CModuleRecord;

private:
    std::optional<FieldValue> ReadFieldValue(const CFieldDef& field) const override;
};

class CMailReader final : public CModuleReader<CMailRecord>
{
public:
    CMailReader();
};

} // namespace quarnisk
