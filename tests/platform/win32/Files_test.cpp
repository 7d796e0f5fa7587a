/*
 * Checks the Windows file functions on a POSIX file system: how a Windows path finds its entry
 * without regard to case, and how files and folders are opened, shared, moved, copied, listed and
 * deleted, with the error code of each refusal under test. Most tests work in the fixture's
 * folder, where Posix gives the real path used to prepare and inspect files and Win the Windows
 * spelling handed to the function under test. The two often differ in case on purpose. Tables
 * drive the rules with many variants, and child processes stand in for other programs that look at
 * or hold a file.
 */
#include "OsFixture.h"
#include "support/CaseName.h"

#include "win32/Windows.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using mvtest::ChildProcess;
using mvtest::OsFixture;

// Adds short ways to create, open and list files in the test's folder. Files are prepared and
// checked by their real paths, apart from the functions under test, so a wrong mapping cannot hide
// itself.
class FilesTest : public OsFixture
{
protected:
    // Creates missing parent folders first, so a test can name a nested file directly.
    void Touch(const std::string& relative, const std::string& bytes = "x")
    {
        std::filesystem::create_directories(std::filesystem::path(Posix(relative)).parent_path());
        WriteBytes(Posix(relative), bytes);
    }
    HANDLE Open(const CString& path, DWORD access, DWORD share, DWORD disposition = OPEN_EXISTING)
    {
        return CreateFileW(path, access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    // Returns the names in the order the search gives them, or nothing when the search cannot
    // start. FindFirstFileW already delivers the first entry, hence the loop that tests at its
    // end. A search has to end with ERROR_NO_MORE_FILES; another error would mean a list cut
    // short.
    std::vector<std::string> Find(const CString& pattern)
    {
        std::vector<std::string> names;
        WIN32_FIND_DATAW data;
        HANDLE find = FindFirstFileW(pattern, &data);
        if (find == INVALID_HANDLE_VALUE)
            return names;
        do
            names.push_back(mvplatform::WideToUtf8(data.cFileName));
        while (FindNextFileW(find, &data));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
        FindClose(find);
        return names;
    }
};

struct PathCase
{
    const char* name;
    const char* existing; // created before the lookup ("" for none)
    const char* asked;    // relative to the test folder, Windows spelling
    const char* expected; // relative POSIX result
};

// FilesTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class PathLookupTest : public FilesTest, public ::testing::WithParamInterface<PathCase>
{
};

TEST_P(PathLookupTest, MapsToTheExistingEntry)
{
    const PathCase& c = GetParam();
    // An empty text starts with its terminator, so no file is made for that row.
    if (*c.existing)
        Touch(c.existing);
    EXPECT_EQ(mvplatform::ToPosixPath(Win(c.asked)), Posix(c.expected));
}

// Parts that exist take the spelling on disk, and parts that do not keep the one asked for:
// proj\New.Dwg becomes Proj/New.Dwg. A .. cancels the part before it even when that folder does
// not exist, as sub in the DotAndDotDot row.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathLookupTest,
    ::testing::Values(
        PathCase{"ExactCase", "Proj/Floor1.dwg", "Proj\\Floor1.dwg", "Proj/Floor1.dwg"},
        PathCase{"OtherCaseOfTheFile", "Proj/Floor1.dwg", "proj\\FLOOR1.DWG", "Proj/Floor1.dwg"},
        PathCase{"OtherCaseOfTheFolderWithSlash", "Proj/Floor1.dwg", "PROJ/floor1.dwg", "Proj/Floor1.dwg"},
        PathCase{"NewFileInAnExistingFolder", "Proj/Floor1.dwg", "proj\\New.Dwg", "Proj/New.Dwg"},
        PathCase{"NewFolderInAnExistingFolder", "Proj/Floor1.dwg", "proj\\NewDir\\A.txt",
                 "Proj/NewDir/A.txt"},
        PathCase{"DotAndDotDot", "Proj/Floor1.dwg", "proj\\.\\sub\\..\\floor1.dwg", "Proj/Floor1.dwg"},
        PathCase{"DoubledAndTrailingSeparators", "Proj/Floor1.dwg", "proj\\\\floor1.dwg\\",
                 "Proj/Floor1.dwg"},
        PathCase{"Chinese", "项目/楼层.dwg", "项目\\楼层.DWG", "项目/楼层.dwg"},
        PathCase{"NothingExists", "", "Missing\\Case.Txt", "Missing/Case.Txt"}),
    mvtest::CaseName{});

TEST_F(FilesTest, ExactCaseWinsOverOtherCase)
{
    // A case-sensitive file system can hold both names. The file's exact spelling then decides
    // between them, while the folder, asked for as DIR, is still found without regard to case.
    Touch("dir/a.txt", "lower");
    Touch("dir/A.txt", "upper");
    EXPECT_EQ(mvplatform::ToPosixPath(Win("DIR\\A.txt")), Posix("dir/A.txt"));
    EXPECT_EQ(mvplatform::ToPosixPath(Win("DIR\\a.txt")), Posix("dir/a.txt"));
}

// A folder is listed on a first miss; what changes in it afterwards, by this process's file functions or
// by anyone else, is seen by the next case-blind lookup.
struct FolderChangeCase
{
    const char* name;
    // Run once the folder has been looked up, with the folder's real path.
    std::function<void(const std::filesystem::path& folder)> change;
    const char* asked;    // under the folder, Windows spelling
    const char* expected; // under the folder
};

class FolderChangeTest : public FilesTest, public ::testing::WithParamInterface<FolderChangeCase>
{
};

TEST_P(FolderChangeTest, TheNextLookupSeesIt)
{
    const FolderChangeCase& c = GetParam();
    Touch("Lib/Old.png");
    Touch("Lib/Kept.png");
    // This miss has to come before the change. It makes the folder known, so that the lookup
    // afterwards has something outdated to get wrong; without it the test would pass even if
    // changes went unnoticed.
    ASSERT_EQ(mvplatform::ToPosixPath(Win("lib\\missing.png")), Posix("Lib/missing.png"));
    ASSERT_EQ(mvplatform::ToPosixPath(Win("lib\\old.PNG")), Posix("Lib/Old.png"));
    c.change(Dir() / "Lib");
    EXPECT_EQ(mvplatform::ToPosixPath(Win(std::string("lib\\") + c.asked)), Posix(std::string("Lib/") + c.expected));
    // The changes leave Kept.png in place or put it back, so a folder read again must still have
    // its other entries.
    EXPECT_EQ(mvplatform::ToPosixPath(Win("LIB\\KEPT.png")), Posix("Lib/Kept.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderChangeTest,
    ::testing::Values(
        FolderChangeCase{"AFileWrittenByAnotherHand",
                         [](const std::filesystem::path& folder) { std::ofstream(folder / "New.png") << "x"; },
                         "new.png", "New.png"},
        FolderChangeCase{"AFileWrittenThroughTheFileFunctions",
                         [](const std::filesystem::path& folder) {
                             // Writes through the platform's own function instead of a plain
                             // stream, so a change made by this process is covered as well as one
                             // from outside.
                             ASSERT_TRUE(mvplatform::WriteFileAtomically((folder / "Written.png").string(), "x"));
                         },
                         "WRITTEN.png", "Written.png"},
        FolderChangeCase{"AFileWrittenWhileAForkedProcessLooksInTheFolder",
                         [](const std::filesystem::path& folder) {
                             // The file is written before the fork, so the child starts with the
                             // parent's knowledge of the folder and the change still unseen. Its
                             // lookup must not use up the notice of the change that the parent
                             // needs for its own.
                             std::ofstream(folder / "Forked.png") << "x";
                             const pid_t child = fork();
                             if (child == 0) {
                                 mvplatform::ToPosixPath(CString::FromUtf8((folder / "forked.PNG").string()));
                                 // Leaves at once, without running the exit handlers and test code
                                 // that belong to the parent.
                                 _exit(0);
                             }
                             int status = 0;
                             // Waiting makes sure the child's lookup is over before the parent's
                             // begins.
                             ASSERT_EQ(waitpid(child, &status, 0), child);
                         },
                         "FORKED.png", "Forked.png"},
        FolderChangeCase{"AFileRemoved",
                         [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "Old.png"); },
                         "old.png", "old.png"},
        FolderChangeCase{"AFileRenamedToAnotherCase",
                         [](const std::filesystem::path& folder) {
                             // The number of entries stays the same and only the spelling changes,
                             // so a lookup still using the old list would answer Old.png.
                             std::filesystem::rename(folder / "Old.png", folder / "OLD.png");
                         },
                         "old.png", "OLD.png"},
        FolderChangeCase{"TheFolderMadeAgain",
                         [](const std::filesystem::path& folder) {
                             // The path stays the same but names a new folder. What was known of
                             // the removed one must be dropped, or Again.png would not be found.
                             std::filesystem::remove_all(folder);
                             std::filesystem::create_directories(folder);
                             std::ofstream(folder / "Kept.png") << "x";
                             std::ofstream(folder / "Again.png") << "x";
                         },
                         "again.png", "Again.png"},
        FolderChangeCase{"TheFolderMovedAwayAndAnotherPutInItsPlace",
                         [](const std::filesystem::path& folder) {
                             // The moved folder still exists and still holds Old.png, while the
                             // new one holds Old.PNG. The expected answer shows that the lookup
                             // goes by the path and does not follow the folder it saw first.
                             std::filesystem::rename(folder, folder.parent_path() / "Moved");
                             std::filesystem::create_directories(folder);
                             std::ofstream(folder / "Kept.png") << "x";
                             std::ofstream(folder / "Old.PNG") << "x";
                         },
                         "old.png", "Old.PNG"}),
    mvtest::CaseName{});

TEST_F(FilesTest, DriveLettersAreFoldersOfTheHome)
{
    // A drive becomes a folder named after its letter in lower case under the home, so C: and c:
    // are the same place. The trailing backslash of the second path is accepted.
    EXPECT_EQ(mvplatform::ToPosixPath(L"C:\\Temp\\x.txt"), (Home() / "drive_c" / "Temp" / "x.txt").string());
    EXPECT_TRUE(CreateDirectoryW(L"c:\\Temp\\", nullptr));
    EXPECT_TRUE(std::filesystem::is_directory(Home() / "drive_c" / "Temp"));
}

struct WildcardCase
{
    const char* name;
    const wchar_t* file;
    const wchar_t* pattern;
    bool matches;
};

class WildcardTest : public ::testing::TestWithParam<WildcardCase>
{
};

// The match is made on the two texts alone, so no files are needed and the fixture is a plain one.
TEST_P(WildcardTest, FollowsWindowsRules)
{
    EXPECT_EQ(mvplatform::MatchesWildcard(GetParam().file, GetParam().pattern), GetParam().matches)
        << mvplatform::WideToUtf8(GetParam().file) << " ~ " << mvplatform::WideToUtf8(GetParam().pattern);
}

// Windows patterns differ from a shell's. A closing .* is also met by a name without a dot, so
// acad matches acad*.*, and a closing dot as in *. asks for names without an extension. The
// extension has to match to its end: *.dwl does not take x.dwl2. A question mark stands for one
// character, not one byte, as the Chinese row shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, WildcardTest,
    ::testing::Values(WildcardCase{"Extension", L"a.dwg", L"*.dwg", true},
                      WildcardCase{"ExtensionInOtherCase", L"A.DWG", L"*.dwg", true},
                      WildcardCase{"LongerExtension", L"a.dwgx", L"*.dwg", false},
                      WildcardCase{"ShorterPattern", L"x.dwl2", L"*.dwl", false},
                      WildcardCase{"WholeExtension", L"x.dwl2", L"*.dwl2", true},
                      WildcardCase{"PrefixAndAnyExtension", L"acad.lsp", L"acad*.*", true},
                      WildcardCase{"PrefixWithoutExtension", L"acad", L"acad*.*", true},
                      WildcardCase{"PrefixInOtherCase", L"ACADiso.lin", L"acad*.*", true},
                      WildcardCase{"PrefixNotAtTheStart", L"bacad.lsp", L"acad*.*", false},
                      WildcardCase{"NoExtensionWanted", L"noext", L"*.", true},
                      WildcardCase{"ExtensionNotWanted", L"a.b", L"*.", false},
                      WildcardCase{"OneCharacter", L"ab", L"a?", true},
                      WildcardCase{"OneCharacterTooMany", L"abc", L"a?", false},
                      WildcardCase{"DotAgainstStarDotStar", L".", L"*.*", true},
                      WildcardCase{"Star", L"anything", L"*", true},
                      WildcardCase{"ExactName", L"temp.001", L"temp.001", true},
                      WildcardCase{"ExactNameWithMore", L"temp.0011", L"temp.001", false},
                      WildcardCase{"ChineseWithQuestionMark", L"图纸1.dwg", L"图纸?.DWG", true}),
    mvtest::CaseName{});

// One way of opening a file: whether it exists before, the disposition, and what must be true
// afterwards.
struct OpenCase
{
    const char* name;
    bool exists;
    DWORD disposition;
    bool succeeds;
    // Checked after a success too, because some dispositions succeed and still report that the
    // file was there.
    DWORD error;
    const char* contentAfter; // nullptr: no file after
};

class CreateFileTest : public FilesTest, public ::testing::WithParamInterface<OpenCase>
{
};

TEST_P(CreateFileTest, DispositionRules)
{
    const OpenCase& c = GetParam();
    if (c.exists)
        Touch("f.bin", "old");
    // Asked for in upper case, so the rows with an existing f.bin also show that the disposition
    // acts on that file and does not make a second one.
    HANDLE file = Open(Win("F.BIN"), GENERIC_READ | GENERIC_WRITE, 0, c.disposition);
    EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.succeeds);
    // Read before the handle is closed or the file examined, as either could replace the error.
    EXPECT_EQ(GetLastError(), c.error);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    // An existing file keeps its own spelling; a new one gets the spelling it was asked for.
    const std::string actual = c.exists ? Posix("f.bin") : Posix("F.BIN");
    if (c.contentAfter)
        EXPECT_EQ(ReadBytes(actual), c.contentAfter);
    else
        EXPECT_FALSE(std::filesystem::exists(actual));
}

