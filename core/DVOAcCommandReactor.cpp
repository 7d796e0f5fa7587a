#include "core/DVOAcCommandReactor.h"

#include "core/Startup.h"
#include "panels/ComponentBar_Control.h"
#include "panels/Morvane_Control.h"

#include "arx/AcGs.h"
#include "arx/Aced.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqMfcFun.h"
#include "maker/context/ManageModellessDialogInterface.h"
#include "maker/context/ProjectVar.h"
#include "maker/context/SLComponentManager.h"
#include "maker/context/SensorsAnalyticsOpr.h"
#include "maker/context/VQDrawBarInfoTable.h"
#include "maker/context/VqReactorManage.h"
#include "maker/log/ErrLog.h"
#include "maker/log/VQError.h"
#include "maker/ui/SL_UIFunction.h"
#include "win32/Time.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The run mode in which the command log keeps no start lines and own commands are not tested.
constexpr int kRunModeNoOwnCommands = 8;
// Own commands of this component type leave the drawer strip as it is.
constexpr int kComTypeKeepStrip = 1001;
constexpr double kTimingScale = 0.1;

void LogCommand(const CString& line)
{
    VqCls::oth::CErrLog* log = VqCls::oth::CErrLog::Instance();
    log->PrintCmdMsg(line);
    log->PrintCurCmdMsg(line);
}

bool Is3DOrbit(const CString& name)
{
    return name.CompareNoCase(L"3DORBIT") == 0;
}

CDialog_Drawer_Property* DrawerDialog()
{
    CMorvane_Control* bar = GetDrawerDockBar();
    return bar ? &bar->GetDrawerDialog() : nullptr;
}

// Whether the name is one of the drawer's own commands (a drawer row with common mode 0), with that row.
struct DrawerRow
{
    int found = 0;
    int comType = 0;
    CString disableComType;
    CString checkGJ;
    int mode = CVQDrawBarInfoTable::HostCommand;

    bool IsOwnCommand() const { return found != 0 && mode == CVQDrawBarInfoTable::OwnCommand; }
};

DrawerRow LookUpDrawerRow(CDialog_Drawer_Property& drawer, const CString& name)
{
    DrawerRow row;
    row.found = drawer.GetCommandControlInfo(name, row.comType, row.disableComType, row.checkGJ, row.mode);
    return row;
}

void SetOwnCommandFlag(const CString& name, int running)
{
    CProjectVar::Instance()->SetIsVQCommand(running);
    VQERROR::PrintInfo(name + (running ? L"\tTRUE" : L"\tFALSE"), 1);
}

void FreeAll(VqArray<ActiveCmd*>& list)
{
    for (int i = 0; i < list.length(); ++i) {
        ActiveCmd* command = list[i];
        MvDelete(command);
    }
    list.setLogicalLength(0);
}

ActiveCmd* NewActiveCmd(const CString& name)
{
    ActiveCmd* command = MV_NEW(ActiveCmd);
    command->m_nStartTick = GetTickCount();
    command->m_strCmdName = name;
    return command;
}

} // namespace

DVOAcCommandReactor::DVOAcCommandReactor(bool autoAttach) : m_bAutoAttach(autoAttach)
{
    if (!m_bAutoAttach)
        return;
    if (AcEditor* editor = acedEditor)
        editor->addReactor(this);
    else
        m_bAutoAttach = false;
}

DVOAcCommandReactor::~DVOAcCommandReactor()
{
    if (m_bAutoAttach)
        if (AcEditor* editor = acedEditor)
            editor->removeReactor(this);
    FreeAll(OwnCommandStack);
    FreeAll(TimingList);
}

void DVOAcCommandReactor::saveComplete(AcDbDatabase* database, const ACHAR* actualName) {}

void DVOAcCommandReactor::lispEnded() {}

void DVOAcCommandReactor::lispCancelled() {}

void DVOAcCommandReactor::quitWillStart()
{
    DestroyDockBars();
}

void DVOAcCommandReactor::commandWillStart(const ACHAR* cmdStr)
{
    const CString name = cmdStr ? cmdStr : L"";
    if (CProjectVar::GetRunMode() != kRunModeNoOwnCommands) {
        LogCommand(L"执行 " + name);
        OwnCommandWillStart(name);
    }
    StartTiming(name);
    CVqReactorManage::StartMdfReactorCtrl(true);
}

void DVOAcCommandReactor::commandEnded(const ACHAR* cmdStr)
{
    CommandFinished(cmdStr, Outcome::Ended);
}

void DVOAcCommandReactor::commandCancelled(const ACHAR* cmdStr)
{
    CommandFinished(cmdStr, Outcome::Cancelled);
}

void DVOAcCommandReactor::commandFailed(const ACHAR* cmdStr)
{
    CommandFinished(cmdStr, Outcome::Failed);
}

