/*
 * Draws a bar of folder captions of which one folder is open, and shows that folder's items, or
 * its child window, between the captions. The mouse handlers ask HitTestEx what lies under the
 * pointer, then open a folder through SetSelFolder or report an item through ClickItem; both end
 * in Notify, which sends a message to m_pNotify. GetFolderRect and ItemArea derive the layout from
 * m_selFolder and the folder count, so changes to either are followed by PlaceFolderChildren and
 * Redraw. The hover, pressed and selected item indices refer to the open folder, with -1 for none.
 */
#include "maker/ui/GfxOutBarCtrl.h"

#include <algorithm>

// The colours start as the system colours at the moment of construction, while the captions are
// painted with system brushes looked up at each paint.
CGfxOutBarCtrl::CGfxOutBarCtrl()
    : crBackGroundColor(::GetSysColor(COLOR_BTNSHADOW)), crBackGroundColor1(::GetSysColor(COLOR_BTNSHADOW)),
      crTextColor(::GetSysColor(COLOR_WINDOW)), cr3dFace(::GetSysColor(COLOR_3DFACE)),
      crDkShadowBorder(::GetSysColor(COLOR_3DDKSHADOW))
{
}

BOOL CGfxOutBarCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // A receiver set before creation is kept; otherwise the parent gets the notifications.
    if (!m_pNotify)
        m_pNotify = parent;
    return CWnd::Create(nullptr, L"", style, rect, parent, id);
}

int CGfxOutBarCtrl::AddFolder(const CString& name, DWORD_PTR data)
{
    return AddFolderBar(nullptr, name, data);
}

// The child window is optional and only its pointer is stored. The new folder is not opened, but
// its caption takes space from the item area, so the open folder's child has to be placed again.
int CGfxOutBarCtrl::AddFolderBar(CWnd* child, const CString& name, DWORD_PTR data)
{
    Folder folder;
    folder.name = name;
    folder.data = data;
    folder.child = child;
    m_folders.push_back(folder);
    PlaceFolderChildren();
    Redraw();
    return GetFolderCount() - 1;
}

// The child is hidden before its folder is erased, because PlaceFolderChildren reaches only
// folders still in the list.
BOOL CGfxOutBarCtrl::RemoveFolder(int folder)
{
    if (!FolderAt(folder))
        return FALSE;
    // The removed folder's window is its owner's again; it is not shown over the bar any more.
    if (CWnd* child = m_folders[static_cast<size_t>(folder)].child; child && ::IsWindow(child->GetSafeHwnd()))
        child->ShowWindow(SW_HIDE);
    m_folders.erase(m_folders.begin() + folder);
    // Keeps the same folder open when an earlier one goes: open 3, remove 1, gives 2. Removing the
    // open folder opens the one that moves into its place, or the one before it if it was last;
    // removing the only folder gives -1.
    if (folder < m_selFolder || m_selFolder >= GetFolderCount())
        --m_selFolder;
    PlaceFolderChildren();
    Redraw();
    return TRUE;
}

// The range check the other folder methods depend on. The pointer leads into m_folders and is good
// only until that vector changes.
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

// The order lists present folder indices in their new sequence; indices out of range are skipped.
// With folder 0 open, the order 2, 0, 1 makes the open index 1. No notification is sent.
void CGfxOutBarCtrl::SetFolderOrder(const std::vector<int>& order)
{
    std::vector<Folder> folders;
    int selected = -1;
    for (int index : order) {
        if (const Folder* f = FolderAt(index)) {
            // The size before the push is the position this folder is about to take.
            if (index == m_selFolder)
                selected = static_cast<int>(folders.size());
            folders.push_back(*f);
        }
    }
    // The open folder stays open where it went; when it was left out, the first one opens.
    const bool lost = selected < 0 && m_selFolder >= 0;
    m_folders = std::move(folders);
    m_selFolder = lost ? (GetFolderCount() > 0 ? 0 : -1) : selected;
    PlaceFolderChildren();
    Redraw();
}

void CGfxOutBarCtrl::SetSelFolder(int folder)
{
    // Choosing the folder that is already open does nothing, so no kFolderChanged is sent for it.
    if (!FolderAt(folder) || folder == m_selFolder)
        return;
    m_selFolder = folder;
    // These indices belonged to the items of the folder that has just closed.
    m_hoverItem = -1;
    m_pressedItem = -1;
    m_selItem = -1;
    PlaceFolderChildren();
    Redraw();
    // Sent last, so that a handler finds the new folder open and its child already placed.
    Notify(kFolderChanged, folder, -1);
}

