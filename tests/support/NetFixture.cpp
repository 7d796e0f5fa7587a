#include "support/NetFixture.h"

#include "maker/Maker.h"
#include "win32/Windows.h"

#include <fstream>
#include <sstream>

namespace mvtest {

NetFixture::NetFixture() : m_previousHome(mvplatform::GetHomeFolder()), m_previousSysData(mvplatform::GetSysDataFolder())
{
    m_sysData = m_temp.CopySysData();
    std::filesystem::create_directories(m_temp.Path() / "home");
    std::filesystem::create_directories(Site());
    mvplatform::SetHomeFolder(CString::FromUtf8((m_temp.Path() / "home").string()));
    mvplatform::SetSysDataFolder(CString::FromUtf8(m_sysData.string()));
    VqConfig::Release();
    m_driver.SetUnexpectedHandler([](const CString& what) { ADD_FAILURE() << "unexpected " << what.ToUtf8(); });
    mvplatform::SetUiDriver(&m_driver);
}

NetFixture::~NetFixture()
{
    mvplatform::SetUiDriver(nullptr);
    m_service.reset();
    VqConfig::Release();
    mvplatform::SetSysDataFolder(m_previousSysData);
    mvplatform::SetHomeFolder(m_previousHome);
}

LocalService& NetFixture::Service()
{
    if (!m_service)
        m_service = std::make_unique<LocalService>(Site());
    return *m_service;
}

void NetFixture::WriteSite(const std::string& name, const std::string& content) const
{
    std::filesystem::create_directories((Site() / name).parent_path());
    std::ofstream(Site() / name, std::ios::binary) << content;
}

void NetFixture::SetConfig(const wchar_t* section, const wchar_t* key, const CString& value) const
{
    VqConfig::Instance()->SetValue(section, key, value);
}

std::string NetFixture::ShellLog() const
{
    std::ifstream in(mvplatform::GetShellLogPath().ToUtf8());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string NetFixture::Seen() const
{
    std::string lines;
    for (const CString& entry : m_driver.Seen())
        lines += entry.ToUtf8() + "\n";
    return lines;
}

} // namespace mvtest
