/*
 * Checks that a project's floor drawings reach the format of a chosen CAD platform by three
 * routes: converting a finished copy in place, converting while the open project is copied, and
 * going through the dialog. CreateProject builds a real project in the test's folder, the product
 * calls run on it, and the results are read back from disk through DrawingVersion and the keys of
 * the main file. Win and Posix name the same place, once for the product calls and once for
 * std::filesystem. Each route is also held to what it must leave alone, such as the open project's
 * platform, drawings that are no floors, and files the user already had.
 */
#include "ProjectFixture.h"
#include "support/CaseName.h"

#include "project/DialogSaveLowVersion.h"
#include "project/ProjectFolder.h"

#include "arx/Arx.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "win32/Files.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Pairs a platform with the drawing format it must produce. The format does not rise with the
// year: 2008 and 2010 both expect kDHL_1800, while 2014 expects kDHL_1014.
struct VersionCase
{
    const char* name;
    // Passed to the conversion and later compared with the CADPT key read from the copy, so the
    // text must match exactly.
    const wchar_t* version;
    int format;
};

class SaveToLowerVersion : public ProjectTest, public testing::WithParamInterface<VersionCase>
{
};

TEST_P(SaveToLowerVersion, RecordsTheFormatInEveryFloorDrawing)
{
    const VersionCase& c = GetParam();
    CreateProject("Source");
    // The function under test converts a folder that already holds a copy, so without this copy
    // nothing below has a meaning.
    ASSERT_EQ(Control()->CopyProjectTo(Win("Copy")), 1);
    // A drawing that is no floor of the project stays as it was copied.
    fs::copy_file(Posix("Source/AllFloor.Dwg"), Posix("Copy/Stray.dwg"));
    // Measured rather than assumed, so the check at the end holds whatever format the project's
    // own drawings are created in.
    const int before = DrawingVersion(Posix("Copy/Stray.dwg"));

    EXPECT_EQ(SaveProjectAsLowVersion(c.version, Win("Copy") + L"\\"), 1);
    CUIntArray floors;
    // The ids come from the open project's floor table. The copy keeps the same file names, so
    // each name can be looked up below Copy.
    ASSERT_TRUE(CAccessProject_FloorTable::GetFloorIdAry(floors));
    for (INT_PTR i = 0; i < floors.GetSize(); ++i) {
        CString name;
        ASSERT_TRUE(CAccessProject_FloorTable::GetFloorDwgName(static_cast<int>(floors[i]), name));
        EXPECT_EQ(DrawingVersion(Posix("Copy") / name.ToUtf8()), c.format) << name.ToUtf8();
        // A leftover with this suffix would mean that the converted file was never moved into the
        // drawing's place.
        EXPECT_FALSE(fs::exists(Posix("Copy") / (name.ToUtf8() + ".temp")));
    }
    EXPECT_EQ(DrawingVersion(Posix("Copy/Stray.dwg")), before);
    CString platform;
    CString runMode;
    // The main file keeps the title of the project it was copied from, so it is Copy/Source.mvp
    // and not Copy/Copy.mvp.
    VqMfc::Fun::ReadIniFileInfo(L"Project", L"CADPT", platform, Win("Copy/Source.mvp"));
    VqMfc::Fun::ReadIniFileInfo(L"Project", L"RunMode", runMode, Win("Copy/Source.mvp"));
    EXPECT_EQ(platform, c.version);
    EXPECT_EQ(runMode, L"0");
    EXPECT_EQ(MainKey("Source", L"Project", L"CADPT"), L"2010") << "the open project keeps its platform";
}

