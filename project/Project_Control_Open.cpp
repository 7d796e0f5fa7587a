// Open project: the checks that refuse a file before anything changes, then the open itself.

#include "project/Project_Control.h"

#include "project/CheckProject_Mode.h"
#include "project/ProjectFolder.h"
#include "project/ProjectUi.h"

#include "arx/Arx.h"
#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/ui/FileDialogEx.h"

namespace {

bool EndsWithNoCase(const CString& text, const CString& tail)
{
    return !tail.IsEmpty() && text.GetLength() >= tail.GetLength() &&
           text.Right(tail.GetLength()).CompareNoCase(tail) == 0;
}

} // namespace

int CProject_Control::CheckCADPlatform(CString mainFilePath)
{
    CString platform;
    ReadMainFileInfoByPath(mainFilePath, L"Project", L"CADPT", platform);
    // Drawings above this release's platform cannot be opened; refusing them here keeps the open
    // project open instead of closing it for a file the open would then refuse.
    if (_wtoi(platform) <= 2010)
        return 1;
    if (CProjectVar::Instance()->GetRunMode() == 4)
        ProjectUi::Message(FormatString(L"CAD%s 做的 %s工程，不能在CAD%s中打开", platform.GetString(),
                                        m_strSoftTxt.GetString(), L"2012"));
    else
        ProjectUi::Message(L"高版本CAD平台" + m_strSoftTxt + L"工程，不能在低版本CAD平台中打开");
    return 0;
}

int CProject_Control::CheckProjectDataBaseFile(CString folder)
{
    const CString database = folder + L"\\project.vqdb";
    if (VqMfc::Fun::CheckFile(database))
        return 1;
    const CString spare = folder + L"\\temproject.vqdb";
    if (VqMfc::Fun::CheckFile(spare))
        return VqMfc::Fun::CopySimFile(spare, database, 0) ? 1 : 0;
    CFile old;
    if (old.Open(folder + L"\\project.MDB", CFile::modeRead)) {
        old.Close();
        return 1;
    }
    return 0;
}

int CProject_Control::CheckDwgFilesNotInUse(CString folder)
{
    CStringArray drawings;
    VqMfc::Fun::ScanFolder_HasExtendName(folder + L"\\*.dwg", drawings);
    for (const CString& path : drawings) {
        CFile file;
        if (!file.Open(path, CFile::modeWrite)) {
            ProjectUi::Message(FormatString(L"图纸%s，被占用请先关闭!", path.GetString()));
            return 0;
        }
        file.Close();
    }
    return 1;
}

int CProject_Control::DeleteAcadTempFiles(CString folder)
{
    // Only the host's own leftovers: autosave and lock files of a crashed session. Read-only files are
    // somebody's on purpose and stay.
    static const wchar_t* const kLeftovers[] = {L"\\acad*.sv$", L"\\acad*.ac$", L"\\acad*.tmp",
                                                L"\\acad*.dwl"};
    int found = 0;
    for (const wchar_t* pattern : kLeftovers) {
        CFileFind finder;
        BOOL more = finder.FindFile(folder + pattern);
        while (more) {
            more = finder.FindNextFile();
            if (finder.IsDots() || finder.IsDirectory())
                continue;
            found = 1;
            if (!finder.IsReadOnly())
                DeleteFileW(finder.GetFilePath());
        }
    }
    return found;
}

void CProject_Control::ShowProjectOpenedMsg()
{
    const CString text = FormatString(L"工程 %s 打开完成", m_strProjectPath.GetString());
    VqCls::oth::CErrLog::Instance()->PrintCmdMsg(text);
    VQERROR::PrintInfo(text, 0);
}

void CProject_Control::ShowProjectClosedMsg()
{
    const CString text = FormatString(L"工程 %s 关闭完成", m_strProjectPath.GetString());
    VqCls::oth::CErrLog::Instance()->PrintCmdMsg(text);
    VQERROR::PrintInfo(text, 0);
}

