// New project: the folder dialog, filling the folder from the templates, stamping the main file.

#include "project/Project_Control.h"

#include "project/ProjectFolder.h"
#include "project/ProjectUi.h"

#include "maker/Maker.h"
#include "maker/data/Data.h"
#include "maker/ui/FileDialogEx.h"
#include "win32/Files.h"
#include "win32/Profile.h"

#include <initializer_list>
#include <vector>

namespace {

CString SysDataFile(const wchar_t* name)
{
    return VqMfc::Fun::GetSysDataPath() + L"\\SysData\\" + name;
}

CString AppBootIniPath()
{
    return VqMfc::Fun::GetAppPath_v2() + L"\\VQCAD_Boot.ini";
}

// Files a failed creation leaves behind are removed again, so the folder can be chosen once more.
class CreatedFiles
{
public:
    ~CreatedFiles()
    {
        if (m_keep)
            return;
        for (const CString& path : m_paths)
            DeleteFileW(path);
    }
    BOOL Copy(const CString& source, const CString& target)
    {
        const bool existed = VqMfc::Fun::CheckFile(target) != 0;
        const BOOL copied = VqMfc::Fun::CopySimFile(source, target, 0);
        if (copied && !existed)
            m_paths.push_back(target);
        return copied;
    }
    void Add(const CString& path) { m_paths.push_back(path); }
    void Keep() { m_keep = true; }

private:
    std::vector<CString> m_paths;
    bool m_keep = false;
};

} // namespace

bool CProject_Control::FolderHoldsProject(const CString& folder) const
{
    if (VqMfc::Fun::CheckFile(folder + L"\\project.vqdb") ||
        VqMfc::Fun::CheckFile(folder + L"\\AllFloor.Dwg"))
        return true;
    CStringArray mainFiles;
    return VqMfc::Fun::ScanFolder_HasExtendName(folder + L"\\*" + m_strProjectExt, mainFiles) > 0;
}

// The backup archives beside a project are named after its folder; a folder name that leaves them no
// room within the longest file name gives a project that can be neither recovered nor moved up a platform.
bool CProject_Control::NameHasRoomForBackups(const CString& folder)
{
    constexpr size_t kLongestFileName = 255;
    for (const CString& archive : {GetErrorBackupZipName(folder), GetCADBackupZipName(folder, L"2008")}) {
        if (CString(PathFindFileNameW(archive)).ToUtf8().size() > kLongestFileName) {
            ProjectUi::Message(L"工程名称过长，请重新指定名称。");
            return false;
        }
    }
    return true;
}

int CProject_Control::GetNewProjectPath(CString& folder, CString& name)
{
    CVQFileDialogEx::FileDialogInfo info;
    info.nType = 0;
    info.strExistMsg = L"指定工程名称与现有文件夹重名，请重新指定名称。";
    info.strTitle = L"新建" + m_strSoftTxt + L"工程";
    info.strFilter = m_strProjectFilter;
    info.strDefExt = m_strProjectExt;
    LoadOpenPathDir(info.strInitDir);
    CVQFileDialogEx dialog;
    for (;;) {
        if (!dialog.GetFilePath(info, folder, 1))
            return 0;
        if (!dialog.GetFileTitle(name))
            return 0;
        folder = ProjectFolder::ToBackslashForm(folder);
        if (folder.GetLength() >= m_strProjectExt.GetLength() &&
            folder.Right(m_strProjectExt.GetLength()).CompareNoCase(m_strProjectExt) == 0)
            folder = folder.Left(folder.GetLength() - m_strProjectExt.GetLength());
        if (name.GetLength() >= m_strProjectExt.GetLength() &&
            name.Right(m_strProjectExt.GetLength()).CompareNoCase(m_strProjectExt) == 0)
            name = name.Left(name.GetLength() - m_strProjectExt.GetLength());
        if (!NameHasRoomForBackups(folder))
            continue;
        if (VqMfc::Fun::CheckFile(folder)) {
            ProjectUi::Message(L"指定工程文件夹名与目录下文件重名!");
            continue;
        }
        if (!CreateDirectoryW(folder, nullptr) && !VqMfc::Fun::CheckFolder(folder)) {
            ProjectUi::Message(L"无法创建工程文件夹:" + folder);
            continue;
        }
        // An existing folder is fine, unless another project lives in it.
        if (FolderHoldsProject(folder)) {
            ProjectUi::Message(L"指定工程名称与现有文件夹重名，请重新指定名称。");
            continue;
        }
        return 1;
    }
}

