#include "controls/TreeListItem.h"

#include "core/Startup.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/base/VQSession_Lock.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

CTreeListItem::CTreeListItem() : m_arrChilds(0, 8) {}

void CTreeListItem::SetParent(CTreeListItem* pParent)
{
    ++s_nLayoutRevision;
    if (m_pParent)
        m_pParent->RemoveChildNode(this);
    m_pParent = pParent;
    if (!m_pParent)
        return;
    // An item is only ever in its own parent's list and has just left it, so the new list cannot hold it
    // yet; skipping the search keeps building a long list linear.
    m_nIndent = m_pParent->m_nIndent + 12;
    m_pParent->m_arrChilds.append(this);
}

void CTreeListItem::AppendChildNode(CTreeListItem* pChild)
{
    if (!pChild || m_arrChilds.find(pChild) >= 0)
        return;
    pChild->m_nIndent = m_nIndent + 12;
    m_arrChilds.append(pChild);
}

void CTreeListItem::RemoveChildNode(CTreeListItem* pChild)
{
    const int index = m_arrChilds.find(pChild);
    if (index >= 0)
        m_arrChilds.removeAt(index);
}

void CTreeListItem::GetChilds(VqArray<CTreeListItem*>& arrChilds, int bRecursive) const
{
    const int first = arrChilds.length();
    arrChilds.append(m_arrChilds);
    if (!bRecursive)
        return;
    // The array grows while it is walked: each item's children follow all items of its generation.
    for (int i = first; i < arrChilds.length(); ++i)
        arrChilds.append(arrChilds[i]->m_arrChilds);
}

void CTreeListItem::GetSiblingItems(VqArray<CTreeListItem*>& arrSiblings) const
{
    if (!m_pParent)
        return;
    for (int i = 0; i < m_pParent->m_arrChilds.length(); ++i)
        if (m_pParent->m_arrChilds[i] != this)
            arrSiblings.append(m_pParent->m_arrChilds[i]);
}

CTreeListItem* CTreeListItem::GetNextSiblingItem() const
{
    if (!m_pParent)
        return nullptr;
    const int index = m_pParent->m_arrChilds.find(const_cast<CTreeListItem*>(this));
    if (index < 0 || index + 1 >= m_pParent->m_arrChilds.length())
        return nullptr;
    return m_pParent->m_arrChilds[index + 1];
}

CTreeListItem* CTreeListItem::clone() const
{
    CTreeListItem* pCopy = MV_NEW(CTreeListItem);
    pCopy->m_nData = m_nData;
    pCopy->m_nExData = m_nExData;
    pCopy->m_strCmdLine = m_strCmdLine;
    pCopy->m_bTag = m_bTag;
    pCopy->m_nIndent = m_nIndent;
    pCopy->m_nItemHeight = m_nItemHeight;
    pCopy->m_nImageSize = m_nImageSize;
    pCopy->m_strText = m_strText;
    pCopy->m_pImage = m_pImage;
    pCopy->m_strImageFilePath = m_strImageFilePath;
    pCopy->m_clrItemNormal = m_clrItemNormal;
    pCopy->m_clrItemHover = m_clrItemHover;
    pCopy->m_clrItemSelect = m_clrItemSelect;
    pCopy->m_clrTextNormal = m_clrTextNormal;
    pCopy->m_clrTextHover = m_clrTextHover;
    pCopy->m_clrTextSelect = m_clrTextSelect;
    for (int i = 0; i < m_arrChilds.length(); ++i)
        m_arrChilds[i]->clone()->SetParent(pCopy);
    return pCopy;
}

void CTreeListItem::ReleaseChilds()
{
    vqcommon::CVQSession_Lock lock(GetMorvaneCriticalSection());
    VqArray<CTreeListItem*> arrAll(0, 8);
    GetChilds(arrAll, 1);
    ++s_nLayoutRevision;
    m_arrChilds.setLogicalLength(0);
    for (int i = 0; i < arrAll.length(); ++i) {
        CTreeListItem* pItem = arrAll[i];
        // The flat list frees the grandchildren; their parents must not reach them any more.
        pItem->m_arrChilds.setLogicalLength(0);
        MvDelete(pItem);
    }
}

CString CTreeListItem::EscapeXML(const CString& strText)
{
    static const struct
    {
        wchar_t ch;
        const wchar_t* reference;
    } kReferences[] = {{L'&', L"&amp;"}, {L'<', L"&lt;"},  {L'>', L"&gt;"},   {L'"', L"&quot;"},
                       {L'\'', L"&apos;"}, {L'\t', L"&#9;"}, {L'\n', L"&#10;"}, {L'\r', L"&#13;"}};
    CString strOut;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const wchar_t ch = strText[i];
        const auto* found = std::find_if(std::begin(kReferences), std::end(kReferences),
                                         [ch](const auto& entry) { return entry.ch == ch; });
        if (found != std::end(kReferences))
            strOut += found->reference;
        else
            strOut.AppendChar(ch);
    }
    return strOut;
}

