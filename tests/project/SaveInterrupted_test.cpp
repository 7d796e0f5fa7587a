#include "ProjectFixture.h"

#include "arx/Arx.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/zip/ZipFileManager.h"
#include "support/KillMoment.h"

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Opens the project and saves it again and again, with more component rows each time, until killed.
[[noreturn]] void SaveUntilKilled(CProject_Control* control, const CString& mainFile,
                                  const std::function<void()>& ready)
{
    if (control->OpenProject(mainFile) != PROJECT_DONE)
        _exit(3);
    CConnectBase* db = CConnectManager::Instance()->GetConnectCtrl(0);
    ready();
    for (int round = 0;; ++round) {
        db->BeginTransaction();
        for (int i = 0; i < 200; ++i) {
            db->Execute(
                L"INSERT INTO Components (comname, floorid, comtype) SELECT ?, id, 103 FROM Floor LIMIT 1",
                {FormatString(L"QL-%d-%d", round, i)});
        }
        db->CommitTransaction();
        if (!control->SaveProject())
            _exit(5);
    }
}

// Runs SaveUntilKilled in a child process and kills it that long after it has opened the project.
void KillWhileSaving(CProject_Control* control, const CString& mainFile, int delayMicroseconds)
{
    mvtest::KillWhileRunning([&](const std::function<void()>& ready) { SaveUntilKilled(control, mainFile, ready); },
                             delayMicroseconds);
}

class SaveInterrupted : public ProjectTest, public testing::WithParamInterface<int>
{
};

TEST_P(SaveInterrupted, TheLastSavedProjectOpensIntact)
{
    const int delayMicroseconds = GetParam();
    CreateProject("Survivor");
    const int floors = CAccessProject_FloorTable::GetRowCount();
    CConnectManager::Instance()->GetConnectCtrl(0)->Execute(
        L"INSERT INTO Components (comname, floorid, comtype) SELECT 'KZ-base', id, 101 FROM Floor");
    const int saved = CProjectComponentsOpr::GetRowCount();
    ASSERT_EQ(Control()->SaveProject(), 1);
    ASSERT_EQ(Control()->CloseCurProject(), 1);
    const CString mainFile = MainFileOf("Survivor");

    KillWhileSaving(Control(), mainFile, delayMicroseconds);
    if (HasFatalFailure())
        return;

    // The killed session left its mark, so the open recovers: backed up, then opened as last written.
    const CString runMode = MainKey("Survivor", L"Project", L"RunMode");
    EXPECT_TRUE(runMode == L"1" || runMode == L"2") << runMode.ToUtf8();
    ASSERT_EQ(Control()->OpenProject(mainFile), PROJECT_DONE);
    EXPECT_TRUE(VqMfc::Fun::CheckFile(Control()->GetErrorBackupZipName(Control()->GetProjectPath())));
    EXPECT_TRUE(CConnectManager::Instance()->CkeckProjectIntegrity());
    EXPECT_EQ(CAccessProject_FloorTable::GetRowCount(), floors);
    const int components = CProjectComponentsOpr::GetRowCount();
    EXPECT_GE(components, saved);
    EXPECT_EQ((components - saved) % 200, 0) << "a batch of rows is either all in or all out";
    for (int i = 1; i <= _wtoi(MainKey("Survivor", L"DwgInfo", L"DwgNum")); ++i) {
        const CString name = MainKey("Survivor", L"DwgInfo", FormatString(L"DwgPath%d", i));
        EXPECT_GT(DrawingVersion(Posix("Survivor") / name.ToUtf8()), 0) << name.ToUtf8();
    }
    EXPECT_EQ(Control()->SaveProject(), 1);
    EXPECT_EQ(Control()->CloseCurProject(), 1);
    EXPECT_EQ(MainKey("Survivor", L"Project", L"RunMode"), L"0");
}

// From the first instant of the first save to some saves later.
INSTANTIATE_TEST_SUITE_P(KillMoments, SaveInterrupted, testing::Values(0, 300, 1500, 7000, 25000, 90000),
                         mvtest::KillMomentName);

class LongNamedProjectKilled : public ProjectTest, public testing::WithParamInterface<int>
{
};

