#include "core/Startup.h"
#include "core/DiagnosticCommands.h"
#include "core/ToolCommands.h"

#include "core/CADMainUI_Hook.h"
#include "core/CommandTable.h"
#include "core/DVOAcCommandReactor.h"
#include "core/DVODocManagerReactor.h"
#include "core/LockAppOneRun.h"
#include "core/ModuleResources.h"
#include "core/NetCommands.h"
#include "core/ProjectCommands.h"
#include "core/UIControl_Function.h"
#include "core/VQLayerRecorderDatabaseReactor.h"
#include "dialogs/Dialog_ShowGJ_Tab.h"
#include "dialogs/ToolsCommand.h"
#include "net/VqBimCloudOprV2.h"
#include "net/VqUpdateTipOpr.h"
#include "panels/ComponentBar_Control.h"
#include "panels/Morvane_Control.h"
#include "panels/PFInputTable_Control.h"
#include "panels/PYSZ_ToolBar.h"
#include "panels/ShowGJBar_Control.h"
#include "project/CheckProject_Mode.h"
#include "project/Project_Control.h"
#include "resources/MorvaneResources.h"

#include "arx/Arx.h"
#include "duilib/UIManager.h"
#include "maker/Maker.h"
#include "maker/soft/VQStartArx_Fun.h"
#include "mfc/Afx.h"

namespace {

HINSTANCE g_hInstance = nullptr;
AFX_EXTENSION_MODULE g_MorvaneDLL = {};
CDynLinkLibrary* g_pDynLinkLibrary = nullptr;

CRITICAL_SECTION g_CriticalSection;
bool g_bCriticalSectionMade = false;

DVOAcCommandReactor* g_pCommandReactor = nullptr;
DVODocManagerReactor* g_pDocManagerReactor = nullptr;
CCADMainUI_Hook* g_pMainUIHook = nullptr;
CLockAppOneRun* g_pInstanceMarker = nullptr;

CMorvane_Control* g_pDrawerBar = nullptr;
CComponentBar_Control* g_pComponentBar = nullptr;
CPFInputTable_Control* g_pPFInputTableBar = nullptr;
CShowGJBar_Control* g_pShowGJBar = nullptr;
CPYSZ_ToolBar* g_pOffsetToolBar = nullptr;
// The toolbar deletes itself with its window, which may go before unload (the frame closed): its handle
// says whether the object is still there.
HWND g_hOffsetToolBar = nullptr;
CToolsCommand* g_pToolsCommand = nullptr;

CString BootIniPath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\VQCAD_Boot.ini";
}

CWnd* AcadFrame()
{
    return acedGetAcadFrame();
}

// The maker's callback hub is shared by every copy of the module in the process: a copy takes a slot
// only when it is free and gives back only a slot that still holds its own function.
enum class SlotChange {
    Take,
    GiveBack,
};

template <typename Fun, typename Register, typename Unregister>
void ChangeSlot(SlotChange change, Fun held, Fun mine, Register reg, Unregister unreg)
{
    if (change == SlotChange::Take && held == nullptr)
        reg(mine);
    else if (change == SlotChange::GiveBack && held != nullptr && held == mine)
        unreg();
}

SubCallBack::SubUIControl::SaveAsCurProjectFun HeldSaveHook()
{
    SubCallBack::SubUIControl::SaveAsCurProjectFun hook = nullptr;
    SubCallBack::SubUIControl::GetSaveAsCurProject(hook);
    return hook;
}

