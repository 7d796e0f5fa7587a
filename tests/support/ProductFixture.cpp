#include "support/ProductFixture.h"

#include "project/Project_Control.h"

#include "arx/ArxHost.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "win32/Platform.h"

#include <iostream>

namespace mvtest {

void ProductFixture::SetUp()
{
    m_folder = std::make_unique<TempFolder>();
    m_sysData = m_folder->CopySysData();
    std::filesystem::create_directories(m_folder->Path() / "home");
    mvplatform::SetSysDataFolder(CString::FromUtf8(m_sysData.string()));
    mvplatform::SetHomeFolder(CString::FromUtf8((m_folder->Path() / "home").string()));
    VqConfig::Release();
    CProjectVar::ResetRunMode();
    m_ui.SetCancelWhenExhausted(true);
    m_scopedUi = std::make_unique<mvplatform::ScopedUiDriver>(m_ui);
    mvarx::CreateAcadFrame();
    CProject_Control::Release();
}

void ProductFixture::TearDown()
{
    CloseProject();
    EndProduct();
}

void ProductFixture::CloseProject()
{
    if (HasFailure()) {
        for (const CString& seen : m_ui.Seen())
            std::cerr << "  seen: " << seen.ToUtf8() << "\n";
    }
    CProject_Control::Instance()->CloseCurProject();
    CProject_Control::Release();
}

void ProductFixture::EndProduct()
{
    CConnectManager::Instance()->DisConnectAll();
    mvarx::DestroyAcadFrame();
    m_scopedUi.reset();
    VqConfig::Release();
    CProjectVar::ResetRunMode();
    m_folder.reset();
}

bool ProductFixture::Shown(const CString& text) const
{
    for (const CString& seen : m_ui.Seen()) {
        if (seen == L"messagebox: " + text)
            return true;
    }
    return false;
}

CString ProductFixture::Win(const std::string& relative) const
{
    CString path(m_folder->WinPath().c_str());
    if (!relative.empty()) {
        CString tail = CString::FromUtf8(relative);
        tail.Replace(L"/", L"\\");
        path += L"\\" + tail;
    }
    return path;
}

} // namespace mvtest
