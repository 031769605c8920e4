// Outlook's lists of texts, such as an item's categories.
#pragma once

#include "platform/CString.h"

namespace quarnisk
{

// The elements of an array of strings, or of VARIANTs that hold strings; nothing for any other value. An element that
// cannot be read is reported in a message box and left out.
CStringArray StringsOf(const VARIANT& value);

// With ", " between each two.
CString JoinStrings(const CStringArray& strings);

} // namespace quarnisk
