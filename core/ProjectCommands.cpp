#include "core/ProjectCommands.h"

#include "core/ModuleResources.h"
#include "core/Startup.h"
#include "core/UIControl_Function.h"
#include "dialogs/ToolsCommand.h"
#include "net/WebViewAdvertisement.h"
#include "panels/FloorSwitch.h"
#include "panels/Morvane_Control.h"
#include "project/DialogSaveLowVersion.h"
#include "project/Dialog_Import_Property.h"
#include "project/Dialog_Project_PWDManager.h"
#include "project/ProjectFolder.h"
#include "project/SL_UnitProject.h"
#include "project/Project_Control.h"
#include "project/TarnProject_Control.h"
#include "project/VQTProject_Control.h"

#include "arx/AcApDocManager.h"
#include "arx/Aced.h"
#include "maker/Maker.h"
#include "maker/project/ComponentsContainer.h"
#include "maker/project/ProjectFloorOpr.h"
#include "maker/ui/FileDialogEx.h"
#include "maker/zip/ZipFileManager.h"

#include "win32/Windows.h"
#include <json/json.h>

namespace {

int g_welcomeFirstRun = 1;
int g_qoWelcomeFirstRun = 1;
int g_saving = 0;
CWebViewAdvertisement* g_pWebAdvertisement = nullptr;

void SendCommand(const CString& text)
{
    SL_UIFunction::sendCmdLine(text, 1);
}

void SendToCurrentDocument(const wchar_t* text)
{
    acDocManager->sendStringToExecute(acDocManager->curDocument(), text, true, false, true);
}

CDialog_Drawer_Property* DrawerDialog()
{
    CMorvane_Control* bar = GetStoredDrawerBar();
    return bar ? &bar->GetDrawerDialog() : nullptr;
}

CProject_Control* Project()
{
    return CProject_Control::Instance();
}

// The main file of the open project, or empty when none is open (so nothing is re-opened by mistake).
CString OpenMainFile()
{
    return Project()->GetProjectPath().IsEmpty() ? CString() : Project()->GetMainFilePath();
}

// After a failed new, open or save-as the project open before is connected and opened again.
void ReopenPrevious(const CString& previous)
{
    Project()->ClearConnectProjectInfo();
    if (!previous.IsEmpty())
        Project()->OpenProject(previous);
}

// The free-space test of the start-up: the two messages and their folders.
bool HasDiskSpace()
{
    if (!UIFunction::CheckDiskSpaceIsFull(L"C:\\")) {
        UIFunction::VQMessageBox(L"您的C盘剩余空间小于500M，请清理!", L"");
        return false;
    }
    if (!UIFunction::CheckDiskSpaceIsFull(VqMfc::Fun::GetSysDataPath())) {
        UIFunction::VQMessageBox(L"您算量安装目录剩余空间小于500M，请清理!", L"");
        return false;
    }
    return true;
}

CString ProductTitle(int runMode)
{
    switch (runMode) {
    case 3:
        return L"Morvane 场布";
    case 4:
        return L"Morvane 云算量";
    case 6:
        return L"Morvane 场布施工";
    case 7:
        return L"Morvane 场地布置";
    case 8:
        return L"Morvane 模板工程";
    default:
        return CString();
    }
}

// The sign-in of the analytics service: who (never the password) and which product.
void AnalyticsLogin()
{
    CString user;
    CString password;
    CProjectVar::Instance()->GetLogin_UsePwd(user, password);
    password.Empty();
    const int kind = user.IsEmpty() ? 0 : 2;
    const CString title = ProductTitle(CProjectVar::GetRunMode());
    const CString version = SL_UIFunction::GetSoftVersion(1);
    Json::Value properties;
    properties["login_kind"] = kind;
    properties["user"] = std::string(user.ToUtf8());
    properties["product"] = std::string(title.ToUtf8());
    properties["version"] = std::string(version.ToUtf8());
    Json::FastWriter writer;
    CSensorsAnalyticsOpr::Instance()->DoCommand(L"SensorsLogin", CString::FromUtf8(writer.write(properties)));
}

// The controller the run mode asks for takes the place of the plain one.
void InstallProjectVariant(int runMode)
{
    CProject_Control* variant = nullptr;
    if (runMode == 7 || runMode == 3 || runMode == 6)
        variant = MV_NEW(CTarnProject_Control);
    else if (runMode == 8)
        variant = MV_NEW(CVQTProject_Control);
    CProject_Control::SetInstance(variant);
}

void RefreshFloorInfo()
{
    if (CDialog_Drawer_Property* drawer = DrawerDialog())
        drawer->ReFreshFloorInfo();
}

// Puts the saving flag back however the save ends, so a save that threw does not block every later one.
class CSavingFlag
{
public:
    CSavingFlag() { g_saving = 1; }
    ~CSavingFlag() { g_saving = 0; }
    CSavingFlag(const CSavingFlag&) = delete;
    CSavingFlag& operator=(const CSavingFlag&) = delete;
};

void TraceSave(const wchar_t* text)
{
    SL_UIFunction::sendErrorMsg(text, g_saving);
}

} // namespace

