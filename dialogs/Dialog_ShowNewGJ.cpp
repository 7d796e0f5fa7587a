#include "dialogs/Dialog_ShowNewGJ.h"

#include "arx/AcDbDatabase.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/cad/ShowControl.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/log/Timing.h"
#include "maker/project/AccessProject_FloorTable.h"
#include "maker/project/FloorDwg_Control.h"
#include "maker/project/LogicDwg_Control.h"

#include <map>

#ifndef TVN_SELCHANGED
#define TVN_SELCHANGED (0u - 402u)
#endif

CDialog_ShowNewGJ::CDialog_ShowNewGJ() : CDialog_ShowGJ(IDD_DIALOG_SHOWNEWGJ, IDC_TREE_SHOWNEWGJ, L"CDialog_ShowNewGJ") {}

void CDialog_ShowNewGJ::BuildTree()
{
    pugi::xml_document document;
    const bool haveLayout = ReadLayout(document);
    CShowGJItemInfo rootInfo;
    rootInfo.kind = kFloorRoot;
    rootInfo.comType = 1;
    HTREEITEM root = InsertRecord(rootInfo, L"楼层", nullptr, 0);
    m_tree.Expand(root, TVE_EXPAND);
    const MvUniquePtr<NDataModelDataSet> floors(CAccessProject_FloorTable::GetSortDataSet());
    if (!floors)
        return;
    for (int row = 1; row <= floors->GetRowCount(); ++row) {
        const CString lcmc = floors->GetAsString(L"lcmc", row);
        // Only the floor list of this tree leaves out floor "0"; the floor table keeps it.
        if (lcmc == L"0")
            continue;
        CShowGJItemInfo info;
        info.kind = kFloor;
        info.name = lcmc;
        info.layerName = floors->GetAsString(L"cs", row);
        info.floorId = static_cast<UINT>(floors->GetAsInteger(L"id", row));
        info.floorNo = static_cast<UINT>(_wtoi(lcmc.GetString()));
        HTREEITEM floor = InsertRecord(info, lcmc + L"层", root, 0);
        if (haveLayout)
            BuildElements(document.document_element().first_child().first_child(), floor, info.floorNo, info.floorId,
                          true);
    }
}

void CDialog_ShowNewGJ::ReBuildLayerShowInfo()
{
    const CTiming timing(L"CDialog_ShowGJ::ReBuildLayerShowInfo", true, m_className, false);
    std::map<UINT, CUIntArray> typesByFloor;
    for (const auto& [floor, type] : m_typesToRefresh)
        typesByFloor[floor].Add(type);
    // Each floor's items read that floor's own drawing.
    for (auto& [floor, types] : typesByFloor) {
        int readFromFile = 0;
        const CString path = CFloorDwg_Control::GetDWGFilePath_FloorID(static_cast<int>(floor));
        AcDbDatabase* db = path.IsEmpty() ? nullptr : CFloorDwg_Control::GetDWGFileDataBase(path, readFromFile);
        if (!db)
            continue;
        CUIntArray flags;
        CShowControl::LoadShowControl(db, types, flags);
        if (readFromFile)
            CLogicDwg_Control::FreeDbDataBase(db);
        for (int i = 0; i < types.GetSize() && i < flags.GetSize(); ++i)
            if (HTREEITEM item = FindTypeItem(types[i], floor))
                m_tree.TreeCtrl_SetCheckState(item, flags[i] ? 1 : 0);
    }
    m_typesToRefresh.clear();
}

void CDialog_ShowNewGJ::ApplyItem(HTREEITEM item, UINT kind)
{
    if (kind != kFloorRoot && kind != kFloor) {
        CDialog_ShowGJ::ApplyItem(item, kind);
        return;
    }
    for (HTREEITEM child = m_tree.GetChildItem(item); child; child = m_tree.GetNextSiblingItem(child)) {
        const CShowGJItemInfo* info = GetItemInfo(child);
        if (!info)
            continue;
        switch (info->kind) {
        case kFloorRoot:
        case kFloor:
        case kGroup:
        case kClass:
        case kCADLayerNode:
        case kType:
            ApplyItem(child, info->kind);
            break;
        default:
            break;
        }
    }
}

void CDialog_ShowNewGJ::ShowTypes(const CUIntArray& types, const CUIntArray& floors, int flag)
{
    CShowControl::Show2D(types, floors, flag);
}

BOOL CDialog_ShowNewGJ::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == m_treeId && header->code == TVN_SELCHANGED) {
        if (result)
            *result = 0;
        return TRUE;
    }
    if (header && header->idFrom == m_treeId && static_cast<int>(header->code) == CGJType_TreeCtrl::kCheckClick) {
        RunClick(reinterpret_cast<const NMTREECHECK*>(lParam)->item, L"CDialog_ShowNewGJ::OnClickTreeShowgNewj");
        if (result)
            *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}
