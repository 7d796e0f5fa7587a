#pragma once
// CDialog_VQ_About: the plain About box of every run mode but 0, filled from the product's texts.

#include "mfc/Afx.h"
#include "maker/ui/HyperLink.h"

constexpr int IDD_DIALOG_VQ_ABOUT = 100;
constexpr int IDC_STATIC_ABOUT_VERSION = 227;
constexpr int IDC_STATIC_ABOUT_LINK = 279;
constexpr int IDC_EDIT_ABOUT_WARNING = 291;
constexpr int IDC_STATIC_ABOUT_COMPANY = 299;
constexpr int IDC_STATIC_ABOUT_LOGO = 300;
constexpr int IDC_STATIC_ABOUT_TEL = 304;
constexpr int IDC_STATIC_ABOUT_RIGHTS = 328;

class CDialog_VQ_About : public CDialog
{
public:
    explicit CDialog_VQ_About(CWnd* parent = nullptr);
    ~CDialog_VQ_About() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    const CHyperLink& GetLink() const { return m_link; }

private:
    CHyperLink m_link;
    HBITMAP m_logo = nullptr;
};
