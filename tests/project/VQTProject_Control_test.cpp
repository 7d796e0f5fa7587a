// The archive project: its working folder, new, open, the copy left by an abnormal end, the in-use test,
// and what a failed step leaves of the archive and the working folder.

#include "project/VQTProject_Control.h"

#include "project/DialogSaveLowVersion.h"

#include "ProjectFixture.h"

#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "support/KillMoment.h"
#include "win32/Files.h"
#include "win32/Time.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Reads in binary mode, so that two reads can be compared byte for byte. A file that cannot be
// opened gives an empty string.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A file held open the way another host holds it: others may read it but not replace or delete it.
class HeldOpen
{
public:
    // Sharing only FILE_SHARE_READ is what blocks the others: opening for writing, replacing and
    // deleting fail until the handle is closed.
    explicit HeldOpen(const CString& path)
        : m_handle(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr))
    {
    }
    ~HeldOpen()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }
    // A copy would close the same handle a second time.
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    // Lets a test make sure that the file is really held, since otherwise a failure expected from
    // the product could not occur.
    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

} // namespace

// Runs the project tests with the archive variant as the current control. Its helpers make
// archives, unpack them to look inside, and leave a working folder behind as a host that died
// would.
class ArchiveProjectTest : public ProjectTest
{
protected:
    void SetUp() override
    {
        // The base must be set up first, so that the archive control installed below is the one in
        // place when the test body starts.
        ProjectTest::SetUp();
        CProjectVar::SetRunMode(8);
        CProject_Control* variant = MV_NEW(CVQTProject_Control);
        CProject_Control::SetInstance(variant);
    }

    // The cast holds because SetUp and EndAbnormally install nothing but this type.
    CVQTProject_Control* Archive() const { return static_cast<CVQTProject_Control*>(CProject_Control::Instance()); }
    CString ArchivePath(const std::string& name) const { return Win("archives/" + name) + Control()->GetProjectExt(); }
    // The same file as ArchivePath gives, in the form std::filesystem takes.
    std::filesystem::path ArchiveFile(const std::string& name) const
    {
        return Posix("archives/" + name + Control()->GetProjectExt().ToUtf8());
    }
    static std::filesystem::path PosixOf(const CString& path) { return mvplatform::ToPosixPath(path); }

    void CreateArchive(const std::string& name)
    {
        std::filesystem::create_directories(Posix("archives"));
        // A failure here ends only this helper, not the calling test, so the name is added to the
        // message.
        ASSERT_EQ(Archive()->NewProject(ArchivePath(name)), PROJECT_DONE) << name;
    }
    // Creates the archive and closes it again, so only the archive remains.
    void CreateClosedArchive(const std::string& name)
    {
        CreateArchive(name);
        ASSERT_EQ(Archive()->CloseCurProject(), 1);
    }

    // The archive's content, unpacked into a fresh folder of the test.
    std::filesystem::path Unpacked(const std::filesystem::path& archive)
    {
        // The counter gives each unpacking its own folder, so files of an earlier one cannot hide
        // that a later archive lacks them.
        const std::filesystem::path folder = Posix("unpacked/" + std::to_string(m_unpacks++));
        // An ASSERT cannot be used in a function that returns a value, so a failure is recorded
        // and the test goes on.
        EXPECT_TRUE(CZipFileManager::ExtractZipFile(CString::FromUtf8(archive.string()),
                                                    CString::FromUtf8(folder.string())));
        return folder;
    }
    static CString Key(const std::filesystem::path& mainFile, const wchar_t* key)
    {
        CString value;
        VqMfc::Fun::ReadIniFileInfo(L"Project", key, value, CString::FromUtf8(mainFile.string()));
        return value;
    }
    // The title is that of the project, which may differ from the archive's name: an export of
    // Tower to Model.mvp still holds Tower.mvp.
    CString MainOf(const std::filesystem::path& folder, const std::string& title) const
    {
        return CString::FromUtf8((folder / (title + Control()->GetProjectExt().ToUtf8())).string());
    }
    // Unpacks the archive again on every call, so the value is the one on disk at that moment. It
    // expects the archive to bear the project's own title.
    CString ArchivedKey(const std::string& name, const wchar_t* key)
    {
        CString value;
        VqMfc::Fun::ReadIniFileInfo(L"Project", key, value, MainOf(Unpacked(ArchiveFile(name)), name));
        return value;
    }
    // Gives the closed archive's last save that time; "1" makes it an old one.
    void StampArchive(const std::string& name, const CString& saveTime)
    {
        // The key cannot be changed inside the archive, so the content is unpacked, edited and
        // zipped over the same path.
        const std::filesystem::path content = Unpacked(ArchiveFile(name));
        ASSERT_TRUE(VqMfc::Fun::WriteIniFileInfo(L"Project", L"SaveTime", saveTime, MainOf(content, name)));
        ASSERT_TRUE(CZipFileManager::ZipFolder(ArchivePath(name), CString::FromUtf8(content.string()), 1));
    }
    // An archive whose working folder was saved with the note (and this check code) after its last pack,
    // and then left by an abnormal end; returns the working folder. The archive's last save is at
    // archiveTime: long ago, or in the very second of the later save.
    CString LeaveNewerWorkingCopy(const std::string& name, const wchar_t* note, CString& digest,
                                  const CString& archiveTime = L"1")
    {
        CreateClosedArchive(name);
        // Must come while the archive is closed, because closing packs the working copy and would
        // overwrite the stamp.
        StampArchive(name, archiveTime);
        // Extracts the archive with the given stamp, so the working folder starts from that save
        // time.
        EXPECT_EQ(Archive()->OpenProject(ArchivePath(name)), PROJECT_DONE);
        const CString workFolder = Archive()->GetProjectPath();
        EXPECT_TRUE(Archive()->WriteMainFileInfo(L"Project", L"Note", note));
        // The save stamps the working copy and leaves the archive alone, which makes the folder
        // the newer of the two.
        EXPECT_EQ(Archive()->SaveProject(), 1);
        // Read while the project is still open, as the control is dropped in the next step.
        Archive()->ReadMainFileInfo(L"Project", L"PWD", digest);
        EndAbnormally();
        return workFolder;
    }
    // Leaves the working folder as an abnormal end of the host leaves it: the project is never closed.
    void EndAbnormally()
    {
        // CloseCurProject is avoided on purpose: it would pack the archive and remove the very
        // folder the test needs.
        CProject_Control* dropped = CProject_Control::Instance();
        // A tick after this point would reach a control that is about to go.
        dropped->StopAutoSaveTimer();
        // A dead host holds no files, so the database connections must be closed before the folder
        // is opened again.
        CConnectManager::Instance()->DisConnectAll();
        CProject_Control::Release();
        // The fresh control knows of no open project, just like a newly started host.
        CProject_Control* variant = MV_NEW(CVQTProject_Control);
        CProject_Control::SetInstance(variant);
    }
    // Reads the boot file in the system data folder, where the state of the last open outlives the
    // project itself.
    CString BootKey(const wchar_t* key) const
    {
        CString value;
        VqMfc::Fun::ReadIniFileInfo(L"Run", key, value, VqMfc::Fun::GetSysDataPath() + L"\\VQCAD_Boot.ini");
        return value;
    }

private:
    // Number of the next folder that Unpacked uses.
    int m_unpacks = 0;
};

