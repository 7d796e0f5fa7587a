#pragma once
// CToolTipCtrl: a tooltip window ("tooltips_class32") owned by a window, holding one text per tool
// window. The stand-in keeps the texts and whether a tip is on display; it draws no tip of its own.

#include "mfc/Wnd.h"

#include <map>

class CToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    // Makes the tooltip window, owned by the parent's window.
    BOOL Create(CWnd* parent, DWORD style = 0);
    BOOL AddTool(CWnd* tool, LPCTSTR text = L"");
    void UpdateTipText(LPCTSTR text, CWnd* tool);
    // The tool's text; empty for a window that is no tool.
    void GetText(CString& text, CWnd* tool) const;
    // Takes a mouse message of a tool: the tip of that tool is on display after it.
    void RelayEvent(MSG* msg);
    // Hides the tip on display.
    void Pop();
    // The tool whose tip is on display, or null.
    HWND GetShownTool() const { return m_shown; }

private:
    std::map<HWND, CString> m_tools;
    HWND m_shown = nullptr;
};
