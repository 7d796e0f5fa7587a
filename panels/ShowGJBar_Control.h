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
    CDialog_ShowGJ* GetShowGJDlg() { return m_ShowGJTab.GetShowGJDlg(); }
    CDialog_ShowNewGJ* GetShowNewGJDlg() { return m_ShowGJTab.GetShowNewGJDlg(); }

    // Forwarders to the tab.
    int AddCADLayerNodeInfo(const CStringArray& names) { return m_ShowGJTab.AddCADLayerNodeInfo(names); }
    int AddCADLayerNodeInfo(const CStringArray& names, int floorTree)
    {
        return m_ShowGJTab.AddCADLayerNodeInfoEx(names, floorTree);
    }
    int AddCADLayerNodeInfo(const CStringArray& names, const CUIntArray& states)
    {
        return m_ShowGJTab.AddCADLayerNodeInfo(names, states);
    }
    int AddCADLayerNodeInfo(const CStringArray& names, const CUIntArray& states, int floorTree)
    {
        return m_ShowGJTab.AddCADLayerNodeInfoEx(names, states, floorTree);
    }
    int ShowGJComTypeArray(const VqArray<UINT>& types, int state) { return m_ShowGJTab.ShowGJComTypeArray(types, state); }
    int ShowGJComTypeArray(const VqArray<UINT>& types, int state, int floorTree)
    {
        return m_ShowGJTab.ShowGJComTypeArrayEx(types, state, floorTree);
    }
    int ReloadAllCADLayer() { return m_ShowGJTab.ReloadAllCADLayer(); }
    void UpdataShowGJ_CAD() { m_ShowGJTab.UpdataShowGJ_CAD(); }
    void UpdataShowGJ_CAD(int floorTree) { m_ShowGJTab.UpdataShowGJ_CADEx(floorTree); }
    // The floor switch's mode switch: the floor tree when the whole-building 3D flag is set. 1.
    int SetShowGJTreeMode(int floorTree) { return m_ShowGJTab.SetShowGJTreeMode(floorTree); }

    void OnSize(UINT type, int cx, int cy) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CDialog_ShowGJ_Tab m_ShowGJTab;
};

// Creates the bar and its tab once; 1, also when the bar exists.
int CreateShowGJBar();
CShowGJBar_Control* GetShowGJBar();
// First layout from the bar's floating rectangle: width = the tab's client width + 10.
void LayoutShowGJBar();
void DestroyShowGJBar();
// The display tree the display commands work on: the floor tree while the whole-building 3D flag is
// set, else the component-type tree; null without the bar.
CDialog_ShowGJ* GetShowGJTreeInUse();
