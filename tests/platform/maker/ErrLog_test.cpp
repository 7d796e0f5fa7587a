/*
 * Writes through the error, command and timing logs and reads the files back to see which folder
 * received each line. The logger is a single shared object whose target folder can be switched
 * between the home log and a project, so the order of folder changes and prints decides where text
 * lands. Several tests set the folder back at the end for that reason. The recent-command list is
 * separate from the files and is read from memory.
 */
#include "MakerFolders.h"

#include "maker/log/ErrLog.h"
#include "maker/log/Timing.h"
#include "maker/log/VQError.h"
#include "maker/ui/SL_UIFunction.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using mvtest::MakerFolders;

class ErrLogTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture object for every test, so each one gets its own
    // MakerFolders, set up before the test body runs.
    MakerFolders folders;
};

TEST_F(ErrLogTest, LinesGoToTheHomeLogUntilAProjectTakesThem)
{
    // The number ends up in a different place for each function: here the 1 becomes the "[1]"
    // prefix, while sendErrorMsg puts its 5 in brackets at the end of the line.
    VQERROR::PrintInfo(L"Morvane::UnloadApplication start", 1);
    SL_UIFunction::sendErrorMsg(L"工程另存为出错! 系统错误", 5);
    const std::string home = MakerFolders::ReadText(folders.HomePath() / "Log" / "VQError.log");
    EXPECT_NE(std::string::npos, home.find("[1] Morvane::UnloadApplication start\n"));
    EXPECT_NE(std::string::npos, home.find("[1000] 工程另存为出错! 系统错误 (5)\n"));

    // A project folder that is not there is not made again by a log line.
    VqCls::oth::CErrLog::Instance()->SetErrorLogDir(MakerFolders::Win(folders.Root() / "P") + L"\\");
    EXPECT_FALSE(VqCls::oth::CErrLog::Instance()->PrintErrorMsg(L"no project folder", 0));
    EXPECT_FALSE(std::filesystem::exists(folders.Root() / "P"));
    // Only the project folder itself is created; the Log subfolder is left to the logger. The same
    // setting that just refused a line now takes one, without being set again.
    std::filesystem::create_directories(folders.Root() / "P");
    VQERROR::PrintInfo(L"in project", 0);
    EXPECT_NE(std::string::npos,
              MakerFolders::ReadText(folders.Root() / "P" / "Log" / "VQError.log").find("in project"));
    EXPECT_EQ(std::string::npos,
              MakerFolders::ReadText(folders.HomePath() / "Log" / "VQError.log").find("in project"));
}

// Lines are appended through a descriptor kept open between them: a log someone removes, or whose
// folder is removed, still gets every later line, and a log of another case is the same file.
TEST_F(ErrLogTest, ARemovedLogOrLogFolderGetsTheNextLine)
{
    VqCls::oth::CErrLog* log = VqCls::oth::CErrLog::Instance();
    const std::filesystem::path folder = folders.HomePath() / "Log";
    const std::filesystem::path file = folder / "VQCmd.log";
    ASSERT_TRUE(log->PrintCmdMsg(L"first"));
    // On POSIX systems a removed file stays writable through an open descriptor, so a logger that
    // did not check would report success while the line vanished.
    std::filesystem::remove(file);
    ASSERT_TRUE(log->PrintCmdMsg(L"after the file went"));
    EXPECT_NE(std::string::npos, MakerFolders::ReadText(file).find("after the file went"));
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(log->PrintCmdMsg(L"after the folder went"));
    const std::string text = MakerFolders::ReadText(file);
    // The earlier line must be missing, which shows that the file was really made anew after its
    // folder was deleted.
    EXPECT_EQ(std::string::npos, text.find("after the file went"));
    EXPECT_NE(std::string::npos, text.find("after the folder went"));

    // Uses other letter case than the logger's own "Log" and "VQCmd.log". On a case-sensitive file
    // system a plain open would create a second file beside this one.
    std::filesystem::create_directories(folders.Root() / "Q" / "log");
    MakerFolders::WriteText(folders.Root() / "Q" / "log" / "vqcmd.LOG", "kept\n");
    log->SetErrorLogDir(MakerFolders::Win(folders.Root() / "Q"));
    ASSERT_TRUE(log->PrintCmdMsg(L"same file"));
    // Exactly one directory entry means no twin was created, and the surviving "kept" line shows
    // that the file was appended to, not truncated.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(folders.Root() / "Q" / "log"),
                               std::filesystem::directory_iterator()));
    EXPECT_NE(std::string::npos, MakerFolders::ReadText(folders.Root() / "Q" / "log" / "vqcmd.LOG").find("kept\n"));
    EXPECT_NE(std::string::npos,
              MakerFolders::ReadText(folders.Root() / "Q" / "log" / "vqcmd.LOG").find("same file"));
    log->SetErrorLogDir(L"");
}

