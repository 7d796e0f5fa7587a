/*
 * Imports component properties from another project file according to a table of rules, each
 * naming a source floor, a target floor, component types and a mode. Choosing a source comes
 * first: CheckSourceProject has to accept it before the rule and import buttons are enabled.
 * Adding, changing and deleting rules edits m_rules, and the list box is refilled from it after
 * each change. OnOK runs the rules in one transaction, so either each of them takes effect or none
 * does. Table rows count from 1 and list box rows from 0, hence the conversions between them.
 */
#include "project/Dialog_Import_Property.h"

#include "project/DataSetFloorInfo.h"
#include "project/Dialog_Set_Property.h"
#include "project/ImportRuleText.h"
#include "project/ImportSource.h"
#include "project/OwnedDataSet.h"
#include "project/ProjectUi.h"
#include "resources/DialogLayout.h"

#include "maker/Maker.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/data/Data.h"
#include "maker/project/ExternProject.h"
#include "maker/project/ProjectConnectTransaction.h"
#include "maker/ui/FileDialogEx.h"

#include <cwchar>
#include <initializer_list>

namespace {

using RuleField = CDataSetFloorInfo::CFieldInfo;

// Settings that may differ between the two projects.
const wchar_t* const kFreeSettings[] = {L"楼层管理排序方式", L"自动保存时间", L"轴网的颜色",
                                        L"编制人",           L"编制日期",     L"工程名称"};

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"属性导入";
        // Integer scaling from dialog units: 360 by 250 units become 540 by 406 pixels.
        dialog.rect = RECT{0, 0, 360 * 3 / 2, 250 * 13 / 8};
        auto& c = dialog.controls;
        c.push_back(MakeDialogControl(-1, L"Button", L"选择源工程", BS_GROUPBOX, DialogUnitRect(7, 7, 346, 30)));
        // The path field is disabled, so a path gets into it only through ChooseSourceProject and
        // its check.
        c.push_back(MakeDialogControl(IDC_EDIT_IMPORT_PROPERTY_SOURCE, L"Edit", L"", ES_AUTOHSCROLL | WS_DISABLED,
                                      DialogUnitRect(14, 18, 310, 13)));
        c.push_back(MakeDialogControl(IDC_BUTTON_IMPORT_PROPERTY_CHOOSE, L"Button", L"...", 0,
                                      DialogUnitRect(328, 18, 18, 13)));
        c.push_back(MakeDialogControl(-1, L"Button", L"导入设置", BS_GROUPBOX, DialogUnitRect(7, 42, 346, 176)));
        // The list must not be sorted: a selected list row n is taken as table row n + 1 when a
        // rule is changed or deleted.
        c.push_back(MakeDialogControl(IDC_GRID_IMPORT_PROPERTY, L"ListBox", L"", LBS_NOTIFY | WS_VSCROLL,
                                      DialogUnitRect(14, 53, 332, 140)));
        c.push_back(MakeDialogControl(IDC_BUTTON_IMPORT_PROPERTY_ADD, L"Button", L"添加", 0,
                                      DialogUnitRect(182, 198, 50, 14)));
        c.push_back(MakeDialogControl(IDC_BUTTON_IMPORT_PROPERTY_DELETE, L"Button", L"删除 ", 0,
                                      DialogUnitRect(239, 198, 50, 14)));
        c.push_back(MakeDialogControl(IDC_BUTTON_IMPORT_PROPERTY_MODIFY, L"Button", L"修改", 0,
                                      DialogUnitRect(296, 198, 50, 14)));
        c.push_back(MakeDialogControl(IDOK, L"Button", L"导入", BS_DEFPUSHBUTTON, DialogUnitRect(239, 228, 50, 14)));
        c.push_back(MakeDialogControl(IDCANCEL, L"Button", L"取消", 0, DialogUnitRect(296, 228, 50, 14)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_IMPORT_PROPERTY, dialog);
        return true;
    }();
    (void)registered;
}

// Compares the display name, not the parameter name by which the settings of the two projects are
// matched.
bool IsFreeSetting(const CString& displayName)
{
    for (const wchar_t* name : kFreeSettings) {
        if (displayName == name)
            return true;
    }
    return false;
}

CString FloorDisplayName(const CString& floorId)
{
    // Looks the floor up in the open project. That also serves for source floors, because an
    // accepted source has the same floor ids. Text that is not a number is read as 0.
    return CProjectFloorOpr::GetFloorLCMC(static_cast<int>(std::wcstol(floorId.GetString(), nullptr, 10))) + L"层";
}

