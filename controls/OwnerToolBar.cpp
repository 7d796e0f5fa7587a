/*
 * Builds a toolbar whose command messages go to a chosen owner window and whose button states that
 * owner decides. CreateBar makes the window, stores the owner and loads the button strip for the
 * toolbar kind; OnUpdateCmdUI later reads the stored owner. Until CreateBar has succeeded there is
 * no owner, and the frame updates the buttons as in a plain CToolBar.
 */
#include "controls/OwnerToolBar.h"

#include "resources/ToolbarResources.h"

#include "arx/AcApDocManager.h"

#include <iterator>

IMPLEMENT_DYNAMIC(COwnerToolBar, CToolBar)

COwnerToolBar::~COwnerToolBar()
{
    m_ImageList.DeleteImageList();
}

bool COwnerToolBar::GetStripOfType(int nType, UINT& nBitmapID, int& nInitialCount)
{
    struct Strip
    {
        UINT nBitmapID;
        int nInitialCount;
    };
    // The kind is the index: kind 1 gives bitmap 1111 with 15 images. Kinds 4 and 6 share bitmap
    // 208 and differ in the initial count.
    static const Strip strips[] = {{1110, 5}, {1111, 15}, {1112, 14}, {209, 10},
                                   {208, 8},  {1113, 14}, {208, 14}};
    if (nType < 0 || nType >= static_cast<int>(std::size(strips)))
        return false;
    nBitmapID = strips[nType].nBitmapID;
    nInitialCount = strips[nType].nInitialCount;
    return true;
}

BOOL COwnerToolBar::CreateBar(int nType, CWnd* pParentWnd, CWnd* pOwnerWnd, DWORD dwStyle, UINT nID)
{
    // Both ways out must pop this handle, or later resource lookups would still go to this module.
    acDocManager->pushResourceHandle(AfxGetInstanceHandle());
    // The strips and the toolbar resource go with the bars that use them.
    RegisterToolbarResources(AfxGetInstanceHandle());
    const BOOL bCreated = CToolBar::Create(pParentWnd, dwStyle, nID);
    if (!bCreated) {
        acDocManager->popResourceHandle();
        return bCreated;
    }
    // MFC now deletes the object when its window is destroyed, so the bar must be allocated with
    // new.
    m_bAutoDelete = TRUE;
    m_pOwnerWnd = pOwnerWnd ? pOwnerWnd : pParentWnd;
    SendMessage(TB_SETPARENT, reinterpret_cast<WPARAM>(m_pOwnerWnd ? m_pOwnerWnd->GetSafeHwnd() : nullptr),
                0);
    UINT nBitmapID = 0;
    int nInitialCount = 0;
    if (GetStripOfType(nType, nBitmapID, nInitialCount)) {
        CBitmap bitmap;
        if (bitmap.LoadBitmap(nBitmapID) && m_ImageList.Create(16, 16, ILC_COLOR8, nInitialCount, 0)) {
            // Add cuts the bitmap into images 16 pixels wide; the initial count only reserves
            // room.
            m_ImageList.Add(&bitmap, static_cast<CBitmap*>(nullptr));
            SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_ImageList.GetSafeHandle()));
        }
    }
    acDocManager->popResourceHandle();
    return bCreated;
}

void COwnerToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    // The owner, not the frame, decides the buttons' state; ids without a handler stay as they are.
    CCmdTarget* pOwner = m_pOwnerWnd ? static_cast<CCmdTarget*>(m_pOwnerWnd) : nullptr;
    if (!pOwner) {
        CToolBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
        return;
    }
    CToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (int i = 0; i < GetCount(); ++i) {
        if (GetButtonStyle(i) & TBBS_SEPARATOR)
            continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = GetItemID(i);
        // FALSE keeps a button without a handler from being disabled, whatever bDisableIfNoHndler
        // says.
        state.DoUpdate(pOwner, FALSE);
    }
}
