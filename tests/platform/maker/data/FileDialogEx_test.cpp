/*
 * Tests the file dialog wrapper without showing a window: a scripted driver takes the place of the
 * user interface, hands out prepared paths and records what it was asked. The wrapper passes its
 * settings to the driver, then normalizes the answer, adds the default extension, works out title
 * and file type, and asks again when a save name is already a folder. The driver has to be
 * declared before the object that installs it, so that it is destroyed after it.
 */
#include "maker/ui/FileDialogEx.h"
#include "win32/UiDriver.h"
#include "win32/WinUser.h"

#include "DataTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// Answers every file dialog with the next path of its list and keeps what each dialog asked.
class RecordingFileDriver : public mvplatform::CancellingUiDriver
{
public:
    explicit RecordingFileDriver(std::vector<CString> answers) : m_answers(std::move(answers)) {}

    bool ChooseFile(const mvplatform::FileDialogRequest& request, CString& path) override
    {
        requests.push_back(request);
        // Once the answers run out, the dialog counts as cancelled. A wrapper that asks more often
        // than a test expects therefore ends with a cancel instead of looping forever.
        if (m_next >= m_answers.size())
            return false;
        path = m_answers[m_next++];
        return true;
    }
    int MessageBox(const mvplatform::MessageBoxRequest& request) override
    {
        // Keeps the text so tests can count the warnings, and answers OK so the flow continues.
        messages.push_back(request.text);
        return IDOK;
    }

    std::vector<mvplatform::FileDialogRequest> requests;
    std::vector<CString> messages;

private:
    std::vector<CString> m_answers;
    size_t m_next = 0;
};

// Label and pattern alternate, separated by bars, and a double bar ends the list. The types count
// from 1: project, archive, everything. The second one carries two patterns separated by a
// semicolon.
constexpr const wchar_t* kFilter = L"工程(*.vqp)|*.vqp|归档(*.zip)|*.zip;*.ZIP|全部(*.*)|*.*||";

CVQFileDialogEx::FileDialogInfo OpenInfo()
{
    CVQFileDialogEx::FileDialogInfo info;
    // 1 asks for an open dialog; the save tests set 0. The extension keeps its dot here, although
    // the driver must receive it without.
    info.nType = 1;
    info.strTitle = L"打开算量工程";
    info.strFilter = kFilter;
    info.strDefExt = L".vqp";
    info.strInitDir = L"D:\\projects";
    return info;
}

TEST(FileDialogEx, TheDialogIsAskedWithTheInfosFields)
{
    RecordingFileDriver driver({L"D:\\projects\\a.vqp"});
    mvplatform::ScopedUiDriver installed(driver);
    CVQFileDialogEx dialog;
    CString path;
    ASSERT_EQ(dialog.GetFilePath(OpenInfo(), path, 1), 1);
    ASSERT_EQ(driver.requests.size(), 1u);
    const mvplatform::FileDialogRequest& asked = driver.requests[0];
    EXPECT_TRUE(asked.open);
    EXPECT_FALSE(asked.folder);
    EXPECT_EQ(asked.title, L"打开算量工程");
    EXPECT_EQ(asked.filter, kFilter);
    EXPECT_EQ(asked.defaultExtension, L"vqp") << "the extension is handed over without its dot";
    EXPECT_EQ(asked.initialFolder, L"D:\\projects");
}