int CProject_Control::OpenProject(CString path)
{
    if (!ProjectUi::CanChangeFloor()) {
        ProjectUi::Message(L"请先关闭编辑对话框后，再执行此操作！");
        return PROJECT_REFUSED;
    }
    CString mainFile = ProjectFolder::ToBackslashForm(path);
    if (mainFile.IsEmpty()) {
        CVQFileDialogEx::FileDialogInfo info;
        info.nType = 1;
        info.strTitle = L"打开" + m_strSoftTxt + L"工程";
        info.strFilter = m_strProjectFilter;
        info.strDefExt = m_strProjectExt;
        LoadOpenPathDir(info.strInitDir);
        CVQFileDialogEx dialog;
        if (!dialog.GetFilePath(info, mainFile, 1))
            return PROJECT_REFUSED;
        mainFile = ProjectFolder::ToBackslashForm(mainFile);
        if (!VqMfc::Fun::CheckFile(mainFile)) {
            ProjectUi::Message(L"请指定正确的工程!");
            return PROJECT_REFUSED;
        }
        if (!CheckCADPlatform(mainFile))
            return PROJECT_REFUSED;
        CString version;
        ReadMainFileInfoByPath(mainFile, L"Project", L"ProjectVersion", version);
        const int verdict = CUpdateInterface::CheckProjectVersion(version, mainFile, 0);
        if (verdict != 2 && verdict != 3) {
            ProjectUi::Message(CUpdateInterface::GetErrorMsg(verdict));
            return PROJECT_REFUSED;
        }
        CString title;
        if (!dialog.GetFileTitle(title))
            return PROJECT_REFUSED;
        SaveOpenPathDirOfFile(mainFile);
    } else {
        if (!VqMfc::Fun::CheckFile(mainFile)) {
            ProjectUi::Message(L"请指定正确的工程!");
            return PROJECT_REFUSED;
        }
        if (!CheckCADPlatform(mainFile))
            return PROJECT_REFUSED;
        CString version;
        ReadMainFileInfoByPath(mainFile, L"Project", L"ProjectVersion", version);
        const int verdict = CUpdateInterface::CheckProjectVersion(version, mainFile, 0);
        if (verdict != 2 && verdict != 3) {
            ProjectUi::Message(CUpdateInterface::GetErrorMsg(verdict));
            return PROJECT_REFUSED;
        }
    }

    const int slash = mainFile.ReverseFind(L'\\');
    CString folder = slash >= 0 ? mainFile.Left(slash) : CString();
    while (!folder.IsEmpty() && folder.Right(1) == L"\\")
        folder = folder.Left(folder.GetLength() - 1);
    CString name = slash >= 0 ? mainFile.Mid(slash + 1) : mainFile;
    if (EndsWithNoCase(name, m_strProjectExt))
        name = name.Left(name.GetLength() - m_strProjectExt.GetLength());

    if (!UIFunction::CheckDiskSpaceIsFull(folder)) {
        ProjectUi::Message(L"您选择工程目录剩余空间小于500M，请清理!");
        return PROJECT_REFUSED;
    }
    if (ProjectFolder::IsSame(folder, m_strProjectPath)) {
        ProjectUi::Message(L"不能打开已经打开的工程");
        return PROJECT_REFUSED;
    }
    folder.MakeLower();
    if (!CUICommonCallBack::CallCheckProjectInfo(mainFile))
        return PROJECT_REFUSED;

    CUpdateInterface updater;
    return OpenCheckedProject(folder, name, updater);
}

