/*
 * Fills and edits a grid of components for one component type on a floor and keeps the information
 * panel in step with the focused row. Rows are read from the project's component table into a data
 * set, sorted by their show id and bound to the grid; FillComList and UpdateComList are the two
 * ways in. A change of focus runs through ReSetGJXX, which saves the component being left before
 * it makes the new one current and shows it. Name, mark and order edits go into the data set first
 * and reach the project through SaveComponent. Data set rows count from 1 and grid rows from 0, so
 * conversions between them recur throughout.
 */
#include "panels/Dialog_Component_Property.h"

#include "core/UIControl_Function.h"
#include "panels/Dialog_Cominfo_Property.h"
#include "panels/Morvane_Control.h"
#include "resources/MorvaneResources.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqConfig.h"
#include "maker/context/GJType_ListArray.h"
#include "maker/context/GridFaceManager.h"
#include "maker/project/GJ_UIControl.h"
#include "maker/context/PMUI_Context.h"
#include "maker/context/ProjectVar.h"
#include "maker/context/SLComponentManager.h"
#include "maker/context/VectorChangeWithBz.h"
#include "maker/data/ConnectBase.h"
#include "maker/data/ConnectManager.h"
#include "maker/log/Timing.h"
#include "maker/log/VQError.h"
#include "maker/project/AccessFamilyLibTable.h"
#include "maker/project/AccessProject_ComponentsTable.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/project/ProjectComponentsOpr.h"
#include "maker/project/Project_ComponentsTable.h"
#include "maker/ui/SL_UIFunction.h"
#include "maker/ui/StringCompositor.h"
#include "maker/ui/UIFunction.h"
#include "mfc/Menu.h"

#include <algorithm>
#include <memory>

namespace {

using Field = CProject_ComponentsTable::CFieldInfo;

CString RunModeText()
{
    return VqConfig::Instance()->GetValue(L"DrawBarMode", L"Runmode", L"");
}

// Integer division picks the types 300 to 399, so 305 qualifies while 306, 312 and 317 are left
// out by name. For a type that qualifies, FillComList lists the rows of type 301 as well. Run mode
// 3 never gets them.
bool HasExtraFirstType(int comType)
{
    return CProjectVar::GetRunMode() != 3 && comType / 100 == 3 && comType != 306 && comType != 312 &&
           comType != 317;
}

// The list's floor for a type: whole-building types live on the whole-building floor.
int FloorOfType(int comType, int floorId)
{
    return comType == 301 || comType == 6119 ? CDialog_Component_Property::kWholeBuildingFloor : floorId;
}

} // namespace

CDialog_Component_Property::CDialog_Component_Property() : CDialog(IDD_DIALOG_COMPONENT_PROPERTY) {}

CDialog_Component_Property::~CDialog_Component_Property() = default;

BOOL CDialog_Component_Property::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    // The 60 pixels left free below the grid hold the filter box and the button row; SetSize keeps
    // the same margin.
    m_Grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(0, 0, client.Width(), client.Height() - 60),
                  this, IDC_GRID_COMPONENT);
    // The two built-in columns are a fallback for a face that cannot be loaded. A loaded layout
    // must still use the Field names, since the edit handlers recognise a column by its field.
    if (!m_Grid.LoadLayout(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::ComponentInfoMainUI))) {
        m_Grid.AddColumn(Field::comname, L"名称", 90, true);
        m_Grid.AddColumn(Field::bz, L"截面", 70, true);
    }
    m_FilterEdit.SubclassDlgItem(IDC_EDIT_FILTER, this);
    m_AddButton.SubclassDlgItem(IDC_BUTTON_ADD, this);
    m_CopyButton.SubclassDlgItem(IDC_BUTTON_COPY, this);
    m_DetailButton.SubclassDlgItem(IDC_BUTTON_DETAIL, this);
    if (RunModeText() == L"DEFAULT")
        m_DetailButton.ShowWindow(SW_HIDE);
    EnableAddCopy(false);
    // Must be set before SetSize, which returns at once while the flag is 0.
    m_nInitialised = 1;
    SetSize();
    return TRUE;
}

void CDialog_Component_Property::OnDestroy()
{
    // The grid works on a raw pointer to the data set, so it is detached before the set is freed.
    // The same order is kept wherever the set is dropped.
    m_Grid.SetDataSet(nullptr);
    m_pDataSet.reset();
    m_nInitialised = 0;
    CDialog::OnDestroy();
}

