#pragma once
// The base of a skinned window: on creation it reads its skin file into its paint manager, sizes itself
// to the skin, calls InitWindow and sends "windowinit"; it gets the manager's notifications in Notify and
// answers the non-client hit test through OnNcHitTest. Enter and Esc (IDOK, IDCANCEL) close it with
// that result.

#include "duilib/UIDlgBuilder.h"
#include "duilib/UIManager.h"
#include "duilib/WindowWnd.h"

namespace DuiLib {

class WindowImplBase : public CWindowWnd, public INotifyUI, public IDialogBuilderCallback
{
public:
    void Notify(TNotifyUI& msg) override;
    CControlUI* CreateControl(LPCWSTR className) override;
    virtual void InitWindow();
    // Why the last creation failed: the skin that could not be read or built.
    const CDuiString& GetSkinError() const { return m_skinError; }
    // Where the skin file is looked up: the resource path when one is set, else the skin folder beside
    // the module.
    CDuiString GetSkinPath();

    CPaintManagerUI& GetPaintManager() { return m_PaintManager; }
    const CPaintManagerUI& GetPaintManager() const { return m_PaintManager; }

protected:
    virtual CDuiString GetSkinFolder() = 0;
    virtual CDuiString GetSkinFile() = 0;
    // The point is in screen coordinates (as WM_NCHITTEST gives it); HTCLIENT unless a window says more.
    virtual LRESULT OnNcHitTest(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    CPaintManagerUI m_PaintManager;

private:
    LRESULT OnCreate();

    CDuiString m_skinError;
};

} // namespace DuiLib
