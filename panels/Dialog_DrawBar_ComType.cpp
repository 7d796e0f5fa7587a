#include "panels/Dialog_DrawBar_ComType.h"

#include "core/UIControl_Function.h"
#include "core/Startup.h"
#include "core/VQLayerRecorderDatabaseReactor.h"
#include "dialogs/ToolsCommand.h"
#include "panels/ComponentBar_Control.h"
#include "panels/Dialog_Drawer_Property.h"
#include "panels/FloorSwitch.h"
#include "resources/MorvaneResources.h"

#include "arx/AcDbDatabase.h"
#include "arx/Aced.h"
#include "maker/context/ProjectVar.h"
#include "maker/context/SLComponentManager.h"
#include "maker/context/VQUI_Context.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/project/LogicDwg_Control.h"
#include "maker/project/ManageAxisControl.h"
#include "maker/ui/SL_UIFunction.h"
#include "maker/ui/UIFunction.h"
#include "mfc/GdiImageList.h"

#include <algorithm>

namespace {

using Field = CVQDrawBarInfoTable::CFieldInfo;

constexpr UINT_PTR kHoverTimer = 1;
// Broadcast when the system's fonts change.
constexpr UINT kFontChange = 0x001D;

void Message(const CString& text)
{
    UIFunction::VQMessageBox(text, L"", 0, nullptr);
}

void AttachFloorReactors(AcDbDatabase* db)
{
    GetLayerRecorderReactor()->AttachTo(db);
    if (AcDbDatabaseReactor* other = CUIControl_Function::DoGetOtherDbReactor())
        db->addReactor(other);
}

CString NumberText(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

} // namespace

CDialog_DrawBar_ComType::CDialog_DrawBar_ComType() : CDialog(IDD_DIALOG_DRAWBAR_COMTYPE) {}

BOOL CDialog_DrawBar_ComType::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST;
    m_ClassCombo.Create(style, CRect(5, 5, client.right - 5, 205), this, IDC_COMBO_COMCLASS);
    m_TypeCombo.Create(style, CRect(5, 32, client.right - 5, 232), this, IDC_COMBO_COMTYPE);
    return TRUE;
}

BOOL CDialog_DrawBar_ComType::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == CBN_SELCHANGE && id == IDC_COMBO_COMCLASS)
        OnSelchangeClassCombo();
    else if (code == CBN_SELCHANGE && id == IDC_COMBO_COMTYPE)
        OnSelchangeTypeCombo();
    else if (code == CBN_SELENDCANCEL && id == IDC_COMBO_COMCLASS && m_ClassCombo.GetValue() != m_strClass)
        m_ClassCombo.SetValue(m_strClass);
    else if (code == CBN_SELENDCANCEL && id == IDC_COMBO_COMTYPE && m_TypeCombo.GetValue() != m_strType)
        m_TypeCombo.SetValue(m_strType);
    else
        return CDialog::OnCommand(wParam, lParam);
    return TRUE;
}

CGfxOutBarCtrl* CDialog_DrawBar_ComType::OutBar() const
{
    return m_pDrawer ? &m_pDrawer->GetOutBar() : nullptr;
}

int CDialog_DrawBar_ComType::LoadComTypeItems(int comType)
{
    if (comType < 1)
        return 1;
    if (comType == 315 || comType == 316)
        return 0;
    comType = CVQUI_Context::TransSpec_ComType(comType);
    if (comType == 301)
        comType = 302;
    if (!m_pDrawer)
        return 0;
    m_Items.clear();
    ForgetItemSizes();
    m_nSelectedItem = -1;
    m_nHoverItem = -1;
    m_nFirstVisible = 0;
    m_nComType = comType;
    NDataModelDataSet* rows = m_pDrawer->GetDrawBarDataSet();
    if (rows->FindInteger(Field::id, static_cast<long long>(comType) * 100) < 0)
        return 0;
    for (int row : m_pDrawer->GetFolderItemRows(comType)) {
        CDrawBarItem item;
        item.name = rows->GetAsString(Field::name, row);
        item.command = rows->GetAsString(Field::command, row);
        item.imageIndex = rows->GetAsInteger(Field::imageindex, row);
        item.id = rows->GetAsInteger(Field::id, row);
        m_Items.push_back(item);
    }
    // The property bar lists the components of the type; a class stands for its first type.
    const int listType = comType % 100 < 1 ? comType / 100 * 100 + 1 : comType;
    ReFreshComponentBar(listType, CSLComponentManager::Instance()->GetCurComID(), 1);
    if (::IsWindow(GetSafeHwnd()))
        Invalidate();
    return 1;
}

