// Start-up, new and open of an archive project.

#include "project/VQTProject_Control.h"

#include "core/UIControl_Function.h"
#include "project/ProjectFolder.h"
#include "project/ProjectUi.h"
#include "project/VQTUpdateInterface.h"

#include "arx/Arx.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/ui/FileDialogEx.h"
#include "win32/Profile.h"
#include "win32/StagingFolder.h"

int CVQTProject_Control::InitProject()
{
    if (!RunLauncherHandOver())
        return 0;
    DeleteFileW(VqMfc::Fun::GetSysDataPath() + L"\\temp.001");
    ProjectUi::CheckUpdateTip();
    CUIControl_Function::RUVBuildShowControl(0);
    return 1;
}

int CVQTProject_Control::GetNewProjectPath(CString& path, CString& name)
{
    CVQFileDialogEx::FileDialogInfo info;
    info.nType = 0;
    info.strTitle = L"新建" + m_strSoftTxt + L"工程";
    info.strFilter = m_strProjectFilter;
    info.strDefExt = m_strProjectExt;
    info.strExistMsg = L"指定工程名称与现有文件夹重名，请重新指定名称。";
    CVQFileDialogEx dialog;
    for (;;) {
        if (!dialog.GetFilePath(info, path, 1))
            return 0;
        path = ProjectFolder::ToBackslashForm(path);
        if (VqMfc::Fun::CheckFile(path)) {
            ProjectUi::Message(L"指定工程与目录下文件重名!");
            continue;
        }
        name = VqMfc::Fun::SplitFileName(path);
        return 1;
    }
}

int CVQTProject_Control::NewProjectByDialog()
{
    if (!ProjectUi::CanChangeFloor()) {
        ProjectUi::Message(L"请先关闭编辑对话框后，再执行此操作！");
        return PROJECT_REFUSED;
    }
    CString path;
    // The module that asks for a new project's file may be absent: the archive's own dialog asks then.
    if (CUIControl_Function::HasNewProjectMode()) {
        if (CUIControl_Function::GetNewProjectMode(path) == -1)
            return PROJECT_REFUSED;
    } else {
        CString name;
        if (!GetNewProjectPath(path, name))
            return PROJECT_REFUSED;
    }
    if (VqMfc::Fun::CheckFile(path)) {
        // Nothing to save when no project is open.
        if (!m_strProjectPath.IsEmpty() && !SaveProject())
            return PROJECT_REFUSED;
        return OpenProject(path);
    }
    return NewProject(path);
}

int CVQTProject_Control::NewProject(CString path)
{
    if (path.IsEmpty())
        return PROJECT_REFUSED;
    path = ProjectFolder::ToBackslashForm(path);
    CString lower = path;
    lower.MakeLower();
    if (lower == m_strArchivePath)
        return PROJECT_REFUSED;
    if (!ProjectUi::CanChangeFloor()) {
        ProjectUi::Message(L"请先关闭编辑对话框后，再执行此操作！");
        return PROJECT_REFUSED;
    }
    // A new project never takes the place of an existing archive.
    if (VqMfc::Fun::CheckFile(path) || VqMfc::Fun::CheckFolder(path)) {
        ProjectUi::Message(L"指定工程与目录下文件重名!");
        return PROJECT_REFUSED;
    }
    const CString name = ProjectFolder::StripLastExtension(VqMfc::Fun::SplitFileName(path));
    const CString workFolder = WorkFolderOf(lower);
    if (!PassesInUseTest(workFolder))
        return PROJECT_REFUSED;
    // A working folder left for this path belongs to an archive that is no longer there; the new project
    // starts from the templates alone.
    ProjectFolder::RemoveFolderTree(workFolder);
    GetWorkFolder(lower);
    if (!UIFunction::CheckDiskSpaceIsFull(workFolder)) {
        ProjectUi::Message(L"磁盘空间不足!");
        return PROJECT_REFUSED;
    }

    // The previous project is closed (and packed) first, so the new one's path can take its place.
    ProjectUi::SetEmptyComId();
    CloseCurProject();
    m_strArchivePath = lower;
    m_strArchiveFile = path;
    {
        // Nothing relies on the working folder before the first pack, so its files are flushed once,
        // together, before it: not at each of the many writes that make the project.
        const mvplatform::StagingFolder workTree(workFolder);
        const int created = CreateProject(workFolder, name, CreateKind::Archive);
        if (created != PROJECT_DONE) {
            ReleaseSessionLock();
            m_strArchivePath.Empty();
            m_strArchiveFile.Empty();
            ProjectFolder::RemoveFolderTree(workFolder);
            return created;
        }
        TakeSessionLock(workFolder);
        CreateDefaultLayers();
        // The save stamps the main file key by key; it is written once, before the tree is flushed.
        mvplatform::ProfileWriteBatch mainFile(GetMainIniPath());
        SaveProject();
        if (!mainFile.Commit() || !workTree.Flush())
            ProjectUi::Message(FormatString(L"保存失败!\n系统错误 %lu", static_cast<unsigned long>(GetLastError())));
    }
    // A failed pack is reported; the project stays open in its working folder and is packed on close.
    PackArchive();
    return PROJECT_DONE;
}