int CProject_Control::OpenCheckedProject(const CString& folder, const CString& name, CUpdateInterface& updater)
{
    CTiming timing(L"CProject_Control::OpenProject", true, L"CProject_Control", false);
    auto fail = [this]() {
        m_strProjectName.Empty();
        SetProjectPath(L"");
        return PROJECT_FAILED;
    };

    ProjectUi::SetEmptyComId();
    CloseCurProject();
    SetProjectFolder(folder);
    m_strProjectName = name;
    WriteSystemInfoLog();

    CString version;
    ReadMainFileInfo(L"Project", L"ProjectVersion", version);
    const int verdict = CUpdateInterface::CheckProjectVersion(version, GetMainIniPath(), 0);
    if (verdict == 2) {
        if (updater.Update() != 0)
            return fail();
        WriteProjectVersion(0);
    } else if (verdict != 3) {
        ProjectUi::Message(CUpdateInterface::GetErrorMsg(verdict));
        return fail();
    }

    if (!CheckProjectDataBaseFile(m_strProjectPath)) {
        ProjectUi::Message(L"打开失败,发现主数据库文件缺失!");
        return fail();
    }
    if (!CheckDwgFilesNotInUse(m_strProjectPath))
        return fail();
    DeleteAcadTempFiles(m_strProjectPath);

    CString platform;
    ReadMainFileInfo(L"Project", L"CADPT", platform);
    const int platformCode = _wtoi(platform);
    if (platformCode > 2010) {
        ProjectUi::Message(L"高版本CAD平台" + m_strSoftTxt + L"工程，不能在低版本CAD平台中打开");
        return fail();
    }
    if (platformCode < 2010) {
        const CString question = FormatString(
            L"是否在高版本CAD平台中打开低版本CAD平台%s工程（注：打开之后不能在低版本平台中使用原工程）",
            m_strSoftTxt.GetString());
        if (ProjectUi::Message(question, 4) == 7)
            return fail();
        const CString archive = GetCADBackupZipName(m_strProjectPath, platform);
        ProjectUi::Message(FormatString(L"由于升级CAD平台，将默认备份为:%s", archive.GetString()));
        if (!CZipFileManager::ZipFolder(archive, m_strProjectPath, 1))
            return PROJECT_FAILED;
    }
    if (!WriteMainFileInfo(L"Project", L"CADPT", L"2010"))
        return fail();

    const int recovered = RecoverAbnormalProject();
    if (recovered == -1)
        return fail();

    CConnectManager* connections = CConnectManager::Instance();
    {
        CTiming connectTiming(L"CProject_Control::OpenProject::Connect_DataBase", true,
                              L"CProject_Control::OpenProject", false);
        if (!connections->ConnectDataBase(0, m_strProjectPath + L"\\project.vqdb")) {
            ProjectUi::Message(L"工程打开失败!");
            return fail();
        }
        CVqBimComIdOpr::InitMaxComId();
        CSLComponentManager::Release();
        const CString sysData = VqMfc::Fun::GetSysDataPath();
        connections->ConnectDataBase(5, sysData + L"\\SysData\\预制板图集.vqdb");
        connections->ConnectDataBase(6, sysData + L"\\SysData\\标准承台图集.vqdb");
    }

    int bound = 0;
    if (!CheckMainFile(bound, 1))
        return fail();
    VqCls::oth::CErrLog::Instance()->SetErrorLogDir(connections->GetFileDir(0));
    CProjectVar::Instance()->ReadGangJinCalMode2Var();
    CString runModeBefore;
    ReadMainFileInfo(L"Project", L"RunMode", runModeBefore);
    if (!WriteRunMode(L"1"))
        return fail();

    // A session that ended between a database write and the refresh of the check code left a code of
    // other row counts; the recovered project gets a fresh one so that the user is not locked out of it.
    // Only a code made with the password digest the main file holds now is refreshed: a digest removed
    // or replaced by hand keeps the code that gives it away.
    if (recovered == 1 && CheckCodeFitsStoredPassword() && !UpdateProjectPWDCode())
        return fail();
    int match = 0;
    if (!CheckProjectPWDCode(match)) {
        SL_UIFunction::sendErrorMsg(L"打开工程，主文件读取失败!", GetLastError());
        return fail();
    }
    if (!match && VqConfig::Instance()->GetValueB(L"Debug", L"bCheckAccessPWD", false)) {
        ProjectUi::Message(L"工程信息验证失败!");
        return fail();
    }
    if (!CheckProjectDwgFiles()) {
        ProjectUi::Message(L"发现当前工程不完整!");
        return fail();
    }
    CString password;
    if (!ReadMainFileKeyOrEmpty(L"ProjectPWD", password)) {
        SL_UIFunction::sendErrorMsg(L"打开工程，主文件读取失败!", GetLastError());
        ProjectUi::Message(L"工程打开失败!");
        return fail();
    }
    if (!password.IsEmpty() && !ProjectUi::AskProjectPassword()) {
        // Nobody worked on the project: it keeps the mark it had, so a wrong password is no abnormal end.
        WriteMainFileInfo(L"Project", L"RunMode", runModeBefore);
        return fail();
    }

    CString runMode;
    ReadMainFileInfo(L"Project", L"RunMode", runMode);
    if (runMode != L"0")
        CCheckProject_Mode::Instance()->CheckOpenProject();
    AddToRecentProjects();
    if (recovered == 1)
        Update_AllDWGFile_GJComID();
    StartAutoSaveTimer();
    ShowProjectOpenedMsg();
    SetDataBaseIniPath();
    CUICommonCallBack::CallSetProjectInfo(m_strProjectPath, m_strProjectName, m_strSoftTxt, 0);
    ProjectUi::CalOpenProject();
    CVqBlockVectorDwgOpr::Instance()->Init();
    return PROJECT_DONE;
}

