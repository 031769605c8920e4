// Outlook's application object, the only one that the driver creates from nothing.
#pragma once

#include "outlook/OutlookObject.h"

namespace quarnisk
{

class Application : public OutlookObject
{
public:
    using OutlookObject::OutlookObject;

    Dispatch GetAssistant() const { return Get<Dispatch>(0x114); }

    Dispatch ActiveExplorer() const { return Call<Dispatch>(0x111); }
    Dispatch ActiveInspector() const { return Call<Dispatch>(0x112); }
    Dispatch CreateItem(long itemType) const { return Call<Dispatch>(0x10a, itemType); }
    Dispatch CreateItemFromTemplate(LPCSTR path, const VARIANT& folder) const
    {
        return Call<Dispatch>(0x10b, path, folder);
    }
    Dispatch CreateObject(LPCSTR name) const { return Call<Dispatch>(0x115, name); }
    Dispatch GetNamespace(LPCSTR type) const { return Call<Dispatch>(0x110, type); }
    void Quit() const { Call(0x113); }
};

} // namespace quarnisk
