#pragma once
// The maker's logs: the error log ("VQError.log") and the command log ("VQCmd.log"), both in the
// error-log folder. That folder is the host's home folder + "\Log" until SetErrorLogDir points it
// elsewhere (a project points it at its own folder + "\Log"). The log folder is made when missing, but
// never the folder it lies in: a log does not bring back a project folder that was deleted. The last
// commands are also kept in memory for the crash information file.

#include "mfc/Arrays.h"
#include "base/String.h"

#include <deque>

namespace VqCls::oth {

class CErrLog
{
public:
    static CErrLog* Instance();
    static void Release();

    // The folder the logs are written to: folder + "\Log". An empty folder returns to the default.
    void SetErrorLogDir(const CString& folder);
    CString GetErrorLogDir() const;
    CString GetErrorLogPath() const { return GetErrorLogDir() + L"\\VQError.log"; }
    CString GetCmdLogPath() const { return GetErrorLogDir() + L"\\VQCmd.log"; }

    BOOL PrintErrorMsg(const CString& text, int level);
    // One line of the command log.
    BOOL PrintCmdMsg(const CString& text);
    // Remembers the line among the last commands of this run (at most kCurCmdLines, oldest dropped).
    void PrintCurCmdMsg(const CString& text);
    // The remembered lines, oldest first.
    void GetCurCmdMsgs(CStringArray& lines) const;
    void ClearCurCmdMsgs() { m_curCmd.clear(); }

    static constexpr int kCurCmdLines = 100;

private:
    CErrLog() = default;

    const CString& LogDir() const;
    // The command log's path, made again only when the log folder changed.
    const CString& CmdLogPath() const;

    CString m_dir;
    mutable CString m_cmdLogPath;
    mutable CString m_cmdLogFor;
    // The home log folder, made once for the home it lies in: every log line asks for it.
    mutable CString m_homeLogDir;
    mutable CString m_homeLogFor;
    std::deque<CString> m_curCmd;
};

} // namespace VqCls::oth