CString CTreeListItem::ColorText(COLORREF clr)
{
    CString strText;
    strText.Format(L"%d,%d,%d", GetRValue(clr), GetGValue(clr), GetBValue(clr));
    return strText;
}

namespace {

template <typename Char> COLORREF ParseColor(std::basic_string_view<Char> text, COLORREF clrDefault)
{
    int parts[3] = {0, 0, 0};
    int nPart = 0;
    int nDigits = 0;
    bool bAfterNumber = false;
    for (size_t i = 0; i <= text.size(); ++i) {
        const Char ch = i < text.size() ? text[i] : Char(',');
        if (ch >= Char('0') && ch <= Char('9')) {
            if (bAfterNumber || nPart >= 3)
                return clrDefault;
            parts[nPart] = parts[nPart] * 10 + (ch - Char('0'));
            if (++nDigits > 3 || parts[nPart] > 255)
                return clrDefault;
        } else if (ch == Char(' ')) {
            bAfterNumber = nDigits > 0;
        } else if (ch == Char(',')) {
            if (nDigits == 0 || nPart >= 3)
                return clrDefault;
            ++nPart;
            nDigits = 0;
            bAfterNumber = false;
        } else {
            return clrDefault;
        }
    }
    return nPart == 3 ? RGB(parts[0], parts[1], parts[2]) : clrDefault;
}

} // namespace

COLORREF CTreeListItem::ParseColorText(const CString& strText, COLORREF clrDefault)
{
    return ParseColor(std::wstring_view(strText.str()), clrDefault);
}

COLORREF CTreeListItem::ParseColorUtf8(std::string_view text, COLORREF clrDefault)
{
    return ParseColor(text, clrDefault);
}

void CTreeListItem::BuildXML(CString& strXML) const
{
    CString strData, strExData, strHeight;
    strData.Format(L"%d", m_nData);
    strExData.Format(L"%d", m_nExData);
    strHeight.Format(L"%d", m_nItemHeight);
    CString strElement;
    strElement.Format(
        L"<section Name=\"%s\" ComType=\"%s\" Image=\"%s\" Command=\"%s\" CheckGj=\"%s\" height=\"%s\" "
        L"clrnormal=\"%s\" clrhover=\"%s\" clrselect=\"%s\" clrtextnormal=\"%s\" clrtexthover=\"%s\" "
        L"clrtextselect=\"%s\" clrselframe=\"%s\"",
        EscapeXML(m_strText).GetString(), strData.GetString(), EscapeXML(m_strImageFilePath).GetString(),
        EscapeXML(m_strCmdLine).GetString(), strExData.GetString(), strHeight.GetString(),
        ColorText(m_clrItemNormal).GetString(), ColorText(m_clrItemHover).GetString(),
        ColorText(m_clrItemSelect).GetString(), ColorText(m_clrTextNormal).GetString(),
        ColorText(m_clrTextHover).GetString(), ColorText(m_clrTextSelect).GetString(),
        ColorText(m_clrSelFrame).GetString());
    strXML += strElement;
    if (m_arrChilds.length() == 0) {
        strXML += L" /> \r\n";
        return;
    }
    strXML += L" > \r\n";
    for (int i = 0; i < m_arrChilds.length(); ++i)
        m_arrChilds[i]->BuildXML(strXML);
    strXML += L"</section>\r\n";
}

namespace {

int TextWidth(CDC* pDC, const CString& strText)
{
    return pDC->GetTextExtent(strText).cx;
}

// The number of leading characters of the text whose extent stays within the width; a surrogate pair is
// never split.
int FittingLength(CDC* pDC, const CString& strText, int nWidth)
{
    int nLow = 0;
    int nHigh = strText.GetLength();
    while (nLow < nHigh) {
        const int nMid = (nLow + nHigh + 1) / 2;
        if (TextWidth(pDC, strText.Left(nMid)) <= nWidth)
            nLow = nMid;
        else
            nHigh = nMid - 1;
    }
    if (nLow > 0 && nLow < strText.GetLength() && strText[nLow] >= 0xDC00 && strText[nLow] <= 0xDFFF)
        --nLow;
    return nLow;
}

CString WithEllipsis(CDC* pDC, const CString& strText, int nWidth)
{
    const CString strEllipsis = L"\u2026";
    const int nRoom = nWidth - TextWidth(pDC, strEllipsis);
    return strText.Left(nRoom > 0 ? FittingLength(pDC, strText, nRoom) : 0) + strEllipsis;
}

// The distance between two lines in a box of that height: the text's own line height, closed up by at
// most a sixth of it where the box is a little short (a row of 34 pixels takes two lines of 18); 0 when
// two lines do not fit.
int TwoLinePitch(int nLineHeight, int nBoxHeight)
{
    const int nPitch = std::min(nLineHeight, nBoxHeight / 2);
    return nPitch * 6 >= nLineHeight * 5 ? nPitch : 0;
}

} // namespace

