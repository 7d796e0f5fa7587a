#include "net/VQSLAutoUpdateCtrl.h"

#include "net/Dlg_Auto_Update.h"
#include "support/NetFixture.h"

#include "maker/Maker.h"
#include "win32/Windows.h"

#include <fstream>
#include <sstream>

namespace {

class UpdateCheckTest : public mvtest::NetFixture
{
protected:
    void PointAt(const std::string& path) const
    {
        VqMfc::Fun::WriteIniFileInfo(L"ComponentUrl", L"CheckUpdateUrl", CString::FromUtf8(m_url + path), ConfigFile());
    }
    CString ConfigFile() const { return CString::FromUtf8((SysData() / "sysdata" / "VqConfig.ini").string()); }
    std::string KeptAnswer() const
    {
        std::ifstream in((SysData() / "Temp" / "VQSLVersion.ini").string());
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Start() { m_url = Service().Url(""); }

    std::string m_url;
};

TEST_F(UpdateCheckTest, ANewerBuildOpensTheDialogWithBothVersions)
{
    WriteSite("v.ini", "[VQSLVersion]\nVersion=1.0.1.0\nDownloadUrl=http://127.0.0.1/get\n");
    Start();
    PointAt("/v.ini");
    CString local;
    CString newest;
    m_driver.ExpectDialog(IDD_DIALOG_AUTO_UPDATE, IDC_BUTTON_DOWNLOAD);
    EXPECT_EQ(CVQSLAutoUpdateCtrl().CheckUpdate(), 1);
    EXPECT_EQ(Seen(), "dialog 280 (CDlg_Auto_Update)\n");
    EXPECT_NE(ShellLog().find("http://127.0.0.1/get"), std::string::npos);
    EXPECT_EQ(CVQSLAutoUpdateCtrl::ReadNewestVersion(), CString(L"1.0.1.0"));
}

struct Outcome
{
    const char* name;
    const char* answer; // served as /v.ini; null: no address set
    const char* path;
    const char* message;
    int result;
};

class UpdateCheckOutcomes : public UpdateCheckTest, public testing::WithParamInterface<Outcome>
{
};

// Each outcome is one message box; an answer that is no version keeps the last good one.
TEST_P(UpdateCheckOutcomes, TellTheUserAndKeepTheLastGoodAnswer)
{
    std::filesystem::create_directories(SysData() / "Temp");
    std::ofstream(SysData() / "Temp" / "VQSLVersion.ini") << "[VQSLVersion]\nVersion=0.9\n";
    if (GetParam().answer)
        WriteSite("v.ini", GetParam().answer);
    Start();
    if (GetParam().path)
        PointAt(GetParam().path);
    m_driver.ExpectMessageBox(IDOK);
    EXPECT_EQ(CVQSLAutoUpdateCtrl().CheckUpdate(), GetParam().result);
    EXPECT_EQ(Seen(), std::string("messagebox: ") + GetParam().message + "\n");
    if (GetParam().result == 0) {
        EXPECT_EQ(KeptAnswer(), "[VQSLVersion]\nVersion=0.9\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UpdateCheckOutcomes,
    testing::Values(
        Outcome{"NoAddress", nullptr, nullptr, "连接检测服务器失败,获取检测地址错误!", 0},
        Outcome{"NotFound", nullptr, "/status/404", "连接检测服务器失败,请检测网络连接!", 0},
        Outcome{"Truncated", "[VQSLVersion]\nVersion=2.0.0.0\n", "/truncated/v.ini", "连接检测服务器失败,请检测网络连接!", 0},
        Outcome{"Garbage", nullptr, "/garbage?bytes=500", "连接检测服务器失败,服务器的回答无法识别!", 0},
        Outcome{"NoVersion", "[VQSLVersion]\nVersion=soon\n", "/v.ini", "连接检测服务器失败,服务器的回答无法识别!", 0},
        Outcome{"SameVersionMorePartsIsNotNewer", "[VQSLVersion]\nVersion=1.0.0.0.0\n", "/v.ini",
                "您现在安装的已经是最新版", 1},
        Outcome{"Older", "[VQSLVersion]\nVersion=0.9.0.0\n", "/v.ini", "您现在安装的已经是最新版", 1}),
    [](const testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

TEST_F(UpdateCheckTest, AServerThatIsDownIsANetworkFailure)
{
    Start();
    PointAt("/v.ini");
    Service().Stop();
    m_driver.ExpectMessageBox(IDOK);
    EXPECT_EQ(CVQSLAutoUpdateCtrl().CheckUpdate(), 0);
    EXPECT_EQ(Seen(), "messagebox: 连接检测服务器失败,请检测网络连接!\n");
}

TEST_F(UpdateCheckTest, ADownloadAddressThatIsNoWebPageIsNotOpened)
{
    WriteSite("v.ini", "[VQSLVersion]\nVersion=9.0.0.0\nDownloadUrl=C:\\setup.exe\n");
    Start();
    PointAt("/v.ini");
    m_driver.ExpectDialog(IDD_DIALOG_AUTO_UPDATE, IDC_BUTTON_DOWNLOAD);
    EXPECT_EQ(CVQSLAutoUpdateCtrl().CheckUpdate(), 1);
    EXPECT_EQ(ShellLog(), "");
}

} // namespace
