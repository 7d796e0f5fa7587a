/*
 * Draws plain labels and texts with inline links through GDI, reading their look from skin
 * attributes. Each SetAttribute takes the names it knows and hands the rest to its base class. A
 * CTextUI keeps the raw markup in the base and derives m_runs and m_links from it, so ParseRuns
 * has to follow every change of text. Painting and link lookup both take their rectangles from
 * LaidOutRuns, which keeps the clickable area on the words drawn.
 */
#include "duilib/UILabel.h"

#include "duilib/UIManager.h"

namespace DuiLib {

CDuiString CLabelUI::GetClass() const
{
    return L"LabelUI";
}

bool CLabelUI::SetAttribute(const CDuiString& name, const CDuiString& value, CDuiString& error)
{
    int numbers[4] = {};
    if (name == L"textcolor" || name == L"disabledtextcolor") {
        COLORREF color = 0;
        if (!ParseSkinColor(value, color)) {
            error = name + L" \"" + value + L"\" is not a colour";
            return false;
        }
        (name == L"textcolor" ? m_textColor : m_disabledTextColor) = color;
    } else if (name == L"font") {
        // Negative ids are refused, so the initial -1 can only mean that the skin chose no font.
        if (!ParseSkinNumbers(value, numbers, 1) || numbers[0] < 0) {
            error = L"font \"" + value + L"\" is not a font id";
            return false;
        }
        m_font = numbers[0];
    } else if (name == L"align") {
        // An unknown word is no error here: it falls back to left, as valign below falls back to
        // the vertical centre.
        m_align = value == L"center" ? DT_CENTER : value == L"right" ? DT_RIGHT : DT_LEFT;
    } else if (name == L"valign") {
        m_valign = value == L"top" ? DT_TOP : value == L"bottom" ? DT_BOTTOM : DT_VCENTER;
    } else if (name == L"wordbreak") {
        m_wrap = value == L"true";
    } else if (name == L"textpadding") {
        if (!ParseSkinNumbers(value, numbers, 4)) {
            error = L"textpadding \"" + value + L"\" is not four numbers";
            return false;
        }
        m_textPadding = RECT{numbers[0], numbers[1], numbers[2], numbers[3]};
    } else {
        return CControlUI::SetAttribute(name, value, error);
    }
    return true;
}

void CLabelUI::SetTextColor(COLORREF color)
{
    m_textColor = color;
    Invalidate();
}

RECT CLabelUI::TextRect() const
{
    const RECT& rect = GetPos();
    // Padding 4,2,4,2 on a control at 10,10,110,30 leaves 14,12,106,28.
    return RECT{rect.left + m_textPadding.left, rect.top + m_textPadding.top, rect.right - m_textPadding.right,
                rect.bottom - m_textPadding.bottom};
}

UINT CLabelUI::TextFormat() const
{
    // Word-wrapped text runs from the top: DrawText centres single lines only.
    return m_wrap ? (m_align | DT_WORDBREAK | DT_NOPREFIX) : (m_align | m_valign | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CLabelUI::PaintText(HDC dc, const CDuiString& text, COLORREF color) const
{
    if (text.IsEmpty())
        return;
    RECT rect = TextRect();
    // Without a manager there is no font to look up, so the DC keeps its own and oldFont stays
    // null, which skips the restore below.
    const HGDIOBJ oldFont = GetManager() ? SelectObject(dc, GetManager()->GetFont(m_font)) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, IsEnabled() ? color : m_disabledTextColor);
    DrawText(dc, text.GetString(), text.GetLength(), &rect, TextFormat());
    if (oldFont)
        SelectObject(dc, oldFont);
}

void CLabelUI::PaintContent(HDC dc)
{
    PaintText(dc, GetText(), m_textColor);
}

CDuiString CTextUI::GetClass() const
{
    return L"TextUI";
}

CDuiString CTextUI::GetText() const
{
    CDuiString shown;
    // Joins the labels and the plain pieces: "{a x}Help{/a} me" reads back as "Help me". The
    // markup itself is available only through CLabelUI::GetText.
    for (const Run& run : m_runs)
        shown += run.text;
    return shown;
}

void CTextUI::SetText(const CDuiString& text)
{
    // The base must hold the new markup first, because ParseRuns reads it back from there.
    CLabelUI::SetText(text);
    ParseRuns();
}

bool CTextUI::SetAttribute(const CDuiString& name, const CDuiString& value, CDuiString& error)
{
    if (name == L"linkcolor") {
        if (!ParseSkinColor(value, m_linkColor)) {
            error = L"linkcolor \"" + value + L"\" is not a colour";
            return false;
        }
        return true;
    }
    if (!CLabelUI::SetAttribute(name, value, error))
        return false;
    // The base classes have stored the raw text by now; without a new parse the old runs would
    // still be painted.
    if (name == L"text")
        ParseRuns();
    return true;
}

CDuiString CTextUI::GetLinkContent(int index) const
{
    return index >= 0 && index < GetLinkCount() ? m_links[static_cast<size_t>(index)] : CDuiString();
}

void CTextUI::ParseRuns()
{
    // Splits the markup into plain and link runs in one pass. For "See {a x}here{/a}." open is 4,
    // close 8 and end 13, which gives the run "See ", the address "x", the label "here" and, from
    // position 17, the plain run ".".
    m_runs.clear();
    m_links.clear();
    // The call is qualified because the virtual GetText joins m_runs, which was just emptied.
    const CDuiString text = CLabelUI::GetText();
    int at = 0;
    while (at < text.GetLength()) {
        const int open = text.Find(L"{a ", at);
        const int close = open < 0 ? -1 : text.Find(L'}', open);
        // A failed search passes -1 down the chain, so a tag missing any of its parts leaves the
        // rest of the text as one plain run with its braces visible.
        const int end = close < 0 ? -1 : text.Find(L"{/a}", close);
        if (end < 0) {
            m_runs.push_back(Run{text.Mid(at)});
            break;
        }
        if (open > at)
            m_runs.push_back(Run{text.Mid(at, open - at)});
        CDuiString address = text.Mid(open + 3, close - open - 3);
        m_links.push_back(address.Trim());
        // The address is pushed before this, so the count less one is the index of this link.
        m_runs.push_back(Run{text.Mid(close + 1, end - close - 1), GetLinkCount() - 1});
        at = end + 4;
    }
}

std::vector<CTextUI::Run> CTextUI::LaidOutRuns(HDC dc) const
{
    // Works on a copy, so the stored runs keep empty rectangles and each call follows the current
    // position, padding and font.
    std::vector<Run> runs = m_runs;
    const RECT area = TextRect();
    const HGDIOBJ oldFont = GetManager() ? SelectObject(dc, GetManager()->GetFont(GetFont())) : nullptr;
    int x = area.left;
    for (Run& run : runs) {
        SIZE size{};
        GetTextExtentPoint32(dc, run.text.GetString(), run.text.GetLength(), &size);
        // Centres each run by its own height: 12 high in an area from 10 to 30 gives a top of 14.
        const int top = area.top + (area.bottom - area.top - size.cy) / 2;
        run.rect = RECT{x, top, x + size.cx, top + size.cy};
        x += size.cx;
    }
    if (oldFont)
        SelectObject(dc, oldFont);
    return runs;
}

int CTextUI::LinkAt(POINT point) const
{
    if (m_links.empty() || !GetManager())
        return -1;
    const HDC dc = GetManager()->GetMeasureDC();
    // Right and bottom edges are exclusive, so an x on the border of two runs belongs to the
    // right-hand one.
    for (const Run& run : LaidOutRuns(dc))
        if (run.link >= 0 && point.x >= run.rect.left && point.x < run.rect.right && point.y >= run.rect.top &&
            point.y < run.rect.bottom)
            return run.link;
    return -1;
}

void CTextUI::PaintContent(HDC dc)
{
    // LaidOutRuns puts back the font it found, so the font has to be selected here as well for
    // TextOut to draw at the measured widths.
    const HGDIOBJ oldFont = GetManager() ? SelectObject(dc, GetManager()->GetFont(GetFont())) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    for (const Run& run : LaidOutRuns(dc)) {
        const COLORREF color = run.link >= 0 ? m_linkColor : GetTextColor();
        ::SetTextColor(dc, color);
        TextOut(dc, run.rect.left, run.rect.top, run.text.GetString(), run.text.GetLength());
        if (run.link >= 0) {
            const HPEN pen = CreatePen(PS_SOLID, 1, color);
            const HGDIOBJ oldPen = SelectObject(dc, pen);
            // The bottom edge is exclusive, so the underline lies on the last pixel row of the
            // run.
            MoveToEx(dc, run.rect.left, run.rect.bottom - 1, nullptr);
            LineTo(dc, run.rect.right, run.rect.bottom - 1);
            // The pen has to leave the DC before it can be deleted.
            SelectObject(dc, oldPen);
            DeleteObject(pen);
        }
    }
    if (oldFont)
        SelectObject(dc, oldFont);
}

CDuiString CEditUI::GetClass() const
{
    return L"EditUI";
}

} // namespace DuiLib