// Every slot in registration order; removal goes in the same order.
void ChangeCallbacks(SlotChange change)
{
    using SubCallBack::SubLogiKernel;
    using SubCallBack::SubUIControl;
    CVQTryCatch* guard = CVQTryCatch::Instance();
    ChangeSlot(change, CManagePtOffset::GetClearCallBack(), &CUIControl_Function::ClearPYSZInfo,
               &CManagePtOffset::RegistClearCallBack, &CManagePtOffset::UnRegistClearCallBack);
    ChangeSlot(change, CRegGJ_GJInfo::GetReFreshComType2CallBack(), FindCommandHandler(L"REFRESHCOMTYPE2"),
               &CRegGJ_GJInfo::RegistReFreshComType2CallBack, &CRegGJ_GJInfo::UnRegistReFreshComType2CallBack);
    ChangeSlot(change, CRegGJ_GJInfo::GetHasCmdWaiting(), &CUIControl_Function::HasCmdWaiting,
               &CRegGJ_GJInfo::RegHasCmdWaiting, &CRegGJ_GJInfo::UnRegHasCmdWaiting);
    ChangeSlot(
        change, guard->GetCloseAppFun(), &CUIControl_Function::Error_CloseCAD,
        [guard](CVQTryCatch::CloseAppFun fun) { guard->RegCloseAppFun(fun); }, [guard] { guard->UnRegCloseAppFun(); });
    ChangeSlot(
        change, guard->GetCreateInfoFile_ProjectInfoFun(), &CUIControl_Function::CreateInfoFile_ProjectInfo,
        [guard](CVQTryCatch::CreateInfoFileFun fun) { guard->RegCreateInfoFile_ProjectInfoFun(fun); },
        [guard] { guard->UnRegCreateInfoFile_ProjectInfoFun(); });
    ChangeSlot(change, SubLogiKernel::GetLevelSet_Dlg(), &CUIControl_Function::GetFloorLevel,
               &SubLogiKernel::RegistForLevelSet_Dlg, &SubLogiKernel::UnRegistForLevelSet_Dlg);
    ChangeSlot(change, SubLogiKernel::GetFloorRectify_Dlg(), &SL_UIFunction::ShowFloorRectifyDlg,
               &SubLogiKernel::RegistForFloorRectify_Dlg, &SubLogiKernel::UnRegistForFloorRectify_Dlg);
    ChangeSlot(change, SubUIControl::GetSelUI_Component(), &CUIControl_Function::SelUI_Component,
               &SubUIControl::RegistForSelUI_Component, &SubUIControl::UnRegistForSelUI_Component);
    ChangeSlot(change, SubUIControl::GetReSetUI_SelComponent(), &CUIControl_Function::ReSetUI_SelComponent,
               &SubUIControl::RegistForReSetUI_SelComponent, &SubUIControl::UnRegistForReSetUI_SelComponent);
    ChangeSlot(change, SubUIControl::GetGetPFInputCtl(), &CUIControl_Function::GetPFInputCtl,
               &SubUIControl::RegistForGetPFInputCtl, &SubUIControl::UnRegistForGetPFInputCtl);
    ChangeSlot(change, HeldSaveHook(), &CUIControl_Function::SaveProjectInCommand,
               &SubUIControl::RegistForSaveAsCurProject, &SubUIControl::UnRegistForSaveAsCurProject);
}

void InstallCallbacks()
{
    ChangeCallbacks(SlotChange::Take);
}

void RemoveCallbacks()
{
    ChangeCallbacks(SlotChange::GiveBack);
}

// A system database that does not open is passed over; the user hears of it on the command line, since
// everything that reads it later fails far from the cause.
void ConnectSystemDataBase(int slot, const CString& path)
{
    if (CConnectManager::Instance()->ConnectDataBase(slot, path))
        return;
    CString line;
    line.Format(L"系统数据库 %s 无法打开。", path.GetString());
    VQERROR::PrintInfo(line, 1);
    acutPrintf(L"%s\n", line.GetString());
}

void SetFrameCaptionAndIcon()
{
    CWnd* frame = AcadFrame();
    if (!frame)
        return;
    frame->SetWindowText(CSoftShowTextInfoOpr::GetSimSoftName() + L" V");
    HICON icon = CSoftShowPicInfoOpr::GetSoftLogIcon(AfxGetResourceHandle());
    frame->SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    frame->UpdateWindow();
}

