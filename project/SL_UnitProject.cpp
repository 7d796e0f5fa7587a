#include "project/SL_UnitProject.h"

#include "project/ImportSource.h"
#include "project/OwnedDataSet.h"
#include "project/ProjectUi.h"

#include "arx/AcApDocManager.h"
#include "maker/Maker.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/data/Data.h"
#include "maker/project/ExternProject.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/project/ProjectComParmsOpr.h"
#include "maker/project/ProjectConnectTransaction.h"
#include "maker/project/Project_ComponentsTable.h"
#include "maker/project/SLComponentData.h"
#include "maker/project/VqDisReactorCtrl.h"
#include "maker/ui/FileDialogEx.h"
#include "maker/ui/Globel_Function.h"
#include "win32/Windows.h"

#include <cwchar>

namespace {

using ComField = CProject_ComponentsTable::CFieldInfo;

// Section drawings of the system have ids up to this; a project's own ones lie above and are copied.
constexpr int kSysVectorGraphLimit = 10000000;
constexpr const wchar_t* kParmName = L"parmname";
constexpr const wchar_t* kParmValue = L"parmvalue";

std::vector<int> EntryNumbers(const CString& entry)
{
    CStringArray parts;
    VqMfc::Fun::SplitCString(entry, L"|", parts);
    std::vector<int> numbers;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i)
        numbers.push_back(static_cast<int>(std::wcstol(parts[i].GetString(), nullptr, 10)));
    return numbers;
}

CString Decimal(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

} // namespace

CSL_UnitProject::CSL_UnitProject()
    : m_strFilter(CSoftShowTextInfoOpr::GetProjectFileDialog_Filter()),
      m_strExt(CSoftShowTextInfoOpr::GetProjectFileDialog_Ext()),
      m_strSoftText(CSoftShowTextInfoOpr::GetProjectFileDialog_SoftTxt())
{
}

CSL_UnitProject::~CSL_UnitProject()
{
    ReleaseMergedDrawings();
    ClearFloorInfos();
}

void CSL_UnitProject::ClearFloorInfos()
{
    for (CUnitProject_FloorInfo*& floor : m_floorInfos) {
        for (auto& [id, com] : floor->mapComInfo)
            MvDelete(com);
        MvDelete(floor);
    }
    m_floorInfos.clear();
}

CSL_UnitProject::CUnitProject_FloorInfo* CSL_UnitProject::FindFloorInfo(int unitFloorId) const
{
    for (CUnitProject_FloorInfo* floor : m_floorInfos) {
        if (floor->nUnitFloorID == unitFloorId)
            return floor;
    }
    return nullptr;
}

CSL_UnitProject::CUnitProject_FloorInfo* CSL_UnitProject::FindOrAddFloorInfo(int unitFloorId)
{
    if (CUnitProject_FloorInfo* floor = FindFloorInfo(unitFloorId))
        return floor;
    auto* floor = MV_NEW(CUnitProject_FloorInfo);
    floor->nUnitFloorID = unitFloorId;
    m_floorInfos.push_back(floor);
    return floor;
}

void CSL_UnitProject::AddSelectedComponent(const CString& entry)
{
    const std::vector<int> numbers = EntryNumbers(entry);
    if (numbers.size() != 3)
        return;
    CUnitProject_FloorInfo* floor = FindOrAddFloorInfo(numbers[0]);
    auto* com = MV_NEW(CUnitProject_ComInfo);
    com->nComID = numbers[2];
    com->nComType = numbers[1];
    if (com->nComType == kAxisComType)
        floor->nHas1001 = 1;
    CUnitProject_ComInfo*& slot = floor->mapComInfo[com->nComID];
    MvDelete(slot);
    slot = com;
    floor->mapComType[com->nComType] = com->nComType;
}