// CREATE_ALWAYS and OPEN_ALWAYS both report ERROR_ALREADY_EXISTS on an existing file and yet
// succeed; they differ in the content, which the first empties and the second keeps as "old". The
// refused CREATE_NEW must leave "old" untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateFileTest,
    ::testing::Values(
        OpenCase{"new_on_missing", false, CREATE_NEW, true, ERROR_SUCCESS, ""},
        OpenCase{"new_on_existing", true, CREATE_NEW, false, ERROR_FILE_EXISTS, "old"},
        OpenCase{"always_on_missing", false, CREATE_ALWAYS, true, ERROR_SUCCESS, ""},
        OpenCase{"always_on_existing", true, CREATE_ALWAYS, true, ERROR_ALREADY_EXISTS, ""},
        OpenCase{"existing_on_missing", false, OPEN_EXISTING, false, ERROR_FILE_NOT_FOUND, nullptr},
        OpenCase{"existing_on_existing", true, OPEN_EXISTING, true, ERROR_SUCCESS, "old"},
        OpenCase{"open_always_on_missing", false, OPEN_ALWAYS, true, ERROR_SUCCESS, ""},
        OpenCase{"open_always_on_existing", true, OPEN_ALWAYS, true, ERROR_ALREADY_EXISTS, "old"},
        OpenCase{"truncate_on_existing", true, TRUNCATE_EXISTING, true, ERROR_SUCCESS, ""},
        OpenCase{"truncate_on_missing", false, TRUNCATE_EXISTING, false, ERROR_FILE_NOT_FOUND, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, MissingFolderIsPathNotFound)
{
    // Two kinds of missing are told apart: a missing folder on the way gives ERROR_PATH_NOT_FOUND,
    // a missing last part in an existing folder ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(Open(Win("nofolder\\f.txt"), GENERIC_WRITE, 0, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(GetFileAttributesW(Win("nofolder\\f.txt")), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(GetFileAttributesW(Win("f.txt")), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(FilesTest, ReadWriteSeekAndSize)
{
    HANDLE file = Open(Win("data.bin"), GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD done = 0;
    ASSERT_TRUE(WriteFile(file, "hello world", 11, &done, nullptr));
    EXPECT_EQ(done, 11u);
    EXPECT_EQ(GetFileSize(file, nullptr), 11u);
    // Writing left the position at 11, so it is moved back to 6, just behind "hello ", for the
    // read to give "world".
    EXPECT_EQ(SetFilePointer(file, 6, nullptr, FILE_BEGIN), 6u);
    char buffer[16] = {};
    ASSERT_TRUE(ReadFile(file, buffer, sizeof(buffer), &done, nullptr));
    EXPECT_EQ(std::string(buffer, done), "world");
    ASSERT_TRUE(ReadFile(file, buffer, sizeof(buffer), &done, nullptr));
    EXPECT_EQ(done, 0u); // end of file is a successful read of nothing
    // 5 back from the end at 11 is 6.
    EXPECT_EQ(SetFilePointer(file, -5, nullptr, FILE_END), 6u);
    // 100 back from 6 would lie before the start. The move fails, and the next call shows that the
    // position is still 6.
    EXPECT_EQ(SetFilePointer(file, -100, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_CURRENT), 6u);
    // Cuts the file at the current position, 6, which leaves "hello " with its space.
    ASSERT_TRUE(SetEndOfFile(file));
    ASSERT_TRUE(FlushFileBuffers(file));
    CloseHandle(file);
    EXPECT_EQ(ReadBytes(Posix("data.bin")), "hello ");
    // A handle is finished after its first close; a second one is refused as invalid.
    EXPECT_FALSE(CloseHandle(file));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(FilesTest, AttributesAndReadOnlyFiles)
{
    Touch("plain.txt");
    Touch("sub/x.txt");
    // An ordinary file reports the archive attribute and not an empty set; a folder reports just
    // the directory attribute.
    EXPECT_EQ(GetFileAttributesW(Win("PLAIN.txt")), FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(GetFileAttributesW(Win("SUB")), FILE_ATTRIBUTE_DIRECTORY);
    ASSERT_TRUE(SetFileAttributesW(Win("plain.txt"), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributesW(Win("plain.txt")), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    // POSIX decides on deletion by the folder's permissions, so a read-only file could be removed
    // there. Windows refuses, and so must this.
    EXPECT_FALSE(DeleteFileW(Win("plain.txt")));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(Open(Win("plain.txt"), GENERIC_WRITE, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // The attribute must be cleared before the deletion below can succeed.
    ASSERT_TRUE(SetFileAttributesW(Win("plain.txt"), FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(DeleteFileW(Win("plain.txt")));
    WIN32_FILE_ATTRIBUTE_DATA data;
    Touch("sized.bin", std::string(1234, 'z'));
    ASSERT_TRUE(GetFileAttributesExW(Win("Sized.bin"), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.nFileSizeLow, 1234u);
    EXPECT_TRUE(PathFileExistsW(Win("sized.BIN")));
    EXPECT_FALSE(PathIsDirectoryW(Win("sized.bin")));
    EXPECT_TRUE(PathIsDirectoryW(Win("sub")));
}

TEST_F(FilesTest, OnlyAFolderWithoutEntriesIsEmpty)
{
    Touch("full/x.txt");
    Touch("nested/inner/x.txt");
    Touch("file.txt");
    ASSERT_TRUE(CreateDirectoryW(Win("bare"), nullptr));
    // holder gets nothing but an empty folder, to show that entries are counted and not files.
    ASSERT_TRUE(CreateDirectoryW(Win("holder"), nullptr));
    ASSERT_TRUE(CreateDirectoryW(Win("holder\\inner"), nullptr));
    EXPECT_TRUE(PathIsDirectoryEmptyW(Win("BARE")));
    EXPECT_TRUE(PathIsDirectoryEmptyW(Win("bare\\")));
    EXPECT_FALSE(PathIsDirectoryEmptyW(Win("full")));
    EXPECT_FALSE(PathIsDirectoryEmptyW(Win("holder"))) << "a folder inside is an entry";
    // A file or a missing path is no empty folder: the answer is simply FALSE.
    EXPECT_FALSE(PathIsDirectoryEmptyW(Win("file.txt")));
    EXPECT_FALSE(PathIsDirectoryEmptyW(Win("missing")));
}

// Access and share mode of two opens of the same file, and whether the second may succeed while
// the first is still open.
struct ShareCase
{
    const char* name;
    DWORD firstAccess;
    DWORD firstShare;
    DWORD secondAccess;
    DWORD secondShare;
    bool secondOpens;
};

class ShareModeTest : public FilesTest, public ::testing::WithParamInterface<ShareCase>
{
};

TEST_P(ShareModeTest, SecondOpenHonoursTheFirst)
{
    const ShareCase& c = GetParam();
    Touch("shared.dwg");
    HANDLE first = Open(Win("shared.dwg"), c.firstAccess, c.firstShare);
    ASSERT_NE(first, INVALID_HANDLE_VALUE);
    // Spelled in another case, so the check must go by the file and not by the text of its path.
    HANDLE second = Open(Win("SHARED.dwg"), c.secondAccess, c.secondShare);
    EXPECT_EQ(second != INVALID_HANDLE_VALUE, c.secondOpens);
    if (second == INVALID_HANDLE_VALUE)
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    else
        CloseHandle(second);
    CloseHandle(first);
    // With the first handle closed, the same open must succeed in each row. This shows that the
    // refusal came from the first handle and that closing it gave up its claim.
    HANDLE after = Open(Win("shared.dwg"), c.secondAccess, c.secondShare);
    EXPECT_NE(after, INVALID_HANDLE_VALUE);
    CloseHandle(after);
}

constexpr DWORD R = GENERIC_READ;
constexpr DWORD W = GENERIC_WRITE;
constexpr DWORD SR = FILE_SHARE_READ;
constexpr DWORD SW = FILE_SHARE_WRITE;
constexpr DWORD SD = FILE_SHARE_DELETE;

// The check runs both ways: the first open must share what the second wants to do, and the second
// must share what the first is already doing. With W first and R sharing just reading second, the
// first allows the reader but the reader does not allow the writer, so it is refused. An open with
// access 0 neither reads nor writes and passes even beside an exclusive one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShareModeTest,
    ::testing::Values(ShareCase{"readers_sharing_read", R, SR, R, SR, true},
                      ShareCase{"writer_against_read_share", R, SR, W, SR | SW | SD, false},
                      ShareCase{"reader_against_exclusive", R | W, 0, R, SR | SW | SD, false},
                      ShareCase{"both_share_write", R, SR | SW, W, SR | SW, true},
                      ShareCase{"second_does_not_share_first_write", W, SR | SW, R, SR, false},
                      ShareCase{"exclusive_against_reader", R, SR | SW | SD, R, 0, false},
                      ShareCase{"no_access_conflicts_with_nothing", R | W, 0, 0, SR, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, FileHeldByAnotherProcessIsInUse)
{
    Touch("Floor.dwg", "drawing");
    const CString path = Win("Floor.dwg");
    // The function runs in the child, and its result becomes the exit code. It reports once the
    // file is held and then waits, so the handle stays open until the parent sends its word. A
    // failed open returns 1 without reporting.
    ChildProcess child([&](int toParent, int fromParent) {
        HANDLE held = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  0, nullptr);
        if (held == INVALID_HANDLE_VALUE)
            return 1;
        ChildProcess::Write(toParent);
        ChildProcess::Read(fromParent);
        CloseHandle(held);
        return 0;
    });
    // Nothing below may run before this, or the file might not be held yet.
    ASSERT_TRUE(child.Receive());
    EXPECT_TRUE(mvplatform::IsFileInUse(Win("floor.DWG")));
    EXPECT_FALSE(DeleteFileW(path));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_FALSE(MoveFileW(path, Win("Moved.dwg")));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    // Sharing nothing clashes with the holder's own reading and writing, although the holder would
    // allow a reader. The reader further down gets in because it shares both.
    EXPECT_EQ(Open(path, GENERIC_READ, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    Touch("Other.dwg", "other");
    // Here the held file is the target: copying over it and replacing it atomically are refused as
    // well, although POSIX itself would allow both.
    EXPECT_FALSE(CopyFileW(Win("Other.dwg"), path, FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_FALSE(mvplatform::WriteFileAtomically(Posix("Floor.dwg"), "replaced"));
    // Reading beside the holder is allowed: it shares reading.
    HANDLE reader = Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_NE(reader, INVALID_HANDLE_VALUE);
    CloseHandle(reader);
    // None of the refused operations may have touched the content.
    EXPECT_EQ(ReadBytes(Posix("Floor.dwg")), "drawing");
    // Lets the child close its handle and end. Waiting for it first makes the checks below certain
    // to see the file released.
    child.Send();
    ASSERT_EQ(child.Wait(), 0);
    EXPECT_FALSE(mvplatform::IsFileInUse(path));
    EXPECT_TRUE(MoveFileW(path, Win("Moved.dwg")));
    EXPECT_TRUE(DeleteFileW(Win("moved.dwg")));
}

TEST_F(FilesTest, DeleteFileErrors)
{
    EXPECT_FALSE(DeleteFileW(Win("none.txt")));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    Touch("folder/x");
    // A folder is not reported as missing but as denied, whether or not it has entries;
    // RemoveDirectoryW is the call for it.
    EXPECT_FALSE(DeleteFileW(Win("folder")));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST_F(FilesTest, MoveRespectsAnExistingTarget)
{
    Touch("a.txt", "a");
    Touch("b.txt", "b");
    // B.TXT names the existing b.txt, so the plain move refuses; on a case-sensitive file system a
    // bare rename would have made a second file.
    EXPECT_FALSE(MoveFileW(Win("a.txt"), Win("B.TXT")));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    ASSERT_TRUE(MoveFileExW(Win("a.txt"), Win("B.TXT"), MOVEFILE_REPLACE_EXISTING));
    // The content is new but the name is still b.txt: replacing keeps the target's spelling on
    // disk.
    EXPECT_EQ(ReadBytes(Posix("b.txt")), "a");
    EXPECT_FALSE(std::filesystem::exists(Posix("a.txt")));
    // Renaming to another case of the same name changes the case.
    ASSERT_TRUE(MoveFileW(Win("b.txt"), Win("B.txt")));
    // Source and target are the same entry here, so it must not count as an existing target that
    // blocks the move.
    EXPECT_TRUE(std::filesystem::exists(Posix("B.txt")));
    EXPECT_FALSE(std::filesystem::exists(Posix("b.txt")));
}

TEST_F(FilesTest, CopyFileKeepsOrRefusesTheTarget)
{
    Touch("src.ini", "new");
    Touch("dst.ini", "old");
    // TRUE as the last argument means fail if the target exists; FALSE below allows overwriting.
    EXPECT_FALSE(CopyFileW(Win("src.ini"), Win("DST.ini"), TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_EQ(ReadBytes(Posix("dst.ini")), "old");
    ASSERT_TRUE(CopyFileW(Win("SRC.ini"), Win("DST.ini"), FALSE));
    EXPECT_EQ(ReadBytes(Posix("dst.ini")), "new");
    // A missing source has to fail before the target is created; the count below would include a
    // stray x.ini.
    EXPECT_FALSE(CopyFileW(Win("missing.ini"), Win("x.ini"), FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Dir()))
        ++entries;
    EXPECT_EQ(entries, 3u); // home, src.ini, dst.ini: no copy left half-way beside
}

TEST_F(FilesTest, FindListsMatchesInNameOrder)
{
    for (const char* name :
         {"proj/b.dwg", "proj/A.DWG", "proj/c.dwl", "proj/c.dwl2", "proj/acad.err", "proj/acadx"})
        Touch(name);
    // The files were created with b.dwg before A.DWG, so the order comes from the search and not
    // from the disk. The names come back in their spelling on disk, whatever the case of the
    // pattern.
    EXPECT_EQ(Find(Win("PROJ\\*.dwg")), (std::vector<std::string>{"A.DWG", "b.dwg"}));
    EXPECT_EQ(Find(Win("proj\\*.dwl")), (std::vector<std::string>{"c.dwl"}));
    EXPECT_EQ(Find(Win("proj\\acad*.*")), (std::vector<std::string>{"acad.err", "acadx"}));
    // A lone star also lists the entries for the folder itself and its parent, and they come
    // first.
    EXPECT_EQ(Find(Win("proj\\*")), (std::vector<std::string>{".", "..", "A.DWG", "acad.err", "acadx",
                                                              "b.dwg", "c.dwl", "c.dwl2"}));
    WIN32_FIND_DATAW data;
    // An existing folder without a match and a missing folder give different errors, as for
    // opening a file.
    EXPECT_EQ(FindFirstFileW(Win("proj\\*.txt"), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(FindFirstFileW(Win("nofolder\\*.*"), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    // A pattern without wildcards looks up one entry and reports its real spelling, b.dwg, not the
    // one asked for.
    HANDLE find = FindFirstFileW(Win("proj\\b.DWG"), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_EQ(std::wstring(data.cFileName), L"b.dwg");
    EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_ARCHIVE);
    FindClose(find);
}

TEST_F(FilesTest, FoldersAreCreatedAndRemoved)
{
    EXPECT_TRUE(CreateDirectoryW(Win("New"), nullptr));
    EXPECT_FALSE(CreateDirectoryW(Win("new"), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // CreateDirectoryW makes one level, so a missing parent a is an error. SHCreateDirectoryExW
    // below makes the whole chain.
    EXPECT_FALSE(CreateDirectoryW(Win("a\\b"), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    // This function returns its error code directly, so GetLastError is not consulted. It wants a
    // full path: the relative one is refused.
    EXPECT_EQ(SHCreateDirectoryExW(nullptr, Win("a\\b\\c"), nullptr), ERROR_SUCCESS);
    EXPECT_EQ(SHCreateDirectoryExW(nullptr, Win("A\\B\\C"), nullptr), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(SHCreateDirectoryExW(nullptr, L"relative\\x", nullptr), ERROR_BAD_PATHNAME);
    EXPECT_TRUE(std::filesystem::is_directory(Posix("a/b/c")));
    // Still holds b, and a folder is removed only when it is empty.
    EXPECT_FALSE(RemoveDirectoryW(Win("a")));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
    EXPECT_TRUE(RemoveDirectoryW(Win("NEW")));
    Touch("file.txt");
    // A file at the path is neither missing nor denied; it gets an error of its own,
    // ERROR_DIRECTORY.
    EXPECT_FALSE(RemoveDirectoryW(Win("file.txt")));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIRECTORY));
}

TEST_F(FilesTest, ShellCopiesAndDeletesWholeFolders)
{
    Touch("Stage/Floors/F1.dwg", "f1");
    Touch("Stage/Main.ini", "main");
    SHFILEOPSTRUCTW copy;
    // The shell takes a list of paths, each ended by a null and the list by one more. The null
    // added here ends the path and the one c_str supplies ends the list. The structure holds just
    // pointers, so these strings must live until the call returns.
    const std::wstring from = Win("stage").str() + L'\0';
    const std::wstring to = Win("Copy").str() + L'\0';
    copy.wFunc = FO_COPY;
    copy.pFrom = from.c_str();
    copy.pTo = to.c_str();
    copy.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;
    // The target does not exist yet, so it becomes the copy itself: Main.ini lands in Copy and not
    // in a folder Stage below it.
    ASSERT_EQ(SHFileOperationW(&copy), 0);
    EXPECT_EQ(ReadBytes(Posix("Copy/Floors/F1.dwg")), "f1");
    EXPECT_EQ(ReadBytes(Posix("Copy/Main.ini")), "main");
    SHFILEOPSTRUCTW remove;
    // Two entries in one list, a wildcard for files and a whole folder. Main.ini must remain, as
    // the wildcard reaches just the drawings in Floors.
    const std::wstring victims = Win("copy\\floors\\*.dwg").str() + L'\0' + Win("stage").str() + L'\0';
    remove.wFunc = FO_DELETE;
    remove.pFrom = victims.c_str();
    ASSERT_EQ(SHFileOperationW(&remove), 0);
    EXPECT_FALSE(std::filesystem::exists(Posix("Stage")));
    EXPECT_FALSE(std::filesystem::exists(Posix("Copy/Floors/F1.dwg")));
    EXPECT_TRUE(std::filesystem::exists(Posix("Copy/Main.ini")));
    const std::wstring missing = Win("nothing").str() + L'\0';
    // The structure is used again with another list, and a path that matches nothing must be
    // reported by a result other than 0.
    remove.pFrom = missing.c_str();
    EXPECT_NE(SHFileOperationW(&remove), 0);
}

TEST_F(FilesTest, TempNamesAreUniqueFiles)
{
    wchar_t first[MAX_PATH];
    wchar_t second[MAX_PATH];
    // With 0 as the number the function picks a free name and creates the file, which is why the
    // second call cannot give the same name and both files exist.
    ASSERT_NE(GetTempFileNameW(Win(""), L"mvtmp", 0, first), 0u);
    ASSERT_NE(GetTempFileNameW(Win(""), L"mvtmp", 0, second), 0u);
    EXPECT_NE(std::wstring(first), std::wstring(second));
    EXPECT_TRUE(PathFileExistsW(first));
    EXPECT_TRUE(PathFileExistsW(second));
    EXPECT_EQ(std::wstring(PathFindExtensionW(first)), L".tmp");
    // Just the first three characters of the prefix are used, so mvtmp becomes mvt.
    EXPECT_EQ(std::wstring(PathFindFileNameW(first)).substr(0, 3), L"mvt");
    wchar_t temp[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, temp);
    ASSERT_GT(length, 0u);
    // The length leaves out the terminator, so the last character stands at length - 1. The folder
    // ends in a separator, and a name can be appended directly.
    EXPECT_EQ(temp[length - 1], L'/');
}

// 85 characters at three UTF-8 bytes each come to 255 bytes, the usual limit for a file name on
// Linux. A temporary name made by adding to it would no longer fit.
std::string LongestName()
{
    return mvtest::ChineseName(85);
}

TEST_F(FilesTest, TempPathsBesideATargetAreShortUniqueAndInItsFolder)
{
    const std::string target = Posix("long/" + LongestName());
    const std::string first = mvplatform::TempPathBeside(target);
    // A closing slash must not move the temporary path into the target: it still belongs beside
    // it, in long. The two calls also show that the same target gets a new name each time.
    const std::string second = mvplatform::TempPathBeside(target + "/");
    EXPECT_NE(first, second);
    for (const std::string& temp : {first, second}) {
        SCOPED_TRACE(temp);
        EXPECT_EQ(std::filesystem::path(temp).parent_path(), std::filesystem::path(Posix("long")));
        const std::string name = std::filesystem::path(temp).filename().string();
        // The target's name alone is far longer than 48 bytes, so the temporary name cannot
        // contain it whole.
        EXPECT_LT(name.size(), 48u);
        // Names made here must be recognised later, while ordinary names, long or short, must not
        // be taken for temporary ones.
        EXPECT_TRUE(mvplatform::IsTempNameBeside(name));
    }
    EXPECT_FALSE(mvplatform::IsTempNameBeside(LongestName()));
    EXPECT_FALSE(mvplatform::IsTempNameBeside("project.vqdb"));

    // The module's spelling keeps its folder as written, backslashes and all.
    const CString wide = mvplatform::TempPathBeside(CString(L"C:\\工程\\") + CString::FromUtf8(LongestName()));
    EXPECT_EQ(wide.Left(6), CString(L"C:\\工程\\"));
    EXPECT_TRUE(mvplatform::IsTempNameBeside(wide.Mid(6).ToUtf8()));
}

// One function that writes by way of a temporary file beside the target, under a common signature
// so that a single test can run them all.
struct BesideWriteCase
{
    const char* name;
    // Writes a file holding "new" at the target; false when that fails.
    bool (*write)(const CString& source, const CString& target);
};

// gtest finds this by the type's namespace, so it must stay in the same one. Without it a failure
// would print the structure as raw bytes.
void PrintTo(const BesideWriteCase& c, std::ostream* out)
{
    *out << c.name;
}

class WriteBesideTest : public FilesTest, public ::testing::WithParamInterface<BesideWriteCase>
{
};

// Runs a writer twice, first with no target and then over an existing one, since creating and
// replacing may take different paths.
TEST_P(WriteBesideTest, ATargetOfTheLongestNameIsWrittenAndReplaced)
{
    Touch("source.txt", "new");
    const std::string relative = "long/" + LongestName();
    for (const char* before : {"", "old"}) {
        SCOPED_TRACE(*before ? "replacing a file" : "a new file");
        // A fresh folder for each round, so the count of entries at the end is not affected by the
        // round before.
        std::filesystem::remove_all(Posix("long"));
        std::filesystem::create_directories(Posix("long"));
        if (*before)
            Touch(relative, before);
        ASSERT_TRUE(GetParam().write(Win("source.txt"), Win(relative))) << GetLastError();
        // Searched for and not compared whole, because the profile writer stores the value inside
        // a section and a key.
        EXPECT_NE(ReadBytes(Posix(relative)).find("new"), std::string::npos);
        size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Posix("long")))
            ++entries;
        EXPECT_EQ(entries, 1u) << "nothing is left beside the target";
    }
}

// Adapts three functions to one signature. The atomic writer expects a real path, so the target is
// mapped first; the source is used by the copy alone.
INSTANTIATE_TEST_SUITE_P(
    Writers, WriteBesideTest,
    ::testing::Values(
        BesideWriteCase{"WriteFileAtomically",
                        [](const CString&, const CString& target) {
                            return mvplatform::WriteFileAtomically(mvplatform::ToPosixPath(target), "new");
                        }},
        BesideWriteCase{"CopyFile",
                        [](const CString& source, const CString& target) {
                            return CopyFileW(source, target, FALSE) != FALSE;
                        }},
        BesideWriteCase{"ProfileWrite",
                        [](const CString&, const CString& target) {
                            return WritePrivateProfileStringW(L"Project", L"RunMode", L"new", target) != FALSE;
                        }}),
    [](const ::testing::TestParamInfo<BesideWriteCase>& info) { return std::string(info.param.name); });

TEST_F(FilesTest, FreeSpaceOfAFolder)
{
    ULARGE_INTEGER free;
    ULARGE_INTEGER total;
    ASSERT_TRUE(GetDiskFreeSpaceExW(Win(""), &free, &total, nullptr));
    EXPECT_GT(total.QuadPart, 0u);
    // The amounts depend on the machine, so just their relation is checked: there is a total, and
    // the free part does not exceed it.
    EXPECT_LE(free.QuadPart, total.QuadPart);
    // A path that does not exist fails and is not answered for the nearest folder above it.
    EXPECT_FALSE(GetDiskFreeSpaceExW(Win("none\\deeper"), &free, &total, nullptr));
}

TEST_F(FilesTest, FullPathResolvesDots)
{
    wchar_t buffer[MAX_PATH];
    LPWSTR part = nullptr;
    // Both separators are understood and come out as slashes. b is dropped with the .. after it
    // and the single dot disappears, leaving /a/c/d.txt with its 10 characters. On success the
    // terminator is not counted, unlike in the size returned for a buffer that is too small.
    const DWORD length = GetFullPathNameW(L"/a/b\\..\\c\\.\\d.txt", MAX_PATH, buffer, &part);
    EXPECT_EQ(std::wstring(buffer), L"/a/c/d.txt");
    EXPECT_EQ(length, 10u);
    ASSERT_NE(part, nullptr);
    // Points into the buffer at the last part of the path, so it is valid as long as the buffer
    // is.
    EXPECT_EQ(std::wstring(part), L"d.txt");
    EXPECT_EQ(GetFullPathNameW(L"/a/b", 2, buffer, nullptr), 5u); // the size needed, terminator included
}

// A path and the pieces the helpers must find in it; an empty text means that there is none.
struct PathHelperCase
{
    const char* name;
    const wchar_t* path;
    const wchar_t* fileName;
    const wchar_t* extension;
    const wchar_t* folder; // after PathRemoveFileSpec
};

class PathHelperTest : public ::testing::TestWithParam<PathHelperCase>
{
};

TEST_P(PathHelperTest, SplitsLikeShlwapi)
{
    const PathHelperCase& c = GetParam();
    EXPECT_EQ(std::wstring(PathFindFileNameW(c.path)), c.fileName);
    EXPECT_EQ(std::wstring(PathFindExtensionW(c.path)), c.extension);
    wchar_t buffer[MAX_PATH];
    // PathRemoveFileSpecW shortens the text in place, so it needs a writable copy and not the
    // literal from the table.
    wcscpy_s(buffer, c.path);
    PathRemoveFileSpecW(buffer);
    EXPECT_EQ(std::wstring(buffer), c.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathHelperTest,
    ::testing::Values(PathHelperCase{"BackslashPath", L"C:\\proj\\Main.vqp", L"Main.vqp", L".vqp",
                                     L"C:\\proj"},
                      PathHelperCase{"DotsInTheName", L"/home/u/a.b.c", L"a.b.c", L".c", L"/home/u"},
                      PathHelperCase{"FileAtTheDriveRoot", L"C:\\file", L"file", L"", L"C:\\"},
                      PathHelperCase{"DotInTheFolder", L"C:\\dir.x\\file", L"file", L"", L"C:\\dir.x"},
                      PathHelperCase{"AtTheRoot", L"\\top", L"top", L"", L"\\"},
                      PathHelperCase{"NameOnly", L"name.ext", L"name.ext", L".ext", L""}),
    mvtest::CaseName{});

TEST(PathCombine, JoinsAndCanonicalises)
{
    wchar_t out[MAX_PATH];
    // The .. takes away b, giving C:\a\c.txt. A second part with a drive of its own replaces the
    // first altogether, and a leading ./ vanishes.
    EXPECT_EQ(std::wstring(PathCombineW(out, L"C:\\a\\b", L"..\\c.txt")), L"C:\\a\\c.txt");
    EXPECT_EQ(std::wstring(PathCombineW(out, L"C:\\a", L"D:\\x")), L"D:\\x");
    EXPECT_EQ(std::wstring(PathCombineW(out, L"/home/u", L"./f")), L"/home/u/f");
    wchar_t path[MAX_PATH] = L"C:\\a";
    // The backslash at the start of the added part does not lead back to the root, nor is it
    // doubled: C:\a becomes C:\a\b.txt.
    EXPECT_TRUE(PathAppendW(path, L"\\b.txt"));
    EXPECT_EQ(std::wstring(path), L"C:\\a\\b.txt");
    wchar_t slash[MAX_PATH] = L"C:\\a";
    PathAddBackslashW(slash);
    EXPECT_EQ(std::wstring(slash), L"C:\\a\\");
    // A second call changes nothing, so it can be used without checking for a separator first.
    PathAddBackslashW(slash);
    EXPECT_EQ(std::wstring(slash), L"C:\\a\\");
}

} // namespace
