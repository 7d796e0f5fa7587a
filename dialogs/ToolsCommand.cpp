#include "dialogs/ToolsCommand.h"

#include "dialogs/Dialog_ShowGJ.h"
#include "panels/ShowGJBar_Control.h"

#include "arx/AcApDocManager.h"
#include "arx/AcadApp.h"
#include "arx/AcadMenuGroups.h"
#include "arx/Aced.h"
#include "maker/base/VqConfig.h"
#include "maker/base/VqMfcFun.h"
#include "maker/soft/SoftShowTextInfoOpr.h"
#include "maker/cad/DocLock.h"
#include "maker/ui/SL_UIFunction.h"
#include "win32/WinUser.h"

#include <algorithm>
#include <initializer_list>
#include <vector>
#include <iterator>

namespace {

// Captions are the buttons' tooltips in the string table under the same ids. The host's own commands
// (redo, di, BREAK and 3DORBIT among them) go as plain commands, not as the program's.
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
    {32928, L"前进", L"redo", 0},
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
    {32957, L"三维距离测量", L"di", 0},
    {32969, L"块复制", L"QIUCKCOPY", 1},
    {32974, L"构件伸缩", L"gjop_flex", 1},
    {32975, L"计算模型合法性检查", L"HFXJC", 1},
    {32976, L"钢筋算量切换", L"VQ_ZRSL_GJJM", 1},
    {32977, L"编号追踪", L"VQReSetUI_SelComponent", 1},
    {32978, L"梁标注显示控制", L"VQLiang_JZBZCtrl", 1},
    {32979, L"在两点之间打断选定的对象", L"BREAK", 0},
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
    {34117, L"三维动态观察", L"3DORBIT", 0},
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

struct ButtonBitmap
{
    const wchar_t* button;
    const wchar_t* file;
};

struct ToolbarBitmaps
{
    const wchar_t* toolbar;
    const wchar_t* set;
    std::vector<ButtonBitmap> buttons;
};

// "后退" is undo and "前进" redo: each gets its own picture (houtui back, qianjin forward).
const std::vector<ToolbarBitmaps>& AllToolbarBitmaps()
{
    static const std::vector<ToolbarBitmaps> bars = {
        {L"常用", L"use",
         {{L"楼层复制", L"louceng"}, {L"后退", L"houtui"}, {L"前进", L"qianjin"}, {L"保存", L"baocun"},
          {L"CAD界面", L"cad"}, {L"钢筋界面", L"gangjinjiemian"}, {L"算量界面", L"hunningtu"},
          {L"钢筋向导法", L"gangjingoujian"}}},
        {L"显示控制", L"showctrl",
         {{L"构件显示控制", L"xianshikongzhi"}, {L"打开指定图层", L"dakaizhidingtuceng"},
          {L"隐藏指定图层", L"dakaiyincangtuceng"}, {L"梁标注显示控制", L"liangbiaozhuxianshikongzhi"},
          {L"本层三维显示", L"bencengsanweixianshi"}, {L"区域三维显示", L"quyusanwei"},
          {L"三维动态观察", L"sanweidongtai"}, {L"全平面显示", L"quanpinxianshi"}, {L"旋转图纸", L"xuanzhuantuzhi"}}},
        {L"构件编辑", L"vqedit",
         {{L"构件名称更换", L"goujianmingchenggenghuan"}, {L"格式刷", L"geshishua"}, {L"构件删除", L"shanchu"},
          {L"块复制", L"kuaifuzhi"}, {L"构件调整高度", L"gaodutiaozheng"}, {L"查改标高", L"chagaibiaogao"},
          {L"构件随板调整高度", L"suibantiaogao"}, {L"区域构件随板调整高度", L"quyusuibantiaogao"},
          {L"柱梁墙对齐", L"duiqi"}, {L"区域构件整理", L"quyugoujianzhengli"}, {L"构件刷新", L"shuaxin"}}},
        {L"工程量", L"vqgcl",
         {{L"构件搜索", L"sousuo"}, {L"合法性检查", L"hefaxingjiancha"}, {L"单构件查量", L"chaliang"},
          {L"钢筋量计算", L"gongchengjisuan"}, {L"工程量计算", L"gongchengjisuan"}, {L"编辑零星钢筋", L"bianjixiangmu"},
          {L"编辑其它项目", L"bianjixiangmu"}, {L"三维距离测量", L"sanweijuliceliang"},
          {L"平面尺寸标注", L"pingmianchicunbiaozhu"}, {L"转化梁原位标注信息", L"zhuanhualiangyuanweibiaozhuxinxi"}}},
        {L"CAD常用编辑", L"caduse",
         {{L"复制对象", L"caduse_fuzhi"}, {L"镜像对象", L"caduse_jingxiang"}, {L"移动对象", L"caduse_yidong"},
          {L"构件闭合", L"caduse_goujianbihe"}, {L"构件延伸", L"caduse_yanshen"}, {L"构件伸缩", L"caduse_shenshuo"},
          {L"构件打断", L"caduse_daduan"}, {L"编号追踪", L"caduse_goujiandingwei"}}},
        {L"VQ常用编辑", L"edittool",
         {{L"线性构件打断", L"线性构件打断"}, {L"线性构件拉通", L"线性构件拉通"}, {L"面域构件分割", L"面域构件分割"},
          {L"面域构件合并", L"面域构件合并"}, {L"线性构件偏移", L"线性构件偏移"}, {L"线性构件偏向", L"线性构件偏向"},
          {L"线性构件变斜", L"线性构件变斜"}, {L"面域构件变斜", L"面域构件变斜"}}},
    };
    return bars;
}

CString BitmapPath(const wchar_t* set, const wchar_t* file)
{
    return VqMfc::Fun::GetSysDataPath() + L"\\menu\\bmp\\" + set + L"\\" + file + L".bmp";
}

IAcadMenuGroup* FindGroup(const wchar_t* first, const wchar_t* second)
{
    IAcadApplication* application = acedGetAcadApplication();
    for (int i = 0; application && i < application->MenuGroupCount(); ++i) {
        IAcadMenuGroup* group = application->MenuGroup(i);
        if (group->Name().CompareNoCase(first) == 0 || (second && group->Name().CompareNoCase(second) == 0))
            return group;
    }
    return nullptr;
}

template <typename Visit> void ForEachToolbar(const CString& name, Visit visit)
{
    IAcadMenuGroup* group = FindGroup(L"KORVEL_SL", L"KORVEL_GJ");
    for (int i = 0; group && i < group->ToolbarCount(); ++i)
        if (IAcadToolbar* toolbar = group->Toolbar(i); toolbar->Name().CompareNoCase(name) == 0)
            visit(*toolbar);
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

void CToolsCommand::SetToolBarButtonBitmap(const CString& toolbar, const CString& button, const CString& bitmap)
{
    ForEachToolbar(toolbar, [&](IAcadToolbar& bar) {
        for (int i = 0; i < bar.Count(); ++i)
            if (IAcadToolbarItem* item = bar.Item(i); item->Name().CompareNoCase(button) == 0) {
                item->SetBitmaps(bitmap, bitmap);
                return;
            }
    });
}

void CToolsCommand::SetToolBarVisible(const CString& toolbar, int show)
{
    ForEachToolbar(toolbar, [&](IAcadToolbar& bar) { bar.SetVisible(show == 1); });
}

void CToolsCommand::GetToolBarVisible(const CString& toolbar, int& visible)
{
    ForEachToolbar(toolbar, [&](IAcadToolbar& bar) { visible = bar.Visible() ? 1 : 0; });
}

void CToolsCommand::SetAllToolBarBmp()
{
    for (const ToolbarBitmaps& bar : AllToolbarBitmaps())
        for (const ButtonBitmap& button : bar.buttons)
            SetToolBarButtonBitmap(bar.toolbar, button.button, BitmapPath(bar.set, button.file));
}

void CToolsCommand::SetCadCmdBarBmp_GJ()
{
    for (const ButtonBitmap& button : std::initializer_list<ButtonBitmap>{
             {L"复制对象", L"caduse_fuzhi"}, {L"镜像对象", L"caduse_jingxiang"}, {L"移动对象", L"caduse_yidong"},
             {L"构件闭合", L"caduse_goujianbihe"}, {L"构件延伸", L"caduse_yanshen"}, {L"构件伸缩", L"caduse_shenshuo"},
             {L"构件打断", L"caduse_daduan"}, {L"转角设置", L"caduse_zhuanjiao"}})
        SetToolBarButtonBitmap(L"CAD常用编辑", button.button, BitmapPath(L"caduse", button.file));
}

void CToolsCommand::SetCadCmdBarBmp_CAD()
{
    for (const ButtonBitmap& button : std::initializer_list<ButtonBitmap>{
             {L"复制", L"caduse_fuzhi"}, {L"镜像", L"caduse_jingxiang"}, {L"移动", L"caduse_yidong"},
             {L"偏移", L"caduse_offset"}, {L"阵列", L"caduse_array"}, {L"旋转", L"caduse_rotate"},
             {L"编组/解组", L"caduse_group"}})
        SetToolBarButtonBitmap(L"CAD常用编辑", button.button, BitmapPath(L"caduse", button.file));
}

void CToolsCommand::AddCADSwitchToolBar()
{
    IAcadMenuGroup* group = FindGroup(L"ACAD", nullptr);
    if (!group)
        return;
    const CString company = CSoftShowTextInfoOpr::GetSoftInfo(L"CompanyShortName", L"");
    const CString name = company + L"CAD界面切换";
    // A toolbar made at an earlier start is kept rather than doubled.
    for (int i = 0; i < group->ToolbarCount(); ++i)
        if (group->Toolbar(i)->Name().CompareNoCase(name) == 0)
            return;
    IAcadToolbar* toolbar = group->AddToolbar(name);
    const CString buttonName = company + L"-CAD界面切换";
    IAcadToolbarItem* button = toolbar->AddToolbarButton(100, buttonName, buttonName, L"_VQ_ZRCADJM ", false);
    const CString bitmap = VqMfc::Fun::GetSysDataPath() + L"\\menu\\bmp\\use\\korvel.bmp";
    button->SetBitmaps(bitmap, bitmap);
    toolbar->Dock(IAcadToolbar::kDockStatusTop);
}

void SetSwitchButtonBitmaps(CToolsCommand& tools)
{
    const CString menu = VqMfc::Fun::GetSysDataPath() + L"\\menu\\bmp\\";
    tools.SetToolBarButtonBitmap(L"显示控制", L"浮动显示开关",
                                 menu + (tools.m_nFloatingDisplay ? L"showCtrl\\showCtrl_xianshigoujianshuxing.bmp"
                                                                  : L"showCtrl\\showCtrl_xianshigoujianshuxing_de.bmp"));
    tools.SetToolBarButtonBitmap(L"CAD常用编辑", L"编号追踪",
                                 menu + (tools.m_nNumberTracking ? L"caduse\\caduse_goujiandingwei.bmp"
                                                                 : L"caduse\\caduse_goujiandingwei_de.bmp"));
}