void CDialog_DrawBar_ComType::ClearComponentToolInfo()
{
    m_Items.clear();
    ForgetItemSizes();
    m_nComType = 0;
    m_nSelectedItem = -1;
    m_nHoverItem = -1;
    m_nFirstVisible = 0;
    if (::IsWindow(m_ClassCombo.GetSafeHwnd())) {
        m_ClassCombo.SetDataList(CStringArray(), CStringArray());
        m_TypeCombo.SetDataList(CStringArray(), CStringArray());
    }
    m_strClass.Empty();
    m_strType.Empty();
    if (::IsWindow(GetSafeHwnd()))
        Invalidate();
}

void CDialog_DrawBar_ComType::FillTypeCombo(int classType, int comType)
{
    CUIntArray types;
    CStringArray names;
    CVQUI_Context::Instance()->GetComType_Array(classType, types, names);
    CStringArray texts;
    CStringArray values;
    for (int i = 0; i < types.GetSize(); ++i) {
        const CString value = NumberText(static_cast<int>(types[i]));
        bool hidden = types[i] == 301 || types[i] == 114;
        for (int h = 0; h < m_HiddenTypes.GetSize() && !hidden; ++h)
            hidden = m_HiddenTypes[h] == value;
        if (hidden)
            continue;
        texts.Add(names[i]);
        values.Add(value);
    }
    m_TypeCombo.SetDataList(texts, values);
    if (comType <= 0 || !m_TypeCombo.SetValue(NumberText(comType)))
        m_TypeCombo.SetCurSel(0);
    m_strType = m_TypeCombo.GetValue();
}

void CDialog_DrawBar_ComType::GetComTypeEntries(int classType, CStringArray& names, CStringArray& values)
{
    CUIntArray types;
    CVQUI_Context::Instance()->GetComType_Array(classType, types, names);
    values.RemoveAll();
    for (INT_PTR i = 0; i < types.GetSize(); ++i)
        values.Add(NumberText(static_cast<int>(types[i])));
}

void CDialog_DrawBar_ComType::FillComTypeCombos(int comType)
{
    if (!::IsWindow(m_ClassCombo.GetSafeHwnd()))
        return;
    CStringArray names;
    CStringArray values;
    GetComTypeEntries(0, names, values);
    m_ClassCombo.SetDataList(names, values);
    const int classType = comType / 100 * 100;
    if (!m_ClassCombo.SetValue(NumberText(classType)))
        m_ClassCombo.SetCurSel(0);
    m_strClass = m_ClassCombo.GetValue();
    FillTypeCombo(_wtoi(m_strClass), comType);
}

void CDialog_DrawBar_ComType::OnSelchangeClassCombo()
{
    m_strClass = m_ClassCombo.GetValue();
    FillTypeCombo(_wtoi(m_strClass), 0);
    OnSelchangeTypeCombo();
}

void CDialog_DrawBar_ComType::OnSelchangeTypeCombo()
{
    m_strType = m_TypeCombo.GetValue();
    LoadComTypeItems(_wtoi(m_strType));
    if (CToolsCommand* tools = GetToolsCommandWnd())
        tools->ReFreshShowGJ();
}

