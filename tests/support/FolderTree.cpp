#include "support/FolderTree.h"

// The dialog hears of every expansion that a user makes, but of none by message while the item is marked as having been
// expanded once.
void FolderTree::Collapse(const std::string& name) const
{
    const HTREEITEM item = Find(name);
    TreeView_Expand(m_tree, item, TVE_COLLAPSE);
    TreeView_SetItemState(m_tree, item, 0, TVIS_EXPANDEDONCE);
}

void FolderTree::DoubleClick(const std::string& name) const
{
    Select(name);
    union {
        HTREEITEM item;
        RECT bounds;
    } label{Find(name)};
    REQUIRE(SendMessageA(m_tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label)));
    SendMessageA(m_tree, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(label.bounds.left + 2, label.bounds.top + 2));
}

std::string FolderTree::TextOf(HTREEITEM item, int* image) const
{
    char text[512] = "";
    TVITEMA query{};
    query.mask = TVIF_TEXT | TVIF_IMAGE;
    query.hItem = item;
    query.pszText = text;
    query.cchTextMax = sizeof text;
    SendMessageA(m_tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query));
    if (image)
        *image = query.iImage;
    return text;
}

std::string FolderTree::Outline(HTREEITEM first) const
{
    std::string outline;
    for (HTREEITEM item = first; item; item = TreeView_GetNextSibling(m_tree, item))
    {
        int image = 0;
        outline += (item == first ? "" : " ") + TextOf(item, &image);
        outline += ":" + std::to_string(image);
        if (const HTREEITEM child = TreeView_GetChild(m_tree, item))
            outline += "(" + Outline(child) + ")";
    }
    return outline;
}

HTREEITEM FolderTree::Find(const std::string& name) const
{
    const HTREEITEM item = Search(name, TreeView_GetRoot(m_tree));
    REQUIRE_MESSAGE(item, "the tree has no ", name);
    return item;
}

HTREEITEM FolderTree::Search(const std::string& name, HTREEITEM first) const
{
    for (HTREEITEM item = first; item; item = TreeView_GetNextSibling(m_tree, item))
    {
        if (const HTREEITEM found = TextOf(item) == name ? item : Search(name, TreeView_GetChild(m_tree, item)))
            return found;
    }
    return nullptr;
}