// The command log's path is kept between lines: every change of the log folder, back and forth, moves
// the next line with it.
TEST_F(ErrLogTest, CommandLinesFollowEveryChangeOfTheLogFolder)
{
    VqCls::oth::CErrLog* log = VqCls::oth::CErrLog::Instance();
    const std::filesystem::path home = folders.HomePath() / "Log" / "VQCmd.log";
    const std::filesystem::path p = folders.Root() / "P";
    const std::filesystem::path q = folders.Root() / "Q";
    std::filesystem::create_directories(p);
    std::filesystem::create_directories(q);
    struct Step
    {
        std::filesystem::path folder; // empty: the home log
        std::filesystem::path file;
    };
    // Home and P each come up twice, so returning to an earlier folder is covered as well as
    // moving to a new one. A path kept from the step before would send the line to the wrong file.
    const Step steps[] = {{{}, home}, {p, p / "Log" / "VQCmd.log"}, {q, q / "Log" / "VQCmd.log"},
                          {{}, home}, {p, p / "Log" / "VQCmd.log"}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        log->SetErrorLogDir(steps[i].folder.empty() ? CString() : MakerFolders::Win(steps[i].folder));
        const CString line = FormatString(L"step %d", static_cast<int>(i));
        ASSERT_TRUE(log->PrintCmdMsg(line));
        // Checks every file, not just the target: "step 3" must be in the home log and in neither
        // project log. Files that do not exist yet must read as containing no match.
        for (const Step& other : steps) {
            const bool here = other.file == steps[i].file;
            EXPECT_EQ(here, MakerFolders::ReadText(other.file).find(line.ToUtf8()) != std::string::npos)
                << "step " << i << " in " << other.file;
        }
    }
    log->SetErrorLogDir(L"");
}

TEST_F(ErrLogTest, CommandLogAndRecentCommands)
{
    VqCls::oth::CErrLog* log = VqCls::oth::CErrLog::Instance();
    log->ClearCurCmdMsgs();
    EXPECT_TRUE(log->PrintCmdMsg(L"执行 LINE"));
    EXPECT_TRUE(log->PrintCmdMsg(L"结束 LINE"));
    const std::string text = MakerFolders::ReadText(folders.HomePath() / "Log" / "VQCmd.log");
    EXPECT_LT(text.find("执行 LINE"), text.find("结束 LINE"));

    // Overfills the list by five, so cmd 0 to cmd 4 are pushed out. The oldest line left is cmd 5,
    // and the newest, numbered kCurCmdLines + 4, sits at the last index.
    for (int i = 0; i < VqCls::oth::CErrLog::kCurCmdLines + 5; ++i)
        log->PrintCurCmdMsg(FormatString(L"cmd %d", i));
    CStringArray lines;
    log->GetCurCmdMsgs(lines);
    ASSERT_EQ(VqCls::oth::CErrLog::kCurCmdLines, lines.GetSize());
    EXPECT_EQ(L"cmd 5", lines[0]);
    EXPECT_EQ(FormatString(L"cmd %d", VqCls::oth::CErrLog::kCurCmdLines + 4), lines[lines.GetUpperBound()]);
    // The list belongs to the shared logger, so it is emptied for later tests.
    log->ClearCurCmdMsgs();
}

TEST_F(ErrLogTest, TimingWritesOnlyWhenEnabled)
{
    {
        // Both timers live in an inner block so that they are destroyed before the log is read.
        // The enabled one must have left its line by then, with the class name ahead of the label.
        CTiming on(L"OpenProject", true, L"CProject_Control", false);
        CTiming off(L"Hidden", false, L"CProject_Control", false);
    }
    const std::string text = MakerFolders::ReadText(folders.HomePath() / "Log" / "VQTiming.log");
    EXPECT_NE(std::string::npos, text.find("CProject_Control OpenProject: "));
    EXPECT_EQ(std::string::npos, text.find("Hidden"));
}

} // namespace
