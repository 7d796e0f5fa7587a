#include "MakerFolders.h"

#include "maker/base/VQTryCatch.h"
#include "maker/log/ErrLog.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using mvtest::MakerFolders;

std::vector<std::string> g_calls;
CString g_infoPath;

void CloseApp()
{
    g_calls.push_back("close");
}

void WriteProjectInfo(CString path)
{
    g_calls.push_back("info");
    g_infoPath = path;
    CVQTryCatch* guard = CVQTryCatch::Instance();
    guard->OpenInfoFile(path);
    guard->WriteInfo(L"工程信息\r\n");
    guard->SplitInfo();
    guard->WriteInfo(L"\t工程名称 : P\r\n");
    guard->EmptyLine();
    guard->CloseInfoFile();
}

void Callback()
{
    g_calls.push_back("callback");
}

void ThrowingProjectInfo(CString)
{
    g_calls.push_back("info");
    throw std::runtime_error("again");
}

// A guarded command as the module writes it.
int RunGuarded(void (*body)())
{
    try {
        CVQTryCatch::Instance();
        body();
        return 0;
    } catch (...) {
        EXCEPTION_POINTERS info = CVQTryCatch::CurrentException();
        return CVQTryCatch::Instance()->ExceptFun(&info, nullptr);
    }
}

class CVQTryCatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_calls.clear();
        g_infoPath.Empty();
    }
    void TearDown() override
    {
        CVQTryCatch::Instance()->UnRegCloseAppFun();
        CVQTryCatch::Instance()->UnRegCreateInfoFile_ProjectInfoFun();
    }
    std::string ErrorLog() const
    {
        return MakerFolders::ReadText(folders.HomePath() / "Log" / "VQError.log");
    }

    MakerFolders folders;
};

TEST_F(CVQTryCatchTest, CaughtExceptionIsLoggedThenInfoThenClose)
{
    CVQTryCatch::Instance()->RegCloseAppFun(CloseApp);
    CVQTryCatch::Instance()->RegCreateInfoFile_ProjectInfoFun(WriteProjectInfo);
    VqCls::oth::CErrLog::Instance()->PrintCurCmdMsg(L"执行 VQTEST");

    EXPECT_EQ(EXCEPTION_EXECUTE_HANDLER, RunGuarded([] { throw std::runtime_error("boom 楼层"); }));
    EXPECT_EQ((std::vector<std::string>{"info", "close"}), g_calls);
    EXPECT_NE(std::string::npos, ErrorLog().find("boom 楼层"));

    EXPECT_EQ(CVQTryCatch::GetInfoFilePath(), g_infoPath);
    const std::string info = MakerFolders::ReadText(mvplatform::ToPosixPath(g_infoPath));
    const auto crash = info.find("boom 楼层");
    const auto command = info.find("执行 VQTEST");
    const auto project = info.find("\t工程名称 : P");
    EXPECT_NE(std::string::npos, crash);
    EXPECT_GT(command, crash);
    EXPECT_GT(project, command) << info;
}

TEST_F(CVQTryCatchTest, GivenCallbackRunsBeforeClose)
{
    CVQTryCatch::Instance()->RegCloseAppFun(CloseApp);
    try {
        throw 42;
    } catch (...) {
        EXCEPTION_POINTERS info = CVQTryCatch::CurrentException();
        EXPECT_EQ(L"unknown exception", CVQTryCatch::DescribeException(&info));
        EXPECT_EQ(EXCEPTION_EXECUTE_HANDLER, CVQTryCatch::Instance()->ExceptFun(&info, Callback));
    }
    EXPECT_EQ((std::vector<std::string>{"callback", "close"}), g_calls);
}

TEST_F(CVQTryCatchTest, UnregisteredFunctionsAreNotCalled)
{
    CVQTryCatch::Instance()->RegCloseAppFun(CloseApp);
    CVQTryCatch::Instance()->RegCreateInfoFile_ProjectInfoFun(WriteProjectInfo);
    CVQTryCatch::Instance()->UnRegCloseAppFun();
    CVQTryCatch::Instance()->UnRegCreateInfoFile_ProjectInfoFun();
    EXPECT_EQ(nullptr, CVQTryCatch::Instance()->GetCloseAppFun());
    EXPECT_EQ(nullptr, CVQTryCatch::Instance()->GetCreateInfoFile_ProjectInfoFun());

    EXPECT_EQ(EXCEPTION_EXECUTE_HANDLER, RunGuarded([] { throw std::logic_error("x"); }));
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(CVQTryCatchTest, FailingInfoWriterStillClosesTheApplication)
{
    CVQTryCatch::Instance()->RegCloseAppFun(CloseApp);
    CVQTryCatch::Instance()->RegCreateInfoFile_ProjectInfoFun(ThrowingProjectInfo);
    EXPECT_EQ(EXCEPTION_EXECUTE_HANDLER, RunGuarded([] { throw std::runtime_error("first"); }));
    EXPECT_EQ((std::vector<std::string>{"info", "close"}), g_calls);
    EXPECT_FALSE(CVQTryCatch::Instance()->IsInfoFileOpen());
}

TEST_F(CVQTryCatchTest, NoExceptionInformationIsPassedOn)
{
    CVQTryCatch::Instance()->RegCloseAppFun(CloseApp);
    EXCEPTION_POINTERS empty;
    EXPECT_EQ(EXCEPTION_CONTINUE_SEARCH, CVQTryCatch::Instance()->ExceptFun(nullptr, nullptr));
    EXPECT_EQ(EXCEPTION_CONTINUE_SEARCH, CVQTryCatch::Instance()->ExceptFun(&empty, nullptr));
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(CVQTryCatchTest, InfoFileWritesOnlyWhileOpen)
{
    CVQTryCatch* guard = CVQTryCatch::Instance();
    const auto path = folders.Root() / "info.txt";
    EXPECT_FALSE(guard->WriteInfo(L"lost"));
    ASSERT_TRUE(guard->OpenInfoFile(MakerFolders::Win(path)));
    EXPECT_TRUE(guard->WriteInfo(L"a"));
    EXPECT_TRUE(guard->EmptyLine());
    guard->CloseInfoFile();
    EXPECT_FALSE(guard->WriteInfo(L"after"));
    EXPECT_EQ("a\r\n", MakerFolders::ReadText(path));
}

TEST_F(CVQTryCatchTest, SystemInfoFileNamesProductAndFolders)
{
    const auto path = folders.Root() / "temp" / "systemInfo.log";
    ASSERT_TRUE(CVQTryCatch::Instance()->CreateSystemInfoFileV2(MakerFolders::Win(path)));
    const std::string text = MakerFolders::ReadText(path);
    EXPECT_NE(std::string::npos, text.find("Morvane"));
    EXPECT_NE(std::string::npos, text.find(folders.SysDataPath().string()));
    EXPECT_NE(std::string::npos, text.find("运行模式 : 0"));
}

} // namespace
