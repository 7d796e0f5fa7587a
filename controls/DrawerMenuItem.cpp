#include "controls/DrawerMenuItem.h"

#include "core/UIControl_Function.h"
#include "panels/Dialog_Drawer_Property.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/context/SLComponentManager.h"
#include "maker/context/VQDrawBarInfoTable.h"
#include "maker/context/VQUI_Context.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/ui/GfxOutBarCtrl.h"
#include "maker/ui/UIFunction.h"
#include "mfc/GdiImageList.h"

#include <algorithm>

namespace {

using Field = CVQDrawBarInfoTable::CFieldInfo;

// One pressed state for every list: a frame is drawn again only when the item or this state changes.
bool g_bLastPressed = false;

void Message(const CString& text)
{
    UIFunction::VQMessageBox(text, L"", 0, nullptr);
}

template <typename T> T* FindAbove(CWnd* owner)
{
    if (!owner)
        return nullptr;
    CWnd* parent = owner->GetParent();
    if (T* found = dynamic_cast<T*>(parent))
        return found;
    return parent ? dynamic_cast<T*>(parent->GetParent()) : nullptr;
}

CRect Grown(CRect rect)
{
    rect.InflateRect(1, 1);
    return rect;
}

} // namespace

CDrawerMenuItem::~CDrawerMenuItem()
{
    FreeItems();
}

CGfxOutBarCtrl* CDrawerMenuItem::GetOutBarCtrl() const
{
    return FindAbove<CGfxOutBarCtrl>(m_pOwner);
}

CDialog_Drawer_Property* CDrawerMenuItem::GetMorvaneDlgCtrl() const
{
    return FindAbove<CDialog_Drawer_Property>(m_pOwner);
}

void CDrawerMenuItem::SetMenuRect(const CRect& rect, CWnd* owner)
{
    if (!owner)
        return;
    m_rcMenu = rect;
    m_pOwner = owner;
    if (CDialog_Drawer_Property* drawer = GetMorvaneDlgCtrl()) {
        m_pDataSet = drawer->GetDrawBarDataSet();
        m_pImageList = &drawer->GetSmallImgList();
    }
}

int CDrawerMenuItem::FreeItems()
{
    for (CDrawBarItem*& item : m_Items)
        MvDelete(item);
    m_Items.RemoveAll();
    return 1;
}

int CDrawerMenuItem::ReBuildDrawer(int type)
{
    m_nFirstVisible = 0;
    if (!m_pDataSet)
        return 0;
    if (type < 1)
        return 1;
    type = CVQUI_Context::TransSpec_ComType(type);
    if (type == 315 || type == 316)
        return 0;
    if (type == 301)
        type = 302;
    if (m_pDataSet->FindInteger(Field::id, static_cast<long long>(type) * 100) < 0)
        return 0;
    // A rebuild shows the type's items once, whatever was held before.
    FreeItems();
    m_nSelected = 0;
    m_nHover = 0;
    m_nPointed = -1;
    for (int row : CDialog_Drawer_Property::GetFolderItemRows(*m_pDataSet, type)) {
        CDrawBarItem* item = MV_NEW(CDrawBarItem);
        item->name = m_pDataSet->GetAsString(Field::name, row);
        item->imageIndex = m_pDataSet->GetAsInteger(Field::imageindex, row);
        item->id = m_pDataSet->GetAsInteger(Field::id, row);
        m_Items.Add(item);
    }
    const int shown = type % 100 < 1 ? type / 100 * 100 + 1 : type;
    ReFreshComponentBar(shown, CSLComponentManager::Instance()->GetCurComID(), 1);
    if (m_pOwner && ::IsWindow(m_pOwner->GetSafeHwnd()))
        m_pOwner->Invalidate(TRUE);
    return 1;
}

CDrawerMenuItem::CDrawBarItem* CDrawerMenuItem::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_Items[index] : nullptr;
}

int CDrawerMenuItem::GetItemData(int index) const
{
    const CDrawBarItem* item = GetItem(index);
    return item ? item->id : -1;
}

