#include "panels/Component_ToolBar.h"

#include "core/DocData.h"
#include "core/ProjectCommands.h"
#include "core/UIControl_Function.h"
#include "panels/Dialog_DrawBar_ComType.h"
#include "panels/Dialog_Drawer_Property.h"
#include "panels/FloorSwitch.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/base/VQTryCatch.h"
#include "maker/context/ProjectVar.h"
#include "maker/context/SLComponentManager.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/AccessProject_ComponentsTable.h"
#include "maker/project/Project_ComponentsTable.h"
#include "maker/ui/SL_UIFunction.h"
#include "maker/ui/UIFunction.h"

#include <iterator>
#include <memory>
#include <vector>

namespace {

// Separator buttons of the toolbar the lists stand on, and their widths.
struct ListPlace
{
    int button;
    UINT id;
    int width;
};
constexpr ListPlace kListPlaces[] = {
    {4, CComponent_ToolBar::IDC_TB_COMBO_FLOOR, 70},
    {6, CComponent_ToolBar::IDC_TB_COMBO_CLASS, 70},
    {8, CComponent_ToolBar::IDC_TB_COMBO_TYPE, 90},
    {10, CComponent_ToolBar::IDC_TB_COMBO_COMPONENT, 70},
};
constexpr int kButtonCount = 11;
constexpr int kDropHeight = 150;

CString NumberText(int value)
{
    return FormatString(L"%d", value);
}

// Fills a list and shows the old value again when it is still listed, else the first entry.
void FillKeeping(CParmControlComboBox& combo, const CStringArray& texts, const CStringArray& values,
                 const CString& keep)
{
    combo.SetDataList(texts, values);
    if (keep.IsEmpty() || !combo.SetValue(keep))
        combo.SetCurSel(texts.GetSize() > 0 ? 0 : -1);
}

} // namespace

CComponent_ToolBar::~CComponent_ToolBar()
{
    MvDelete(m_pFont);
}

void CComponent_ToolBar::InitControls()
{
    if (!m_pFont) {
        m_pFont = MV_NEW(CFont);
        m_pFont->CreatePointFont(90, L"宋体");
    }
    if (GetCount() < kButtonCount) {
        const std::vector<UINT> separators(kButtonCount, ID_SEPARATOR);
        SetButtons(separators.data(), kButtonCount);
    }
    CParmControlComboBox* lists[] = {&m_FloorCombo, &m_ClassCombo, &m_TypeCombo, &m_ComponentCombo};
    for (size_t i = 0; i < std::size(kListPlaces); ++i) {
        const ListPlace& place = kListPlaces[i];
        SetButtonInfo(place.button, place.id, TBBS_SEPARATOR, place.width);
    }
    for (size_t i = 0; i < std::size(kListPlaces); ++i) {
        const ListPlace& place = kListPlaces[i];
        CRect rect;
        GetItemRect(place.button, &rect);
        rect.bottom = rect.top + kDropHeight;
        DWORD style = WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST;
        if (place.id == IDC_TB_COMBO_FLOOR)
            style |= WS_VSCROLL | WS_HSCROLL;
        lists[i]->Create(style, rect, this, place.id);
        lists[i]->SetFont(m_pFont);
    }
    ReFreshLists();
}

void CComponent_ToolBar::ReFreshLists()
{
    ReFreshFloorList();
    ReFreshClassList();
}

void CComponent_ToolBar::ReFreshFloorList()
{
    if (!::IsWindow(m_FloorCombo.GetSafeHwnd()))
        return;
    CUIntArray ids;
    CStringArray names;
    FloorSwitch::GetFloorInfo_No0FloorID_LCMC(ids, names);
    CStringArray values;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        values.Add(NumberText(static_cast<int>(ids[i])));
    // The whole building is offered where the drawer's floor switch offers it.
    const int runMode = CProjectVar::GetRunMode();
    if (ids.GetSize() > 0 && runMode != 4 && runMode != 7) {
        names.Add(L"整栋三维显示");
        values.Add(NumberText(WHOLE_BUILDING_FLOOR_ID));
    }
    m_FloorCombo.SetDataList(names, values);
    ShowCurrentFloor();
}

void CComponent_ToolBar::ShowCurrentFloor()
{
    if (!m_FloorCombo.SetValue(NumberText(CSLComponentManager::Instance()->GetCurFloorID())))
        m_FloorCombo.SetCurSel(-1);
}

void CComponent_ToolBar::ReFreshClassList()
{
    if (!::IsWindow(m_ClassCombo.GetSafeHwnd()))
        return;
    CStringArray names;
    CStringArray values;
    CDialog_DrawBar_ComType::GetComTypeEntries(0, names, values);
    FillKeeping(m_ClassCombo, names, values, m_ClassCombo.GetValue());
    ReFreshTypeList();
}

