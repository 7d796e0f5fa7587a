/*
 * Tests the ini, path, file, folder and text helpers of VqMfc::Fun, largely against real files
 * below the root of a MakerFolders object. Tests write their input with MakerFolders::WriteText,
 * pass Windows-style paths from MakerFolders::Win to the helper, and read the result back from
 * disk. The folder copy tests go furthest: they also check what is left in the target after a
 * failure and that no extra file stays there. The text conversions are checked through the live
 * count of CVQMemoryManager, so each converted text must be released with its matching free
 * function.
 */
#include "MakerFolders.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqMfcFun.h"

#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

namespace {

using mvtest::MakerFolders;

class VqMfcFunTest : public ::testing::Test
{
protected:
    // GetSysDataPath and GetAppPath answer with this object's folders while it lives.
    MakerFolders folders;
};

TEST_F(VqMfcFunTest, ReadIniFileInfoTellsMissingFromEmpty)
{
    const auto ini = folders.Root() / "main.ini";
    MakerFolders::WriteText(ini, "[Project]\nPWD=\nName = 工程一 \nRunMode=1\n[Other]\nKey=x\n");
    struct Case
    {
        const wchar_t* section;
        const wchar_t* key;
        BOOL found;
        const wchar_t* value;
    };
    // A key with nothing after "=" is found with an empty value, while an absent key or section is
    // not found. Blanks around names and values are dropped, and case does not matter in section
    // and key names.
    const Case cases[] = {
        {L"Project", L"PWD", TRUE, L""},      {L"Project", L"Name", TRUE, L"工程一"},
        {L"project", L"runmode", TRUE, L"1"}, {L"Project", L"ProjectPWD", FALSE, L""},
        {L"Missing", L"RunMode", FALSE, L""}, {L"Other", L"Key", TRUE, L"x"},
    };
    for (const Case& c : cases) {
        // Starting from old text shows that the value is overwritten even when nothing is found:
        // the rows with FALSE expect it empty, not "stale".
        CString value = L"stale";
        EXPECT_EQ(c.found, VqMfc::Fun::ReadIniFileInfo(c.section, c.key, value, MakerFolders::Win(ini)))
            << CString(c.section).ToUtf8() << "/" << CString(c.key).ToUtf8();
        EXPECT_EQ(CString(c.value), value) << CString(c.key).ToUtf8();
    }
}

TEST_F(VqMfcFunTest, ReadIniFileInfoOfMissingFileFindsNothing)
{
    CString value = L"stale";
    EXPECT_FALSE(VqMfc::Fun::ReadIniFileInfo(L"Run", L"NeedQuit", value,
                                             MakerFolders::Win(folders.Root() / "no.ini")));
    EXPECT_TRUE(value.IsEmpty());
}

TEST_F(VqMfcFunTest, WriteIniFileInfoCreatesAndKeepsOtherLines)
{
    const auto ini = folders.Root() / "sub" / "boot.ini";
    // The parent folder is made here, so what the first write has to create is the file alone.
    std::filesystem::create_directories(ini.parent_path());
    const CString file = MakerFolders::Win(ini);
    ASSERT_TRUE(VqMfc::Fun::WriteIniFileInfo(L"Run", L"NeedQuit", L"0", file));
    ASSERT_TRUE(VqMfc::Fun::WriteIniFileInfo(L"History", L"0", L"d:\\p\\a.mvp", file));
    // Writing NeedQuit a second time replaces "0" by "1" in its section, and the History section
    // written in between must survive.
    ASSERT_TRUE(VqMfc::Fun::WriteIniFileInfo(L"Run", L"NeedQuit", L"1", file));
    // An empty value keeps the key: reading it back below returns TRUE with empty text, as for a
    // key that is present but blank.
    ASSERT_TRUE(VqMfc::Fun::WriteIniFileInfo(L"Run", L"Empty", L"", file));

    CString value;
    EXPECT_TRUE(VqMfc::Fun::ReadIniFileInfo(L"Run", L"NeedQuit", value, file));
    EXPECT_EQ(L"1", value);
    EXPECT_TRUE(VqMfc::Fun::ReadIniFileInfo(L"History", L"0", value, file));
    EXPECT_EQ(L"d:\\p\\a.mvp", value);
    EXPECT_TRUE(VqMfc::Fun::ReadIniFileInfo(L"Run", L"Empty", value, file));
    EXPECT_TRUE(value.IsEmpty());
}

TEST_F(VqMfcFunTest, WriteIniFileInfoRefusesEmptyNames)
{
    const CString file = MakerFolders::Win(folders.Root() / "x.ini");
    EXPECT_FALSE(VqMfc::Fun::WriteIniFileInfo(L"", L"k", L"v", file));
    EXPECT_FALSE(VqMfc::Fun::WriteIniFileInfo(L"s", L"", L"v", file));
    // A refused write must not leave an empty file behind either.
    EXPECT_FALSE(VqMfc::Fun::CheckFile(file));
}

TEST(VqMfcFunSplit, SplitCStringDropsEmptyParts)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* separator;
        std::vector<CString> parts;
    };
    // Leading, doubled and trailing separators yield no empty parts, so "\a\\b\" gives a and b. A
    // separator of several characters is matched as a whole, an empty separator returns the text
    // in one piece, and empty text gives a count of 0.
    const Case cases[] = {
        {L"5.2.1.0", L".", {L"5", L"2", L"1", L"0"}},
        {L"d:\\work\\p\\p.mvp", L"\\", {L"d:", L"work", L"p", L"p.mvp"}},
        {L"\\a\\\\b\\", L"\\", {L"a", L"b"}},
        {L"host:8080", L":", {L"host", L"8080"}},
        {L"2008|2010|", L"|", {L"2008", L"2010"}},
        {L"nothing", L"|", {L"nothing"}},
        {L"", L"|", {}},
        {L"a--b--c", L"--", {L"a", L"b", L"c"}},
        {L"abc", L"", {L"abc"}},
    };
    for (const Case& c : cases) {
        CStringArray parts;
        // The array is not empty on entry, so a split that appended instead of starting afresh
        // would leave "stale" at index 0.
        parts.Add(L"stale");
        const int count = VqMfc::Fun::SplitCString(c.text, c.separator, parts);
        // The count is asserted before the loop because parts and c.parts are both indexed up to
        // it.
        ASSERT_EQ(static_cast<int>(c.parts.size()), count) << CString(c.text).ToUtf8();
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(c.parts[static_cast<size_t>(i)], parts[i]) << CString(c.text).ToUtf8();
    }
}

