#include "project/Project_Control.h"

#include "core/RecentProjects.h"
#include "project/ProjectFolder.h"
#include "project/ProjectUi.h"

#include "maker/Maker.h"
#include "maker/data/Data.h"

namespace {

CString BootIniPath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\VQCAD_Boot.ini";
}

// The longest interval SetTimer can take, in minutes.
constexpr int kMaxAutoSaveMinutes = static_cast<int>(0xFFFFFFFFu / 60000u);

} // namespace

CProject_Control::CProject_Control()
{
    CString addInPath;
    CVQRegeditControl registry;
    if (registry.GetRegValue(2, CVQRegeditControl::m_strCADExeRegPath + L"\\Applications\\tch_kernal",
                             L"REGPATH", addInPath) &&
        VqConfig::Instance()->GetValueB(L"Debug", L"bReSetReg", false)) {
        // Code named by a registry value runs only from inside the installation.
        if (ProjectFolder::IsInside(addInPath, VqMfc::Fun::GetAppPath_v2()))
            ProjectUi::LoadAddIn(addInPath);
        else
            VQERROR::PrintInfo(L"CProject_Control: 拒绝加载安装目录之外的模块 " + addInPath, 10000);
    }

    ProjectUi::SetGroupDisplayMode();

    m_nAutoSavePending = 0;
    m_nAutoSaveTimerId = 0;

    m_strProjectFilter = CSoftShowTextInfoOpr::GetProjectFileDialog_Filter();
    m_strProjectExt = CSoftShowTextInfoOpr::GetProjectFileDialog_Ext();
    m_strSoftTxt = CSoftShowTextInfoOpr::GetProjectFileDialog_SoftTxt();

    CString cadList;
    VqMfc::Fun::ReadIniFileInfo(L"Run", L"CADList", cadList, BootIniPath());
    CStringArray platforms;
    VqMfc::Fun::SplitCString(cadList, L"|", platforms);
    auto listed = [&platforms](const wchar_t* code) {
        if (platforms.IsEmpty())
            return true;
        for (const CString& item : platforms) {
            if (item == code)
                return true;
        }
        return false;
    };
    CString entry2008;
    CString entry2012;
    if (listed(L"2008")) {
        entry2008.Format(L"%sCAD2008平台(*%s)|*%s|", m_strSoftTxt.GetString(), m_strProjectExt.GetString(),
                         m_strProjectExt.GetString());
        m_cadFilterPlatforms.push_back(L"2008");
    }
    if (listed(L"2012")) {
        entry2012.Format(L"%sCAD2012平台(*%s)|*%s|", m_strSoftTxt.GetString(), m_strProjectExt.GetString(),
                         m_strProjectExt.GetString());
        // The 2012 entry saves drawings of the 2010-2012 platform.
        m_cadFilterPlatforms.push_back(L"2010");
    }
    m_strCADFilter = entry2008 + entry2012 + L"|";
}

CProject_Control::~CProject_Control()
{
    StopAutoSaveTimer();
}

CString CProject_Control::GetMainFilePath()
{
    return m_strProjectPath + L"\\" + m_strProjectName + m_strProjectExt;
}

CString CProject_Control::GetMainFileName() const
{
    return m_strProjectName + m_strProjectExt;
}

void CProject_Control::SetProjectPath(CString folder)
{
    SetProjectFolder(folder);
}

int CProject_Control::ReadMainFileInfo(CString section, CString key, CString& value)
{
    if (m_strProjectPath.IsEmpty())
        return 0;
    return VqMfc::Fun::ReadIniFileInfo(section, key, value, GetMainIniPath());
}

int CProject_Control::ReadMainFileInfoByPath(CString path, CString section, CString key, CString& value)
{
    if (path.IsEmpty())
        return 0;
    CString lowerPath = path;
    CString lowerExt = m_strProjectExt;
    lowerPath.MakeLower();
    lowerExt.MakeLower();
    const CString file = (!lowerExt.IsEmpty() && lowerPath.Find(lowerExt) >= 0)
                             ? path
                             : path + L"\\" + m_strProjectName + m_strProjectExt;
    return VqMfc::Fun::ReadIniFileInfo(section, key, value, file);
}

namespace {

int WriteMainFileKey(const CString& file, const CString& section, const CString& key, const CString& value)
{
    if (WritePrivateProfileStringW(section, key, value, file))
        return 1;
    const DWORD error = GetLastError();
    SL_UIFunction::sendErrorMsg(L"写入主文件出错!", error);
    UIFunction::VQMessageBox(L"写入主文件出错!", L"", 0, nullptr);
    return 0;
}

} // namespace

