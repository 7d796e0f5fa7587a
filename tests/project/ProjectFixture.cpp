#include "ProjectFixture.h"

#include "arx/Arx.h"
#include "arx/ArxHost.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "win32/Platform.h"
#include "win32/Windows.h"

#include <iostream>

void ProjectTest::SetUp()
{
    m_folder = std::make_unique<mvtest::TempFolder>();
    const std::filesystem::path sysData = m_folder->CopySysData();
    std::filesystem::create_directories(m_folder->Path() / "home");
    mvplatform::SetSysDataFolder(CString::FromUtf8(sysData.string()));
    mvplatform::SetHomeFolder(CString::FromUtf8((m_folder->Path() / "home").string()));
    VqConfig::Release();
    CProjectVar::ResetRunMode();
    m_ui.SetCancelWhenExhausted(true);
    m_scopedUi = std::make_unique<mvplatform::ScopedUiDriver>(m_ui);
    mvarx::CreateAcadFrame();
    CProject_Control::Release();
}

void ProjectTest::TearDown()
{
    // What the user saw explains most failures.
    if (HasFailure()) {
        for (const CString& seen : m_ui.Seen())
            std::cerr << "  seen: " << seen.ToUtf8() << "\n";
    }
    CProject_Control::Instance()->CloseCurProject();
    CProject_Control::Release();
    CConnectManager::Instance()->DisConnectAll();
    mvarx::DestroyAcadFrame();
    m_scopedUi.reset();
    VqConfig::Release();
    CProjectVar::ResetRunMode();
    m_folder.reset();
}

CString ProjectTest::Win(const std::string& relative) const
{
    CString path(m_folder->WinPath().c_str());
    if (!relative.empty()) {
        CString tail = CString::FromUtf8(relative);
        tail.Replace(L"/", L"\\");
        path += L"\\" + tail;
    }
    return path;
}

CString ProjectTest::MainFileOf(const std::string& relative) const
{
    const CString folder = Win(relative);
    return folder + L"\\" + VqMfc::Fun::SplitFileName(folder) + Control()->GetProjectExt();
}

void ProjectTest::CreateProject(const std::string& relative)
{
    ASSERT_EQ(Control()->NewProject(Win(relative)), PROJECT_DONE) << relative;
    ASSERT_FALSE(Control()->GetProjectPath().IsEmpty());
}

CString ProjectTest::MainKey(const std::string& relativeFolder, const wchar_t* section,
                             const wchar_t* key) const
{
    CString value;
    VqMfc::Fun::ReadIniFileInfo(section, key, value, MainFileOf(relativeFolder));
    return value;
}

bool ProjectTest::Shown(const CString& text) const
{
    for (const CString& seen : m_ui.Seen()) {
        if (seen == L"messagebox: " + text)
            return true;
    }
    return false;
}

void ProjectTest::SetConfig(const wchar_t* section, const wchar_t* key, const wchar_t* value)
{
    VqMfc::Fun::WriteIniFileInfo(section, key, value, VqConfig::GetConfigFilePath());
    VqConfig::Release();
}

int ProjectTest::DrawingVersion(const std::filesystem::path& drawing) const
{
    AcDbDatabase database(false, true);
    if (database.readDwgFile(CString::FromUtf8(drawing.string())) != Acad::eOk)
        return -1;
    return static_cast<int>(database.originalFileVersion());
}