void CVQTProject_Control::CreateDefaultLayers()
{
    NDataModelDataSet* floors = CProjectFloorOpr::GetSortDataSet();
    if (!floors)
        return;
    const int floorId = floors->GetRowCount() > 0 ? floors->GetAsInteger(CProject_FloorTable::CFieldInfo::id, 1) : 0;
    MvDelete(floors);
    if (floorId == 0)
        return;
    const CString path = CFloorDwg_Control::GetDWGFilePath_FloorID(floorId);
    int readFromFile = 0;
    AcDbDatabase* database = CFloorDwg_Control::GetDWGFileDataBase(path, readFromFile);
    if (!database)
        return;
    CUIControl_Function::CreateDefLayer(database);
    if (readFromFile) {
        database->saveAs(path, true, static_cast<AcDb::AcDbDwgVersion>(29), nullptr);
        CLogicDwg_Control::FreeDbDataBase(database);
    }
}

int CVQTProject_Control::UnpackChecked(const CString& archive, CString& unpacked, CString& title)
{
    unpacked = mvplatform::TempPathBeside(WorkFolderOf(archive));
    VqMfc::Fun::CreateFolder(VqMfc::Fun::SplitFileDir(unpacked));
    auto refuse = [&unpacked](const CString& text) {
        ProjectFolder::RemoveFolderTree(unpacked);
        if (!text.IsEmpty())
            ProjectUi::Message(text);
        return PROJECT_REFUSED;
    };
    if (!CZipFileManager::ExtractZipFile(archive, unpacked)) {
        SL_UIFunction::sendErrorMsg(L"解压归档文件失败 " + CZipFileManager::GetLastError(), 1000);
        return refuse(L"解压归档文件失败");
    }
    if (!FindMainFile(unpacked, title))
        return refuse(L"解析工程名称失败");
    const CString mainFile = FormatString(L"%s\\%s%s", unpacked.GetString(), title.GetString(),
                                          m_strProjectExt.GetString());
    CString platform;
    VqMfc::Fun::ReadIniFileInfo(L"Project", L"CADPT", platform, mainFile);
    if (_wtoi(platform) > 2010)
        return refuse(L"高版本CAD平台" + m_strSoftTxt + L"工程，不能在低版本CAD平台中打开");
    CString version;
    VqMfc::Fun::ReadIniFileInfo(L"Project", L"ProjectVersion", version, mainFile);
    const int verdict = CUpdateInterface::CheckProjectVersion(version, mainFile, 0);
    if (verdict != CUpdateInterface::kMustUpgrade && verdict != CUpdateInterface::kCurrent)
        return refuse(CUpdateInterface::GetErrorMsg(verdict));
    if (!CUICommonCallBack::CallCheckProjectInfo(mainFile))
        return refuse(CString());
    return PROJECT_DONE;
}

bool CVQTProject_Control::ReplaceWorkFolder(const CString& unpacked, const CString& workFolder)
{
    if (!VqMfc::Fun::CheckFolder(workFolder))
        return MoveFileExW(unpacked, workFolder, 0) != FALSE;
    const CString old = mvplatform::TempPathBeside(workFolder);
    if (!MoveFileExW(workFolder, old, 0))
        return false;
    if (!MoveFileExW(unpacked, workFolder, 0)) {
        MoveFileExW(old, workFolder, 0);
        return false;
    }
    ProjectFolder::RemoveFolderTree(old);
    return true;
}

int CVQTProject_Control::OpenProject(CString path)
{
    if (!ProjectUi::CanChangeFloor()) {
        ProjectUi::Message(L"请先关闭编辑对话框后，再执行此操作！");
        return PROJECT_REFUSED;
    }
    path = ProjectFolder::ToBackslashForm(path);
    if (!VqMfc::Fun::CheckFile(path)) {
        CVQFileDialogEx::FileDialogInfo info;
        info.nType = 1;
        info.strTitle = L"打开" + m_strSoftTxt + L"工程";
        info.strFilter = m_strProjectFilter;
        info.strDefExt = m_strProjectExt;
        CVQFileDialogEx dialog;
        for (;;) {
            if (!dialog.GetFilePath(info, path, 1))
                return PROJECT_REFUSED;
            path = ProjectFolder::ToBackslashForm(path);
            if (VqMfc::Fun::CheckFile(path))
                break;
            ProjectUi::Message(L"请指定正确的工程!");
        }
    }
    const CString archive = LowerArchivePath(path);
    if (archive == m_strArchivePath) {
        ProjectUi::Message(L"不能打开已经打开的工程");
        return PROJECT_REFUSED;
    }
    const CString workFolder = WorkFolderOf(archive);
    if (!PassesInUseTest(workFolder))
        return PROJECT_REFUSED;
    // A newer working folder left by an abnormal end goes into the archive first; one that cannot is kept
    // as it is and the open goes no further.
    if (UnpackArchive(archive, workFolder) < 0)
        return PROJECT_REFUSED;
    CString unpacked;
    CString title;
    if (UnpackChecked(archive, unpacked, title) != PROJECT_DONE)
        return PROJECT_REFUSED;

    ProjectUi::SetEmptyComId();
    CloseCurProject();
    if (!ReplaceWorkFolder(unpacked, workFolder)) {
        ProjectFolder::RemoveFolderTree(unpacked);
        ProjectUi::Message(L"解压归档文件失败");
        return PROJECT_FAILED;
    }
    // The folder becomes the project's inside the plain open, once nothing is open any more.
    m_strArchivePath = archive;
    m_strArchiveFile = path;
    TakeSessionLock(workFolder);
    CVQTUpdateInterface updater;
    const int opened = OpenCheckedProject(workFolder, title, updater);
    if (opened != PROJECT_DONE)
        ReleaseSessionLock();
    return opened;
}
