#include "panels/Dialog_Cominfo_Property.h"

#include "core/UIControl_Function.h"
#include "resources/MorvaneResources.h"

#include "arx/AcadApp.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/context/GridFaceManager.h"
#include "maker/context/PMUI_Context.h"
#include "maker/context/PmComParamsOpr.h"
#include "maker/context/SLComponentManager.h"
#include "maker/context/VectorChangeWithBz.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/log/Timing.h"
#include "maker/project/ComponentsContainer.h"
#include "maker/project/ProjectComponentsOpr.h"
#include "maker/project/SLComponentData.h"
#include "maker/ui/SL_UIFunction.h"
#include "maker/ui/UIFunction.h"

#include <algorithm>
#include <cwchar>

namespace {

constexpr int kFirstShownId = 102;
constexpr double kDefaultCover = 25.0;
// Section drawings from this id up are the project's own.
constexpr int kProjectVectorBase = 10000000;

// Attributes a type's grid never lets the user change.
bool IsReadOnlyAttribute(int comType, const CString& name)
{
    if (comType != 402)
        return false;
    for (const wchar_t* key : {L"TQD", L"cd", L"kd", L"Width", L"tj"})
        if (name == key)
            return true;
    return false;
}

// Where a type's mark comes from when it is not its section: an attribute, or the kind of strip.
CString MarkFromAttributes(int comType, const NDataModelDataSet& attributes)
{
    auto value = [&attributes](const wchar_t* name, bool visibleOnly) {
        for (int row = 1; row <= attributes.GetRowCount(); ++row) {
            if (attributes.GetAsString(L"parmname", row).CompareNoCase(name) == 0 &&
                (!visibleOnly || attributes.GetAsInteger(L"Hide", row) == 0))
                return attributes.GetAsString(L"parmvalue", row);
        }
        return CString();
    };
    const int kind = comType % 100;
    const int family = comType / 100;
    if (family != 11 && family != 12)
        return CString();
    if ((kind >= 1 && kind <= 6) || kind == 9 || kind == 10)
        return value(L"GJMS", false);
    if (kind == 8)
        return value(L"CJ", true);
    if (kind == 7) {
        const CString strip = value(L"componenttype", false);
        if (strip == L"416" || strip == L"414")
            return L"柱下板带";
        if (strip == L"417" || strip == L"415")
            return L"跨中板带";
    }
    return CString();
}

CRect Below(int top, int left, int width, int height)
{
    return CRect(left, top, left + width, top + std::max(height, 0));
}

} // namespace

CDialog_Cominfo_Property::CDialog_Cominfo_Property() : CDialog(IDD_DIALOG_COMINFO_PROPERTY) {}

CDialog_Cominfo_Property::~CDialog_Cominfo_Property() = default;

BOOL CDialog_Cominfo_Property::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CRect none(0, 0, 10, 10);
    // Grid 208 only marks where the list lies.
    m_ParmsGrid.Create(WS_CHILD, none, this, IDC_GRID_PARMSVALUE);
    m_AttributeGrid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, none, this, IDC_GRID_ATTRIBUTES);
    if (!m_AttributeGrid.LoadLayout(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::ParmValue70_50))) {
        m_AttributeGrid.AddColumn(L"disparmname", L"属性名称", 70, false);
        m_AttributeGrid.AddColumn(L"parmvalue", L"属性值", 91, true);
    }
    m_SectionView.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 160, 200), this, IDC_VECTOR_VIEW);
    const DWORD splitter = WS_CHILD | WS_VISIBLE;
    m_SplitterList.Create(splitter, none, this, IDC_SPLITTER_LIST);
    m_SplitterGrid.Create(splitter, none, this, IDC_SPLITTER_GRID);
    m_SplitterView.Create(splitter, none, this, IDC_SPLITTER_VIEW);
    m_ComponentList.SetInfoPanel(this);
    if (m_ComponentList.Create(IDD_DIALOG_COMPONENT_PROPERTY, this))
        m_ComponentList.ShowWindow(SW_SHOW);
    m_nInitialised = 1;
    LayoutControls();
    return TRUE;
}

void CDialog_Cominfo_Property::OnDestroy()
{
    if (::IsWindow(m_ComponentList.GetSafeHwnd()))
        m_ComponentList.DestroyWindow();
    ReleaseAttributes();
    m_nInitialised = 0;
    CDialog::OnDestroy();
}

void CDialog_Cominfo_Property::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    LayoutControls();
}

CSplitterControl& CDialog_Cominfo_Property::GetSplitter(UINT id)
{
    return id == IDC_SPLITTER_LIST ? m_SplitterList : id == IDC_SPLITTER_GRID ? m_SplitterGrid : m_SplitterView;
}

