// Save, automatic save, save-as, export and close.

#include "project/Project_Control.h"

#include "project/DialogSaveLowVersion.h"
#include "project/ProjectFolder.h"
#include "project/ProjectUi.h"

#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/ui/FileDialogEx.h"
#include "win32/StagingFolder.h"

#include <string>

namespace {

CString WithoutTrailingSeparator(CString folder)
{
    while (folder.GetLength() > 1 && folder.Right(1) == L"\\")
        folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

CString StagingMarkerOf(const CString& staging)
{
    return staging + L"\\" + ProjectFolder::kCopyStagingMarker;
}

bool IsStagingFolderOf(const CString& folder, const CString& target)
{
    CString named;
    return VqMfc::Fun::ReadIniFileInfo(L"Copy", L"Target", named, StagingMarkerOf(folder)) &&
           ProjectFolder::IsSame(named, target);
}

// A folder of a staging name that is not marked as building this copy is a user's, or another copy's:
// it is left alone and the next name is tried.
bool MakeStagingFolder(const CString& target, CString& staging)
{
    for (unsigned attempt = 0; attempt < 8; ++attempt) {
        staging = ProjectFolder::CopyStagingFolder(target, attempt);
        if (VqMfc::Fun::CheckFolder(staging) || VqMfc::Fun::CheckFile(staging)) {
            // A staging folder left by a copy of this target that was cut short is incomplete by definition.
            if (!IsStagingFolderOf(staging, target))
                continue;
            ProjectFolder::RemoveFolderTree(staging);
        }
        return VqMfc::Fun::CreateFolder(staging) != FALSE;
    }
    return false;
}

// Names the copy the folder is building, so that a copy cut short is known as ours and cleared.
bool MarkStagingFolder(const CString& staging, const CString& target)
{
    return VqMfc::Fun::WriteIniFileInfo(L"Copy", L"Target", target, StagingMarkerOf(staging)) != FALSE;
}

// Makes the folder's entries (names added, moved or removed) durable.
bool FlushFolder(const CString& folder)
{
    HANDLE handle = CreateFileW(folder, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool flushed = FlushFileBuffers(handle) != FALSE;
    CloseHandle(handle);
    return flushed;
}

bool IsProjectMarker(const CString& name, const CString& mainFileName)
{
    return name.CompareNoCase(mainFileName) == 0 || name.CompareNoCase(L"project.vqdb") == 0 ||
           name.CompareNoCase(L"AllFloor.Dwg") == 0;
}

bool MoveEntry(const CString& from, const CString& to)
{
    if (VqMfc::Fun::CheckFolder(from) && VqMfc::Fun::CheckFolder(to))
        return VqMfc::Fun::CopyFolder(from + L"\\*.*", to, 0) != FALSE;
    return MoveFileExW(from, to, MOVEFILE_REPLACE_EXISTING) != FALSE;
}

// Moves the complete copy into the target folder. A folder that is already there (it holds no project)
// receives the entries one by one, the files that make it a project last.
bool PlaceStagedFolder(const CString& staging, const CString& target, const CString& mainFileName)
{
    const CString parent = VqMfc::Fun::SplitFileDir(target);
    if (!VqMfc::Fun::CheckFolder(target) || RemoveDirectoryW(target)) {
        if (!MoveFileExW(staging, target, 0))
            return false;
        return FlushFolder(parent.IsEmpty() ? CString(L".") : parent);
    }
    CStringArray entries;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(staging + L"\\*.*", &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const CString name = found.cFileName;
            if (name != L"." && name != L"..")
                entries.Add(name);
        } while (FindNextFileW(find, &found));
        FindClose(find);
    }
    for (int pass = 0; pass < 3; ++pass) {
        for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
            const CString& name = entries[i];
            const bool isMain = name.CompareNoCase(mainFileName) == 0;
            const bool isMarker = IsProjectMarker(name, mainFileName);
            const int entryPass = isMain ? 2 : isMarker ? 1 : 0;
            if (entryPass == pass && !MoveEntry(staging + L"\\" + name, target + L"\\" + name))
                return false;
        }
    }
    ProjectFolder::RemoveFolderTree(staging);
    return FlushFolder(target);
}

} // namespace

int CProject_Control::WriteRunMode(const wchar_t* value)
{
    return WriteMainFileInfo(L"Project", L"RunMode", value);
}

int CProject_Control::SaveProject()
{
    CUICommonCallBack::CallSaveCurProject();
    return SaveSteps(true);
}

int CProject_Control::AutoSaveProject()
{
    return SaveSteps(false);
}

