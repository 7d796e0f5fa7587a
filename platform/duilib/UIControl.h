#pragma once
// The base of every control of a skin: a name, a class, visibility, a text, a background and border, and
// a place in its container's layout. A control with "pos" floats at that offset inside its parent;
// others are laid out by their container, taking "width" and "height" where given.

#include "duilib/UIBase.h"

namespace DuiLib {

class CPaintManagerUI;

class CControlUI
{
public:
    CControlUI() = default;
    virtual ~CControlUI() = default;
    CControlUI(const CControlUI&) = delete;
    CControlUI& operator=(const CControlUI&) = delete;

    // "ControlUI", "LabelUI", "ButtonUI"...: what a window compares to tell controls apart.
    virtual CDuiString GetClass() const;
    const CDuiString& GetName() const { return m_name; }
    void SetName(const CDuiString& name) { m_name = name; }
    virtual CDuiString GetText() const { return m_text; }
    virtual void SetText(const CDuiString& text);

    bool IsVisible() const { return m_visible; }
    // A hidden control takes no room in its container's layout; the window is laid out again.
    virtual void SetVisible(bool visible = true);
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled = true);
    // Visible itself and in every container above it.
    bool IsShown() const;

    CControlUI* GetParent() const { return m_parent; }
    CPaintManagerUI* GetManager() const { return m_manager; }
    virtual void SetManager(CPaintManagerUI* manager, CControlUI* parent);

    const RECT& GetPos() const { return m_rect; }
    virtual void SetPos(const RECT& rect);
    int GetFixedWidth() const { return m_fixedWidth; }
    int GetFixedHeight() const { return m_fixedHeight; }
    bool IsFloat() const { return m_float; }
    const RECT& GetFloatPos() const { return m_floatPos; }
    const RECT& GetPadding() const { return m_padding; }

    const CDuiString& GetBkImage() const { return m_bkImage; }
    void SetBkImage(const CDuiString& file);
    COLORREF GetBkColor() const { return m_bkColor; }
    bool HasBkColor() const { return m_hasBkColor; }

    // False for a value the attribute cannot take ("pos" without four numbers, a colour that is not
    // "#RRGGBB"), with the reason; attributes the control does not know are ignored.
    virtual bool SetAttribute(const CDuiString& name, const CDuiString& value, CDuiString& error);

    // This control or the first below it with the name.
    virtual CControlUI* FindControl(const CDuiString& name);
    // The deepest shown and enabled control at the point (window client coordinates), this one when
    // no child holds it; null outside.
    virtual CControlUI* FindControlAt(POINT point);

    // Paints the background colour, the background picture, the border, then the control's own face.
    void DoPaint(HDC dc);
    // Every pixel of its place is painted over by its background colour or an opaque background picture.
    bool PaintsOpaque() const;
    // Leaves out of the DC's clip the parts of the area that shown controls below this one paint over
    // opaquely: what is painted there first would not be seen.
    virtual void ExcludeCovered(HDC dc, const RECT& area) const;
    // Buttons and options take clicks; text controls take clicks on their links.
    virtual bool IsClickable() const { return false; }
    void Invalidate();

protected:
    virtual void PaintContent(HDC dc);
    // Draws a picture of the skin folder stretched over the rectangle; false when it cannot be loaded.
    bool DrawSkinImage(HDC dc, const CDuiString& file, const RECT& rect) const;

private:
    CDuiString m_name;
    CDuiString m_text;
    bool m_visible = true;
    bool m_enabled = true;
    CControlUI* m_parent = nullptr;
    CPaintManagerUI* m_manager = nullptr;
    RECT m_rect{};
    int m_fixedWidth = 0;
    int m_fixedHeight = 0;
    bool m_float = false;
    RECT m_floatPos{};
    RECT m_padding{};
    CDuiString m_bkImage;
    COLORREF m_bkColor = 0;
    bool m_hasBkColor = false;
    COLORREF m_borderColor = 0;
    int m_borderSize = 0;
};

} // namespace DuiLib