CRect CDialog_Cominfo_Property::ChildRect(const CWnd& child) const
{
    CRect rect;
    child.GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
}

void CDialog_Cominfo_Property::LayoutControls()
{
    if (!m_nInitialised || !::IsWindow(m_ComponentList.GetSafeHwnd()))
        return;
    CRect client;
    GetClientRect(&client);
    const int left = 8;
    const int width = std::max(client.Width() - left, 30);
    // The list on top, then the grid and the drawing a third of the height each, 8 pixels apart.
    const int third = std::max((client.Height() - 6 * kGap) / 3, kMinGridHeight);
    int y = client.top;
    m_ComponentList.MoveWindow(Below(y, left, width, third));
    m_ParmsGrid.MoveWindow(Below(y, left, width, third));
    y += third + 1;
    m_SplitterList.MoveWindow(Below(y, left, width, CSplitterControl::kThickness));
    y += kGap;
    m_AttributeGrid.MoveWindow(Below(y, left, width - 7, third));
    y += third + 1;
    m_SplitterGrid.MoveWindow(Below(y, left, width, CSplitterControl::kThickness));
    y += kGap;
    m_SectionView.MoveWindow(Below(y, left, width - 7, client.bottom - y - 2 * kGap));
    m_SplitterView.MoveWindow(Below(client.bottom - kGap - 1, left, width, CSplitterControl::kThickness));
    m_SectionView.ZoomAll();
    SetSplitterRanges();
}

void CDialog_Cominfo_Property::SetSplitterRanges()
{
    CRect client;
    GetClientRect(&client);
    for (CSplitterControl* splitter : {&m_SplitterList, &m_SplitterGrid, &m_SplitterView})
        splitter->SetRange(client.top + 80, client.bottom - 60);
}

void CDialog_Cominfo_Property::OnSplitterMoved(UINT id, int delta)
{
    const CRect list = ChildRect(m_ComponentList);
    const CRect grid = ChildRect(m_AttributeGrid);
    const CRect view = ChildRect(m_SectionView);
    CSplitterControl& splitter = GetSplitter(id);
    const CRect bar = ChildRect(splitter);
    if (id == IDC_SPLITTER_LIST) {
        if (grid.Height() - delta < kMinGridHeight || list.Height() + delta < kMinGridHeight)
            return;
        m_ComponentList.MoveWindow(list.left, list.top, list.Width(), list.Height() + delta);
        m_ParmsGrid.MoveWindow(list.left, list.top, list.Width(), list.Height() + delta);
        m_AttributeGrid.MoveWindow(grid.left, grid.top + delta, grid.Width(), grid.Height() - delta);
    } else if (id == IDC_SPLITTER_GRID) {
        if (grid.Height() + delta < kMinGridHeight || view.Height() - delta < kMinGridHeight)
            return;
        m_AttributeGrid.MoveWindow(grid.left, grid.top, grid.Width(), grid.Height() + delta);
        m_SectionView.MoveWindow(view.left, view.top + delta, view.Width(), view.Height() - delta);
    } else {
        if (view.Height() + delta < kMinGridHeight)
            return;
        m_SectionView.MoveWindow(view.left, view.top, view.Width(), view.Height() + delta);
    }
    splitter.MoveWindow(bar.left, bar.top + delta, bar.Width(), bar.Height());
    m_SectionView.ZoomAll();
}