void RemoveDdeExecKeys()
{
    static const wchar_t* const kKeys[] = {
        L"AutoCAD.Drawing.15\\shell\\open\\ddeexec", L"AutoCAD.Drawing.16\\shell\\open\\ddeexec",
        L"AutoCAD.Drawing.17\\shell\\open\\ddeexec", L"AutoCAD.Drawing.18\\shell\\open\\ddeexec",
        L"AutoCAD.Drawing.19\\shell\\open\\ddeexec",
    };
    CVQRegeditControl registry;
    for (const wchar_t* key : kKeys)
        registry.DelSubRegKey(0, key);
}

void RegisterWindowClass(const wchar_t* name, UINT style, HBRUSH background, HINSTANCE instance)
{
    WNDCLASS found = {};
    if (GetClassInfo(instance, name, &found))
        return;
    WNDCLASS wc = {};
    wc.style = style;
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
}

void RegisterWindowClasses()
{
    const UINT viewStyle = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    RegisterWindowClass(L"CVectorView", viewStyle, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(5)),
                        g_hInstance);
    RegisterWindowClass(L"CGridCtrl", viewStyle, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(5)),
                        g_hInstance);
    RegisterWindowClass(L"ZTitleTip", CS_SAVEBITS,
                        reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1)),
                        AfxGetResourceHandle());
}

// Only the exact, case-sensitive "false" hides the drawer and the property bar.
bool IsDrawBarShown()
{
    return VqConfig::Instance()->GetValue(L"DrawBarMode", L"ShowDrawBar", L"") != L"false";
}

// Hides a bar that still has its window and closes the window.
void CloseBarWindow(CFrameWnd* frame, CControlBar* bar)
{
    if (!::IsWindow(bar->GetSafeHwnd()))
        return;
    frame->ShowControlBar(bar, FALSE, FALSE);
    bar->SendMessage(WM_CLOSE);
}

} // namespace

void MorvaneAttach(HINSTANCE instance)
{
    g_hInstance = instance;
    if (g_MorvaneDLL.bInitialized)
        return;
    if (AfxInitExtensionModule(g_MorvaneDLL, instance))
        g_pDynLinkLibrary = new CDynLinkLibrary(g_MorvaneDLL);
    RegisterMorvaneResources();
}

void MorvaneDetach()
{
    if (!g_MorvaneDLL.bInitialized)
        return;
    // The class library frees the module's CDynLinkLibrary with the extension module.
    AfxTermExtensionModule(g_MorvaneDLL, FALSE);
    g_pDynLinkLibrary = nullptr;
    g_MorvaneDLL.bInitialized = FALSE;
}

HINSTANCE GetMorvaneInstance()
{
    return g_hInstance;
}

void SetNeedQuit(int flag)
{
    VqMfc::Fun::WriteIniFileInfo(L"Run", L"NeedQuit", flag ? L"1" : L"0", BootIniPath());
}

int IsNeedQuit()
{
    CString value;
    VqMfc::Fun::ReadIniFileInfo(L"Run", L"NeedQuit", value, BootIniPath());
    return value == L"1" ? 1 : 0;
}

void InitApplication()
{
    SetNeedQuit(0);
    InitializeCriticalSection(&g_CriticalSection);
    g_bCriticalSectionMade = true;
    RegisterCommandTable();
    CVQStartArx_Fun::RegAllOwnCommand();
    CWnd* frame = AcadFrame();
    CSoftShowTextInfoOpr::SetAcadHwnd(frame ? frame->GetSafeHwnd() : nullptr);
    InstallCallbacks();
    CVQUI_Context::Instance()->Set_Strategy_SL();
    DeleteOldLogFiles();
    const CString sysData = VqMfc::Fun::GetSysDataPath(g_hInstance);
    ConnectSystemDataBase(2, sysData + L"\\sysdata\\SysData.vqdb");
    ConnectSystemDataBase(7, sysData + L"\\sysdata\\PublicGj.vqdb");
    GetCommandReactor();
    g_pDocManagerReactor = MV_NEW(DVODocManagerReactor, true);
    GetMainUIHook();
    SetFrameCaptionAndIcon();
    DuiLib::CPaintManagerUI::SetInstance(g_hInstance);
    DuiLib::CPaintManagerUI::SetResourcePath(VqMfc::Fun::GetSoft_SysDataPath() + L"\\Skin\\");
    RemoveDdeExecKeys();
    CVqBimCloudOprV2::ClearInfo();
}