TEST_F(ArchiveProjectTest, OneArchivePathGivesOneWorkingFolderWhateverTheCaseOfItsLetters)
{
    // The two paths differ in case and in the kind of slash, and must still lead to the same
    // folder, or one archive could be worked on in two places.
    const CString upper = CVQTProject_Control::WorkFolderOf(L"D:\\Jobs\\Tower.MVP");
    EXPECT_EQ(upper, CVQTProject_Control::WorkFolderOf(L"d:/jobs/tower.mvp"));
    EXPECT_EQ(upper.Left(VqMfc::Fun::GetSysDataPath().GetLength() + 16),
              VqMfc::Fun::GetSysDataPath() + L"\\vqtuserproject\\");
    // The name ends with an underscore and the archive's file name in lower case, 10 characters
    // here. What stands before it is left open.
    EXPECT_EQ(upper.Right(10), L"_tower.mvp");
    EXPECT_NE(upper, CVQTProject_Control::WorkFolderOf(L"D:\\Jobs\\Tower2.mvp"));
    EXPECT_EQ(CVQTProject_Control::GetWorkFolder(L""), L"");
    // Working out the name creates nothing on disk. GetWorkFolder, given an empty path, creates
    // nothing either.
    EXPECT_FALSE(std::filesystem::exists(PosixOf(VqMfc::Fun::GetSysDataPath() + L"\\vqtuserproject")));
}

TEST_F(ArchiveProjectTest, NewProjectPacksTheArchiveMarkedClosedWhileTheWorkingCopyIsOpen)
{
    CreateArchive("Tower");
    // The control keeps the archive's path in lower case, so expected paths are lowered too, while
    // the project name below keeps its capital.
    EXPECT_EQ(Archive()->GetMainFilePath(), ArchivePath("Tower").MakeLower());
    EXPECT_EQ(Archive()->GetProjectPath(), CVQTProject_Control::WorkFolderOf(ArchivePath("Tower")));
    EXPECT_EQ(Archive()->GetProjectName(), L"Tower");
    ASSERT_TRUE(std::filesystem::is_regular_file(ArchiveFile("Tower")));
    const std::filesystem::path content = Unpacked(ArchiveFile("Tower"));
    // The archive carries 0 although the project is open and its working copy has 1. Otherwise
    // each later open would take it for a project left by an abnormal end.
    EXPECT_EQ(Key(PosixOf(MainOf(content, "Tower")), L"RunMode"), L"0");
    EXPECT_FALSE(Key(PosixOf(MainOf(content, "Tower")), L"SaveTime").IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(content / "project.vqdb"));
    EXPECT_TRUE(std::filesystem::exists(content / "AllFloor.Dwg"));
    EXPECT_EQ(Key(PosixOf(Archive()->GetMainIniPath()), L"RunMode"), L"1");
}

TEST_F(ArchiveProjectTest, HostLockFilesAreNeverPacked)
{
    CreateArchive("Tower");
    // One name is in lower case and the next in upper case, so the filter has to ignore case.
    std::ofstream(PosixOf(Archive()->GetProjectPath() + L"\\AllFloor.dwl")) << "lock";
    std::ofstream(PosixOf(Archive()->GetProjectPath() + L"\\AllFloor.DWL2")) << "lock";
    ASSERT_EQ(Archive()->PackArchive(), 1);
    const std::filesystem::path content = Unpacked(ArchiveFile("Tower"));
    EXPECT_FALSE(std::filesystem::exists(content / "AllFloor.dwl"));
    EXPECT_FALSE(std::filesystem::exists(content / "AllFloor.DWL2"));
    EXPECT_TRUE(std::filesystem::exists(content / "AllFloor.Dwg"));
}

