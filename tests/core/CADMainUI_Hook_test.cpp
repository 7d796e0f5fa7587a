// The main-window filter on a real project made from the sample templates: the host's QUIT closes the
// frame, and the close closes the project when one of its floor drawings is the working drawing.

#include "CoreFixture.h"

#include "core/CADMainUI_Hook.h"
#include "project/Project_Control.h"

#include "arx/Arx.h"
#include "arx/ArxHost.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "win32/UiDriver.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class MainUIHookTest : public CoreFolderTest
{
protected:
    void SetUp() override
    {
        CoreFolderTest::SetUp();
        UseSampleSysData();
        m_ui.SetCancelWhenExhausted(true);
        m_scopedUi = std::make_unique<mvplatform::ScopedUiDriver>(m_ui);
        mvarx::CreateAcadFrame();
        mvarx::ResetCommandLine();
        CProject_Control::Release();
    }
    void TearDown() override
    {
        CProject_Control::Instance()->CloseCurProject();
        CProject_Control::Release();
        CConnectManager::Instance()->DisConnectAll();
        acDocManager->closeAll();
        mvarx::ResetCommandLine();
        mvarx::DestroyAcadFrame();
        mvplatform::SetKeyboardKeyState(VK_CONTROL, false);
        mvplatform::SetKeyboardKeyState(VK_MENU, false);
        CCADMainUI_Hook::SetCADMainFrameActiveMode(0);
        m_scopedUi.reset();
        CoreFolderTest::TearDown();
    }

    CString Folder() const { return CString::FromUtf8((HomePath() / "projects" / "Harbour").string()); }
    CString MainFile() const
    {
        return Folder() + L"\\Harbour" + CProject_Control::Instance()->GetProjectExt();
    }
    CString RunMode() const
    {
        CString value;
        VqMfc::Fun::ReadIniFileInfo(L"Project", L"RunMode", value, MainFile());
        return value;
    }

    // Types QUIT at the Command prompt and lets the session run until it ends.
    void Quit()
    {
        struct Lines : mvarx::LineSource
        {
            bool given = false;
            bool ReadLine(CString& line) override
            {
                if (given)
                    return false;
                given = true;
                line = L"QUIT";
                return true;
            }
        } source;
        mvarx::SetLineSource(&source);
        mvarx::RunSession();
        mvarx::SetLineSource(nullptr);
    }

    mvplatform::ScriptedUiDriver m_ui;
    std::unique_ptr<mvplatform::ScopedUiDriver> m_scopedUi;
};

enum class Working {
    None,         // no project is open
    FloorDrawing, // a floor drawing of the open project
    AllFloor,     // the open project's whole-building drawing, which is no floor
};

struct QuitCase
{
    const char* name;
    Working working;
    bool filterInstalled;
    bool closed; // the project was closed and its main file marked as closed
};

class QuitCloses : public MainUIHookTest, public ::testing::WithParamInterface<QuitCase>
{
};

TEST_P(QuitCloses, TheProjectOnlyWithItsFloorDrawing)
{
    const QuitCase& c = GetParam();
    std::unique_ptr<CCADMainUI_Hook> hook;
    if (c.filterInstalled)
        hook = std::make_unique<CCADMainUI_Hook>();
    if (c.working != Working::None) {
        ASSERT_EQ(CProject_Control::Instance()->NewProject(Folder()), PROJECT_DONE);
        CString drawing = Folder() + L"\\AllFloor.Dwg";
        if (c.working == Working::FloorDrawing) {
            CUIntArray floors;
            ASSERT_TRUE(CAccessProject_FloorTable::GetFloorIdAry(floors));
            ASSERT_GT(floors.GetSize(), 0);
            drawing = CFloorDwg_Control::GetDWGFilePath_FloorID(static_cast<int>(floors[0]));
        }
        ASSERT_EQ(acDocManager->appContextOpenDocument(drawing), Acad::eOk);
        ASSERT_EQ(RunMode(), L"1");
    }

    Quit();

    EXPECT_TRUE(mvarx::QuitRequested());
    if (c.working == Working::None) {
        EXPECT_TRUE(CProject_Control::Instance()->GetProjectPath().IsEmpty());
        return;
    }
    EXPECT_EQ(RunMode(), c.closed ? L"0" : L"1");
    EXPECT_EQ(CProject_Control::Instance()->GetProjectPath().IsEmpty(), c.closed);
    EXPECT_EQ(CConnectManager::Instance()->GetConnectCtrl(0) == nullptr, c.closed);
    EXPECT_TRUE(m_ui.Unexpected().empty());
}