// The first compared setting whose value differs, matched by parameter name; a setting the other
// project lacks differs.
CString FirstDifferentSetting(const NDataModelDataSet& own, const NDataModelDataSet& other)
{
    for (int r = 1; r <= own.GetRowCount(); ++r) {
        const CString displayName = own.GetAsString(L"disparmname", r);
        if (IsFreeSetting(displayName))
            continue;
        // The rows may be in a different order in the other project, so each setting is searched
        // for by name. Settings that only the other project has are not looked at.
        const int match = other.FindString(L"parmname", own.GetAsString(L"parmname", r));
        if (match < 0 || other.GetAsString(L"parmvalue", match) != own.GetAsString(L"parmvalue", r))
            return displayName;
    }
    return CString();
}

// Leaves both sets sorted by id, which is why they are not const. Ids 1, 2, 3 against 3, 1, 2
// count as the same floors; 1, 2 against 1, 3 do not.
bool SameFloorIds(NDataModelDataSet& own, NDataModelDataSet& other)
{
    // Equal counts are needed before the row by row comparison, which uses one row number for both
    // sets.
    if (own.GetRowCount() != other.GetRowCount())
        return false;
    for (NDataModelDataSet* set : {&own, &other}) {
        set->ResetSortField();
        set->AddSortField(L"id", 1);
        set->Sort();
    }
    for (int r = 1; r <= own.GetRowCount(); ++r) {
        if (own.GetAsInt64(L"id", r) != other.GetAsInt64(L"id", r))
            return false;
    }
    return true;
}

} // namespace

CDialog_Import_Property::CDialog_Import_Property(CWnd* parent)
    : CDialog((RegisterTemplate(), IDD_DIALOG_IMPORT_PROPERTY), parent), m_rules(std::make_unique<CDataSetFloorInfo>())
{
    CVQMemoryManager::AddMemoryInfo(m_rules.get(), __FILE__, __LINE__);
}

CDialog_Import_Property::~CDialog_Import_Property()
{
    // The memory record is removed while the table still exists; m_rules deletes the table only
    // after this body has run.
    CVQMemoryManager::RemoveMemoryInfo(m_rules.get());
}

BOOL CDialog_Import_Property::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ruleGrid.SubclassDlgItem(IDC_GRID_IMPORT_PROPERTY, this);
    ShowRules();
    m_strFloorList.Empty();
    // The data set may be null, in which case the floor list stays empty.
    COwnedDataSet floors(CProjectFloorOpr::GetSortDataSet());
    if (floors) {
        for (int r = 1; r <= floors->GetRowCount(); ++r)
            m_strFloorList += floors->GetAsString(L"lcmc", r) + L"层\\" + floors->GetAsString(L"id", r) + L";";
    }
    GetDlgItem(IDC_BUTTON_IMPORT_PROPERTY_CHOOSE)->EnableWindow(TRUE);
    // No source has been chosen yet, so rules cannot be edited and the import cannot be started.
    EnableRuleButtons(FALSE);
    return TRUE;
}

// Includes the import button, so that it is available only together with an accepted source.
void CDialog_Import_Property::EnableRuleButtons(BOOL enable)
{
    for (int id : {IDC_BUTTON_IMPORT_PROPERTY_ADD, IDC_BUTTON_IMPORT_PROPERTY_DELETE,
                   IDC_BUTTON_IMPORT_PROPERTY_MODIFY, static_cast<int>(IDOK)})
        GetDlgItem(id)->EnableWindow(enable);
}

BOOL CDialog_Import_Property::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_BUTTON_IMPORT_PROPERTY_CHOOSE:
        ChooseSourceProject();
        return TRUE;
    case IDC_BUTTON_IMPORT_PROPERTY_ADD:
        OnAddRule();
        return TRUE;
    case IDC_BUTTON_IMPORT_PROPERTY_DELETE:
        OnDeleteRule();
        return TRUE;
    case IDC_BUTTON_IMPORT_PROPERTY_MODIFY:
        OnModifyRule();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void CDialog_Import_Property::ChooseSourceProject()
{
    CVQFileDialogEx::FileDialogInfo info;
    info.nType = 1;
    info.strFilter = L"工程文件(*.vqdb)|*.vqdb||";
    info.strDefExt = L".vqdb";
    info.strInitDir = VqMfc::Fun::GetSysDataPath() + L"\\工程库";
    CVQFileDialogEx dialog;
    CString path;
    // Cancelling keeps the source accepted earlier, along with the state of the buttons.
    if (!dialog.GetFilePath(info, path, 1))
        return;
    const CString refusal = CheckSourceProject(path);
    if (!refusal.IsEmpty()) {
        // A refused file never becomes the source, nor stays behind an earlier accepted one.
        m_strSourcePath.Empty();
        SetDlgItemText(IDC_EDIT_IMPORT_PROPERTY_SOURCE, CString());
        EnableRuleButtons(FALSE);
        ProjectUi::Message(refusal);
        return;
    }
    m_strSourcePath = path;
    SetDlgItemText(IDC_EDIT_IMPORT_PROPERTY_SOURCE, path);
    EnableRuleButtons(TRUE);
}