TEST_F(ArchiveProjectTest, PackWithoutAProjectDoesNothing)
{
    EXPECT_EQ(Archive()->PackArchive(), 0);
    // Not even the target folder may appear when there is nothing to pack.
    EXPECT_FALSE(std::filesystem::exists(Posix("archives")));
}

TEST_F(ArchiveProjectTest, CloseRemovesTheWorkingFolderAndReopenExtractsTheArchive)
{
    CreateArchive("Tower");
    // Kept now, because the close clears the control's paths.
    const CString workFolder = Archive()->GetProjectPath();
    ASSERT_EQ(Archive()->CloseCurProject(), 1);
    EXPECT_FALSE(std::filesystem::exists(PosixOf(workFolder)));
    EXPECT_EQ(BootKey(L"ProjectAlreadyOpen"), L"0");
    EXPECT_TRUE(Archive()->GetMainFilePath().IsEmpty());

    CString upper = ArchivePath("Tower");
    upper.MakeUpper();
    // Opened by the upper-case path, the archive must still lead to the same lower-case main path
    // and the same working folder.
    ASSERT_EQ(Archive()->OpenProject(upper), PROJECT_DONE);
    EXPECT_EQ(Archive()->GetMainFilePath(), ArchivePath("Tower").MakeLower());
    EXPECT_EQ(Archive()->GetProjectPath(), workFolder);
    EXPECT_EQ(Archive()->GetProjectName(), L"Tower");
    EXPECT_TRUE(std::filesystem::exists(PosixOf(workFolder + L"\\project.vqdb")));
    EXPECT_EQ(Key(PosixOf(Archive()->GetMainIniPath()), L"RunMode"), L"1");
}

TEST_F(ArchiveProjectTest, TheOpenArchiveIsNeitherOpenedNorCreatedAgain)
{
    CreateArchive("Tower");
    CString upper = ArchivePath("Tower");
    upper.MakeUpper();
    EXPECT_EQ(Archive()->OpenProject(upper), PROJECT_REFUSED);
    EXPECT_TRUE(Shown(L"不能打开已经打开的工程"));
    // The count of messages so far. NewProject refuses the open archive silently, so the number
    // must not grow.
    const size_t seen = Ui().Seen().size();
    EXPECT_EQ(Archive()->NewProject(upper), PROJECT_REFUSED);
    EXPECT_EQ(Ui().Seen().size(), seen);
    EXPECT_EQ(Archive()->GetMainFilePath(), ArchivePath("Tower").MakeLower());
}

TEST_F(ArchiveProjectTest, NewProjectNeverReplacesAnExistingArchive)
{
    CreateClosedArchive("Tower");
    // Comparing the bytes also catches an archive that was rewritten with equal content but new
    // times inside.
    const std::string before = ReadBytes(ArchiveFile("Tower"));
    EXPECT_EQ(Archive()->NewProject(ArchivePath("Tower")), PROJECT_REFUSED);
    EXPECT_TRUE(Shown(L"指定工程与目录下文件重名!"));
    EXPECT_EQ(ReadBytes(ArchiveFile("Tower")), before);
}

TEST_F(ArchiveProjectTest, SavesStampTheWorkingCopyOnlyAndTheCloseWritesTheArchive)
{
    CreateArchive("Tower");
    const std::string packed = ReadBytes(ArchiveFile("Tower"));
    // The old value makes the next stamp visible. Two saves in one second could otherwise leave
    // the same number and prove nothing.
    ASSERT_TRUE(Archive()->WriteMainFileInfo(L"Project", L"SaveTime", L"1"));
    ASSERT_EQ(Archive()->SaveProject(), 1);
    EXPECT_NE(Key(PosixOf(Archive()->GetMainIniPath()), L"SaveTime"), L"1");
    // A save must not touch the archive, which is written when the project closes.
    EXPECT_EQ(ReadBytes(ArchiveFile("Tower")), packed);
    // Written after the save, so only the packing done by the close can bring it into the archive.
    ASSERT_TRUE(Archive()->WriteMainFileInfo(L"Project", L"Note", L"kept"));
    ASSERT_EQ(Archive()->CloseCurProject(), 1);
    EXPECT_EQ(ArchivedKey("Tower", L"Note"), L"kept");
}