void CSL_UnitProject::AddSelectedType(const CString& entry)
{
    const std::vector<int> numbers = EntryNumbers(entry);
    if (numbers.size() != 2)
        return;
    FindOrAddFloorInfo(numbers[0])->mapComType[numbers[1]] = numbers[1];
}

int CSL_UnitProject::ImportUnitProject()
{
    CString path;
    for (;;) {
        CVQFileDialogEx::FileDialogInfo info;
        info.nType = 1;
        info.strTitle = L"打开" + m_strSoftText + L"工程";
        info.strFilter = m_strFilter;
        info.strDefExt = m_strExt;
        CVQFileDialogEx dialog;
        if (!dialog.GetFilePath(info, path, 1))
            return 2;
        if (VqMfc::Fun::CheckFile(path))
            break;
        ProjectUi::Message(L"请指定正确的工程!");
    }
    const CString folder = VqMfc::Fun::SplitFileDir(path);
    CString runMode;
    if (!VqMfc::Fun::ReadIniFileInfo(L"Project", L"RunMode", runMode, path)) {
        ProjectUi::Message(L"所选文件不是可用的工程文件!");
        return 0;
    }
    if (runMode != L"0") {
        ProjectUi::Message(L"此工程为异常工程，不能导入!");
        SL_UIFunction::sendErrorMsg(L"此工程为异常工程，不能导入!", 1000);
        return 0;
    }
    const CString database = folder + L"\\project.vqdb";
    // Slot 8 holds the other project from here to every way out.
    CExternConnection source(database);
    const CString refusal = ImportSource::Refusal(database, source.IsUsable(), L"两工程版本不一致!");
    if (!refusal.IsEmpty()) {
        ProjectUi::Message(refusal);
        return 0;
    }

    m_nSameName = 0;
    CStringArray comEntries;
    CStringArray typeEntries;
    CUIntArray floorIds;
    CUIntArray comTypes;
    int flag = 0;
    if (!Globel_Function::GetUnitProject_SelComID(1, CString(), comEntries, typeEntries, m_nSameName, floorIds,
                                                  comTypes, flag))
        return 1;
    m_nClearTarget = 1;
    if (ProjectUi::Message(L"是否清空目标楼层选择的构件!", MB_YESNO) != IDYES)
        m_nClearTarget = 0;

    CVqDisReactorCtrl reactors;
    ClearFloorInfos();
    for (INT_PTR i = 0; i < comEntries.GetSize(); ++i)
        AddSelectedComponent(comEntries[i]);
    for (INT_PTR i = 0; i < typeEntries.GetSize(); ++i)
        AddSelectedType(typeEntries[i]);
    if (!MatchFloors() || !ImportSelection())
        return 0;
    UpdateImportedFloors();
    SL_UIFunction::sendCmdLine(L"REFRESHPROJECT", 1);
    return 1;
}

int CSL_UnitProject::MatchFloors()
{
    COwnedDataSet floors(CProjectFloorOpr::GetSortDataSet());
    for (CUnitProject_FloorInfo* floor : m_floorInfos) {
        const CString name = CExternFloorTable().GetFloorName(floor->nUnitFloorID);
        int mainFloorId = -1000;
        for (int r = 1; floors && r <= floors->GetRowCount(); ++r) {
            if (floors->GetAsString(L"lcmc", r) == name) {
                mainFloorId = floors->GetAsInteger(L"id", r);
                break;
            }
        }
        if (mainFloorId == -1000) {
            CString message;
            message.Format(L"导入工程失败:要导入的楼层%s,在主工程没有找到!", name.GetString());
            ProjectUi::Message(message);
            return 0;
        }
        floor->nMainFloorID = mainFloorId;
    }
    return 1;
}

