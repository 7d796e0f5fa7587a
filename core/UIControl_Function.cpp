#include "core/UIControl_Function.h"

#include "core/CADMainUI_Hook.h"
#include "core/CommandTable.h"
#include "core/DocData.h"
#include "core/ModuleResources.h"
#include "core/ProjectCommands.h"
#include "core/Startup.h"
#include "dialogs/Dialog_Vq_Tip.h"
#include "dialogs/ToolsCommand.h"
#include "panels/ComponentBar_Control.h"
#include "panels/FloorSwitch.h"
#include "panels/Morvane_Control.h"
#include "panels/PFInputTable_Control.h"
#include "panels/PYSZ_ToolBar.h"
#include "panels/ShowGJBar_Control.h"
#include "project/Dialog_FloorLevelSet.h"
#include "project/Project_Control.h"

#include "arx/AcApDocManager.h"
#include "arx/Aced.h"
#include "arx/Arx.h"
#include "maker/Maker.h"
#include "maker/base/VQTryCatch.h"
#include "maker/cad/DocLock.h"
#include "maker/context/SensorsAnalyticsOpr.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/project/ManageReportInterface.h"
#include "maker/ui/SL_UIFunction.h"
#include "maker/ui/UIFunction.h"
#include "win32/Windows.h"

#include <exception>

namespace {

CDialog_Drawer_Property* DrawerDialog()
{
    CMorvane_Control* bar = GetStoredDrawerBar();
    return bar ? &bar->GetDrawerDialog() : nullptr;
}

void RepaintDrawer()
{
    if (CDialog_Drawer_Property* drawer = DrawerDialog(); drawer && ::IsWindow(drawer->GetSafeHwnd()))
        drawer->Invalidate();
}

void SendCommand(const CString& text)
{
    SL_UIFunction::sendCmdLine(text, 1);
}

void SendToCurrentDocument(const wchar_t* text)
{
    acDocManager->sendStringToExecute(acDocManager->curDocument(), text, true, false, true);
}

// Holds a system variable at a value for a scope and puts the user's value back, whatever happens.
class CSysVarHold
{
public:
    CSysVarHold(const wchar_t* name, short value) : m_name(name)
    {
        m_saved = acedGetVar(name, &m_value) == RTNORM && m_value.restype == RTSHORT;
        resbuf held;
        held.restype = RTSHORT;
        held.resval.rint = value;
        acedSetVar(name, &held);
    }
    ~CSysVarHold()
    {
        if (m_saved)
            acedSetVar(m_name, &m_value);
    }
    CSysVarHold(const CSysVarHold&) = delete;
    CSysVarHold& operator=(const CSysVarHold&) = delete;

private:
    const wchar_t* m_name;
    resbuf m_value;
    bool m_saved = false;
};

void TraceReport(const wchar_t* text)
{
    SL_UIFunction::sendErrorMsg(text, 1000);
}

// Reopens the project that was open before a failed open or export, so the panels never show the
// floors of a project that is no longer connected.
void ReopenPrevious(const CString& previousMainFile)
{
    CProject_Control* project = CProject_Control::Instance();
    project->ClearConnectProjectInfo();
    if (!previousMainFile.IsEmpty() && VqMfc::Fun::CheckFile(previousMainFile))
        project->OpenProject(previousMainFile);
}

CString OpenMainFilePath()
{
    CProject_Control* project = CProject_Control::Instance();
    return project->GetProjectPath().IsEmpty() ? CString() : project->GetMainFilePath();
}

} // namespace

int CUIControl_Function::ChangFloor(int floor)
{
    if (CSLComponentManager::Instance()->GetCurFloorID() == floor)
        return 1;
    if (IsCurDocCommandWaiting())
        return 0;
    return SwitchToFloor(floor);
}

// The literal floor 1 need not exist, so the way back is to the project's first floor.
int CUIControl_Function::UnShowAllFloor3D()
{
    CDialog_Drawer_Property* drawer = DrawerDialog();
    if (!drawer)
        return 0;
    int floor = CSLComponentManager::Instance()->GetCurFloorID();
    if (CProjectVar::GetRunMode() != 4) {
        CUIntArray ids;
        CStringArray names;
        if (!FloorSwitch::GetFloorInfo_No0FloorID_LCMC(ids, names) || ids.GetSize() == 0)
            return 0;
        floor = static_cast<int>(ids[0]);
    }
    return drawer->SelchangeFloorComboBox_Logic(floor);
}