LRESULT CDialog_Component_Property::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMTYPE_CHANGE) {
        Message(L"CDialog_Component_Property::OnComTypeChange 实现错误!");
        m_strComType.Empty();
        RefreshComList();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CDialog_Component_Property::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == EN_CHANGE && id == IDC_EDIT_FILTER) {
        OnChangeFilter();
        return TRUE;
    }
    // BN_CLICKED is 0, the same code a menu choice carries, so the switch below serves the buttons
    // and the popup menu alike. An accelerator arrives with code 1 and goes to the base class.
    if (code != BN_CLICKED && code != 0)
        return CDialog::OnCommand(wParam, lParam);
    switch (id) {
    case IDC_BUTTON_ADD:
        OnButtonAdd();
        return TRUE;
    case IDC_BUTTON_COPY:
        OnButtonCopy();
        return TRUE;
    case IDC_BUTTON_DETAIL:
        OnButtonDetail();
        return TRUE;
    case ID_EDIT_COM:
        OnEditCom();
        return TRUE;
    case ID_DEL_COM:
        OnDelCom();
        return TRUE;
    case ID_SORT_COM:
        OnSortCom();
        return TRUE;
    case ID_SEARCH_COM:
        OnSearchCom();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

BOOL CDialog_Component_Property::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* notify = reinterpret_cast<const CGridNotify*>(lParam);
    if (!notify || notify->hdr.hwndFrom != m_Grid.GetSafeHwnd())
        return CDialog::OnNotify(wParam, lParam, result);
    switch (notify->hdr.code) {
    case CGridCtrl::kBeginEdit:
    case CGridCtrl::kSelChanging:
    case CGridCtrl::kSelChanged:
        // Starting an edit counts as a selection too, so the panel already shows the row's
        // component when its cell is edited.
        OnSelectCell(notify->column);
        break;
    case CGridCtrl::kEndEdit:
        *result = OnEndEditCell(notify->row, notify->column);
        break;
    case CGridCtrl::kRightClick:
        OnRightClick();
        break;
    default:
        break;
    }
    return TRUE;
}

void CDialog_Component_Property::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    SetSize();
}

// Lays the controls out from the grid's present top left corner. With the grid at 0,0 in a client
// area of 215 by 400, the grid becomes 200 by 340, the filter box starts at 355 and the buttons at
// 380. Each third is then 66 wide and a button 56. The lower limits keep sizes positive when the
// dock bar is squeezed very small.
void CDialog_Component_Property::SetSize()
{
    // WM_SIZE can arrive before OnInitDialog has created the grid and attached the other controls.
    if (!m_nInitialised || !::IsWindow(m_Grid.GetSafeHwnd()))
        return;
    CRect client;
    GetClientRect(&client);
    CRect grid;
    m_Grid.GetWindowRect(&grid);
    ScreenToClient(&grid);
    const int width = std::max(client.Width() - 15, 30);
    m_Grid.MoveWindow(grid.left, grid.top, width, std::max(client.Height() - 60 - grid.top, 20));
    const int editTop = client.bottom - 45;
    m_FilterEdit.MoveWindow(grid.left, editTop, width, 20);
    const bool detailHidden = RunModeText() == L"DEFAULT";
    const int third = width / 3;
    CButton* buttons[] = {&m_AddButton, &m_CopyButton, &m_DetailButton};
    for (int i = 0; i < 3; ++i) {
        if (detailHidden && i == 2)
            break;
        // With the details button hidden the copy button takes its place.
        const int slot = detailHidden && i == 1 ? 2 : i;
        buttons[i]->MoveWindow(grid.left + slot * third + 5, editTop + 25, std::max(third - 10, 10), 18);
    }
}

void CDialog_Component_Property::EnsureDataSet()
{
    CConnectBase* project = CConnectManager::Instance()->GetConnectCtrl(CConnectManager::kProjectSlot);
    // Taken again on each call, even when the data set already exists, because SaveComponent
    // compares this path with the open project before it writes.
    m_strProjectFile = project ? project->GetFilePath() : CString();
    if (m_pDataSet)
        return;
    m_pDataSet = std::make_unique<NDataModelDataSet>();
    m_pDataSet->AddField(Field::id, NDataModelDataSet::kFieldInteger);
    m_pDataSet->AddField(Field::comname, NDataModelDataSet::kFieldText);
    m_pDataSet->AddField(Field::floorid, NDataModelDataSet::kFieldInteger);
    m_pDataSet->AddField(Field::comtype, NDataModelDataSet::kFieldInteger);
    m_pDataSet->AddField(Field::volume, NDataModelDataSet::kFieldInteger);
    m_pDataSet->AddField(Field::showid, NDataModelDataSet::kFieldInteger);
    m_pDataSet->AddField(Field::bz, NDataModelDataSet::kFieldText);
}

