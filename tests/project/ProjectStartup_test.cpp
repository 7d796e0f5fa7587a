#include "ProjectFixture.h"

#include "core/RecentProjects.h"
#include "project/Dialog_InitProject.h"
#include "project/Dialog_Project_PWD.h"
#include "project/ProjectFolder.h"

#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/zip/ZipFileManager.h"
#include "mfc/Afx.h"
#include "win32/Windows.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

TEST_F(ProjectTest, InitProjectShowsTheStartPageAgainAfterAFailedOpen)
{
    // A point of the open-project picture with the sample pictures as well as without any.
    Ui().ExpectDialog(IDD_DIALOG_INITPROJECT, IDOK, {{0, L"click 95,256"}});
    Ui().ExpectFileDialog(Win("missing/none.mvp"));
    Ui().ExpectMessageBox(IDOK);
    Ui().ExpectDialog(IDD_DIALOG_INITPROJECT, IDCANCEL);
    EXPECT_EQ(Control()->InitProject(), 0);
    EXPECT_TRUE(Shown(L"请指定正确的工程!"));
    EXPECT_EQ(Ui().Remaining(), 0u);
}

struct RecoveryCase
{
    const char* name;
    const wchar_t* runMode;
    const wchar_t* throwError;
    bool exceptionSetting;
    bool backedUp;
};

class RecoverAbnormalEnd : public ProjectTest, public testing::WithParamInterface<RecoveryCase>
{
};

TEST_P(RecoverAbnormalEnd, BacksUpBeforeTheOpen)
{
    const RecoveryCase& c = GetParam();
    CreateProject("Site");
    Control()->CloseCurProject();
    VqMfc::Fun::WriteIniFileInfo(L"Project", L"RunMode", c.runMode, MainFileOf("Site"));
    VqMfc::Fun::WriteIniFileInfo(L"Project", L"ThrowError", c.throwError, MainFileOf("Site"));
    if (c.exceptionSetting)
        SetConfig(L"Debug", L"bException", L"true");

    ASSERT_EQ(Control()->OpenProject(MainFileOf("Site")), PROJECT_DONE);
    const CString archive = Control()->GetErrorBackupZipName(Control()->GetProjectPath());
    EXPECT_EQ(VqMfc::Fun::CheckFile(archive) != 0, c.backedUp) << archive.ToUtf8();
    EXPECT_EQ(Shown(L"由于工程异常退出，将默认备份为:" + archive), c.backedUp);
    EXPECT_EQ(MainKey("Site", L"Project", L"ThrowError"), c.backedUp ? CString(L"0") : CString(c.throwError));
}

INSTANTIATE_TEST_SUITE_P(MainFileStates, RecoverAbnormalEnd,
                         testing::Values(RecoveryCase{"ClosedCleanly", L"0", L"0", false, false},
                                         RecoveryCase{"KilledWhileOpen", L"1", L"0", false, true},
                                         RecoveryCase{"KilledWhileSaving", L"2", L"0", false, true},
                                         RecoveryCase{"EmergencyClose", L"0", L"1", false, true},
                                         RecoveryCase{"RecoverySwitchedOff", L"1", L"1", true, false}),
                         [](const testing::TestParamInfo<RecoveryCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ProjectTest, RecoveryReplacesAnEarlierBackupWithACompleteOne)
{
    CreateProject("Keep");
    const CString archive = Control()->GetErrorBackupZipName(Control()->GetProjectPath());
    Control()->CloseCurProject();
    VqMfc::Fun::WriteIniFileInfo(L"Project", L"RunMode", L"1", MainFileOf("Keep"));
    {
        CFile old;
        ASSERT_TRUE(old.Open(archive, CFile::modeCreate | CFile::modeWrite));
        old.Write("not a zip", 9);
    }
    ASSERT_EQ(Control()->OpenProject(MainFileOf("Keep")), PROJECT_DONE);
    Control()->CloseCurProject();
    ASSERT_TRUE(CZipFileManager::ExtractZipFile(archive, Win("restored/Keep")));
    EXPECT_EQ(MainKey("restored/Keep", L"Project", L"RunMode"), L"1") << "the state the abnormal end left";
    EXPECT_TRUE(fs::exists(Posix("restored/Keep/project.vqdb")));
}

TEST_F(ProjectTest, EmergencyCloseBacksUpSavesAndClosesTheHostOnce)
{
    CreateProject("Crash");
    const CString archive = Control()->GetErrorBackupZipName(Control()->GetProjectPath());
    int closes = 0;
    const int filter = mvplatform::AddMessageFilter([&closes](MSG& message) {
        if (message.message != WM_CLOSE)
            return false;
        ++closes;
        return true;
    });
    Control()->Error_CloseCAD();
    Control()->CloseCAD();
    mvplatform::PumpMessages();
    mvplatform::RemoveMessageFilter(filter);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(VqMfc::Fun::CheckFile(archive));
    EXPECT_EQ(MainKey("Crash", L"Project", L"ThrowError"), L"1");
    EXPECT_EQ(MainKey("Crash", L"Project", L"RunMode"), L"1");

    // The next open keeps the archive made before the emergency save and recovers.
    Control()->ClearConnectProjectInfo();
    ASSERT_TRUE(CZipFileManager::ExtractZipFile(archive, Win("before/Crash")));
    EXPECT_TRUE(fs::exists(Posix("before/Crash/project.vqdb")));
}

TEST_F(ProjectTest, EmergencyCloseWithoutAProjectWritesNothing)
{
    Control()->Error_CloseCAD();
    EXPECT_FALSE(fs::exists(Posix("err_bak_.zip")));
}

TEST_F(ProjectTest, ProtectedProjectOpensOnlyWithItsPassword)
{
    CreateProject("Vault");
    Control()->WriteMainFileInfo(L"Project", L"ProjectPWD", VQDataEncodeFun::VQMD5::GetMD5Text(L"Secret"));
    ASSERT_EQ(Control()->UpdateProjectPWDCode(), 1);
    Control()->CloseCurProject();

    // A wrong letter case is a wrong password; the prompt stays open until the right one or a cancel.
    Ui().ExpectDialog(IDD_DIALOG_PROJECT_PWD, IDOK, {{IDC_EDIT_PROJECT_PWD, L"secret"}});
    ASSERT_EQ(Control()->OpenProject(MainFileOf("Vault")), PROJECT_FAILED);
    EXPECT_TRUE(Shown(L"密码错误!"));
    EXPECT_TRUE(Control()->GetProjectPath().IsEmpty());
    // A refused password leaves the project marked as closed, so the next open is no recovery.
    EXPECT_EQ(MainKey("Vault", L"Project", L"RunMode"), L"0");
    Control()->ClearConnectProjectInfo();

    Ui().ExpectDialog(IDD_DIALOG_PROJECT_PWD, IDOK, {{IDC_EDIT_PROJECT_PWD, L"Secret"}});
    EXPECT_EQ(Control()->OpenProject(MainFileOf("Vault")), PROJECT_DONE);
    EXPECT_FALSE(fs::exists(Posix("err_bak_Vault.zip")));
    // The password itself is never written anywhere.
    EXPECT_LT(MainKey("Vault", L"Project", L"ProjectPWD").Find(L"Secret"), 0);
}

} // namespace