void InitDockBars()
{
    CMDIFrameWnd* frame = acedGetAcadFrame();
    if (!frame)
        return;
    CModuleResources resources;
    RegisterWindowClasses();

    CreateDrawerDockBar();
    g_pDrawerBar = GetDrawerDockBar();
    const bool shown = IsDrawBarShown();
    if (g_pDrawerBar) {
        g_pDrawerBar->EnableDocking(CBRS_ALIGN_ANY);
        frame->DockControlBar(g_pDrawerBar, AFX_IDW_DOCKBAR_LEFT);
        frame->ShowControlBar(g_pDrawerBar, shown, TRUE);
        if (shown)
            LayoutDrawerDockBar();
    }

    CreateToolsCommandWnd();
    CreateOffsetToolBar();

    CreateComponentBar();
    g_pComponentBar = GetComponentBar();
    if (g_pComponentBar) {
        g_pComponentBar->EnableDocking(CBRS_ALIGN_ANY);
        frame->DockControlBar(g_pComponentBar, AFX_IDW_DOCKBAR_LEFT);
        frame->ShowControlBar(g_pComponentBar, shown, TRUE);
        if (shown)
            LayoutComponentBar();
    }

    g_pPFInputTableBar = GetPFInputTableBar();
    if (g_pPFInputTableBar) {
        g_pPFInputTableBar->EnableDocking(CBRS_ALIGN_ANY);
        frame->DockControlBar(g_pPFInputTableBar, AFX_IDW_DOCKBAR_FLOAT);
        frame->ShowControlBar(g_pPFInputTableBar, FALSE, FALSE);
    }

    InitShowGJBar();
}

void CreateToolsCommandWnd()
{
    if (g_pToolsCommand)
        return;
    g_pToolsCommand = MV_NEW(CToolsCommand);
    g_pToolsCommand->Create(nullptr, nullptr, WS_CHILD | WS_MINIMIZE, CRect(0, 0, 1, 1), AcadFrame(), 10);
}

void CreateOffsetToolBar()
{
    if (g_pOffsetToolBar)
        return;
    CMDIFrameWnd* frame = acedGetAcadFrame();
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->RecalcLayout();
    CModuleResources resources;
    CreateToolsCommandWnd();
    g_pOffsetToolBar = MV_NEW(CPYSZ_ToolBar);
    if (!g_pOffsetToolBar->CreateBar(6, frame, g_pToolsCommand, 0x50002834, AFX_IDW_TOOLBAR)) {
        MvDelete(g_pOffsetToolBar);
        return;
    }
    g_hOffsetToolBar = g_pOffsetToolBar->GetSafeHwnd();
    g_pOffsetToolBar->LoadToolBar(CPYSZ_ToolBar::IDR_PYSZ_TOOLBAR);
    g_pOffsetToolBar->EnableDocking(CBRS_ALIGN_ANY);
    g_pOffsetToolBar->SetWindowText(L"偏移设置");
    g_pOffsetToolBar->InitControls();
    CRect place(500, 150, 500, 150);
    frame->DockControlBar(g_pOffsetToolBar, AFX_IDW_DOCKBAR_TOP, &place);
    frame->ShowControlBar(g_pOffsetToolBar, FALSE, FALSE);
}

void InitShowGJBar()
{
    if (g_pShowGJBar)
        return;
    CMDIFrameWnd* frame = acedGetAcadFrame();
    CreateShowGJBar();
    g_pShowGJBar = GetShowGJBar();
    if (!g_pShowGJBar)
        return;
    g_pShowGJBar->EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(g_pShowGJBar, AFX_IDW_DOCKBAR_LEFT);
    LayoutShowGJBar();
    frame->ShowControlBar(g_pShowGJBar, FALSE, FALSE);
}