int CDialog_DrawBar_ComType::SelectComponent(int comType, int componentId, int notify)
{
    if (CProjectVar::GetRunMode() == 7)
        return 1;
    // Loading the items refills the list too: that refill does not save the component left either.
    const ComponentListSaveHold hold(notify);
    if (m_pDrawer) {
        CGfxOutBarCtrl& bar = m_pDrawer->GetOutBar();
        for (int folder = 0; folder < bar.GetFolderCount(); ++folder) {
            if (bar.GetFolderData(folder) == static_cast<DWORD_PTR>(-1))
                bar.SetSelFolder(folder);
        }
    }
    FillComTypeCombos(comType);
    if (comType < 1)
        comType = _wtoi(m_TypeCombo.GetValue());
    LoadComTypeItems(comType);
    if (CToolsCommand* tools = GetToolsCommandWnd())
        tools->ReFreshShowGJ();
    ReFreshComponentBar(comType, componentId, notify);
    return 1;
}

int CDialog_DrawBar_ComType::ReSetGJInfo(int comType, const CString& hiddenTypes, const CString& check,
                                         int disableCombos)
{
    if (comType == 0)
        return 1;
    m_HiddenTypes.RemoveAll();
    int start = 0;
    for (CString part = hiddenTypes.Tokenize(L"\\", start); start >= 0; part = hiddenTypes.Tokenize(L"\\", start))
        m_HiddenTypes.Add(part.Trim());
    if (comType % 100 != 0) {
        FillComTypeCombos(comType);
        LoadComTypeItems(comType);
    } else if (::IsWindow(m_ClassCombo.GetSafeHwnd())) {
        m_ClassCombo.SetValue(NumberText(comType));
        m_strClass = m_ClassCombo.GetValue();
        FillTypeCombo(comType, _wtoi(m_strType));
    }
    if (disableCombos)
        EnableControl(0);
    if (::IsWindow(GetSafeHwnd()))
        Invalidate();
    m_HiddenTypes.RemoveAll();
    if (CSLComponentManager::Instance()->GetCurComID() == -1 && check == L"1") {
        Message(L"请先添加构件!");
        return 0;
    }
    return 1;
}

void CDialog_DrawBar_ComType::ReselCmd(const CString& command)
{
    for (size_t i = 0; i < m_Items.size(); ++i) {
        if (m_Items[i].command.CompareNoCase(command) == 0) {
            m_nSelectedItem = static_cast<int>(i);
            if (::IsWindow(GetSafeHwnd()))
                Invalidate();
            return;
        }
    }
}

void CDialog_DrawBar_ComType::ClearSelectItem(const CString& command)
{
    if (m_nSelectedItem >= 0 && m_nSelectedItem < static_cast<int>(m_Items.size()) &&
        m_Items[static_cast<size_t>(m_nSelectedItem)].command.CompareNoCase(command) == 0) {
        m_nSelectedItem = -1;
        if (::IsWindow(GetSafeHwnd()))
            Invalidate();
    }
}

void CDialog_DrawBar_ComType::EnableControl(int enable)
{
    m_bEnabled = enable != 0;
    if (::IsWindow(GetSafeHwnd()))
        EnableWindow(m_bEnabled ? TRUE : FALSE);
}

// ---- the list ------------------------------------------------------------------------------------

CRect CDialog_DrawBar_ComType::GetItemArea() const
{
    CRect client;
    if (::IsWindow(GetSafeHwnd()))
        GetClientRect(&client);
    client.top = std::min<int>(kItemAreaTop, client.bottom);
    return client;
}

void CDialog_DrawBar_ComType::SetImageList(CImageList* images)
{
    m_pImageList = images;
    ForgetItemSizes();
}

