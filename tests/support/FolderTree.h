// The Choose Folder dialog in a user's hands, by window messages.
#pragma once

#include "support/Test.h"

#include <windows.h>

#include <commctrl.h>

class FolderTree
{
public:
    explicit FolderTree(HWND dialog) : m_dialog(dialog), m_tree(GetDlgItem(dialog, 1001)) {}

    // Every item that is in the tree, shown or not, with its picture's number: "Mailbox:6(Inbox:0 Tasks:3)".
    std::string Outline() const { return Outline(TreeView_GetRoot(m_tree)); }
    std::string Selection() const { return TextOf(TreeView_GetSelection(m_tree)); }

    // By the item's text, which has to be in the tree.
    void Expand(const std::string& name) const { TreeView_Expand(m_tree, Find(name), TVE_EXPAND); }
    void Collapse(const std::string& name) const;
    void Select(const std::string& name) const { TreeView_SelectItem(m_tree, Find(name)); }
    void DoubleClick(const std::string& name) const;
    void Press(int button) const { SendMessageA(m_dialog, WM_COMMAND, button, 0); }

private:
    std::string TextOf(HTREEITEM item, int* image = nullptr) const;
    std::string Outline(HTREEITEM first) const;
    HTREEITEM Find(const std::string& name) const;
    HTREEITEM Search(const std::string& name, HTREEITEM first) const;

    HWND m_dialog;
    HWND m_tree;
};