// The save-as way: each floor drawing is written into the copy once, converted from the project's own file,
// and everything else is copied as it is.
TEST_P(SaveToLowerVersion, CopyingAsTheVersionConvertsTheFloorDrawingsAndCopiesTheRest)
{
    const VersionCase& c = GetParam();
    CreateProject("Source");
    fs::copy_file(Posix("Source/AllFloor.Dwg"), Posix("Source/Stray.dwg"));
    // A subfolder with a file in it makes the copy prove that it descends into folders and takes
    // files that are no drawings.
    fs::create_directories(Posix("Source/Log"));
    std::ofstream(Posix("Source/Log/notes.txt")) << "kept";
    const int strayVersion = DrawingVersion(Posix("Source/Stray.dwg"));
    AcApDocument* open = acDocManager->curDocument();
    // There may be no current document. The name is then empty, and the checks at the end are
    // skipped.
    const std::wstring openFile = open ? open->fileName() : L"";
    CUIntArray floors;
    ASSERT_TRUE(CAccessProject_FloorTable::GetFloorIdAry(floors));
    ASSERT_GT(floors.GetSize(), 0);
    // Recorded before the conversion, because afterwards a source drawing changed by mistake could
    // not be told from an untouched one.
    std::vector<std::pair<std::string, int>> sourceVersions;
    for (INT_PTR i = 0; i < floors.GetSize(); ++i) {
        CString name;
        ASSERT_TRUE(CAccessProject_FloorTable::GetFloorDwgName(static_cast<int>(floors[i]), name));
        sourceVersions.emplace_back(name.ToUtf8(), DrawingVersion(Posix("Source") / name.ToUtf8()));
    }
    fs::create_directories(Posix("Copy"));

    EXPECT_EQ(CopyProjectAsLowVersion(c.version, Win("Source") + L"\\", Win("Copy") + L"\\"), 1);
    // The list is taken after the copy and includes folders, so a working file the conversion left
    // in Source would be missing from Copy and fail the test.
    std::vector<std::string> sourceFiles;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Posix("Source")))
        sourceFiles.push_back(fs::relative(entry.path(), Posix("Source")).string());
    for (const std::string& file : sourceFiles)
        EXPECT_TRUE(fs::exists(Posix("Copy") / file)) << file;
    for (const auto& [name, version] : sourceVersions) {
        EXPECT_EQ(DrawingVersion(Posix("Copy") / name), c.format) << name;
        EXPECT_EQ(DrawingVersion(Posix("Source") / name), version) << name << " of the open project";
    }
    EXPECT_EQ(DrawingVersion(Posix("Copy/Stray.dwg")), strayVersion);
    EXPECT_EQ(MainKey("Source", L"Project", L"CADPT"), L"2010") << "the open project keeps its platform";
    CString platform;
    VqMfc::Fun::ReadIniFileInfo(L"Project", L"CADPT", platform, Win("Copy/Source.mvp"));
    EXPECT_EQ(platform, c.version);
    if (open != nullptr) {
        // The open drawing was read, not saved elsewhere: it still belongs to the project.
        EXPECT_EQ(std::wstring(open->fileName()), openFile);
        // The document and its database each carry a file name. A save under another name could
        // move the database's while the document still shows the old one, so both are checked.
        const ACHAR* databaseFile = nullptr;
        ASSERT_EQ(open->database()->getFilename(databaseFile), Acad::eOk);
        EXPECT_TRUE(ProjectFolder::IsSame(VqMfc::Fun::SplitFileDir(databaseFile), Win("Source")));
    }
}

// The created project is a 2010 one, so the cases name a platform below its own, the same one and
// one above it.
INSTANTIATE_TEST_SUITE_P(Versions, SaveToLowerVersion,
                         testing::Values(VersionCase{"Cad2008", L"2008", AcDb::kDHL_1800},
                                         VersionCase{"Cad2010", L"2010", AcDb::kDHL_1800},
                                         VersionCase{"Cad2014", L"2014", AcDb::kDHL_1014}),
                         mvtest::CaseName{});

// A drawing already in the wanted format is not written again.
TEST_F(ProjectTest, ConvertingAgainLeavesDrawingsInTheFormatAsTheyAre)
{
    CreateProject("Source");
    ASSERT_EQ(Control()->CopyProjectTo(Win("Copy")), 1);
    // Brings every floor drawing of the copy to the 2008 format first, which leaves the second
    // conversion nothing to do.
    ASSERT_EQ(SaveProjectAsLowVersion(L"2008", Win("Copy") + L"\\"), 1);
    CStringArray files;
    ListFloorDwgFiles(Win("Copy") + L"\\", files);
    ASSERT_GT(files.GetSize(), 0);
    // The inode tells whether a file was replaced: a new file moved over the old name has another
    // inode, even if its content is the same.
    const auto inodeOf = [](const CString& path) {
        struct stat st
        {
        };
        return ::stat(mvplatform::ToPosixPath(path).c_str(), &st) == 0 ? st.st_ino : 0;
    };
    std::vector<ino_t> before;
    for (INT_PTR i = 0; i < files.GetSize(); ++i)
        before.push_back(inodeOf(files[i]));
    // The result counts the drawings that end up in the format, including those that needed no
    // writing, so it equals the size of the list.
    EXPECT_EQ(ConvertFloorDwgs(L"2008", files), files.GetSize());
    for (INT_PTR i = 0; i < files.GetSize(); ++i)
        EXPECT_EQ(inodeOf(files[i]), before[static_cast<size_t>(i)]) << files[i].ToUtf8();
    // Another format is written.
    EXPECT_EQ(ConvertFloorDwgs(L"2014", files), files.GetSize());
    EXPECT_NE(inodeOf(files[0]), before[0]);
    EXPECT_EQ(DrawingVersion(mvplatform::ToPosixPath(files[0])), AcDb::kDHL_1014);
}