void CComponent_ToolBar::ReFreshTypeList()
{
    if (!::IsWindow(m_TypeCombo.GetSafeHwnd()))
        return;
    CStringArray names;
    CStringArray values;
    const CString classType = m_ClassCombo.GetValue();
    if (!classType.IsEmpty())
        CDialog_DrawBar_ComType::GetComTypeEntries(_wtoi(classType), names, values);
    FillKeeping(m_TypeCombo, names, values, m_TypeCombo.GetValue());
    ReFreshComponentList();
}

void CComponent_ToolBar::ReFreshComponentList()
{
    if (!::IsWindow(m_ComponentCombo.GetSafeHwnd()))
        return;
    CStringArray names;
    CStringArray values;
    const CString type = m_TypeCombo.GetValue();
    const int floorId = CSLComponentManager::Instance()->GetCurFloorID();
    const MvUniquePtr<NDataModelDataSet> rows(
        type.IsEmpty() ? nullptr : CAccessProject_ComponentsTable::GetDataSet(floorId, _wtoi(type)));
    using Field = CProject_ComponentsTable::CFieldInfo;
    for (int row = 1; rows && row <= rows->GetRowCount(); ++row) {
        names.Add(rows->GetAsString(Field::comname, row));
        values.Add(NumberText(rows->GetAsInteger(Field::id, row)));
    }
    // The current component is shown when it is of this floor and type.
    const int current = CSLComponentManager::Instance()->GetCurComID();
    const CString keep = current >= 0 ? NumberText(current) : m_ComponentCombo.GetValue();
    FillKeeping(m_ComponentCombo, names, values, keep);
}

BOOL CComponent_ToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != CBN_SELCHANGE)
        return COwnerToolBar::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_TB_COMBO_FLOOR:
        OnSelchangeFloor();
        return TRUE;
    case IDC_TB_COMBO_CLASS:
        OnSelchangeClass();
        return TRUE;
    case IDC_TB_COMBO_TYPE:
        OnSelchangeType();
        return TRUE;
    case IDC_TB_COMBO_COMPONENT:
        OnSelchangeComponent();
        return TRUE;
    default:
        return COwnerToolBar::OnCommand(wParam, lParam);
    }
}

void CComponent_ToolBar::OnSelchangeFloor()
{
    if (!m_nCanChangeFloor || IsCurDocCommandWaiting()) {
        UIFunction::VQMessageBox(L"当前命令没有结束，请结束后切换楼层!", L"", 0, nullptr);
        ShowCurrentFloor();
        return;
    }
    OnFloorChanged(_wtoi(m_FloorCombo.GetValue()));
}

int CComponent_ToolBar::OnFloorChanged(int floorId)
{
    m_FloorCombo.SetValue(NumberText(floorId));
    int changed = 1;
    if (floorId == CSLComponentManager::Instance()->GetCurFloorID()) {
        FloorSwitch::UpdateFloorMenuItems(floorId);
    } else {
        SL_UIFunction::ChangeCursorCtl waitCursor;
        // The drawer's switch saves the floor drawings before it closes them and puts the previous floor
        // back when the chosen one cannot be opened.
        changed = SwitchToFloor(floorId);
    }
    ShowCurrentFloor();
    ReFreshClassList();
    SL_UIFunction::ActiveCADDocument();
    return changed;
}

void CComponent_ToolBar::OnSelchangeClass()
{
    ReFreshTypeList();
    SL_UIFunction::ActiveCADDocument();
}

void CComponent_ToolBar::OnSelchangeType()
{
    try {
        CVQTryCatch::Instance();
        ReFreshComponentList();
        const CString component = m_ComponentCombo.GetValue();
        CUIControl_Function::TarnSelUI_Component(_wtoi(m_TypeCombo.GetValue()),
                                                 component.IsEmpty() ? -1 : _wtoi(component), 1);
    } catch (...) {
        EXCEPTION_POINTERS info = CVQTryCatch::CurrentException();
        if (CVQTryCatch::Instance()->ExceptFun(&info, nullptr) != EXCEPTION_EXECUTE_HANDLER)
            throw;
    }
    SL_UIFunction::ActiveCADDocument();
}

void CComponent_ToolBar::OnSelchangeComponent()
{
    const CString component = m_ComponentCombo.GetValue();
    if (!component.IsEmpty()) {
        CUIControl_Function::SetCurComID(_wtoi(component));
        CUIControl_Function::TarnSelUI_Component(_wtoi(m_TypeCombo.GetValue()), _wtoi(component), 1);
    }
    SL_UIFunction::ActiveCADDocument();
}
