// The cloud user panel over its sample skin: log on and off through the maker's log-on dialog, and its
// place at the frame's top right, kept there by the hook while the frame moves.

#include "net/CloundUserWnd.h"

#include "support/NetFixture.h"

#include "arx/AcadApp.h"
#include "arx/ArxHost.h"
#include "mfc/Afx.h"
#include "duilib/UIlib.h"
#include "maker/Maker.h"
#include "win32/Windows.h"

namespace {

class CloundUserWndTest : public mvtest::NetFixture
{
protected:
    // The skin folder must be set before a panel is created, as the tests name the skin by its
    // bare file name. The log out is needed because the project variables are one shared instance
    // that may hold a user from an earlier test.
    CloundUserWndTest()
    {
        DuiLib::CPaintManagerUI::SetResourcePath(CString::FromUtf8((SysData() / "Skin").string()));
        CProjectVar::Instance()->LogOut();
    }
    // Also runs after a failed assertion, when a test has returned early. It takes away the hook
    // first and then the panel it would move.
    ~CloundUserWndTest() override
    {
        RemoveCloundUserHook();
        SetCloundUserWnd(nullptr);
        DuiLib::CPaintManagerUI::SetResourcePath(L"");
    }

    // Presses and releases the left button at the centre of the named control, which must exist in
    // the skin. SendMessage returns only when the panel has handled the message, so the effects of
    // the click can be checked at once.
    static void Click(CCloundUserWnd& panel, const wchar_t* name)
    {
        const RECT& rect = panel.GetPaintManager().FindControl(name)->GetPos();
        const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        SendMessage(panel, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessage(panel, WM_LBUTTONUP, 0, at);
    }
    static bool Shown(CCloundUserWnd& panel, const wchar_t* name)
    {
        return panel.GetPaintManager().FindControl(name)->IsVisible();
    }
};

TEST_F(CloundUserWndTest, LogsOnWithTheNameGivenAndOffAgain)
{
    CCloundUserWnd panel(L"CloudUserInfo.xml");
    ASSERT_NE(panel.Create(nullptr, L"", WS_POPUP, 0), nullptr) << panel.GetSkinError().ToUtf8();
    EXPECT_TRUE(Shown(panel, L"layerLogOn"));
    EXPECT_FALSE(Shown(panel, L"layerLogOff"));
    // The answer to the dialog must be arranged before the click, because the dialog opens and
    // closes while the click is being handled.
    m_driver.ExpectDialog(L"CDialog_LogicIn", IDOK, {{1001, L"张工"}, {1002, L"secret"}});
    Click(panel, L"btnLogOn");
    EXPECT_FALSE(Shown(panel, L"layerLogOn"));
    EXPECT_TRUE(Shown(panel, L"layerLogOff"));
    EXPECT_EQ(panel.GetPaintManager().FindControl(L"labelUserName")->GetText(), L"张工");
    mvplatform::RenderWindowToPng(panel, CString::FromUtf8((mvtest::TestOutputFolder() / "cloud-user.png").string()));
    Click(panel, L"btnLogOff");
    EXPECT_TRUE(Shown(panel, L"layerLogOn"));
    EXPECT_FALSE(Shown(panel, L"layerLogOff"));
    EXPECT_TRUE(CProjectVar::Instance()->GetLogin_UserName().IsEmpty());
}

TEST_F(CloundUserWndTest, ACancelledLogOnLeavesThePanelLoggedOff)
{
    CCloundUserWnd panel(L"CloudUserInfo.xml");
    ASSERT_NE(panel.Create(nullptr, L"", WS_POPUP, 0), nullptr);
    // A name is typed before the cancel, so an empty user name afterwards shows that the input was
    // dropped.
    m_driver.ExpectDialog(L"CDialog_LogicIn", IDCANCEL, {{1001, L"张工"}});
    Click(panel, L"btnLogOn");
    EXPECT_TRUE(Shown(panel, L"layerLogOn"));
    EXPECT_TRUE(CProjectVar::Instance()->GetLogin_UserName().IsEmpty());
}

// The frame exists here, so the missing panel is the only reason left for the functions to do
// nothing.
TEST_F(CloundUserWndTest, WithoutAPanelTheModuleFunctionsDoNothing)
{
    CMDIFrameWnd* frame = mvarx::CreateAcadFrame();
    ASSERT_NE(frame, nullptr);
    PlaceCloundUserWnd();
    ShowCloundUserLogOn(L"张工");
    EXPECT_EQ(GetCloundUserWnd(), nullptr);
    mvarx::DestroyAcadFrame();
}

TEST_F(CloundUserWndTest, SitsAtTheFramesTopRightAndFollowsTheFrame)
{
    CMDIFrameWnd* frame = mvarx::CreateAcadFrame();
    ASSERT_NE(frame, nullptr);
    CCloundUserWnd panel(L"CloudUserInfo.xml");
    ASSERT_NE(panel.Create(frame->GetSafeHwnd(), L"", WS_POPUP, 0), nullptr);
    // The module functions work on the panel registered here, not on one passed to them.
    SetCloundUserWnd(&panel);
    ShowWindow(frame->GetSafeHwnd(), SW_RESTORE);
    SetWindowPos(frame->GetSafeHwnd(), nullptr, 100, 50, 1000, 700, SWP_NOZORDER);
    PlaceCloundUserWnd();
    RECT rect{};
    GetWindowRect(panel, &rect);
    // The frame's right edge is 100 + 1000 = 1100, so the panel starts at 1100 - 420 = 680. Its
    // top is 2 below the frame's top of 50.
    EXPECT_EQ(rect.left, 1100 - (220 + 200));
    EXPECT_EQ(rect.top, 52);
    EXPECT_TRUE(IsWindowVisible(panel));
    ShowCloundUserLogOn(L"李工");
    EXPECT_EQ(panel.GetPaintManager().FindControl(L"labelUserName")->GetText(), L"李工");
    // The hook may not install. That is accepted only when the host has no drawing view, which the
    // other branch checks.
    if (InstallCloundUserHook()) {
        // Only the position changes, so the right edge becomes 300 + 1000 = 1300 and the panel
        // must go to 880, 82. PlaceCloundUserWnd is not called again: the move can come from the
        // hook alone.
        SetWindowPos(frame->GetSafeHwnd(), nullptr, 300, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        GetWindowRect(panel, &rect);
        EXPECT_EQ(rect.left, 1300 - (220 + 200));
        EXPECT_EQ(rect.top, 82);
        RemoveCloundUserHook();
        EXPECT_FALSE(IsCloundUserHookInstalled());
    } else {
        EXPECT_EQ(acedGetAcadDwgView(), nullptr);
    }
    // The panel is a local object, so its pointer is withdrawn before it goes out of scope.
    SetCloundUserWnd(nullptr);
    mvarx::DestroyAcadFrame();
}

} // namespace