void CDialog_Component_Property::SortAndBind()
{
    // The data set outlives a refill, so the old sort field is cleared before the same one is
    // added again.
    m_pDataSet->ResetSortField();
    m_pDataSet->AddSortField(Field::showid, 1);
    m_pDataSet->Sort();
    m_Grid.SetDataSet(m_pDataSet.get());
}

void CDialog_Component_Property::AppendRow(int id, const CString& name, int floorId, int comType, int showId,
                                           const CString& bz)
{
    const int row = m_pDataSet->InsertRow();
    m_pDataSet->SetAsInteger(Field::id, row, id);
    m_pDataSet->SetAsString(Field::comname, row, name);
    m_pDataSet->SetAsInteger(Field::floorid, row, floorId);
    m_pDataSet->SetAsInteger(Field::comtype, row, comType);
    m_pDataSet->SetAsInteger(Field::volume, row, 1);
    // The first built-in component carries -1 whatever show id was stored. OnSortCom writes the
    // same value, so sorting by name does not change its place.
    m_pDataSet->SetAsInteger(Field::showid, row, id == kFirstBuiltInId ? -1 : showId);
    m_pDataSet->SetAsString(Field::bz, row, bz);
}

void CDialog_Component_Property::EnableAddCopy(bool enable)
{
    // Testing one button is enough, as OnInitDialog attaches both together.
    if (::IsWindow(m_AddButton.GetSafeHwnd())) {
        m_AddButton.EnableWindow(enable);
        m_CopyButton.EnableWindow(enable);
    }
}

// Switches the list to a type and selects comId in it; a negative id selects the first row, and so
// does an id the list does not hold. A type of 0 or less empties the list and disables adding and
// copying. Both paths end in ReSetGJXX, so the panel follows even when nothing is left to show.
int CDialog_Component_Property::SelComType(int comType, int comId)
{
    if (CProjectVar::GetRunMode() == 4 && ::IsWindow(m_DetailButton.GetSafeHwnd()))
        m_DetailButton.ShowWindow(SW_HIDE);
    m_strComType.Empty();
    if (comType > 0) {
        EnableAddCopy(true);
        m_strComType.Format(L"%d", comType);
        FillComList(comType, CSLComponentManager::Instance()->GetCurFloorID());
        if (comId < 0 && m_Grid.GetRowCount() > 0)
            comId = GetRowComId(0);
        const int row = FindRow(comId);
        m_Grid.SetFocusCell(row < 0 ? 0 : row, 0);
    } else {
        CSLComponentManager::Instance()->SetCurComID(-1);
        m_Grid.SetDataSet(nullptr);
        m_pDataSet.reset();
        EnableAddCopy(false);
    }
    ReSetGJXX();
    return 1;
}

// The family filter applies in run mode 7 alone, and then needs a chosen family record, an open
// project and a visible family library in the drawer. Failing one of these, the list is unfiltered
// and new components are not linked.
bool CDialog_Component_Property::IsFamilyFiltered() const
{
    if (CProjectVar::GetRunMode() != 7 || m_nFamilyRecordId == -1 ||
        !CConnectManager::Instance()->GetConnectCtrl(CConnectManager::kProjectSlot))
        return false;
    CMorvane_Control* bar = GetDrawerDockBar();
    return bar && bar->GetDrawerDialog().GetRZKTDrawerProperty().IsFamilyLibVisible() == 1;
}

// No value means no filter, while an empty set means that no row passes. A family record without
// linked components, or whose links cannot be read, therefore gives an empty list and not the full
// one.
std::optional<std::set<int>> CDialog_Component_Property::FamilyFilterIds() const
{
    if (!IsFamilyFiltered())
        return std::nullopt;
    std::set<int> ids;
    std::unique_ptr<NDataModelDataSet> linked(CAccessFamilyLibComid::GetDataSetByDbId(m_nFamilyRecordId));
    if (linked) {
        CVQMemoryManager::RemoveMemoryInfo(linked.get());
        for (int row = 1; row <= linked->GetRowCount(); ++row)
            ids.insert(static_cast<int>(linked->GetAsInteger(L"Comid", row)));
    }
    return ids;
}

