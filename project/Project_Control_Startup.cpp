// Start-up of the first project, recovery after an abnormal end, the emergency close.

#include "project/Project_Control.h"

#include "core/ModuleResources.h"
#include "project/Dialog_InitProject.h"
#include "project/Dialog_Project_Login.h"
#include "project/ProjectUi.h"

#include "arx/Arx.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"

namespace {

void SplitFolder(const CString& folder, CString& parent, CString& name)
{
    const int slash = folder.ReverseFind(L'\\');
    parent = slash >= 0 ? folder.Left(slash) : CString();
    name = slash >= 0 ? folder.Mid(slash + 1) : folder;
}

// The start page in the run modes that have it, the welcome dialog in the others: the choice (0 a new
// project, 1 an open) and the main file to open (empty to browse); false when the user gave up.
bool AskHowToStart(bool startPage, int& choice, CString& path)
{
    if (startPage) {
        CDialog_InitProject dialog;
        if (dialog.DoModal() != IDOK)
            return false;
        dialog.GetResult(choice, path);
        return true;
    }
    CDialog_Project_Login dialog;
    if (dialog.DoModal() != IDOK)
        return false;
    choice = dialog.GetChoice() == 0 ? 0 : 1;
    path = dialog.GetProjectPath();
    return true;
}

} // namespace

int CProject_Control::CheckRunOnce()
{
    return 1;
}

int CProject_Control::InitProject()
{
    if (!CheckRunOnce())
        return 0;
    if (!CUICommonCallBack::CallInitProject())
        return 0;
    AcAxDocLock lock;
    const int runMode = CProjectVar::GetRunMode();
    const bool startPage = runMode == 7 || runMode == 0 || runMode == 3;
    if (runMode == 0)
        DeleteFileW(VqMfc::Fun::GetSysDataPath() + L"\\temp.001");
    for (;;) {
        int choice = 0;
        CString path;
        if (!AskHowToStart(startPage, choice, path))
            return 0;
        const int result = choice == 0 ? NewProjectByDialog() : OpenProject(path);
        if (result == PROJECT_DONE)
            break;
        ClearConnectProjectInfo();
    }
    ProjectUi::ResetWXTEJTType(CProjectVar::GetWXTEJTType());
    ProjectUi::CheckUpdateTip();
    CString templateId;
    if (startPage && CAccessProject_ProjectInfoTable::GetProjectInfo_ParmValue(L"TemplateID", templateId))
        CComponentsTemplateManager::Instance()->SetCurTemplate(_wtoi(templateId));
    return 1;
}

int CProject_Control::RunLauncherHandOver()
{
    if (!CheckRunOnce() || !CUICommonCallBack::CallInitProject())
        return 0;
    const CString bootFile = VqMfc::Fun::GetSysDataPath() + L"\\VQCAD_Boot.ini";
    CModuleResources resources;
    CString runModel;
    CString projectPath;
    VqMfc::Fun::ReadIniFileInfo(L"Run", L"RunModel", runModel, bootFile);
    VqMfc::Fun::ReadIniFileInfo(L"Run", L"ProjectPath", projectPath, bootFile);
    // A number as the launcher writes it; text that does not start with one counts as 0 (new).
    if (runModel.IsEmpty())
        return 0;
    const int result = _wtoi(runModel) == 0 ? NewProject(projectPath) : OpenProject(projectPath);
    if (result > 0) {
        ClearConnectProjectInfo();
        return 0;
    }
    return 1;
}

CString CProject_Control::GetErrorBackupZipName(CString folder)
{
    CString parent;
    CString name;
    SplitFolder(folder, parent, name);
    // An archive of that name is replaced only once the new one is complete (the zip is written beside
    // and renamed), so an earlier backup survives a failed one.
    return FormatString(L"%s\\err_bak_%s.zip", parent.GetString(), name.GetString());
}

CString CProject_Control::GetCADBackupZipName(CString folder, CString version)
{
    CString parent;
    CString name;
    SplitFolder(folder, parent, name);
    return FormatString(L"%s\\bak_For%s_%s.zip", parent.GetString(), version.GetString(), name.GetString());
}