int CProject_Control::NewProject(CString path)
{
    if (path.IsEmpty())
        return PROJECT_REFUSED;
    if (!ProjectUi::CanChangeFloor()) {
        ProjectUi::Message(L"请先关闭编辑对话框后，再执行此操作！");
        return PROJECT_REFUSED;
    }
    path = ProjectFolder::ToBackslashForm(path);
    while (path.GetLength() > 1 && path.Right(1) == L"\\")
        path = path.Left(path.GetLength() - 1);
    return CreateProject(path, VqMfc::Fun::SplitFileName(path), CreateKind::Typed);
}

int CProject_Control::NewProjectByDialog()
{
    if (!ProjectUi::CanChangeFloor()) {
        ProjectUi::Message(L"请先关闭编辑对话框后，再执行此操作！");
        return PROJECT_REFUSED;
    }
    CString folder;
    CString name;
    if (!GetNewProjectPath(folder, name))
        return PROJECT_REFUSED;
    return CreateProject(folder, name, CreateKind::ByDialog);
}

int CProject_Control::CreateProject(const CString& folder, const CString& name, CreateKind kind)
{
    const bool byDialog = kind == CreateKind::ByDialog;
    if (!NameHasRoomForBackups(folder))
        return PROJECT_REFUSED;
    if (!UIFunction::CheckDiskSpaceIsFull(folder)) {
        ProjectUi::Message(L"您选择工程目录剩余空间小于500M，请清理!");
        return PROJECT_REFUSED;
    }
    if (ProjectFolder::IsSame(folder, m_strProjectPath)) {
        ProjectUi::Message(L"不在当前打开工程文件夹位置，新建工程!");
        return PROJECT_REFUSED;
    }
    if (FolderHoldsProject(folder)) {
        ProjectUi::Message(L"指定工程名称与现有文件夹重名，请重新指定名称。");
        return PROJECT_REFUSED;
    }
    if (!VqMfc::Fun::CheckFolder(folder) && !VqMfc::Fun::CreateFolder(folder)) {
        ProjectUi::Message(L"无法创建工程文件夹:" + folder);
        return PROJECT_REFUSED;
    }

    ProjectUi::SetEmptyComId();
    if (!byDialog)
        ProjectUi::ClearComInfo();
    CloseCurProject();

    if (!CUpdate_Template::Update())
        return PROJECT_FAILED;

    const CString databasePath = folder + L"\\project.vqdb";
    CString templatePath;
    CString templateName;
    if (kind == CreateKind::Archive || (!ProjectUi::GetTemplateFromCallback(templatePath) &&
                                        !SL_UIFunction::GetTemplateInfo(templateName, templatePath))) {
        templatePath = SysDataFile(L"project.vqdb");
        templateName = L"project.vqdb";
    }

    CreatedFiles created;
    int ok = 1;
    if (CProjectVar::Instance()->GetRunMode() != 7) {
        ok = created.Copy(templatePath, databasePath);
    } else if (templatePath.IsEmpty()) {
        ok = created.Copy(SysDataFile(L"project.vqdb"), databasePath);
    } else {
        if (!CZipFileManager::ExtractZipFile(templatePath, folder))
            return PROJECT_FAILED;
        created.Add(databasePath);
        if (!CUpdate_Template::Update(databasePath))
            return PROJECT_FAILED;
    }
    const CString incomplete =
        CString(L"工程文件夹不完整,请重新安装") + CSoftShowTextInfoOpr::GetSimSoftName();
    // A template that did not copy must not let the slot reach an older database of the same path.
    if (!ok) {
        SL_UIFunction::sendErrorMsg(incomplete, 1000);
        ProjectUi::Message(incomplete);
        return PROJECT_FAILED;
    }

    CConnectManager* connections = CConnectManager::Instance();
    if (!connections->ConnectDataBase(0, databasePath)) {
        ProjectUi::Message(L"工程数据库联接失败!");
        return PROJECT_FAILED;
    }
    // From here a failure disconnects the half-made project before its files are removed.
    struct Forget
    {
        CProject_Control* control;
        bool armed = true;
        ~Forget()
        {
            if (armed)
                control->ClearConnectProjectInfo();
        }
    } forget{this};

    CVqBimComIdOpr::InitMaxComId();
    CSLComponentManager::Release();
    CAccessProject_KcEntityTable::DeleteAllKcEntity();
    VqCls::oth::CErrLog::Instance()->SetErrorLogDir(connections->GetFileDir(0));
    CProjectInfoOpr::SetProjectName(name);
    connections->ConnectDataBase(5, SysDataFile(L"预制板图集.vqdb"));
    connections->ConnectDataBase(6, SysDataFile(L"标准承台图集.vqdb"));

    SetProjectFolder(folder);
    m_strProjectName = name;
    WriteSystemInfoLog();

    const CString drawingTemplate = SysDataFile(L"Tem.dwg");
    NDataModelDataSet* floors = CProjectFloorOpr::GetSortDataSet();
    if (floors) {
        for (int row = 1; ok && row <= floors->GetRowCount(); ++row) {
            const CString file = floors->GetAsString(CProject_FloorTable::CFieldInfo::filename, row);
            // A floor's drawing name comes from a template; it must stay inside the project folder.
            ok = ProjectFolder::IsPlainFileName(file) && created.Copy(drawingTemplate, folder + L"\\" + file);
        }
        MvDelete(floors);
    }
    if (ok)
        ok = created.Copy(drawingTemplate, folder + L"\\AllFloor.Dwg");
    if (ok)
        ok = created.Copy(SysDataFile(L"project.ini"), GetMainIniPath());
    if (!ok) {
        SL_UIFunction::sendErrorMsg(incomplete, 1000);
        ProjectUi::Message(incomplete);
        return PROJECT_FAILED;
    }

    // The main file is stamped key by key below; it reaches the disk once, whole, before the project is
    // announced, and a creation that fails part-way leaves the template's copy as it was.
    mvplatform::ProfileWriteBatch mainFile(GetMainIniPath());
    if (!WriteMainFileInfo(L"Project", L"CreateTime", GetCreateTime()) ||
        !WriteMainFileInfo(L"Project", L"RunMode", L"1") ||
        !WriteMainFileInfo(L"Project", L"SoftCode", CSoftLogicInfoOpr::GetSoftProjectCode()))
        return PROJECT_FAILED;
    WriteModelMeg();
    WriteProjectVersion(1);
    CProjectVar::Instance()->ReadGangJinCalMode2Var();

    if (!UpdateProjectPWDCode()) {
        ProjectUi::Message(L"工程创建失败!");
        return PROJECT_FAILED;
    }
    if (!WriteMainFileInfo(L"Project", L"CADPT", L"2010"))
        return PROJECT_FAILED;
    if (!CheckProjectDwgFiles()) {
        ProjectUi::Message(L"发现当前工程不完整!");
        return PROJECT_FAILED;
    }
    if (!mainFile.Commit()) {
        SL_UIFunction::sendErrorMsg(L"写入主文件出错!", GetLastError());
        ProjectUi::Message(L"工程创建失败!");
        return PROJECT_FAILED;
    }

    forget.armed = false;
    created.Keep();
    AddToRecentProjects();
    // A new archive is saved and checked by its controller right after its default layers are made.
    if (kind != CreateKind::Archive) {
        SaveCurDataBase();
        CheckDataBaseIntegrity(folder);
    }
    if (kind != CreateKind::Archive)
        CVQUI_Context::Instance()->OpenProjectWizard();
    StartAutoSaveTimer();
    ShowProjectOpenedMsg();
    SetDataBaseIniPath();
    if (byDialog)
        SaveOpenPathDirOfProject(folder);
    CUICommonCallBack::CallSetProjectInfo(folder, name, m_strProjectExt, 1);
    ProjectUi::CalOpenProject();
    CVqBlockVectorDwgOpr::Instance()->Init();
    return PROJECT_DONE;
}

