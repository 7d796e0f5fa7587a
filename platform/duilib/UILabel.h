#pragma once
// Controls that show a text: a label, a text with links ("{a URL}label{/a}" inside its text), and an
// edit box's face.

#include "duilib/UIControl.h"
#include "win32/WinGdi.h"

#include <vector>

namespace DuiLib {

class CLabelUI : public CControlUI
{
public:
    CDuiString GetClass() const override;
    bool SetAttribute(const CDuiString& name, const CDuiString& value, CDuiString& error) override;

    COLORREF GetTextColor() const { return m_textColor; }
    void SetTextColor(COLORREF color);
    int GetFont() const { return m_font; }

protected:
    void PaintContent(HDC dc) override;
    // Where the text goes: the control less its text padding.
    RECT TextRect() const;
    UINT TextFormat() const;
    void PaintText(HDC dc, const CDuiString& text, COLORREF color) const;

private:
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_disabledTextColor = RGB(160, 160, 160);
    int m_font = -1;
    UINT m_align = DT_LEFT;
    UINT m_valign = DT_VCENTER;
    bool m_wrap = false;
    RECT m_textPadding{};
};

class CTextUI : public CLabelUI
{
public:
    CDuiString GetClass() const override;
    // The text as shown: the link markup taken out.
    CDuiString GetText() const override;
    void SetText(const CDuiString& text) override;
    bool SetAttribute(const CDuiString& name, const CDuiString& value, CDuiString& error) override;
    bool IsClickable() const override { return !m_links.empty(); }

    int GetLinkCount() const { return static_cast<int>(m_links.size()); }
    // The address of the link, empty past the last.
    CDuiString GetLinkContent(int index) const;
    // The link whose words are under the point, -1 for none.
    int LinkAt(POINT point) const;

protected:
    void PaintContent(HDC dc) override;

private:
    struct Run
    {
        CDuiString text;
        int link = -1;
        RECT rect{};
    };
    void ParseRuns();
    // Places the runs one after another on one line, as painting shows them.
    std::vector<Run> LaidOutRuns(HDC dc) const;

    std::vector<Run> m_runs;
    std::vector<CDuiString> m_links;
    COLORREF m_linkColor = RGB(0, 102, 204);
};

class CEditUI : public CLabelUI
{
public:
    CDuiString GetClass() const override;
};

} // namespace DuiLib
