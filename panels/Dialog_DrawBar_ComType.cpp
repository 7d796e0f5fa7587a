#include "panels/Dialog_DrawBar_ComType.h"

#include "core/UIControl_Function.h"
#include "core/VQLayerRecorderDatabaseReactor.h"
#include "panels/Dialog_Drawer_Property.h"
#include "panels/FloorSwitch.h"

#include "arx/AcDbDatabase.h"
#include "arx/Aced.h"
#include "maker/context/ProjectVar.h"
#include "maker/context/SLComponentManager.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/project/LogicDwg_Control.h"
#include "maker/project/ManageAxisControl.h"
#include "maker/project/ProjectFloorOpr.h"
#include "maker/ui/SL_UIFunction.h"
#include "maker/ui/UIFunction.h"

namespace {

using Field = CVQDrawBarInfoTable::CFieldInfo;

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

} // namespace

CDialog_DrawBar_ComType::CDialog_DrawBar_ComType() = default;

int CDialog_DrawBar_ComType::LoadComTypeItems(int comType)
{
    if (comType < 1)
        return 1;
    if (comType == 315 || comType == 316)
        return 0;
    if (comType == 301)
        comType = 302;
    if (!m_pDrawer)
        return 0;
    m_Items.clear();
    m_nSelectedItem = -1;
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
    if (::IsWindow(GetSafeHwnd()))
        Invalidate();
    return 1;
}

void CDialog_DrawBar_ComType::ClearComponentToolInfo()
{
    m_Items.clear();
    m_nComType = 0;
    m_nSelectedItem = -1;
}

int CDialog_DrawBar_ComType::ReSetGJInfo(int comType, const CString& hiddenTypes, const CString& check,
                                         int disableCombos)
{
    if (comType == 0)
        return 1;
    if (comType % 100 != 0)
        LoadComTypeItems(comType);
    if (disableCombos)
        m_bEnabled = false;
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
            return;
        }
    }
}

void CDialog_DrawBar_ComType::ClearSelectItem(const CString& command)
{
    if (m_nSelectedItem >= 0 && m_nSelectedItem < static_cast<int>(m_Items.size()) &&
        m_Items[static_cast<size_t>(m_nSelectedItem)].command.CompareNoCase(command) == 0)
        m_nSelectedItem = -1;
}

int CDialog_DrawBar_ComType::ChangeFloor(const CString& floorText)
{
    const CString previous = m_strFloor;
    m_strFloor = floorText;
    const bool under = CProjectFloorOpr::IsUnderBaseFloor(_wtoi(floorText)) != FALSE;
    acedMenuCmd(under ? L"ZUDUDEV.ID_CD_FloBase=" : L"ZUDUDEV.ID_CD_FloBase=~");
    acedMenuCmd(under ? L"ZUDUDEV_GJ.ID_CD_FloBase=" : L"ZUDUDEV_GJ.ID_CD_FloBase=~");
    acedMenuCmd(under ? L"ZUDUDEV_GJ.ID_CD_FaBoardJin=" : L"ZUDUDEV_GJ.ID_CD_FaBoardJin=~");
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
        if (CProjectVar::GetRunMode() != 7 && m_nComType > 0)
            LoadComTypeItems(m_nComType);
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