TEST(VqMfcFunSplit, FileNameAndFolderOfPaths)
{
    struct Case
    {
        const wchar_t* path;
        const wchar_t* name;
        const wchar_t* folder;
    };
    // A trailing separator is ignored, so "d:\work\p\" splits like "d:\work\p". Both slash
    // directions work, a bare name has an empty folder, and a name directly below the root keeps
    // "/" as its folder.
    const Case cases[] = {
        {L"d:\\work\\p", L"p", L"d:\\work"},
        {L"d:\\work\\p\\", L"p", L"d:\\work"},
        {L"/tmp/x/a.dwg", L"a.dwg", L"/tmp/x"},
        {L"plain", L"plain", L""},
        {L"/top", L"top", L"/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CString(c.name), VqMfc::Fun::SplitFileName(c.path)) << CString(c.path).ToUtf8();
        EXPECT_EQ(CString(c.folder), VqMfc::Fun::SplitFileDir(c.path)) << CString(c.path).ToUtf8();
    }
}

TEST_F(VqMfcFunTest, FoldersFollowTheHostsSystemDataFolder)
{
    // The expected text is the host's own form of the path, not the Windows form that
    // MakerFolders::Win gives the other tests.
    EXPECT_EQ(CString::FromUtf8(folders.SysDataPath().string()), VqMfc::Fun::GetSysDataPath());
    EXPECT_EQ(VqMfc::Fun::GetSysDataPath(), VqMfc::Fun::GetSysDataPath(nullptr));
    EXPECT_EQ(CString::FromUtf8(folders.Root().string()), VqMfc::Fun::GetAppPath());
    EXPECT_EQ(VqMfc::Fun::GetAppPath(), VqMfc::Fun::GetAppPath_v2());
}

// Each check accepts its own kind alone: a file is no folder, a folder is no file, and a missing
// or empty path is not a file.
TEST_F(VqMfcFunTest, CheckFileAndFolderTellKindsApart)
{
    MakerFolders::WriteText(folders.Root() / "f.txt", "x");
    EXPECT_TRUE(VqMfc::Fun::CheckFile(MakerFolders::Win(folders.Root() / "f.txt")));
    EXPECT_FALSE(VqMfc::Fun::CheckFolder(MakerFolders::Win(folders.Root() / "f.txt")));
    EXPECT_FALSE(VqMfc::Fun::CheckFile(MakerFolders::Win(folders.Root())));
    EXPECT_TRUE(VqMfc::Fun::CheckFolder(MakerFolders::Win(folders.Root())));
    EXPECT_FALSE(VqMfc::Fun::CheckFile(MakerFolders::Win(folders.Root() / "none")));
    EXPECT_FALSE(VqMfc::Fun::CheckFile(L""));
}

TEST_F(VqMfcFunTest, CopySimFileReplacesOnlyWhenAllowed)
{
    const auto source = folders.Root() / "a.vqdb";
    const auto target = folders.Root() / "b.vqdb";
    MakerFolders::WriteText(source, "new");
    MakerFolders::WriteText(target, "old");
    // The last argument means "fail if the target exists", as in the Win32 CopyFile: TRUE keeps
    // "old", FALSE lets "new" replace it.
    EXPECT_FALSE(VqMfc::Fun::CopySimFile(MakerFolders::Win(source), MakerFolders::Win(target), TRUE));
    EXPECT_EQ("old", MakerFolders::ReadText(target));
    EXPECT_TRUE(VqMfc::Fun::CopySimFile(MakerFolders::Win(source), MakerFolders::Win(target), FALSE));
    EXPECT_EQ("new", MakerFolders::ReadText(target));
    // Replacing is allowed here, yet a missing source must fail before the target is touched, so
    // its text is still "new".
    EXPECT_FALSE(VqMfc::Fun::CopySimFile(MakerFolders::Win(folders.Root() / "none"),
                                         MakerFolders::Win(target), FALSE));
    EXPECT_EQ("new", MakerFolders::ReadText(target));
}

TEST_F(VqMfcFunTest, CopyFolderCopiesTreeAndRefusesItsOwnInside)
{
    const auto project = folders.Root() / "P";
    MakerFolders::WriteText(project / "p.mvp", "[Project]\n");
    MakerFolders::WriteText(project / "1F.dwg", "d1");
    MakerFolders::WriteText(project / "Log" / "VQError.log", "l");

    const auto copy = folders.Root() / "Q";
    // The source is passed as a search pattern, folder plus "\*.*", and the target folder does not
    // exist yet. The file inside Log shows that subfolders are copied too.
    ASSERT_TRUE(
        VqMfc::Fun::CopyFolder(MakerFolders::Win(project) + L"\\*.*", MakerFolders::Win(copy), FALSE));
    EXPECT_EQ("d1", MakerFolders::ReadText(copy / "1F.dwg"));
    EXPECT_EQ("[Project]\n", MakerFolders::ReadText(copy / "p.mvp"));
    EXPECT_EQ("l", MakerFolders::ReadText(copy / "Log" / "VQError.log"));

    // Copying a folder onto itself is refused, and so is copying it into a folder below itself,
    // where the copy would become part of its own source. The refusal comes before anything is
    // created, hence no "inner" afterwards.
    EXPECT_FALSE(
        VqMfc::Fun::CopyFolder(MakerFolders::Win(project) + L"\\*.*", MakerFolders::Win(project), FALSE));
    EXPECT_FALSE(VqMfc::Fun::CopyFolder(MakerFolders::Win(project) + L"\\*.*",
                                        MakerFolders::Win(project / "inner"), FALSE));
    EXPECT_FALSE(std::filesystem::exists(project / "inner"));
    EXPECT_FALSE(VqMfc::Fun::CopyFolder(MakerFolders::Win(folders.Root() / "none") + L"\\*.*",
                                        MakerFolders::Win(copy), FALSE));
}

// A copy that cannot finish replaces nothing, whichever file it meets first, and leaves no part behind.
TEST_F(VqMfcFunTest, CopyFolderThatFailsLeavesTheTargetAsItWas)
{
    struct Case
    {
        const char* name;
        bool lockSource;
        BOOL failIfExists;
    };
    // The first row fails on a source file that cannot be read although replacing is allowed. The
    // second fails because a.dwg and Log/e.log already exist in the target and replacing is
    // forbidden.
    const Case cases[] = {{"SourceLockedByAWriter", true, FALSE}, {"TargetFileExists", false, TRUE}};
    for (const Case& c : cases) {
        const auto source = folders.Root() / c.name / "P";
        const auto target = folders.Root() / c.name / "Q";
        // The locked c.vqdb has neighbours on both sides in name order, so files that copy without
        // trouble can come before and after the one that fails.
        for (const char* name : {"a.dwg", "b.dwg", "c.vqdb", "d.mvp"})
            MakerFolders::WriteText(source / name, std::string("new ") + name);
        MakerFolders::WriteText(source / "Log" / "e.log", "new e");
        MakerFolders::WriteText(target / "a.dwg", "old a.dwg");
        MakerFolders::WriteText(target / "Log" / "e.log", "old e");
        HANDLE writer = INVALID_HANDLE_VALUE;
        if (c.lockSource) {
            // A share mode of 0 denies other opens while the handle lives, so the copy cannot read
            // c.vqdb.
            writer = CreateFileW(MakerFolders::Win(source / "c.vqdb"), GENERIC_READ | GENERIC_WRITE, 0,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(writer, INVALID_HANDLE_VALUE);
        }
        EXPECT_FALSE(VqMfc::Fun::CopyFolder(MakerFolders::Win(source) + L"\\*.*", MakerFolders::Win(target),
                                            c.failIfExists))
            << c.name;
        // The handle is closed before the checks because the source file is read again at the end
        // of the loop.
        if (writer != INVALID_HANDLE_VALUE)
            CloseHandle(writer);
        EXPECT_EQ("old a.dwg", MakerFolders::ReadText(target / "a.dwg")) << c.name;
        EXPECT_EQ("old e", MakerFolders::ReadText(target / "Log" / "e.log")) << c.name;
        // Besides folders, the two old files alone may be found. A b.dwg already copied, or a
        // temporary file under another name, would show up here.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(target)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(entry.is_directory() || name == "a.dwg" || name == "e.log") << c.name << ": " << name;
        }
        EXPECT_EQ("new c.vqdb", MakerFolders::ReadText(source / "c.vqdb")) << c.name;
    }
}

TEST_F(VqMfcFunTest, CopyFolderReplacesFilesKeepingTheirPermissions)
{
    const auto source = folders.Root() / "P";
    const auto target = folders.Root() / "Q";
    // The new content is far longer than the three bytes it replaces, and the full comparison
    // below would reveal a copy that stopped early.
    MakerFolders::WriteText(source / "a.dwg", std::string(200000, 'n'));
    MakerFolders::WriteText(target / "a.dwg", "old");
    // Read and write for the owner plus read for the group, 0640: the replaced file must keep the
    // target's own permissions.
    std::filesystem::permissions(target / "a.dwg", std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_write |
                                                       std::filesystem::perms::group_read);
    ASSERT_TRUE(
        VqMfc::Fun::CopyFolder(MakerFolders::Win(source) + L"\\*.*", MakerFolders::Win(target), FALSE));
    EXPECT_EQ(std::string(200000, 'n'), MakerFolders::ReadText(target / "a.dwg"));
    EXPECT_EQ(std::filesystem::status(target / "a.dwg").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    // One entry means that replacing left no temporary file beside a.dwg.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(target), std::filesystem::directory_iterator()), 1);
}

TEST_F(VqMfcFunTest, CopyFolderReachesTheLongestNames)
{
    // 85 Chinese characters of three UTF-8 bytes each make 255 bytes, the usual Linux limit for
    // one file name. A copy that built a temporary name by adding to this one would fail.
    const std::string longest = mvtest::ChineseName(85);
    const auto source = folders.Root() / longest;
    const auto target = folders.Root() / "copies" / longest;
    MakerFolders::WriteText(source / longest, "new");
    MakerFolders::WriteText(target / longest, "old");
    ASSERT_TRUE(
        VqMfc::Fun::CopyFolder(MakerFolders::Win(source) + L"\\*.*", MakerFolders::Win(target), FALSE));
    EXPECT_EQ("new", MakerFolders::ReadText(target / longest));
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(target), std::filesystem::directory_iterator()), 1);
}

