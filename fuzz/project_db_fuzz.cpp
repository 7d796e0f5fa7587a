// Project databases (project.vqdb), opened through the data services as a user opens a project: a
// sound project made once is laid out afresh for each input, its database replaced by the input, then
// opened and closed.

#include "FuzzSupport.h"

#include "arx/ArxHost.h"
#include "maker/data/Data.h"
#include "project/Project_Control.h"

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

// The host's frame and a sound project made once, in the scratch folder; let go when the process ends.
class Session
{
public:
    Session() : m_pristine(mvfuzz::Scratch() / "made" / "Fuzz")
    {
        mvfuzz::UseSampleSystemData();
        mvarx::CreateAcadFrame();
        fs::create_directories(m_pristine.parent_path());
        CProject_Control* control = CProject_Control::Instance();
        if (control->NewProject(mvfuzz::Win(m_pristine)) != PROJECT_DONE || !control->CloseCurProject())
            std::abort();
        CConnectManager::Instance()->DisConnectAll();
    }
    ~Session()
    {
        CProject_Control::Release();
        CConnectManager::Instance()->DisConnectAll();
        mvarx::DestroyAcadFrame();
    }
    const fs::path& Pristine() const { return m_pristine; }

private:
    fs::path m_pristine;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Session session;
    static const fs::path folder = mvfuzz::Scratch() / "projects" / "Fuzz";
    static const CString mainFile =
        mvfuzz::Win(folder) + L"\\Fuzz" + CProject_Control::Instance()->GetProjectExt();
    fs::remove_all(folder.parent_path());
    fs::create_directories(folder.parent_path());
    fs::copy(session.Pristine(), folder, fs::copy_options::recursive);
    mvfuzz::WriteInput(folder / "project.vqdb", data, size);

    CProject_Control* control = CProject_Control::Instance();
    if (control->OpenProject(mainFile) == PROJECT_DONE)
        control->CloseCurProject();
    CConnectManager::Instance()->DisConnectAll();
    return 0;
}
