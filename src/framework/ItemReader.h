// A table over the items of one Outlook folder.
#pragma once

#include "framework/Odometer.h"
#include "framework/TableReader.h"
#include "outlook/FolderAccess.h"
#include "outlook/Items.h"

namespace quarnisk
{

class CItemReader : public CTableReader
{
public:
    // The name is the host's for the data file.
    void OpenFolderItems(const NameSpace& ns, const FolderId& folder, LPCSTR name);

    void SelectFields(std::span<const HostFieldDesc> selection) override;
    void Rewind() override;
    long ItemCount() const override { return m_items.GetCount(); }

protected:
    Items m_items;
    // Where the next row will come from.
    long m_itemIndex = 1;
    Odometer m_odometer;
};

} // namespace quarnisk
