/*
 * Holds the state common to all controls and paints the background, picture and border before the
 * virtual PaintContent adds the control's own face. Controls form a tree through their parent
 * pointers and reach the window through a shared manager pointer, which is null until SetManager
 * is called. Setters store a value and then ask the manager for a repaint or a new layout, while
 * SetAttribute writes the fields directly and asks for neither.
 */
#include "duilib/UIControl.h"

#include "duilib/UIManager.h"
#include "win32/WinGdi.h"

namespace DuiLib {

CDuiString CControlUI::GetClass() const
{
    return L"ControlUI";
}

void CControlUI::SetText(const CDuiString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    Invalidate();
}

void CControlUI::SetVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    // A change of visibility moves the neighbours too, so a whole new layout is asked for instead
    // of a repaint of this rectangle.
    if (m_manager)
        m_manager->NeedUpdate();
}

void CControlUI::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    Invalidate();
}

bool CControlUI::IsShown() const
{
    // Walks up the parents, because a control's own flag stays true when a container above it is
    // hidden.
    for (const CControlUI* control = this; control; control = control->m_parent)
        if (!control->m_visible)
            return false;
    return true;
}

void CControlUI::SetManager(CPaintManagerUI* manager, CControlUI* parent)
{
    m_manager = manager;
    m_parent = parent;
}

void CControlUI::SetPos(const RECT& rect)
{
    m_rect = rect;
}

void CControlUI::SetBkImage(const CDuiString& file)
{
    m_bkImage = file;
    Invalidate();
}

bool CControlUI::SetAttribute(const CDuiString& name, const CDuiString& value, CDuiString& error)
{
    int numbers[4] = {};
    if (name == L"name") {
        m_name = value;
    } else if (name == L"text") {
        m_text = value;
    } else if (name == L"visible") {
        // The defaults decide the test: visible and enabled are on unless the value is exactly
        // "false", while float is off unless it is exactly "true".
        m_visible = value != L"false";
    } else if (name == L"enabled") {
        m_enabled = value != L"false";
    } else if (name == L"float") {
        m_float = value == L"true";
    } else if (name == L"pos") {
        if (!ParseSkinNumbers(value, numbers, 4)) {
            error = L"pos \"" + value + L"\" is not four numbers";
            return false;
        }
        m_floatPos = RECT{numbers[0], numbers[1], numbers[2], numbers[3]};
        // Giving a position also makes the control float and sets its fixed size: 10,10,110,40
        // gives width 100 and height 30. A later width or height attribute replaces the fixed size
        // but not this rectangle.
        m_float = true;
        m_fixedWidth = numbers[2] - numbers[0];
        m_fixedHeight = numbers[3] - numbers[1];
    } else if (name == L"padding") {
        if (!ParseSkinNumbers(value, numbers, 4)) {
            error = L"padding \"" + value + L"\" is not four numbers";
            return false;
        }
        m_padding = RECT{numbers[0], numbers[1], numbers[2], numbers[3]};
    } else if (name == L"width" || name == L"height" || name == L"bordersize") {
        if (!ParseSkinNumbers(value, numbers, 1) || numbers[0] < 0) {
            error = name + L" \"" + value + L"\" is not a number";
            return false;
        }
        (name == L"width" ? m_fixedWidth : name == L"height" ? m_fixedHeight : m_borderSize) = numbers[0];
    } else if (name == L"bkimage") {
        m_bkImage = value;
    } else if (name == L"bkcolor" || name == L"bordercolor") {
        COLORREF color = 0;
        if (!ParseSkinColor(value, color)) {
            error = name + L" \"" + value + L"\" is not a colour";
            return false;
        }
        if (name == L"bkcolor") {
            m_bkColor = color;
            m_hasBkColor = true;
        } else {
            m_borderColor = color;
            // A border colour alone gives a border one pixel wide; a size that was set earlier is
            // kept.
            if (m_borderSize == 0)
                m_borderSize = 1;
        }
    }
    return true;
}

CControlUI* CControlUI::FindControl(const CDuiString& name)
{
    return m_name == name ? this : nullptr;
}

CControlUI* CControlUI::FindControlAt(POINT point)
{
    if (!m_visible || !m_enabled)
        return nullptr;
    // The right and bottom edges lie outside, so two adjoining controls never both hold a point:
    // with 0 to 10 and 10 to 20, x = 10 belongs to the second.
    return point.x >= m_rect.left && point.x < m_rect.right && point.y >= m_rect.top && point.y < m_rect.bottom
               ? this
               : nullptr;
}

void CControlUI::DoPaint(HDC dc)
{
    if (m_rect.right <= m_rect.left || m_rect.bottom <= m_rect.top)
        return;
    if (m_hasBkColor) {
        // ExcludeCovered narrows the clip to spare pixels that opaque children will paint anyway.
        // The clip must be restored before the picture, border and content are painted, or the
        // children would be cut out of their own places.
        const int saved = SaveDC(dc);
        ExcludeCovered(dc, m_rect);
        const HBRUSH brush = CreateSolidBrush(m_bkColor);
        FillRect(dc, &m_rect, brush);
        DeleteObject(brush);
        RestoreDC(dc, saved);
    }
    if (!m_bkImage.IsEmpty())
        DrawSkinImage(dc, m_bkImage, m_rect);
    if (m_borderSize > 0) {
        const HBRUSH brush = CreateSolidBrush(m_borderColor);
        RECT frame = m_rect;
        // Draws one-pixel frames, each one pixel further in, and stops when the rectangle is used
        // up, so a border larger than the control ends at its middle.
        for (int i = 0; i < m_borderSize && frame.right > frame.left && frame.bottom > frame.top; ++i) {
            FrameRect(dc, &frame, brush);
            frame = RECT{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
        }
        DeleteObject(brush);
    }
    PaintContent(dc);
}

void CControlUI::PaintContent(HDC) {}

bool CControlUI::PaintsOpaque() const
{
    // Whether a picture is opaque is known only to the manager, so without one only a background
    // colour counts.
    return m_hasBkColor || (!m_bkImage.IsEmpty() && m_manager && m_manager->IsOpaqueImage(m_bkImage));
}

void CControlUI::ExcludeCovered(HDC, const RECT&) const {}

bool CControlUI::DrawSkinImage(HDC dc, const CDuiString& file, const RECT& rect) const
{
    return m_manager && m_manager->DrawImage(dc, file, rect);
}

void CControlUI::Invalidate()
{
    // Without a manager there is no window to repaint, so setters may be called on a control not
    // yet attached.
    if (m_manager)
        m_manager->Invalidate(m_rect);
}

} // namespace DuiLib