TEST_F(VqMfcFunTest, ScanFolderListsMatchingFilesOnly)
{
    const auto project = folders.Root() / "P";
    MakerFolders::WriteText(project / "1F.dwg", "");
    MakerFolders::WriteText(project / "2F.DWG", "");
    MakerFolders::WriteText(project / "p.mvp", "");
    // A folder whose name fits the pattern must not be listed.
    std::filesystem::create_directories(project / "x.dwg");
    CStringArray files;
    // The match ignores case, so "*.dwg" also finds 2F.DWG. The results are full paths, the
    // pattern's folder joined with each name, and the test expects them in name order.
    EXPECT_EQ(2, VqMfc::Fun::ScanFolder_HasExtendName(MakerFolders::Win(project) + L"\\*.dwg", files));
    ASSERT_EQ(2, files.GetSize());
    EXPECT_EQ(MakerFolders::Win(project) + L"\\1F.dwg", files[0]);
    EXPECT_EQ(MakerFolders::Win(project) + L"\\2F.DWG", files[1]);
}

TEST_F(VqMfcFunTest, AppendCString2FileAppendsUtf8)
{
    const auto file = folders.Root() / "new" / "a.txt";
    // The folder "new" does not exist yet, so the first append has to create it along with the
    // file.
    EXPECT_TRUE(VqMfc::Fun::AppendCString2File(MakerFolders::Win(file), L"一"));
    EXPECT_TRUE(VqMfc::Fun::AppendCString2File(MakerFolders::Win(file), L"二\n"));
    // Two three-byte characters and the line end, nothing else: no byte order mark and no
    // separator between the two appends.
    EXPECT_EQ("\xE4\xB8\x80\xE4\xBA\x8C\n", MakerFolders::ReadText(file));
}

