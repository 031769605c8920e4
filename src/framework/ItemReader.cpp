#include "framework/ItemReader.h"

namespace quarnisk
{

void CItemReader::OpenFolderItems(const NameSpace& ns, const FolderId& folder, LPCSTR name)
{
    m_name = name;
    m_items = Items{OpenFolder(ns, folder).GetItems()};
    m_items.Require();
}

void CItemReader::SelectFields(std::span<const HostFieldDesc> selection)
{
    try
    {
        CTableReader::SelectFields(selection);
        m_odometer.Select(GetRecordFields());
    }
    catch (...)
    {
        // The lists and the digits have to agree, or rows would be lost or repeated.
        ClearFieldLists();
        m_odometer.Deselect();
        throw;
    }
}

void CItemReader::Rewind()
{
    m_itemIndex = 1;
    m_odometer.Reset();
}

} // namespace quarnisk
