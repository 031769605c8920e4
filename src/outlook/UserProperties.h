// The user-defined properties of one item.
#pragma once

#include "outlook/OutlookObject.h"

namespace quarnisk
{

class UserProperties : public OutlookCollection
{
public:
    using OutlookCollection::OutlookCollection;

    Dispatch Add(LPCSTR name, long type, const VARIANT& addToFolder, const VARIANT& format) const
    {
        return Call<Dispatch>(0x66, name, type, addToFolder, format);
    }
    void Find(LPCSTR name, const VARIANT& custom) const { Call(0x67, name, custom); }
    void Remove(long index) const { Call(0x52, index); }
};

} // namespace quarnisk
