#include "dialogs/ToolsCommand.h"

#include "dialogs/Dialog_ShowGJ.h"
#include "panels/ShowGJBar_Control.h"

#include "arx/AcApDocManager.h"
#include "arx/AcadApp.h"
#include "arx/Aced.h"
#include "maker/base/VqConfig.h"
#include "maker/cad/DocLock.h"
#include "maker/ui/SL_UIFunction.h"
#include "win32/WinUser.h"

#include <algorithm>
#include <iterator>

namespace {

// Captions are the buttons' tooltips in the string table under the same ids.
const CToolsCommand::CommandRow kCommandRows[] = {
    {32509, L"工程计算", L"VQ_GCL_GCLJS_F", 1},
    {32510, L"平面尺寸标注", L"VQGLC_CCBZ", 1},
    {32568, L"镜像对象", L"TOOL_MIRROR", 0},
    {32575, L"复制对象", L"copy", 0},
    {32577, L"构件属性定义", L"VQ_ComponentSXDY", 1},
    {32578, L"构件名称更换", L"GJOP_CHANGEMC", 1},
    {32592, L"构件调整高度", L"GJOP_ADJUSTBG", 1},
    {32780, L"移动对象", L"Move", 0},
    {32797, L"构件搜索", L"VQ_SEARCHGJ", 1},
    {32799, L"计算模型合法性检查", L"WQjsmxhfxjc", 1},
    {32804, L"编辑其它项目", L"BJQTXM", 1},
    {32806, L"查看本层建筑面积", L"CMD_LX_CALBA", 1},
    {32808, L"查询面积", L"AREA", 0},
    {32921, L"新建", L"VQNEWPROJECT", 1},
    {32922, L"打开", L"VQOPENPROJECT", 1},
    {32923, L"保存", L"VQSAVEPROJECT", 1},
    {32925, L"预览计算书", L"GridReport", 1},
    {32928, L"前进", L"redo", 1},
    {32932, L"浮动显示开关", L"FDXSKG", 1},
    {32934, L"Korvel-CAD界面切换", L"VQ_ZRCADJM", 1},
    {32936, L"构件延伸", L"VQgjys", 1},
    {32937, L"构件闭合", L"VQgjbh", 1},
    {32938, L"格式刷", L"GJOP_COPYFORMAT", 1},
    {32939, L"构件参照布置", L"GJOP_SETREF", 1},
    {32940, L"柱梁墙对齐", L"GJOP_ALIGNZLQ", 1},
    {32941, L"构件随板调整高度", L"GJOP_SBTG", 1},
    {32943, L"区域构件随板调整高度", L"GJOP_SBTG_AREA", 1},
    {32944, L"区域构件整理", L"GJOP_AREARECTIFY", 1},
    {32945, L"追踪计算结果", L"WQzzjsjg", 1},
    {32957, L"三维距离测量", L"di", 1},
    {32969, L"块复制", L"QIUCKCOPY", 1},
    {32974, L"构件伸缩", L"gjop_flex", 1},
    {32975, L"计算模型合法性检查", L"HFXJC", 1},
    {32976, L"钢筋算量切换", L"VQ_ZRSL_GJJM", 1},
    {32977, L"编号追踪", L"VQReSetUI_SelComponent", 1},
    {32978, L"梁标注显示控制", L"VQLiang_JZBZCtrl", 1},
    {32979, L"在两点之间打断选定的对象", L"BREAK", 1},
    {32980, L"钢筋向导法", L"VQ_GANJIN_XDF", 1},
    {32981, L"编辑零星钢筋", L"BJQTXM", 1},
    {32982, L"构件刷新", L"REFRESH", 1},
    {32983, L"编制说明", L"VQGCBZSM", 1},
    {32984, L"旋转图纸", L"ShowControl_XZTZ", 1},
    {32985, L"标高察看", L"DOGJOP_VIEWBG", 1},
    {33917, L"全平面显示", L"GCL_PMXS", 1},
    {33918, L"实时平移", L"Pan", 0},
    {33919, L"实时缩放", L"zoom", 0},
    {33920, L"窗口缩放", L"zoom w", 0},
    {33922, L"楼层复制", L"VQLCFZ", 1},
    {33923, L"工程设置", L"VQ_Project_OptionTab", 1},
    {34112, L"打开指定图层", L"VQSHOW_DKZDC", 1},
    {34113, L"构件显示控制", L"VQgjxskz", 1},
    {34114, L"隐藏指定图层", L"VQSHOW_YCZDC", 1},
    {34115, L"本层三维显示", L"GCL_BCSWXS", 1},
    {34116, L"区域三维显示", L"GCL_QYSWXS", 1},
    {34117, L"三维动态观察", L"3DORBIT", 1},
    {34120, L"单构件查量", L"VQ_SimCom_ShowResult", 1},
};

void RegisterResources()
{
    static const bool registered = [] {
        for (const CToolsCommand::CommandRow& row : kCommandRows)
            mvplatform::RegisterStringResource(row.id, row.caption);
        mvplatform::RegisterStringResource(CToolsCommand::ID_UNDO, L"后退");
        mvplatform::RegisterStringResource(CToolsCommand::ID_DELETE_COMPONENT, L"构件删除");
        mvplatform::RegisterStringResource(CToolsCommand::ID_SET_SHOW_MODE, L"设置显示模式");
        mvplatform::RegisterStringResource(CToolsCommand::ID_CLEAR_OFFSET, L"清除偏移设置");
        mvplatform::MenuTemplateItem popup;
        popup.flags = MF_POPUP;
        popup.text = L"显示模式";
        for (const auto& [id, text] : {std::pair<UINT, const wchar_t*>{CToolsCommand::ID_SHOW_CURRENT, L"显示当前构件"},
                                       {CToolsCommand::ID_SHOW_RELATED, L"显示相关构件"},
                                       {CToolsCommand::ID_SHOW_ALL, L"显示所有构件"}}) {
            mvplatform::MenuTemplateItem entry;
            entry.id = id;
            entry.text = text;
            popup.items.push_back(entry);
        }
        mvplatform::RegisterMenuTemplate(CToolsCommand::IDR_MENU_SHOW_MODE, {popup});
        return true;
    }();
    (void)registered;
}

void RunMode(int mode)
{
    CDialog_ShowGJ* tree = GetShowGJTreeInUse();
    if (!tree)
        return;
    if (mode == 0)
        tree->ShowCurComType();
    else if (mode == 1)
        tree->ShowRelateComType();
    else if (mode == 2)
        tree->ShowAllComType();
}

void FocusDrawing()
{
    SL_UIFunction::ActiveCADDocument();
    if (AcApDocument* document = acDocManager ? acDocManager->curDocument() : nullptr)
        acDocManager->activateDocument(document, false);
}

} // namespace

