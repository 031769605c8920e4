// A tree view and its image list.
#pragma once

#include "platform/CString.h"
#include "platform/Owned.h"

namespace quarnisk
{

// Square pictures without a mask, from the current resource module.
class CImageList
{
public:
    void Create(int size, int room);
    void AddIcon(UINT iconId);
    void AddBitmap(UINT bitmapId);

    HIMAGELIST GetHandle() const { return m_hImageList.get(); }

private:
    Owned<HIMAGELIST, ImageList_Destroy> m_hImageList;
};

// Refers to a control that its dialog owns.
class CTreeCtrl
{
public:
    // Needed before a dialog with a tree view is created, unless someone else in the process happens to have done it.
    static void RegisterWindowClass();

    CTreeCtrl() = default;
    explicit CTreeCtrl(HWND window) : m_hWnd(window) {}

    // The list has to outlive the control.
    void SetImageList(const CImageList& images);
    // Inserts the item among its siblings in alphabetical order.
    HTREEITEM InsertItem(HTREEITEM parent, const CString& text, int image, LPARAM data);
    // Notifies the dialog before it returns, when the selection changes.
    void SelectItem(HTREEITEM item);

    LPARAM GetItemData(HTREEITEM item) const;
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }

private:
    HTREEITEM GetNextItem(HTREEITEM item, UINT relation) const;
    LRESULT Send(UINT message, WPARAM wParam, const void* lParam) const;

    HWND m_hWnd = nullptr;
};

} // namespace quarnisk
