#pragma once
// CCmdUI: the user-interface item of one command id (a toolbar button, a menu entry) while its target is
// asked for its state.

#include "base/String.h"
#include "base/WinTypes.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI
{
public:
    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(BOOL on = TRUE);
    virtual void SetText(LPCTSTR text);
    // Asks the target; with disableIfNoHandler an id nobody answers for is disabled.
    virtual BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr;
    CWnd* m_pOther = nullptr;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
};