struct OpenDrawingCase
{
    const char* name;
    bool open; // the floor drawing is open in the host while it is converted
};

// Runs one conversion twice, with the drawing open in the host and with it lying on disk only,
// because the open one has a document whose file name must survive.
class ConvertingAFloorDrawing : public ProjectTest, public testing::WithParamInterface<OpenDrawingCase>
{
};

// A drawing converted where it lies stays that drawing: an open one is still on its own file afterwards,
// and its next save goes there, not to a file the conversion wrote on the way.
TEST_P(ConvertingAFloorDrawing, LeavesItOnItsOwnFile)
{
    const OpenDrawingCase& c = GetParam();
    CreateProject("Plant");
    CStringArray files;
    ListFloorDwgFiles(Win("Plant") + L"\\", files);
    ASSERT_GT(files.GetSize(), 0);
    const CString drawing = files[0];
    // Creating the project may leave documents open. With all of them closed, only the case's own
    // flag decides whether the drawing is open.
    while (acDocManager->documentCount() > 0)
        acDocManager->closeDocument(acDocManager->curDocument());
    AcApDocument* document = nullptr;
    if (c.open) {
        ASSERT_EQ(acDocManager->appContextOpenDocument(drawing), Acad::eOk);
        document = acDocManager->curDocument();
        ASSERT_NE(document, nullptr);
    }
    CStringArray one;
    one.Add(drawing);

    EXPECT_EQ(ConvertFloorDwgs(L"2014", one), 1);
    EXPECT_EQ(DrawingVersion(mvplatform::ToPosixPath(drawing)), AcDb::kDHL_1014);
    // Looks at the project folder itself, where a temporary file written beside the drawing would
    // lie.
    for (const fs::directory_entry& entry : fs::directory_iterator(Posix("Plant")))
        EXPECT_FALSE(mvplatform::IsTempNameBeside(entry.path().filename().string())) << entry.path();
    // The rest needs the document, which is null when the drawing was only on disk.
    if (!c.open)
        return;
    EXPECT_TRUE(ProjectFolder::IsSame(CString(document->fileName()), drawing));
    const ACHAR* databaseFile = nullptr;
    ASSERT_EQ(document->database()->getFilename(databaseFile), Acad::eOk);
    EXPECT_TRUE(ProjectFolder::IsSame(CString(databaseFile), drawing)) << CString(databaseFile).ToUtf8();
    // The user's next change and save reach the drawing's file.
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, document->database()->currentSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
    // Appending hands the line over to the database, so it is closed below but never deleted here.
    space->appendAcDbEntity(line);
    space->close();
    line->close();
    ASSERT_EQ(document->database()->save(), Acad::eOk);
    // No default drawing is built and no document is attached, as readDwgFile needs an empty
    // database to read into.
    AcDbDatabase saved(false, true);
    ASSERT_EQ(saved.readDwgFile(drawing, _SH_DENYNO), Acad::eOk);
    AcDbBlockTableRecord* savedSpace = nullptr;
    ASSERT_EQ(acdbOpenObject(savedSpace, saved.currentSpaceId(), AcDb::kForRead), Acad::eOk);
    // The single entity is the line added above. Had the save gone to another file, the count here
    // would be 0.
    EXPECT_EQ(savedSpace->mvEntityIds().size(), 1u);
    savedSpace->close();
}

INSTANTIATE_TEST_SUITE_P(Drawings, ConvertingAFloorDrawing,
                         testing::Values(OpenDrawingCase{"OpenInTheHost", true},
                                         OpenDrawingCase{"OnlyOnDisk", false}),
                         mvtest::CaseName{});

// What the typed target folder holds before the dialog opens.
enum class Existing {
    Nothing,
    AnotherProject,
    UserFile,
    EmptyFolder,
    PlainFile,
};

struct DialogCase
{
    const char* name;
    // Null and empty differ: null leaves the box as the dialog filled it, while an empty text
    // clears the box and must be refused.
    const char* target; // typed into the path box; null keeps the offered one
    Existing existing;
    INT_PTR result;
    const wchar_t* message; // null: none expected
    const char* copyMade;   // folder that must hold the copy, null for none
};

class SaveLowVersionDialog : public ProjectTest, public testing::WithParamInterface<DialogCase>
{
};