namespace {

TEST_F(ProjectTest, OpenedProjectsHeadTheRecentList)
{
    CreateProject("First");
    Control()->CloseCurProject();
    CreateProject("Second");
    Control()->CloseCurProject();
    ASSERT_EQ(Control()->OpenProject(MainFileOf("First")), PROJECT_DONE);

    CStringArray names;
    CStringArray paths;
    ReadRecentProjects(names, paths);
    ASSERT_GE(paths.GetSize(), 2);
    EXPECT_TRUE(ProjectFolder::IsSame(paths[0], MainFileOf("First")));
    EXPECT_TRUE(ProjectFolder::IsSame(paths[1], MainFileOf("Second")));
}

// Counts the closes of the host's frame for as long as it lives.
class CloseCounter
{
public:
    CloseCounter()
        : m_filter(mvplatform::AddMessageFilter([this](MSG& message) {
              if (message.message != WM_CLOSE)
                  return false;
              ++m_closes;
              return true;
          }))
    {
    }
    ~CloseCounter() { mvplatform::RemoveMessageFilter(m_filter); }
    int Closes()
    {
        mvplatform::PumpMessages();
        return m_closes;
    }

private:
    int m_closes = 0;
    int m_filter;
};

class WrongPasswordTest : public ProjectTest
{
protected:
    void CreateProtected(const std::string& name, const wchar_t* password)
    {
        CreateProject(name);
        Control()->WriteMainFileInfo(L"Project", L"ProjectPWD", VQDataEncodeFun::VQMD5::GetMD5Text(password));
        ASSERT_EQ(Control()->UpdateProjectPWDCode(), 1);
        Control()->CloseCurProject();
    }
    int Open(const std::string& name, const wchar_t* typed)
    {
        Ui().ExpectDialog(IDD_DIALOG_PROJECT_PWD, IDOK, {{IDC_EDIT_PROJECT_PWD, typed}});
        const int result = Control()->OpenProject(MainFileOf(name));
        if (result == PROJECT_DONE)
            Control()->CloseCurProject();
        Control()->ClearConnectProjectInfo();
        return result;
    }
};

TEST_F(WrongPasswordTest, TheFourthWrongEntryForAProjectClosesTheHost)
{
    CreateProtected("Guarded", L"right");
    CloseCounter counter;
    for (int entry = 1; entry <= 3; ++entry) {
        EXPECT_EQ(Open("Guarded", L"wrong"), PROJECT_FAILED);
        EXPECT_EQ(counter.Closes(), 0) << entry;
        EXPECT_FALSE(Shown(L"密码错误超过3次!CAD退出")) << entry;
    }
    EXPECT_EQ(Open("Guarded", L"wrong"), PROJECT_FAILED);
    EXPECT_TRUE(Shown(L"密码错误超过3次!CAD退出"));
    EXPECT_EQ(counter.Closes(), 1);
}

TEST_F(WrongPasswordTest, MistakesInOneProjectOrBeforeARightEntryDoNotCountForTheNext)
{
    CreateProtected("First", L"one");
    CreateProtected("Second", L"two");
    CloseCounter counter;
    for (int entry = 1; entry <= 3; ++entry)
        EXPECT_EQ(Open("First", L"wrong"), PROJECT_FAILED);
    // Another project starts its own count.
    for (int entry = 1; entry <= 3; ++entry)
        EXPECT_EQ(Open("Second", L"wrong"), PROJECT_FAILED);
    EXPECT_EQ(Open("Second", L"two"), PROJECT_DONE);
    // So does a right entry.
    for (int entry = 1; entry <= 3; ++entry)
        EXPECT_EQ(Open("Second", L"wrong"), PROJECT_FAILED);
    EXPECT_EQ(counter.Closes(), 0);
    EXPECT_FALSE(Shown(L"密码错误超过3次!CAD退出"));
    EXPECT_EQ(CDialog_Project_PWD::GetWrongEntryCount(), 4);
}

} // namespace
