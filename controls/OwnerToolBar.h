#pragma once
// The base of the module's own toolbars: picks the button strip by toolbar kind and lets an owner window,
// not the frame, enable and check the buttons.

#include "mfc/Afx.h"

class COwnerToolBar : public CToolBar
{
    DECLARE_DYNAMIC(COwnerToolBar)

public:
    COwnerToolBar() = default;
    ~COwnerToolBar() override;

    // kind 0..6 selects the bitmap strip; owner null means the parent. Returns CToolBar::Create's result.
    virtual BOOL CreateBar(int nType, CWnd* pParentWnd, CWnd* pOwnerWnd, DWORD dwStyle, UINT nID);

    CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }
    CImageList& GetImageList() { return m_ImageList; }

    // The bitmap resource and initial image count of a kind; false for kinds without images.
    static bool GetStripOfType(int nType, UINT& nBitmapID, int& nInitialCount);

protected:
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

private:
    CImageList m_ImageList;
    CWnd* m_pOwnerWnd = nullptr;
};
