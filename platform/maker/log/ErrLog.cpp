/*
 * Builds the paths of the log files, appends lines to them and keeps the latest command lines in
 * memory. Each write asks for the folder first: the one given to SetErrorLogDir wins, and with
 * none set LogDir falls back to a log folder under the home folder. A change of folder therefore
 * takes effect with the next line written.
 */
#include "maker/log/ErrLog.h"

#include "maker/base/MakerFiles.h"
#include "maker/base/VQMemoryManager.h"
#include "win32/Platform.h"

namespace VqCls::oth {

namespace {
CErrLog* g_instance = nullptr;
}

CErrLog* CErrLog::Instance()
{
    if (!g_instance) {
        g_instance = new CErrLog;
        CVQMemoryManager::AddMemoryInfo(g_instance, __FILE__, __LINE__);
    }
    return g_instance;
}

void CErrLog::Release()
{
    MvDelete(g_instance);
}

void CErrLog::SetErrorLogDir(const CString& folder)
{
    CString dir = folder;
    // "D:\Job\" and "D:\Job" both give "D:\Job\Log"; text made only of separators trims to nothing
    // and brings back the default.
    dir.TrimRight(L"\\/");
    m_dir = dir.IsEmpty() ? CString() : dir + L"\\Log";
}

CString CErrLog::GetErrorLogDir() const
{
    return LogDir();
}

const CString& CErrLog::LogDir() const
{
    if (!m_dir.IsEmpty())
        return m_dir;
    const CString home = mvplatform::GetHomeFolder();
    // The subfolder is asked for again only when the home folder differs from the one it was made
    // for.
    if (home != m_homeLogFor) {
        m_homeLogDir = mvplatform::GetHomeSubfolder(L"Log");
        m_homeLogFor = home;
    }
    return m_homeLogDir;
}

BOOL CErrLog::PrintErrorMsg(const CString& text, int level)
{
    CString line;
    line.Format(L"%s [%d] %s\n", maker::NowText(true).GetString(), level, text.GetString());
    return maker::AppendUtf8MakingOnlyItsFolder(GetErrorLogPath(), line.ToUtf8());
}

const CString& CErrLog::CmdLogPath() const
{
    const CString& dir = LogDir();
    if (m_cmdLogPath.IsEmpty() || dir != m_cmdLogFor) {
        m_cmdLogFor = dir;
        m_cmdLogPath = dir + L"\\VQCmd.log";
    }
    return m_cmdLogPath;
}

BOOL CErrLog::PrintCmdMsg(const CString& text)
{
    // Two lines a command: written as they are made, in one write each, straight from the UTF-8 bytes.
    std::string line = maker::NowText(true).ToUtf8();
    line += ' ';
    line += text.ToUtf8();
    line += '\n';
    return maker::AppendUtf8MakingOnlyItsFolder(CmdLogPath(), line);
}

void CErrLog::PrintCurCmdMsg(const CString& text)
{
    m_curCmd.push_back(text);
    // With 100 lines held, the 101st pushes out the first.
    while (m_curCmd.size() > static_cast<std::size_t>(kCurCmdLines))
        m_curCmd.pop_front();
}

void CErrLog::GetCurCmdMsgs(CStringArray& lines) const
{
    // Appends: lines already in the array stay.
    for (const CString& line : m_curCmd)
        lines.Add(line);
}

} // namespace VqCls::oth
