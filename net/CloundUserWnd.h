#pragma once
// CCloundUserWnd: the small skinned log-on panel at the top right of the CAD frame, switching between a
// logged-off layer with a log-on button and a logged-on layer with the user's name and a log-off button.
// The module itself never creates it; a module of the product that does hands it over with
// SetCloundUserWnd, and then the placement, the frame-following hook and the state update work on it.

#include "duilib/WindowImplBase.h"

class CCloundUserWnd : public DuiLib::WindowImplBase
{
public:
    explicit CCloundUserWnd(const DuiLib::CDuiString& skinFile);

    void InitWindow() override;
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Hides "layerLogOn", shows "layerLogOff" and puts the name into "labelUserName".
    void ShowLogOnState(const CString& userName);

protected:
    LPCWSTR GetWindowClassName() const override { return L"CloundUserInfo"; }
    DuiLib::CDuiString GetSkinFolder() override { return L"Skin"; }
    DuiLib::CDuiString GetSkinFile() override { return m_strSkinFile; }
    LRESULT OnNcHitTest(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) override;

private:
    void SetLayers(bool loggedOn);

    DuiLib::CDuiString m_strSkinFile;
};

// The panel the module functions work on; null (as the module leaves it) makes them do nothing.
void SetCloundUserWnd(CCloundUserWnd* panel);
CCloundUserWnd* GetCloundUserWnd();
// Places the shown panel at the frame's top right: x = frame right - (panel width + 200), y = frame top
// + 6 when the frame is maximised, else + 2; shown without taking the focus.
void PlaceCloundUserWnd();
void ShowCloundUserLogOn(const CString& userName);
// Once a drawing view exists: a hook on the CAD thread re-places the panel after the view moves or is
// sized and after the frame moves. True while it is installed.
bool InstallCloundUserHook();
void RemoveCloundUserHook();
bool IsCloundUserHookInstalled();