void VqFloorChangeBody()
{
    const int floorId = CSLComponentManager::Instance()->GetCurFloorID();
    CString name;
    if (!CProjectFloorOpr::GetFloorDwgName(floorId, name))
        return;
    // A shared project cannot make the host open (and later save) a file outside its folder.
    if (!ProjectFolder::IsPlainFileName(name)) {
        acutPrintf(L"\n楼层图形文件名无效: %s\n", name.GetString());
        return;
    }
    acDocManager->appContextOpenDocument(Project()->GetProjectPath() + L"\\" + name);
}

void RefreshComType2Body()
{
    const int comType = DrawerDialog() ? DrawerDialog()->GetDrawBarComType().GetComType() : -1;
    CUIControl_Function::SelUI_Component(comType, CSLComponentManager::Instance()->GetCurComID(), 0);
    Project()->StartAutoSaveTimer();
}

void RefreshProjectBody()
{
    if (!CConnectManager::Instance()->GetConnectCtrl(0))
        return;
    CComponentsContainer::DoFreeDataBaseCache();
    CSLComponentManager::Instance()->SetCurComID(-1000);
    RefreshFloorInfo();
    CUIControl_Function::CalOpenProject();
    CUIControl_Function::DoOnDrawBatTabSelect(0);
    CUIControl_Function::AfterStartCAD();
}

namespace {

// VQNEWPROJECT and VQOPENPROJECT: a failure reconnects the project open before; a refused new project
// refreshes nothing.
void NewOrOpenProject(bool create)
{
    CUIControl_Function::RUVBuildShowControl(1);
    const CString previous = OpenMainFile();
    const int result = create ? Project()->NewProjectByDialog() : Project()->OpenProject(CString());
    if (result == PROJECT_FAILED)
        ReopenPrevious(previous);
    if (result == PROJECT_REFUSED && create)
        return;
    SendCommand(L"REFRESHPROJECT");
    const CProjectVar::WXTEJTType type = CProjectVar::GetWXTEJTType();
    CUIControl_Function::FlushPriceShow();
    CUIControl_Function::ResetWXTEJTType(type);
    CUIControl_Function::RUVBuildShowControl(0);
}

} // namespace

void VqNewProjectBody()
{
    NewOrOpenProject(true);
}

void VqOpenProjectBody()
{
    NewOrOpenProject(false);
}

void VqSaveAsProjectBody()
{
    const CString previous = OpenMainFile();
    const int result = Project()->SaveProjectAs();
    if (result == PROJECT_REFUSED)
        return;
    if (result == PROJECT_FAILED)
        ReopenPrevious(previous);
    SendCommand(L"REFRESHPROJECT");
}

// The archive holds the main file marked as closed; the open project's own mark is put back as it was
// whether or not the archive was written. An archive inside the project folder would hold itself.
void VqArchiveProjectBody()
{
    CProject_Control* project = Project();
    const CString folder = project->GetProjectPath();
    if (folder.IsEmpty()) {
        acutPrintf(L"\n没有打开的工程。\n");
        return;
    }
    CVQFileDialogEx::FileDialogInfo info;
    info.nType = 0;
    info.strTitle = L"归档工程";
    info.strDefExt = L".zip";
    const int runMode = CProjectVar::GetRunMode();
    if (runMode == 7)
        info.strFilter = L"场地布置归档文件 (*.zip)|*.zip||";
    else if (runMode == 3)
        info.strFilter = L"场布归档文件 (*.zip)|*.zip||";
    else
        info.strFilter = L"归档文件 (*.zip)|*.zip|所有文件 (*.*)|*.*||";
    CVQFileDialogEx dialog;
    CString archive;
    if (!dialog.GetFilePath(info, archive, 1))
        return;
    const CString inside = folder + L"\\";
    if (archive.GetLength() > inside.GetLength() &&
        archive.Left(inside.GetLength()).CompareNoCase(inside) == 0) {
        Globel_Function::VQMessageBox(L"归档文件不能放在工程文件夹内！", L"提示", 0);
        return;
    }
    CString runModeBefore;
    if (!project->ReadMainFileInfo(L"Project", L"RunMode", runModeBefore))
        runModeBefore = L"1";
    project->WriteMainFileInfo(L"Project", L"RunMode", L"0");
    const BOOL zipped = CZipFileManager::ZipFolder(archive, folder, 1);
    project->WriteMainFileInfo(L"Project", L"RunMode", runModeBefore);
    if (!zipped)
        Globel_Function::VQMessageBox(L"创建归档文件发生错误！", L"提示", 0);
}