void CProject_Control::WriteProjectVersion(int isNew)
{
    const int version = CUpdateInterface::GetCurProjectVersion();
    CProjectCodeOpr::SetProjectVersion(version);
    const CString text = CUpdateInterface::GetProjectShowVersion();
    if (isNew) {
        WriteMainFileInfo(L"Project", L"CreateVersion", text);
        WriteMainFileInfo(L"Project", L"ProjectVersion", text);
        WriteMainFileInfo(L"Project", L"ProjectVersions", text);
        return;
    }
    CString history;
    ReadMainFileInfo(L"Project", L"ProjectVersions", history);
    history.Trim();
    if (history.IsEmpty() || history == L"error") {
        history.Empty();
        ReadMainFileInfo(L"Project", L"ProjectVersion", history);
    }
    WriteMainFileInfo(L"Project", L"ProjectVersion", text);
    WriteMainFileInfo(L"Project", L"ProjectVersions",
                      FormatString(L"%s;%s", history.GetString(), text.GetString()));
}

void CProject_Control::WriteModelMeg()
{
    const CString setting = VqConfig::Instance()->GetValue(L"SoftInfo", L"ModelMeg", L"");
    if (setting.IsEmpty())
        return;
    // The key is a setting of the installation, never a constant of the program.
    const CString key = VqConfig::Instance()->GetValue(L"SoftInfo", L"ModelMegKey", L"");
    if (key.GetLength() != 16) {
        VQERROR::PrintInfo(L"CProject_Control::WriteModelMeg: [SoftInfo] ModelMegKey 不是16个字符", 10000);
        return;
    }
    GUID guid;
    CString guidText;
    CoCreateGuid(&guid);
    LPOLESTR text = nullptr;
    if (StringFromCLSID(guid, &text) == S_OK && text) {
        guidText = text;
        CoTaskMemFree(text);
    } else {
        guidText.Format(L"%ld%ld%ld%ld", static_cast<long>(guid.Data1), static_cast<long>(guid.Data2),
                        static_cast<long>(guid.Data3), static_cast<long>(guid.Data4[0]));
    }
    const CString plain = FormatString(L"%s|%s", setting.GetString(), guidText.GetString());
    CString hex;
    if (VQDataEncodeFun::VQAES::EncodingHEXInfo(16, key, plain, hex))
        WriteMainFileInfo(L"Project", L"ModelMeg", hex);
}

