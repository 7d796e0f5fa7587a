/*
 * Takes the project controller through creating, opening, closing, saving, copying and exporting
 * on real folders, with the user's answers scripted before the call that needs them. Outcomes are
 * read from four sides: the returned code, the messages shown, the keys of the main file and the
 * files on disk. RunMode and the check code link the steps: RunMode is 1 while a project is open
 * and 0 once closed, so a 1 found on opening means a killed session. Tests that need such a state
 * drop the connection without closing, or write the key by hand.
 */
#include "ProjectFixture.h"

#include "panels/Morvane_Control.h"
#include "project/Dialog_Project_PWD.h"
#include "project/ProjectFolder.h"

#include "arx/Arx.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/zip/ZipFileManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Inserts rows named KZ-0, KZ-1 and so on into the first floor through connection 0, the open
// project's database. This bypasses the controller, so the check code in the main file lags behind
// until something refreshes it. A second call in one test would repeat the names.
void AddComponents(int count)
{
    CConnectBase* db = CConnectManager::Instance()->GetConnectCtrl(0);
    ASSERT_NE(db, nullptr);
    CUIntArray floors;
    ASSERT_TRUE(CAccessProject_FloorTable::GetFloorIdAry(floors));
    ASSERT_GT(floors.GetSize(), 0);
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(db->Execute(L"INSERT INTO Components (comname, floorid, comtype) VALUES (?, ?, ?)",
                                {FormatString(L"KZ-%d", i), static_cast<int>(floors[0]), 101}));
    }
}

TEST_F(ProjectTest, NewProjectFillsTheFolderFromTheTemplates)
{
    CreateProject("work/Tower");
    const fs::path folder = Posix("work/Tower");
    EXPECT_TRUE(fs::exists(folder / "project.vqdb"));
    EXPECT_TRUE(fs::exists(folder / "AllFloor.Dwg"));
    EXPECT_TRUE(fs::exists(folder / ("Tower" + Control()->GetProjectExt().ToUtf8())));
    // One drawing per floor of the template, each listed in the main file.
    const int drawings = _wtoi(MainKey("work/Tower", L"DwgInfo", L"DwgNum"));
    // At least two drawings are needed here, and the "NoFloorDrawing" case further down relies on
    // a second one as well.
    EXPECT_GT(drawings, 1);
    for (int i = 1; i <= drawings; ++i) {
        const CString name = MainKey("work/Tower", L"DwgInfo", FormatString(L"DwgPath%d", i));
        EXPECT_TRUE(fs::exists(folder / name.ToUtf8())) << name.ToUtf8();
    }
    EXPECT_EQ(CAccessProject_FloorTable::GetRowCount(), drawings);
    EXPECT_EQ(MainKey("work/Tower", L"Project", L"RunMode"), L"1");
    EXPECT_EQ(MainKey("work/Tower", L"Project", L"CADPT"), L"2010");
    // The sample template comes with its components; the check code counts them.
    EXPECT_EQ(MainKey("work/Tower", L"Project", L"PWD"),
              VQDataEncodeFun::VQMD5::GetMD5Text(
                  FormatString(L"%d|%d|", drawings, CProjectComponentsOpr::GetRowCount())));
    EXPECT_FALSE(MainKey("work/Tower", L"Project", L"CreateTime").IsEmpty());
    // Creating a project from intact templates must not raise a dialog or message that the test
    // did not script.
    EXPECT_TRUE(Ui().Unexpected().empty());
}

TEST_F(ProjectTest, ModelMegIsWrittenOnlyWhenTheSettingAsksForIt)
{
    CreateProject("plain");
    EXPECT_TRUE(MainKey("plain", L"Project", L"ModelMeg").IsEmpty());
    Control()->CloseCurProject();

    // The setting is changed between two projects, so the first one shows the main file without
    // the key and the second one with it.
    SetConfig(L"SoftInfo", L"ModelMeg", L"licence-7");
    CreateProject("stamped");
    const CString cipher = MainKey("stamped", L"Project", L"ModelMeg");
    ASSERT_FALSE(cipher.IsEmpty());
    // The stamp is the setting and a GUID under the installation's key, never the plain text.
    CString plain;
    ASSERT_TRUE(VQDataEncodeFun::VQAES::DecodingHEXInfo(
        16, VqConfig::Instance()->GetValue(L"SoftInfo", L"ModelMegKey", L""), cipher, plain));
    // "licence-7|" is ten characters long. What follows the bar is a GUID that differs from run to
    // run, so it is not compared.
    EXPECT_EQ(plain.Left(10), L"licence-7|");
    EXPECT_LT(cipher.Find(L"licence"), 0);
}

// A file that alone makes a folder count as a project, with the message expected when a new
// project is aimed at that folder.
struct NewRefusal
{
    const char* name;
    const char* existingFile; // put into the chosen folder first
    const wchar_t* message;
};

class NewProjectRefusal : public ProjectTest, public testing::WithParamInterface<NewRefusal>
{
};

TEST_P(NewProjectRefusal, LeavesTheFolderAsItWas)
{
    const NewRefusal& c = GetParam();
    fs::create_directories(Posix("target"));
    const fs::path existing = Posix("target") / c.existingFile;
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the controller looks at the folder.
    std::ofstream(existing) << "someone's data";
    EXPECT_EQ(Control()->NewProject(Win("target")), PROJECT_REFUSED);
    EXPECT_TRUE(Shown(c.message));
    EXPECT_TRUE(Control()->GetProjectPath().IsEmpty());
    std::ifstream in(existing);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "someone's data");
    // In the "drawing" row AllFloor.Dwg is the planted file and has to be there; in the other rows
    // its presence would mean that the templates had been copied.
    EXPECT_FALSE(fs::exists(Posix("target") / "AllFloor.Dwg") &&
                 std::string(c.existingFile) != "AllFloor.Dwg");
}