void DVOAcCommandReactor::CommandFinished(const ACHAR* cmdStr, Outcome outcome)
{
    const CString name = cmdStr ? cmdStr : L"";
    const wchar_t* prefix = outcome == Outcome::Ended       ? L"结束 "
                            : outcome == Outcome::Cancelled ? L"取消 "
                                                            : L"失败 ";
    LogCommand(prefix + name);
    PopOwnCommand(name);
    ClearOwnCommandFlag(name);
    if (outcome == Outcome::Ended)
        AfterCommandEnded(name);
    ReportTiming(name, outcome == Outcome::Ended);
    // The host goes on collecting modifications while it quits.
    if (outcome != Outcome::Ended || name.CompareNoCase(L"QUIT") != 0)
        CVqReactorManage::StartMdfReactorCtrl(false);
}

void DVOAcCommandReactor::OwnCommandWillStart(const CString& name)
{
    CDialog_Drawer_Property* drawer = DrawerDialog();
    if (!drawer)
        return;
    const DrawerRow row = LookUpDrawerRow(*drawer, name);
    if (row.IsOwnCommand()) {
        CProjectVar::Instance()->SetIsVQCommand(1);
        CManageModellessDialogInterface::Instance()->HideModelLessDialog();
        VQERROR::PrintInfo(name + L"\tTRUE", 1);
        if (SL_UIFunction::CheckCommandCanRun(name) == 0) {
            // Two Esc: one ends the command, the other any prompt it may have reached.
            acedPostCommand(L"\x1B");
            acedPostCommand(L"\x1B");
            return;
        }
        OwnCommandStack.append(NewActiveCmd(name));
        if (row.comType != kComTypeKeepStrip && GetDrawerDockBar()) {
            drawer->ReSetGJInfo(row.comType, row.disableComType, row.checkGJ, 1);
            drawer->ReselCmd(name);
            drawer->Invalidate(TRUE);
        }
    }
    if (Is3DOrbit(name))
        SetOwnCommandFlag(name, 1);
}

void DVOAcCommandReactor::PopOwnCommand(const CString& name)
{
    for (int i = 0; i < OwnCommandStack.length(); ++i) {
        ActiveCmd* command = OwnCommandStack[i];
        if (command->m_strCmdName != name)
            continue;
        OwnCommandStack.removeAt(i);
        MvDelete(command);
        CDialog_Drawer_Property* drawer = DrawerDialog();
        if (!drawer)
            return;
        drawer->SetPopupMenuMode(1);
        if (GetComponentBar()) {
            drawer->EnableControl(1);
            drawer->ClearSelectItem(name);
        }
        return;
    }
}

void DVOAcCommandReactor::ClearOwnCommandFlag(const CString& name)
{
    CDialog_Drawer_Property* drawer = DrawerDialog();
    if (!drawer)
        return;
    if (LookUpDrawerRow(*drawer, name).IsOwnCommand())
        SetOwnCommandFlag(name, 0);
    if (Is3DOrbit(name))
        SetOwnCommandFlag(name, 0);
}

void DVOAcCommandReactor::AfterCommandEnded(const CString& name)
{
    if (name == L"EXPLODE") {
        resbuf viewport;
        if (acedGetVar(L"CVPORT", &viewport) != RTNORM)
            return;
        const int number = viewport.resval.rint;
        if (AcGsView* view = acgsGetGsView(number, false)) {
            view->setMode(AcGsView::kHiddenLine);
            acgsSetViewParameters(number, view, true, false, false);
        }
    } else if (name == L"PASTECLIP") {
        const int floorId = CSLComponentManager::Instance()->GetCurFloorID();
        if (floorId >= 0)
            if (CDialog_Drawer_Property* drawer = DrawerDialog())
                drawer->ReShowFloorBG(floorId);
    }
}

void DVOAcCommandReactor::StartTiming(const CString& name)
{
    TimingList.append(NewActiveCmd(name));
}

// The JSON writer's compact text of [{"name": "time", "value": V}], written by hand because every
// guarded command pays for it: a real in 17 significant digits, with ".0" when it would read as a whole
// number, and the writer's closing newline.
CString DVOAcCommandReactor::BuildTimingProperties(DWORD elapsedMs)
{
    char value[32];
    std::snprintf(value, sizeof(value), "%.17g", static_cast<double>(elapsedMs) * kTimingScale);
    std::string text = "[{\"name\":\"time\",\"value\":";
    text += value;
    if (!std::strpbrk(value, ".e"))
        text += ".0";
    text += "}]\n";
    return CString(std::wstring(text.begin(), text.end()).c_str());
}

void DVOAcCommandReactor::ReportTiming(const CString& name, bool ended)
{
    // The host is going away after an ended QUIT; a QUIT the user called off ends nothing.
    if (m_bQuitReported)
        return;
    bool reported = false;
    int i = 0;
    while (i < TimingList.length()) {
        ActiveCmd* command = TimingList[i];
        if (command->m_strCmdName != name) {
            ++i;
            continue;
        }
        LastReportedCommand = command->m_strCmdName;
        const CString properties = BuildTimingProperties(GetTickCount() - command->m_nStartTick);
        CSensorsAnalyticsOpr::Instance()->DoCommand(LastReportedCommand, properties);
        TimingList.removeAt(i);
        MvDelete(command);
        reported = true;
    }
    if (reported && ended && LastReportedCommand == L"QUIT")
        m_bQuitReported = true;
}
