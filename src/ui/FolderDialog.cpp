#include "ui/FolderDialog.h"

#include "convert/FolderPath.h"
#include "outlook/FolderAccess.h"
#include "platform/Dialog.h"
#include "platform/TreeCtrl.h"
#include "platform/WaitCursor.h"
#include "resources/resource.h"

#include <iterator>
#include <vector>

namespace quarnisk
{
namespace
{

// An item type is also the index of its picture. The top-level folders' comes after them.
constexpr UINT ItemTypeIcons[] = {IDI_MAIL, IDI_CALENDAR, IDI_CONTACT, IDI_TASK, IDI_JOURNAL, IDI_NOTE};
constexpr int TopLevelImage = std::size(ItemTypeIcons);
constexpr int ImageSize = 16;

constexpr LPCSTR RefusalCaption = "Tessary Report";

// The tree is filled lazily, so that a large profile opens quickly. A folder is inserted with its first subfolder
// alone, which gives it its expand button; the others follow when it is first expanded.
class CFolderDialog final : public CDialog
{
public:
    explicit CFolderDialog(const Application& application) : CDialog(IDD_CHOOSE_FOLDER), m_app(application) {}

    std::optional<ChosenFolder> OpenChoice() const;

private:
    struct TreeFolder
    {
        CString name;
        FolderId id;
    };

    struct Choice
    {
        FolderId id;
        CString path;
    };

    void OnInitDialog() override;
    void OnNotify(const NMHDR& notification) override;
    void OnSelchangedTree(HTREEITEM item);
    void OnItemexpandingTree(HTREEITEM item);
    void OnDblclkTree() { OnOK(); }

    void LoadImages();
    void InsertFolders(const Folders& folders, HTREEITEM parent, long firstIndex);
    void InsertFolderItem(const MAPIFolder& folder, HTREEITEM parent);
    void InsertFirstChild(const MAPIFolder& folder, HTREEITEM item);
    bool HasOnlyPlaceholderChild(HTREEITEM item) const;
    const TreeFolder& FolderOf(HTREEITEM item) const { return m_folders.at(m_tree.GetItemData(item)); }
    CString BuildFolderPath(HTREEITEM item) const;

    Application m_app;
    NameSpace m_nameSpace;
    CTreeCtrl m_tree;
    CImageList m_images;
    std::vector<TreeFolder> m_folders; // indexed by the tree's item data
    std::optional<Choice> m_choice;
};

std::optional<ChosenFolder> CFolderDialog::OpenChoice() const
{
    if (!m_choice)
        return std::nullopt;
    return ChosenFolder{OpenFolder(m_nameSpace, m_choice->id), m_choice->path};
}

void CFolderDialog::OnInitDialog()
{
    LoadImages();
    m_tree = CTreeCtrl(GetDlgItem(IDC_FOLDER_TREE));
    m_tree.SetImageList(m_images);

    m_nameSpace = NameSpace{m_app.GetNamespace(NameSpace::Mapi)};
    InsertFolders(Folders{m_nameSpace.GetFolders()}, TVI_ROOT, 1);
    m_tree.SelectItem(m_tree.GetRootItem());
}

void CFolderDialog::OnNotify(const NMHDR& notification)
{
    if (notification.idFrom != IDC_FOLDER_TREE)
        return;

    const auto newItem = [&] { return reinterpret_cast<const NMTREEVIEWA&>(notification).itemNew.hItem; };
    if (notification.code == TVN_SELCHANGEDA && newItem())
        OnSelchangedTree(newItem());
    else if (notification.code == TVN_ITEMEXPANDINGA && newItem())
        OnItemexpandingTree(newItem());
    else if (notification.code == NM_DBLCLK)
        OnDblclkTree();
}

void CFolderDialog::OnSelchangedTree(HTREEITEM item)
{
    m_choice.reset();
    const std::optional<long> itemType = TryGetItemType(OpenFolder(m_nameSpace, FolderOf(item).id));
    if (itemType == NoteItemType)
    {
        MessageBox("Tessary Report cannot report on Notes item", RefusalCaption);
        m_tree.SelectItem(m_tree.GetRootItem());
        return;
    }

    if (!itemType)
        MessageBox("Tessary Report cannot get the item type", RefusalCaption);
    m_choice = Choice{FolderOf(item).id, BuildFolderPath(item)};
}

void CFolderDialog::OnItemexpandingTree(HTREEITEM item)
{
    const MAPIFolder folder = OpenFolder(m_nameSpace, FolderOf(item).id);
    const Folders subfolders = TryGetSubfolders(folder);
    if (subfolders.GetCount() > 1 && HasOnlyPlaceholderChild(item))
        InsertFolders(subfolders, item, 2);
}

void CFolderDialog::LoadImages()
{
    m_images.Create(ImageSize, std::size(ItemTypeIcons));
    for (const UINT icon : ItemTypeIcons)
        m_images.AddIcon(icon);
    m_images.AddBitmap(IDB_CABINET);
}

void CFolderDialog::InsertFolders(const Folders& folders, HTREEITEM parent, long firstIndex)
{
    const WaitCursor wait;
    const long count = folders.GetCount();
    for (long index = firstIndex; index <= count; ++index)
        InsertFolderItem(MAPIFolder{folders.Item(Variant{index})}, parent);
}

// A folder whose item type cannot be read is left out, with all that is below it.
void CFolderDialog::InsertFolderItem(const MAPIFolder& folder, HTREEITEM parent)
{
    const std::optional<long> itemType = TryGetItemType(folder);
    if (!itemType)
        return;

    TreeFolder& entry = m_folders.emplace_back();
    entry.id.storeId = folder.GetStoreID();
    entry.id.entryId = folder.GetEntryID();
    entry.name = folder.GetName();
    const int image = parent == TVI_ROOT ? TopLevelImage : *itemType;
    InsertFirstChild(folder, m_tree.InsertItem(parent, entry.name, image, m_folders.size() - 1));
}

void CFolderDialog::InsertFirstChild(const MAPIFolder& folder, HTREEITEM item)
{
    const Folders subfolders = TryGetSubfolders(folder);
    if (subfolders.GetCount() > 0)
        InsertFolderItem(MAPIFolder{subfolders.Item(Variant{1L})}, item);
}

bool CFolderDialog::HasOnlyPlaceholderChild(HTREEITEM item) const
{
    const HTREEITEM child = m_tree.GetChildItem(item);
    return child && !m_tree.GetNextSiblingItem(child);
}

CString CFolderDialog::BuildFolderPath(HTREEITEM item) const
{
    const HTREEITEM parent = m_tree.GetParentItem(item);
    return parent ? JoinFolderPath(BuildFolderPath(parent), FolderOf(item).name) : FolderOf(item).name;
}

} // namespace

std::optional<ChosenFolder> ChooseFolder(const Application& application)
{
    CTreeCtrl::RegisterWindowClass();
    CFolderDialog dialog(application);
    return dialog.DoModal() == IDOK ? dialog.OpenChoice() : std::nullopt;
}

} // namespace quarnisk
