#include "core/ToolCommands.h"

#include "core/ModuleResources.h"
#include "core/Startup.h"
#include "core/UIControl_Function.h"
#include "dialogs/Dialog_InputCommand.h"
#include "dialogs/Dialog_Liang_JZBZCtrl.h"
#include "dialogs/Dialog_ZDBCSJ.h"
#include "dialogs/Dialog_gj_showstyle.h"
#include "dialogs/DlgTestRegInfo.h"
#include "dialogs/Dialog_OwnCommand.h"
#include "dialogs/Dlg_File2Mdb.h"
#include "panels/Dialog_Drawer_Property.h"
#include "panels/Morvane_Control.h"
#include "project/ProjectUi.h"
#include "project/Project_Control.h"

#include "arx/AcDbDatabase.h"
#include "arx/AcEdCommandStack.h"
#include "arx/AcGe.h"
#include "arx/Aced.h"
#include "maker/Maker.h"
#include "maker/cad/DocLock.h"
#include "maker/cad/VqLayer.h"
#include "maker/context/ManageSteelMainFrame.h"
#include "maker/context/VQUI_Context.h"
#include "maker/log/Timing.h"
#include "maker/project/AccessProject_FloorTable.h"
#include "maker/project/AccessProject_KcEntityTable.h"
#include "maker/project/AccessProject_ProjectInfoTable.h"
#include "maker/project/FloorDataBaseInfo.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/project/LogicDwg_Control.h"
#include "maker/project/VqDisReactorCtrl.h"
#include "maker/soft/SoftShowTextInfoOpr.h"
#include "maker/soft/VQStartArx_Fun.h"
#include "maker/ui/Globel_Function.h"
#include "maker/ui/SL_UIFunction.h"
#include "maker/ui/UIFunction.h"
#include "win32/Windows.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// The command-input dialog of the last DoInputCommandDlg, owned here.
CDialog_InputCommand* g_pInputCommand = nullptr;

void SendCommand(const CString& text)
{
    SL_UIFunction::sendCmdLine(text, 1);
}

CDialog_Drawer_Property* DrawerDialog()
{
    CMorvane_Control* bar = GetStoredDrawerBar();
    return bar ? &bar->GetDrawerDialog() : nullptr;
}

void SetRealVariable(const wchar_t* name, double value)
{
    resbuf variable;
    variable.restype = RTREAL;
    variable.resval.rreal = value;
    acedSetVar(name, &variable);
}

} // namespace

void ResetComponentInfoBody()
{
    if (CDialog_Drawer_Property* drawer = DrawerDialog())
        drawer->SelchangeFloorComboBox_Logic(CSLComponentManager::Instance()->GetCurFloorID());
}

void CalculatorBody()
{
    wchar_t folder[MAX_PATH] = {};
    if (GetSystemDirectoryW(folder, MAX_PATH) == 0) {
        CString text;
        text.Format(L"系统路径获取出错! %lu", static_cast<unsigned long>(GetLastError()));
        VQERROR::PrintInfo(text, 1000);
        UIFunction::VQMessageBox(L"系统路径获取出错!", CString());
        return;
    }
    ShellExecuteW(nullptr, L"open", CString(folder) + L"\\calc.exe", nullptr, nullptr, SW_SHOWNORMAL);
}

void DimAlignedBody()
{
    SendCommand(L"Dimaligned");
    const int mode = CProjectVar::GetRunMode();
    if (mode == 7)
        SetRealVariable(L"dimtxt", 2500);
    else if (mode != 8)
        SetRealVariable(L"dimtxt", 250);
}

void AutoSaveTimeBody()
{
    RunModuleDialog<CDialog_ZDBCSJ>();
}

void FloorCopyBody()
{
    CFloorDwg_Control::SetCurDWGActiveModelSpace();
    CProject_Control::Instance()->SaveProject();
    SendCommand(L"WQLCFZ");
}

void ClearComponentsBody()
{
    ProjectUi::ClearComInfo();
    SendCommand(L"CLEARCOMPONENTS_FUN");
}

void EmptyComBody()
{
    ProjectUi::ClearComInfo();
}

void ProjectNotesBody()
{
    const CString path = CProject_Control::Instance()->GetProjectPath() + L"\\编制说明.rtf";
    if (!VqMfc::Fun::CheckFile(path))
        VqMfc::Fun::AppendCString2File(path, CString());
    ShellExecuteW(nullptr, L"open", path, nullptr, nullptr, SW_SHOWNORMAL);
}

void SaveTemplateBody()
{
    CProject_Control::Instance()->SaveProject();
    SendCommand(L"VQSAVEMBDLG");
}

