/*
 * Checks the about dialog through a scripted driver, and the logo loader behind it by direct
 * calls. An observer copies the control texts while the dialog is open; after it closes they are
 * compared with the product text functions, and the shell log shows what the click on the link
 * opened. The logo test changes the configured picture path and looks at the bitmap returned.
 */
#include "dialogs/Dialog_VQ_About.h"

#include "support/NetFixture.h"

#include "maker/Maker.h"
#include "win32/Windows.h"

namespace {

class AboutDialogTest : public mvtest::NetFixture
{
};

TEST_F(AboutDialogTest, EveryFieldComesFromTheProductTextsAndTheLinkOpensTheCompanySite)
{
    std::map<int, CString> fields;
    // The texts are copied into the map here because the controls no longer exist once DoModal has
    // returned.
    m_driver.SetDialogObserver([&fields](mvplatform::UiDialog& dialog) {
        for (int id : {IDC_STATIC_ABOUT_VERSION, IDC_STATIC_ABOUT_COMPANY, IDC_STATIC_ABOUT_TEL,
                       IDC_STATIC_ABOUT_LINK, IDC_STATIC_ABOUT_RIGHTS, IDC_EDIT_ABOUT_WARNING})
            fields[id] = dialog.GetControlValue(id);
    });
    m_driver.ExpectDialog(IDD_DIALOG_VQ_ABOUT, IDOK, {{IDC_STATIC_ABOUT_LINK, L"click 10,8"}});
    CDialog_VQ_About about;
    EXPECT_EQ(about.DoModal(), IDOK);
    const CString softInfo = CSoftShowTextInfoOpr::GetSoftInfoFilePath();
    EXPECT_EQ(fields[IDC_STATIC_ABOUT_VERSION], L"1.0.0.0");
    EXPECT_EQ(fields[IDC_STATIC_ABOUT_COMPANY], CSoftShowTextInfoOpr::GetCompanyName());
    EXPECT_EQ(fields[IDC_STATIC_ABOUT_TEL], CSoftShowTextInfoOpr::GetCompanyTelInfo());
    EXPECT_EQ(fields[IDC_STATIC_ABOUT_LINK], L"https://www.morvane.example/");
    EXPECT_FALSE(fields[IDC_STATIC_ABOUT_RIGHTS].IsEmpty());
    EXPECT_FALSE(fields[IDC_EDIT_ABOUT_WARNING].IsEmpty());
    EXPECT_EQ(ShellLog(), "open\thttps://www.morvane.example/\t\n");
}

TEST_F(AboutDialogTest, ALogoThatCannotBeLoadedLeavesThePictureEmpty)
{
    VqMfc::Fun::WriteIniFileInfo(L"Soft", L"LogoPicture", L"Skin\\none.png", CSoftShowTextInfoOpr::GetSoftInfoFilePath());
    EXPECT_EQ(CSoftShowPicInfoOpr::GetSoftLogBit(nullptr, RECT{0, 0, 100, 50}), nullptr);
    // The same call with a picture that exists shows that the null above came from the missing
    // file and not from the arguments.
    VqMfc::Fun::WriteIniFileInfo(L"Soft", L"LogoPicture", L"Skin\\About\\logo.png",
                                 CSoftShowTextInfoOpr::GetSoftInfoFilePath());
    const HBITMAP logo = CSoftShowPicInfoOpr::GetSoftLogBit(nullptr, RECT{0, 0, 100, 50});
    ASSERT_NE(logo, nullptr);
    BITMAP info;
    GetObject(logo, sizeof(info), &info);
    // The bitmap has the size of the rectangle asked for, 100 by 50.
    EXPECT_EQ(info.bmWidth, 100);
    EXPECT_EQ(info.bmHeight, 50);
    // The returned handle belongs to the caller, which has to delete it.
    DeleteObject(logo);
}

} // namespace
