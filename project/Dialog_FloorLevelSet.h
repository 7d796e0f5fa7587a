#pragma once
// CDialog_FloorLevelSet: the chooser of the current floor's sub-level. The list shows the sub-levels the
// project variables report, marks the current one, and a click marks another.

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_FLOORLEVELSET = 313;
constexpr int IDC_LIST_FLOORLEVEL = 321;

class CDialog_FloorLevelSet : public CDialog
{
public:
    // One row: a sub-level and whether it is marked.
    struct ItemData
    {
        int nID = 0;
        CString strName;
        bool bMark = false;
    };

    explicit CDialog_FloorLevelSet(CWnd* parent = nullptr);
    ~CDialog_FloorLevelSet() override;

    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The chosen sub-level id.
    int GetFloorLevel() const { return m_nFloorLevel; }

private:
    void MarkLevel(int id);
    void OnClickList(const NMITEMACTIVATE& click);

    CListCtrl m_List;
    CImageList* m_pImageList;
    CBitmap* m_pBitmap;
    CString m_strLevels;
    CArray<ItemData*> m_Items;
    int m_nFloorLevel = 0;
};
