/*
 * Keeps a tree of checkable items and draws it as a flat list of rows. Each item is owned by its
 * parent's children vector, or by m_roots, and a handle is simply the item's address, so handles
 * last until DeleteAllItems. Painting, hit testing and item rectangles all start from VisibleRows
 * and m_firstRow, which keeps what is drawn and what is clicked in step. A check change runs down
 * to the descendants first and then up through the ancestors.
 */
#include "maker/ui/GJType_TreeCtrl.h"

#include "mfc/GdiDC.h"
#include "win32/WinGdi.h"

#include <algorithm>
#include <functional>

CVqMutiTreeCtrl::~CVqMutiTreeCtrl() = default;

BOOL CVqMutiTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(nullptr, nullptr, style, rect, parent, id);
}

HTREEITEM CVqMutiTreeCtrl::InsertItem(const CString& text, HTREEITEM parent)
{
    auto item = std::make_unique<Item>();
    item->text = text;
    // A null handle converts to a null parent, which marks a top-level item. Any other handle is
    // dereferenced unchecked, so it must come from this tree.
    item->parent = FromHandle(parent);
    // Taken before the move empties item. The address stays valid when the vector grows, because
    // the vector moves the owning pointers and not the items.
    Item* raw = item.get();
    if (item->parent)
        item->parent->children.push_back(std::move(item));
    else
        m_roots.push_back(std::move(item));
    if (GetSafeHwnd())
        Invalidate(FALSE);
    return Handle(raw);
}

// Frees every item, so handles the caller still holds must not be used afterwards.
BOOL CVqMutiTreeCtrl::DeleteAllItems()
{
    m_roots.clear();
    m_firstRow = 0;
    if (GetSafeHwnd())
        Invalidate(FALSE);
    return TRUE;
}

DWORD_PTR CVqMutiTreeCtrl::GetItemData(HTREEITEM item) const
{
    return item ? FromHandle(item)->data : 0;
}

BOOL CVqMutiTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    if (!item)
        return FALSE;
    FromHandle(item)->data = data;
    return TRUE;
}

CString CVqMutiTreeCtrl::GetItemText(HTREEITEM item) const
{
    return item ? FromHandle(item)->text : CString();
}

HTREEITEM CVqMutiTreeCtrl::GetRootItem() const
{
    return m_roots.empty() ? nullptr : Handle(m_roots.front().get());
}

HTREEITEM CVqMutiTreeCtrl::GetChildItem(HTREEITEM item) const
{
    if (!item)
        return GetRootItem();
    const Item* parent = FromHandle(item);
    return parent->children.empty() ? nullptr : Handle(parent->children.front().get());
}

// Top-level items have no parent; their siblings are the entries of m_roots.
const std::vector<std::unique_ptr<CVqMutiTreeCtrl::Item>>& CVqMutiTreeCtrl::Siblings(const Item* item) const
{
    return item->parent ? item->parent->children : m_roots;
}

HTREEITEM CVqMutiTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    if (!item)
        return nullptr;
    const Item* self = FromHandle(item);
    // An item does not store its own position, so it is searched for by address among its
    // siblings.
    const auto& siblings = Siblings(self);
    const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == self; });
    return it == siblings.end() || it + 1 == siblings.end() ? nullptr : Handle((it + 1)->get());
}

HTREEITEM CVqMutiTreeCtrl::GetParentItem(HTREEITEM item) const
{
    return item ? Handle(FromHandle(item)->parent) : nullptr;
}

BOOL CVqMutiTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    if (!item)
        return FALSE;
    Item* self = FromHandle(item);
    // Any code other than TVE_EXPAND and TVE_COLLAPSE toggles.
    self->expanded = code == TVE_EXPAND ? true : code == TVE_COLLAPSE ? false : !self->expanded;
    if (GetSafeHwnd())
        Invalidate(FALSE);
    return TRUE;
}

bool CVqMutiTreeCtrl::IsExpanded(HTREEITEM item) const
{
    return item && FromHandle(item)->expanded;
}

