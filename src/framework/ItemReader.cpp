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
    CTableReader::SelectFields(selection);
    try
    {
        m_odometer.Select(GetRecordFields());
    }
    catch (...)
    {
        // A multi-valued field whose digit stands still would lose rows.
        ClearFieldLists();
        throw;
    }
}

void CItemReader::Rewind()
{
    m_itemIndex = 1;
    m_odometer.Reset();
}

} // namespace quarnisk