int CProject_Control::SaveSteps(bool manual)
{
    m_nAutoSavePending = 0;
    StopAutoSaveTimer();
    if (m_strProjectPath.IsEmpty()) {
        StartAutoSaveTimer();
        return 0;
    }
    if (manual)
        CVqBimComIdOpr::SaveMaxComId();
    CManageAxisControl::UnLoadAmCallBack();
    const int saved = manual ? SaveCurDataBase() : SaveDataBaseForAutoSave();
    // A failed save is reported and leaves the last saved project on disk; the session goes on.
    if (!saved) {
        CManageAxisControl::LoadAmCallBack();
        StartAutoSaveTimer();
        return 0;
    }
    if (!CFloorDwg_Control::SaveAllDWGFile()) {
        // The drawings no longer match the database: the next open recovers.
        WriteRunMode(L"2");
        ProjectUi::Message(L"工程图纸保存失败!");
        CManageAxisControl::LoadAmCallBack();
        StartAutoSaveTimer();
        return 0;
    }
    if (!CheckDataBaseIntegrity(m_strProjectPath)) {
        StartAutoSaveTimer();
        return 0;
    }
    CManageAxisControl::LoadAmCallBack();
    StartAutoSaveTimer();
    return 1;
}

int CProject_Control::SaveCurDataBase()
{
    CTiming timing(L"CProject_Control::SaveCurDataBase::SaveAll", true, L"CProject_Control", false);
    {
        CProgressDlg_Control progress(CProgressDlg_Control::CProgressInfo(L"正在保存"));
        if (!m_strProjectPath.IsEmpty())
            ProjectUi::SaveComponentList();
        CPublicGJManager::Instance()->SavePublicGJInfo();
        if (!WriteDataBase())
            return 0;
    }
    return UpdateProjectPWDCode();
}

int CProject_Control::SaveDataBaseForAutoSave()
{
    {
        CProgressDlg_Control progress(CProgressDlg_Control::CProgressInfo(L"正在保存"));
        if (!m_strProjectPath.IsEmpty())
            ProjectUi::SaveComponentList();
        if (!WriteDataBase())
            return 0;
    }
    return UpdateProjectPWDCode();
}

int CProject_Control::WriteDataBase()
{
    // RunMode stays "2" when the component data did not go in, so the next open recovers.
    if (!WriteRunMode(L"2"))
        return 0;
    if (!CSLComponentManager::Instance()->SaveProject()) {
        SL_UIFunction::sendErrorMsg(L"工程数据保存失败!", GetLastError());
        ProjectUi::Message(L"工程数据保存失败!");
        return 0;
    }
    return WriteRunMode(L"1");
}

int CProject_Control::CopyProjectTo(CString targetFolder)
{
    if (!SaveProject())
        return 0;
    return WriteProjectCopy(targetFolder, CString()) ? 1 : 0;
}

bool CProject_Control::WriteProjectCopy(const CString& targetFolder, const CString& platform)
{
    const CString target = WithoutTrailingSeparator(ProjectFolder::ToBackslashForm(targetFolder));
    CString staging;
    if (!MakeStagingFolder(target, staging))
        return false;
    bool ok = false;
    {
        // Nothing in the copy is used before it is in place, its marker included: it reaches the disk in one
        // pass, just before.
        const mvplatform::StagingFolder stagingTree(staging);
        ok = MarkStagingFolder(staging, target) &&
             (platform.IsEmpty()
                  ? VqMfc::Fun::CopyFolder(m_strProjectPath + L"\\*.*", staging, 0) != FALSE
                  : CopyProjectAsLowVersion(platform, m_strProjectPath + L"\\", staging + L"\\") == 1);
        // The copy is complete: the marker goes before the folder takes the target's place.
        if (ok)
            ok = DeleteFileW(StagingMarkerOf(staging)) != FALSE;
        ok = ok && stagingTree.Flush();
    }
    if (ok)
        ok = PlaceStagedFolder(staging, target, GetMainFileName());
    if (!ok) {
        const DWORD error = GetLastError();
        ProjectFolder::RemoveFolderTree(staging);
        SetLastError(error);
    }
    return ok;
}

int CProject_Control::CheckCopyTarget(const CString& target)
{
    if (ProjectFolder::IsInside(target, m_strProjectPath)) {
        ProjectUi::Message(L"指定工程文件夹名与目录下文件重名!");
        return 0;
    }
    if (ProjectFolder::IsSame(target, m_strProjectPath)) {
        ProjectUi::Message(L"不能另存在当前工程的位置上!");
        return 0;
    }
    return 1;
}

int CProject_Control::ExportProjectMode(CString archivePath)
{
    archivePath = ProjectFolder::ToBackslashForm(archivePath);
    if (!SaveProject())
        return 0;
    // The archive may not lie in the folder it is made of, nor take the folder's own place.
    if (ProjectFolder::IsInside(archivePath, m_strProjectPath)) {
        ProjectUi::Message(L"指定工程文件夹名与目录下文件重名!");
        return 0;
    }
    if (!CheckCopyTarget(ProjectFolder::StripLastExtension(archivePath)))
        return 0;
    CString runMode;
    ReadMainFileInfo(L"Project", L"RunMode", runMode);
    WriteRunMode(L"0");
    const BOOL zipped = CZipFileManager::ZipFolder(archivePath, m_strProjectPath, 1);
    WriteRunMode(runMode);
    if (!zipped) {
        SL_UIFunction::sendErrorMsg(L"工程另存为出错! 创建归档文件出错", GetLastError());
        return 0;
    }
    return 1;
}

