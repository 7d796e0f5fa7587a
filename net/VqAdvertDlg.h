#pragma once
// CVqAdvertDlg: the skinned promotion window of four other products of the family, one page a product.
// The download addresses are settings of VQCAD_Boot.ini [WWWLink] ("RzktDown", "QelDown", "VornDown"),
// not part of the program: a link that carries an access key expires, and a key must not be built in.

#include "duilib/WindowImplBase.h"

class CVqAdvertDlg : public DuiLib::WindowImplBase
{
public:
    CVqAdvertDlg(const DuiLib::CDuiString& skinFile, int page);

    void InitWindow() override;
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The download address a button opens, empty when it is not set.
    static CString GetDownloadAddress(const CString& buttonName);

protected:
    LPCWSTR GetWindowClassName() const override { return L"VqAdvertDlg"; }
    DuiLib::CDuiString GetSkinFolder() override { return L"Skin"; }
    DuiLib::CDuiString GetSkinFile() override { return m_strSkinFile; }
    LRESULT OnNcHitTest(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) override;

private:
    void ShowPage();

    int m_nPage;
    DuiLib::CDuiString m_strSkinFile;
};