void DestroyDockBars()
{
    CMDIFrameWnd* frame = acedGetAcadFrame();
    if (!frame)
        return;
    if (g_pOffsetToolBar) {
        // The toolbar deletes itself with its window, so it is only unregistered and forgotten.
        if (::IsWindow(g_hOffsetToolBar))
            CloseBarWindow(frame, g_pOffsetToolBar);
        CVQMemoryManager::RemoveMemoryInfo(g_pOffsetToolBar);
        g_pOffsetToolBar = nullptr;
        g_hOffsetToolBar = nullptr;
    }
    if (g_pDrawerBar) {
        CloseBarWindow(frame, g_pDrawerBar);
        DestroyDrawerDockBar();
        g_pDrawerBar = nullptr;
    }
    if (g_pComponentBar) {
        CloseBarWindow(frame, g_pComponentBar);
        DestroyComponentBar();
        g_pComponentBar = nullptr;
    }
    if (g_pShowGJBar) {
        g_pShowGJBar->GetShowGJTab().CloseShowPages(g_nShowGJFloorPage);
        CloseBarWindow(frame, g_pShowGJBar);
        DestroyShowGJBar();
        g_pShowGJBar = nullptr;
    }
    if (g_pPFInputTableBar) {
        CloseBarWindow(frame, g_pPFInputTableBar);
        DestroyPFInputTableBar();
        g_pPFInputTableBar = nullptr;
    }
    if (g_pToolsCommand && ::IsWindow(g_pToolsCommand->GetSafeHwnd()))
        g_pToolsCommand->SendMessage(WM_CLOSE);
}

void UnloadApplication()
{
    CVQStartArx_Fun::UnRegAllOwnCommand();
    RemoveRegisteredCommands();
    VQERROR::PrintInfo(L"Morvane::UnloadApplication start", 1);
    DestroyDockBars();
    if (g_pToolsCommand) {
        if (::IsWindow(g_pToolsCommand->GetSafeHwnd()))
            g_pToolsCommand->DestroyWindow();
        MvDelete(g_pToolsCommand);
    }
    ReleaseCheckProjectMode();
    ReleaseLayerRecorderReactor();
    MvDelete(g_pDocManagerReactor);
    CProject_Control::Release();
    RemoveCallbacks();
    CUIControl_Function::ClearAllCallBacks();
    ResetProjectCommandState();
    CSpecConst_RegManager::Release();
    ReleaseMainUIHook();
    ReleaseCommandReactor();
    CManageSteelMainFrame::Release();
    CSLComponentManager::Release();
    CVqUpdateTipOpr::Instance()->ReleaseDlg();
    CVqBimCloudOprV2::Instance()->ReleaseDlg();
    ReleaseInputCommandDialog();
    ReleaseTestBlocks();
    ReleaseReportDialog();
    CSensorsAnalyticsOpr::Release();
    if (g_bCriticalSectionMade) {
        DeleteCriticalSection(&g_CriticalSection);
        g_bCriticalSectionMade = false;
    }
    ReleaseWebAdvertisement();
    VQERROR::PrintInfo(L"Morvane::UnloadApplication end", 1);
}

