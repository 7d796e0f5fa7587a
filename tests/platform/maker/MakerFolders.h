#pragma once
// A fresh system-data folder and host home folder for one test of the maker's libraries; the previous
// folders come back when it ends.

#include "support/TempFolder.h"

#include "maker/context/ProjectVar.h"
#include "maker/log/ErrLog.h"
#include "base/String.h"
#include "win32/Platform.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace mvtest {

class MakerFolders
{
public:
    MakerFolders()
        : m_previousSysData(mvplatform::GetSysDataFolder()), m_previousHome(mvplatform::GetHomeFolder())
    {
        std::filesystem::create_directories(SysDataPath() / "sysdata");
        std::filesystem::create_directories(HomePath());
        mvplatform::SetSysDataFolder(CString::FromUtf8(SysDataPath().string()));
        mvplatform::SetHomeFolder(CString::FromUtf8(HomePath().string()));
        VqCls::oth::CErrLog::Instance()->SetErrorLogDir(CString());
        CProjectVar::ResetRunMode();
    }
    ~MakerFolders()
    {
        VqCls::oth::CErrLog::Instance()->SetErrorLogDir(CString());
        CProjectVar::ResetRunMode();
        mvplatform::SetSysDataFolder(m_previousSysData);
        mvplatform::SetHomeFolder(m_previousHome);
    }
    MakerFolders(const MakerFolders&) = delete;
    MakerFolders& operator=(const MakerFolders&) = delete;

    std::filesystem::path Root() const { return m_temp.Path(); }
    std::filesystem::path SysDataPath() const { return m_temp.Path() / "SysData"; }
    std::filesystem::path HomePath() const { return m_temp.Path() / "home"; }
    // The path as the module spells it, with backslashes.
    static CString Win(const std::filesystem::path& path)
    {
        CString text = CString::FromUtf8(path.string());
        text.Replace(L'/', L'\\');
        return text;
    }

    static void WriteText(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadText(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    TempFolder m_temp;
    CString m_previousSysData;
    CString m_previousHome;
};

} // namespace mvtest
