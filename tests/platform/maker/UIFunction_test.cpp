#include "MakerFolders.h"

#include "maker/soft/SoftLogicInfoOpr.h"
#include "maker/soft/SoftShowTextInfoOpr.h"
#include "maker/ui/ProgressDlg_Control.h"
#include "maker/ui/SL_UIFunction.h"
#include "maker/ui/UIFunction.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

namespace {

using mvtest::MakerFolders;

class UIFunctionTest : public ::testing::Test
{
protected:
    UIFunctionTest() : scoped(driver) {}
    void WriteSoftInfo(const std::string& text)
    {
        MakerFolders::WriteText(folders.SysDataPath() / "SoftInfo.ini", text);
    }
    void WriteConfig(const std::string& text)
    {
        MakerFolders::WriteText(folders.SysDataPath() / "sysdata" / "VqConfig.ini", text);
    }

    MakerFolders folders;
    mvplatform::ScriptedUiDriver driver;
    mvplatform::ScopedUiDriver scoped;
};

TEST_F(UIFunctionTest, MessageBoxesGoThroughTheDriver)
{
    driver.ExpectMessageBox(IDNO).ExpectMessageBox(IDOK);
    EXPECT_EQ(IDNO, UIFunction::VQMessageBox(L"是否继续?", L"", MB_YESNO));
    EXPECT_EQ(IDOK, Globel_Function::VQMessageBox(L"请先关闭编辑对话框后，再执行此操作！"));
    EXPECT_EQ(0u, driver.Remaining());
    ASSERT_EQ(2u, driver.Seen().size());
    EXPECT_NE(-1, driver.Seen()[1].Find(L"请先关闭编辑对话框后"));
}

TEST_F(UIFunctionTest, DiskSpaceAgainstTheSetting)
{
    struct Case
    {
        const char* config;
        int expected;
    };
    const Case cases[] = {
        {"", 1},
        {"[Globe]\nnMinFreeDiskMB=0\n", 1},
        {"[Globe]\nnMinFreeDiskMB=2000000000\n", 0},
    };
    for (const Case& c : cases) {
        WriteConfig(c.config);
        EXPECT_EQ(c.expected, UIFunction::CheckDiskSpaceIsFull(MakerFolders::Win(folders.Root())))
            << c.config;
        EXPECT_EQ(c.expected,
                  UIFunction::CheckDiskSpaceIsFull(MakerFolders::Win(folders.Root() / "not" / "yet")))
            << c.config;
    }
    EXPECT_GT(UIFunction::GetFreeDiskSpace(MakerFolders::Win(folders.Root())), 0);
}

TEST_F(UIFunctionTest, ProductTextsHaveDefaultsAndFollowSoftInfo)
{
    EXPECT_EQ(L"Morvane", CSoftShowTextInfoOpr::GetSimSoftName());
    EXPECT_EQ(L".mvp", CSoftShowTextInfoOpr::GetProjectFileDialog_Ext());
    WriteSoftInfo("[Soft]\nSimSoftName=测试版\nProjectFileExt=.tst\nUpdateSoftName=U\n");
    EXPECT_EQ(L"测试版", CSoftShowTextInfoOpr::GetSimSoftName());
    EXPECT_EQ(L".tst", CSoftShowTextInfoOpr::GetProjectFileDialog_Ext());
    EXPECT_EQ(L"U", CSoftShowTextInfoOpr::GetUpdateSoftName());
    EXPECT_EQ(L"Morvane", CSoftShowTextInfoOpr::GetProjectFileDialog_SoftTxt());
}

TEST_F(UIFunctionTest, VersionsOfModules)
{
    WriteSoftInfo("[Soft]\nFullVersion=5.2.1.0\n[Version]\nOther.arx=1.2.3\n");
    EXPECT_EQ(L"5.2.1.0", SL_UIFunction::GetFullSoftVersion(L"/x/Morvane.arx", 1));
    EXPECT_EQ(L"5.2.1", SL_UIFunction::GetFullSoftVersion(L"/x/Morvane.arx", 0));
    EXPECT_EQ(L"1.2.3", SL_UIFunction::GetFullSoftVersion(L"d:\\y\\Other.arx", 1));
    EXPECT_EQ(L"5.2.1.0", SL_UIFunction::GetSoftVersion(1));
    WriteSoftInfo("");
    EXPECT_EQ(L"", SL_UIFunction::GetFullSoftVersion(L"/x/Morvane.arx", 1));
}

TEST_F(UIFunctionTest, ProjectCodesAcceptedOrRefusedWithAMessage)
{
    WriteSoftInfo("[Soft]\nSoftProjectCode=MV01\nAcceptProjectCodes=MV00; old7\n");
    EXPECT_EQ(L"MV01", CSoftLogicInfoOpr::GetSoftProjectCode());
    struct Case
    {
        const wchar_t* code;
        int expected;
    };
    const Case cases[] = {{L"MV01", 1}, {L"mv01", 1}, {L"MV00", 1}, {L"OLD7", 1}, {L"XX", 0}, {L"", 0}};
    for (const Case& c : cases) {
        if (!c.expected)
            driver.ExpectMessageBox(IDOK);
        EXPECT_EQ(c.expected, CSoftLogicInfoOpr::CheckProjectSoftCode(c.code)) << CString(c.code).ToUtf8();
    }
    EXPECT_EQ(0u, driver.Remaining());
    EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(UIFunctionTest, CommandsCanBeDisabledByTheProduct)
{
    WriteConfig("[DisableCommand]\nVQFLOORCHANGE=true\n");
    EXPECT_EQ(0, SL_UIFunction::CheckCommandCanRun(L"vqfloorchange"));
    EXPECT_EQ(1, SL_UIFunction::CheckCommandCanRun(L"REFRESHPROJECT"));
}

TEST_F(UIFunctionTest, TemplateIsNamedOnlyWhenBothPartsAreSet)
{
    CString name;
    CString path;
    WriteSoftInfo("[Template]\nName=标准\nPath=\n");
    EXPECT_EQ(0, SL_UIFunction::GetTemplateInfo(name, path));
    WriteSoftInfo("[Template]\nName=标准\nPath=d:\\t\\project.vqdb\n");
    EXPECT_NE(0, SL_UIFunction::GetTemplateInfo(name, path));
    EXPECT_EQ(L"标准", name);
    EXPECT_EQ(L"d:\\t\\project.vqdb", path);
}

TEST_F(UIFunctionTest, FloorRectifyDialogReturnsItsMode)
{
    driver.ExpectDialog(L"CDialog_FloorRectify", IDOK, {{1001, L"2"}})
        .ExpectDialog(L"CDialog_FloorRectify", IDCANCEL, {{1001, L"5"}});
    CUIntArray floors;
    CUIntArray targets;
    int mode = 0;
    EXPECT_EQ(IDOK, SL_UIFunction::ShowFloorRectifyDlg(floors, targets, mode));
    EXPECT_EQ(2, mode);
    EXPECT_EQ(IDCANCEL, SL_UIFunction::ShowFloorRectifyDlg(floors, targets, mode));
    EXPECT_EQ(2, mode);
    EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(UIFunctionTest, WaitCursorScopesNest)
{
    const HCURSOR before = GetCursor();
    {
        SL_UIFunction::ChangeCursorCtl outer;
        EXPECT_EQ(LoadCursor(nullptr, IDC_WAIT), GetCursor());
        {
            SL_UIFunction::ChangeCursorCtl inner;
            EXPECT_EQ(2, SL_UIFunction::ChangeCursorCtl::GetWaitDepth());
        }
        EXPECT_EQ(LoadCursor(nullptr, IDC_WAIT), GetCursor());
    }
    EXPECT_EQ(0, SL_UIFunction::ChangeCursorCtl::GetWaitDepth());
    EXPECT_EQ(before, GetCursor());
}

TEST_F(UIFunctionTest, ProgressWindowLivesWithItsScope)
{
    HWND window = nullptr;
    {
        CProgressDlg_Control progress(CProgressDlg_Control::CProgressInfo(L"正在保存"));
        window = progress.GetSafeHwnd();
        ASSERT_TRUE(IsWindow(window));
        EXPECT_EQ(L"正在保存", CProgressDlg_Control::GetCurrentText());
        {
            CProgressDlg_Control inner;
            inner.SetProgressInfo(CProgressDlg_Control::CProgressInfo(L"尝试恢复"));
            EXPECT_EQ(L"尝试恢复", CProgressDlg_Control::GetCurrentText());
        }
        progress.SetProgressInfo(CProgressDlg_Control::CProgressInfo(L"保存完成"));
        wchar_t title[64] = {};
        GetWindowText(window, title, 64);
        EXPECT_EQ(std::wstring(L"保存完成"), title);
        EXPECT_EQ(L"保存完成", CProgressDlg_Control::GetCurrentText());
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(CProgressDlg_Control::GetCurrentText().IsEmpty());
}

} // namespace