CSize CDrawerMenuItem::GetItemSize(int index, int mode)
{
    const CDrawBarItem* item = GetItem(index);
    if (!item)
        return CSize(0, 0);
    CSize icon(0, 0);
    if (item->imageIndex >= 0 && mode != 2 && m_pImageList && m_pImageList->GetSafeHandle()) {
        int width = 0, height = 0;
        m_pImageList->GetIconSize(width, height);
        icon = CSize(width, height);
    }
    CSize text(0, 0);
    if (!item->name.IsEmpty() && mode != 1 && m_pOwner && ::IsWindow(m_pOwner->GetSafeHwnd())) {
        CClientDC dc(m_pOwner);
        const HGDIOBJ old = dc.SelectObject(::GetStockObject(DEFAULT_GUI_FONT));
        text = dc.GetTextExtent(item->name);
        dc.SelectObject(old);
    }
    if (mode == 1)
        return icon;
    if (mode == 2)
        return text;
    const CGfxOutBarCtrl* bar = GetOutBarCtrl();
    return CSize(icon.cx + text.cx + (bar ? bar->xSmallIconLabelOffset : 0), std::max(icon.cy, text.cy));
}

int CDrawerMenuItem::ItemTop(int index)
{
    const CGfxOutBarCtrl* bar = GetOutBarCtrl();
    const int spacing = bar ? bar->ySmallIconSpacing : 0;
    int y = m_rcMenu.top;
    for (int i = 0; i < index; ++i)
        y += GetItemSize(i, 3).cy + spacing;
    return y;
}

int CDrawerMenuItem::ScrollOffset()
{
    return ItemTop(std::min(m_nFirstVisible, GetItemCount())) - m_rcMenu.top;
}

void CDrawerMenuItem::GetItemRect(int index, CRect& rect)
{
    const CGfxOutBarCtrl* bar = GetOutBarCtrl();
    const int y = ItemTop(index) - ScrollOffset();
    const CSize size = GetItemSize(index, 3);
    rect.SetRect(m_rcMenu.left, y, m_rcMenu.left + size.cx, y + size.cy);
    if (bar) {
        rect.left += bar->xLeftMargin;
        rect.OffsetRect(0, bar->yTopMargin);
    }
}

void CDrawerMenuItem::GetIconRect(int index, CRect& rect)
{
    const CGfxOutBarCtrl* bar = GetOutBarCtrl();
    const int y = ItemTop(index) + (bar ? bar->ySmallIconSpacing : 0);
    const CSize size = GetItemSize(index, 1);
    rect.SetRect(m_rcMenu.left, y, m_rcMenu.left + size.cx, y + size.cy);
    if (bar)
        rect.OffsetRect(bar->xLeftMargin + 2, -bar->yTopMargin);
    rect.OffsetRect(0, -ScrollOffset());
}

void CDrawerMenuItem::GetVisibleRange(int& first, int& last)
{
    first = m_nFirstVisible;
    for (int i = first; i < GetItemCount(); ++i) {
        CRect rect;
        GetItemRect(i, rect);
        if (rect.bottom > m_rcMenu.bottom)
            break;
        last = i;
    }
}

void CDrawerMenuItem::DrawItems(CDC* dc)
{
    if (!dc)
        return;
    int first = 0;
    int last = 0;
    GetVisibleRange(first, last);
    const int side = ::GetSystemMetrics(SM_CXVSCROLL);
    m_rcUpArrow.SetRect(m_rcMenu.right - 5 - side, m_rcMenu.top + 5, m_rcMenu.right - 5, m_rcMenu.top + 5 + side);
    m_rcDownArrow.SetRect(m_rcMenu.right - 5 - side, m_rcMenu.bottom - 5 - side, m_rcMenu.right - 5,
                          m_rcMenu.bottom - 5);
    m_bUpArrow = first >= 1;
    if (m_bUpArrow) {
        dc->DrawFrameControl(&m_rcUpArrow, DFC_SCROLL, DFCS_SCROLLUP | (m_bUpPressed ? DFCS_PUSHED : 0));
        dc->ExcludeClipRect(&m_rcUpArrow);
    }
    m_bDownArrow = last < GetItemCount() - 1;
    if (m_bDownArrow) {
        dc->DrawFrameControl(&m_rcDownArrow, DFC_SCROLL, DFCS_SCROLLDOWN | (m_bDownPressed ? DFCS_PUSHED : 0));
        dc->ExcludeClipRect(&m_rcDownArrow);
    }
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(&m_rcMenu);
    for (int i = first; i < GetItemCount(); ++i) {
        CRect rect;
        GetItemRect(i, rect);
        if (rect.top > m_rcMenu.bottom)
            break;
        DrawItem(dc, rect, i, false);
    }
    dc->RestoreDC(saved);
}