TEST(VqMfcFunText, ConversionsAreTrackedCopies)
{
    // The count is taken first and compared as a difference, since other code may hold live blocks
    // of its own. Three conversions raise it by 3, and three frees bring it back.
    const std::size_t before = CVQMemoryManager::GetLiveCount();
    wchar_t* wide = VqMfc::Fun::VQ_T2W(L"全国");
    TCHAR* fromNarrow = VqKernel::Fun::VQ_A2T("[{\"name\":\"time\"}]\n");
    char* narrow = VqMfc::Fun::VQ_T2A(L"层");
    EXPECT_EQ(before + 3, CVQMemoryManager::GetLiveCount());
    EXPECT_EQ(std::wstring(L"全国"), wide);
    EXPECT_EQ(std::wstring(L"[{\"name\":\"time\"}]\n"), fromNarrow);
    EXPECT_EQ(std::string("\xE5\xB1\x82"), narrow);
    VqMfc::Fun::VQ_FreeW(wide);
    VqKernel::Fun::VQ_FreeT(fromNarrow);
    VqMfc::Fun::VQ_FreeA(narrow);
    EXPECT_EQ(before, CVQMemoryManager::GetLiveCount());

    // Null input gives an empty string rather than a null pointer, and it is released like the
    // others.
    TCHAR* empty = VqKernel::Fun::VQ_A2T(nullptr);
    EXPECT_EQ(std::wstring(), empty);
    VqKernel::Fun::VQ_FreeT(empty);
}

} // namespace
