#include "dialogs/Dialog_OwnCommand.h"

#include "core/GlobalConst.h"
#include "core/UIControl_Function.h"
#include "panels/Dialog_Drawer_Property.h"
#include "panels/Morvane_Control.h"
#include "resources/DialogLayout.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqMfcFun.h"
#include "maker/context/GridFaceManager.h"
#include "maker/context/ProjectVar.h"
#include "maker/context/VQDrawBarInfoTable.h"
#include "maker/context/VQUI_Context.h"
#include "maker/soft/VQStartArx_Fun.h"
#include "maker/ui/UIFunction.h"

#include <cwchar>

namespace {

using DrawerField = CVQDrawBarInfoTable::CFieldInfo;

// Menu entries never listed: commands that need no alias here.
constexpr const wchar_t* kExcludedEntries[] = {
    L"打印",         L"退出",     L"实时",     L"上一点",     L"当前",     L"动态",     L"比例",
    L"中心点",       L"放大",     L"缩小",     L"实时",       L"定点",     L"鸟瞰视图", L"三维动态观察",
    L"三维距离测量", L"查询面积", L"分解",     L"复制",       L"移动",     L"打断",     L"CAD工具条",
    L"捕捉设置",     L"系统选项", L"在线升级", L"连线俱乐部", L"公司网站",
};
// The further entries of run mode 4.
constexpr const wchar_t* kExcludedEntriesMode4[] = {
    L"图片导入", L"软件下载", L"视频下载", L"建议反馈", L"企鹅在线", L"更多服务通道",
};
constexpr int kRunModeMoreExclusions = 4;
constexpr int kSkippedSubType = 301;
constexpr int kGroupComboWidth = 80;
constexpr int kMenuComboWidth = 180;
constexpr int kComboHeight = 20;
constexpr const wchar_t* kAxisMenu = L"轴网";

void Message(const CString& text)
{
    UIFunction::VQMessageBox(text, CString(), 0, nullptr);
}

int CodeOf(const CGJTypeRule& rule)
{
    return static_cast<int>(std::wcstol(rule.GetTypeCode().GetString(), nullptr, 10));
}

mvplatform::DialogTemplate Template()
{
    mvplatform::DialogTemplate dialog;
    dialog.title = L"自定义快捷键";
    dialog.rect = PixelRect(0, 0, 440, 420);
    const DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL;
    dialog.controls.push_back(MakeDialogControl(IDC_COMBO_OWNCOMMAND_MENU, L"ComboBox", L"", list,
                                                PixelRect(12, 12, kMenuComboWidth, 200)));
    dialog.controls.push_back(MakeDialogControl(IDC_COMBO_OWNCOMMAND_GROUP, L"ComboBox", L"", list,
                                                PixelRect(98, 12, 110, 200)));
    dialog.controls.push_back(MakeDialogControl(IDC_COMBO_OWNCOMMAND_TYPE, L"ComboBox", L"", list,
                                                PixelRect(214, 12, 130, 200)));
    dialog.controls.push_back(
        MakeDialogControl(IDCANCEL, L"Button", L"关闭", BS_PUSHBUTTON, PixelRect(346, 380, 80, 26)));
    return dialog;
}

// The grid lies below the combos, above the close button.
const RECT kGridRect = PixelRect(12, 44, 414, 326);

} // namespace

CDialog_OwnCommand::CDialog_OwnCommand(CWnd* parent)
    : CDialog(RegisteredDialogTemplate<Template>(IDD_DIALOG_OWNCOMMAND), parent)
{
    const int runMode = CProjectVar::GetRunMode();
    for (const wchar_t* entry : kExcludedEntries)
        m_ExcludedEntries.Add(entry);
    if (runMode == kRunModeMoreExclusions)
        for (const wchar_t* entry : kExcludedEntriesMode4)
            m_ExcludedEntries.Add(entry);
    m_TypeRules.LoadXML(L"GJTypeTree", 2);
    m_pDataSet = MvNewAt<COwnCommandDataSet>("dialog_owncommand", __LINE__);
}