int CProject_Control::SaveProjectAs()
{
    if (!SaveProject())
        return PROJECT_REFUSED;
    CVQFileDialogEx::FileDialogInfo info;
    info.nType = 0;
    info.strTitle = L"另存" + m_strSoftTxt + L"工程";
    info.strFilter = m_strCADFilter;
    info.strDefExt = m_strProjectExt;
    info.strExistMsg = L"指定工程名称与现有文件夹重名，请重新指定名称。";
    CVQFileDialogEx dialog;
    CString newFolder;
    for (;;) {
        CString chosen;
        if (!dialog.GetFilePath(info, chosen, 1))
            return PROJECT_REFUSED;
        CString title;
        if (!dialog.GetFileTitle(title))
            return PROJECT_REFUSED;
        newFolder = ProjectFolder::StripLastExtension(ProjectFolder::ToBackslashForm(chosen));
        if (!NameHasRoomForBackups(newFolder))
            continue;
        if (ProjectFolder::IsInside(newFolder, m_strProjectPath)) {
            ProjectUi::Message(L"指定工程文件夹名与目录下文件重名!");
            continue;
        }
        if (!ProjectFolder::IsSame(newFolder, m_strProjectPath) && FolderHoldsProject(newFolder)) {
            ProjectUi::Message(L"指定工程名称与现有文件夹重名，请重新指定名称。");
            continue;
        }
        break;
    }
    if (ProjectFolder::IsSame(newFolder, m_strProjectPath)) {
        ProjectUi::Message(L"不能另存在当前工程的位置上!");
        return PROJECT_REFUSED;
    }
    // The file types are listed in the order of the platforms the filter was built from.
    const int index = dialog.GetSelComboIndex();
    CString platform = L"2008";
    if (index >= 1 && index <= static_cast<int>(m_cadFilterPlatforms.size()))
        platform = m_cadFilterPlatforms[static_cast<size_t>(index - 1)];
    if (!WriteProjectCopy(newFolder, platform)) {
        SL_UIFunction::sendErrorMsg(L"工程另存为出错! 系统错误", GetLastError());
        ProjectUi::Message(L"工程另存为出错!");
        return PROJECT_REFUSED;
    }
    return PROJECT_DONE;
}

int CProject_Control::CloseCurProject()
{
    CTiming timing(L"CProject_Control::CloseCurProject", true, L"CProject_Control", false);
    if (m_strProjectPath.IsEmpty())
        return 0;
    ProjectUi::CloseReportApp();
    CVqBimComIdOpr::SaveMaxComId();
    ProjectUi::CalBeforeCloseProject();
    CManageAxisControl::UnLoadAmCallBack();
    CFloorDwg_Control::CloseOtherDwgFile(VqMfc::Fun::GetSysDataPath() + L"\\Log(10).dwg", 1, 0);
    ProjectUi::CalCloseProject();
    C3DEntDataManager::Release();
    CVqBlockVectorDwgOpr::Instance()->Release();
    CManageSteelMainFrame::CloseSteelMainFrame();
    CManageReportInterface::CloseYlReport();
    CManageReportInterface::CloseFcReport();
    CManageReportInterface::RemoveAllDataSource();
    CManageReportInterface::SetYlReportHasOpen(0);
    CManageReportInterface::SetFcReportHasOpen(0);
    StopAutoSaveTimer();
    const int saved = SaveCurDataBase();
    const int drawingsSaved = CFloorDwg_Control::SaveAllDWGFile();
    CVqReactorManage::ResetReactorNumber();
    ProjectUi::ClearComponentToolInfo();
    ProjectUi::CloseReportWithNoHint();
    CPublicGJManager::Release();
    CSLComponentManager::Release();
    CComponentsContainer::DoFreeDataBaseCache();
    const bool disconnected = CConnectManager::Instance()->DisConnectDataBase(0);
    if (!disconnected) {
        VQERROR::PrintInfo(L"CProject_Control::CloseCurProject 出现工程关闭出错。", 10000);
        CloseCAD();
    }
    // "Closed cleanly" only when everything reached the disk; otherwise the next open recovers.
    if (saved && drawingsSaved && disconnected)
        WriteRunMode(L"0");
    else
        VQERROR::PrintInfo(L"CProject_Control::CloseCurProject 工程关闭前保存失败。", 10000);
    ShowProjectClosedMsg();
    SetProjectPath(L"");
    // The session's later lines belong to no project: they go back to the host's log, and are not lost
    // when the closed project's folder is moved or deleted. Events still on their way reach the project's
    // log first, before the folder can go.
    CSensorsAnalyticsOpr::FlushPending();
    VqCls::oth::CErrLog::Instance()->SetErrorLogDir(CString());
    return 1;
}

int CProject_Control::CloseProjectByDwg(CString dwgPath)
{
    if (m_strProjectPath.IsEmpty())
        return 0;
    if (!CConnectManager::Instance()->GetConnectCtrl(0))
        return 0;
    int floorId = 0;
    if (!CAccessProject_FloorTable::GetFloorIdByFloorDwg(floorId, VqMfc::Fun::SplitFileName(dwgPath)))
        return 0;
    return CloseCurProject();
}