void CDialog_Component_Property::LinkToFamilyRecord(int comId)
{
    if (!IsFamilyFiltered())
        return;
    CAccessFamilyLibComid::InsertNewRecord(m_nFamilyRecordId, comId);
    // The dock bar needs no null check here: IsFamilyFiltered returns true only after it has found
    // one.
    GetDrawerDockBar()->GetDrawerDialog().GetRZKTDrawerProperty().WriteFamilyAttributes(comId, m_nFamilyRecordId);
}

int CDialog_Component_Property::AppendStoredRows(int comType, int floorId, bool markFromSection, int selectedId,
                                                 const std::set<int>* keptIds)
{
    // One read of the type's rows: what the component manager and the project would answer row by row.
    std::unique_ptr<NDataModelDataSet> rows(
        CAccessProject_ComponentsTable::GetDataSet(FloorOfType(comType, floorId), comType));
    if (!rows) {
        // An open project whose component table cannot be read (a column missing, a damaged file).
        m_bRowsUnreadable = CConnectManager::Instance()->GetConnectCtrl(CConnectManager::kProjectSlot) != nullptr;
        return -1;
    }
    CVQMemoryManager::RemoveMemoryInfo(rows.get());
    int position = -1;
    for (int row = 1; row <= rows->GetRowCount(); ++row) {
        const int id = rows->GetAsInteger(Field::id, row);
        if (keptIds && keptIds->count(id) == 0)
            continue;
        if (id == selectedId)
            position = row - 1;
        CString bz = rows->GetAsString(Field::bz, row);
        // A mark worked out from the section goes into the list's row only. It reaches the project
        // table with the next SaveComponent, which writes the rows back.
        if (bz.IsEmpty() && markFromSection)
            bz = CPMUI_Context::GetVectorBz(id);
        AppendRow(id, rows->GetAsString(Field::comname, row), rows->GetAsInteger(Field::floorid, row), comType,
                  rows->GetAsInteger(Field::showid, row), bz);
    }
    return position;
}

// Differs from FillComList in what it lists: the types come from TransComType, the family filter
// is not applied and an empty mark stays empty. It does not reset the current component id or call
// ReSetGJXX itself.
void CDialog_Component_Property::UpdateComList(int comType, int floorId, int selectedId)
{
    m_Grid.SetDataSet(nullptr);
    EnsureDataSet();
    m_pDataSet->DeleteAllRows();
    int focus = 1;
    for (int type : CPMUI_Context::TransComType(comType)) {
        const int position = AppendStoredRows(type, floorId, false, selectedId);
        if (position >= 0)
            focus = position;
    }
    SortAndBind();
    m_Grid.SetFocusCell(focus, 0);
    TellUnreadableRows();
}

void CDialog_Component_Property::FillComList(int comType, int floorId)
{
    CSLComponentManager::Instance()->SetCurComID(-1);
    // The grid is detached while the rows are deleted and rebuilt, so it never draws from a
    // half-filled set; SortAndBind attaches it again.
    m_Grid.SetDataSet(nullptr);
    EnsureDataSet();
    m_pDataSet->DeleteAllRows();
    std::vector<int> types{comType};
    if (HasExtraFirstType(comType))
        types.push_back(301);
    const std::optional<std::set<int>> familyIds = FamilyFilterIds();
    for (int type : types) {
        // A null pointer for the kept ids lets every row of the type through. Types that stand for
        // no component are skipped, which can leave the list empty.
        if (!CPMUI_Context::CheckIsNoGJComType(type))
            AppendStoredRows(type, floorId, true, -1, familyIds ? &*familyIds : nullptr);
    }
    SortAndBind();
    m_Grid.SetFocusCell(0, 0);
    // Nothing can be added or copied from a list filled for the whole-building floor.
    EnableAddCopy(floorId != kWholeBuildingFloor && !CPMUI_Context::CheckIsNoGJComType(comType));
    // Has to follow EnableAddCopy above, because after a failed read it disables the buttons
    // again.
    TellUnreadableRows();
}

void CDialog_Component_Property::TellUnreadableRows()
{
    if (!m_bRowsUnreadable)
        return;
    // Clearing the flag here gives one message per fill, even when several types could not be
    // read, and lets the next fill start afresh.
    m_bRowsUnreadable = false;
    // Nothing is added or written over rows the list could not read.
    EnableAddCopy(false);
    Message(L"工程数据库的构件表无法读取(缺少列或已损坏)，构件列表未读入!");
}