int CSL_UnitProject::ImportSelection()
{
    CProjectConnectTransaction transaction;
    if (!transaction.IsActive()) {
        ProjectUi::Message(L"导入工程失败:工程数据库正被使用!");
        return 0;
    }
    bool done = false;
    CString savedFloors;
    try {
        done = ImportComponents() != 0;
        for (auto it = m_floorInfos.begin(); done && it != m_floorInfos.end(); ++it)
            done = ImportFloorDwg(**it) != 0;
        done = done && SaveMergedDrawings(savedFloors);
        if (done && !transaction.Commit()) {
            done = false;
            m_strError = L"工程数据库无法写入!";
        }
    } catch (...) {
        UndoMergedDrawings();
        ReleaseMergedDrawings();
        transaction.Rollback();
        throw;
    }
    if (!done) {
        UndoMergedDrawings();
        ReleaseMergedDrawings();
        transaction.Rollback();
        // Drawing files written before the failure cannot be taken back with the database: say which.
        CString message = L"导入工程失败:" + m_strError;
        if (!savedFloors.IsEmpty())
            message += L"\n已写入图形的楼层:" + savedFloors;
        ProjectUi::Message(message);
        return 0;
    }
    ReleaseMergedDrawings();
    // The stored parameters of the copies are now the imported ones; no older unsaved set may win.
    for (const CUnitProject_FloorInfo* floor : m_floorInfos) {
        for (const auto& [id, com] : floor->mapComInfo) {
            if (com->nNewComID > 0)
                CSLComponentData::Instance()->DropComParmDataSet(com->nNewComID);
        }
    }
    return 1;
}

int CSL_UnitProject::UpdateImportedFloors()
{
    const AcApDocument* active = acDocManager->curDocument();
    const CString activeFile = active ? CString(active->fileName()) : CString();
    for (const CUnitProject_FloorInfo* floor : m_floorInfos) {
        if (!CFloorDwg_Control::OpenDWGFile_FloorID(floor->nMainFloorID, 1))
            continue;
        AcAxDocLock lock;
        CUIntArray comIds;
        for (const auto& [id, com] : floor->mapComInfo) {
            if (com->nComType != kAxisComType && com->nNewComID > 0)
                comIds.Add(static_cast<UINT>(com->nNewComID));
        }
        SL_UIFunction::UpdataGJ(comIds, 35);
    }
    CFloorDwg_Control::CloseOtherDwgFile(activeFile, 1, 0);
    return 1;
}

int CSL_UnitProject::ImportComponents()
{
    for (const CUnitProject_FloorInfo* floor : m_floorInfos) {
        for (auto& [id, com] : floor->mapComInfo) {
            if (com->nComType != kAxisComType && !ImportComponent(*com))
                return 0;
        }
        if (!RemapReferences(*floor))
            return 0;
    }
    return 1;
}

int CSL_UnitProject::RemapReferences(const CUnitProject_FloorInfo& floor)
{
    CExternComponentsTable other;
    for (const auto& [id, com] : floor.mapComInfo) {
        if (com->nComType != kRefComType)
            continue;
        COwnedDataSet parms(CSLComponentData::Instance()->GetComParmDataSet(com->nNewComID));
        if (!parms)
            continue;
        for (int r = 1; r <= parms->GetRowCount(); ++r) {
            if (parms->GetAsInteger(CSysComParamsSetTable::CFieldInfo::DataType, r) !=
                CSysComParamsSetTable::DataType_ComRef)
                continue;
            const CString old = parms->GetAsString(kParmValue, r);
            const int referenced = static_cast<int>(std::wcstol(old.GetString(), nullptr, 10));
            int newReference = -1;
            // A referenced component copied in this run is the copy; else its namesake on the target floor.
            const auto copied = floor.mapComInfo.find(referenced);
            CString name;
            if (copied != floor.mapComInfo.end() && copied->second->nNewComID > 0)
                newReference = copied->second->nNewComID;
            else if (other.GetComponentName(referenced, name))
                CAccessProject_ComponentsTable::FindComponent_ComName(name, other.GetComType(referenced), newReference,
                                                                      floor.nMainFloorID);
            if (Decimal(newReference) != old)
                parms->SetAsString(kParmValue, r, Decimal(newReference));
        }
        if (!CProjectComParmsOpr::SaveComParmDataSet(com->nNewComID, *parms)) {
            m_strError = L"构件引用无法写入!";
            return 0;
        }
    }
    return 1;
}