// Returns the text to show the user, or an empty string when the source is accepted. The tests run
// from the file itself to the settings and then the floors, and the first one that fails decides
// the message.
CString CDialog_Import_Property::CheckSourceProject(const CString& path) const
{
    // The extern table objects below are given no path, so this connection has to stay open until
    // their data sets have been read.
    CExternConnection source(path);
    const CString refusal = ImportSource::Refusal(path, source.IsUsable(), L"工程版本不一致!");
    if (!refusal.IsEmpty())
        return refusal;
    COwnedDataSet ownInfo(CAccessProject_ProjectInfoTable::GetDataSet());
    COwnedDataSet otherInfo(CExternProjectInfoTable().GetDataSet());
    if (!ownInfo || !otherInfo)
        return ImportSource::kForeignSource;
    // Both projects must agree on the compared settings; the message names the first one that
    // differs.
    const CString differing = FirstDifferentSetting(*ownInfo, *otherInfo);
    if (!differing.IsEmpty()) {
        CString message;
        message.Format(L"工程设置不统一，%s：设置不一致！", differing.GetString());
        return message;
    }
    COwnedDataSet ownFloors(CProjectFloorOpr::GetSortDataSet());
    COwnedDataSet otherFloors(CExternFloorTable().GetDataSet());
    if (!ownFloors || !otherFloors)
        return ImportSource::kForeignSource;
    if (!SameFloorIds(*ownFloors, *otherFloors))
        return L"楼层设置不统一!";
    return CString();
}

// Despite the int result this is a yes or no answer, not a row number. A rule is identified by its
// pair of floors: 1 to 2 and 1 to 3 may stand side by side, but a second 1 to 2 is refused, even
// with other types or another mode. skipRow leaves out the row being changed, so that it does not
// clash with itself; -1 skips none.
int CDialog_Import_Property::FindRuleWithFloors(const CString& sourceFloorId, const CString& targetFloorId,
                                                int skipRow) const
{
    for (int r = 1; r <= m_rules->GetRowCount(); ++r) {
        if (r != skipRow && m_rules->GetAsString(RuleField::yfloorid, r) == sourceFloorId &&
            m_rules->GetAsString(RuleField::dfloorid, r) == targetFloorId)
            return 1;
    }
    return 0;
}

// Expects an existing row. The floor names are stored beside the ids for display only; the import
// reads the ids.
void CDialog_Import_Property::WriteRule(int row, const CString& sourceFloorId, const CString& targetFloorId,
                                        const CString& types, const CString& mode)
{
    m_rules->SetAsString(RuleField::yfloorid, row, sourceFloorId);
    m_rules->SetAsString(RuleField::yflooridname, row, FloorDisplayName(sourceFloorId));
    m_rules->SetAsString(RuleField::dflooridname, row, FloorDisplayName(targetFloorId));
    m_rules->SetAsString(RuleField::dfloorid, row, targetFloorId);
    m_rules->SetAsString(RuleField::comtypes, row, types);
    m_rules->SetAsString(RuleField::mode, row, mode);
    ShowRules();
}

void CDialog_Import_Property::ShowRules()
{
    // Refilling the list also drops the selection, so after each change the user has to select a
    // rule again before modifying or deleting one.
    m_ruleGrid.ResetContent();
    for (int r = 1; r <= m_rules->GetRowCount(); ++r) {
        m_ruleGrid.AddString(m_rules->GetAsString(RuleField::yflooridname, r) + L" -> " +
                             m_rules->GetAsString(RuleField::dflooridname, r) + L"  " +
                             m_rules->GetAsString(RuleField::comtypes, r) + L"  " +
                             m_rules->GetAsString(RuleField::mode, r));
    }
}