INSTANTIATE_TEST_SUITE_P(
    FolderHoldsAProject, NewProjectRefusal,
    testing::Values(NewRefusal{"database", "project.vqdb", L"指定工程名称与现有文件夹重名，请重新指定名称。"},
                    NewRefusal{"drawing", "AllFloor.Dwg", L"指定工程名称与现有文件夹重名，请重新指定名称。"},
                    NewRefusal{"mainfile", "other.mvp", L"指定工程名称与现有文件夹重名，请重新指定名称。"}),
    [](const testing::TestParamInfo<NewRefusal>& info) { return std::string(info.param.name); });

TEST_F(ProjectTest, NewProjectInAFolderThatCannotBeMadeIsRefused)
{
    // A plain file in the place of the parent folder makes creation fail for any user, whatever
    // the permissions are.
    std::ofstream(Posix("blocker")) << "a file where a folder should go";
    EXPECT_EQ(Control()->NewProject(Win("blocker/inner")), PROJECT_REFUSED);
    EXPECT_TRUE(Shown(L"无法创建工程文件夹:" + Win("blocker/inner")));
    EXPECT_TRUE(Control()->GetProjectPath().IsEmpty());
}

TEST_F(ProjectTest, NewProjectWithAMissingTemplateRemovesWhatItMade)
{
    // With this template gone the creation starts and breaks off midway. That gives
    // PROJECT_FAILED, not PROJECT_REFUSED, and the database made so far has to go along with its
    // connection.
    fs::remove(Posix("SysData/sysdata/Tem.dwg"));
    EXPECT_EQ(Control()->NewProject(Win("broken")), PROJECT_FAILED);
    EXPECT_TRUE(Control()->GetProjectPath().IsEmpty());
    EXPECT_FALSE(fs::exists(Posix("broken/project.vqdb")));
    EXPECT_EQ(CConnectManager::Instance()->GetConnectCtrl(0), nullptr);
}

TEST_F(ProjectTest, NewProjectByDialogCreatesTheChosenFolder)
{
    fs::create_directories(Posix("picked"));
    // The dialog returns a file path, and the controller makes a folder from it without the
    // extension: "picked/Hall.mvp" leads to "picked/Hall/Hall.mvp".
    Ui().ExpectFileDialog(Win("picked/Hall") + L".mvp");
    ASSERT_EQ(Control()->NewProjectByDialog(), PROJECT_DONE);
    EXPECT_TRUE(ProjectFolder::IsSame(Control()->GetProjectPath(), Win("picked/Hall")));
    EXPECT_EQ(Control()->GetProjectName(), L"Hall");
    EXPECT_TRUE(fs::exists(Posix("picked/Hall/Hall.mvp")));

    Control()->CloseCurProject();
    // No file dialog is scripted for this second call, which counts as the user cancelling it.
    EXPECT_EQ(Control()->NewProjectByDialog(), PROJECT_REFUSED) << "a cancelled dialog refuses";
}

// A folder name that leaves its backup archives ("bak_For2008_" + name + ".zip") no room within a file
// name is refused before anything is made, in each way a project folder is named.
TEST_F(ProjectTest, FolderNamesWithoutRoomForTheirBackupsAreRefused)
{
    // The limit lies between 79 and 80 characters. At three UTF-8 bytes each, 80 take 240 bytes,
    // and the 16 of "bak_For2008_" and ".zip" bring that to 256, one more than the 255 that common
    // file systems allow. With 79 the sum is 253.
    const std::string tooLong = mvtest::ChineseName(80);
    EXPECT_EQ(Control()->NewProject(Win(tooLong)), PROJECT_REFUSED);
    Ui().ExpectFileDialog(Win(tooLong) + L".mvp");
    EXPECT_EQ(Control()->NewProjectByDialog(), PROJECT_REFUSED);
    EXPECT_FALSE(fs::exists(Posix(tooLong)));

    CreateProject(mvtest::ChineseName(79));
    Ui().ExpectFileDialog(Win("copies/" + tooLong) + L".mvp");
    EXPECT_EQ(Control()->SaveProjectAs(), PROJECT_REFUSED);
    EXPECT_FALSE(fs::exists(Posix("copies/" + tooLong)));
    const std::vector<CString>& seen = Ui().Seen();
    // One message for each of the three refused calls: NewProject, NewProjectByDialog and
    // SaveProjectAs.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), CString(L"messagebox: 工程名称过长，请重新指定名称。")), 3);
}

TEST_F(ProjectTest, CloseMarksTheProjectClosedAndOpenReopensIt)
{
    CreateProject("Yard");
    const int templateRows = CProjectComponentsOpr::GetRowCount();
    // The rows are added without a save, so the count after reopening shows that closing keeps
    // them.
    AddComponents(5);
    ASSERT_EQ(Control()->CloseCurProject(), 1);
    EXPECT_TRUE(Control()->GetProjectPath().IsEmpty());
    EXPECT_EQ(MainKey("Yard", L"Project", L"RunMode"), L"0");
    EXPECT_EQ(Control()->CloseCurProject(), 0) << "nothing left to close";

    ASSERT_EQ(Control()->OpenProject(MainFileOf("Yard")), PROJECT_DONE);
    EXPECT_EQ(CProjectComponentsOpr::GetRowCount(), templateRows + 5);
    EXPECT_EQ(MainKey("Yard", L"Project", L"RunMode"), L"1");
    // No recovery archive for a project that was closed cleanly.
    EXPECT_FALSE(fs::exists(Posix("err_bak_yard.zip")) || fs::exists(Posix("err_bak_Yard.zip")));

    // The project is open again at this point; opening it a second time is refused and does not
    // reload it.
    EXPECT_EQ(Control()->OpenProject(MainFileOf("Yard")), PROJECT_REFUSED);
    EXPECT_TRUE(Shown(L"不能打开已经打开的工程"));
}

// The single damage done to a closed project before it is opened, so that each message can be
// traced to one cause.
enum class Spoil {
    NoMainFile,
    NewerPlatform,
    NoDatabase,
    NoFloorDrawing,
    WrongCheckCode,
};

// The result separates two moments: PROJECT_REFUSED comes before the open project is touched,
// PROJECT_FAILED after it has been closed.
struct OpenRefusal
{
    const char* name;
    Spoil spoil;
    int result;
    const wchar_t* message;
};

class OpenProjectRefusal : public ProjectTest, public testing::WithParamInterface<OpenRefusal>
{
};