int CUIControl_Function::GetFloorLevel(int& level)
{
    CModuleResources resources;
    CDialog_FloorLevelSet dialog;
    if (dialog.DoModal() != IDOK)
        return 0;
    level = dialog.GetFloorLevel();
    return 1;
}

void CUIControl_Function::SetCADMainFrameActiveMode(int mode)
{
    CCADMainUI_Hook::SetCADMainFrameActiveMode(mode);
}

void CUIControl_Function::ClearPYSZInfo()
{
    if (CPYSZ_ToolBar* toolbar = GetOffsetToolBar())
        toolbar->ClearPYSZInfo();
}

void CUIControl_Function::SetReportWnd(CWnd* wnd) {}
void CUIControl_Function::SetPreViewReportWnd(CWnd* wnd) {}

int CUIControl_Function::CloseReport_WithNoHint()
{
    TraceReport(L"开始关闭预览报表");
    ClosePreViewReportWithoutHint();
    TraceReport(L"预览报表已关闭");
    TraceReport(L"开始关闭反查报表");
    CloseReportWithoutHint();
    TraceReport(L"反查报表已关闭");
    return 1;
}

int CUIControl_Function::CloseReport()
{
    CloseReport_WithHint();
    ClosePreViewReportWithoutHint();
    return 1;
}

int CUIControl_Function::CloseReport_WithHint()
{
    try {
        if (CManageReportInterface::GetFcReportHasOpen()) {
            UIFunction::VQMessageBox(L"报表已经打开,将自动关闭!");
            CManageReportInterface::CloseFcReport();
        } else if (CManageReportInterface::GetYlReportHasOpen()) {
            UIFunction::VQMessageBox(L"报表已经打开,将自动关闭!");
            CManageReportInterface::CloseYlReport();
        }
    } catch (const std::exception&) {
        SL_UIFunction::sendErrorMsg(L"Close Report Error", 0);
    }
    return 0;
}

int CUIControl_Function::CloseReportWithoutHint()
{
    try {
        CManageReportInterface::CloseFcReport();
        CManageReportInterface::CloseYlReport();
    } catch (const std::exception&) {
        SL_UIFunction::sendErrorMsg(L"Close Report Error", 0);
    }
    return 0;
}

int CUIControl_Function::ClosePreViewReportWithoutHint()
{
    try {
        CManageReportInterface::CloseYlReport();
    } catch (const std::exception&) {
        SL_UIFunction::sendErrorMsg(L"Close Report Error", 0);
    }
    return 0;
}

void CUIControl_Function::VqTip()
{
    CString value;
    VqMfc::Fun::ReadIniFileInfo(L"Display", L"value", value, CDialog_Vq_Tip::GetVersionFilePath());
    if (value == L"1")
        return;
    const VqCls::cad::CDocLock lock;
    CDialog_Vq_Tip dialog;
    dialog.DoModal();
}

int CUIControl_Function::Show_PFInputTable(CDialog_PFInputTable* dialog)
{
    CPFInputTable_Control* bar = GetPFInputTableBar();
    return bar && ::IsWindow(bar->GetSafeHwnd()) ? bar->ShowPFInputTable(dialog) : 0;
}

void CUIControl_Function::DisVisible_PFInputTable()
{
    CMDIFrameWnd* frame = acedGetAcadFrame();
    CPFInputTable_Control* bar = GetStoredPFInputTableBar();
    if (frame && bar && ::IsWindow(bar->GetSafeHwnd()))
        frame->ShowControlBar(bar, FALSE, FALSE);
}

CWnd* CUIControl_Function::GetPFInputCtl()
{
    return GetPFInputTableBar();
}