TEST(FileDialogEx, ChosenFilesGiveTheirPathTitleAndType)
{
    // One chosen path with the path, title and type the wrapper must derive from it. The title is
    // the last path component without its final extension.
    struct Case
    {
        const char* name;
        const wchar_t* chosen;
        // 1 adds the default extension to a name that has none; a name with another extension,
        // such as x.txt, is left alone.
        int addDefaultExt;
        const wchar_t* path;
        const wchar_t* title;
        int typeIndex;
    };
    const Case cases[] = {
        {"project file", L"D:\\p\\工程一.vqp", 1, L"D:\\p\\工程一.vqp", L"工程一", 1},
        {"extension added", L"D:\\p\\工程一", 1, L"D:\\p\\工程一.vqp", L"工程一", 1},
        {"extension not added", L"D:\\p\\工程一", 0, L"D:\\p\\工程一", L"工程一", 3},
        {"second type, other case", L"D:\\p\\back.ZIP", 1, L"D:\\p\\back.ZIP", L"back", 2},
        {"unlisted extension falls to the wildcard", L"D:\\p\\x.txt", 1, L"D:\\p\\x.txt", L"x", 3},
        {"dotted folder, forward slashes", L"/home/u/my.dir/new.vqp", 1, L"\\home\\u\\my.dir\\new.vqp",
         L"new", 1},
        {"mixed separators", L"/home/u\\p/new", 1, L"\\home\\u\\p\\new.vqp", L"new", 1},
        {"dotted folder without extension", L"D:\\my.dir\\new", 1, L"D:\\my.dir\\new.vqp", L"new", 1},
        {"trailing separator", L"D:\\p\\MILL\\", 1, L"D:\\p\\MILL.vqp", L"MILL", 1},
        {"only the last extension is cut", L"D:\\p\\a.b.vqp", 1, L"D:\\p\\a.b.vqp", L"a.b", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingFileDriver driver({c.chosen});
        mvplatform::ScopedUiDriver installed(driver);
        CVQFileDialogEx dialog;
        CString path;
        CString title;
        ASSERT_EQ(dialog.GetFilePath(OpenInfo(), path, c.addDefaultExt), 1);
        EXPECT_EQ(path, c.path);
        ASSERT_EQ(dialog.GetFileTitle(title), 1);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(dialog.GetSelComboIndex(), c.typeIndex);
    }
}

TEST(FileDialogEx, FilterWithoutAMatchGivesTheFirstType)
{
    RecordingFileDriver driver({L"D:\\p\\x.txt"});
    mvplatform::ScopedUiDriver installed(driver);
    CVQFileDialogEx::FileDialogInfo info = OpenInfo();
    // Neither pattern fits x.txt and there is no wildcard to catch it, so the index falls back to
    // 1 rather than to 0 or a value out of range.
    info.strFilter = L"2008平台(*.vqp)|*.vqp|2012平台(*.vqp)|*.vqp||";
    CVQFileDialogEx dialog;
    CString path;
    ASSERT_EQ(dialog.GetFilePath(info, path, 1), 1);
    EXPECT_EQ(dialog.GetSelComboIndex(), 1);
}

TEST(FileDialogEx, CancelGivesNothing)
{
    // Two ways to cancel: with no answers the driver returns false, and with an empty string it
    // returns true but supplies no path. Both must count as a cancel.
    const std::vector<std::vector<CString>> answers = {{}, {CString()}};
    for (const auto& answer : answers) {
        RecordingFileDriver driver(answer);
        mvplatform::ScopedUiDriver installed(driver);
        CVQFileDialogEx dialog;
        // The preset texts show that a cancel leaves the caller's variables untouched.
        CString path = L"kept";
        CString title = L"kept";
        EXPECT_EQ(dialog.GetFilePath(OpenInfo(), path, 1), 0);
        EXPECT_EQ(path, L"kept");
        EXPECT_EQ(dialog.GetFileTitle(title), 0);
        EXPECT_EQ(title, L"kept");
    }
}

// The dialog's answer for a typed path.
CString Backslashed(CString path)
{
    // The test folder gives forward slashes, while the wrapper returns backslashes, so expected
    // paths are converted before comparing.
    path.Replace(L'/', L'\\');
    return path;
}

TEST(FileDialogEx, ASaveNameThatIsAFolderIsAskedAgain)
{
    DataTestFolder folder;
    std::filesystem::create_directories(folder.File("目录.vqp"));
    // The same name typed without its extension is a folder too once the extension is added.
    RecordingFileDriver driver({folder.Wide("目录.vqp"), folder.Wide("目录"), folder.Wide("新工程.vqp")});
    mvplatform::ScopedUiDriver installed(driver);
    CVQFileDialogEx::FileDialogInfo info = OpenInfo();
    info.nType = 0;
    info.strExistMsg = L"指定工程名称与现有文件夹重名，请重新指定名称。";
    CVQFileDialogEx dialog;
    CString path;
    ASSERT_EQ(dialog.GetFilePath(info, path, 1), 1);
    EXPECT_EQ(path, Backslashed(folder.Wide("新工程.vqp")));
    EXPECT_EQ(driver.messages, (std::vector<CString>{info.strExistMsg, info.strExistMsg}));
    ASSERT_EQ(driver.requests.size(), 3u);
    EXPECT_FALSE(driver.requests[0].open);
}

TEST(FileDialogEx, FolderOfTheNameWithoutExtensionIsTheCallersToJudge)
{
    DataTestFolder folder;
    std::filesystem::create_directories(folder.File("已有工程"));
    std::filesystem::create_directories(folder.File("目录.vqp"));
    struct Case
    {
        const char* name;
        int kind;
        const char* chosen;
        const wchar_t* existMsg;
    };
    // None of these may trigger the question. In the first, only a folder without the extension
    // exists; in the second, the dialog opens rather than saves; in the third, the clash message
    // is empty, which switches the check off.
    const Case cases[] = {
        {"save over the project's folder name", 0, "已有工程.vqp", L"重名"},
        {"open a folder name", 1, "目录.vqp", L"重名"},
        {"save without a clash message", 0, "目录.vqp", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingFileDriver driver({folder.Wide(c.chosen)});
        mvplatform::ScopedUiDriver installed(driver);
        CVQFileDialogEx::FileDialogInfo info = OpenInfo();
        info.nType = c.kind;
        info.strExistMsg = c.existMsg;
        CVQFileDialogEx dialog;
        CString path;
        // The driver has a single answer, so a second request would be a cancel and return 0. The
        // result 1 proves that the dialog was shown once.
        EXPECT_EQ(dialog.GetFilePath(info, path, 1), 1);
        EXPECT_EQ(path, Backslashed(folder.Wide(c.chosen)));
        EXPECT_TRUE(driver.messages.empty());
    }
}

} // namespace