std::vector<CString> CTreeListItem::TextLines(CDC* pDC, const CString& strText, const CSize& box)
{
    const CSize size = pDC->GetTextExtent(strText);
    if (size.cx <= box.cx || box.cx <= 0)
        return {strText};
    const int nFirst = FittingLength(pDC, strText, box.cx);
    if (TwoLinePitch(size.cy, box.cy) == 0 || nFirst == 0)
        return {WithEllipsis(pDC, strText, box.cx)};
    // The first line breaks after its last blank when it has one, so a word is not split.
    int nBreak = nFirst;
    const int nBlank = strText.Left(nFirst + 1).ReverseFind(L' ');
    if (nBlank > 0)
        nBreak = nBlank;
    CString strLine = strText.Left(nBreak);
    strLine.TrimRight();
    CString strRest = strText.Mid(nBreak);
    strRest.TrimLeft();
    if (TextWidth(pDC, strRest) > box.cx)
        strRest = WithEllipsis(pDC, strRest, box.cx);
    return {strLine, strRest};
}

void CTreeListItem::DrawItemText(CDC* pDC, const CRect& rcText) const
{
    const std::vector<CString> lines = TextLines(pDC, m_strText, rcText.Size());
    const int nLineHeight = pDC->GetTextExtent(m_strText).cy;
    if (lines.size() == 1) {
        pDC->TextOut(rcText.left, static_cast<int>(rcText.top + rcText.Height() / 2.0 - nLineHeight / 2.0),
                     lines[0]);
        return;
    }
    const int nPitch = TwoLinePitch(nLineHeight, rcText.Height());
    const int nTop = rcText.top + (rcText.Height() - nPitch - nLineHeight) / 2;
    pDC->TextOut(rcText.left, nTop, lines[0]);
    pDC->TextOut(rcText.left, nTop + nPitch, lines[1]);
}

void CTreeListItem::DrawItem(CDC* pDC, const CRect& rect) const
{
    if (!pDC || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    {
        // The background goes through an opaque 32-bit row image so the row is drawn in one transfer.
        COLORREF clrBack = m_clrItemNormal;
        if (m_bHover)
            clrBack = m_clrItemHover;
        else if (m_bExpan)
            clrBack = m_clrItemSelect;
        Gdiplus::Bitmap row(rect.Width(), rect.Height(), Gdiplus::PixelFormat32bppARGB);
        Gdiplus::Graphics rowGraphics(&row);
        rowGraphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        Gdiplus::SolidBrush brush(
            Gdiplus::Color(255, GetRValue(clrBack), GetGValue(clrBack), GetBValue(clrBack)));
        rowGraphics.FillRectangle(&brush, 0, 0, rect.Width(), rect.Height());
        Gdiplus::Graphics graphics(pDC->GetSafeHdc());
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        graphics.DrawImage(&row, rect.left, rect.top, rect.Width(), rect.Height());
    }
    CRect rcContent = rect;
    rcContent.left = m_nIndent;

    if (m_arrChilds.length() > 0 && m_bTag) {
        const COLORREF clrMark = m_bHover ? m_clrTextHover : m_clrTextNormal;
        Gdiplus::Graphics graphics(pDC->GetSafeHdc());
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        Gdiplus::Pen pen(Gdiplus::Color(0x80, GetRValue(clrMark), GetGValue(clrMark), GetBValue(clrMark)),
                         1.0f);
        const int x = rcContent.right - 24;
        const int y = rcContent.top + (rcContent.Height() - 9) / 2;
        if (m_bExpan) {
            graphics.DrawLine(&pen, x + 4, y + 8, x + 0, y + 4);
            graphics.DrawLine(&pen, x + 4, y + 8, x + 8, y + 4);
        } else {
            graphics.DrawLine(&pen, x + 8, y + 4, x + 4, y + 0);
            graphics.DrawLine(&pen, x + 8, y + 4, x + 4, y + 8);
        }
    }

    if (m_pImage) {
        Gdiplus::Graphics graphics(pDC->GetSafeHdc());
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        graphics.DrawImage(m_pImage, rcContent.left + 15,
                           rcContent.top + (rcContent.Height() - m_nImageSize) / 2, m_nImageSize,
                           m_nImageSize);
    }

    if (!m_strText.IsEmpty()) {
        const COLORREF clrOldText = pDC->SetTextColor(m_bHover ? m_clrTextHover : m_clrTextNormal);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        // The text ends before the row's edge, and before the expand mark where there is one.
        CRect rcText(rcContent.left + m_nImageSize + 20, rcContent.top, rect.right - 2, rcContent.bottom);
        if (m_arrChilds.length() > 0 && m_bTag)
            rcText.right = rcContent.right - 26;
        DrawItemText(pDC, rcText);
        pDC->SetTextColor(clrOldText);
        pDC->SetBkMode(nOldMode);
    }

    if (m_bExpan) {
        CPen pen(PS_SOLID, 1, m_clrSelFrame);
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(rect.left, rect.top);
        pDC->LineTo(rect.right, rect.top);
        pDC->MoveTo(rect.left, rect.bottom - 1);
        pDC->LineTo(rect.right, rect.bottom - 1);
        pDC->SelectObject(pOldPen);
    }
}
