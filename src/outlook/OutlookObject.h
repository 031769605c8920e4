// What all wrappers of Outlook's objects share.
//
// Each member of a wrapper is one invocation, with nothing cached. The driver only reads: it calls no setter, and no
// method that changes anything.
#pragma once

#include "platform/DispatchDriver.h"

#include <utility>

namespace quarnisk
{

// An object that a member has returned, for the caller to wrap in its class: MAPIFolder folder{folders.Item(index)}.
using Dispatch = COleDispatchDriver;

class OutlookObject : public COleDispatchDriver
{
public:
    OutlookObject() = default;
    explicit OutlookObject(Dispatch object) : COleDispatchDriver(std::move(object)) {}

    // Members of the automation interface like any other; the wrapper's own reference needs neither.
    long AddRef() const { return Call<long>(0x60000001); }
    long Release() const { return Call<long>(0x60000002); }
};

class OutlookCollection : public OutlookObject
{
public:
    using OutlookObject::OutlookObject;

    long GetCount() const { return Get<long>(0x50); }
    // The index runs from 1 to the count.
    Dispatch Item(const VARIANT& index) const { return Call<Dispatch>(0x51, index); }
};

} // namespace quarnisk
