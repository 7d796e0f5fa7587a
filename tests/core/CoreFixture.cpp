#include "CoreFixture.h"

#include "maker/base/VqConfig.h"
#include "maker/context/ProjectVar.h"
#include "win32/Platform.h"

#include <fstream>

void CoreFolderTest::SetUp()
{
    m_folder = std::make_unique<mvtest::TempFolder>();
    m_sysData = m_folder->Path() / "SysData";
    std::filesystem::create_directories(m_sysData);
    std::filesystem::create_directories(HomePath());
    PointPlatformAt();
}

void CoreFolderTest::TearDown()
{
    VqConfig::Release();
    CProjectVar::ResetRunMode();
    m_folder.reset();
}

void CoreFolderTest::PointPlatformAt()
{
    mvplatform::SetSysDataFolder(SysData());
    mvplatform::SetHomeFolder(CString::FromUtf8(HomePath().string()));
    VqConfig::Release();
    CProjectVar::ResetRunMode();
}

void CoreFolderTest::WriteSysDataFile(const std::string& relative, const std::string& text) const
{
    const std::filesystem::path file = m_sysData / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void CoreFolderTest::UseSampleSysData()
{
    std::filesystem::remove_all(m_sysData);
    m_sysData = m_folder->CopySysData();
    PointPlatformAt();
}
