#pragma once
// The host a benchmark runs in: a fresh folder with a copy of the sample system data and the host's own
// home, a UI driver that cancels whatever nobody answers, and the main frame. Gone with the object.

#include "arx/AcApDocManager.h"
#include "arx/ArxHost.h"
#include "base/String.h"
#include "win32/Platform.h"
#include "win32/UiDriver.h"

#include <cstdlib>
#include <filesystem>
#include <string>

class BenchHost
{
public:
    BenchHost()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "mvbench.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        m_root = pattern;
        std::filesystem::copy(MV_SYSDATA_DIR, m_root / "SysData", std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(m_root / "home");
        mvplatform::SetSysDataFolder(Win(m_root / "SysData"));
        mvplatform::SetHomeFolder(Win(m_root / "home"));
        m_ui.SetCancelWhenExhausted(true);
        mvplatform::SetUiDriver(&m_ui);
        mvarx::CreateAcadFrame();
    }

    ~BenchHost()
    {
        acDocManager->closeAll();
        mvarx::DestroyAcadFrame();
        mvplatform::SetUiDriver(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    mvplatform::ScriptedUiDriver& Ui() { return m_ui; }

    // A path as the module spells it: with backslashes.
    static CString Win(const std::filesystem::path& path)
    {
        CString text = CString::FromUtf8(path.string());
        text.Replace(L"/", L"\\");
        return text;
    }

private:
    std::filesystem::path m_root;
    mvplatform::ScriptedUiDriver m_ui;
};