void CDrawerMenuItem::DrawItem(CDC* dc, const CRect& rect, int index, bool iconOnly)
{
    const CDrawBarItem* item = GetItem(index);
    const CGfxOutBarCtrl* bar = GetOutBarCtrl();
    if (!item || !bar)
        return;
    LOGFONT logFont{};
    bar->GetLogFont(logFont);
    CFont font;
    font.CreateFontIndirect(&logFont);
    CFont* oldFont = dc->SelectObject(&font);
    const COLORREF oldColour = dc->SetTextColor(bar->crTextColor);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    if (item->imageIndex <= 0) {
        const int middle = (rect.top + rect.bottom) / 2;
        dc->FillSolidRect(CRect(rect.left, middle, rect.left + m_rcMenu.Width(), middle + 1), m_crSeparator);
    } else {
        const CSize icon = GetItemSize(index, 1);
        if (m_pImageList && m_pImageList->GetSafeHandle())
            m_pImageList->Draw(dc, item->imageIndex, CPoint(rect.left + 2, rect.top + (rect.Height() - icon.cy) / 2),
                               ILD_TRANSPARENT);
        if (!iconOnly)
            dc->TextOut(rect.left + 2 + icon.cx + bar->xSmallIconLabelOffset, rect.top, item->name);
        if ((bar->GetFlag() & CGfxOutBarCtrl::kSelHighlight) && index == m_nSelected) {
            CRect frame;
            GetIconRect(index, frame);
            dc->Draw3dRect(Grown(frame), bar->crDkShadowBorder, bar->cr3dFace);
        }
    }
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColour);
    dc->SelectObject(oldFont);
}

int CDrawerMenuItem::HitTestEx(const CPoint& point, int& index)
{
    if (m_bUpArrow && m_rcUpArrow.PtInRect(point))
        return kHitUpArrow;
    if (m_bDownArrow && m_rcDownArrow.PtInRect(point))
        return kHitDownArrow;
    for (int i = m_nFirstVisible; i < GetItemCount(); ++i) {
        CRect rect;
        GetItemRect(i, rect);
        if (rect.top > m_rcMenu.bottom)
            break;
        if (m_Items[i]->imageIndex < 0)
            continue;
        if (rect.PtInRect(point)) {
            index = i;
            return kHitItem;
        }
    }
    return kHitNothing;
}

void CDrawerMenuItem::HighLightMenu(const CPoint& point)
{
    int index = -1;
    if (HitTestEx(point, index) != kHitItem) {
        m_nPointed = -1;
        HighlightItem(-1, false);
        return;
    }
    HighlightItem(index, false);
    if (m_pOwner && ::IsWindow(m_pOwner->GetSafeHwnd()))
        m_pOwner->SetTimer(kHoverTimer, 100, nullptr);
    // The pointer resting on an item is its right click; a holder asks its owner for its menu once.
    if (index != m_nPointed) {
        m_nPointed = index;
        MenuItemRBClick(index);
    }
}

void CDrawerMenuItem::DrawHoverFrame(CDC& dc, int index, bool pressed, bool erase)
{
    const CGfxOutBarCtrl* bar = GetOutBarCtrl();
    if (!bar || !GetItem(index))
        return;
    CRect icon;
    GetIconRect(index, icon);
    const CRect frame = Grown(icon);
    if (erase)
        dc.Draw3dRect(frame, bar->crBackGroundColor, bar->crBackGroundColor);
    else if (pressed)
        dc.Draw3dRect(frame, bar->crDkShadowBorder, bar->cr3dFace);
    else
        dc.Draw3dRect(frame, bar->cr3dFace, bar->crDkShadowBorder);
}

void CDrawerMenuItem::HighlightItem(int index, bool pressed)
{
    if (index == m_nHover && pressed == g_bLastPressed)
        return;
    g_bLastPressed = pressed;
    const CGfxOutBarCtrl* bar = GetOutBarCtrl();
    if (!bar || !m_pOwner || !::IsWindow(m_pOwner->GetSafeHwnd())) {
        m_nHover = index;
        return;
    }
    CClientDC dc(m_pOwner);
    dc.IntersectClipRect(&m_rcMenu);
    DrawHoverFrame(dc, m_nHover, false, true);
    const bool selectionShown = bar->GetSelAnimTiming() > 0 || (bar->GetFlag() & CGfxOutBarCtrl::kSelHighlight);
    if (selectionShown && index == m_nSelected) {
        m_nHover = -1;
        return;
    }
    m_nHover = index;
    DrawHoverFrame(dc, index, pressed, false);
}