void RotateViewBody()
{
    const double twist = SL_UIFunction::GetCurDWG_ViewTwist();
    const double degrees = 180.0 * twist / kPi;
    const double offered = std::fabs(degrees) > 0.0001 ? -degrees : 90.0;
    CString prompt;
    // Rounded, not cut: a twist of 30 degrees reads back as 29.999... and must still offer -30.
    const int offeredAngle = static_cast<int>(std::lround(offered));
    prompt.Format(L"请输入旋转图纸的角度:<%d>", offeredAngle);
    int angle = 0;
    const int result = acedGetInt(prompt, &angle);
    if (result == RTNONE)
        angle = offeredAngle;
    else if (result != RTNORM)
        return;
    SL_UIFunction::SetCurDWG_ViewTwist(kPi * angle / 180.0 + twist);
}

void ResultSelectColBody()
{
    Globel_Function::GetResult_SelectColDlg();
}

void SearchComponentBody()
{
    CVQUI_Context::Instance()->GetSearchDlg();
}

void SimComShowResultBody()
{
    if (CSLComponentManager::Instance()->GetCurFloorID() == WHOLE_BUILDING_FLOOR_ID)
        UIFunction::VQMessageBox(L"当前状态不能使用，单构件可视化效验", CString());
    else
        SendCommand(L"GCL_DGJKSHXJ");
}

void ProjectOptionTabBody()
{
    if (!CConnectManager::Instance()->GetConnectCtrl(0))
        return;
    const CProjectVar::WXTEJTType before = CProjectVar::GetWXTEJTType();
    CUIControl_Function::SetEmptyComId();
    CVQUI_Context::Instance()->OpenProjectTab();
    const CProjectVar::WXTEJTType after = CProjectVar::GetWXTEJTType();
    if (after != before)
        CUIControl_Function::ResetWXTEJTType(after);
    CUIControl_Function::DoFinishProjectSetting();
}

void SteelSwitchBody()
{
    const CTiming timing(L"钢筋算量切换", true, L"全局统计", false);
    CUIControl_Function::ReSetSoftRunMode();
    SendCommand(L"VQDelShowEntity");
}

void HelpBody()
{
    CString path;
    path.Format(L"%s\\%s", VqMfc::Fun::GetSysDataPath().GetString(), CSoftShowTextInfoOpr::GetHelpFileName().GetString());
    ShellExecuteW(nullptr, L"open", path, nullptr, nullptr, SW_SHOWNORMAL);
}

void SteelFrameBody()
{
    if (SL_UIFunction::GetSoftCode() != 1)
        return;
    CUIControl_Function::CloseReportWithoutHint();
    CManageSteelMainFrame::CloseSteelMainFrame();
    CManageSteelMainFrame::ShowSteelMainFrame();
}

void BeamAnnotationBody()
{
    RunModuleDialog<CDialog_Liang_JZBZCtrl>();
}

void OwnCommandRegBody()
{
    RunModuleDialog<CDialog_OwnCommand>();
}

void File2MdbBody()
{
    RunModuleDialog<CDlg_File2Mdb>();
}

void TraceResultBody()
{
    const CTiming timing(L"CMorvane_Command::VqTraceResult", true, L"全局统计", false);
}

void UnRegSpecCommandBody()
{
    struct Replacement
    {
        const wchar_t* tool;
        const wchar_t* command;
    };
    static constexpr Replacement kReplacements[] = {
        {L"TOOL_MIRROR", L"mirror"}, {L"TOOL_COPYMOVE", L"copy"}, {L"TOOL_MOVE", L"move"},
        {L"TOOL_ERASE", L"erase"},   {L"TOOL_ROTATE", L"rotate"},
    };
    resbuf echo;
    const bool echoRead = acedGetVar(L"CMDECHO", &echo) == RTNORM;
    resbuf quiet;
    quiet.restype = RTSHORT;
    quiet.resval.rint = 0;
    acedSetVar(L"CMDECHO", &quiet);
    for (const Replacement& replacement : kReplacements)
        acedCommand(RTSTR, L"undefine", RTSTR, replacement.command, RTNONE);
    if (echoRead)
        acedSetVar(L"CMDECHO", &echo);
    AcEdCommandStack* stack = acedRegCmds;
    for (const Replacement& replacement : kReplacements) {
        int flags = 0;
        void (*function)() = nullptr;
        if (stack && CVQStartArx_Fun::FindCommand(replacement.tool, flags, function))
            stack->addCommand(L"OwnCommand", replacement.command, replacement.command, flags, function, nullptr, -1);
    }
}

