// The host's main frame: the keyboard it has from the start and hands to the drawing view, and the log of
// what modules ask of it.

#include "arx/AcadApp.h"

#include "platform/win32/OsFixture.h"

#include "arx/AcApDocManager.h"
#include "arx/ArxHost.h"
#include "mfc/MDIFrameWnd.h"
#include "win32/Files.h"
#include "win32/WinUser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Every test gets a newly made frame and removes it afterwards, so neither focus nor window text
// carries over from one test to the next.
class AcadFrameTest : public mvtest::OsFixture
{
protected:
    void SetUp() override
    {
        // The first test asks who has the keyboard right after creation, so a frame left from
        // earlier has to go first.
        mvarx::DestroyAcadFrame();
        ASSERT_NE(mvarx::CreateAcadFrame(), nullptr);
    }
    void TearDown() override
    {
        // Drawings close while the frame still exists, because a closing view hands the keyboard
        // back to it.
        acDocManager->closeAll();
        mvarx::DestroyAcadFrame();
    }
    static HWND Frame() { return acedGetAcadFrame()->GetSafeHwnd(); }
    // Reads the whole log anew on each call. If the file can't be opened the list is empty, so a
    // comparison fails instead of crashing.
    static std::vector<std::string> LogLines()
    {
        std::vector<std::string> lines;
        std::ifstream in(mvplatform::ToPosixPath(mvarx::GetFrameLogPath()));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(AcadFrameTest, TheFrameHasTheKeyboardFromTheStartAndTheDrawingViewWhileADrawingIsOpen)
{
    EXPECT_EQ(::GetFocus(), Frame());
    EXPECT_EQ(::GetActiveWindow(), Frame());
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    ASSERT_NE(acedGetAcadDwgView(), nullptr);
    EXPECT_EQ(::GetFocus(), acedGetAcadDwgView()->GetSafeHwnd());
    acDocManager->closeAll();
    EXPECT_EQ(::GetFocus(), Frame()) << "the closed drawing's view gave it back";
}

TEST_F(AcadFrameTest, ADrawingOpenedWhileAnotherWindowHasTheKeyboardLeavesItThere)
{
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr));
    ::SetFocus(other.GetSafeHwnd());
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    EXPECT_EQ(::GetFocus(), other.GetSafeHwnd());
    other.DestroyWindow();
}

TEST_F(AcadFrameTest, LogsWhatModulesAskOfItAndNotTheWindowLayersOwnTraffic)
{
    ::SendMessage(Frame(), 0x941, 108, 0);
    ::SendMessage(Frame(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600));
    ::InvalidateRect(Frame(), nullptr, TRUE);
    ::UpdateWindow(Frame());
    ::PostMessage(Frame(), WM_SETICON, ICON_SMALL, 0);
    ::PostMessage(Frame(), WM_USER + 7, 1, -1);
    // Posted messages wait in the queue until this pump. Pumping before the title changes is what
    // puts WM_SETICON and 0x0407 ahead of WM_SETTEXT in the log.
    mvarx::PumpHostMessages();
    ::SetWindowText(Frame(), L"工程 - Yard");
    wchar_t payload[] = L"VQTEST";
    // The size is in bytes and counts the terminator: seven wchar_t, whose width depends on the
    // platform, so the expected line computes it too.
    COPYDATASTRUCT data{7, static_cast<DWORD>(sizeof(payload)), payload};
    ::SendMessage(Frame(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    // The size, invalidate and update calls must leave no line. WM_USER is 0x0400, so WM_USER + 7
    // is logged as 0x0407.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"0x0941 wParam=108 lParam=0", "WM_SETICON wParam=0 lParam=0",
                                                    "0x0407 wParam=1 lParam=-1", "WM_SETTEXT wParam=0 text=工程 - Yard",
                                                    "WM_COPYDATA wParam=0 dwData=7 cbData=" +
                                                        std::to_string(sizeof(payload))}));
}

} // namespace