// Reads the same type again for the current floor. The earlier selection is not kept: FillComList
// puts the focus on the first row and ReSetGJXX then shows that component.
void CDialog_Component_Property::RefreshComList()
{
    FillComList(_wtoi(m_strComType), CSLComponentManager::Instance()->GetCurFloorID());
    ReSetGJXX();
}

int CDialog_Component_Property::GetRowComId(int row) const
{
    if (!m_pDataSet || row < 0 || row >= m_pDataSet->GetRowCount())
        return -1;
    // Grid row 0 is data set row 1. FindRow goes the other way, so a component in data set row 3
    // is reported as grid row 2.
    return m_pDataSet->GetAsInteger(Field::id, row + 1);
}

int CDialog_Component_Property::FindRow(int comId) const
{
    if (!m_pDataSet)
        return -1;
    const int row = m_pDataSet->FindInteger(Field::id, comId);
    return row < 0 ? -1 : row - 1;
}

// Makes the focused row's component the current one. Without a valid focus a single row is taken
// as chosen; otherwise the focus is put on the first cell and the id stays -1 for this call, which
// the panel shows as nothing.
void CDialog_Component_Property::ReSetGJXX()
{
    CTiming timing(L"CDialog_Component_Property::ReSetGJXX", true, L"CDialog_Component_Property", false);
    int id = -1;
    if (m_Grid.IsFocusRowValid())
        id = GetRowComId(m_Grid.GetFocusRow());
    else if (m_Grid.GetRowCount() == 1)
        id = GetRowComId(0);
    else
        m_Grid.SetFocusCell(0, 0);
    // The save must come before m_nCurComId changes, since that member still names the component
    // whose edits are in the panel. OnDelCom turns the flag off so that a deleted component is not
    // written back.
    if (m_nSaveOnSwitch && m_pInfoPanel) {
        VQERROR::PrintInfo(L"CDialog_Component_Property::ReSetGJXX", 1);
        m_pInfoPanel->SaveGJXX(m_nCurComId);
    }
    m_nCurComId = id;
    CUIControl_Function::SetCurComID(id);
    CUIControl_Function::CallBackDoXSetCurComId(id);
    if (m_pInfoPanel)
        m_pInfoPanel->ShowComponentInfo(id);
}

void CDialog_Component_Property::SaveComponent()
{
    if (!m_nSaveOnSwitch || !m_pDataSet)
        return;
    CConnectBase* project = CConnectManager::Instance()->GetConnectCtrl(CConnectManager::kProjectSlot);
    // If another project has been opened since the rows were read, they belong to the earlier file
    // and must not be written into this one. EnsureDataSet records the path compared here.
    if (!project || project->GetFilePath() != m_strProjectFile)
        return;
    VQERROR::PrintInfo(L"CDialog_Component_Property::SaveComponent", 1);
    // Every row goes back under its own floor and type, so whole-building rows are not filed under the
    // current floor; fields the list does not hold keep their stored values.
    if (!CAccessProject_ComponentsTable::SaveDataSet(m_pDataSet.get()))
        SL_UIFunction::sendErrorMsg(L"CDialog_Component_Property::SaveComponent Error", 1000);
}

// Returns 0 and stores nothing when the component is not in the present list, for example because
// another type is shown.
int CDialog_Component_Property::SetComBz(int comId, const CString& bz)
{
    const int row = FindRow(comId);
    if (row < 0)
        return 0;
    m_pDataSet->SetAsString(Field::bz, row + 1, bz);
    m_Grid.Refresh();
    SaveComponent();
    return 1;
}

void CDialog_Component_Property::OnSelectCell(int column)
{
    ReSetGJXX();
    if (!m_Grid.IsFocusRowValid())
        m_CopyButton.EnableWindow(FALSE);
    else {
        // Ids up to the zero wall's are built-in and cannot be copied. OnButtonCopy checks the
        // same limit itself.
        m_CopyButton.EnableWindow(GetRowComId(m_Grid.GetFocusRow()) > kZeroWallId);
        m_AddButton.EnableWindow(TRUE);
    }
    if (m_Grid.GetColumnField(column).CompareNoCase(Field::comname) == 0)
        m_Grid.SetAllowEdit(true);
}

// Names come in data set order, so index i belongs to row i + 1; OnSortCom depends on this.
// Without a data set the result is empty.
CStringArray CDialog_Component_Property::RowNames() const
{
    CStringArray names;
    for (int row = 1; m_pDataSet && row <= m_pDataSet->GetRowCount(); ++row)
        names.Add(m_pDataSet->GetAsString(Field::comname, row));
    return names;
}