TEST_P(OpenProjectRefusal, ReportsAndKeepsTheOpenProject)
{
    const OpenRefusal& c = GetParam();
    // "Spoilt" is made and closed first; "Current" then stays open as the witness for what a
    // refusal leaves alone.
    CreateProject("Spoilt");
    Control()->CloseCurProject();
    CreateProject("Current");

    const CString mainFile = MainFileOf("Spoilt");
    switch (c.spoil) {
    case Spoil::NoMainFile:
        fs::remove(Posix("Spoilt/Spoilt.mvp"));
        break;
    case Spoil::NewerPlatform:
        // New projects carry 2010 here, so 2012 marks this one as coming from a later platform.
        VqMfc::Fun::WriteIniFileInfo(L"Project", L"CADPT", L"2012", mainFile);
        break;
    case Spoil::NoDatabase:
        fs::remove(Posix("Spoilt/project.vqdb"));
        break;
    case Spoil::NoFloorDrawing:
        fs::remove(Posix("Spoilt") / MainKey("Spoilt", L"DwgInfo", L"DwgPath2").ToUtf8());
        break;
    case Spoil::WrongCheckCode:
        // The value has the shape of a digest, so it is the comparison that fails and not the
        // reading of the key.
        VqMfc::Fun::WriteIniFileInfo(L"Project", L"PWD", L"0123456789abcdef0123456789abcdef", mainFile);
        break;
    }
    EXPECT_EQ(Control()->OpenProject(mainFile), c.result);
    EXPECT_TRUE(Shown(c.message)) << c.name;
    if (c.result == PROJECT_REFUSED) {
        // A refusal happens before anything changes: the open project stays open.
        EXPECT_TRUE(ProjectFolder::IsSame(Control()->GetProjectPath(), Win("Current")));
    } else {
        // These failures show only once the switch to the other project has begun; "Current" is
        // closed by then and is not reopened.
        EXPECT_TRUE(Control()->GetProjectPath().IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spoilt, OpenProjectRefusal,
    testing::Values(
        OpenRefusal{"NoMainFile", Spoil::NoMainFile, PROJECT_REFUSED, L"请指定正确的工程!"},
        OpenRefusal{"NewerPlatform", Spoil::NewerPlatform, PROJECT_REFUSED,
                    L"高版本CAD平台Morvane工程，不能在低版本CAD平台中打开"},
        OpenRefusal{"NoDatabase", Spoil::NoDatabase, PROJECT_FAILED, L"打开失败,发现主数据库文件缺失!"},
        OpenRefusal{"NoFloorDrawing", Spoil::NoFloorDrawing, PROJECT_FAILED, L"发现当前工程不完整!"},
        OpenRefusal{"WrongCheckCode", Spoil::WrongCheckCode, PROJECT_FAILED, L"工程信息验证失败!"}),
    [](const testing::TestParamInfo<OpenRefusal>& info) { return std::string(info.param.name); });

TEST_F(ProjectTest, SaveWritesTheRowsAndRefreshesTheCheckCode)
{
    CreateProject("Depot");
    const int floors = CAccessProject_FloorTable::GetRowCount();
    const int templateRows = CProjectComponentsOpr::GetRowCount();
    AddComponents(12);
    ASSERT_EQ(Control()->SaveProject(), 1);
    EXPECT_EQ(MainKey("Depot", L"Project", L"RunMode"), L"1");
    // The check code is the digest of "floors|components|". With 4 floors and 10 template rows,
    // for example, the 12 added rows make it the digest of "4|22|". A save that left the old code
    // behind would still hold the one for "4|10|".
    EXPECT_EQ(MainKey("Depot", L"Project", L"PWD"),
              VQDataEncodeFun::VQMD5::GetMD5Text(FormatString(L"%d|%d|", floors, templateRows + 12)));
    EXPECT_TRUE(fs::exists(Posix("Depot/project.bak"))) << "the first sound save backs the database up";
}

TEST_F(ProjectTest, SaveThatCannotWriteTheMainFileReportsFailure)
{
    CreateProject("Locked");
    const fs::path mainFile = Posix("Locked/Locked.mvp");
    const fs::path aside = Posix("Locked.mvp.aside");
    fs::rename(mainFile, aside);
    // A folder bearing the main file's name makes writing fail without depending on permissions,
    // which a privileged user would bypass.
    fs::create_directory(mainFile);
    EXPECT_EQ(Control()->SaveProject(), 0);
    EXPECT_TRUE(Shown(L"写入主文件出错!"));
    // Removing works only while the folder is empty; a file left in it by the failed save would
    // make this call throw.
    fs::remove(mainFile);
    fs::rename(aside, mainFile);
    // The session goes on and the next save works.
    EXPECT_EQ(Control()->SaveProject(), 1);
}

TEST_F(ProjectTest, SaveWithoutAProjectSavesNothing)
{
    EXPECT_EQ(Control()->SaveProject(), 0);
}

TEST_F(ProjectTest, SaveAsCopiesTheProjectAsAClosedProjectOfTheChosenPlatform)
{
    CreateProject("Mill");
    AddComponents(3);
    Ui().ExpectFileDialog(Win("copies/Mill2") + L".mvp");
    ASSERT_EQ(Control()->SaveProjectAs(), PROJECT_DONE);
    const fs::path copy = Posix("copies/Mill2");
    ASSERT_TRUE(fs::exists(copy / "project.vqdb"));
    // The copy keeps the original's main file name and is marked closed and converted.
    CString runMode;
    CString platform;
    // MainFileOf would look for "Mill2.mvp", after the folder's name, but the copy keeps
    // "Mill.mvp", so the path is spelled out.
    VqMfc::Fun::ReadIniFileInfo(L"Project", L"RunMode", runMode, Win("copies/Mill2/Mill.mvp"));
    VqMfc::Fun::ReadIniFileInfo(L"Project", L"CADPT", platform, Win("copies/Mill2/Mill.mvp"));
    EXPECT_EQ(runMode, L"0");
    EXPECT_EQ(platform, L"2008");
    // kDHL_1800 is the drawing format of AutoCAD 2007 to 2009. The drawings must really be
    // converted, as the platform key alone would leave files that a 2008 host cannot read.
    EXPECT_EQ(DrawingVersion(copy / MainKey("Mill", L"DwgInfo", L"DwgPath1").ToUtf8()), AcDb::kDHL_1800);
    // The open project is untouched.
    EXPECT_TRUE(ProjectFolder::IsSame(Control()->GetProjectPath(), Win("Mill")));
    EXPECT_EQ(MainKey("Mill", L"Project", L"CADPT"), L"2010");
    EXPECT_NE(DrawingVersion(Posix("Mill") / MainKey("Mill", L"DwgInfo", L"DwgPath1").ToUtf8()),
              AcDb::kDHL_1800);
}

// The copy appears in its folder only when complete: a failure leaves no copy and no part of one, and
// the open project goes on as it was.
TEST_F(ProjectTest, SaveAsThatCannotCopyLeavesNothingAndReportsFailure)
{
    CreateProject("Mill");
    AddComponents(3);
    fs::create_directories(Posix("copies"));
    std::ofstream(Posix("Mill/notes.txt")) << "kept by another program";
    // Share mode 0 denies every other opening of the file while the handle lives, so the copy hits
    // a file it cannot read. Closing the handle afterwards frees the folder for the save that
    // follows.
    HANDLE writer = CreateFileW(Win("Mill/notes.txt"), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    Ui().ExpectFileDialog(Win("copies/Mill2") + L".mvp");
    EXPECT_EQ(Control()->SaveProjectAs(), PROJECT_REFUSED);
    CloseHandle(writer);
    EXPECT_TRUE(Shown(L"工程另存为出错!"));
    EXPECT_FALSE(fs::exists(Posix("copies/Mill2")));
    // The parent must be empty too, since a staging folder left beside the target would be a part
    // of the copy.
    EXPECT_TRUE(fs::is_empty(Posix("copies")));
    EXPECT_TRUE(ProjectFolder::IsSame(Control()->GetProjectPath(), Win("Mill")));
    EXPECT_EQ(MainKey("Mill", L"Project", L"CADPT"), L"2010");
    EXPECT_EQ(Control()->SaveProject(), 1);
    EXPECT_GE(CProjectComponentsOpr::GetRowCount(), 3);
}

TEST_F(ProjectTest, SaveAsIntoAFolderWithoutAProjectKeepsItsFiles)
{
    CreateProject("Mill");
    // The target exists and already has a Log folder with a file of its own, so the copy has to be
    // merged into it and cannot simply take its place.
    fs::create_directories(Posix("copies/Mill2/Log"));
    std::ofstream(Posix("copies/Mill2/readme.txt")) << "mine";
    std::ofstream(Posix("copies/Mill2/Log/old.log")) << "old";
    Ui().ExpectFileDialog(Win("copies/Mill2") + L".mvp");
    ASSERT_EQ(Control()->SaveProjectAs(), PROJECT_DONE);
    const fs::path copy = Posix("copies/Mill2");
    std::ifstream readme(copy / "readme.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(readme), {}), "mine");
    EXPECT_TRUE(fs::exists(copy / "Log" / "old.log"));
    EXPECT_TRUE(fs::exists(copy / "project.vqdb"));
    CString runMode;
    VqMfc::Fun::ReadIniFileInfo(L"Project", L"RunMode", runMode, Win("copies/Mill2/Mill.mvp"));
    EXPECT_EQ(runMode, L"0");
    // Each listed drawing is checked here, because a conversion that stopped after the first one
    // would pass the test above.
    for (int i = 1; i <= _wtoi(MainKey("Mill", L"DwgInfo", L"DwgNum")); ++i) {
        const CString name = MainKey("Mill", L"DwgInfo", FormatString(L"DwgPath%d", i));
        EXPECT_EQ(DrawingVersion(copy / name.ToUtf8()), AcDb::kDHL_1800) << name.ToUtf8();
    }
    // Only the copy itself is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(Posix("copies")), fs::directory_iterator()), 1);
}

// A folder that already lies beside the target before the copy starts. kept says whether its
// content must survive.
struct LeftoverCase
{
    const char* name;
    const char* folder; // below copies/; null: the first staging name of copies/Mill2
    const char* markedFor; // the target its marker names, below the test folder; null: no marker
    bool kept;
};

class SaveAsBesideALeftover : public ProjectTest, public testing::WithParamInterface<LeftoverCase>
{
};

// Only a copy of the same target that was cut short is cleared; any other folder is somebody's.
TEST_P(SaveAsBesideALeftover, ClearsOnlyItsOwnCutShortCopy)
{
    const LeftoverCase& c = GetParam();
    CreateProject("Mill");
    fs::create_directories(Posix("copies"));
    // Index 0 gives the staging name that is tried first. When a folder that has to be kept
    // occupies it, the copy must be staged elsewhere and still succeed.
    const CString staging = ProjectFolder::CopyStagingFolder(Win("copies/Mill2"), 0);
    const CString leftover = c.folder ? Win(std::string("copies/") + c.folder) : staging;
    const fs::path leftoverPath = mvplatform::ToPosixPath(leftover);
    fs::create_directories(leftoverPath);
    std::ofstream(leftoverPath / "mine.txt") << "mine";
    // Leaves the same marker that an interrupted copy leaves: a small ini file in the staging
    // folder that names the target it was meant for.
    if (c.markedFor) {
        VqMfc::Fun::WriteIniFileInfo(L"Copy", L"Target", Win(c.markedFor),
                                     leftover + L"\\" + ProjectFolder::kCopyStagingMarker);
    }

    Ui().ExpectFileDialog(Win("copies/Mill2") + L".mvp");
    ASSERT_EQ(Control()->SaveProjectAs(), PROJECT_DONE);
    const fs::path copy = Posix("copies/Mill2");
    EXPECT_TRUE(fs::exists(copy / "project.vqdb"));
    // Neither the leftover's content nor the marker may travel into the finished copy.
    EXPECT_FALSE(fs::exists(copy / "mine.txt"));
    EXPECT_FALSE(fs::exists(copy / CString(ProjectFolder::kCopyStagingMarker).ToUtf8()));
    // If the leftover is kept, copies/ holds it and Mill2, two entries; if it is cleared, Mill2 is
    // the only one.
    EXPECT_EQ(fs::exists(leftoverPath / "mine.txt"), c.kept);
    // Nothing of the copy's own staging stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(Posix("copies")), fs::directory_iterator()), c.kept ? 2 : 1);
}

// The last three rows use the same folder name and differ only in the marker. No marker or another
// target means hands off; only a marker for copies/Mill2 permits deletion, so the name alone never
// decides.
INSTANTIATE_TEST_SUITE_P(
    Leftovers, SaveAsBesideALeftover,
    testing::Values(LeftoverCase{"UserFolderOfTheOldStagingName", "Mill2.~saving", nullptr, true},
                    LeftoverCase{"UserFolderOfTheStagingName", nullptr, nullptr, true},
                    LeftoverCase{"CopyOfAnotherTargetCutShort", nullptr, "copies/Other", true},
                    LeftoverCase{"CopyOfThisTargetCutShort", nullptr, "copies/Mill2", false}),
    [](const testing::TestParamInfo<LeftoverCase>& info) { return std::string(info.param.name); });

// A target picked in the file dialog, extension included, which has to be refused. Either message
// satisfies the test where dialogMessage is given.
struct SaveAsRefusal
{
    const char* name;
    const char* target; // relative to the test folder; "Mill" is the open project
    const wchar_t* message;
    // The file dialog may already refuse an existing folder with its own clash text.
    const wchar_t* dialogMessage = nullptr;
};

class SaveAsTargetRefusal : public ProjectTest, public testing::WithParamInterface<SaveAsRefusal>
{
};

TEST_P(SaveAsTargetRefusal, NeverWritesIntoAProject)
{
    const SaveAsRefusal& c = GetParam();
    // "Other" is closed so that the "AnotherProject" row aims at a project that is not in use; it
    // must be spared nevertheless.
    CreateProject("Other");
    Control()->CloseCurProject();
    CreateProject("Mill");
    Ui().ExpectFileDialog(Win(c.target));
    EXPECT_EQ(Control()->SaveProjectAs(), PROJECT_REFUSED);
    EXPECT_TRUE(Shown(c.message) || (c.dialogMessage && Shown(c.dialogMessage))) << c.name;
    EXPECT_EQ(MainKey("Mill", L"Project", L"CADPT"), L"2010");
    EXPECT_EQ(MainKey("Other", L"Project", L"RunMode"), L"0");
    // A copy keeps the original's main file name, so Mill.mvp inside "Other" would betray a copy
    // written into that project.
    EXPECT_FALSE(fs::exists(Posix("Other/Mill.mvp")));
}

// The target folder is the picked path without its extension: "Mill/sub/x.mvp" means the folder
// Mill/sub/x, which lies inside the open project and would make the copy contain itself.
INSTANTIATE_TEST_SUITE_P(
    Targets, SaveAsTargetRefusal,
    testing::Values(SaveAsRefusal{"Itself", "Mill.mvp", L"不能另存在当前工程的位置上!",
                                  L"指定工程名称与现有文件夹重名，请重新指定名称。"},
                    SaveAsRefusal{"ItselfOtherCase", "MILL.mvp", L"不能另存在当前工程的位置上!",
                                  L"指定工程名称与现有文件夹重名，请重新指定名称。"},
                    SaveAsRefusal{"Inside", "Mill/sub/x.mvp", L"指定工程文件夹名与目录下文件重名!"},
                    SaveAsRefusal{"AnotherProject", "Other.mvp",
                                  L"指定工程名称与现有文件夹重名，请重新指定名称。"}),
    [](const testing::TestParamInfo<SaveAsRefusal>& info) { return std::string(info.param.name); });

TEST_F(ProjectTest, ExportWritesAnArchiveThatOpensAsAClosedProject)
{
    CreateProject("Barn");
    const int templateRows = CProjectComponentsOpr::GetRowCount();
    AddComponents(4);
    ASSERT_EQ(Control()->ExportProjectMode(Win("out/Barn.zip")), 1);
    ASSERT_TRUE(fs::exists(Posix("out/Barn.zip")));
    EXPECT_EQ(MainKey("Barn", L"Project", L"RunMode"), L"1") << "the open project stays open";
    // The original is closed first, so the counts below can only come from the unpacked project.
    Control()->CloseCurProject();

    ASSERT_TRUE(CZipFileManager::ExtractZipFile(Win("out/Barn.zip"), Win("unpacked/Barn")));
    EXPECT_EQ(MainKey("unpacked/Barn", L"Project", L"RunMode"), L"0");
    ASSERT_EQ(Control()->OpenProject(MainFileOf("unpacked/Barn")), PROJECT_DONE);
    EXPECT_EQ(CProjectComponentsOpr::GetRowCount(), templateRows + 4);
    // If the archive carried RunMode 1, opening the unpacked project would look like recovery
    // after a killed session, and this backup message would appear.
    EXPECT_FALSE(Shown(L"由于工程异常退出，将默认备份为:" + Win("unpacked/err_bak_barn.zip")));
}

struct ExportRefusal
{
    const char* name;
    const char* archive;
    const wchar_t* message;
};

class ExportTargetRefusal : public ProjectTest, public testing::WithParamInterface<ExportRefusal>
{
};

TEST_P(ExportTargetRefusal, WritesNoArchive)
{
    const ExportRefusal& c = GetParam();
    CreateProject("Barn");
    EXPECT_EQ(Control()->ExportProjectMode(Win(c.archive)), 0);
    EXPECT_TRUE(Shown(c.message)) << c.name;
    EXPECT_FALSE(fs::exists(Posix(c.archive)));
}

// "Barn.zip" lies beside the project, yet without its extension it names the project folder itself
// and is refused as such. "Barn/../Barn/b.zip" is resolved first and found to be inside.
INSTANTIATE_TEST_SUITE_P(
    Archives, ExportTargetRefusal,
    testing::Values(ExportRefusal{"Inside", "Barn/Barn.zip", L"指定工程文件夹名与目录下文件重名!"},
                    ExportRefusal{"InsideOtherCase", "BARN/deep/b.zip", L"指定工程文件夹名与目录下文件重名!"},
                    ExportRefusal{"InsideThroughItsParent", "Barn/../Barn/b.zip", L"指定工程文件夹名与目录下文件重名!"},
                    ExportRefusal{"TheFolderItself", "Barn.zip", L"不能另存在当前工程的位置上!"}),
    [](const testing::TestParamInfo<ExportRefusal>& info) { return std::string(info.param.name); });

// A path that only passes through the project folder on its way elsewhere leads outside it.
TEST_F(ProjectTest, ExportBesideTheProjectThroughItsFolderIsWritten)
{
    CreateProject("Barn");
    // The path resolves to "Barn2.zip" in the parent folder. Comparing the unresolved text would
    // see the "Barn/" at its start and refuse it wrongly.
    EXPECT_EQ(Control()->ExportProjectMode(Win("Barn/../Barn2.zip")), 1);
    EXPECT_FALSE(Shown(L"指定工程文件夹名与目录下文件重名!"));
    EXPECT_TRUE(fs::exists(Posix("Barn2.zip")));
}

TEST_F(ProjectTest, ExportWithoutAProjectWritesNothing)
{
    EXPECT_EQ(Control()->ExportProjectMode(Win("none.zip")), 0);
    EXPECT_FALSE(fs::exists(Posix("none.zip")));
}

} // namespace

namespace {

TEST_F(ProjectTest, AMainFileWithoutPasswordKeyOpensAndSaves)
{
    CreateProject("Bare");
    Control()->CloseCurProject();
    // A hand-made main file may lack the key altogether: that is a project without password.
    std::ifstream in(Posix("Bare/Bare.mvp"));
    std::string text;
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 can match only at the start of the line, so this drops the
        // ProjectPWD line and keeps lines that merely contain the word.
        if (line.rfind("ProjectPWD", 0) != 0)
            text += line + "\n";
    }
    // The reader is closed before the same file is truncated and written again.
    in.close();
    std::ofstream(Posix("Bare/Bare.mvp"), std::ios::trunc) << text;

    ASSERT_EQ(Control()->OpenProject(MainFileOf("Bare")), PROJECT_DONE);
    EXPECT_EQ(Control()->SaveProject(), 1);
}

// archive stands for both effects of agreeing: the backup is written and the main file moves to
// the current platform.
struct PlatformCase
{
    const char* name;
    int answer;
    int result;
    bool archive;
};

class OlderPlatformProject : public ProjectTest, public testing::WithParamInterface<PlatformCase>
{
};

TEST_P(OlderPlatformProject, IsBackedUpBeforeItMoves)
{
    const PlatformCase& c = GetParam();
    CreateProject("Old");
    Control()->CloseCurProject();
    // The project was made as 2010; setting the key back to 2008 is enough to make it count as
    // older, without converting its drawings.
    VqMfc::Fun::WriteIniFileInfo(L"Project", L"CADPT", L"2008", MainFileOf("Old"));
    Ui().ExpectMessageBox(c.answer);
    EXPECT_EQ(Control()->OpenProject(MainFileOf("Old")), c.result);
    EXPECT_EQ(fs::exists(Posix("bak_For2008_old.zip")) || fs::exists(Posix("bak_For2008_Old.zip")),
              c.archive);
    // After "No" the key must still read 2008, so that the question comes again at the next
    // opening and no project moves without its backup.
    EXPECT_EQ(MainKey("Old", L"Project", L"CADPT"), c.archive ? L"2010" : L"2008");
}

INSTANTIATE_TEST_SUITE_P(Answers, OlderPlatformProject,
                         testing::Values(PlatformCase{"Yes", IDYES, PROJECT_DONE, true},
                                         PlatformCase{"No", IDNO, PROJECT_FAILED, false}),
                         [](const testing::TestParamInfo<PlatformCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ProjectTest, OpenDeletesOnlyTheHostsLeftovers)
{
    CreateProject("Tidy");
    Control()->CloseCurProject();
    const fs::path folder = Posix("Tidy");
    std::ofstream(folder / "acad1234.sv$") << "autosave";
    std::ofstream(folder / "acad.dwl") << "lock";
    std::ofstream(folder / "acad_notes.txt") << "the user's own";
    std::ofstream(folder / "acad9.tmp") << "kept on purpose";
    // Without write permission the file is read-only. It fits the host's naming just as the two
    // deleted files do, yet it has to survive.
    fs::permissions(folder / "acad9.tmp",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    ASSERT_EQ(Control()->OpenProject(MainFileOf("Tidy")), PROJECT_DONE);
    EXPECT_FALSE(fs::exists(folder / "acad1234.sv$"));
    EXPECT_FALSE(fs::exists(folder / "acad.dwl"));
    EXPECT_TRUE(fs::exists(folder / "acad_notes.txt"));
    EXPECT_TRUE(fs::exists(folder / "acad9.tmp"));
}

TEST_F(ProjectTest, AKilledSessionWithAStaleCheckCodeStillOpens)
{
    CreateProject("Stale");
    AddComponents(3);
    // The rows reached the database but the session died before the check code followed them.
    CConnectManager::Instance()->GetConnectCtrl(0)->Execute(L"DELETE FROM Components WHERE comname = 'KZ-0'");
    // Drops the connection without CloseCurProject, which leaves RunMode at 1 just as a killed
    // process would. The following assertion makes sure of that, since a clean close would test
    // something else.
    Control()->ClearConnectProjectInfo();
    ASSERT_EQ(MainKey("Stale", L"Project", L"RunMode"), L"1");

    ASSERT_EQ(Control()->OpenProject(MainFileOf("Stale")), PROJECT_DONE);
    EXPECT_FALSE(Shown(L"工程信息验证失败!"));
    // Opening has made the code anew from the rows now in the database, so the next opening finds
    // a match.
    EXPECT_EQ(MainKey("Stale", L"Project", L"PWD"), VQDataEncodeFun::VQMD5::GetMD5Text(FormatString(
                                                        L"%d|%d|", CAccessProject_FloorTable::GetRowCount(),
                                                        CProjectComponentsOpr::GetRowCount())));
}

} // namespace

namespace {

enum class Operation {
    New,
    NewByDialog,
    Open,
};

// Adds the drawer bar whose dialog holds the flag that blocks project changes. TearDown sets the
// flag back to 1 while the bar still exists and destroys the bar last; the null check covers a
// SetUp that stopped before the bar was there.
class EditingDialogOpen : public ProjectTest, public testing::WithParamInterface<Operation>
{
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        CreateDrawerDockBar();
    }
    void TearDown() override
    {
        if (CMorvane_Control* drawer = GetDrawerDockBar())
            drawer->GetDrawerDialog().SetIsCanChangeFloor(1);
        ProjectTest::TearDown();
        DestroyDrawerDockBar();
    }
};

std::string OperationName(const testing::TestParamInfo<Operation>& info)
{
    switch (info.param) {
    case Operation::New:
        return "New";
    case Operation::NewByDialog:
        return "NewByDialog";
    case Operation::Open:
        return "Open";
    }
    return "Unknown";
}

TEST_P(EditingDialogOpen, HoldsProjectChangesOff)
{
    CreateProject("Busy");
    Control()->CloseCurProject();
    // 0 is the state in which an editing dialog is open and the floor may not change.
    GetDrawerDockBar()->GetDrawerDialog().SetIsCanChangeFloor(0);
    int result = -1;
    switch (GetParam()) {
    case Operation::New:
        result = Control()->NewProject(Win("Another"));
        break;
    case Operation::NewByDialog:
        // A cancelled file dialog would be refused as well, so for this operation it is the
        // message checked below that proves the flag was the cause.
        result = Control()->NewProjectByDialog();
        break;
    case Operation::Open:
        result = Control()->OpenProject(MainFileOf("Busy"));
        break;
    }
    EXPECT_EQ(result, PROJECT_REFUSED);
    EXPECT_TRUE(Shown(L"请先关闭编辑对话框后，再执行此操作！"));
    EXPECT_TRUE(Control()->GetProjectPath().IsEmpty());
    EXPECT_FALSE(fs::exists(Posix("Another")));
}

INSTANTIATE_TEST_SUITE_P(Operations, EditingDialogOpen,
                         testing::Values(Operation::New, Operation::NewByDialog, Operation::Open),
                         OperationName);

} // namespace

namespace {

TEST_F(ProjectTest, AFloorDrawingNameFromTheTemplateCannotLeaveTheFolder)
{
    const CString templateDb = VqMfc::Fun::GetSysDataPath() + L"\\SysData\\project.vqdb";
    {
        // The inner scope closes this connection before NewProject uses the template database.
        CConnectBase template_(templateDb);
        ASSERT_TRUE(template_.IsOpen());
        ASSERT_TRUE(template_.Execute(L"UPDATE Floor SET filename = ? WHERE id = (SELECT MIN(id) FROM Floor)",
                                      {L"..\\escaped.dwg"}));
    }
    // Seen from "inner/Evil", the name "..\escaped.dwg" leads to "inner/escaped.dwg"; that file
    // must not appear, and the half-made project has to be removed.
    EXPECT_EQ(Control()->NewProject(Win("inner/Evil")), PROJECT_FAILED);
    EXPECT_TRUE(Shown(L"工程文件夹不完整,请重新安装" + CSoftShowTextInfoOpr::GetSimSoftName()));
    EXPECT_FALSE(fs::exists(Posix("inner/escaped.dwg")));
    EXPECT_FALSE(fs::exists(Posix("inner/Evil/project.vqdb")));
    EXPECT_TRUE(Control()->GetProjectPath().IsEmpty());
}

} // namespace

namespace {

// A drawing name planted in one of the two places a project keeps such names, so that both readers
// are covered.
struct BadNameCase
{
    const char* name;
    const wchar_t* drawing;
    bool inMainFile; // the main file's drawing list, otherwise the floor table
};

class ProjectWithABadDrawingName : public ProjectTest, public testing::WithParamInterface<BadNameCase>
{
};

// A drawing name read from a project never leads out of its folder: the project is refused as damaged.
TEST_P(ProjectWithABadDrawingName, IsRefusedAsDamaged)
{
    const BadNameCase& c = GetParam();
    CreateProject("inner/Shared");
    Control()->CloseCurProject();
    // Two levels above "inner/Shared" is the test folder, so "../../victim.dwg" points at exactly
    // this file.
    std::ofstream(Posix("victim.dwg")) << "not the project's";
    if (c.inMainFile) {
        VqMfc::Fun::WriteIniFileInfo(L"DwgInfo", L"DwgPath1", c.drawing, MainFileOf("inner/Shared"));
    } else {
        CConnectBase db(Win("inner/Shared/project.vqdb"));
        ASSERT_TRUE(db.Execute(L"UPDATE Floor SET filename = ? WHERE id = (SELECT MIN(id) FROM Floor)",
                               {CString(c.drawing)}));
    }
    // Marks the project as left by a killed session, so the names have to be checked on that way
    // of opening too.
    VqMfc::Fun::WriteIniFileInfo(L"Project", L"RunMode", L"1", MainFileOf("inner/Shared"));

    EXPECT_EQ(Control()->OpenProject(MainFileOf("inner/Shared")), PROJECT_FAILED);
    EXPECT_TRUE(Shown(CString(L"工程已损坏，楼层图纸文件名无效:") + c.drawing)) << c.name;
    EXPECT_TRUE(Control()->GetProjectPath().IsEmpty());
    std::ifstream victim(Posix("victim.dwg"));
    // The unchanged text shows that the outside file was neither overwritten nor removed.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "not the project's");
}

// Both kinds of separator, a subfolder, a drive prefix, an absolute path and a line break within
// the name are refused alike.
INSTANTIATE_TEST_SUITE_P(
    Names, ProjectWithABadDrawingName,
    testing::Values(BadNameCase{"FloorTableParentPath", L"../../victim.dwg", false},
                    BadNameCase{"FloorTableBackslashParentPath", L"..\\..\\victim.dwg", false},
                    BadNameCase{"FloorTableSubfolder", L"sub\\x.dwg", false},
                    BadNameCase{"FloorTableDrive", L"C:victim.dwg", false},
                    BadNameCase{"FloorTableControlCharacter", L"1F\n.dwg", false},
                    BadNameCase{"MainFileParentPath", L"../../victim.dwg", true},
                    BadNameCase{"MainFileAbsolutePath", L"/victim.dwg", true}),
    [](const testing::TestParamInfo<BadNameCase>& info) { return std::string(info.param.name); });

// Saves fail once the project folder is gone, and nothing writes it back: no stub project appears.
TEST_F(ProjectTest, ADeletedProjectFolderIsNotMadeAgain)
{
    CreateProject("Gone");
    fs::remove_all(Posix("Gone"));
    EXPECT_EQ(Control()->SaveProject(), 0);
    EXPECT_EQ(Control()->AutoSaveProject(), 0);
    // The error log lies in the project folder while a project is open, so each way of logging is
    // tried as well: either could bring the folder back.
    VQERROR::PrintInfo(L"after the folder went", 0);
    VqCls::oth::CErrLog::Instance()->PrintCmdMsg(L"after the folder went");
    Control()->CloseCurProject();
    EXPECT_FALSE(fs::exists(Posix("Gone")));
}

// While a project is open its folder holds the error log; once it is closed the log is the host's again,
// so what the session writes later is neither put into a closed project nor lost with its folder.
TEST_F(ProjectTest, TheErrorLogFollowsTheOpenProjectAndReturnsToTheHostsOnClose)
{
    // Reads the whole file as bytes. A file that cannot be opened gives an empty content and so
    // false, which lets a missing log fail the expectation.
    auto logged = [](const CString& path, const std::string& text) {
        std::ifstream in(mvplatform::ToPosixPath(path), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return content.find(text) != std::string::npos;
    };
    VqCls::oth::CErrLog* log = VqCls::oth::CErrLog::Instance();
    // Taken before a project is open, as this is the path the log must return to.
    const CString hostLog = log->GetErrorLogPath();
    CreateProject("Logged");
    VQERROR::PrintInfo(L"while open", 0);
    const CString projectLog = log->GetErrorLogPath();
    EXPECT_TRUE(logged(projectLog, "while open"));
    EXPECT_NE(projectLog, hostLog);
    ASSERT_EQ(Control()->CloseCurProject(), 1);
    // The folder is removed before the next message, so a log still pointing there would either
    // recreate the folder or lose the text.
    fs::remove_all(Posix("Logged"));
    VQERROR::PrintInfo(L"after the close", 0);
    EXPECT_EQ(log->GetErrorLogPath(), hostLog);
    EXPECT_TRUE(logged(hostLog, "after the close"));
    EXPECT_FALSE(fs::exists(Posix("Logged")));
}

// With edited false the main file is written back unchanged and passwordLine is ignored. With
// edited true, a null line removes the key while "ProjectPWD=" keeps it with an empty value.
struct TamperCase
{
    const char* name;
    bool edited;
    const char* passwordLine; // replaces the ProjectPWD line when edited; null leaves it out
    bool opens;
};

class KilledProtectedProject : public ProjectTest, public testing::WithParamInterface<TamperCase>
{
};

// After a killed session the check code is refreshed only when it was made with the password digest
// the main file holds: one removed or replaced by hand is found out.
TEST_P(KilledProtectedProject, KeepsItsPassword)
{
    const TamperCase& c = GetParam();
    SetConfig(L"Debug", L"bCheckAccessPWD", L"1");
    CreateProject("Vault");
    AddComponents(3);
    Control()->WriteMainFileInfo(L"Project", L"ProjectPWD", VQDataEncodeFun::VQMD5::GetMD5Text(L"Secret"));
    // The code now covers the password digest as well as the row counts, which is what lets a
    // later change of the digest be noticed.
    ASSERT_EQ(Control()->UpdateProjectPWDCode(), 1);
    // Rows reached the database after the code was made, and the session was killed.
    CConnectManager::Instance()->GetConnectCtrl(0)->Execute(L"DELETE FROM Components WHERE comname = 'KZ-0'");
    Control()->ClearConnectProjectInfo();
    ASSERT_EQ(MainKey("Vault", L"Project", L"RunMode"), L"1");
    std::ifstream in(Posix("Vault/Vault.mvp"));
    std::string text;
    std::string line;
    while (std::getline(in, line)) {
        // Lines other than the password line are copied as they are, so RunMode stays 1 and the
        // stale check code stays in place.
        if (!c.edited || line.rfind("ProjectPWD", 0) != 0)
            text += line + "\n";
        else if (c.passwordLine)
            text += std::string(c.passwordLine) + "\n";
    }
    in.close();
    std::ofstream(Posix("Vault/Vault.mvp"), std::ios::trunc) << text;

    // Only the untouched project gets a reply to the password question; the edited ones are
    // expected to fail the check instead.
    if (c.opens)
        Ui().ExpectDialog(IDD_DIALOG_PROJECT_PWD, IDOK, {{IDC_EDIT_PROJECT_PWD, L"Secret"}});
    EXPECT_EQ(Control()->OpenProject(MainFileOf("Vault")), c.opens ? PROJECT_DONE : PROJECT_FAILED) << c.name;
    EXPECT_EQ(Shown(L"工程信息验证失败!"), !c.opens);
}

// In all four rows the check code is stale because of the deleted component. "Untouched" shows
// that this alone is forgiven after a killed session, and the other rows that a changed digest is
// not, whether the key is missing, empty or filled with another value.
INSTANTIATE_TEST_SUITE_P(
    Edits, KilledProtectedProject,
    testing::Values(TamperCase{"Untouched", false, nullptr, true},
                    TamperCase{"PasswordRemoved", true, nullptr, false},
                    TamperCase{"PasswordEmptied", true, "ProjectPWD=", false},
                    TamperCase{"PasswordReplaced", true, "ProjectPWD=0123456789abcdef0123456789abcdef", false}),
    [](const testing::TestParamInfo<TamperCase>& info) { return std::string(info.param.name); });

} // namespace