int CUIControl_Function::ReSetCADMenu(int mode)
{
    acedCommand(RTSTR, L"FILEDIA", RTSTR, L"0", RTNONE);
    VQERROR::PrintInfo(L"ReSetCADMenu Begin", 1);
    if (mode == 0) {
        VQERROR::PrintInfo(L"menuunload KORVEL_SL", 1);
        acedCommand(RTSTR, L"menuunload", RTSTR, L"KORVEL_SL", RTNONE);
        VQERROR::PrintInfo(L"menu ACAD", 1);
        acedCommand(RTSTR, L"menu", RTSTR, L"ACAD", RTNONE);
        if (CToolsCommand* tools = GetToolsCommandWnd(); tools && CProjectVar::GetRunMode() != 8)
            tools->AddCADSwitchToolBar();
    } else if (mode == 1) {
        VQERROR::PrintInfo(L"menuunload KORVEL_GJ", 1);
        acedCommand(RTSTR, L"menuunload", RTSTR, L"KORVEL_GJ", RTNONE);
        VQERROR::PrintInfo(L"menu acad_sl.mns", 1);
        acedCommand(RTSTR, L"menu", RTSTR, GetCADMenuPath(1).GetString(), RTNONE);
        ChangeCAD_VQUIToolBar(0);
        if (CProjectVar::GetRunMode() == 8)
            SendCommand(L"RUVCloseMenuBar");
    } else {
        VQERROR::PrintInfo(L"menuunload KORVEL_SL", 1);
        acedCommand(RTSTR, L"menuunload", RTSTR, L"KORVEL_SL", RTNONE);
        VQERROR::PrintInfo(L"menu acad_gj.mns", 1);
        acedCommand(RTSTR, L"menu", RTSTR, GetCADMenuPath(0).GetString(), RTNONE);
        ChangeCAD_VQUIToolBar(0);
    }
    SendCommand(L"RIBBON");
    Sleep(300);
    SendCommand(L"DOCKRESET ");
    if (mode != 0) {
        acedCommand(RTSTR, L"ADJUSTVQRIB", RTNONE);
        SendToCurrentDocument(L"filedia\n0\n");
        SendToCurrentDocument(L"menuunload\nACFUSION\n");
        SendToCurrentDocument(L"filedia\n1\n");
    } else {
        acedCommand(RTSTR, L"ADJUSTCADRIB", RTNONE);
    }
    VQERROR::PrintInfo(L"ReSetCADMenu End", 1);
    acedCommand(RTSTR, L"FILEDIA", RTSTR, L"1", RTNONE);
    return 1;
}

CString CUIControl_Function::GetCADMenuPath(int mode)
{
    const CString menu = VqMfc::Fun::GetSysDataPath(GetMorvaneInstance()) + L"\\menu";
    const CString base = menu + (mode == 1 ? L"\\acad_sl" : L"\\acad_gj");
    for (const wchar_t* ext : {L".mns", L".mnr", L".mnc"})
        DeleteFile(base + ext);
    return base + L".cuix";
}

int CUIControl_Function::ChangeCAD_VQUIToolBar(int mode)
{
    if (CToolsCommand* tools = GetToolsCommandWnd()) {
        tools->SetAllToolBarBmp();
        SetSwitchButtonBitmaps(*tools);
    }
    SendCommand(L"vqqotoolbar");
    return 1;
}

int CUIControl_Function::GetToolBarVisible(const CString& name)
{
    int visible = 0;
    if (CToolsCommand* tools = GetToolsCommandWnd())
        tools->GetToolBarVisible(name, visible);
    return visible;
}

int CUIControl_Function::SetToolBarVisible(const CString& name, int show)
{
    CToolsCommand* tools = GetToolsCommandWnd();
    if (!tools)
        return 0;
    tools->SetToolBarVisible(name, show);
    return 1;
}

int CUIControl_Function::ShowCadCmdBar(int show)
{
    const int result = SetToolBarVisible(L"CAD常用编辑", show);
    if (CToolsCommand* tools = GetToolsCommandWnd(); tools && show) {
        if (CProjectVar::GetRunMode() == 7)
            tools->SetCadCmdBarBmp_CAD();
        else
            tools->SetCadCmdBarBmp_GJ();
    }
    return result;
}