const CToolsCommand::CommandRow* CToolsCommand::FindCommandRow(UINT id)
{
    const auto it = std::find_if(std::begin(kCommandRows), std::end(kCommandRows),
                                 [&](const CommandRow& row) { return row.id == id; });
    return it == std::end(kCommandRows) ? nullptr : &*it;
}

CToolsCommand::CToolsCommand() : m_nShowGJMode(VqConfig::Instance()->GetValueI(L"SoftInfo", L"ShowGJMode", 0))
{
    RegisterResources();
}

void CToolsCommand::SaveShowGJMode() const
{
    VqConfig::Instance()->SetValueI(L"SoftInfo", L"ShowGJMode", m_nShowGJMode, TRUE);
}

void CToolsCommand::ReFreshShowGJ()
{
    if (m_nShowGJMode == 0 || m_nShowGJMode == 1)
        RunMode(m_nShowGJMode);
}

void CToolsCommand::ApplyShowGJMode(int mode)
{
    {
        const VqCls::cad::CDocLock lock;
        m_nShowGJMode = mode;
        RunMode(mode);
    }
    SaveShowGJMode();
}

void CToolsCommand::OnSetShowMode()
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_MENU_SHOW_MODE))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    const UINT modes[] = {ID_SHOW_CURRENT, ID_SHOW_RELATED, ID_SHOW_ALL};
    for (int i = 0; i < 3; ++i)
        popup->CheckMenuItem(modes[i], MF_BYCOMMAND | (i == m_nShowGJMode ? MF_CHECKED : MF_UNCHECKED));
    POINT cursor{0, 0};
    ::GetCursorPos(&cursor);
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    ::ShowCursor(TRUE);
    popup->TrackPopupMenu(0, cursor.x, cursor.y, this);
}

void CToolsCommand::Undo()
{
    AcApDocument* document = acDocManager ? acDocManager->curDocument() : nullptr;
    if (!document)
        return;
    const VqCls::cad::CDocLock lock(document);
    acDocManager->sendStringToExecute(document, L"_u\n", true, false, true);
    SL_UIFunction::ActiveCADDocument();
    acedUpdateDisplay();
}

BOOL CToolsCommand::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (const CommandRow* row = FindCommandRow(id)) {
        SL_UIFunction::sendCmdLine(row->command, row->flag);
        return TRUE;
    }
    switch (id) {
    case ID_UNDO:
        Undo();
        return TRUE;
    case ID_DELETE_COMPONENT:
        FocusDrawing();
        SL_UIFunction::sendCmdLine(L"GJOP_DELETE", 1);
        return TRUE;
    case ID_SET_SHOW_MODE:
        OnSetShowMode();
        return TRUE;
    case ID_SHOW_CURRENT:
        ApplyShowGJMode(0);
        return TRUE;
    case ID_SHOW_RELATED:
        ApplyShowGJMode(1);
        return TRUE;
    case ID_SHOW_ALL:
        ApplyShowGJMode(2);
        return TRUE;
    case ID_CLEAR_OFFSET:
        return TRUE;
    default:
        return CWnd::OnCommand(wParam, lParam);
    }
}