// A close whose pack fails keeps the working folder: it is the only place of the work.
TEST_F(ArchiveProjectTest, CloseKeepsTheWorkingFolderWhenTheArchiveCannotBeWritten)
{
    CreateArchive("Tower");
    const CString workFolder = Archive()->GetProjectPath();
    const std::string before = ReadBytes(ArchiveFile("Tower"));
    ASSERT_TRUE(Archive()->WriteMainFileInfo(L"Project", L"Note", L"work"));
    {
        // The hold covers the close alone. It must end before the open below, which has to replace
        // the archive.
        const HeldOpen otherHost(ArchivePath("Tower"));
        ASSERT_TRUE(otherHost.IsOpen());
        // Returns 1 although the packing failed: the project does close, and the message tells the
        // user where the work was kept.
        EXPECT_EQ(Archive()->CloseCurProject(), 1);
    }
    EXPECT_TRUE(Shown(L"工程归档文件没有更新，工程的修改保留在:" + workFolder));
    EXPECT_EQ(ReadBytes(ArchiveFile("Tower")), before);
    EXPECT_EQ(Key(PosixOf(workFolder + L"\\Tower.mvp"), L"Note"), L"work");

    // The next open finds the kept folder newer and packs it first.
    ASSERT_EQ(Archive()->OpenProject(ArchivePath("Tower")), PROJECT_DONE);
    CString note;
    Archive()->ReadMainFileInfo(L"Project", L"Note", note);
    EXPECT_EQ(note, L"work");
    // The open copy could have the note from the folder alone, so the archive is read as well to
    // show that it was packed.
    EXPECT_EQ(ArchivedKey("Tower", L"Note"), L"work");
}

// A working copy left by an abnormal end that is newer goes into the archive whole: its own main file
// with its password and check code, and its mark, so that the open recovers it.
TEST_F(ArchiveProjectTest, ANewerLeftoverWorkingCopyIsWhatOpensWithItsOwnMainFile)
{
    CString digest;
    // The archive's stamp is 1 by default, so the leftover folder is newer by far.
    const CString workFolder = LeaveNewerWorkingCopy("Tower", L"after", digest);
    ASSERT_TRUE(std::filesystem::exists(PosixOf(workFolder)));

    ASSERT_EQ(Archive()->OpenProject(ArchivePath("Tower")), PROJECT_DONE);
    CString note;
    Archive()->ReadMainFileInfo(L"Project", L"Note", note);
    EXPECT_EQ(note, L"after");
    CString openedDigest;
    Archive()->ReadMainFileInfo(L"Project", L"PWD", openedDigest);
    // The check code must be the leftover's own. A main file mixed from both copies would pair one
    // copy's data with the other's code.
    EXPECT_EQ(openedDigest, digest);
    // The leftover was open when the host ended: the open recovered it, with the archive's backup beside.
    EXPECT_TRUE(Shown(L"由于工程异常退出，将默认备份为:" + Win("archives/Tower_err_bk.mvp")));
    EXPECT_TRUE(std::filesystem::is_regular_file(Posix("archives/Tower_err_bk.mvp")));
}

// Save times are whole seconds; a save in the second the archive was packed or opened is still the newer.
TEST_F(ArchiveProjectTest, ASaveInTheSecondOfTheOpenIsNotLostByAnAbnormalEnd)
{
    CString digest;
    // The stamp lies one second ahead of the clock. With the clock at 1000 the archive says 1001,
    // and a save in second 1000 or 1001 would not be later by the clock alone, yet its note must
    // win.
    const CString now = FormatString(L"%lld", static_cast<long long>(_time64(nullptr)) + 1);
    LeaveNewerWorkingCopy("Tower", L"same second", digest, now);

    ASSERT_EQ(Archive()->OpenProject(ArchivePath("Tower")), PROJECT_DONE);
    CString note;
    Archive()->ReadMainFileInfo(L"Project", L"Note", note);
    EXPECT_EQ(note, L"same second");
}

// The automatic save is the only save since the open: an abnormal end after it must not lose its work.
TEST_F(ArchiveProjectTest, WorkSavedAutomaticallyAfterTheOpenSurvivesAnAbnormalEnd)
{
    // Set before the open, so that the project starts with automatic saving at this interval.
    SetConfig(L"Globe", L"nAutoSaveTime", L"1");
    CreateClosedArchive("Tower");
    ASSERT_EQ(Archive()->OpenProject(ArchivePath("Tower")), PROJECT_DONE);
    const int rows = CProjectComponentsOpr::GetRowCount();
    // Adds one component straight through SQL, so no other save is involved. The floor id comes
    // from the first row of Floor, and without a floor nothing would be inserted.
    CConnectManager::Instance()->GetConnectCtrl(0)->Execute(
        L"INSERT INTO Components (comname, floorid, comtype) SELECT 'KL-1', id, 102 FROM Floor LIMIT 1");
    // The manual clock passes the interval at once, and pumping the messages lets the timer fire
    // without a real wait.
    mvplatform::Clock::SetManual(true);
    mvplatform::Clock::Advance(61000);
    mvplatform::PumpMessages();
    mvplatform::Clock::SetManual(false);
    // The timer only raises a flag. The save itself is done by DoAutoSave, called below.
    ASSERT_EQ(Archive()->GetAutoSaveFlag(), 1);
    ASSERT_EQ(Archive()->DoAutoSave(), 1);
    EndAbnormally();

    ASSERT_EQ(Archive()->OpenProject(ArchivePath("Tower")), PROJECT_DONE);
    // The count was taken after the first open, so exactly the one inserted row must have come
    // through.
    EXPECT_EQ(CProjectComponentsOpr::GetRowCount(), rows + 1);
}