TEST_P(SaveLowVersionDialog, ChecksTheTargetBeforeCopying)
{
    const DialogCase& c = GetParam();
    // The other project is made and closed first, so that Plant is the open project when the
    // dialog starts.
    if (c.existing == Existing::AnotherProject) {
        CreateProject("Other");
        Control()->CloseCurProject();
    }
    CreateProject("Plant");
    switch (c.existing) {
    case Existing::UserFile:
        fs::create_directories(Posix(c.target));
        std::ofstream(Posix(c.target) / "mine.txt") << "mine";
        break;
    case Existing::EmptyFolder:
        fs::create_directories(Posix(c.target));
        break;
    case Existing::PlainFile:
        // Here the target itself becomes a regular file, so no folder of that name can be made.
        std::ofstream(Posix(c.target)) << "mine";
        break;
    case Existing::Nothing:
    case Existing::AnotherProject:
        break;
    }
    std::vector<std::pair<int, CString>> controls;
    // An empty target is passed on as an empty text, because Win would turn it into a path.
    if (c.target)
        controls.emplace_back(IDC_EDIT_LOW_VERSION_PATH,
                              std::string(c.target).empty() ? CString() : Win(c.target));
    // Must be set before DoModal, which blocks until the dialog ends. OK is pressed in every case,
    // so an IDCANCEL result comes from the target check and not from the button.
    Ui().ExpectDialog(IDD_DIALOG_SAVE_LOW_VERSION, IDOK, controls);
    CDialogSaveLowVersion dialog;
    EXPECT_EQ(dialog.DoModal(), c.result);
    if (c.message) {
        EXPECT_TRUE(Shown(c.message));
    }
    if (c.copyMade) {
        // The drawing's name is taken from the open project's main file and looked up in the copy.
        // The expected format is the one the 2008 case above uses.
        EXPECT_EQ(DrawingVersion(Posix(c.copyMade) / MainKey("Plant", L"DwgInfo", L"DwgPath1").ToUtf8()),
                  AcDb::kDHL_1800);
    }
    EXPECT_EQ(MainKey("Plant", L"Project", L"CADPT"), L"2010");
    // What was there before is left as it was.
    switch (c.existing) {
    case Existing::AnotherProject:
        EXPECT_EQ(MainKey("Other", L"Project", L"RunMode"), L"0");
        EXPECT_EQ(MainKey("Other", L"Project", L"CADPT"), L"2010");
        // Plant's main file would appear here if the copy had been written into the other
        // project's folder.
        EXPECT_FALSE(fs::exists(Posix("Other/Plant.mvp")));
        break;
    case Existing::UserFile:
        EXPECT_TRUE(fs::exists(Posix(c.target) / "mine.txt"));
        // The user's own file alone would not show a partial copy, so the project database must be
        // absent too.
        EXPECT_FALSE(fs::exists(Posix(c.target) / "project.vqdb"));
        break;
    case Existing::PlainFile:
        EXPECT_TRUE(fs::is_regular_file(Posix(c.target)));
        break;
    case Existing::Nothing:
    case Existing::EmptyFolder:
        break;
    }
}

// The accepted targets are the offered folder, a path whose parent does not exist yet, and an
// empty folder. Every other target ends with IDCANCEL and a message, and for it no copy is
// expected.
INSTANTIATE_TEST_SUITE_P(
    Targets, SaveLowVersionDialog,
    testing::Values(
        DialogCase{"Offered", nullptr, Existing::Nothing, IDOK, nullptr, "Plant_New"},
        DialogCase{"Typed", "old/Plant2008", Existing::Nothing, IDOK, nullptr, "old/Plant2008"},
        DialogCase{"TypedEmptyFolder", "Plant2008", Existing::EmptyFolder, IDOK, nullptr, "Plant2008"},
        DialogCase{"Empty", "", Existing::Nothing, IDCANCEL, L"路径不能为空!", nullptr},
        DialogCase{"InsideTheProject", "Plant/old", Existing::Nothing, IDCANCEL,
                   L"指定工程文件夹名与目录下文件重名!", nullptr},
        DialogCase{"TheProjectItself", "Plant", Existing::Nothing, IDCANCEL,
                   L"指定工程文件夹名与目录下文件重名!", nullptr},
        DialogCase{"AnotherProject", "Other", Existing::AnotherProject, IDCANCEL,
                   L"指定工程名称与现有文件夹重名，请重新指定名称。", nullptr},
        DialogCase{"FolderWithUserFiles", "mine", Existing::UserFile, IDCANCEL,
                   L"指定工程文件夹名与目录下文件重名!", nullptr},
        DialogCase{"AFile", "notes.txt", Existing::PlainFile, IDCANCEL, L"指定工程文件夹名与目录下文件重名!",
                   nullptr}),
    [](const testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

} // namespace