void NotifySoftUpdate()
{
    using NotifyUpdateFun =
        void (*)(HWND, const wchar_t*, const wchar_t*, const wchar_t*, int, int, int, int, int);
    const CString sysData = VqMfc::Fun::GetSysDataPath();
    const CString libraryPath = sysData + L"\\tools\\VQUpdate_x64.dll";
    HMODULE library = LoadLibrary(libraryPath);
    if (!library) {
        acutPrintf(L"更新程序 %s 无法加载。\n", libraryPath.GetString());
        return;
    }
    auto notify = reinterpret_cast<NotifyUpdateFun>(GetProcAddress(library, "NotifyUpdate"));
    const CString version = SL_UIFunction::GetFullSoftVersion(CVQStartArx_Fun::GetLastLoadArxPath(), 1);
    CStringArray parts;
    VqMfc::Fun::SplitCString(version, L".", parts);
    if (parts.GetSize() == 4 && notify) {
        CWnd* frame = AcadFrame();
        wchar_t* updateName = VqMfc::Fun::VQ_T2W(CSoftShowTextInfoOpr::GetUpdateSoftName());
        wchar_t* folder = VqMfc::Fun::VQ_T2W(sysData);
        notify(frame ? frame->GetSafeHwnd() : nullptr, updateName, L"全国", folder, _wtoi(parts[0]),
               _wtoi(parts[1]), _wtoi(parts[2]), _wtoi(parts[3]), 1);
        VqMfc::Fun::VQ_FreeW(updateName);
        VqMfc::Fun::VQ_FreeW(folder);
    }
    FreeLibrary(library);
}

// Starts the sender when it is a file (a read-only or un-archived file is still the sender); the result
// is the shell's, so a sender that did not start is not reported as started.
int RunSendDmp()
{
    const CString sender = VqMfc::Fun::GetSysDataPath() + L"\\Sys17\\VqSendDmp.exe";
    CFileStatus status;
    // A sender marked otherwise (read-only, hidden, a folder) is one the installer switched off.
    if (!CFile::GetStatus(sender, status) || static_cast<BYTE>(status.m_attribute) != CFile::archive)
        return 0;
    HINSTANCE result = ShellExecute(nullptr, nullptr, sender, L"", nullptr, SW_SHOWMAXIMIZED);
    return reinterpret_cast<INT_PTR>(result) > 32 ? 1 : 0;
}

void DockReset() {}

void DeleteOldLogFiles()
{
    const CString sysData = VqMfc::Fun::GetSysDataPath();
    for (const wchar_t* name : {L"\\CalAnalyse.log", L"\\macrolist.log", L"\\CalScript.log", L"\\mac.log"})
        DeleteFile(sysData + name);
    if (HWND notepad = FindWindow(nullptr, L"mac.log - 记事本"))
        SendMessage(notepad, WM_CLOSE, 0, 0);
}

DVOAcCommandReactor* GetCommandReactor()
{
    if (!g_pCommandReactor)
        g_pCommandReactor = MV_NEW(DVOAcCommandReactor, true);
    return g_pCommandReactor;
}

void ReleaseCommandReactor()
{
    MvDelete(g_pCommandReactor);
}

CCADMainUI_Hook* GetMainUIHook()
{
    if (!g_pMainUIHook)
        g_pMainUIHook = MV_NEW(CCADMainUI_Hook);
    return g_pMainUIHook;
}

void ReleaseMainUIHook()
{
    MvDelete(g_pMainUIHook);
}

void ReleaseCheckProjectMode()
{
    CCheckProject_Mode::Release();
}

CRITICAL_SECTION* GetMorvaneCriticalSection()
{
    return g_bCriticalSectionMade ? &g_CriticalSection : nullptr;
}

CMorvane_Control* GetStoredDrawerBar()
{
    return g_pDrawerBar;
}
CComponentBar_Control* GetStoredComponentBar()
{
    return g_pComponentBar;
}
CShowGJBar_Control* GetStoredShowGJBar()
{
    return g_pShowGJBar;
}
CPFInputTable_Control* GetStoredPFInputTableBar()
{
    return g_pPFInputTableBar;
}
CPYSZ_ToolBar* GetOffsetToolBar()
{
    return g_pOffsetToolBar;
}
CToolsCommand* GetToolsCommandWnd()
{
    return g_pToolsCommand;
}
DVODocManagerReactor* GetDocManagerReactor()
{
    return g_pDocManagerReactor;
}
CLockAppOneRun* GetInstanceMarker()
{
    return g_pInstanceMarker;
}
void SetInstanceMarker(CLockAppOneRun* marker)
{
    g_pInstanceMarker = marker;
}