TEST_F(ArchiveProjectTest, ANewerLeftoverThatCannotBePackedIsKeptAndTheOpenRefused)
{
    CString digest;
    const CString workFolder = LeaveNewerWorkingCopy("Tower", L"only here", digest);
    // Both copies are recorded before the attempt, as a refused open may change neither of them.
    const std::string mainBefore = ReadBytes(PosixOf(workFolder + L"\\Tower.mvp"));
    const std::string archiveBefore = ReadBytes(ArchiveFile("Tower"));
    {
        const HeldOpen otherHost(ArchivePath("Tower"));
        // The leftover must be packed before the archive is extracted over it. With the archive
        // held that step fails, and going on would destroy the newer work.
        EXPECT_EQ(Archive()->OpenProject(ArchivePath("Tower")), PROJECT_REFUSED);
    }
    EXPECT_EQ(ReadBytes(PosixOf(workFolder + L"\\Tower.mvp")), mainBefore);
    EXPECT_TRUE(std::filesystem::exists(PosixOf(workFolder + L"\\project.vqdb")));
    EXPECT_EQ(ReadBytes(ArchiveFile("Tower")), archiveBefore);
    EXPECT_TRUE(Archive()->GetMainFilePath().IsEmpty());
}

TEST_F(ArchiveProjectTest, AWorkingFolderInUseByAnotherSessionIsNotTouched)
{
    CreateClosedArchive("Tower");
    // GetWorkFolder also creates the folder, unlike WorkFolderOf, so the drawing can be put there.
    const CString workFolder = CVQTProject_Control::GetWorkFolder(ArchivePath("Tower"));
    std::ofstream(PosixOf(workFolder + L"\\Floor1.dwg")) << "held by another host";
    {
        const HeldOpen otherHost(workFolder + L"\\Floor1.dwg");
        EXPECT_EQ(Archive()->OpenProject(ArchivePath("Tower")), PROJECT_REFUSED);
    }
    EXPECT_TRUE(Shown(L"打开工程失败！文件占用或工程已打开!"));
    // The close wrote 0 here, so the 1 comes from the refused open.
    EXPECT_EQ(BootKey(L"ProjectAlreadyOpen"), L"1");
    EXPECT_EQ(ReadBytes(PosixOf(workFolder + L"\\Floor1.dwg")), "held by another host");
    // The folder must not have been moved aside to a name ending in bak while testing whether it
    // is in use.
    EXPECT_FALSE(std::filesystem::exists(PosixOf(workFolder + L"bak")));
}

TEST_F(ArchiveProjectTest, AnArchiveOpenInAnotherSessionIsRefused)
{
    CreateClosedArchive("Tower");
    ASSERT_EQ(Archive()->OpenProject(ArchivePath("Tower")), PROJECT_DONE);
    // A second control that is never installed as the current one plays the other session.
    CVQTProject_Control other;
    EXPECT_EQ(other.OpenProject(ArchivePath("Tower")), PROJECT_REFUSED);
    EXPECT_TRUE(Shown(L"打开工程失败！文件占用或工程已打开!"));
    // The refused open must not have emptied the folder that the first session is working in.
    EXPECT_TRUE(std::filesystem::exists(PosixOf(Archive()->GetProjectPath() + L"\\project.vqdb")));
}

// Archives made one after another, each new one closing (and packing) the one before, until the host is
// killed: whatever the moment, every archive on disk opens whole, and the one that was being made can
// be made again and then opened.
class ArchiveNewKilled : public ArchiveProjectTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ArchiveNewKilled, EveryArchiveOpensAndTheCutOneCanBeMadeAgain)
{
    // Made before the run that gets killed, so even the earliest kill finds the folder there.
    std::filesystem::create_directories(Posix("archives"));
    mvtest::KillWhileRunning(
        [this](const std::function<void()>& ready) {
            // Signals that the loop is about to start, so the kill delay does not include the
            // preparation.
            ready();
            for (int made = 0;; ++made) {
                // The loop has no end of its own. A refused archive leaves with code 3 at once, so
                // that it cannot pass for the kill.
                if (Archive()->NewProject(ArchivePath("Tower" + std::to_string(made))) != PROJECT_DONE)
                    _exit(3);
            }
        },
        GetParam());
    // A fatal failure inside the helper returns only from the helper, so it has to be asked for
    // here.
    if (HasFatalFailure())
        return;
    // Counts the archives without a gap from Tower0. With the earliest kill the count may be 0;
    // the loop below is then skipped and Tower0 is the one made again.
    int made = 0;
    while (std::filesystem::exists(ArchiveFile("Tower" + std::to_string(made))))
        ++made;
    for (int i = 0; i < made; ++i) {
        const std::string name = "Tower" + std::to_string(i);
        ASSERT_EQ(Archive()->OpenProject(ArchivePath(name)), PROJECT_DONE) << name;
        EXPECT_EQ(Archive()->GetProjectName(), CString::FromUtf8(name));
        // Opening alone could succeed on a damaged database, so its integrity is checked too.
        EXPECT_TRUE(CConnectManager::Instance()->CkeckProjectIntegrity()) << name;
        ASSERT_EQ(Archive()->CloseCurProject(), 1) << name;
        EXPECT_EQ(ArchivedKey(name, L"RunMode"), L"0") << name;
    }
    // The first missing archive may have left a half-made working folder, which must not stop it
    // from being made again.
    const CString cut = ArchivePath("Tower" + std::to_string(made));
    ASSERT_EQ(Archive()->NewProject(cut), PROJECT_DONE);
    ASSERT_EQ(Archive()->CloseCurProject(), 1);
    ASSERT_EQ(Archive()->OpenProject(cut), PROJECT_DONE);
    EXPECT_TRUE(CConnectManager::Instance()->CkeckProjectIntegrity());
}