CDialog_OwnCommand::~CDialog_OwnCommand()
{
    ReleaseDataSet();
}

bool CDialog_OwnCommand::IsExcludedEntry(const CString& caption, int runMode)
{
    for (const wchar_t* entry : kExcludedEntries)
        if (caption == entry)
            return true;
    if (runMode == kRunModeMoreExclusions)
        for (const wchar_t* entry : kExcludedEntriesMode4)
            if (caption == entry)
                return true;
    return false;
}

std::vector<CString> CDialog_OwnCommand::GroupTypeNames(const std::vector<CGJTypeRule>& rules)
{
    std::vector<CString> names;
    for (const CGJTypeRule& rule : rules)
        if (CodeOf(rule) % 100 == 0)
            names.push_back(rule.GetTypeName());
    return names;
}

std::vector<CString> CDialog_OwnCommand::SubTypeNames(const std::vector<CGJTypeRule>& rules,
                                                      const CString& group)
{
    std::vector<CString> names;
    size_t i = 0;
    while (i < rules.size() && rules[i].GetTypeName() != group)
        ++i;
    if (i == rules.size())
        return names;
    const int groupCode = CodeOf(rules[i]);
    for (++i; i < rules.size(); ++i) {
        const int code = CodeOf(rules[i]);
        if (code / 100 * 100 != groupCode)
            break;
        if (code != kSkippedSubType)
            names.push_back(rules[i].GetTypeName());
    }
    return names;
}

BOOL CDialog_OwnCommand::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_MenuCombo.SubclassDlgItem(IDC_COMBO_OWNCOMMAND_MENU, this);
    m_GroupCombo.SubclassDlgItem(IDC_COMBO_OWNCOMMAND_GROUP, this);
    m_TypeCombo.SubclassDlgItem(IDC_COMBO_OWNCOMMAND_TYPE, this);
    m_Grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, kGridRect, this, IDC_GRID_OWNCOMMAND);
    ShowTypeCombos(false);
    CString reason;
    m_bAliasesReadable = CVQStartArx_Fun::CheckOwnCommandFile(reason) != 0;
    if (!m_bAliasesReadable)
        Message(reason);
    CUIControl_Function::DoQoOwnCommond(m_CADMenu.GetCADMenuTreeNode());
    FillMenuList();
    if (!m_Grid.LoadLayout(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::OwnCommandDlg))) {
        m_Grid.AddColumn(g_strOwnCommandName, L"命令名称", 110, false);
        m_Grid.AddColumn(g_strOwnCommandCommand, L"命令", 200, false);
        m_Grid.AddColumn(g_strOwnCommandOwnCommand, L"快捷键", 80, true);
    }
    if (m_MenuCombo.GetCount() > 0) {
        m_MenuCombo.SetCurSel(0);
        OnSelchangeMenu();
    }
    return TRUE;
}

void CDialog_OwnCommand::FillMenuList()
{
    for (CAnalyseCADMenu::CCADMenuTreeNode* node = m_CADMenu.GetCADMenuTreeNode();
         node && !node->name.IsEmpty(); node = node->next) {
        if (node->type != 0) {
            Message(L"菜单项:" + node->name + L",装载出错!");
            continue;
        }
        m_MenuCombo.AddString(node->name);
        if (node->name == kAxisMenu)
            m_MenuCombo.AddString(kDrawerEntry);
    }
}

void CDialog_OwnCommand::ShowTypeCombos(bool show)
{
    m_GroupCombo.ShowWindow(show ? SW_SHOW : SW_HIDE);
    m_TypeCombo.ShowWindow(show ? SW_SHOW : SW_HIDE);
    CRect rect;
    m_MenuCombo.GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_MenuCombo.MoveWindow(rect.left, rect.top, show ? kGroupComboWidth : kMenuComboWidth, kComboHeight);
}

