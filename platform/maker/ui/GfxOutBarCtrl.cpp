#include "maker/ui/GfxOutBarCtrl.h"

#include <algorithm>

BOOL CGfxOutBarCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!m_pNotify)
        m_pNotify = parent;
    return CWnd::Create(nullptr, L"", style, rect, parent, id);
}

int CGfxOutBarCtrl::AddFolder(const CString& name, DWORD_PTR data)
{
    return AddFolderBar(nullptr, name, data);
}

int CGfxOutBarCtrl::AddFolderBar(CWnd* child, const CString& name, DWORD_PTR data)
{
    Folder folder;
    folder.name = name;
    folder.data = data;
    folder.child = child;
    m_folders.push_back(folder);
    return GetFolderCount() - 1;
}

BOOL CGfxOutBarCtrl::RemoveFolder(int folder)
{
    if (!FolderAt(folder))
        return FALSE;
    m_folders.erase(m_folders.begin() + folder);
    if (m_selFolder >= GetFolderCount())
        m_selFolder = GetFolderCount() - 1;
    return TRUE;
}

const CGfxOutBarCtrl::Folder* CGfxOutBarCtrl::FolderAt(int folder) const
{
    return folder >= 0 && folder < GetFolderCount() ? &m_folders[static_cast<size_t>(folder)] : nullptr;
}

const CGfxOutBarCtrl::Item* CGfxOutBarCtrl::ItemAt(int folder, int index) const
{
    const Folder* f = FolderAt(folder);
    if (!f || index < 0 || index >= static_cast<int>(f->items.size()))
        return nullptr;
    return &f->items[static_cast<size_t>(index)];
}

CString CGfxOutBarCtrl::GetFolderText(int folder) const
{
    const Folder* f = FolderAt(folder);
    return f ? f->name : CString();
}

DWORD_PTR CGfxOutBarCtrl::GetFolderData(int folder) const
{
    const Folder* f = FolderAt(folder);
    return f ? f->data : 0;
}

CWnd* CGfxOutBarCtrl::GetFolderChild(int folder) const
{
    const Folder* f = FolderAt(folder);
    return f ? f->child : nullptr;
}

void CGfxOutBarCtrl::SetFolderOrder(const std::vector<int>& order)
{
    std::vector<Folder> folders;
    for (int index : order) {
        if (const Folder* f = FolderAt(index))
            folders.push_back(*f);
    }
    m_folders = std::move(folders);
    m_selFolder = std::min(m_selFolder, GetFolderCount() - 1);
}

void CGfxOutBarCtrl::SetSelFolder(int folder)
{
    if (!FolderAt(folder) || folder == m_selFolder)
        return;
    m_selFolder = folder;
    Notify(kFolderChanged, folder, -1);
}

int CGfxOutBarCtrl::InsertItem(int folder, int index, const CString& text, int image, DWORD_PTR data)
{
    if (!FolderAt(folder))
        return -1;
    std::vector<Item>& items = m_folders[static_cast<size_t>(folder)].items;
    const int at = std::clamp(index, 0, static_cast<int>(items.size()));
    items.insert(items.begin() + at, Item{text, image, data});
    return at;
}

void CGfxOutBarCtrl::RemoveAllItems(int folder)
{
    if (FolderAt(folder))
        m_folders[static_cast<size_t>(folder)].items.clear();
}

int CGfxOutBarCtrl::GetItemCount(int folder) const
{
    const Folder* f = FolderAt(folder);
    return f ? static_cast<int>(f->items.size()) : 0;
}

CString CGfxOutBarCtrl::GetItemText(int folder, int index) const
{
    const Item* item = ItemAt(folder, index);
    return item ? item->text : CString();
}

int CGfxOutBarCtrl::GetItemImage(int folder, int index) const
{
    const Item* item = ItemAt(folder, index);
    return item ? item->image : -1;
}

DWORD_PTR CGfxOutBarCtrl::GetItemData(int folder, int index) const
{
    const Item* item = ItemAt(folder, index);
    return item ? item->data : 0;
}

void CGfxOutBarCtrl::ClickItem(int index, bool right)
{
    if (ItemAt(m_selFolder, index))
        Notify(right ? kItemRightClicked : kItemClicked, m_selFolder, index);
}

void CGfxOutBarCtrl::Notify(int code, int folder, int index)
{
    if (!m_pNotify || !::IsWindow(m_pNotify->GetSafeHwnd()))
        return;
    NotifyRecord record;
    record.sender = this;
    record.folder = folder;
    record.index = index;
    const NotifyRecord* outer = m_pSending;
    m_pSending = &record;
    m_pNotify->SendMessage(WM_USER + 1, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(&record));
    m_pSending = outer;
}