// From the first instant of the first archive to several archives later.
INSTANTIATE_TEST_SUITE_P(KillMoments, ArchiveNewKilled, ::testing::Values(0, 30000, 100000, 250000, 600000, 1500000),
                         mvtest::KillMomentName);

// A file that is no usable archive, and the message that must explain its refusal.
struct BadArchiveCase
{
    const char* name;
    const char* content; // null: a zip of a folder without a main file
    const wchar_t* message;
};

class ArchiveProjectBadInputTest : public ArchiveProjectTest,
                                   public ::testing::WithParamInterface<BadArchiveCase>
{
};

TEST_P(ArchiveProjectBadInputTest, IsRefusedWithAMessageAndTheOpenProjectStays)
{
    const BadArchiveCase& c = GetParam();
    // A project is open throughout, so the test shows that the bad archive is found out before the
    // open one would be closed.
    CreateArchive("Open");
    const std::filesystem::path bad = ArchiveFile("Bad");
    if (c.content) {
        // The first case starts with the zip signature and breaks off, so it fails inside the
        // archive, while the second does not look like a zip at all.
        std::ofstream(bad, std::ios::binary) << c.content;
    } else {
        std::filesystem::create_directories(Posix("foreign"));
        std::ofstream(Posix("foreign/readme.txt")) << "not a project";
        // This is a valid zip, so extraction succeeds and the refusal comes from finding no main
        // file in it.
        ASSERT_TRUE(CZipFileManager::ZipFolder(ArchivePath("Bad"), Win("foreign"), 1));
    }
    const std::string before = ReadBytes(bad);
    EXPECT_EQ(Archive()->OpenProject(ArchivePath("Bad")), PROJECT_REFUSED);
    EXPECT_TRUE(Shown(c.message));
    EXPECT_EQ(ReadBytes(bad), before);
    EXPECT_EQ(Archive()->GetMainFilePath(), ArchivePath("Open").MakeLower());
    const std::filesystem::path work = PosixOf(CVQTProject_Control::WorkFolderOf(ArchivePath("Bad")));
    EXPECT_FALSE(std::filesystem::exists(work));
    // Nor the lock file that the in-use test looked at.
    const std::string name = work.filename().string();
    // The lock file lies beside the working folder and bears the part of its name before the first
    // underscore: for a folder 12ab_bad.mvp that is 12ab.lck.
    EXPECT_FALSE(std::filesystem::exists(work.parent_path() / (name.substr(0, name.find('_')) + ".lck")));
}

INSTANTIATE_TEST_SUITE_P(Archives, ArchiveProjectBadInputTest,
                         ::testing::Values(BadArchiveCase{"Damaged", "PK\3\4 broken", L"解压归档文件失败"},
                                           BadArchiveCase{"NotAZip", "plain text", L"解压归档文件失败"},
                                           BadArchiveCase{"Foreign", nullptr, L"解析工程名称失败"}),
                         [](const ::testing::TestParamInfo<BadArchiveCase>& info) { return info.param.name; });

TEST_F(ArchiveProjectTest, ANewerPlatformIsRefusedBeforeTheOpenProjectCloses)
{
    CreateClosedArchive("Tower");
    ASSERT_EQ(Archive()->OpenProject(ArchivePath("Tower")), PROJECT_DONE);
    // Written into the working copy. The close packs it, so the archive then claims a platform
    // newer than the host's.
    ASSERT_TRUE(Archive()->WriteMainFileInfo(L"Project", L"CADPT", L"2012"));
    ASSERT_EQ(Archive()->CloseCurProject(), 1);
    CreateArchive("Open");
    EXPECT_EQ(Archive()->OpenProject(ArchivePath("Tower")), PROJECT_REFUSED);
    EXPECT_TRUE(Shown(L"高版本CAD平台" + Control()->GetSoftText() + L"工程，不能在低版本CAD平台中打开"));
    EXPECT_EQ(Archive()->GetMainFilePath(), ArchivePath("Open").MakeLower());
}

// The choice of which copy counts as newer: the working copy's SaveTime (a) against the archive's (b).
struct NewerCase
{
    const char* name;
    const wchar_t* working;
    const wchar_t* archived;
    // Whether the working copy must go into the archive before the archive is extracted.
    bool packed;
};

class ArchiveProjectNewerTest : public ArchiveProjectTest, public ::testing::WithParamInterface<NewerCase>
{
};

