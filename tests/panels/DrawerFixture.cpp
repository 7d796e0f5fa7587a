/*
 * Puts a drawer test's surroundings in place and takes them away again, and stands in for the
 * host's command loop and message loop. Command line output is collected in m_transcript, which
 * RunCommandLine empties before it runs the queued input. Teardown starts with the project and the
 * drawer bar, goes on to the drawings and the reactor, and ends with the product.
 */
#include "DrawerFixture.h"

#include "core/VQLayerRecorderDatabaseReactor.h"
#include "panels/Morvane_Control.h"
#include "project/Project_Control.h"
#include "resources/MorvaneResources.h"

#include "arx/Arx.h"
#include "arx/ArxHost.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "win32/Windows.h"

#include <fstream>

void DrawerTest::SetUp()
{
    ProductFixture::SetUp();
    CProjectVar::Instance()->SetIsVQCommand(0);
    CSLComponentManager::Release();
    mvarx::ResetCommandLine();
    mvarx::SetTranscriptWriter([this](const CString& text) { m_transcript += text; });
    RegisterMorvaneResources();
}

void DrawerTest::TearDown()
{
    CloseProject();
    if (CMorvane_Control* bar = GetDrawerDockBar()) {
        bar->DestroyWindow();
        DestroyDrawerDockBar();
    }
    ReleaseFloorStatusPane();
    SetWholeBuilding3DFlag(0);
    acDocManager->closeAll();
    // The reactor attaches to the databases of open drawings, so it is released after they are
    // closed.
    ReleaseLayerRecorderReactor();
    mvarx::ClearQueuedInput();
    // The writer holds a pointer to this fixture and must not outlive it.
    mvarx::SetTranscriptWriter({});
    EndProduct();
    // After the frame: its windows may still ask the component manager as they go.
    CSLComponentManager::Release();
    CProjectVar::Instance()->SetIsVQCommand(0);
}

CDialog_Drawer_Property& DrawerTest::Drawer()
{
    if (!GetDrawerDockBar())
        CreateDrawerDockBar();
    return GetDrawerDockBar()->GetDrawerDialog();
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