BOOL CDialog_Cominfo_Property::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header)
        return CDialog::OnNotify(wParam, lParam, result);
    if (header->hwndFrom == m_AttributeGrid.GetSafeHwnd()) {
        const auto* notify = reinterpret_cast<const CGridNotify*>(lParam);
        *result = OnAttributeNotify(header->code, notify->row, notify->column);
        return TRUE;
    }
    if (header->hwndFrom == m_SectionView.GetSafeHwnd()) {
        const auto* notify = reinterpret_cast<const CVectorViewNotify*>(lParam);
        if (header->code == CVectorViewParm_SLParms::kParmChanged)
            OnSectionParmChanged(notify->parmName, notify->oldValue);
        else if (header->code == CVectorViewParm_SLParms::kChooseVector && m_nComId >= kFirstShownId) {
            // A double click on the drawing chooses another one, through the command.
            CSLComponentManager::Instance()->SaveProject();
            m_nSectionModified = 1;
            SL_UIFunction::sendCmdLine(L"COMPROPERTY_CHANGEVECTOR", 1);
        }
        return TRUE;
    }
    for (CSplitterControl* splitter : {&m_SplitterList, &m_SplitterGrid, &m_SplitterView}) {
        if (header->hwndFrom == splitter->GetSafeHwnd()) {
            OnSplitterMoved(static_cast<UINT>(header->idFrom), reinterpret_cast<const CSplitterNotify*>(lParam)->delta);
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CDialog_Cominfo_Property::ReleaseAttributes()
{
    if (::IsWindow(m_AttributeGrid.GetSafeHwnd()))
        m_AttributeGrid.SetDataSet(nullptr);
    if (m_pAttributes)
        CVQMemoryManager::RemoveMemoryInfo(m_pAttributes.get());
    m_pAttributes.reset();
}

void CDialog_Cominfo_Property::ShowComponentInfo(int comId)
{
    CUIControl_Function::SetGJPropCtrl_Fun(comId);
    m_SectionView.Reset();
    ReleaseAttributes();
    m_nComId = comId;
    if (comId < kFirstShownId)
        return;
    m_pAttributes.reset(CPMUI_Context::GetComponentGJSX(comId));
    if (!m_pAttributes)
        return;
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    const int vectorRow = m_pAttributes->FindString(L"parmname", L"VectorID");
    const int vectorId = vectorRow >= 0 ? _wtoi(m_pAttributes->GetAsString(L"parmvalue", vectorRow))
                                        : CPMUI_Context::GetDefaultVectorId(comType);
    double cover = std::wcstod(CComponentsContainer::GetComAttribute(comId, L"bhc", L"").GetString(), nullptr);
    if (cover <= 0)
        cover = kDefaultCover;
    m_AttributeGrid.SetDataSet(m_pAttributes.get());
    // The section's parameters are the component's parameters the section kind names.
    NDataModelDataSet parms;
    parms.AddField(L"parmname", NDataModelDataSet::kFieldText);
    parms.AddField(L"parmvalue", NDataModelDataSet::kFieldText);
    for (const CString& name : CVectorChangeWithBz::SectionParms(CVectorChangeWithBz::KindOf(comType, *m_pAttributes))) {
        const int row = m_pAttributes->FindString(L"parmname", name);
        if (row < 0)
            continue;
        const int at = parms.InsertRow();
        parms.SetAsString(L"parmname", at, name);
        parms.SetAsString(L"parmvalue", at, m_pAttributes->GetAsString(L"parmvalue", row));
    }
    std::vector<CVectorDrawable> drawables;
    if (CPMUI_Context::GetGanJinVector_DrawableArr(comId, vectorId, cover, parms, drawables)) {
        m_SectionView.Parms_SetValue(CPMUI_Context::GetVectorName(vectorId));
        m_SectionView.SetDrawables(std::move(drawables));
        m_SectionView.ZoomAll();
    }
    if (parms.GetRowCount() > 0) {
        m_SectionView.Parms_SetEnableEditParm(true);
        m_SectionView.Parms_SetComType(comType);
        m_SectionView.Parms_SetParmValue_DataSet_GraphSL(parms);
    }
}

void CDialog_Cominfo_Property::SaveGJXX(int comId, const CString& name)
{
    CTiming timing(L"CDialog_Cominfo_Property::SaveGJXX", true, L"CDialog_Cominfo_Property", false);
    if (comId >= kFirstShownId && comId == m_nComId && (m_nAttributesModified || m_nSectionModified) && m_pAttributes) {
        if (m_AttributeGrid.IsEditing())
            m_AttributeGrid.EndEdit(true);
        if (m_nAttributesModified) {
            // The section's parameters follow the attributes of the same name.
            for (int row = 1; row <= m_pAttributes->GetRowCount(); ++row) {
                const CString parm = m_pAttributes->GetAsString(L"parmname", row);
                if ((name.IsEmpty() || parm == name) &&
                    m_SectionView.Parms_SetParmValue(parm, m_pAttributes->GetAsString(L"parmvalue", row)))
                    m_nSectionModified = 1;
            }
            CPmComParamsOpr::SetComAttributes_UI(comId, *m_pAttributes);
            m_nAttributesModified = 0;
        }
        if (m_nSectionModified) {
            NDataModelDataSet parms;
            parms.AddField(L"parmname", NDataModelDataSet::kFieldText);
            parms.AddField(L"parmvalue", NDataModelDataSet::kFieldText);
            m_SectionView.Parms_GetParmValue_DataSet(parms);
            CSLComponentManager::Instance()->SetVectorParmDataSet(comId, parms);
            m_nSectionModified = 0;
        }
    }
    CUIControl_Function::SaveGJPropCtrl_Fun();
}

void CDialog_Cominfo_Property::RefreshComponentBz(int comId)
{
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    CString bz = m_pAttributes ? MarkFromAttributes(comType, *m_pAttributes) : CString();
    if (bz.IsEmpty())
        bz = CPMUI_Context::GetVectorBz(comId);
    if (bz.IsEmpty())
        return;
    CProjectComponentsOpr::SetComponentBz(comId, bz);
    m_ComponentList.SetComBz(comId, bz);
}

LRESULT CDialog_Cominfo_Property::OnAttributeNotify(UINT code, int row, int column)
{
    if (!m_pAttributes || row < 0 || row >= m_pAttributes->GetRowCount())
        return 0;
    const int comType = CSLComponentManager::Instance()->GetComType(m_nComId);
    const CString parm = m_pAttributes->GetAsString(L"parmname", row + 1);
    switch (code) {
    case CGridCtrl::kBeginEdit:
        if (column == 0 || comType / 100 == 2 || IsReadOnlyAttribute(comType, parm))
            return CGridCtrl::kResultReject;
        return 0;
    case CGridCtrl::kEndEdit: {
        CString value = m_AttributeGrid.GetEditText();
        CString message;
        if (CString(value).Trim() == m_pAttributes->GetAsString(L"parmvalue", row + 1))
            return CGridCtrl::kResultReject;
        if (!CPMUI_Context::CheckGridValue(parm, value, message)) {
            UIFunction::VQMessageBox(message, L"", 0, nullptr);
            return CGridCtrl::kResultReject;
        }
        m_AttributeGrid.SetEditText(value);
        m_nAttributesModified = 1;
        return 0;
    }
    case CGridCtrl::kAfterEdit: {
        const int comId = m_nComId;
        SaveGJXX(comId, parm);
        RefreshComponentBz(comId);
        ShowComponentInfo(comId);
        m_AttributeGrid.SetFocusCell(row, column);
        TellFrame();
        return 0;
    }
    default:
        return 0;
    }
}

void CDialog_Cominfo_Property::OnSectionParmChanged(const CString& parmName, const CString& oldValue)
{
    const int comId = m_nComId;
    if (comId < kFirstShownId || m_SectionView.GetParmValue(parmName) == oldValue)
        return;
    try {
        m_nSectionModified = 1;
        SaveGJXX(comId);
        RefreshComponentBz(comId);
        ShowComponentInfo(comId);
        TellFrame();
    } catch (...) {
        UIFunction::VQMessageBox(L"更新截面出现异常!1", L"", 0, nullptr);
    }
}

void CDialog_Cominfo_Property::TellFrame()
{
    if (CWnd* frame = acedGetAcadFrame())
        frame->SendMessage(WM_COMPONENT_CHANGED, static_cast<WPARAM>(m_nComId), 0);
}

void CDialog_Cominfo_Property::ChangeVector()
{
    const int comId = m_nComId;
    if (comId < kFirstShownId)
        return;
    SaveGJXX(comId);
    int vectorId = CSLComponentManager::Instance()->GetVectorID(comId);
    if (!CPMUI_Context::GetSelectVectorDlg(comId, vectorId))
        return;
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    if (comType / 100 == 2)
        m_ComponentList.UpdateComList(comType, CSLComponentManager::Instance()->GetCurFloorID(), comId);
    ReleaseAttributes();
    // A beam drawn with one of the project's own drawings has no mark of its own.
    const CString bz =
        comType / 100 == 2 && vectorId >= kProjectVectorBase ? CString() : CPMUI_Context::GetVectorBz(comId);
    CProjectComponentsOpr::SetComponentBz(comId, bz);
    ShowComponentInfo(comId);
    m_ComponentList.SetComBz(comId, bz);
    m_nSectionModified = 1;
    SaveGJXX(comId);
    CUIntArray ids;
    ids.Add(static_cast<UINT>(comId));
    SL_UIFunction::UpdataGJ(ids, 99);
    CSLComponentManager::Instance()->SaveProject();
}

void CDialog_Cominfo_Property::ClearComInfo()
{
    m_ComponentList.UpdateComList(-1, -1, -1);
    ReleaseAttributes();
    CUIControl_Function::SetGJPropCtrl_Fun(-1);
    m_SectionView.Reset();
    m_nComId = -1;
}

void CDialog_Cominfo_Property::FocusSectionView()
{
    m_SectionView.SetFocus();
}

bool CDialog_Cominfo_Property::IsEditing() const
{
    return m_ComponentList.IsEditing() || m_AttributeGrid.IsEditing();
}
