#include "project/TextList.h"

#include "maker/Maker.h"
#include "maker/base/VQMemoryManager.h"

namespace {

constexpr COLORREF kListBack = RGB(255, 249, 246);
constexpr COLORREF kOddRow = RGB(234, 239, 253);
constexpr int kHeaderHeight = 30;
constexpr int kRowHeight = 25;

CTextList::ItemData* NewItem()
{
    auto* item = new CTextList::ItemData;
    CVQMemoryManager::AddMemoryInfo(item, __FILE__, __LINE__);
    return item;
}

} // namespace

CTextList::CTextList() : m_Items(0, 8) {}

CTextList::~CTextList()
{
    FreeItems();
}

void CTextList::FreeItems()
{
    if (m_pHeader) {
        CVQMemoryManager::RemoveMemoryInfo(m_pHeader);
        delete m_pHeader;
        m_pHeader = nullptr;
    }
    m_Items.FreeAll();
}

void CTextList::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    ModifyStyle(0, SS_OWNERDRAW | SS_NOTIFY);
}

void CTextList::SetItems(const CStringArray& entries)
{
    FreeItems();
    m_pHeader = NewItem();
    m_pHeader->strText = L"    最近打开的项目...";
    m_pHeader->clrNormal = kListBack;
    m_pHeader->nHeight = kHeaderHeight;
    CRect client;
    if (GetSafeHwnd())
        GetClientRect(&client);
    int y = client.top + kHeaderHeight;
    for (int i = 0; i < entries.GetSize(); ++i) {
        CStringArray parts;
        VqMfc::Fun::SplitCString(entries[i], L";", parts);
        // A name or path holding ";" is no row, but still counts for the colours of the rows after it.
        if (parts.GetSize() != 2 || entries[i].Find(L';') != entries[i].ReverseFind(L';'))
            continue;
        y += kRowHeight;
        if (y > client.bottom)
            break;
        ItemData* item = NewItem();
        item->strText = L"        " + parts[0];
        item->strPath = parts[1];
        item->nHeight = kRowHeight;
        item->clrNormal = i % 2 == 0 ? kListBack : kOddRow;
        m_Items.append(item);
    }
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

int CTextList::HitTest(CPoint point) const
{
    int top = m_pHeader ? m_pHeader->nHeight : 0;
    for (int i = 0; i < m_Items.length(); ++i) {
        const ItemData* item = m_Items[i];
        if (top < point.y && point.y < top + item->nHeight)
            return i;
        top += item->nHeight;
    }
    return -1;
}

void CTextList::Paint(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(dc, client.Width(), client.Height());
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    CFont font;
    font.CreatePointFont(m_nFontSize, m_strFontName, &memory);
    CFont* oldFont = memory.SelectObject(&font);
    memory.FillSolidRect(client, kListBack);
    memory.SetBkMode(TRANSPARENT);
    const auto drawRow = [&memory, &client](const ItemData& item, int top, COLORREF fill) {
        const CRect row(0, top, client.Width(), top + item.nHeight);
        memory.FillSolidRect(row, fill);
        const CSize extent = memory.GetTextExtent(item.strText);
        memory.TextOut(0, top + (item.nHeight - extent.cy) / 2, item.strText);
    };
    int top = 0;
    if (m_pHeader) {
        drawRow(*m_pHeader, 0, m_pHeader->clrNormal);
        top = m_pHeader->nHeight;
    }
    for (int i = 0; i < m_Items.length(); ++i) {
        const ItemData& item = *m_Items[i];
        drawRow(item, top, item.bHover ? item.clrHover : item.bSelected ? item.clrSelected : item.clrNormal);
        top += item.nHeight;
    }
    dc->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldFont);
    memory.SelectObject(oldBitmap);
}

void CTextList::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    if (drawItem)
        Paint(CDC::FromHandle(drawItem->hDC));
}

void CTextList::RepaintNow()
{
    CClientDC dc(this);
    Paint(&dc);
}

void CTextList::MarkRow(CPoint point, int ItemData::*flag)
{
    const int hit = HitTest(point);
    for (int i = 0; i < m_Items.length(); ++i)
        m_Items[i]->*flag = i == hit ? 1 : 0;
    RepaintNow();
}

void CTextList::OnMouseMove(UINT flags, CPoint point)
{
    MarkRow(point, &ItemData::bHover);
}

void CTextList::OnLButtonDown(UINT flags, CPoint point)
{
    MarkRow(point, &ItemData::bSelected);
}

void CTextList::OnLButtonDblClk(UINT flags, CPoint point)
{
    const int hit = HitTest(point);
    if (hit < 0)
        return;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_TEXTLIST_OPEN, static_cast<WPARAM>(hit), reinterpret_cast<LPARAM>(m_hWnd));
}
