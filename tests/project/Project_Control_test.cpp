#include "ProjectFixture.h"

#include "project/ProjectFolder.h"

#include "maker/Maker.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// How a caller outside the module spells a path: as the platform's file dialog or a launcher writes it.
enum class Spelling {
    Slashes,
    Backslashes,
    Mixed,
    Doubled,
};

CString Spell(const fs::path& path, Spelling spelling)
{
    const std::string text = path.string();
    CString out;
    int separators = 0;
    for (char ch : text) {
        if (ch != '/') {
            out.AppendChar(static_cast<wchar_t>(static_cast<unsigned char>(ch)));
            continue;
        }
        switch (spelling) {
        case Spelling::Slashes:
            out += L"/";
            break;
        case Spelling::Backslashes:
            out += L"\\";
            break;
        case Spelling::Mixed:
            out += separators % 2 == 0 ? L"/" : L"\\";
            break;
        case Spelling::Doubled:
            out += separators == 0 ? L"/" : L"\\/";
            break;
        }
        ++separators;
    }
    return out;
}

struct SpellingCase
{
    const char* name;
    Spelling spelling;
};

class ProjectPathSpelling : public ProjectTest, public testing::WithParamInterface<SpellingCase>
{
protected:
    CString Spelled(const std::string& relative) const { return Spell(Posix(relative), GetParam().spelling); }
};

} // namespace

TEST_P(ProjectPathSpelling, NewOpenSaveAsAndExportWorkOnDisk)
{
    ASSERT_EQ(Control()->NewProject(Spelled("work/Dock")), PROJECT_DONE);
    const CString ext = Control()->GetProjectExt();
    EXPECT_EQ(Control()->GetProjectPath(), Win("work/Dock"));
    EXPECT_EQ(Control()->GetProjectName(), L"Dock");
    EXPECT_TRUE(fs::exists(Posix("work/Dock/Dock" + ext.ToUtf8())));
    ASSERT_EQ(Control()->CloseCurProject(), 1);
    EXPECT_EQ(MainKey("work/Dock", L"Project", L"RunMode"), L"0");

    // The main file as typed into the start dialog or handed over by a launcher.
    ASSERT_EQ(Control()->OpenProject(Spelled("work/Dock/Dock" + ext.ToUtf8())), PROJECT_DONE);
    EXPECT_EQ(Control()->GetProjectPath(), Win("work/Dock").MakeLower());
    EXPECT_EQ(Control()->GetMainFilePath(), (Win("work/Dock").MakeLower() + L"\\Dock" + ext));
    EXPECT_EQ(MainKey("work/Dock", L"Project", L"RunMode"), L"1");
    EXPECT_FALSE(fs::exists(Posix("work/err_bak_Dock.zip"))) << "a cleanly closed project needs no recovery";

    // Save-as through the file dialog's answer.
    Ui().ExpectFileDialog(Spelled("copies/Dock2") + ext);
    ASSERT_EQ(Control()->SaveProjectAs(), PROJECT_DONE);
    EXPECT_TRUE(fs::exists(Posix("copies/Dock2/Dock" + ext.ToUtf8())));
    EXPECT_TRUE(fs::exists(Posix("copies/Dock2/project.vqdb")));
    EXPECT_FALSE(fs::exists(Posix("copies/Dock2" + ext.ToUtf8())));

    ASSERT_EQ(Control()->ExportProjectMode(Spelled("archives/Dock.zip")), 1);
    EXPECT_TRUE(fs::exists(Posix("archives/Dock.zip")));
    // Inside the project folder, however it is spelled, is refused.
    EXPECT_EQ(Control()->ExportProjectMode(Spelled("work/Dock/inner.zip")), 0);
    EXPECT_FALSE(fs::exists(Posix("work/Dock/inner.zip")));
    EXPECT_TRUE(Ui().Unexpected().empty());
}

TEST_P(ProjectPathSpelling, RecoveryBackupLiesBesideTheProjectFolder)
{
    CreateProject("site/Yard");
    const CString ext = Control()->GetProjectExt();
    Control()->CloseCurProject();
    VqMfc::Fun::WriteIniFileInfo(L"Project", L"RunMode", L"1", MainFileOf("site/Yard"));

    ASSERT_EQ(Control()->OpenProject(Spelled("site/Yard/Yard" + ext.ToUtf8())), PROJECT_DONE);
    EXPECT_EQ(Control()->GetErrorBackupZipName(Control()->GetProjectPath()),
              Win("site").MakeLower() + L"\\err_bak_yard.zip");
    EXPECT_TRUE(fs::exists(Posix("site/err_bak_yard.zip")));
}

TEST_P(ProjectPathSpelling, NewProjectByDialogTakesTheDialogsAnswer)
{
    fs::create_directories(Posix("picked"));
    Ui().ExpectFileDialog(Spelled("picked/Quay") + Control()->GetProjectExt());
    ASSERT_EQ(Control()->NewProjectByDialog(), PROJECT_DONE);
    EXPECT_EQ(Control()->GetProjectPath(), Win("picked/Quay"));
    EXPECT_TRUE(fs::exists(Posix("picked/Quay/project.vqdb")));
}

TEST_P(ProjectPathSpelling, OpenByDialogTakesTheDialogsAnswer)
{
    CreateProject("held/Pier");
    const CString ext = Control()->GetProjectExt();
    Control()->CloseCurProject();
    Ui().ExpectFileDialog(Spelled("held/Pier/Pier" + ext.ToUtf8()));
    ASSERT_EQ(Control()->OpenProject(CString()), PROJECT_DONE);
    EXPECT_EQ(Control()->GetProjectPath(), Win("held/Pier").MakeLower());
}

INSTANTIATE_TEST_SUITE_P(Spellings, ProjectPathSpelling,
                         testing::Values(SpellingCase{"Slashes", Spelling::Slashes},
                                         SpellingCase{"Backslashes", Spelling::Backslashes},
                                         SpellingCase{"Mixed", Spelling::Mixed},
                                         SpellingCase{"Doubled", Spelling::Doubled}),
                         [](const testing::TestParamInfo<SpellingCase>& info) {
                             return std::string(info.param.name);
                         });
