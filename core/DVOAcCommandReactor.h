#pragma once
// The editor reactor that hears about every command, the module's and the host's. It writes each
// command's start and end to the maker's command log, tracks which of the drawer's own commands runs
// (and refuses one the product does not allow now), re-synchronises the drawer's component-type strip,
// reports each command's duration to the usage analytics, fixes up the view after EXPLODE and the
// floor pane after PASTECLIP, and tears the panels down when the host starts to quit.

#include "core/VqArray.h"

#include "arx/AcEditor.h"
#include "base/String.h"
#include "base/WinTypes.h"

// A command in progress: when it started and its global name. Owned by the list that holds it.
struct ActiveCmd
{
    DWORD m_nStartTick = 0;
    CString m_strCmdName;
};

class DVOAcCommandReactor : public AcEditorReactor
{
public:
    // With autoAttach the reactor adds itself to the editor and removes itself when destroyed.
    explicit DVOAcCommandReactor(bool autoAttach);
    ~DVOAcCommandReactor() override;
    DVOAcCommandReactor(const DVOAcCommandReactor&) = delete;
    DVOAcCommandReactor& operator=(const DVOAcCommandReactor&) = delete;

    bool IsAttached() const { return m_bAutoAttach; }

    void saveComplete(AcDbDatabase* database, const ACHAR* actualName) override;
    void commandWillStart(const ACHAR* cmdStr) override;
    void commandEnded(const ACHAR* cmdStr) override;
    void commandCancelled(const ACHAR* cmdStr) override;
    void commandFailed(const ACHAR* cmdStr) override;
    void lispEnded() override;
    void lispCancelled() override;
    void quitWillStart() override;

    // The own drawer commands running, in start order, and every command not yet reported.
    const VqArray<ActiveCmd*>& GetOwnCommandStack() const { return OwnCommandStack; }
    const VqArray<ActiveCmd*>& GetTimingList() const { return TimingList; }
    const CString& GetLastReportedCommand() const { return LastReportedCommand; }

    // The analytics properties of a command that ran for the given milliseconds:
    // [{"name":"time","value":<ms x 0.1>}] and a line feed, as the JSON writer puts it.
    static CString BuildTimingProperties(DWORD elapsedMs);

private:
    enum class Outcome {
        Ended,
        Cancelled,
        Failed,
    };

    void CommandFinished(const ACHAR* cmdStr, Outcome outcome);
    void OwnCommandWillStart(const CString& name);
    void PopOwnCommand(const CString& name);
    void ClearOwnCommandFlag(const CString& name);
    void AfterCommandEnded(const CString& name);
    void StartTiming(const CString& name);
    void ReportTiming(const CString& name, bool ended);

    bool m_bAutoAttach = false;
    VqArray<ActiveCmd*> OwnCommandStack{0, 8};
    VqArray<ActiveCmd*> TimingList{0, 8};
    CString LastReportedCommand;
    bool m_bQuitReported = false;
};