TEST_P(ArchiveProjectNewerTest, TheWorkingCopyIsPackedOnlyWhenNewer)
{
    const NewerCase& c = GetParam();
    std::filesystem::create_directories(Posix("archived"));
    const CString archivedMain = Win("archived/Tower") + Control()->GetProjectExt();
    // A main file with nothing but the save time is enough here, since only the unpacking step is
    // called and no project is opened.
    ASSERT_TRUE(VqMfc::Fun::WriteIniFileInfo(L"Project", L"SaveTime", c.archived, archivedMain));
    std::filesystem::create_directories(Posix("archives"));
    ASSERT_TRUE(CZipFileManager::ZipFolder(ArchivePath("Tower"), Win("archived"), 1));

    // Creates the folder that plays the leftover working copy.
    const CString workFolder = CVQTProject_Control::GetWorkFolder(ArchivePath("Tower"));
    const CString workingMain = workFolder + L"\\Tower" + Control()->GetProjectExt();
    ASSERT_TRUE(VqMfc::Fun::WriteIniFileInfo(L"Project", L"SaveTime", c.working, workingMain));
    // Only the working copy has this note, so finding it in the archive afterwards proves that the
    // folder was packed.
    ASSERT_TRUE(VqMfc::Fun::WriteIniFileInfo(L"Project", L"Note", L"working", workingMain));

    // Called directly with the lowered path that the control itself keeps. It succeeds in both
    // directions, so the archive's content has to show which way it went.
    EXPECT_EQ(Archive()->UnpackArchive(ArchivePath("Tower").MakeLower(), workFolder), 1);
    EXPECT_EQ(ArchivedKey("Tower", L"Note") == L"working", c.packed);
    // Packing writes a new stamp. For 5 against 4 the archive no longer says 4, while for 4
    // against 4 it still does.
    if (c.packed)
        EXPECT_NE(ArchivedKey("Tower", L"SaveTime"), c.archived);
    else
        EXPECT_EQ(ArchivedKey("Tower", L"SaveTime"), c.archived);
}

// A missing or unreadable time on either side counts as newer work, so doubt never discards the
// working copy. The last pair needs more than 32 bits: limited to that range both values would
// become equal, and the folder would not be packed.
INSTANTIATE_TEST_SUITE_P(
    SaveTimes, ArchiveProjectNewerTest,
    ::testing::Values(NewerCase{"WorkingWithout", L"", L"4", true}, NewerCase{"ArchiveWithout", L"4", L"", true},
                      NewerCase{"WorkingUnreadable", L"error", L"4", true},
                      NewerCase{"ArchiveUnreadable", L"4", L"error", true},
                      NewerCase{"WorkingLater", L"5", L"4", true}, NewerCase{"Equal", L"4", L"4", false},
                      NewerCase{"WorkingEarlier", L"3", L"4", false},
                      NewerCase{"BeyondThirtyTwoBits", L"4294967297", L"4294967296", true}),
    [](const ::testing::TestParamInfo<NewerCase>& info) { return info.param.name; });

TEST_F(ArchiveProjectTest, ExportWritesACopyForCAD2008AndLeavesTheOpenProjectAsItWas)
{
    CreateArchive("Tower");
    const std::string archiveBefore = ReadBytes(ArchiveFile("Tower"));
    CStringArray drawings;
    ListFloorDwgFiles(Archive()->GetProjectPath() + L"\\", drawings);
    ASSERT_GT(drawings.GetSize(), 0);
    const CString floorDrawing = VqMfc::Fun::SplitFileName(drawings[0]);
    // The open drawing's format before the export, to show that the conversion ran on a copy and
    // not on the working folder.
    const int openFormat = DrawingVersion(PosixOf(drawings[0]));

    // The exports folder does not exist yet, so the export has to make it.
    EXPECT_EQ(Archive()->ExportProjectMode(Win("exports/Model.mvp")), 1);
    const std::filesystem::path content = Unpacked(Posix("exports/Model.mvp"));
    EXPECT_EQ(Key(PosixOf(MainOf(content, "Tower")), L"CADPT"), L"2008");
    EXPECT_EQ(Key(PosixOf(MainOf(content, "Tower")), L"RunMode"), L"0");
    // The expected format comes from the product's own mapping for 2008, so the test follows that
    // mapping.
    EXPECT_EQ(DrawingVersion(content / floorDrawing.ToUtf8()), static_cast<int>(LowVersionDwgFormat(L"2008")));
    EXPECT_EQ(DrawingVersion(PosixOf(drawings[0])), openFormat);
    // The exported copy is marked closed, but the open working copy must keep its own mark.
    EXPECT_EQ(Key(PosixOf(Archive()->GetMainIniPath()), L"RunMode"), L"1");
    EXPECT_EQ(ReadBytes(ArchiveFile("Tower")), archiveBefore);
    // No working folder is made for the export's own archive.
    EXPECT_FALSE(std::filesystem::exists(PosixOf(CVQTProject_Control::WorkFolderOf(Win("exports/Model.mvp")))));
}

TEST_F(ArchiveProjectTest, ExportOntoTheOpenArchiveIsRefused)
{
    CreateArchive("Tower");
    const std::string before = ReadBytes(ArchiveFile("Tower"));
    CString upper = ArchivePath("Tower");
    // The letters differ from the path in use, so a plain text comparison would miss that it is
    // the same archive.
    upper.MakeUpper();
    EXPECT_EQ(Archive()->ExportProjectMode(upper), 0);
    EXPECT_TRUE(Shown(L"不能导出到当前打开的工程!"));
    EXPECT_EQ(ReadBytes(ArchiveFile("Tower")), before);
    EXPECT_TRUE(std::filesystem::exists(PosixOf(Archive()->GetProjectPath() + L"\\project.vqdb")));
}

