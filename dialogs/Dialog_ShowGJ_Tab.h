#pragma once
// CDialog_ShowGJ_Tab: the display-control tab dialog hosted by the display-control bar. It holds the
// component-type tree and the floor tree and shows one of them as the single page "显示控制": the floor
// tree while the whole-building 3D flag is set.

#include "dialogs/Dialog_ShowGJ.h"
#include "dialogs/Dialog_ShowNewGJ.h"
#include "maker/ui/VQTabCtrl.h"

#include "mfc/Afx.h"

// Which page of the display-control tab the user left open: non-zero the floor page.
extern int g_nShowGJFloorPage;

constexpr int IDC_TAB_SHOWGJ = 256;

class CDialog_ShowGJ_Tab : public CDialog
{
public:
    CDialog_ShowGJ_Tab();

    BOOL OnInitDialog() override;

    // Moves the dialog to (left, top + 15) with the rectangle's size, shown, and lays the page out.
    void SetDlgRect(const CRect& rect);
    int AddCADLayerNodeInfo(const CStringArray& names, const CUIntArray& states);
    int AddCADLayerNodeInfoEx(const CStringArray& names, const CUIntArray& states, int floorTree);
    // The same with every state 255.
    int AddCADLayerNodeInfo(const CStringArray& names);
    int AddCADLayerNodeInfoEx(const CStringArray& names, int floorTree);
    int ShowGJComTypeArray(const VqArray<UINT>& types, int state);
    int ShowGJComTypeArrayEx(const VqArray<UINT>& types, int state, int floorTree);
    // The 2D operation under the 3D name: the types are shown or hidden in 2D.
    int Set3DLayerShow(const VqArray<UINT>& types, int state);
    CDialog_ShowGJ* GetShowGJDlg() { return &m_ShowGJDlg; }
    CDialog_ShowNewGJ* GetShowNewGJDlg() { return &m_ShowNewGJDlg; }
    // The tree the flag chooses: the floor tree when it is non-zero.
    CDialog_ShowGJ* GetTree(int floorTree);
    CVQTabCtrl& GetTabCtrl() { return m_TabCtrl; }
    int ReloadAllCADLayer();
    int SetShowGJTreeMode(int floorTree);
    void UpdataShowGJ_CAD();
    void UpdataShowGJ_CADEx(int floorTree);
    // The 3D trees are not kept here: nothing changes, and 0 says so.
    int ReSetAll3DLayerShowMode(int mode);
    void ReSetAll2DLayerShowMode(int mode);
    void ReSetAll2DLayerShowModeEx(int mode, int floorTree);
    int ReleaseTreeInfo();
    int ReleaseTreeInfoEx(int floorTree);
    // The closing step before the bar closes: the floor tree's records are released when the flag is
    // set, else the component-type tree's. 1.
    int CloseShowPages(int floorPage);

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    CDialog_ShowNewGJ m_ShowNewGJDlg;
    CVQTabCtrl m_TabCtrl;
    CDialog_ShowGJ m_ShowGJDlg;
};
