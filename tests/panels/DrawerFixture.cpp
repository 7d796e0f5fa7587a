#include "DrawerFixture.h"

#include "core/VQLayerRecorderDatabaseReactor.h"
#include "panels/Morvane_Control.h"
#include "project/Project_Control.h"
#include "resources/MorvaneResources.h"

#include "arx/Arx.h"
#include "arx/ArxHost.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "win32/Platform.h"
#include "win32/Windows.h"

#include <fstream>
#include <iostream>

void DrawerTest::SetUp()
{
    m_folder = std::make_unique<mvtest::TempFolder>();
    m_sysData = m_folder->CopySysData();
    std::filesystem::create_directories(m_folder->Path() / "home");
    mvplatform::SetSysDataFolder(CString::FromUtf8(m_sysData.string()));
    mvplatform::SetHomeFolder(CString::FromUtf8((m_folder->Path() / "home").string()));
    VqConfig::Release();
    CProjectVar::ResetRunMode();
    CProjectVar::Instance()->SetIsVQCommand(0);
    CSLComponentManager::Release();
    m_ui.SetCancelWhenExhausted(true);
    m_scopedUi = std::make_unique<mvplatform::ScopedUiDriver>(m_ui);
    mvarx::CreateAcadFrame();
    mvarx::ResetCommandLine();
    mvarx::SetTranscriptWriter([this](const CString& text) { m_transcript += text; });
    RegisterMorvaneResources();
    CProject_Control::Release();
}

void DrawerTest::TearDown()
{
    if (HasFailure()) {
        for (const CString& seen : m_ui.Seen())
            std::cerr << "  seen: " << seen.ToUtf8() << "\n";
    }
    CProject_Control::Instance()->CloseCurProject();
    CProject_Control::Release();
    if (CMorvane_Control* bar = GetDrawerDockBar()) {
        bar->DestroyWindow();
        DestroyDrawerDockBar();
    }
    ReleaseFloorStatusPane();
    SetWholeBuilding3DFlag(0);
    acDocManager->closeAll();
    ReleaseLayerRecorderReactor();
    CConnectManager::Instance()->DisConnectAll();
    mvarx::ClearQueuedInput();
    mvarx::SetTranscriptWriter({});
    mvarx::DestroyAcadFrame();
    m_scopedUi.reset();
    CSLComponentManager::Release();
    CProjectVar::Instance()->SetIsVQCommand(0);
    VqConfig::Release();
    CProjectVar::ResetRunMode();
    m_folder.reset();
}

CDialog_Drawer_Property& DrawerTest::Drawer()
{
    if (!GetDrawerDockBar())
        CreateDrawerDockBar();
    return GetDrawerDockBar()->GetDrawerDialog();
}

bool DrawerTest::Shown(const CString& text) const
{
    for (const CString& seen : m_ui.Seen()) {
        if (seen == L"messagebox: " + text)
            return true;
    }
    return false;
}

CString DrawerTest::RunCommandLine()
{
    m_transcript.Empty();
    mvarx::RunQueuedInput();
    return m_transcript;
}

void DrawerTest::PumpMessages()
{
    MSG message;
    while (::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessage(&message);
    }
}

void DrawerTest::WriteSysDataFile(const std::string& relative, const std::string& bytes) const
{
    const std::filesystem::path path = m_sysData / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

CString DrawerTest::Win(const std::string& relative) const
{
    CString path(m_folder->WinPath().c_str());
    CString tail = CString::FromUtf8(relative);
    tail.Replace(L"/", L"\\");
    return path + L"\\" + tail;
}
