#pragma once
// CDialog_ShowNewGJ: the floor display tree, the display tree of CDialog_ShowGJ repeated under a floor
// root "楼层" for every floor of the project, so that a check shows or hides the types on the floors
// chosen. The display-control tab shows it while the whole-building 3D flag is set.

#include "dialogs/Dialog_ShowGJ.h"

constexpr int IDD_DIALOG_SHOWNEWGJ = 332;
constexpr int IDC_TREE_SHOWNEWGJ = 347;

class CDialog_ShowNewGJ : public CDialog_ShowGJ
{
public:
    CDialog_ShowNewGJ();

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void BuildTree() override;
    void ReBuildLayerShowInfo() override;
    void ApplyItem(HTREEITEM item, UINT kind) override;
    void ShowTypes(const CUIntArray& types, const CUIntArray& floors, int flag) override;
};