int CSL_UnitProject::ImportComponent(CUnitProject_ComInfo& com)
{
    CExternComponentsTable other;
    const int floorId = other.GetFloorID(com.nComID);
    const int comType = other.GetComType(com.nComID);
    CString name;
    if (!other.GetComponentName(com.nComID, name)) {
        m_strError.Format(L"源工程没有构件%d!", com.nComID);
        return 0;
    }
    const CUnitProject_FloorInfo* floor = FindFloorInfo(floorId);
    const int targetFloor = floor ? floor->nMainFloorID : 0;
    m_strError.Format(L"构件%s无法复制!", name.GetString());

    int newId = -1;
    if (!CAccessProject_ComponentsTable::FindComponent_ComName(name, comType, newId, targetFloor)) {
        if (!CAccessProject_ComponentsTable::InsertGJ(comType, targetFloor, name, newId))
            return 0;
    } else if (!m_nSameName) {
        CString free = name;
        int found = -1;
        do
            free += L"[1]";
        while (CAccessProject_ComponentsTable::FindComponent_ComName(free, comType, found, targetFloor));
        if (!CAccessProject_ComponentsTable::InsertGJ(comType, targetFloor, free, newId))
            return 0;
    }
    com.nNewComID = newId;

    COwnedDataSet sourceRow(other.GetDataSet_ComID(com.nComID));
    if (!sourceRow || sourceRow->GetRowCount() < 1)
        return 0;
    COwnedDataSet sourceParms(CProjectComParmsOpr::GetComParmsSetExtern(com.nComID, comType, CString(),
                                                                       CExternManager::kSlot));
    if (!sourceParms)
        return 0;
    for (int r = 1; r <= sourceParms->GetRowCount(); ++r) {
        if (sourceParms->GetAsString(kParmName, r) != CComParmsSet::ParmName_VectorID)
            continue;
        const int graphId = static_cast<int>(std::wcstol(sourceParms->GetAsString(kParmValue, r).GetString(), nullptr, 10));
        if (graphId <= kSysVectorGraphLimit)
            continue;
        // A copy that kept the other project's graph id would show a drawing of another project.
        int newGraphId = 0;
        CString reason;
        if (!CExternVectorGraphTable().Insert2ProjectVectorGraph(graphId, newGraphId, reason)) {
            m_strError.Format(L"构件%s的截面图无法复制:%s", name.GetString(), reason.GetString());
            return 0;
        }
        sourceParms->SetAsString(kParmValue, r, Decimal(newGraphId));
    }

    COwnedDataSet targetRow(CAccessProject_ComponentsTable::GetDataSet_ComID(newId));
    if (!targetRow || targetRow->GetRowCount() < 1)
        return 0;
    COwnedDataSet targetParms(CSLComponentData::Instance()->GetComParmDataSet(newId));
    if (!targetParms)
        return 0;
    CProjectComParmsOpr::SynComParmDataSet(*sourceParms, *targetParms);
    if (!CProjectComParmsOpr::SaveComParmDataSet(newId, *targetParms))
        return 0;

    for (const wchar_t* field : {ComField::showid, ComField::bz, ComField::editmode})
        targetRow->SetAsString(field, 1, sourceRow->GetAsString(field, 1));
    if (sourceRow->IsNull(ComField::vectorparms, 1))
        targetRow->SetNull(ComField::vectorparms, 1);
    else
        targetRow->SetAsBlob(ComField::vectorparms, 1, sourceRow->GetAsBlob(ComField::vectorparms, 1));
    if (!CAccessProject_ComponentsTable::SaveDataSet(&*targetRow))
        return 0;
    m_strError.Empty();
    return 1;
}