int CUIControl_Function::ShowCadBarBmp()
{
    CToolsCommand* tools = GetToolsCommandWnd();
    if (!tools)
        return 0;
    tools->SetCadCmdBarBmp_GJ();
    tools->SetToolBarButtonBitmap(L"CAD常用编辑", L"编号追踪",
                                  VqMfc::Fun::GetSysDataPath() + L"\\menu\\bmp\\caduse\\caduse_goujiandingwei.bmp");
    return 1;
}

int CUIControl_Function::ShowComponentPropertyBar(int show)
{
    CMDIFrameWnd* frame = acedGetAcadFrame();
    CComponentBar_Control* bar = GetStoredComponentBar();
    if (!frame || !bar)
        return 0;
    frame->ShowControlBar(bar, show, show);
    return 1;
}

int CUIControl_Function::ShowComPropertyBar(int show)
{
    CMDIFrameWnd* frame = acedGetAcadFrame();
    CMorvane_Control* bar = GetStoredDrawerBar();
    if (!frame || !bar)
        return 0;
    frame->ShowControlBar(bar, show, show);
    return 1;
}

int CUIControl_Function::GetComPropertyBarMode()
{
    CMorvane_Control* bar = GetStoredDrawerBar();
    return bar && ::IsWindow(bar->GetSafeHwnd()) && bar->IsWindowVisible() ? 1 : 0;
}

int CUIControl_Function::SetRZKTLoginState(int loggedIn)
{
    return 0;
}

namespace {

VqArray<UINT> ToVqArray(const CUIntArray& types)
{
    VqArray<UINT> list;
    for (int i = 0; i < types.GetSize(); ++i)
        list.append(types[i]);
    return list;
}

} // namespace

// The 3D trees are not kept by the display bar: nothing changes, and 0 says so.
int CUIControl_Function::ReSetAll3DLayerShowMode(int mode)
{
    return 0;
}
int CUIControl_Function::ReSetAll2DLayerShowMode(int mode)
{
    CShowGJBar_Control* bar = GetShowGJBar();
    if (!bar)
        return 0;
    bar->GetShowGJTab().ReSetAll2DLayerShowMode(mode);
    return 1;
}
int CUIControl_Function::Set3DLayerShow(CUIntArray& types, int show)
{
    CShowGJBar_Control* bar = GetShowGJBar();
    return bar ? bar->GetShowGJTab().Set3DLayerShow(ToVqArray(types), show) : 0;
}
int CUIControl_Function::ReloadAllCADLayer()
{
    CShowGJBar_Control* bar = GetShowGJBar();
    return bar ? bar->ReloadAllCADLayer() : 0;
}
int CUIControl_Function::UpdataShowGJ_CAD()
{
    CShowGJBar_Control* bar = GetShowGJBar();
    if (!bar)
        return 0;
    bar->UpdataShowGJ_CAD();
    return 1;
}
int CUIControl_Function::ShowGJAddCADLayerNodeInfo(CStringArray& layers)
{
    CShowGJBar_Control* bar = GetShowGJBar();
    return bar ? bar->AddCADLayerNodeInfo(layers) : 0;
}
int CUIControl_Function::ShowGJComTypeArray(CUIntArray& types, int state)
{
    CShowGJBar_Control* bar = GetShowGJBar();
    return bar ? bar->ShowGJComTypeArray(ToVqArray(types), state) : 0;
}

int CUIControl_Function::SaveAllDwg()
{
    return CFloorDwg_Control::SaveAllDWGFile();
}

// The write's own result: a main file that could not be written is not reported as set.
int CUIControl_Function::SetCurProjectRunMode(int mode)
{
    CString value;
    value.Format(L"%d", mode);
    return CProject_Control::Instance()->WriteMainFileInfo(L"Project", L"RunMode", value) ? 1 : 0;
}

int CUIControl_Function::SaveCurDataBase()
{
    return CProject_Control::Instance()->SaveCurDataBase();
}

int CUIControl_Function::SaveCurProject()
{
    return CProject_Control::Instance()->SaveProject();
}

int CUIControl_Function::SaveProjectInCommand()
{
    if (!GetCurDocInputContextReactor() || acedIsDragging())
        return 0;
    return CProject_Control::Instance()->DoAutoSave();
}

