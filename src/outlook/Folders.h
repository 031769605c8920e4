// The folders of one level.
#pragma once

#include "outlook/OutlookObject.h"

namespace quarnisk
{

class Folders : public OutlookCollection
{
public:
    using OutlookCollection::OutlookCollection;

    Dispatch Add(LPCSTR name, const VARIANT& type) const { return Call<Dispatch>(0x64, name, type); }
    void Remove(long index) const { Call(0x54, index); }
};

} // namespace quarnisk