void CProject_Control::LoadOpenPathDir(CString& initialFolder)
{
    if (CProjectVar::Instance()->GetRunMode() != 4)
        return;
    CString remembered;
    if (!VqMfc::Fun::ReadIniFileInfo(L"OpenPathDir", L"Path", remembered, AppBootIniPath()))
        return;
    if (remembered.Find(VqMfc::Fun::GetAppPath_v2()) >= 0)
        return;
    const DWORD attributes = GetFileAttributesW(remembered);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        initialFolder = remembered;
}

void CProject_Control::SaveOpenPathDirOfFile(CString mainFilePath)
{
    const int last = mainFilePath.ReverseFind(L'\\');
    if (last <= 0)
        return;
    const int second = mainFilePath.Left(last).ReverseFind(L'\\');
    if (second < 0)
        return;
    VqMfc::Fun::WriteIniFileInfo(L"OpenPathDir", L"Path", mainFilePath.Left(second + 1), AppBootIniPath());
}

void CProject_Control::SaveOpenPathDirOfProject(CString folder)
{
    const int last = folder.ReverseFind(L'\\');
    if (last < 0)
        return;
    VqMfc::Fun::WriteIniFileInfo(L"OpenPathDir", L"Path", folder.Left(last + 1), AppBootIniPath());
}