int CProject_Control::Update_AllDWGFile_GJComID()
{
    if (CProjectVar::Instance()->GetRunMode() == 4)
        return 1;
    CProject_CheckLayerCache layerCache;
    AcAxDocLock lock;
    CProgressDlg_Control progress(CProgressDlg_Control::CProgressInfo(L"正在修复工程 ,请稍候!"));
    CTiming timing(L"CProject_Control::Update_AllDWGFile_GJComID", true, L"CProject_Control", false);
    CProjectConnectTransaction transaction;
    CVqDisReactorCtrl reactors;
    SL_UIFunction::sendErrorMsg(L"***************修复COMID：开始修复所有图纸中的ComID*************", 1000);

    NDataModelDataSet* floors = CProjectFloorOpr::GetSortDataSet();
    int result = 1;
    int failedFloors = 0;
    if (floors) {
        for (int row = 1; row <= floors->GetRowCount(); ++row) {
            const int floorId = floors->GetAsInteger(CProject_FloorTable::CFieldInfo::id, row);
            const CString path = CFloorDwg_Control::GetDWGFilePath_FloorID(floorId);
            int readFromFile = 0;
            AcDbDatabase* database = CFloorDwg_Control::GetDWGFileDataBase(path, readFromFile);
            if (!database) {
                SL_UIFunction::sendErrorMsg(
                    FormatString(
                        L"刷新ComID失败：打开图纸DataBase失败,请确认文件:%s是否存在，没有被其他程序打开",
                        path.GetString()),
                    1000);
                continue;
            }
            // A database read for this call is always released, repaired or not, so no drawing stays held.
            const BOOL refreshed =
                CFloorDwg_Control::ReFreshComIDDwgDataBase(database, floorId, 0, &layerCache);
            if (refreshed && readFromFile)
                database->saveAs(path, true, static_cast<AcDb::AcDbDwgVersion>(29), nullptr);
            if (readFromFile)
                CLogicDwg_Control::FreeDbDataBase(database);
            if (!refreshed) {
                SL_UIFunction::sendErrorMsg(FormatString(L"刷新ComID失败：FloorID,%d", floorId), 1000);
                ++failedFloors;
                result = 0;
                break;
            }
        }
        MvDelete(floors);
    }
    SL_UIFunction::sendErrorMsg(L"***************修复COMID：结束修复所有图纸中的ComID*************", 1000);
    if (failedFloors > 0)
        ProjectUi::Message(FormatString(L"修复工程未全部完成: %d个楼层的图纸没有修复。", failedFloors));
    return result;
}