int CProject_Control::RecoverAbnormalProject()
{
    return RecoverWithBackup([this](const CString& throwError) {
        const CString archive = GetErrorBackupZipName(m_strProjectPath);
        const CString notice = FormatString(L"由于工程异常退出，将默认备份为:%s", archive.GetString());
        if (CProjectVar::GetRunMode() == 4)
            ProjectUi::Message(notice);
        else
            AfxMessageBox(notice, MB_OK);
        // After an emergency close the archive made before its save already holds the state from before
        // the fault; zipping now would replace it with what the fault left.
        const bool keepEmergencyBackup = throwError == L"1" && VqMfc::Fun::CheckFile(archive);
        return keepEmergencyBackup || CZipFileManager::ZipFolder(archive, m_strProjectPath, 1);
    });
}

int CProject_Control::RecoverWithBackup(const std::function<bool(const CString& throwError)>& backup)
{
    if (VqConfig::Instance()->GetValueB(L"Debug", L"bException", false))
        return 0;
    CString runMode;
    if (!ReadMainFileInfo(L"Project", L"RunMode", runMode))
        return -1;
    CString throwError;
    CString updateMode = L"0";
    ReadMainFileInfo(L"Project", L"ThrowError", throwError);
    if (!ReadMainFileInfo(L"Project", L"UpdateMode", updateMode))
        updateMode = L"0";
    if (runMode == L"0" && throwError != L"1" && updateMode == L"0")
        return 0;
    if (!backup(throwError))
        return -1;
    VQERROR::PrintInfo(FormatString(L"打开工程发现，打开工程状态：%s,升级运行状态:%s", runMode.GetString(),
                                    updateMode.GetString()),
                       10);
    {
        CProgressDlg_Control progress(CProgressDlg_Control::CProgressInfo(L"尝试恢复主数据库!"));
        progress.SetProgressInfo(CProgressDlg_Control::CProgressInfo(L"尝试恢复算量计算结果数据库!"));
        progress.SetProgressInfo(CProgressDlg_Control::CProgressInfo(L"尝试恢复钢筋计算结果数据库!"));
    }
    WriteMainFileInfo(L"Project", L"ThrowError", L"0");
    WriteMainFileInfo(L"Project", L"UpdateMode", L"0");
    return 1;
}

void CProject_Control::Error_CloseCAD()
{
    // With no project there is nothing to mark or save; the host still closes.
    if (!m_strProjectPath.IsEmpty()) {
        // Keep the last saved state before the faulty session's data are saved over it.
        CZipFileManager::ZipFolder(GetErrorBackupZipName(m_strProjectPath), m_strProjectPath, 1);
        VqMfc::Fun::WriteIniFileInfo(L"Project", L"ThrowError", L"1", GetMainIniPath());
        SaveProject();
    }
    CloseCAD();
}

void CProject_Control::CloseCAD()
{
    CFloorDwg_Control::ZSSaveAllDWGFile();
    // One close is enough; a second would reach a frame that is already going away.
    if (m_bCloseCADPosted)
        return;
    CWnd* frame = acedGetAcadFrame();
    if (frame) {
        ::PostMessage(frame->GetSafeHwnd(), WM_CLOSE, 0, 0);
        m_bCloseCADPosted = true;
    }
}

int CProject_Control::IsGJSoftMode()
{
    CString mode;
    VqMfc::Fun::ReadIniFileInfo(L"Run", L"SoftMode", mode,
                                VqMfc::Fun::GetSysDataPath() + L"\\VQCAD_Boot.ini");
    return mode == L"算量" ? 0 : 1;
}

void CProject_Control::WriteSystemInfoLog()
{
    const CString path = VqMfc::Fun::GetSysDataPath() + L"\\temp\\systemInfo.log";
    VqMfc::Fun::CreateFolder(VqMfc::Fun::GetSysDataPath() + L"\\temp");
    if (CProjectVar::GetRunMode() == 4)
        CVQTryCatch::Instance()->CreateSystemInfoFileV2(path);
    else
        CVQTryCatch::Instance()->CreateSystemInfoFile(path);
}

void CProject_Control::SetCADFrameTitle()
{
    CWnd* frame = acedGetAcadFrame();
    if (!frame)
        return;
    frame->SetWindowText(m_strProjectPath.IsEmpty() ? m_strSoftTxt
                                                    : m_strSoftTxt + L" - " + GetMainFilePath());
}