INSTANTIATE_TEST_SUITE_P(WorkingDrawings, QuitCloses,
                         ::testing::Values(QuitCase{"FloorDrawing", Working::FloorDrawing, true, true},
                                           QuitCase{"WholeBuildingDrawing", Working::AllFloor, true, false},
                                           QuitCase{"NoProject", Working::None, true, false},
                                           QuitCase{"WithoutTheFilter", Working::FloorDrawing, false, false}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MainUIHookTest, ASecondRunOpensTheClosedProjectWithoutRecovery)
{
    CCADMainUI_Hook hook;
    ASSERT_EQ(CProject_Control::Instance()->NewProject(Folder()), PROJECT_DONE);
    CUIntArray floors;
    ASSERT_TRUE(CAccessProject_FloorTable::GetFloorIdAry(floors));
    ASSERT_EQ(acDocManager->appContextOpenDocument(
                  CFloorDwg_Control::GetDWGFilePath_FloorID(static_cast<int>(floors[0]))),
              Acad::eOk);
    Quit();
    acDocManager->closeAll();
    mvarx::ResetCommandLine();

    ASSERT_EQ(CProject_Control::Instance()->OpenProject(MainFile()), PROJECT_DONE);
    const CString backup =
        CProject_Control::Instance()->GetErrorBackupZipName(CProject_Control::Instance()->GetProjectPath());
    EXPECT_FALSE(VqMfc::Fun::CheckFile(backup)) << backup.ToUtf8();
    for (const CString& seen : m_ui.Seen())
        EXPECT_EQ(seen.Find(L"由于工程异常退出"), -1) << seen.ToUtf8();
}

struct KeyCase
{
    const char* name;
    int mode;
    bool ctrl;
    bool alt;
    UINT message;
    BOOL swallowed;
};

class KeySwallow : public MainUIHookTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(KeySwallow, TakesCtrlAltKeysOnlyWhileSwitchedOn)
{
    const KeyCase& c = GetParam();
    // The drawing view exists while a drawing is open.
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    ASSERT_NE(acedGetAcadDwgView(), nullptr);
    CCADMainUI_Hook::SetCADMainFrameActiveMode(c.mode);
    mvplatform::SetKeyboardKeyState(VK_CONTROL, c.ctrl);
    mvplatform::SetKeyboardKeyState(VK_MENU, c.alt);
    MSG msg{};
    msg.hwnd = acedGetAcadDwgView()->GetSafeHwnd();
    msg.message = c.message;
    msg.wParam = 'K';
    EXPECT_EQ(CCADMainUI_Hook::FilterMessage(&msg), c.swallowed);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeySwallow,
                         ::testing::Values(KeyCase{"OnCtrlAltDown", 1, true, true, WM_KEYDOWN, TRUE},
                                           KeyCase{"OnCtrlAltUp", 1, true, true, WM_KEYUP, TRUE},
                                           KeyCase{"OnCtrlOnly", 1, true, false, WM_KEYDOWN, FALSE},
                                           KeyCase{"OnAltOnly", 1, false, true, WM_KEYDOWN, FALSE},
                                           KeyCase{"OnOtherMessage", 1, true, true, WM_CHAR, FALSE},
                                           KeyCase{"Off", 0, true, true, WM_KEYDOWN, FALSE}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             return std::string(info.param.name);
                         });

// The keys the drawing view was given, through a window procedure put in front of its own.
std::vector<WPARAM>& KeysReachingTheView()
{
    static std::vector<WPARAM> keys;
    return keys;
}

WNDPROC g_viewProc = nullptr;

LRESULT CALLBACK RecordKeys(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN || message == WM_KEYUP)
        KeysReachingTheView().push_back(wParam);
    return CallWindowProc(g_viewProc, hWnd, message, wParam, lParam);
}

struct PumpedKeyCase
{
    const char* name;
    int mode;
    bool reached; // the K key reached the drawing view
};

class PumpedKeys : public MainUIHookTest, public ::testing::WithParamInterface<PumpedKeyCase>
{
};

TEST_P(PumpedKeys, CtrlAltKeysTypedIntoTheDrawingViewReachItOnlyWhileSwitchedOff)
{
    const PumpedKeyCase& c = GetParam();
    ASSERT_EQ(acDocManager->appContextNewDocument(nullptr), Acad::eOk);
    const HWND view = acedGetAcadDwgView()->GetSafeHwnd();
    CCADMainUI_Hook hook;
    CCADMainUI_Hook::SetCADMainFrameActiveMode(c.mode);
    KeysReachingTheView().clear();
    g_viewProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordKeys)));
    // Ctrl, Alt and K pressed and released in the order a hand gives them, through the host's queue.
    for (const auto& [message, key] : {std::pair{WM_KEYDOWN, VK_CONTROL},
                                       {WM_KEYDOWN, VK_MENU},
                                       {WM_KEYDOWN, 'K'},
                                       {WM_KEYUP, 'K'},
                                       {WM_KEYUP, VK_MENU},
                                       {WM_KEYUP, VK_CONTROL}})
        ::PostMessage(view, message, static_cast<WPARAM>(key), 0);
    mvplatform::PumpMessages();
    SetWindowLongPtr(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_viewProc));
    const auto& keys = KeysReachingTheView();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), static_cast<WPARAM>('K')), c.reached ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, PumpedKeys,
                         ::testing::Values(PumpedKeyCase{"SwitchedOn", 1, false},
                                           PumpedKeyCase{"SwitchedOff", 0, true}),
                         [](const ::testing::TestParamInfo<PumpedKeyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MainUIHookTest, KeysPassWithoutADrawingView)
{
    acDocManager->closeAll();
    ASSERT_EQ(acedGetAcadDwgView(), nullptr);
    CCADMainUI_Hook::SetCADMainFrameActiveMode(1);
    mvplatform::SetKeyboardKeyState(VK_CONTROL, true);
    mvplatform::SetKeyboardKeyState(VK_MENU, true);
    MSG msg{};
    msg.hwnd = acedGetAcadFrame()->GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    EXPECT_EQ(CCADMainUI_Hook::FilterMessage(&msg), FALSE);
}

} // namespace