void CDialog_DrawBar_ComType::MeasureItems() const
{
    const CGfxOutBarCtrl* bar = OutBar();
    const int spacing = bar ? bar->ySmallIconSpacing : 0;
    if (m_itemSizes.size() == m_Items.size() && m_measuredSpacing == spacing)
        return;
    int iconWidth = 0, iconHeight = 0;
    if (m_pImageList && m_pImageList->GetSafeHandle())
        m_pImageList->GetIconSize(iconWidth, iconHeight);
    const int offset = bar ? bar->xSmallIconLabelOffset : 0;
    m_itemSizes.clear();
    m_itemTops.clear();
    const HDC hdc = ::GetDC(nullptr);
    const HGDIOBJ old = ::SelectObject(hdc, ::GetStockObject(DEFAULT_GUI_FONT));
    int top = 0;
    for (const CDrawBarItem& item : m_Items) {
        SIZE text{0, 0};
        if (!item.name.IsEmpty())
            ::GetTextExtentPoint32(hdc, item.name.GetString(), item.name.GetLength(), &text);
        const CSize size(iconWidth + offset + text.cx, std::max<int>(iconHeight, text.cy));
        m_itemSizes.push_back(size);
        m_itemTops.push_back(top);
        top += size.cy + spacing;
    }
    ::SelectObject(hdc, old);
    ::ReleaseDC(nullptr, hdc);
    m_measuredSpacing = spacing;
}

CSize CDialog_DrawBar_ComType::GetItemSize(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Items.size()))
        return CSize(0, 0);
    MeasureItems();
    return m_itemSizes[static_cast<size_t>(index)];
}

CRect CDialog_DrawBar_ComType::GetItemRect(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Items.size()))
        return CRect();
    MeasureItems();
    const CGfxOutBarCtrl* bar = OutBar();
    const CRect area = GetItemArea();
    // Items stand one below another; the ones before the first visible one are scrolled out above.
    const int first = std::clamp<int>(m_nFirstVisible, 0, static_cast<int>(m_Items.size()) - 1);
    const int top = area.top + m_itemTops[static_cast<size_t>(index)] - m_itemTops[static_cast<size_t>(first)];
    const CSize size = m_itemSizes[static_cast<size_t>(index)];
    CRect rect(area.left, top, area.left + size.cx, top + size.cy);
    if (bar)
        rect.OffsetRect(bar->xLeftMargin, bar->yTopMargin);
    return rect;
}

CRect CDialog_DrawBar_ComType::GetUpArrowRect() const
{
    const CRect area = GetItemArea();
    const int side = ::GetSystemMetrics(SM_CXVSCROLL);
    return CRect(area.right - 5 - side, area.top + 5, area.right - 5, area.top + 5 + side);
}

CRect CDialog_DrawBar_ComType::GetDownArrowRect() const
{
    const CRect area = GetItemArea();
    const int side = ::GetSystemMetrics(SM_CXVSCROLL);
    return CRect(area.right - 5 - side, area.bottom - 5 - side, area.right - 5, area.bottom - 5);
}

int CDialog_DrawBar_ComType::GetLastVisible() const
{
    const CRect area = GetItemArea();
    int last = m_nFirstVisible - 1;
    for (int i = m_nFirstVisible; i < static_cast<int>(m_Items.size()); ++i) {
        if (GetItemRect(i).bottom > area.bottom)
            break;
        last = i;
    }
    return last;
}

int CDialog_DrawBar_ComType::HitTest(const CPoint& point, int& index) const
{
    if (m_bUpArrow && GetUpArrowRect().PtInRect(point))
        return 2;
    if (m_bDownArrow && GetDownArrowRect().PtInRect(point))
        return 3;
    const CRect area = GetItemArea();
    if (!area.PtInRect(point))
        return -1;
    for (int i = m_nFirstVisible; i < static_cast<int>(m_Items.size()); ++i) {
        const CRect rect = GetItemRect(i);
        if (rect.top > area.bottom)
            break;
        if (m_Items[static_cast<size_t>(i)].imageIndex < 0)
            continue;
        // A row is hit across the strip's width, as its highlight band is drawn.
        if (point.y >= rect.top && point.y < rect.bottom) {
            index = i;
            return 1;
        }
    }
    return -1;
}