// A folder name near the limit of a file name, in Chinese characters: the one a user met (78) and the
// longest whose backup archives ("bak_For2008_" + name + ".zip") still have a name (79).
TEST_P(LongNamedProjectKilled, OpensAgainRecoveredAndArchives)
{
    const std::string name = mvtest::ChineseName(GetParam());
    CreateProject(name);
    ASSERT_EQ(Control()->SaveProject(), 1);
    ASSERT_EQ(Control()->CloseCurProject(), 1);
    const CString mainFile = MainFileOf(name);

    KillWhileSaving(Control(), mainFile, 1500);
    if (HasFatalFailure())
        return;

    // Every open after the kill recovers it, not only the first.
    for (int open = 0; open < 2; ++open) {
        ASSERT_EQ(Control()->OpenProject(mainFile), PROJECT_DONE) << "open " << open;
        const CString backup = Control()->GetErrorBackupZipName(Control()->GetProjectPath());
        EXPECT_TRUE(VqMfc::Fun::CheckFile(backup)) << backup.ToUtf8();
        EXPECT_TRUE(CConnectManager::Instance()->CkeckProjectIntegrity());
        ASSERT_EQ(Control()->CloseCurProject(), 1);
        VqMfc::Fun::WriteIniFileInfo(L"Project", L"RunMode", L"1", mainFile);
    }
    ASSERT_EQ(Control()->OpenProject(mainFile), PROJECT_DONE);
    const std::string archive = mvtest::ChineseName(80) + ".zip";
    ASSERT_EQ(Control()->ExportProjectMode(Win(archive)), 1);
    ASSERT_TRUE(CZipFileManager::ExtractZipFile(Win(archive), Win("restored")));
    EXPECT_TRUE(fs::exists(Posix("restored/project.vqdb")));
    EXPECT_EQ(Control()->CloseCurProject(), 1);
}

INSTANTIATE_TEST_SUITE_P(FolderNames, LongNamedProjectKilled, testing::Values(78, 79),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "ChineseCharacters";
                         });

// Saves the project as one new copy after another until killed.
[[noreturn]] void SaveAsUntilKilled(CProject_Control* control, mvplatform::ScriptedUiDriver& ui,
                                    const CString& mainFile, const CString& copies,
                                    const std::function<void()>& ready)
{
    if (control->OpenProject(mainFile) != PROJECT_DONE)
        _exit(3);
    ready();
    for (int round = 0;; ++round) {
        ui.ExpectFileDialog(copies + FormatString(L"\\Copy%d", round) + control->GetProjectExt());
        if (control->SaveProjectAs() != PROJECT_DONE)
            _exit(5);
    }
}

class SaveAsInterrupted : public ProjectTest, public testing::WithParamInterface<int>
{
};

// Whenever the copy is cut short, a folder under a copy's name is a whole, closed, converted project.
TEST_P(SaveAsInterrupted, EveryCopyInPlaceIsWhole)
{
    CreateProject("Survivor");
    const int saved = CProjectComponentsOpr::GetRowCount();
    ASSERT_EQ(Control()->CloseCurProject(), 1);
    const CString mainFile = MainFileOf("Survivor");
    fs::create_directories(Posix("copies"));

    mvtest::KillWhileRunning(
        [&](const std::function<void()>& ready) { SaveAsUntilKilled(Control(), Ui(), mainFile, Win("copies"), ready); },
        GetParam());
    if (HasFatalFailure())
        return;

    const std::string mainName = "Survivor" + Control()->GetProjectExt().ToUtf8();
    const int drawings = _wtoi(MainKey("Survivor", L"DwgInfo", L"DwgNum"));
    for (const fs::directory_entry& entry : fs::directory_iterator(Posix("copies"))) {
        const std::string name = entry.path().filename().string();
        if (name.find(".~") != std::string::npos)
            continue;
        const std::string relative = "copies/" + name;
        CString runMode;
        VqMfc::Fun::ReadIniFileInfo(L"Project", L"RunMode", runMode, Win(relative + "/" + mainName));
        EXPECT_EQ(runMode, L"0") << name;
        EXPECT_TRUE(fs::exists(entry.path() / "project.vqdb")) << name;
        for (int i = 1; i <= drawings; ++i) {
            const CString drawing = MainKey("Survivor", L"DwgInfo", FormatString(L"DwgPath%d", i));
            EXPECT_EQ(DrawingVersion(entry.path() / drawing.ToUtf8()), AcDb::kDHL_1800) << name;
        }
    }
    // The source was only read: it opens as it was left.
    ASSERT_EQ(Control()->OpenProject(mainFile), PROJECT_DONE);
    EXPECT_TRUE(CConnectManager::Instance()->CkeckProjectIntegrity());
    EXPECT_EQ(CProjectComponentsOpr::GetRowCount(), saved);
    EXPECT_EQ(Control()->CloseCurProject(), 1);
}

// Later moments fall in the copy, the conversion, the one flush of the copy and its move into place of
// the rounds after the first.
INSTANTIATE_TEST_SUITE_P(KillMoments, SaveAsInterrupted,
                         testing::Values(0, 15000, 40000, 60000, 90000, 150000, 220000, 300000, 400000),
                         mvtest::KillMomentName);

} // namespace