// A copy that cannot be written is a failure the user is told about, never a success.
TEST_F(ArchiveProjectTest, ExportAndSaveAsReportAnArchiveThatCouldNotBeWritten)
{
    CreateArchive("Tower");
    std::filesystem::create_directories(Posix("exports"));
    // An existing file with foreign content: the failed export must leave these bytes as they are.
    std::ofstream(Posix("exports/Held.mvp")) << "another host's";
    {
        const HeldOpen otherHost(Win("exports/Held.mvp"));
        EXPECT_EQ(Archive()->ExportProjectMode(Win("exports/Held.mvp")), 0);
    }
    EXPECT_TRUE(Shown(L"工程模板导出出错!"));
    EXPECT_EQ(ReadBytes(Posix("exports/Held.mvp")), "another host's");

    // A target below a file cannot be written.
    Ui().ExpectFileDialog(Win("exports/Held.mvp/Inside.mvp"));
    EXPECT_EQ(Archive()->SaveProjectAs(), PROJECT_REFUSED);
    EXPECT_TRUE(Shown(L"工程另存为出错!"));
}

TEST_F(ArchiveProjectTest, SaveAsRefusesAnExistingFileAndWritesANewArchive)
{
    CreateArchive("Tower");
    const std::string before = ReadBytes(ArchiveFile("Tower"));
    // The answers are used in this order: the existing archive is chosen, the message is
    // confirmed, and the dialog comes again and gets a free name.
    Ui().ExpectFileDialog(ArchivePath("Tower"));
    Ui().ExpectMessageBox(IDOK);
    Ui().ExpectFileDialog(ArchivePath("Tower Copy"));
    EXPECT_EQ(Archive()->SaveProjectAs(), PROJECT_DONE);
    EXPECT_TRUE(Shown(L"指定工程名称与现有文件重名，请重新指定名称。"));
    EXPECT_EQ(ReadBytes(ArchiveFile("Tower")), before);
    const std::filesystem::path content = Unpacked(ArchiveFile("Tower Copy"));
    EXPECT_EQ(Key(PosixOf(MainOf(content, "Tower")), L"CADPT"), L"2008");
    // Saving as writes a copy and does not switch to it, so the first archive remains the open
    // project.
    EXPECT_EQ(Archive()->GetMainFilePath(), ArchivePath("Tower").MakeLower());
}

// An archive of an older data version is upgraded on open; the backup is a copy of the archive.
struct UpgradeCase
{
    const char* name;
    // True when the database lacks a table and so needs a real upgrade, not just a new version
    // number.
    bool schemaOutOfDate;
    bool backupExists;
};

class ArchiveProjectUpgradeTest : public ArchiveProjectTest, public ::testing::WithParamInterface<UpgradeCase>
{
};

TEST_P(ArchiveProjectUpgradeTest, BacksUpTheArchiveOnlyForARealUpgrade)
{
    const UpgradeCase& c = GetParam();
    CreateArchive("Old");
    // Makes the data version old in both cases, so the schema alone decides about the backup.
    ASSERT_TRUE(Archive()->WriteMainFileInfo(L"Project", L"ProjectVersion", L"2.0"));
    ASSERT_EQ(Archive()->CloseCurProject(), 1);
    if (c.schemaOutOfDate) {
        // Repacked with a database that lacks a table of the template.
        const std::filesystem::path content = Unpacked(ArchiveFile("Old"));
        {
            // The inner scope closes the connection before the folder is zipped, so the changed
            // database is completely on disk.
            CConnectBase connection(CString::FromUtf8((content / "project.vqdb").string()));
            ASSERT_TRUE(connection.IsOpen());
            NDataModelDataSet tables;
            ASSERT_TRUE(
                connection.Query(tables, L"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"));
            // At least two tables are needed, so that one remains after the drop.
            ASSERT_GT(tables.GetRowCount(), 1);
            // Rows count from 1, so the row count itself addresses the last row, the table listed
            // last in the schema.
            const CString dropped = tables.GetAsString(L"name", tables.GetRowCount());
            ASSERT_TRUE(connection.Execute((L"DROP TABLE \"" + dropped + L"\"").GetString()));
        }
        ASSERT_TRUE(CZipFileManager::ZipFolder(ArchivePath("Old"), CString::FromUtf8(content.string()), 1));
    }
    ASSERT_EQ(Archive()->OpenProject(ArchivePath("Old")), PROJECT_DONE);
    const CString backup = ArchivePath("Old").MakeLower();
    // The extension is cut off and the suffix put in its place: old.mvp gives old_bak.vqdwg in the
    // same folder.
    const CString backupPath = backup.Left(backup.GetLength() - Control()->GetProjectExt().GetLength()) + L"_bak.vqdwg";
    EXPECT_EQ(std::filesystem::exists(PosixOf(backupPath)), c.backupExists);
    // Compared with the flag in both directions, so a message without a backup fails as well as a
    // backup without a message.
    EXPECT_EQ(Shown(FormatString(L"由于工程升级，自动备份为 %s", backupPath.GetString())), c.backupExists);
    CString version;
    Archive()->ReadMainFileInfo(L"Project", L"ProjectVersion", version);
    // The version number is brought up to date in both cases, even where no backup was needed.
    EXPECT_EQ(version, CUpdateInterface::GetProjectShowVersion());
}

INSTANTIATE_TEST_SUITE_P(Versions, ArchiveProjectUpgradeTest,
                         ::testing::Values(UpgradeCase{"OnlyTheVersionIsOlder", false, false},
                                           UpgradeCase{"TheSchemaIsOlder", true, true}),
                         [](const ::testing::TestParamInfo<UpgradeCase>& info) { return info.param.name; });