int CGfxOutBarCtrl::InsertItem(int folder, int index, const CString& text, int image, DWORD_PTR data)
{
    if (!FolderAt(folder))
        return -1;
    std::vector<Item>& items = m_folders[static_cast<size_t>(folder)].items;
    // Out-of-range positions go to the nearest end: 99 in a folder of three items inserts at 3,
    // and -1 inserts at 0. The position actually used is returned.
    const int at = std::clamp(index, 0, static_cast<int>(items.size()));
    items.insert(items.begin() + at, Item{text, image, data});
    Redraw();
    return at;
}

void CGfxOutBarCtrl::RemoveAllItems(int folder)
{
    if (FolderAt(folder))
        m_folders[static_cast<size_t>(folder)].items.clear();
    if (folder == m_selFolder)
        m_hoverItem = m_pressedItem = m_selItem = -1;
    Redraw();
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
    // OnPaint takes -1 as an item without an image and draws a placeholder.
    return item ? item->image : -1;
}

DWORD_PTR CGfxOutBarCtrl::GetItemData(int folder, int index) const
{
    const Item* item = ItemAt(folder, index);
    return item ? item->data : 0;
}

void CGfxOutBarCtrl::ClickItem(int index, bool right)
{
    // The index refers to the open folder; one without an item there sends nothing.
    if (ItemAt(m_selFolder, index))
        Notify(right ? kItemRightClicked : kItemClicked, m_selFolder, index);
}

// Sends synchronously with the code in WPARAM and a pointer to the record in LPARAM. The record is
// on this stack, so a receiver that needs it later must copy it.
void CGfxOutBarCtrl::Notify(int code, int folder, int index)
{
    if (!m_pNotify || !::IsWindow(m_pNotify->GetSafeHwnd()))
        return;
    NotifyRecord record;
    record.sender = this;
    record.folder = folder;
    record.index = index;
    // A handler may cause another notification, for example by calling SetSelFolder. Restoring the
    // outer record afterwards leaves m_pSending right for the handler that is still running.
    const NotifyRecord* outer = m_pSending;
    m_pSending = &record;
    m_pNotify->SendMessage(WM_USER + 1, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(&record));
    m_pSending = outer;
}

void CGfxOutBarCtrl::Redraw()
{
    // Folders and items can be added before the window exists; there is nothing to invalidate
    // then.
    if (::IsWindow(m_hWnd))
        Invalidate();
}

CRect CGfxOutBarCtrl::GetFolderRect(int folder) const
{
    if (!FolderAt(folder))
        return CRect();
    CRect client;
    GetClientRect(&client);
    // With no folder open the layout is that of folder 0 being open.
    const int open = std::max(m_selFolder, 0);
    // Captions up to and including the open one stack down from the top, the rest stand against
    // the bottom edge. With four folders and folder 1 open, folder 2 has fromBottom 2 and starts
    // two caption heights above the bottom.
    if (folder <= open)
        return CRect(0, folder * kFolderHeight, client.right, (folder + 1) * kFolderHeight);
    const int fromBottom = GetFolderCount() - folder;
    return CRect(0, client.bottom - fromBottom * kFolderHeight, client.right,
                 client.bottom - (fromBottom - 1) * kFolderHeight);
}

CRect CGfxOutBarCtrl::ItemArea() const
{
    CRect client;
    GetClientRect(&client);
    const int open = std::max(m_selFolder, 0);
    const int below = std::max(GetFolderCount() - open - 1, 0);
    // For the same four folders the area starts two captions down and ends two captions above the
    // bottom. The min and the max make it the whole client area when there are no folders.
    return CRect(0, std::min(GetFolderCount(), open + 1) * kFolderHeight, client.right,
                 client.bottom - below * kFolderHeight);
}

// Rows start 4 pixels below the top of the item area and are not cut at its bottom, so callers
// have to limit them: HitTestEx tests the area first and OnPaint clips to it.
CRect CGfxOutBarCtrl::GetItemRect(int index) const
{
    if (!ItemAt(m_selFolder, index))
        return CRect();
    const CRect area = ItemArea();
    return CRect(area.left, area.top + 4 + index * kItemHeight, area.right,
                 area.top + 4 + (index + 1) * kItemHeight);
}

