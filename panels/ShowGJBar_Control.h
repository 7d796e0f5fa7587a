#pragma once
// The display-control dock bar "构件显示控制" (control-bar id 124), hosting the display-control tab.

#include "dialogs/Dialog_ShowGJ_Tab.h"

#include "mfc/Afx.h"

class CShowGJBar_Control : public CControlBar
{
public:
    static constexpr UINT kBarId = 124;

    CShowGJBar_Control() = default;

    BOOL CreateBar(CWnd* frame);
    CDialog_ShowGJ_Tab& GetShowGJTab() { return m_ShowGJTab; }

    void OnSize(UINT type, int cx, int cy) override;

private:
    CDialog_ShowGJ_Tab m_ShowGJTab;
};

// Creates the bar and its tab once; 1, also when the bar exists.
int CreateShowGJBar();
CShowGJBar_Control* GetShowGJBar();
// First layout from the bar's floating rectangle: width = the tab's client width + 10.
void LayoutShowGJBar();
void DestroyShowGJBar();