void VqSaveProjectBody()
{
    TraceSave(L"SaveBegin");
    if (g_saving == 0) {
        CSavingFlag saving;
        Project()->SaveProject();
    }
    TraceSave(L"SaveEnd");
}

void VqSelAllFloorBody()
{
    if (CDialog_Drawer_Property* drawer = DrawerDialog())
        drawer->SelchangeFloorComboBox_Logic(WHOLE_BUILDING_FLOOR_ID);
}

namespace {

// The ribbon and the dock layout after a menu change; both names end with a blank, as typed.
void ResetRibbonAndDocks()
{
    SendCommand(L"RIBBON");
    Sleep(300);
    SendCommand(L"DOCKRESET ");
    Sleep(300);
    SendCommand(L"ADJUSTVQRIB ");
}

void LoadMenu(const CString& path)
{
    acedCommand(RTSTR, L"menu", RTSTR, path.GetString(), RTNONE);
}

} // namespace

void VqWelcomeMenuBody()
{
    RunSendDmp();
    const bool rebar = Project()->IsGJSoftMode() == 1 && SL_UIFunction::GetSoftCode() != 2;
    if (rebar)
        CVQUI_Context::Instance()->Set_Strategy_GJ();
    LoadMenu(CUIControl_Function::GetCADMenuPath(rebar ? 0 : 1));
    // A menu just loaded has no button bitmaps yet.
    if (CToolsCommand* tools = GetToolsCommandWnd())
        tools->SetAllToolBarBmp();
    ResetRibbonAndDocks();
}

void VqQoWelcomeMenuBody()
{
    LoadMenu(CUIControl_Function::GetCADMenuPath(1));
    if (CToolsCommand* tools = GetToolsCommandWnd())
        tools->SetCadCmdBarBmp_GJ();
    ResetRibbonAndDocks();
}

namespace {

// The recommendation page of the editions that show one: a later start-up's window takes the place of
// the one before, and a window that found no page is not shown at all.
void ShowWebAdvertisement()
{
    ReleaseWebAdvertisement();
    CModuleResources resources;
    g_pWebAdvertisement = MV_NEW(CWebViewAdvertisement, nullptr);
    if (!g_pWebAdvertisement->Create(IDD_DIALOG_WEBVIEW_ADVERTISEMENT, nullptr) || !g_pWebAdvertisement->HasPage()) {
        ReleaseWebAdvertisement();
        return;
    }
    g_pWebAdvertisement->ShowWindow(SW_SHOWNORMAL);
}

} // namespace

void ReleaseWebAdvertisement()
{
    if (!g_pWebAdvertisement)
        return;
    if (::IsWindow(g_pWebAdvertisement->GetSafeHwnd()))
        g_pWebAdvertisement->DestroyWindow();
    MvDelete(g_pWebAdvertisement);
}

CWebViewAdvertisement* GetWebAdvertisement()
{
    return g_pWebAdvertisement;
}

void VqWelcomeBody()
{
    if (IsNeedQuit()) {
        Project()->CloseCAD();
        return;
    }
    if (!HasDiskSpace())
        return;
    if (g_welcomeFirstRun) {
        g_welcomeFirstRun = 0;
        AnalyticsLogin();
        const int runMode = CProjectVar::GetRunMode();
        InstallProjectVariant(runMode);
        CString trace;
        trace.Format(L"ProjectRunMode=%d", runMode);
        VQERROR::PrintInfo(trace, 0);
        if (!Project()->InitProject()) {
            Project()->CloseCAD();
            return;
        }
        RefreshFloorInfo();
        VQERROR::PrintInfo(L"VqWelcome::ReFreshFloorInfo end", 1);
        SendCommand(L"FILEDIA 0");
        if (runMode != 7) {
            SendCommand(L"DOCKRESET ");
            Sleep(300);
            SendCommand(L"ADJUSTVQRIB ");
            Sleep(300);
        }
        SendToCurrentDocument(L"MENUBAR\n1\n");
        SendToCurrentDocument(L"filedia\n0\n");
        SendToCurrentDocument(L"menuunload\nACFUSION\n");
        SendToCurrentDocument(L"filedia\n1\n");
        SendToCurrentDocument(Project()->IsGJSoftMode() ? L"WSCURRENT\nVQ_GJWORKSPACE\n"
                                                        : L"WSCURRENT\nVQ_SLWORKSPACE\n");
        Sleep(300);
        SendCommand(L"FILEDIA 1");
        SendCommand(L"UnRegSpecCommand");
        CUIControl_Function::AfterStartCAD();
    }
    const int runMode = CProjectVar::GetRunMode();
    if (runMode == 8 || runMode == 7)
        ShowWebAdvertisement();
    if (runMode == 8)
        CUIControl_Function::RUVAfterInitProjectCallBack();
}