void CDialog_Import_Property::OnAddRule()
{
    CDialog_Set_Property rule(this);
    // A new rule starts with no types, floor id 0 on both sides and the overwrite mode.
    rule.SetRuleInfo(m_strFloorList, CString(), L"0", L"0", L"覆盖");
    if (rule.DoModal() != IDOK)
        return;
    // The check comes before the row is inserted, so a refused rule leaves no empty row behind.
    if (FindRuleWithFloors(rule.GetSourceFloorId(), rule.GetTargetFloorId(), -1)) {
        ProjectUi::Message(L"添加失败:楼层重复!");
        return;
    }
    WriteRule(m_rules->InsertRow(0), rule.GetSourceFloorId(), rule.GetTargetFloorId(), rule.GetTypes(),
              rule.GetMode());
}

void CDialog_Import_Property::OnModifyRule()
{
    const int selected = m_ruleGrid.GetCurSel();
    // Without a selection GetCurSel returns a negative value and there is no rule to open.
    if (m_rules->GetRowCount() == 0 || selected < 0)
        return;
    const int row = selected + 1;
    CDialog_Set_Property rule(this);
    rule.SetRuleInfo(m_strFloorList, m_rules->GetAsString(RuleField::comtypes, row),
                     m_rules->GetAsString(RuleField::yfloorid, row), m_rules->GetAsString(RuleField::dfloorid, row),
                     m_rules->GetAsString(RuleField::mode, row));
    if (rule.DoModal() != IDOK)
        return;
    // Passing the row itself lets the user keep its floors and change only the types or the mode.
    if (FindRuleWithFloors(rule.GetSourceFloorId(), rule.GetTargetFloorId(), row)) {
        ProjectUi::Message(L"修改失败:楼层重复!");
        return;
    }
    WriteRule(row, rule.GetSourceFloorId(), rule.GetTargetFloorId(), rule.GetTypes(), rule.GetMode());
}

void CDialog_Import_Property::OnDeleteRule()
{
    const int selected = m_ruleGrid.GetCurSel();
    if (selected < 0 || !m_rules->IsValidRow(selected + 1))
        return;
    m_rules->DeleteRow(selected + 1);
    ShowRules();
}

// Returns true only when each rule was imported and the commit succeeded.
bool CDialog_Import_Property::RunRules()
{
    // The source is checked again: it may have been changed or replaced since it was chosen.
    if (!CheckSourceProject(m_strSourcePath).IsEmpty())
        return false;
    // The check above used a connection of its own that closed when it returned, so the source is
    // opened again for the import and stays open until the rules are done.
    CExternConnection source(m_strSourcePath);
    if (!source.IsUsable())
        return false;
    // Begun only once the source is usable, so the early returns above have nothing to undo.
    CProjectConnectTransaction transaction;
    if (!transaction.IsActive())
        return false;
    try {
        for (int r = 1; r <= m_rules->GetRowCount(); ++r) {
            CUIntArray types;
            ImportRuleText::TypeIds(m_rules->GetAsString(RuleField::comtypes, r), types);
            // Only the exact text 覆盖 means overwrite; any other mode text imports without
            // overwriting.
            const BOOL overwrite = m_rules->GetAsString(RuleField::mode, r) == L"覆盖" ? TRUE : FALSE;
            const int sourceFloor = static_cast<int>(std::wcstol(m_rules->GetAsString(RuleField::yfloorid, r), nullptr, 10));
            const int targetFloor = static_cast<int>(std::wcstol(m_rules->GetAsString(RuleField::dfloorid, r), nullptr, 10));
            // The first rule that fails undoes the earlier ones as well: if rule 3 of 5 fails, the
            // results of rules 1 and 2 are rolled back and 4 and 5 are not tried.
            if (!CExternComponentsTable().ImportGJSX2Project_ComType(sourceFloor, targetFloor, types, overwrite)) {
                transaction.Rollback();
                return false;
            }
        }
    } catch (...) {
        transaction.Rollback();
        return false;
    }
    return transaction.Commit();
}

void CDialog_Import_Property::OnOK()
{
    // RunRules would commit an empty transaction and report success for an empty table, so that
    // case is stopped here.
    if (m_rules->GetRowCount() == 0) {
        ProjectUi::Message(L"列表框为空!");
        return;
    }
    bool imported = false;
    {
        CProgressDlg_Control progress(CProgressDlg_Control::CProgressInfo(L"正在导入,请稍候!"));
        imported = RunRules();
    }
    if (!imported) {
        ProjectUi::Message(L"属性导入失败!");
        // The dialog stays open with its rules intact, so the user can correct them and try again.
        return;
    }
    ProjectUi::Message(L"导入成功!");
    // Sent only after a committed import, since a rolled back one leaves the project with nothing
    // new to show.
    SL_UIFunction::sendCmdLine(L"REFRESHPROJECT", 1);
    CDialog::OnOK();
}
