#pragma once
// CVqAboutWnd: the skinned About window of run mode 0 and of "VQTarnAbout", a modal pop-up over the CAD
// frame: the full version, the web links of its skin and the release notes.

#include "duilib/WindowImplBase.h"

class CVqAboutWnd : public DuiLib::WindowImplBase
{
public:
    explicit CVqAboutWnd(const DuiLib::CDuiString& skinFile);

    void InitWindow() override;
    void Notify(DuiLib::TNotifyUI& msg) override;

protected:
    LPCWSTR GetWindowClassName() const override { return L"VqAboutWnd"; }
    DuiLib::CDuiString GetSkinFolder() override { return L"Skin"; }
    DuiLib::CDuiString GetSkinFile() override { return m_strSkinFile; }
    LRESULT OnNcHitTest(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) override;

private:
    DuiLib::CDuiString m_strSkinFile;
};