int CVqMutiTreeCtrl::GetCount() const
{
    // A std::function because the lambda has to call itself by name. It counts items under
    // collapsed parents too.
    std::function<int(const std::vector<std::unique_ptr<Item>>&)> count = [&](const auto& items) {
        int n = 0;
        for (const auto& item : items)
            n += 1 + count(item->children);
        return n;
    };
    return count(m_roots);
}

int CVqMutiTreeCtrl::TreeCtrl_GetCheckState(HTREEITEM item) const
{
    return item ? FromHandle(item)->check : 0;
}

void CVqMutiTreeCtrl::SetDown(Item* item, int state)
{
    item->check = state;
    for (auto& child : item->children)
        SetDown(child.get(), state);
}

// Looks at direct children only: 1 and 1 give 1, 0 and 0 give 0, while 1 and 0, or a single 2,
// give 2. With no children it would answer 1, so callers must pass an item that has some.
int CVqMutiTreeCtrl::StateOfChildren(const Item& item)
{
    bool all = true, none = true;
    for (const auto& child : item.children) {
        all = all && child->check == 1;
        none = none && child->check == 0;
    }
    return all ? 1 : none ? 0 : 2;
}

// Goes from the nearest ancestor to the root, because each level reads the states just stored one
// level below.
void CVqMutiTreeCtrl::UpdateUp(Item* item)
{
    for (Item* parent = item->parent; parent; parent = parent->parent)
        parent->check = StateOfChildren(*parent);
}

void CVqMutiTreeCtrl::RefreshParentStates()
{
    std::function<void(Item&)> refresh = [&](Item& item) {
        // A leaf keeps its own state; StateOfChildren would turn it into checked.
        if (item.children.empty())
            return;
        // Children first, since the item's state is worked out from theirs.
        for (auto& child : item.children)
            refresh(*child);
        item.check = StateOfChildren(item);
    };
    for (auto& root : m_roots)
        refresh(*root);
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CVqMutiTreeCtrl::TreeCtrl_SetCheckState(HTREEITEM item, int state)
{
    if (!item) {
        for (auto& root : m_roots)
            SetDown(root.get(), state);
    } else {
        SetDown(FromHandle(item), state);
        // The descendants are set by now; only the ancestors still hold states made from the old
        // values.
        UpdateUp(FromHandle(item));
    }
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

// Lists items depth first, each parent before its children, and enters only expanded ones. The
// rows hold plain pointers into the tree, so the list must be rebuilt after items are deleted or a
// node is expanded.
std::vector<CVqMutiTreeCtrl::Row> CVqMutiTreeCtrl::VisibleRows() const
{
    std::vector<Row> rows;
    std::function<void(const std::vector<std::unique_ptr<Item>>&, int)> walk = [&](const auto& items, int level) {
        for (const auto& item : items) {
            rows.push_back({item.get(), level});
            if (item->expanded)
                walk(item->children, level + 1);
        }
    };
    walk(m_roots, 0);
    return rows;
}

CRect CVqMutiTreeCtrl::GetItemRect(HTREEITEM item) const
{
    CRect client;
    GetClientRect(&client);
    const std::vector<Row> rows = VisibleRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (Handle(rows[i].item) != item)
            continue;
        // With m_firstRow 3, row 5 starts at (5 - 3) * 18 = 36. A row cut off by the bottom edge
        // still counts as shown.
        const int top = (static_cast<int>(i) - m_firstRow) * kRowHeight;
        if (top < 0 || top >= client.Height())
            return CRect();
        return CRect(0, top, client.Width(), top + kRowHeight);
    }
    return CRect();
}

HTREEITEM CVqMutiTreeCtrl::HitTest(CPoint point, bool* onButton) const
{
    // Integer division rounds towards zero, so y = -5 would otherwise land on the first row.
    if (point.y < 0)
        return nullptr;
    const std::vector<Row> rows = VisibleRows();
    // The reverse of GetItemRect: y = 40 with m_firstRow 3 gives 40 / 18 + 3 = row 5.
    const size_t index = static_cast<size_t>(point.y / kRowHeight + m_firstRow);
    if (index >= rows.size())
        return nullptr;
    // A level 1 row has its button between x = 18 and x = 34. OnPaint uses the same offset, so the
    // two must change together.
    const int buttonLeft = 2 + rows[index].level * kIndent;
    if (onButton)
        *onButton = !rows[index].item->children.empty() && point.x >= buttonLeft && point.x < buttonLeft + kIndent;
    return Handle(rows[index].item);
}

void CVqMutiTreeCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    bool onButton = false;
    HTREEITEM item = HitTest(point, &onButton);
    if (!item)
        return;
    if (onButton) {
        Expand(item, TVE_TOGGLE);
        return;
    }
    if (!m_checkBoxes)
        return;
    // Only an unchecked item becomes checked; a partly checked one (2) goes to 0, as a checked one
    // does.
    TreeCtrl_SetCheckState(item, TreeCtrl_GetCheckState(item) == 0 ? 1 : 0);
    NMTREECHECK notify{};
    notify.hdr.hwndFrom = GetSafeHwnd();
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = static_cast<UINT>(kCheckClick);
    notify.item = item;
    // Sent after the states have changed, so the parent's handler reads the new ones. The record
    // lives on this stack and is valid only during the call.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

BOOL CVqMutiTreeCtrl::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    const int rows = static_cast<int>(VisibleRows().size());
    // One notch of 120 moves three rows: from row 5, a delta of -240 gives 5 + 6 = 11. The clamp
    // keeps m_firstRow from going negative, which OnPaint relies on when it converts it to an
    // unsigned index.
    m_firstRow = std::clamp(m_firstRow - delta / 120 * 3, 0, std::max(0, rows - 1));
    Invalidate(FALSE);
    return TRUE;
}

void CVqMutiTreeCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // Covers the whole client area, because OnEraseBkgnd leaves the background alone.
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    const HDC hdc = dc.GetSafeHdc();
    const HGDIOBJ oldFont = ::SelectObject(hdc, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(hdc, TRANSPARENT);
    ::SetTextColor(hdc, RGB(0, 0, 0));
    const HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(96, 96, 96));
    const HGDIOBJ oldPen = ::SelectObject(hdc, pen);
    const std::vector<Row> rows = VisibleRows();
    for (size_t i = static_cast<size_t>(m_firstRow); i < rows.size(); ++i) {
        const int top = (static_cast<int>(i) - m_firstRow) * kRowHeight;
        if (top >= client.Height())
            break;
        const Item& item = *rows[i].item;
        int x = 2 + rows[i].level * kIndent;
        const int mid = top + kRowHeight / 2;
        // The button is a 9 pixel box centred on the row with a minus in it; a collapsed item gets
        // the vertical stroke that makes it a plus.
        if (!item.children.empty()) {
            dc.Draw3dRect(x + 3, mid - 4, 9, 9, RGB(128, 128, 128), RGB(128, 128, 128));
            ::MoveToEx(hdc, x + 5, mid, nullptr);
            ::LineTo(hdc, x + 10, mid);
            if (!item.expanded) {
                ::MoveToEx(hdc, x + 7, mid - 2, nullptr);
                ::LineTo(hdc, x + 7, mid + 3);
            }
        }
        // Moves past the button column even for leaves, so that boxes on one level line up.
        x += kIndent;
        if (m_checkBoxes) {
            const CRect box(x, mid - 6, x + 13, mid + 7);
            dc.FillSolidRect(&box, RGB(255, 255, 255));
            dc.Draw3dRect(&box, RGB(64, 64, 64), RGB(64, 64, 64));
            if (item.check == 1) {
                ::MoveToEx(hdc, box.left + 3, mid, nullptr);
                ::LineTo(hdc, box.left + 5, mid + 3);
                ::LineTo(hdc, box.left + 10, mid - 3);
            } else if (item.check != 0) {
                // Any state besides 0 and 1 is drawn as a 7 pixel square, centred in the 13 pixel
                // box by a margin of 3.
                dc.FillSolidRect(box.left + 3, box.top + 3, 7, 7, RGB(0, 120, 215));
            }
            x += 17;
        }
        RECT text{x, top, client.right, top + kRowHeight};
        ::DrawText(hdc, item.text.GetString(), item.text.GetLength(), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    ::SelectObject(hdc, oldPen);
    ::DeleteObject(pen);
    ::SelectObject(hdc, oldFont);
}