// Builds the type's base name followed by one more than the highest number found in the list. With
// the numbers 1 and 3 in use the new name ends in 4, so gaps are not filled. An empty base name
// gives an empty result, on which OnButtonAdd stops.
CString CDialog_Component_Property::MakeDefaultComName(int comType, int floorId) const
{
    const int mode = CPMUI_Context::GetSoftRunMode();
    const CString base = mode == 7 || mode == 8 ? CGJType_ListArray::GetComTypeName(comType)
                                                : CGJType_ListArray::GetComponentName(comType);
    if (base.IsEmpty())
        return CString();
    int highest = 0;
    for (int number : UIFunction::StringCompositorArray(RowNames(), base))
        highest = std::max(highest, number);
    CString name;
    name.Format(L"%s%d", base.GetString(), highest + 1);
    // The list may be filtered, so the project itself is asked as well. Each clash appends a 1: a
    // taken name ending in 4 becomes 41, then 411.
    while (CProjectComponentsOpr::HasSameName_Floor_ComType(floorId, comType, name))
        name += L"1";
    return name;
}

// Saves what is pending, inserts a component under a default name, then reads the list again and
// selects the new row. The type inserted may differ from the type listed, because
// GetAddGJChooseComType decides it; the refill uses the listed type.
void CDialog_Component_Property::OnButtonAdd()
{
    CTiming timing(L"CDialog_Component_Property::OnButtonAdd", true, L"CDialog_Component_Property", false);
    CSLComponentManager* components = CSLComponentManager::Instance();
    const int listType = _wtoi(m_strComType);
    if (listType <= 0)
        return;
    if (m_pInfoPanel && m_nCurComId > 0)
        m_pInfoPanel->SaveGJXX(m_nCurComId);
    const int floorId = listType == 6119 ? kWholeBuildingFloor : components->GetCurFloorID();
    // FillComList below deletes all rows, so changes held only in the list have to be stored
    // first.
    SaveComponent();
    const int comType = CPMUI_Context::GetAddGJChooseComType(listType);
    const CString name = MakeDefaultComName(comType, floorId);
    if (name.IsEmpty())
        return;
    const int newId = CGJ_UIControl::InsertGJ(comType, floorId, name, 1);
    if (newId < 0) {
        Message(L"新增构件出错!");
        return;
    }
    // Linking comes before the refill: with the family filter on, an unlinked component would be
    // missing from the new list.
    LinkToFamilyRecord(newId);
    CUIControl_Function::DoFinishedAddComid(newId);
    FillComList(listType, floorId);
    const int row = FindRow(newId);
    m_Grid.SetFocusCell(row < 0 ? m_Grid.GetRowCount() - 1 : row, 0);
    ReSetGJXX();
}

// Copies the focused component under a new name on the source row's own floor and type, which need
// not be the current ones. The panel's edits are saved first so that the copy is made from the
// stored state the user sees.
void CDialog_Component_Property::OnButtonCopy()
{
    if (m_pInfoPanel && m_nCurComId > 0)
        m_pInfoPanel->SaveGJXX(m_nCurComId);
    if (!m_pDataSet || m_Grid.GetRowCount() == 0)
        return;
    if (!m_Grid.IsFocusRowValid()) {
        Message(L"请选择构件");
        return;
    }
    const int row = m_Grid.GetFocusRow() + 1;
    const int sourceId = m_pDataSet->GetAsInteger(Field::id, row);
    if (sourceId <= kZeroWallId)
        return;
    const int floorId = m_pDataSet->GetAsInteger(Field::floorid, row);
    const int comType = m_pDataSet->GetAsInteger(Field::comtype, row);
    const CString name = CPMUI_Context::GetNewComponentName(m_pDataSet->GetAsString(Field::comname, row), RowNames());
    const int newId = CAccessProject_ComponentsTable::CopyRow(sourceId, comType, floorId, name);
    if (newId < 0) {
        Message(L"复制出错!");
        return;
    }
    const CString bz = m_pDataSet->GetAsString(Field::bz, row);
    m_Grid.SetDataSet(nullptr);
    // The copy is added without sorting, so it is the last row, and the focus call below relies on
    // that. Its own id serves as show id until the list is sorted by name.
    AppendRow(newId, name, floorId, comType, newId, bz);
    m_Grid.SetDataSet(m_pDataSet.get());
    LinkToFamilyRecord(newId);
    m_Grid.SetFocusCell(m_Grid.GetRowCount() - 1, 0);
    ReSetGJXX();
    SL_UIFunction::ActiveCADDocument();
}

