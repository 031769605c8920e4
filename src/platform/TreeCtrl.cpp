#include "platform/TreeCtrl.h"

#include "platform/Exceptions.h"
#include "platform/WinApp.h"

namespace quarnisk
{

void CImageList::Create(int size, int room)
{
    m_hImageList.reset(ImageList_Create(size, size, ILC_COLOR, room, 0));
    if (!m_hImageList)
        throw CMemoryException();
}

void CImageList::AddIcon(UINT iconId)
{
    // LoadIconA's icons are shared, and not ours to destroy.
    ImageList_ReplaceIcon(GetHandle(), -1, LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(iconId)));
}

void CImageList::AddBitmap(UINT bitmapId)
{
    const Owned<HBITMAP, DeleteObject> bitmap(LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(bitmapId)));
    ImageList_Add(GetHandle(), bitmap.get(), nullptr);
}

void CTreeCtrl::RegisterWindowClass()
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&classes);
}

void CTreeCtrl::SetImageList(const CImageList& images)
{
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, images.GetHandle());
}

HTREEITEM CTreeCtrl::InsertItem(HTREEITEM parent, const CString& text, int image, LPARAM data)
{
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_SORT;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
    insert.item.stateMask = TVIS_BOLD | TVIS_EXPANDED;
    insert.item.pszText = const_cast<char*>(text.GetString());
    insert.item.iImage = image;
    insert.item.iSelectedImage = image;
    insert.item.lParam = data;

    const auto item = reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMA, 0, &insert));
    if (!item)
        throw CMemoryException();
    return item;
}

void CTreeCtrl::SelectItem(HTREEITEM item)
{
    Send(TVM_SELECTITEM, TVGN_CARET, item);
}

LPARAM CTreeCtrl::GetItemData(HTREEITEM item) const
{
    TVITEMA query{};
    query.mask = TVIF_PARAM;
    query.hItem = item;
    Send(TVM_GETITEMA, 0, &query);
    return query.lParam;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT relation) const
{
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, item));
}

LRESULT CTreeCtrl::Send(UINT message, WPARAM wParam, const void* lParam) const
{
    return SendMessageA(m_hWnd, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

} // namespace quarnisk