CRect CGfxOutBarCtrl::GetIconRect(int index) const
{
    const CRect row = GetItemRect(index);
    if (row.IsRectEmpty())
        return row;
    // A 16 by 16 square. OnPaint repeats these offsets, so both places must change together.
    return CRect(row.left + 6, row.top + 4, row.left + 22, row.top + 20);
}

// The result says what index means: a folder for kHitFolder, an item of the open folder for
// kHitItem, and -1 for kHitNothing.
int CGfxOutBarCtrl::HitTestEx(const CPoint& point, int& index) const
{
    index = -1;
    for (int f = 0; f < GetFolderCount(); ++f) {
        if (GetFolderRect(f).PtInRect(point)) {
            index = f;
            return kHitFolder;
        }
    }
    const Folder* open = FolderAt(m_selFolder);
    // A folder with a child window shows no items. The area test keeps rows that run on beneath
    // the lower captions from being hit.
    if (!open || open->child || !ItemArea().PtInRect(point))
        return kHitNothing;
    for (int i = 0; i < static_cast<int>(open->items.size()); ++i) {
        if (GetItemRect(i).PtInRect(point)) {
            index = i;
            return kHitItem;
        }
    }
    return kHitNothing;
}

// Gives the font OnPaint draws with: the parent window's, or the default GUI font when the parent
// reports none.
void CGfxOutBarCtrl::GetLogFont(LOGFONT& font) const
{
    const HFONT own = reinterpret_cast<HFONT>(::SendMessage(::GetParent(m_hWnd), WM_GETFONT, 0, 0));
    ::GetObject(own ? static_cast<HGDIOBJ>(own) : ::GetStockObject(DEFAULT_GUI_FONT), sizeof(LOGFONT), &font);
}

// Fits the open folder's child into the item area and hides the others. It does nothing until the
// bar has a window; OnSize calls it again later.
void CGfxOutBarCtrl::PlaceFolderChildren()
{
    if (!::IsWindow(m_hWnd))
        return;
    const CRect area = ItemArea();
    for (int f = 0; f < GetFolderCount(); ++f) {
        CWnd* child = m_folders[static_cast<size_t>(f)].child;
        if (!child || !::IsWindow(child->GetSafeHwnd()))
            continue;
        if (f == m_selFolder) {
            child->MoveWindow(area.left, area.top, area.Width(), area.Height(), TRUE);
            child->ShowWindow(SW_SHOW);
        } else {
            child->ShowWindow(SW_HIDE);
        }
    }
}

void CGfxOutBarCtrl::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    PlaceFolderChildren();
}

void CGfxOutBarCtrl::SetHoverItem(int index)
{
    // Mouse moves within one item end here, which spares a repaint for each of them.
    if (index == m_hoverItem)
        return;
    m_hoverItem = index;
    if (index >= 0) {
        TRACKMOUSEEVENT track;
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = m_hWnd;
        ::TrackMouseEvent(&track);
    }
    Redraw();
}

void CGfxOutBarCtrl::OnLButtonDown(UINT, CPoint point)
{
    int index = -1;
    const int hit = HitTestEx(point, index);
    // A folder opens as soon as the button goes down; an item waits for the release.
    if (hit == kHitFolder) {
        SetSelFolder(index);
        return;
    }
    m_pressedItem = hit == kHitItem ? index : -1;
}

void CGfxOutBarCtrl::OnLButtonUp(UINT, CPoint point)
{
    int index = -1;
    const int pressed = m_pressedItem;
    // Cleared before the test below, so that a release elsewhere cannot leave a press for a later
    // release to match.
    m_pressedItem = -1;
    // An item is clicked when the button goes down and comes up on it.
    if (HitTestEx(point, index) != kHitItem || index != pressed)
        return;
    // Set before ClickItem, so the receiver's handler runs with the new selection in place.
    m_selItem = index;
    Redraw();
    ClickItem(index);
}

// Reports on the press, unlike the left button, and leaves m_selItem as it is.
void CGfxOutBarCtrl::OnRButtonDown(UINT, CPoint point)
{
    int index = -1;
    if (HitTestEx(point, index) == kHitItem)
        ClickItem(index, true);
}

void CGfxOutBarCtrl::OnMouseMove(UINT, CPoint point)
{
    int index = -1;
    // A caption hit also fills index, so the hit code must be checked before the index is taken
    // for an item.
    SetHoverItem(HitTestEx(point, index) == kHitItem ? index : -1);
}

void CGfxOutBarCtrl::OnMouseLeave()
{
    SetHoverItem(-1);
}