void CDialog_Component_Property::OnButtonDetail()
{
    // Stored before the command is sent, so the command finds the list's latest edits in the
    // project. In run mode 0 the button does no more than save.
    SaveComponent();
    if (CProjectVar::GetRunMode() != 0)
        SL_UIFunction::sendCmdLine(L"VQ_ComponentSXDY", 1);
}

// Accepts or refuses an edited name or mark; other columns are let through untouched. The result
// goes back to the grid through OnNotify, where kResultReject drops the typed text. Component and
// project are changed before the row, so a refusal leaves the list as it was.
LRESULT CDialog_Component_Property::OnEndEditCell(int row, int column)
{
    const CString field = m_Grid.GetColumnField(column);
    const bool isName = field.CompareNoCase(Field::comname) == 0;
    const bool isMark = field.CompareNoCase(Field::bz) == 0;
    if ((!isName && !isMark) || !m_pDataSet || row < 0 || row >= m_pDataSet->GetRowCount())
        return 0;
    const int id = GetRowComId(row);
    const CString text = CString(m_Grid.GetEditText()).Trim();
    const CString old = m_pDataSet->GetAsString(field, row + 1);
    // Unchanged text is rejected without a message, which ends the edit with no save and no redraw
    // of the section.
    if (text == old)
        return CGridCtrl::kResultReject;
    CSLComponentManager* components = CSLComponentManager::Instance();
    if (isName) {
        // An empty name would be shown but never stored: refused like any other bad name.
        if (text.IsEmpty()) {
            Message(L"构件名称不能为空");
            return CGridCtrl::kResultReject;
        }
        if (CProjectComponentsOpr::HasSameName_Floor_ComType(components->GetFloorId(id), components->GetComType(id),
                                                             text)) {
            Message(L"构件名称不能重复");
            return CGridCtrl::kResultReject;
        }
        if (!components->SetComName(id, text)) {
            Message(L"构件名称修改失败!");
            return CGridCtrl::kResultReject;
        }
    } else {
        // The mark is checked before anything changes, so a refused mark leaves the section as it was.
        const int code = CVectorChangeWithBz::CheckMark(id, text);
        if (code == CVectorChangeWithBz::kBadRectangle)
            Message(L"输入不合法. (标准格式为(B*H))");
        else if (code == CVectorChangeWithBz::kBadThickness)
            Message(L"输入不合法. (标准格式为(D=d))");
        else if (code == CVectorChangeWithBz::kNotRectangle)
            Message(L"截面类型不是矩形");
        // CheckMark answers kChanged for a mark that could be applied, although it has changed
        // nothing yet. The short-circuit then lets ChangeVector run only for such a mark, and its
        // own result must be kChanged too.
        if (code != CVectorChangeWithBz::kChanged || CVectorChangeWithBz::ChangeVector(id, text) != CVectorChangeWithBz::kChanged)
            return CGridCtrl::kResultReject;
        // The row gets the new mark before the panel is told to show the component again, so list
        // and drawing agree during that call.
        m_pDataSet->SetAsString(Field::bz, row + 1, text);
        if (m_pInfoPanel) {
            m_pInfoPanel->SetSectionModified();
            m_pInfoPanel->ShowComponentInfo(id);
        }
    }
    m_pDataSet->SetAsString(field, row + 1, text);
    SaveComponent();
    SL_UIFunction::ActiveCADDocument();
    m_Grid.Refresh();
    return 0;
}

void CDialog_Component_Property::OnEditCom()
{
    m_Grid.SetFocusCell(m_Grid.GetFocusRow(), m_Grid.GetFocusColumn());
    m_Grid.BeginEdit(m_Grid.GetFocusRow(), m_Grid.GetFocusColumn());
}