CString CDialog_OwnCommand::StoredAlias(const CString& command) const
{
    CString alias;
    if (m_bAliasesReadable)
        VqMfc::Fun::ReadIniFileInfo(L"OwnCommand", command, alias, CVQStartArx_Fun::GetOwnCommandFilePath());
    return alias;
}

void CDialog_OwnCommand::OnSelchangeMenu()
{
    const int selected = m_MenuCombo.GetCurSel();
    if (selected < 0)
        return;
    CString menu;
    m_MenuCombo.GetLBText(selected, menu);
    if (menu == kDrawerEntry) {
        ShowTypeCombos(true);
        m_GroupCombo.ResetContent();
        for (const CString& name : GroupTypeNames(m_TypeRules.GetObjectArray()))
            m_GroupCombo.AddString(name);
        if (m_GroupCombo.GetCount() == 0) {
            Message(L"构件类型规则GJTypeTree无法读取!");
            return;
        }
        m_GroupCombo.SetCurSel(0);
        OnSelchangeGroup();
        return;
    }
    ShowTypeCombos(false);
    FillGridFromMenu(menu);
}

void CDialog_OwnCommand::FillGridFromMenu(const CString& menu)
{
    CAnalyseCADMenu::CCADMenuTreeNode* found = nullptr;
    for (CAnalyseCADMenu::CCADMenuTreeNode* node = m_CADMenu.GetCADMenuTreeNode();
         node && !node->name.IsEmpty(); node = node->next) {
        if (node->name == menu) {
            found = node;
            break;
        }
    }
    if (!found || !found->child) {
        Message(L"菜单项:" + menu + L"!");
        return;
    }
    const int runMode = CProjectVar::GetRunMode();
    m_Grid.SetDataSet(nullptr);
    m_pDataSet->DeleteAllRows();
    for (CAnalyseCADMenu::CCADMenuTreeNode* item = found->child; item && !item->name.IsEmpty();
         item = item->next) {
        if (item->type != 1) {
            Message(L"菜单项:" + item->name + L",装载出错!");
            continue;
        }
        if (!IsExcludedEntry(item->name, runMode))
            m_pDataSet->AppendRow(1, item->name, item->command, StoredAlias(item->command));
    }
    m_Grid.SetDataSet(m_pDataSet);
}

void CDialog_OwnCommand::OnSelchangeGroup()
{
    const int selected = m_GroupCombo.GetCurSel();
    if (selected < 0)
        return;
    CString group;
    m_GroupCombo.GetLBText(selected, group);
    m_TypeCombo.ResetContent();
    for (const CString& name : SubTypeNames(m_TypeRules.GetObjectArray(), group))
        m_TypeCombo.AddString(name);
    if (m_TypeCombo.GetCount() == 0)
        return;
    m_TypeCombo.SetCurSel(0);
    OnSelchangeType();
}

void CDialog_OwnCommand::OnSelchangeType()
{
    const int selected = m_TypeCombo.GetCurSel();
    if (selected < 0)
        return;
    CString type;
    m_TypeCombo.GetLBText(selected, type);
    FillGridFromDrawer(type);
}