void DataBaseToolBody()
{
    const CString tool = VqMfc::Fun::GetSysDataPath() +
                         (CProjectVar::GetRunMode() == 4 ? L"\\sys17\\VqDataBaseTool17.exe" : L"\\sys17\\VqDataBaseTool.exe");
    CString database;
    CConnectManager::Instance()->GetFilePath(database, 0);
    // The tool takes the path as one argument: its blanks travel as "#*#".
    database.Replace(L" ", L"#*#");
    ShellExecuteW(nullptr, L"open", tool, database, nullptr, SW_SHOWNORMAL);
}

void RegInfoBody()
{
    RunModuleDialog<CDlgTestRegInfo>();
}

void QdDeCustomizeBody()
{
    if (CAccessProject_ProjectInfoTable::GetProjectQDMode() == 0)
        UIFunction::VQMessageBox(L"定额模式暂不支持导入!", CString());
}

void DeleteKcEntityBody()
{
    CAccessProject_KcEntityTable::DeleteAllKcEntity();
}

void LayerColorBody()
{
    SL_UIFunction::ShowChangeGjColorDlg();
}

void Style3DBody()
{
    VqCls::cad::CDocLock lock;
    RunModuleDialog<CDialog_gj_showstyle>();
}

void InputCommandBody()
{
    CModuleResources resources;
    ReleaseInputCommandDialog();
    g_pInputCommand = MV_NEW(CDialog_InputCommand, nullptr);
    g_pInputCommand->Create(IDD_DIALOG_INPUTCOMMAND, nullptr);
    CRect rect;
    g_pInputCommand->GetWindowRect(&rect);
    g_pInputCommand->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), 0);
    g_pInputCommand->ShowWindow(SW_SHOW);
}

void ReleaseInputCommandDialog()
{
    if (!g_pInputCommand)
        return;
    if (::IsWindow(g_pInputCommand->GetSafeHwnd()))
        g_pInputCommand->DestroyWindow();
    MvDelete(g_pInputCommand);
}

namespace {

constexpr const wchar_t* kGridLayers[] = {L"VQ_轴网", L"VQ_轴网dim", L"VQ_轴网Aid"};
// Negated at use: the drawings move by (2329652, -346828, 0).
const AcGeVector3d kMoveOffset(-2329652.0, 346828.0, 0.0);

void UnlockGridLayers(AcDbDatabase* db)
{
    AcDbLayerTable* table = nullptr;
    if (!db || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return;
    for (const wchar_t* name : kGridLayers) {
        AcDbLayerTableRecord* layer = nullptr;
        if (table->has(name) && table->getAt(name, layer, AcDb::kForWrite) == Acad::eOk) {
            layer->setIsLocked(false);
            layer->close();
        }
    }
    table->close();
}

void MoveDrawing(AcDbDatabase* db)
{
    UnlockGridLayers(db);
    if (!db)
        return;
    AcDbBlockTable* blocks = nullptr;
    const Acad::ErrorStatus status = db->getBlockTable(blocks, AcDb::kForRead);
    if (status != Acad::eOk) {
        CString text;
        text.Format(L"%s %d", L"Error getting BlockTable of DWG", static_cast<int>(status));
        SL_UIFunction::sendErrorMsg(text, 1000);
        return;
    }
    AcDbBlockTableRecord* model = nullptr;
    const Acad::ErrorStatus modelStatus = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blocks->close();
    if (modelStatus != Acad::eOk) {
        SL_UIFunction::sendErrorMsg(L"Error getting model space of DWG", 1000);
        return;
    }
    AcDbBlockTableRecordIterator* iterator = nullptr;
    if (model->newIterator(iterator, true, true) != Acad::eOk || !iterator) {
        SL_UIFunction::sendErrorMsg(L"Error iterating model space of DWG", 1000);
        model->close();
        return;
    }
    CVQMemoryManager::AddMemoryInfo(iterator, __FILE__, __LINE__);
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(-kMoveOffset.x, -kMoveOffset.y, -kMoveOffset.z));
    for (; !iterator->done(); iterator->step(true, true)) {
        AcDbObjectId id;
        AcDbEntity* entity = nullptr;
        if (iterator->getEntityId(id) != Acad::eOk || id.isNull() || id.isErased() ||
            acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
            continue;
        entity->transformBy(move);
        entity->close();
    }
    model->close();
    MvDelete(iterator);
}

} // namespace

void MoveAllDwg()
{
    const CVqDisReactorCtrl quiet;
    CUIntArray floors;
    CAccessProject_FloorTable::GetFloorIdAry(floors);
    for (INT_PTR i = 0; i < floors.GetSize(); ++i) {
        CFloorDataBaseInfo* info = nullptr;
        CLogicDwg_Control::Instance()->GetDWGFileDataBase_FloorID(static_cast<int>(floors[i]), info);
        if (!info)
            continue;
        MoveDrawing(info->database);
        info->SetNeedSave();
        MvDelete(info);
    }
}