void CUIControl_Function::Error_CloseCAD()
{
    CProject_Control::Instance()->Error_CloseCAD();
}

// The project name goes in as an argument, never as the format, so a "%" in it stays text.
void CUIControl_Function::CreateInfoFile_ProjectInfo(CString file)
{
    CVQTryCatch* guard = CVQTryCatch::Instance();
    const bool ownFile = !guard->IsInfoFileOpen();
    if (ownFile && !guard->OpenInfoFile(file))
        return;
    CProject_Control* project = CProject_Control::Instance();
    CString line;
    guard->WriteInfo(L"工程信息\r\n");
    guard->SplitInfo();
    line.Format(L"\t工程名称 : %s\r\n", project->GetProjectName().GetString());
    guard->WriteInfo(line);
    line.Format(L"\t工程路径 : %s\r\n", project->GetProjectPath().GetString());
    guard->WriteInfo(line);
    guard->EmptyLine();
    if (ownFile)
        guard->CloseInfoFile();
}

int CUIControl_Function::OpenProject(const CString& path)
{
    const CString previous = OpenMainFilePath();
    const int result = CProject_Control::Instance()->OpenProject(path);
    if (result <= 0) {
        SendCommand(L"REFRESHPROJECT");
        return 1;
    }
    if (result != PROJECT_FAILED) {
        CProject_Control::Instance()->ClearConnectProjectInfo();
        return 0;
    }
    ReopenPrevious(previous);
    if (!previous.IsEmpty())
        SendCommand(L"REFRESHPROJECT");
    return 0;
}

CString CUIControl_Function::GetCurProjectPath()
{
    return CProject_Control::Instance()->GetMainFilePath();
}

// Exporting leaves the open project open: a written archive refreshes, anything else changes nothing.
int CUIControl_Function::ExportVqProjectMode(CString& path)
{
    if (!CProject_Control::Instance()->ExportProjectMode(path))
        return 0;
    SendCommand(L"REFRESHPROJECT");
    return 1;
}

// A project whose save failed is not replaced: the new one would take the unsaved work with it.
int CUIControl_Function::UseModeCreatProject(CString& path, int open)
{
    CProject_Control* project = CProject_Control::Instance();
    int result;
    if (open) {
        result = project->OpenProject(path);
    } else {
        if (!project->GetProjectPath().IsEmpty() && !project->SaveProject())
            return 0;
        result = project->NewProject(path);
    }
    return result == PROJECT_DONE ? 1 : 0;
}

int CUIControl_Function::ReSetSoftRunMode()
{
    if (SL_UIFunction::GetSoftCode() == 2)
        return 1;
    SL_UIFunction::sendErrorMsg(L"CUIControl_Function::ReSetSoftRunMode() start", 1000);
    CSysVarHold fileDialogs(L"FILEDIA", 0);
    try {
        CManageReportInterface::RemoveAllDataSource();
        CManageSteelMainFrame::CloseSteelMainFrame();
        CManageReportInterface::CloseYlReport();
        CManageReportInterface::CloseFcReport();
        CManageReportInterface::SetYlReportHasOpen(0);
        CManageReportInterface::SetFcReportHasOpen(0);
    } catch (const std::exception&) {
        SL_UIFunction::sendErrorMsg(L"Reports Close Error!", 0);
    }
    CVQUI_Context::Instance()->Set_Strategy_GJ();
    ReSetCADMenu(2);
    SL_UIFunction::sendErrorMsg(L"CUIControl_Function::changeFloorComboBox", 1000);
    if (CDialog_Drawer_Property* drawer = DrawerDialog())
        drawer->ReFreshBarUI(CVQUI_Context::Instance()->GetMorvaneXML());
    ReloadAllCADLayer();
    CProject_Control::Instance()->SetCADFrameTitle();
    RepaintDrawer();
    return 1;
}