// OnPaint fills the whole client area itself; erasing first would only add flicker.
BOOL CGfxOutBarCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CGfxOutBarCtrl::OnPaint()
{
    CPaintDC dc(this);
    const HDC hdc = dc.GetSafeHdc();
    // FillRect accepts a system colour number plus one in place of a brush handle, so there is no
    // brush to create or delete.
    auto fill = [hdc](const RECT& rect, int colour) {
        ::FillRect(hdc, &rect, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(colour + 1)));
    };
    CRect client;
    GetClientRect(&client);
    const CRect area = ItemArea();
    dc.FillSolidRect(&client, crBackGroundColor);
    const HFONT font = reinterpret_cast<HFONT>(::SendMessage(::GetParent(m_hWnd), WM_GETFONT, 0, 0));
    const HGDIOBJ oldFont =
        ::SelectObject(hdc, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(hdc, TRANSPARENT);
    for (int f = 0; f < GetFolderCount(); ++f) {
        const CRect caption = GetFolderRect(f);
        fill(caption, COLOR_BTNFACE);
        fill(RECT{caption.left, caption.top, caption.right, caption.top + 1}, COLOR_BTNHIGHLIGHT);
        fill(RECT{caption.left, caption.top, caption.left + 1, caption.bottom}, COLOR_BTNHIGHLIGHT);
        fill(RECT{caption.left, caption.bottom - 1, caption.right, caption.bottom}, COLOR_3DDKSHADOW);
        fill(RECT{caption.right - 1, caption.top, caption.right, caption.bottom}, COLOR_3DDKSHADOW);
        const CString& name = m_folders[static_cast<size_t>(f)].name;
        RECT text = caption;
        ::SetTextColor(hdc, ::GetSysColor(COLOR_BTNTEXT));
        ::DrawText(hdc, name.GetString(), name.GetLength(), &text,
                   DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    }
    // Captions are drawn before the clip region is narrowed to the item area. Items come after it,
    // so a long list cannot paint over the lower captions.
    const Folder* open = FolderAt(m_selFolder);
    if (open && !open->child) {
        ::IntersectClipRect(hdc, area.left, area.top, area.right, area.bottom);
        const HIMAGELIST images =
            m_pSmallImages ? static_cast<HIMAGELIST>(m_pSmallImages->GetSafeHandle()) : nullptr;
        ::SetTextColor(hdc, crTextColor);
        for (int i = 0; i < static_cast<int>(open->items.size()); ++i) {
            const CRect row = GetItemRect(i);
            // Rows only go further down from here, so none of the remaining ones can be visible.
            if (row.top >= area.bottom)
                break;
            const Item& item = open->items[static_cast<size_t>(i)];
            const RECT icon{row.left + 6, row.top + 4, row.left + 22, row.top + 20};
            // An index outside the image list, -1 included, gets the placeholder, as does every
            // item when no list is set.
            if (images && item.image >= 0 && item.image < ImageList_GetImageCount(images)) {
                ImageList_Draw(images, item.image, hdc, icon.left, icon.top, ILD_TRANSPARENT);
            } else {
                // No image: a placeholder where the icon goes.
                fill(icon, COLOR_BTNFACE);
                fill(RECT{icon.left, icon.top, icon.right, icon.top + 1}, COLOR_BTNHIGHLIGHT);
                fill(RECT{icon.left, icon.top, icon.left + 1, icon.bottom}, COLOR_BTNHIGHLIGHT);
                fill(RECT{icon.left, icon.bottom - 1, icon.right, icon.bottom}, COLOR_3DDKSHADOW);
                fill(RECT{icon.right - 1, icon.top, icon.right, icon.bottom}, COLOR_3DDKSHADOW);
            }
            CRect frame(icon);
            frame.InflateRect(1, 1);
            // The frame lies one pixel outside the icon. A selected item is drawn sunken, dark at
            // the top left, and this wins over the raised hover frame; without kSelHighlight a
            // selected item can still show the hover frame.
            if (i == m_selItem && (m_dwFlags & kSelHighlight))
                dc.Draw3dRect(&frame, crDkShadowBorder, cr3dFace);
            else if (i == m_hoverItem)
                dc.Draw3dRect(&frame, cr3dFace, crDkShadowBorder);
            RECT text{icon.right + 6, row.top, row.right - 2, row.bottom};
            ::DrawText(hdc, item.text.GetString(), item.text.GetLength(), &text,
                       DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
    }
    ::SelectObject(hdc, oldFont);
}
