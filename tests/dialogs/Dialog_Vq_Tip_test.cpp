/*
 * Checks the version check from the parsing of the served list up to the message the user reads.
 * FindNewestVersion is tested alone with literal lists; the dialog tests serve a list from a local
 * test service, write the address, installed version and location into the version file, press the
 * button and compare the message. ServeList has to run before Settings, which builds the address
 * from the base it stores. The remaining tests follow the Display value, which the dialog writes
 * and the facade reads to decide whether to show it.
 */
#include "dialogs/Dialog_Vq_Tip.h"

#include "support/NetFixture.h"
#include "support/TempFolder.h"

#include "core/UIControl_Function.h"
#include "maker/Maker.h"
#include "win32/Windows.h"

namespace {

struct ListCase
{
    const char* name;
    const wchar_t* list;
    const wchar_t* location;
    const wchar_t* newest;
};

class VersionListTest : public testing::TestWithParam<ListCase>
{
};

TEST_P(VersionListTest, TakesTheLastThreeFieldRecordOfTheLocation)
{
    EXPECT_EQ(CDialog_Vq_Tip::FindNewestVersion(GetParam().list, GetParam().location), CString(GetParam().newest));
}

// Records are split by | and fields by a semicolon. In "B;3.0|B;4.0;y;z|B;2.5;y" the first record
// has two fields and the second four, so only the third counts and gives 2.5. Blanks around the
// location are ignored, its case is not, and no match gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Lists, VersionListTest,
    testing::Values(ListCase{"SecondRecord", L"A;1.2;x|B;2.0;y", L"B", L"2.0"},
                    ListCase{"TwoOrFourFieldsIgnored", L"B;3.0|B;4.0;y;z|B;2.5;y", L"B", L"2.5"},
                    ListCase{"BlanksAroundTheLocation", L"  B ;2.1;y", L"B", L"2.1"},
                    ListCase{"CaseCounts", L"b;2.1;y", L"B", L""},
                    ListCase{"LaterMatchWins", L"B;1.0;y|B;1.1;y", L"B", L"1.1"},
                    ListCase{"NoMatch", L"A;1.2;x", L"B", L""}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

class VersionCheckDialogTest : public mvtest::NetFixture
{
protected:
    CString VersionFile() const { return CDialog_Vq_Tip::GetVersionFilePath(); }
    // The path is joined to m_url as it stands, so it begins with a slash and m_url must have been
    // set by ServeList.
    void Settings(const std::string& path, const wchar_t* installed, const wchar_t* location) const
    {
        VqMfc::Fun::WriteIniFileInfo(L"URL", L"value", CString::FromUtf8(m_url + path), VersionFile());
        VqMfc::Fun::WriteIniFileInfo(L"Version", L"value", installed, VersionFile());
        VqMfc::Fun::WriteIniFileInfo(L"Location", L"value", location, VersionFile());
    }
    void ServeList(const std::string& list)
    {
        WriteSite("list.txt", list);
        m_url = Service().Url("");
    }
    // The value is inverted: "0" means the dialog is shown, "1" means it is switched off.
    CString Display() const
    {
        CString value;
        VqMfc::Fun::ReadIniFileInfo(L"Display", L"value", value, VersionFile());
        return value;
    }
    // Presses "检测新版本" on a dialog of its own; what the user was told.
    std::string Check()
    {
        CDialog_Vq_Tip dialog;
        EXPECT_TRUE(dialog.Create(IDD_DIALOG_VQ_TIP));
        m_driver.ExpectMessageBox(IDOK);
        // SendMessage returns only after the click handler has finished, so the message is already
        // recorded when the dialog is destroyed.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BUTTON_VQ_CHECK, BN_CLICKED), 0);
        dialog.DestroyWindow();
        return Seen();
    }

    std::string m_url;
};

struct CheckCase
{
    const char* name;
    const char* path;
    const wchar_t* installed;
    const char* message;
};

class VersionCheckOutcomes : public VersionCheckDialogTest, public testing::WithParamInterface<CheckCase>
{
};

TEST_P(VersionCheckOutcomes, TellTheUser)
{
    // The location 默认 selects 1.0.1. The higher 1.0.2 of 测试 and the unreadable x.y of 坏 belong to
    // other locations and must not affect the answer.
    ServeList("默认;1.0.1;正式版|测试;1.0.2;测试版|坏;x.y;z");
    Settings(GetParam().path, GetParam().installed, L"默认");
    EXPECT_EQ(Check(), std::string("messagebox: ") + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, VersionCheckOutcomes,
    testing::Values(CheckCase{"Newer", "/wide/list.txt", L"1.0.0", "最新版:1.0.1 ,请尽快到官网更新!"},
                    CheckCase{"SameWithFewerParts", "/wide/list.txt", L"1.0.1.0", "您现在安装的是最新版:1.0.1.0!"},
                    CheckCase{"InstalledIsNewer", "/wide/list.txt", L"2.0", "您现在安装的是最新版:2.0!"},
                    CheckCase{"NotFound", "/status/404", L"1.0", "检测失败"},
                    CheckCase{"Truncated", "/truncated/list.txt", L"1.0", "检测失败"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// The record itself is well formed and matches the location; only its version text "soon" cannot
// be compared, which must be a failure and not "newest".
TEST_F(VersionCheckDialogTest, AVersionThatIsNoVersionFails)
{
    ServeList("默认;soon;正式版");
    Settings("/wide/list.txt", L"1.0", L"默认");
    EXPECT_EQ(Check(), "messagebox: 检测失败\n");
}

// This test writes no address, installed version or location before pressing the button.
TEST_F(VersionCheckDialogTest, MissingSettingsFailWithoutAsking)
{
    EXPECT_EQ(Check(), "messagebox: 检测失败\n");
}

TEST_F(VersionCheckDialogTest, OpeningSwitchesTheDisplayOnAndTheBoxSwitchesItOff)
{
    // Starting from "1" makes the "0" read after Create proof that opening the dialog wrote it.
    VqMfc::Fun::WriteIniFileInfo(L"Display", L"value", L"1", VersionFile());
    CDialog_Vq_Tip dialog;
    ASSERT_TRUE(dialog.Create(IDD_DIALOG_VQ_TIP));
    EXPECT_EQ(Display(), CString(L"0"));
    CString prompt;
    dialog.GetDlgItemText(IDC_STATIC_VQ_PROMPT, prompt);
    EXPECT_EQ(prompt, CString(L"检测是否有版本更新"));
    EXPECT_EQ(dialog.SendMessage(CDialog_Vq_Tip::kKeepFocus, 0, 0), 1);

    // CheckDlgButton changes the state without sending a notification, so the click is sent by
    // hand for the handler to run.
    const auto click = [&dialog](UINT state) {
        dialog.CheckDlgButton(IDC_CHECK_VQ_NOMORE, state);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CHECK_VQ_NOMORE, BN_CLICKED), 0);
    };
    click(BST_CHECKED);
    EXPECT_EQ(Display(), CString(L"1"));
    // The third state must not be taken for a cleared box: the value stays "1" until the box is
    // really cleared.
    click(BST_INDETERMINATE);
    EXPECT_EQ(Display(), CString(L"1"));
    click(BST_UNCHECKED);
    EXPECT_EQ(Display(), CString(L"0"));
    dialog.DestroyWindow();
}

TEST_F(VersionCheckDialogTest, TheFacadeShowsItUnlessSwitchedOffAndLeavesASnapshot)
{
    VqMfc::Fun::WriteIniFileInfo(L"Display", L"value", L"1", VersionFile());
    // With Display at "1" the facade must return without opening anything, so no dialog is
    // expected and none may be recorded.
    CUIControl_Function::VqTip();
    EXPECT_EQ(Seen(), "");

    VqMfc::Fun::WriteIniFileInfo(L"Display", L"value", L"0", VersionFile());
    // A modeless copy is shown just for the snapshot, since the modal one below is answered by the
    // driver. At least one picture must be written.
    CDialog_Vq_Tip shown;
    ASSERT_TRUE(shown.Create(IDD_DIALOG_VQ_TIP));
    shown.ShowWindow(SW_SHOW);
    const std::filesystem::path folder = mvtest::TestOutputFolder() / "version-check";
    std::filesystem::create_directories(folder);
    EXPECT_GE(mvplatform::WriteWindowSnapshots(CString::FromUtf8(folder.string())), 1);
    shown.DestroyWindow();

    m_driver.ExpectDialog(IDD_DIALOG_VQ_TIP, IDCANCEL);
    CUIControl_Function::VqTip();
    EXPECT_EQ(Seen(), "dialog 279 (CDialog_Vq_Tip)\n");
}

} // namespace
