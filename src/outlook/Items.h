// The items of one folder.
#pragma once

#include "outlook/OutlookObject.h"

namespace quarnisk
{

class Items : public OutlookCollection
{
public:
    using OutlookCollection::OutlookCollection;

    bool GetIncludeRecurrences() const { return Get<bool>(0xce); }
    void SetIncludeRecurrences(bool flag) const { Put(0xce, flag); }

    Dispatch Add(const VARIANT& type) const { return Call<Dispatch>(0xc8, type); }
    Dispatch Find(LPCSTR filter) const { return Call<Dispatch>(0xcb, filter); }
    Dispatch FindNext() const { return Call<Dispatch>(0xcc); }
    void Remove(long index) const { Call(0x54, index); }
    Dispatch Restrict(LPCSTR filter) const { return Call<Dispatch>(0xca, filter); }
    void Sort(LPCSTR property, const VARIANT& descending) const { Call(0xcd, property, descending); }
};

} // namespace quarnisk
