#pragma once
// The application status bar and its panes. Panes belong to whoever made them: removing a pane
// does not delete it.

#include "base/String.h"

#include <vector>

class AcPane
{
public:
    AcPane() = default;
    virtual ~AcPane() = default;
    void SetText(const wchar_t* text) { m_text = text; }
    CString GetText() const { return m_text; }
    void SetToolTipText(const wchar_t* text) { m_toolTip = text; }
    CString GetToolTipText() const { return m_toolTip; }
    void SetStyle(int style) { m_style = style; }
    int GetStyle() const { return m_style; }
    void SetWidth(int width) { m_width = width; }
    int GetWidth() const { return m_width; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }

private:
    CString m_text;
    CString m_toolTip;
    int m_style = 0;
    int m_width = 0;
    bool m_visible = true;
};

class AcApStatusBar
{
public:
    // FALSE for a null pane or one the bar holds already.
    BOOL Add(AcPane* pane);
    // FALSE when the index is outside 0..count.
    BOOL Insert(int nIndex, AcPane* pane, BOOL bUpdate = TRUE);
    BOOL Remove(int nIndex, BOOL bUpdate = TRUE);
    BOOL Remove(AcPane* pane, BOOL bUpdate = TRUE);
    BOOL RemoveAll();
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
    AcPane* GetPane(int nIndex) const;
    int GetIndex(const AcPane* pane) const;
    void Update() { ++m_updates; }
    int mvUpdateCount() const { return m_updates; }

private:
    std::vector<AcPane*> m_panes;
    int m_updates = 0;
};

// The host's status bar; null before the host made its frame.
AcApStatusBar* acedGetApplicationStatusBar();