void CDialog_OwnCommand::FillGridFromDrawer(const CString& type)
{
    int code = -1;
    for (const CGJTypeRule& rule : m_TypeRules.GetObjectArray()) {
        if (rule.GetTypeName() == type) {
            code = CodeOf(rule);
            break;
        }
    }
    const int folderType = CVQUI_Context::TransSpec_ComType(code);
    CMorvane_Control* bar = GetDrawerDockBar();
    const NDataModelDataSet* drawer = bar ? bar->GetDrawerDialog().GetDrawBarDataSet() : nullptr;
    if (UIFunction::FindInt_DataSet(drawer, DrawerField::id, folderType * 100) < 0) {
        Message(L"抽屉菜单查找出错!");
        return;
    }
    m_Grid.SetDataSet(nullptr);
    m_pDataSet->DeleteAllRows();
    const auto append = [this, drawer](int row) {
        const CString command = drawer->GetAsString(DrawerField::command, row);
        m_pDataSet->AppendRow(0, drawer->GetAsString(DrawerField::name, row), command, StoredAlias(command));
    };
    // An item's pop-up entries stand behind it and do not end the folder's items.
    for (int row : CDialog_Drawer_Property::GetFolderItemRows(*drawer, folderType)) {
        if (drawer->GetAsString(DrawerField::name, row).IsEmpty())
            continue;
        if (!drawer->GetAsString(DrawerField::command, row).IsEmpty()) {
            append(row);
            continue;
        }
        const int entriesId = drawer->GetAsInteger(DrawerField::id, row) * 100;
        const int first = UIFunction::FindInt_DataSet(drawer, DrawerField::id, entriesId);
        if (first < 0) {
            Message(L"抽屉菜单查找出错!");
            continue;
        }
        for (int entry = first; entry <= drawer->GetRowCount() &&
                                drawer->GetAsInteger(DrawerField::id, entry) / 100 * 100 == entriesId;
             ++entry)
            append(entry);
    }
    m_Grid.SetDataSet(m_pDataSet);
}

BOOL CDialog_OwnCommand::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE) {
        switch (LOWORD(wParam)) {
        case IDC_COMBO_OWNCOMMAND_MENU:
            OnSelchangeMenu();
            return TRUE;
        case IDC_COMBO_OWNCOMMAND_GROUP:
            OnSelchangeGroup();
            return TRUE;
        case IDC_COMBO_OWNCOMMAND_TYPE:
            OnSelchangeType();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CDialog_OwnCommand::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header || header->hwndFrom != m_Grid.GetSafeHwnd())
        return CDialog::OnNotify(wParam, lParam, result);
    const auto* notify = reinterpret_cast<const CGridNotify*>(lParam);
    if (header->code == CGridCtrl::kBeginEdit)
        *result = OnBeginEdit(notify->column);
    else if (header->code == CGridCtrl::kEndEdit)
        *result = OnEndEdit(notify->row);
    else
        return CDialog::OnNotify(wParam, lParam, result);
    return TRUE;
}

LRESULT CDialog_OwnCommand::OnBeginEdit(int column)
{
    // The caption and the command are refused cell by cell: the alias column stays editable.
    m_Grid.Invalidate(TRUE);
    return column == 0 || column == 1 ? CGridCtrl::kResultReject : 0;
}

LRESULT CDialog_OwnCommand::OnEndEdit(int row)
{
    if (!m_pDataSet || row < 0 || row + 1 > m_pDataSet->GetRowCount())
        return 0;
    const CString command = m_pDataSet->GetAsString(g_strOwnCommandCommand, row + 1);
    const CString alias = CString(m_Grid.GetEditText()).Trim();
    // An alias left as it was is no new registration.
    if (alias == m_pDataSet->GetAsString(g_strOwnCommandOwnCommand, row + 1))
        return CGridCtrl::kResultReject;
    if (CVQStartArx_Fun::RegOwnCommand(command, alias) == 0)
        return CGridCtrl::kResultReject;
    m_Grid.SetEditText(alias);
    if (CMorvane_Control* bar = GetDrawerDockBar())
        bar->GetDrawerDialog().SetOwnCommand(command, alias);
    return 0;
}

void CDialog_OwnCommand::ReleaseDataSet()
{
    if (!m_pDataSet)
        return;
    if (::IsWindow(m_Grid.GetSafeHwnd()))
        m_Grid.SetDataSet(nullptr);
    MvDelete(m_pDataSet);
}

void CDialog_OwnCommand::OnCancel()
{
    ReleaseDataSet();
    CDialog::OnCancel();
}