void CDialog_Component_Property::OnDelCom()
{
    try {
        if (!m_Grid.IsFocusRowValid())
            return;
        const int row = m_Grid.GetFocusRow();
        const int id = GetRowComId(row);
        if (id == kZeroWallId) {
            Message(L"零墙不能删除!");
            return;
        }
        std::vector<int> placed;
        // Only the current floor's drawing is searched for placed components.
        CFloorDwg_Control::GetCurFloorDrawed_GJArray(placed);
        if (std::find(placed.begin(), placed.end(), id) != placed.end()) {
            Message(L"该构件已经布置不能删除!");
            return;
        }
        // The component goes first; only a delete that took place changes the list and tells the others.
        if (!CSLComponentManager::Instance()->DelComponent_ID(id)) {
            Message(L"删除构件出错!");
            return;
        }
        m_Grid.SetDataSet(nullptr);
        m_pDataSet->DeleteRow(row + 1);
        m_Grid.SetDataSet(m_pDataSet.get());
        // Focus moves to the row above the deleted one, so deleting row 4 selects row 3; deleting
        // row 0 selects the new row 0.
        m_Grid.SetFocusCell(row > 0 ? row - 1 : 0, 0);
        if (m_nCurComId == id)
            m_nCurComId = 0;
        // The deleted component's information is not saved back.
        const int save = m_nSaveOnSwitch;
        m_nSaveOnSwitch = 0;
        ReSetGJXX();
        m_nSaveOnSwitch = save;
        CUIControl_Function::DoFinishedDelComid(id);
    } catch (...) {
        Message(L"Error:OnDelCom");
    }
}

// Numbers the rows by the order of their names and stores that as their show ids. The compositor's
// result holds, for each place, the index of the name that belongs there. For the names B, A it
// would be 1, 0: row 2 gets 100 and row 1 gets 101.
void CDialog_Component_Property::OnSortCom()
{
    if (!m_pDataSet)
        return;
    const CStringArray names = RowNames();
    const CStringCompositor order(names);
    std::vector<int> ids;
    for (int row = 1; row <= m_pDataSet->GetRowCount(); ++row)
        ids.push_back(m_pDataSet->GetAsInteger(Field::id, row));
    const std::vector<int>& result = order.GetResult();
    for (size_t i = 0; i < result.size(); ++i) {
        const int id = ids[static_cast<size_t>(result[i])];
        // The zero wall keeps the show id it has, and the number for its place is simply left
        // unused.
        if (id == kZeroWallId)
            continue;
        m_pDataSet->SetAsInteger(Field::showid, result[i] + 1, id == kFirstBuiltInId ? -1 : static_cast<int>(i) + 100);
    }
    SaveComponent();
    // Sorting moves the rows and may move the focus, so the component is remembered by id and
    // looked up again afterwards.
    const int current = m_nCurComId;
    SortAndBind();
    const int row = FindRow(current);
    m_Grid.SetFocusCell(row < 0 ? 0 : row, 0);
    ReSetGJXX();
}

void CDialog_Component_Property::OnSearchCom()
{
    if (CUIControl_Function::DoIsInHoopsShow(1, L"请切换到二维再执行命令"))
        return;
    if (CProjectVar::Instance()->GetIsVQCommand()) {
        Message(L"当前命令没有结束，请结束后再执行!");
        return;
    }
    // Components are found by the start of their names, typed into the filter box.
    m_FilterEdit.SetFocus();
    // Selecting the whole text lets the next typing replace the previous search.
    m_FilterEdit.SetSel(0, -1);
}

// Hides no rows: it moves the focus to the first name that starts with the typed text, ignoring
// case. Typing ab finds AB12 but not CAB1. Empty text matches the first row, and text without a
// match leaves the focus where it was.
void CDialog_Component_Property::OnChangeFilter()
{
    if (!m_pDataSet)
        return;
    CString text;
    m_FilterEdit.GetWindowText(text);
    text.MakeLower();
    for (int row = 1; row <= m_pDataSet->GetRowCount(); ++row) {
        CString name = m_pDataSet->GetAsString(Field::comname, row);
        name.MakeLower();
        if (name.Left(text.GetLength()) == text) {
            m_Grid.SetFocusCell(row - 1, 0);
            return;
        }
    }
}

void CDialog_Component_Property::OnRightClick()
{
    if (m_pInfoPanel)
        m_pInfoPanel->FocusSectionView();
    // The menu's commands work on the focused row, so the current component is brought in line
    // with it before the menu opens.
    ReSetGJXX();
    CMenu menu;
    if (!menu.LoadMenu(IDR_MENU_COMPONENT))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    // The choice comes back to this dialog as a WM_COMMAND with code 0 and is handled in
    // OnCommand.
    if (popup)
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
    menu.DestroyMenu();
}

void CDialog_Component_Property::Message(const CString& text) const
{
    UIFunction::VQMessageBox(text, L"", 0, nullptr);
}
