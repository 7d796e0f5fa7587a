#include "CommandsFixture.h"

#include "core/ProjectCommands.h"
#include "core/UIControl_Function.h"
#include "project/Project_Control.h"

#include "arx/Arx.h"
#include "arx/ArxHost.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "win32/Platform.h"

namespace mvtest {

void CommandsFixture::SetUp()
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
    CUIControl_Function::ClearAllCallBacks();
    ResetProjectCommandState();
}

void CommandsFixture::TearDown()
{
    CProject_Control::Instance()->CloseCurProject();
    CProject_Control::Release();
    CConnectManager::Instance()->DisConnectAll();
    mvarx::ClearQueuedInput();
    mvarx::ResetCommandLine();
    mvarx::DestroyAcadFrame();
    m_scopedUi.reset();
    CUIControl_Function::ClearAllCallBacks();
    VqConfig::Release();
    CProjectVar::ResetRunMode();
    m_folder.reset();
}

CString CommandsFixture::Win(const std::string& relative) const
{
    CString tail = CString::FromUtf8(relative);
    tail.Replace(L"/", L"\\");
    return CString(m_folder->WinPath().c_str()) + L"\\" + tail;
}

} // namespace mvtest
