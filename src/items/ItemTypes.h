// The item types that have a table, by the localized names under which the logon record holds them.
#pragma once

#include "framework/ItemReader.h"

#include <memory>

namespace quarnisk
{

// The name of a folder's default item type; empty for a type without a table.
CString ItemTypeName(long itemType);

// Null for a name that is none of them.
std::unique_ptr<CItemReader> MakeReader(const CString& itemTypeName);

} // namespace quarnisk
