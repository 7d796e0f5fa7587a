// examples/update.scr, update_same.scr and cloud.scr as a user would run them in acadhost, against the
// local service started here in place of the maker's servers, with the cloud tool in the application
// folder; and the same update runs against a server that takes the request and never answers.

#include "host/ExampleSession.h"
#include "support/LocalService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <string>

namespace {

class NetworkExample : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = std::make_unique<mvtest::TempFolder>();
        const std::filesystem::path site = s_folder->Path() / "site";
        std::filesystem::copy(std::filesystem::path(MV_BIN_DIR) / ".." / "service-site", site,
                              std::filesystem::copy_options::recursive);
        s_service = std::make_unique<mvtest::LocalService>(site);
        // The updates and the cloud open the project the tour makes.
        s_tourStatus = mvtest::ExampleSession::Run("tour", *s_folder);
        std::ofstream(site / "cloud" / "project.ini")
            << "[Project]\nPath=" << (Work() / "projects" / "tour" / "tour.mvp").string() << "\nList=tour\n";
        const std::filesystem::path tools = Work() / "CloudAccess";
        std::filesystem::create_directories(tools);
        std::filesystem::create_symlink(std::filesystem::path(MV_BIN_DIR) / ".." / "CloudAccess" / "VqBimCloudTool.exe",
                                        tools / "VqBimCloudTool.exe");
        std::ofstream(Work() / "VQCAD_Boot.ini", std::ios::app) << "\n[CloudAccess]\nServerUrl=" << s_service->Url("")
                                                                 << "\n";
    }
    static void TearDownTestSuite()
    {
        s_service.reset();
        s_folder.reset();
    }
    void SetUp() override
    {
        ASSERT_EQ(s_tourStatus, 0) << Transcript();
        ASSERT_TRUE(s_service->IsListening());
        std::filesystem::remove_all(Work() / "snapshots");
    }

    static const std::filesystem::path& Work() { return s_folder->Path(); }
    static std::filesystem::path SysData() { return mvtest::ExampleSession::SysData(*s_folder); }
    static std::string Transcript() { return mvtest::ReadText(Work() / "stdout.txt"); }
    static std::string KeptAnswer() { return mvtest::ReadText(SysData() / "temp" / "VQSLVersion.ini"); }

    // Points the update tip and the update check of the product configuration at paths of the service.
    static void PointUpdatesAt(const std::string& tip, const std::string& check)
    {
        const std::filesystem::path config = SysData() / "sysdata" / "VqConfig.ini";
        std::string text = mvtest::ReadText(config);
        text = std::regex_replace(text, std::regex("\nTip=[^\n]*(\nDwonUrl=[^\n]*)?"),
                                  "\nTip=1\nDwonUrl=" + s_service->Url(tip));
        text = std::regex_replace(text, std::regex("\nCheckUpdateUrl=[^\n]*"), "\nCheckUpdateUrl=" + s_service->Url(check));
        std::ofstream(config, std::ios::binary) << text;
    }
    static int Run(const std::string& name) { return mvtest::ExampleSession::Run(name, *s_folder); }

    static std::unique_ptr<mvtest::TempFolder> s_folder;
    static std::unique_ptr<mvtest::LocalService> s_service;
    static int s_tourStatus;
};

std::unique_ptr<mvtest::TempFolder> NetworkExample::s_folder;
std::unique_ptr<mvtest::LocalService> NetworkExample::s_service;
int NetworkExample::s_tourStatus = -1;

TEST_F(NetworkExample, ANewerVersionShowsTheTipAndTheCheckDialog)
{
    PointUpdatesAt("/UpdateTip.ini", "/VQSLVersion.ini");
    ASSERT_EQ(Run("update"), 0) << Transcript();
    EXPECT_EQ(Transcript().find("[unexpected]"), std::string::npos) << Transcript();
    // The tip window after the project opened, and the check's dialog as its answer closed it.
    EXPECT_TRUE(std::filesystem::exists(Work() / "snapshots" / "更新提示.png"));
    EXPECT_TRUE(std::filesystem::exists(Work() / "snapshots" / "dialog-280-2.png")) << Transcript();
    EXPECT_NE(KeptAnswer().find("Version=1.0.1.0"), std::string::npos) << KeptAnswer();
}

TEST_F(NetworkExample, TheRunningVersionIsTheNewest)
{
    PointUpdatesAt("/UpdateTip.ini", "/VQSLVersion_same.ini");
    ASSERT_EQ(Run("update_same"), 0) << Transcript();
    EXPECT_NE(Transcript().find("[msgbox] 您现在安装的已经是最新版"), std::string::npos) << Transcript();
    EXPECT_EQ(Transcript().find("[unexpected]"), std::string::npos) << Transcript();
}

TEST_F(NetworkExample, AServerThatNeverAnswersIsANetworkFailureNotAHang)
{
    PointUpdatesAt("/UpdateTip.ini", "/VQSLVersion.ini");
    ASSERT_EQ(Run("update_same"), 0) << Transcript();
    const std::string kept = KeptAnswer();

    // Both requests are taken and left unanswered for longer than the module waits.
    PointUpdatesAt("/silent?ms=60000", "/silent?ms=60000");
    ASSERT_EQ(Run("update_same"), 0) << Transcript();
    EXPECT_NE(Transcript().find("[msgbox] 连接检测服务器失败,请检测网络连接!"), std::string::npos) << Transcript();
    EXPECT_NE(Transcript().find("Command: QUIT"), std::string::npos) << Transcript();
    // The last good answer is kept.
    EXPECT_EQ(KeptAnswer(), kept);
}

TEST_F(NetworkExample, TheCloudToolLogsOnOpensTheCloudProjectAndLogsOff)
{
    ASSERT_EQ(Run("cloud"), 0) << Transcript();
    // The project opened inside the cloud command.
    const std::string log = mvtest::ReadText(Work() / "projects" / "tour" / "Log" / "VQCmd.log");
    const size_t opened = log.rfind("tour 打开完成");
    ASSERT_NE(opened, std::string::npos) << log << Transcript();
    const size_t next = log.find('\n', opened) + 1;
    EXPECT_NE(log.substr(next, log.find('\n', next) - next).find("结束 VQCLOUDOPENPROJECT"), std::string::npos) << log;
    // The account the cloud named was shown, and logging off forgot its token.
    const std::string account = mvtest::ReadText(Work() / "CloudAccess" / "CloudFile" / "UIData.ini");
    EXPECT_NE(account.find("UserTrueName=演示用户"), std::string::npos) << account;
    EXPECT_TRUE(std::regex_search(account, std::regex("\nToken=\r?\n"))) << account;
}

} // namespace
