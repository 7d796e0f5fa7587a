#pragma once
// CDialog_Tools_Control: a tree of check boxes that show and hide the product's toolbars and the
// module's dock bars; a click applies the entry at once and the frame is laid out again.

#include "maker/ui/GJType_TreeCtrl.h"
#include "mfc/Afx.h"

constexpr int IDD_DIALOG_TOOLS_CONTROL = 221;
constexpr int IDC_TREE_TOOLS_CONTROL = 215;

class CDialog_Tools_Control : public CDialog
{
public:
    explicit CDialog_Tools_Control(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Applies an entry's value with its check: 0 to 5 toolbars, 6 to 9 dock bars; "Error" for another.
    void ApplyEntry(UINT value, int checked);
    CGJType_TreeCtrl& GetTree() { return m_tree; }

private:
    // Every toolbar entry shown or hidden by its check.
    void ApplyToolbarEntries();

    CGJType_TreeCtrl m_tree;
};