int CProject_Control::WriteMainFileInfo(CString section, CString key, CString value)
{
    if (m_strProjectPath.IsEmpty())
        return 0;
    return WriteMainFileKey(GetMainIniPath(), section, key, value);
}

int CProject_Control::WriteMainFileInfoByPath(CString folder, CString section, CString key, CString value)
{
    if (folder.IsEmpty())
        return 0;
    return WriteMainFileKey(folder + L"\\" + m_strProjectName + m_strProjectExt, section, key, value);
}

CString CProject_Control::GetCreateTime()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return FormatString(L"%d.%d.%d %d:%d:%d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                        now.wSecond);
}

int CProject_Control::AddToRecentProjects()
{
    CString path = GetMainFilePath();
    path.MakeLower();
    AddRecentProject(path);
    return 1;
}

void CProject_Control::SetDataBaseIniPath()
{
    CConnectManager::Instance()->SetIniPath(0, GetMainIniPath());
}

void CProject_Control::ClearConnectProjectInfo()
{
    SetProjectPath(L"");
    m_strProjectName.Empty();
    StopAutoSaveTimer();
    CSLComponentManager::Release();
    CConnectManager* connections = CConnectManager::Instance();
    if (connections->GetConnectCtrl(0) && !connections->DisConnectDataBase(0)) {
        VQERROR::PrintInfo(L"CProject_Control::ClearConnectProjectInfo 出现工程关闭出错。", 10000);
        CloseCAD();
    }
}

// Automatic saving.

int CProject_Control::StartAutoSaveTimer()
{
    if (m_nAutoSaveTimerId != 0)
        StopAutoSaveTimer();
    // A suspended timer, or one without a project to save, stays off.
    if (m_nAutoSaveSuspend > 0 || m_strProjectPath.IsEmpty())
        return 1;
    int minutes = VqConfig::Instance()->GetValueI(L"Globe", L"nAutoSaveTime", 0);
    // No interval means no automatic saving, rather than a full save after every command.
    if (minutes <= 0)
        return 1;
    if (minutes > kMaxAutoSaveMinutes)
        minutes = kMaxAutoSaveMinutes;
    const HWND frame = ProjectUi::FrameWindow();
    // Without the frame the timer's id would not be 1000 and its ticks could not be told apart.
    if (!frame)
        return 1;
    m_nAutoSaveTimerId =
        SetTimer(frame, AUTOSAVE_TIMER_ID, static_cast<UINT>(minutes) * 60000u, AutoSaveTimerProc);
    return 1;
}

int CProject_Control::StopAutoSaveTimer()
{
    if (m_nAutoSaveTimerId == 0)
        return 1;
    KillTimer(ProjectUi::FrameWindow(), m_nAutoSaveTimerId);
    m_nAutoSaveTimerId = 0;
    m_nAutoSavePending = 0;
    return 1;
}

void CProject_Control::SuspendAutoSave()
{
    if (m_nAutoSaveSuspend++ > 0 || m_nAutoSaveTimerId == 0)
        return;
    KillTimer(ProjectUi::FrameWindow(), m_nAutoSaveTimerId);
    m_nAutoSaveTimerId = 0;
}

void CProject_Control::ResumeAutoSave()
{
    if (m_nAutoSaveSuspend == 0 || --m_nAutoSaveSuspend > 0)
        return;
    const int pending = m_nAutoSavePending;
    StartAutoSaveTimer();
    m_nAutoSavePending = pending;
}

int CProject_Control::DoAutoSave()
{
    if (m_nAutoSavePending == 0)
        return 0;
    SL_UIFunction::ChangeCursorCtl waitCursor;
    ProjectUi::Print(L"自动保存开始!\n");
    VqCls::oth::CErrLog::Instance()->PrintCmdMsg(L"自动保存开始!\n");
    AutoSaveProject();
    ProjectUi::Print(L"自动保存结束!\n");
    VqCls::oth::CErrLog::Instance()->PrintCmdMsg(L"自动保存结束!\n");
    return 1;
}

void CALLBACK AutoSaveTimerProc(HWND window, UINT message, UINT_PTR eventId, DWORD time)
{
    if (message == WM_TIMER && eventId == AUTOSAVE_TIMER_ID)
        CProject_Control::Instance()->SetAutoSaveFlag(1);
}
