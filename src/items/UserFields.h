// The fields made from user-defined properties: finding them in a folder, and reading them from an item.
#pragma once

#include "framework/FieldDef.h"
#include "framework/FieldValue.h"
#include "outlook/Items.h"
#include "outlook/UserProperties.h"

#include <vector>

namespace quarnisk
{

// Opens every item once. The fields come in the order of their first appearance. propertiesOf(item) answers an item's
// collection, which may be empty.
std::vector<CUserFieldInfo> CollectUserFields(const Items& items, UserProperties (*propertiesOf)(const Dispatch&));

// The display or key value of a user-defined field: null when the item has no such property, or has it with a type or a
// value that does not fit the field.
FieldValue ReadUserPropertyValue(const UserProperties& properties, const CFieldDef& field, Form form);

} // namespace quarnisk