void VqQoWelcomeBody()
{
    if (!HasDiskSpace())
        return;
    if (!g_qoWelcomeFirstRun)
        return;
    g_qoWelcomeFirstRun = 0;
    AnalyticsLogin();
    if (!Project()->InitProject()) {
        Project()->CloseCAD();
        return;
    }
    RefreshFloorInfo();
    SendCommand(L"FILEDIA 0");
    SendCommand(L"FILEDIA 1");
    SendCommand(L"UnRegSpecCommand");
}

// A floor id that names no floor gets the list of the floors there are, and nothing changes.
void VqTestChangeFloorBody()
{
    wchar_t buffer[MV_ACED_MAX_INPUT + 1] = {};
    if (acedGetString(0, L"\n请输入切换楼层ID:", buffer) != RTNORM)
        return;
    const int floor = _wtoi(buffer);
    if (floor != CSLComponentManager::Instance()->GetCurFloorID() && !FloorSwitch::FloorExists(floor)) {
        CUIntArray ids;
        CStringArray names;
        CString list;
        FloorSwitch::GetFloorInfo_No0FloorID_LCMC(ids, names);
        for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
            CString entry;
            entry.Format(L"%s%u %s", i == 0 ? L"" : L", ", ids[i], names[i].GetString());
            list += entry;
        }
        acutPrintf(L"\n楼层 %d 不存在。工程楼层: %s\n", floor, list.GetString());
        return;
    }
    if (!CUIControl_Function::ChangFloor(floor))
        acutPrintf(L"\n未能切换到楼层 %d。\n", floor);
}

int SwitchToFloor(int floor)
{
    if (CSLComponentManager::Instance()->GetCurFloorID() == floor)
        return 1;
    CDialog_Drawer_Property* drawer = DrawerDialog();
    // The drawer is the floor switch; and while an editing dialog holds floors, its edits belong to the
    // floor shown now.
    if (!drawer || !drawer->GetIsCanChangeFloor())
        return 0;
    CUIControl_Function::CalBeforeFloorChange();
    if (!drawer->SelchangeFloorComboBox_Logic(floor))
        return 0;
    CUIControl_Function::CalFloorChange(floor);
    return 1;
}

void VqOpenProjectDirBody()
{
    CString dir;
    if (!CConnectManager::Instance()->GetFileDir(dir, 0) || dir.IsEmpty())
        return;
    ShellExecuteW(nullptr, L"OPEN", dir, nullptr, nullptr, SW_SHOWNORMAL);
}

void Save2LowVersionBody()
{
    CModuleResources resources;
    CDialogSaveLowVersion dialog;
    dialog.DoModal();
}

void UnitPropertyBody()
{
}

void VqProjectPwdBody()
{
    CModuleResources resources;
    CDialog_Project_PWDManager dialog;
    dialog.DoModal();
}

// The chosen sub-level is not used here; the command shows the chooser the other modules use.
void VqFloorLevelBody()
{
    int level = 0;
    CUIControl_Function::GetFloorLevel(level);
}

void UnitePropertyBody()
{
    CModuleResources resources;
    CDialog_Import_Property dialog;
    dialog.DoModal();
}

void ImportProjectBody()
{
    CSL_UnitProject unitProject;
    unitProject.ImportUnitProject();
}

void WqUniteProjectBody()
{
    CModuleResources resources;
}

int IsProjectSaveRunning()
{
    return g_saving;
}

int IsWelcomeFirstRun()
{
    return g_welcomeFirstRun;
}

int IsQoWelcomeFirstRun()
{
    return g_qoWelcomeFirstRun;
}

void ResetProjectCommandState()
{
    g_welcomeFirstRun = 1;
    g_qoWelcomeFirstRun = 1;
    g_saving = 0;
}