BOOL CDialog_DrawBar_ComType::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CDialog_DrawBar_ComType::DrawItem(CDC& dc, int index)
{
    const CDrawBarItem& item = m_Items[static_cast<size_t>(index)];
    const CRect rect = GetItemRect(index);
    const CRect area = GetItemArea();
    const HDC hdc = dc.GetSafeHdc();
    if (item.imageIndex <= 0) {
        const int middle = (rect.top + rect.bottom) / 2;
        dc.FillSolidRect(CRect(area.left + 2, middle, area.right - 2, middle + 1), kSeparatorColour);
        return;
    }
    const CGfxOutBarCtrl* bar = OutBar();
    const bool selected = index == m_nSelectedItem;
    if (selected)
        dc.FillSolidRect(CRect(area.left, rect.top - 2, area.right, rect.bottom + 2), kHighlightBand);
    int iconWidth = 0, iconHeight = 0;
    if (m_pImageList && m_pImageList->GetSafeHandle()) {
        m_pImageList->GetIconSize(iconWidth, iconHeight);
        const CPoint at(rect.left + 2, rect.top + (rect.Height() - iconHeight) / 2);
        m_pImageList->Draw(&dc, item.imageIndex, at, ILD_TRANSPARENT);
        CRect frame(at.x - 1, at.y - 1, at.x + iconWidth + 1, at.y + iconHeight + 1);
        if (bar && index == m_nHoverItem && !selected)
            dc.Draw3dRect(&frame, bar->cr3dFace, bar->crDkShadowBorder);
        else if (bar && selected && (bar->GetFlag() & CGfxOutBarCtrl::kSelHighlight))
            dc.Draw3dRect(&frame, bar->crDkShadowBorder, bar->cr3dFace);
    }
    ::SetBkMode(hdc, TRANSPARENT);
    ::SetTextColor(hdc, selected ? RGB(255, 255, 255) : (bar ? bar->crTextColor : RGB(0, 0, 0)));
    RECT text{rect.left + 2 + iconWidth + (bar ? bar->xSmallIconLabelOffset : 0), rect.top, area.right - 2,
              rect.bottom};
    ::DrawText(hdc, item.name.GetString(), item.name.GetLength(), &text,
               DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CDialog_DrawBar_ComType::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CGfxOutBarCtrl* bar = OutBar();
    dc.FillSolidRect(&client, bar ? bar->crBackGroundColor1 : ::GetSysColor(COLOR_BTNSHADOW));
    const CRect area = GetItemArea();
    const int count = static_cast<int>(m_Items.size());
    m_bUpArrow = m_nFirstVisible >= 1;
    m_bDownArrow = count > 0 && GetLastVisible() < count - 1;
    dc.SaveDC();
    dc.IntersectClipRect(&area);
    if (m_bUpArrow) {
        CRect up = GetUpArrowRect();
        ::DrawFrameControl(dc.GetSafeHdc(), &up, DFC_SCROLL, DFCS_SCROLLUP | (m_bUpPressed ? DFCS_PUSHED : 0));
        dc.ExcludeClipRect(&up);
    }
    if (m_bDownArrow) {
        CRect down = GetDownArrowRect();
        ::DrawFrameControl(dc.GetSafeHdc(), &down, DFC_SCROLL,
                           DFCS_SCROLLDOWN | (m_bDownPressed ? DFCS_PUSHED : 0));
        dc.ExcludeClipRect(&down);
    }
    const HGDIOBJ oldFont = ::SelectObject(dc.GetSafeHdc(), ::GetStockObject(DEFAULT_GUI_FONT));
    for (int i = m_nFirstVisible; i < count; ++i) {
        if (GetItemRect(i).top > area.bottom)
            break;
        DrawItem(dc, i);
    }
    ::SelectObject(dc.GetSafeHdc(), oldFont);
    dc.RestoreDC(-1);
}

void CDialog_DrawBar_ComType::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    for (CParmControlComboBox* combo : {&m_ClassCombo, &m_TypeCombo}) {
        if (!::IsWindow(combo->GetSafeHwnd()))
            continue;
        CRect rect;
        combo->GetWindowRect(&rect);
        ScreenToClient(&rect);
        combo->SetWindowPos(nullptr, 5, rect.top, std::max(cx - 10, 10), rect.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CDialog_DrawBar_ComType::NotifyDrawer(int code, int index)
{
    if (!m_pDrawer || !::IsWindow(m_pDrawer->GetSafeHwnd()))
        return;
    CGfxOutBarCtrl::NotifyRecord record;
    record.sender = this;
    record.folder = kStripFolder;
    record.index = index;
    const CGfxOutBarCtrl::NotifyRecord* outer = m_pSending;
    m_pSending = &record;
    m_pDrawer->SendMessage(WM_USER + 1, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(&record));
    m_pSending = outer;
}

void CDialog_DrawBar_ComType::SetHoverItem(int index)
{
    if (index == m_nHoverItem)
        return;
    m_nHoverItem = index;
    Invalidate(FALSE);
}

void CDialog_DrawBar_ComType::OnMouseMove(UINT, CPoint point)
{
    // The pointer passing over a window of an application the user is not working in frames nothing.
    if (!::GetFocus())
        return;
    int index = -1;
    if (HitTest(point, index) != 1) {
        SetHoverItem(-1);
        return;
    }
    if (index == m_nHoverItem)
        return;
    SetHoverItem(index);
    SetTimer(kHoverTimer, 100, nullptr);
    NotifyDrawer(7, index);
}

void CDialog_DrawBar_ComType::OnTimer(UINT_PTR id)
{
    if (id != kHoverTimer)
        return CDialog::OnTimer(id);
    // The hover frame goes once the pointer has left the list.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    int index = -1;
    if (HitTest(point, index) != 1 || index != m_nHoverItem) {
        KillTimer(kHoverTimer);
        SetHoverItem(-1);
    }
}

void CDialog_DrawBar_ComType::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    int index = -1;
    const int hit = HitTest(point, index);
    if (hit == 1) {
        m_nSelectedItem = index;
        Invalidate(FALSE);
        NotifyDrawer(1, index);
        return;
    }
    const int count = static_cast<int>(m_Items.size());
    if (hit == 3 && count > 0 && GetItemRect(count - 1).bottom > GetItemArea().bottom)
        ++m_nFirstVisible;
    else if (hit == 2 && m_nFirstVisible > 0)
        --m_nFirstVisible;
    // The arrow looks pressed until the button is let go, also when that happens outside the strip.
    m_bUpPressed = hit == 2;
    m_bDownPressed = hit == 3;
    if (m_bUpPressed || m_bDownPressed)
        SetCapture();
    Invalidate(FALSE);
}

void CDialog_DrawBar_ComType::OnLButtonUp(UINT, CPoint)
{
    if (::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
    ReleaseArrows();
}

void CDialog_DrawBar_ComType::ReleaseArrows()
{
    if (!m_bUpPressed && !m_bDownPressed)
        return;
    m_bUpPressed = m_bDownPressed = false;
    Invalidate(FALSE);
}

BOOL CDialog_DrawBar_ComType::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == kFontChange || message == WM_SETTINGCHANGE) {
        ForgetItemSizes();
        Invalidate(FALSE);
    } else if (message == WM_CAPTURECHANGED) {
        ReleaseArrows();
    }
    return CDialog::OnWndMsg(message, wParam, lParam, result);
}

void CDialog_DrawBar_ComType::OnDestroy()
{
    KillTimer(kHoverTimer);
    m_Items.clear();
    ForgetItemSizes();
    m_nFirstVisible = 0;
    m_bUpArrow = m_bDownArrow = false;
    m_bUpPressed = m_bDownPressed = false;
    CDialog::OnDestroy();
}

int CDialog_DrawBar_ComType::ChangeFloor(const CString& floorText)
{
    const CString previous = m_strFloor;
    m_strFloor = floorText;
    FloorSwitch::UpdateFloorMenuItems(_wtoi(floorText));
    const int result = ChangeFloorDrawing(1);
    if (!result)
        m_strFloor = previous;
    return result;
}

int CDialog_DrawBar_ComType::ChangeFloorDrawing(int flag)
{
    SL_UIFunction::ChangeCursorCtl waitCursor;
    CSLComponentManager* components = CSLComponentManager::Instance();
    const int newFloor = _wtoi(m_strFloor);
    const int oldFloor = components->GetCurFloorID();
    if (newFloor != oldFloor) {
        components->SetCurFloorID(newFloor);
        if (!OpenFloorDrawing(newFloor, flag)) {
            components->SetCurFloorID(oldFloor);
            // The previous floor stays the one being drawn on, even if the failed open closed it.
            FloorSwitch::OpenFloorDrawingIfClosed(oldFloor);
            return 0;
        }
        // The type's items and the property bar's list follow the floor first, so the current component
        // is one of the new floor's when the display mode is applied to its drawing.
        if (CProjectVar::GetRunMode() != 7 && m_nComType > 0)
            LoadComTypeItems(m_nComType);
        // The display trees read the new floor's drawing, and the display mode is applied to it.
        CUIControl_Function::ReloadAllCADLayer();
        if (CToolsCommand* tools = GetToolsCommandWnd())
            tools->ReFreshShowGJ();
    }
    if (m_pDrawer)
        m_pDrawer->ReShowFloorBG(newFloor);
    return 1;
}

int CDialog_DrawBar_ComType::OpenFloorDrawing(int floorId, int flag)
{
    CManageAxisControl::UnLoadAmCallBack();
    acedPostCommand(L"\x1B");
    acedPostCommand(L"\x1B");
    const int runMode = CProjectVar::GetRunMode();
    if (floorId == WHOLE_BUILDING_FLOOR_ID) {
        CManageAxisControl::LoadAmCallBack();
        SetWholeBuilding3DFlag(runMode == 3 ? 1 : 0);
        SL_UIFunction::sendCmdLine(runMode == 4 ? L"VqQoHoopsShowAll" : L"GCL_ZDSWXS", 1);
        return 1;
    }
    // Refused before anything is saved or closed, so the drawings stay as they were.
    const CString refusal = FloorSwitch::CheckFloorDrawing(floorId);
    if (!refusal.IsEmpty()) {
        Message(refusal);
        CManageAxisControl::LoadAmCallBack();
        return 0;
    }
    int opened = 0;
    try {
        if (!CFloorDwg_Control::SaveAllDWGFile())
            Message(L"楼层图纸保存失败，不能切换楼层!");
        else if (!FloorSwitch::CloseOtherFloor_DWG(floorId, flag))
            Message(L"楼层图纸打开失败，不能切换楼层!");
        else
            opened = 1;
        if (opened) {
            SetWholeBuilding3DFlag(0);
            bool mustFree = false;
            if (AcDbDatabase* db = FloorSwitch::GetDWGFileDataBase_FloorID(floorId, mustFree)) {
                // A database read for this call only is gone right away; the reactors listen to the
                // document's.
                if (mustFree)
                    CLogicDwg_Control::FreeDbDataBase(db);
                else
                    AttachFloorReactors(db);
            }
            if (runMode != 7)
                SL_UIFunction::sendCmdLine(L"STOPHOOPSENTSHOW", 1);
        }
    } catch (...) {
        Message(L"打开DWG文件出现异常!");
        SL_UIFunction::sendErrorMsg(L"打开DWG文件出现异常!", 100);
        opened = 0;
    }
    try {
        CManageAxisControl::ReBuildAmCallBack();
        CManageAxisControl::LoadAmCallBack();
    } catch (...) {
        Message(L"重建轴符出错!");
    }
    if (!opened)
        return 0;
    CUIControl_Function::DoOnDrawBatTabSelect(0);
    return 1;
}