// The components service keeps one drawer layout for every edition type here.
int CUIControl_Function::ResetWXTEJTType(CProjectVar::WXTEJTType type)
{
    CDialog_Drawer_Property* drawer = DrawerDialog();
    if (!drawer)
        return 0;
    if (CProjectVar::GetRunMode() != 7)
        drawer->ReFreshBarUI(CVQUI_Context::Instance()->GetMorvaneXML());
    RepaintDrawer();
    return 1;
}

void CUIControl_Function::ReSetUI_SelComponent(int comId, int comType)
{
    CToolsCommand* tools = GetToolsCommandWnd();
    if (comType == -1 || !tools || tools->m_nNumberTracking != 1)
        return;
    SelUI_Component(comType, comId, 1);
}

int CUIControl_Function::SelUI_Component(int comType, int comId, int flag)
{
    const int type = CVQUI_Context::TransSLComType2GJComType(comType);
    CDialog_Drawer_Property* drawer = DrawerDialog();
    if (type < 0 || !drawer)
        return 0;
    return drawer->SelUI_Component(type, comId, flag);
}

int CUIControl_Function::TarnSelUI_Component(int comType, int comId, int flag)
{
    const int type = CVQUI_Context::TransSLComType2GJComType(comType);
    CDialog_Drawer_Property* drawer = DrawerDialog();
    if (type < 0 || !drawer)
        return 0;
    return drawer->TarnSelUI_Component(type, comId, flag);
}

void CUIControl_Function::TarnSelDb(int id)
{
    if (CDialog_Drawer_Property* drawer = DrawerDialog())
        drawer->TarnSelDb(id);
}

int CUIControl_Function::SetCurComID(int id)
{
    CSLComponentManager::Instance()->SetCurComID(id);
    return 1;
}

int CUIControl_Function::HasCmdWaiting()
{
    return IsCurDocCommandWaiting();
}

int CUIControl_Function::ChangeVectorInfo(int comId, int kind,
                                          const CArray<std::map<CString, CString>>& vectors)
{
    return 0;
}

int CUIControl_Function::UpdateComList(int a, int b, int c)
{
    CComponentBar_Control* bar = GetStoredComponentBar();
    if (!bar || !::IsWindowVisible(bar->GetSafeHwnd()))
        return 0;
    CDialog_Component_Property& list = bar->GetComInfoDialog().GetComponentList();
    list.UpdateComList(a, b, c);
    CSLComponentManager::Instance()->SetCurComID(c);
    list.ReSetGJXX();
    return 1;
}

void CUIControl_Function::SetEmptyComId()
{
    if (s_setEmptyComId)
        s_setEmptyComId();
}

int CUIControl_Function::RefreshDrawbarUI(const CString& list)
{
    CDialog_Drawer_Property* drawer = DrawerDialog();
    if (!drawer)
        return 0;
    if (::IsWindow(drawer->GetStageCombo().GetSafeHwnd())) {
        drawer->GetStageCombo().SetDataList(list);
        drawer->GetStageCombo().SetWindowText(L"0");
    }
    RepaintDrawer();
    return 1;
}

void CUIControl_Function::ReFreshDrawBar_ExternUI()
{
    if (CDialog_Drawer_Property* drawer = DrawerDialog())
        drawer->ReFreshDrawBar_ExternUI();
}

int CUIControl_Function::DoFreeExternDrawBar(const CDWordArray& folders)
{
    CDialog_Drawer_Property* drawer = DrawerDialog();
    return drawer ? drawer->DoFreeExternDrawBar(folders) : 0;
}

void CUIControl_Function::ReLoadDrawbarCtrl() {}
void CUIControl_Function::FreshDrawbarCtrl() {}

int CUIControl_Function::ClearFamilyLib()
{
    if (CommandHandler handler = FindCommandHandler(L"CLEARFAMILYLIBTAB"))
        handler();
    return 1;
}

int CUIControl_Function::CloundUserInstance()
{
    return 1;
}
int CUIControl_Function::SetCloundUserName(const CString& name)
{
    return 1;
}
int CUIControl_Function::CloundUserRelease()
{
    return 1;
}

int CUIControl_Function::DownLoadFile(const CString& url, const CString& file)
{
    try {
        return CSensorsAnalyticsOpr::DoDownloadFile(url, file);
    } catch (...) {
        return 0;
    }
}