void CDrawerMenuItem::ClickMenu(const CPoint& point)
{
    int index = -1;
    const int hit = HitTestEx(point, index);
    if (hit == kHitItem) {
        m_nSelected = index;
        const CGfxOutBarCtrl* bar = GetOutBarCtrl();
        if (bar && (bar->GetFlag() & CGfxOutBarCtrl::kSelHighlight) && m_pOwner) {
            CRect icon;
            GetIconRect(index, icon);
            m_pOwner->InvalidateRect(Grown(icon));
        }
        DocumentGetFocus();
        MenuItemClick(3, GetItemData(index));
        return;
    }
    if (hit != kHitUpArrow && hit != kHitDownArrow) {
        m_nHover = -1;
        return;
    }
    if (hit == kHitDownArrow && m_rcDownArrow.PtInRect(point) && GetItemCount() > 0) {
        CRect lastRect;
        GetItemRect(GetItemCount() - 1, lastRect);
        if (lastRect.bottom > m_rcMenu.bottom)
            ++m_nFirstVisible;
    } else if (hit == kHitUpArrow && m_rcUpArrow.PtInRect(point) && m_nFirstVisible > 0) {
        --m_nFirstVisible;
    }
    m_bUpPressed = m_bDownPressed = false;
    m_bUpArrow = m_bDownArrow = false;
    if (m_pOwner && ::IsWindow(m_pOwner->GetSafeHwnd()))
        m_pOwner->InvalidateRect(&m_rcMenu);
}

int CDrawerMenuItem::MenuItemClick(int, int itemId)
{
    if (!m_pDataSet)
        return 0;
    CString command;
    if (!CDialog_Drawer_Property::GetItemCommand(*m_pDataSet, itemId, command))
        return 0;
    if (CDialog_Drawer_Property* drawer = GetMorvaneDlgCtrl())
        drawer->SetPopupMenuMode(0);
    CDialog_Drawer_Property::DocumentGetFocus();
    int comType = 0;
    int mode = 0;
    CString disabled;
    CString checkGJ;
    GetCommandControlInfo(command, comType, disabled, checkGJ, mode);
    if (checkGJ == L"1" && !CDialog_Drawer_Property::CheckComponentForCommand(comType))
        return 0;
    return CDialog_Drawer_Property::SendItemCommand(command);
}

void CDrawerMenuItem::MenuItemRBClick(int index)
{
    if (!m_pDataSet)
        return;
    const int row = m_pDataSet->FindInteger(Field::id, GetItemData(index));
    if (row < 0) {
        Message(L"记录查找失败!");
        return;
    }
    if (m_pDataSet->GetAsString(Field::command, row).IsEmpty() && m_pOwner &&
        ::IsWindow(m_pOwner->GetSafeHwnd()))
        m_pOwner->SendMessage(kMenuHolderMessage, 1, static_cast<LPARAM>(index));
}

int CDrawerMenuItem::GetPopMenuInfo(int index, int, CStringArray& names, CStringArray& commands,
                                    CStringArray& types, CPoint& point)
{
    if (!m_pDataSet)
        return 0;
    const long long key = static_cast<long long>(GetItemData(index)) * 100;
    const int first = m_pDataSet->FindInteger(Field::id, key);
    if (first < 0) {
        Message(L"记录Menu查找失败!");
        return 0;
    }
    // Every entry of a holder carries the same id, as the drawer's own pop-up menu reads them.
    for (int row = first; row <= m_pDataSet->GetRowCount() && m_pDataSet->GetAsInteger(Field::id, row) == key;
         ++row) {
        names.Add(m_pDataSet->GetAsString(Field::name, row));
        commands.Add(m_pDataSet->GetAsString(Field::command, row));
        types.Add(FormatString(L"%d", m_pDataSet->GetAsInteger(Field::comtype, row)));
    }
    CRect rect;
    GetItemRect(index, rect);
    point = CPoint(rect.right, rect.top);
    if (m_pOwner && ::IsWindow(m_pOwner->GetSafeHwnd()))
        m_pOwner->ClientToScreen(&point);
    return 1;
}

int CDrawerMenuItem::GetCommandControlInfo(const CString& command, int& comType, CString& disableComType,
                                           CString& checkGJ, int& mode)
{
    if (!m_pDataSet)
        return 0;
    return CDialog_Drawer_Property::FindCommandControlInfo(*m_pDataSet, command, comType, disableComType,
                                                           checkGJ, mode);
}

int CDrawerMenuItem::ReFreshComponentBar(int type, int componentId, int notify)
{
    CUIControl_Function::TarnSelUI_Component(type, componentId, notify);
    return 1;
}

void CDrawerMenuItem::DocumentGetFocus()
{
    CDialog_Drawer_Property::DocumentGetFocus();
}
