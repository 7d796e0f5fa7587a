#include "dialogs/Dialog_ShowGJ.h"

#include "resources/DialogLayout.h"

#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcadApp.h"
#include "arx/Aced.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqMfcFun.h"
#include "maker/cad/CmdLogic.h"
#include "maker/cad/DocLock.h"
#include "maker/cad/SLPubFun.h"
#include "maker/cad/ShowControl.h"
#include "maker/cad/VqLayer.h"
#include "maker/context/GJType_ListArray.h"
#include "maker/context/GridFaceManager.h"
#include "maker/context/SLComponentManager.h"
#include "maker/context/VQUI_Context.h"
#include "maker/log/Timing.h"
#include "maker/project/ProjectConnectTransaction.h"
#include "maker/project/ProjectLayerInfoOpr.h"
#include "maker/project/Project_CheckLayerCache.h"
#include "maker/ui/UIFunction.h"
#include "win32/Files.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr wchar_t kNoCADLayerNode[] = L"没有添加CAD层节点";
constexpr int kMaxHeight = 550;

void RegisterTemplate(UINT templateId)
{
    if (mvplatform::FindDialogTemplate(static_cast<int>(templateId)))
        return;
    mvplatform::DialogTemplate dialog;
    dialog.style = WS_CHILD;
    dialog.rect = PixelRect(0, 0, 220, 500);
    mvplatform::RegisterDialogTemplate(static_cast<int>(templateId), dialog);
}

int ToInt(const CString& text)
{
    return _wtoi(text.GetString());
}

// The layers of the working drawing with their states: 255 on, 0 off.
void DrawingLayers(CStringArray& names, CUIntArray& states)
{
    names.RemoveAll();
    states.RemoveAll();
    CStringArray shown, hidden;
    VqLayer::GetLayersShow(shown);
    VqLayer::GetLayersHide(hidden);
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (!db || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return;
    const std::vector<AcDbObjectId> ids = table->mvRecordIds();
    table->close();
    for (const AcDbObjectId& id : ids) {
        AcDbLayerTableRecord* layer = nullptr;
        if (acdbOpenObject(layer, id, AcDb::kForRead) != Acad::eOk)
            continue;
        names.Add(layer->name());
        states.Add(layer->isOff() ? 0u : 255u);
        layer->close();
    }
}

// Gives the drawing view the focus and makes the current document active again.
void FocusDrawing()
{
    if (CWnd* view = acedGetAcadDwgView(); view && ::IsWindow(view->GetSafeHwnd()))
        view->SetFocus();
    if (AcApDocument* document = acDocManager ? acDocManager->curDocument() : nullptr)
        acDocManager->activateDocument(document, false);
}

} // namespace

CDialog_ShowGJ::CDialog_ShowGJ() : CDialog_ShowGJ(IDD_DIALOG_SHOWGJ, IDC_TREE_SHOWGJ, L"CDialog_ShowGJ") {}

CDialog_ShowGJ::CDialog_ShowGJ(UINT templateId, UINT treeId, const wchar_t* className)
    : CDialog((RegisterTemplate(templateId), templateId)), m_treeId(treeId), m_className(className)
{
}

CDialog_ShowGJ::~CDialog_ShowGJ()
{
    ReleaseTreeInfo();
}

UINT CDialog_ShowGJ::KindOf(const CString& comType, const CString& value)
{
    if (comType == L"0")
        return kCADLayerNode;
    if (comType == L"10")
        return kGroup;
    const int type = ToInt(comType);
    if (type == 313 || type % 100 == 0)
        return kClass;
    if (value == L"255")
        return kType;
    return kValue;
}

BOOL CDialog_ShowGJ::Create(CWnd* parent)
{
    return CDialog::Create(m_nIDTemplate, parent);
}

BOOL CDialog_ShowGJ::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(0, 0, client.Width(), client.Height() - 20),
                  this, m_treeId);
    m_tree.SetMutiTreeState();
    return TRUE;
}

void CDialog_ShowGJ::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (::IsWindow(m_tree.GetSafeHwnd()))
        m_tree.MoveWindow(0, 0, cx, std::max(0, cy - 20));
}

const CShowGJItemInfo* CDialog_ShowGJ::GetItemInfo(HTREEITEM item) const
{
    return item ? reinterpret_cast<const CShowGJItemInfo*>(m_tree.GetItemData(item)) : nullptr;
}

std::vector<HTREEITEM> CDialog_ShowGJ::AllItems() const
{
    std::vector<HTREEITEM> items;
    std::vector<HTREEITEM> stack;
    auto pushChildren = [&](HTREEITEM parent) {
        const size_t at = stack.size();
        for (HTREEITEM child = parent ? m_tree.GetChildItem(parent) : m_tree.GetRootItem(); child;
             child = m_tree.GetNextSiblingItem(child))
            stack.push_back(child);
        std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(at), stack.end());
    };
    pushChildren(nullptr);
    while (!stack.empty()) {
        HTREEITEM item = stack.back();
        stack.pop_back();
        items.push_back(item);
        pushChildren(item);
    }
    return items;
}

template <typename Match> HTREEITEM CDialog_ShowGJ::FindItem(const Match& match) const
{
    for (HTREEITEM item : AllItems())
        if (const CShowGJItemInfo* info = GetItemInfo(item); info && match(*info))
            return item;
    return nullptr;
}

HTREEITEM CDialog_ShowGJ::FindTypeItem(UINT type, UINT floorId) const
{
    return FindItem([&](const CShowGJItemInfo& info) {
        return info.kind == kType && info.comType == type && (floorId == 0 || info.floorId == floorId);
    });
}

HTREEITEM CDialog_ShowGJ::FindLayerItem(const CString& name) const
{
    return FindItem([&](const CShowGJItemInfo& info) { return info.layerName.CompareNoCase(name) == 0; });
}

HTREEITEM CDialog_ShowGJ::FindValueItem(UINT type, UINT value) const
{
    return FindItem(
        [&](const CShowGJItemInfo& info) { return info.kind == kValue && info.comType == type && info.value == value; });
}

void CDialog_ShowGJ::ReleaseTreeInfo()
{
    for (HTREEITEM item : AllItems()) {
        auto* info = reinterpret_cast<CShowGJItemInfo*>(m_tree.GetItemData(item));
        MvDelete(info);
        m_tree.SetItemData(item, 0);
    }
    m_tree.DeleteAllItems();
    m_cadLayerNode = nullptr;
    m_typesToRefresh.clear();
}

HTREEITEM CDialog_ShowGJ::InsertRecord(const CShowGJItemInfo& info, const CString& text, HTREEITEM parent, int check)
{
    HTREEITEM item = m_tree.InsertItem(text, parent);
    m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(MV_NEW(CShowGJItemInfo, info)));
    if (check)
        m_tree.TreeCtrl_SetCheckState(item, 1);
    return item;
}

void CDialog_ShowGJ::BuildElements(const pugi::xml_node& first, HTREEITEM parent, UINT floorNo, UINT floorId,
                                   bool floorTree)
{
    for (pugi::xml_node element = first; element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element)
            continue;
        const CString name = CString::FromUtf8(element.attribute("Name").value());
        const CString comType = CString::FromUtf8(element.attribute("ComType").value());
        const CString value = CString::FromUtf8(element.attribute("Value").value());
        if (!CVQUI_Context::CheckComType_CanShow(ToInt(comType)))
            continue;
        if (floorTree && (comType == L"0" || comType == L"5001" || comType == L"5201"))
            continue;
        CShowGJItemInfo info;
        info.kind = KindOf(comType, value);
        info.layerName = CString::FromUtf8(element.attribute("LayerName").value());
        info.comType = static_cast<UINT>(ToInt(comType));
        info.value = info.kind == kType ? 255u : info.kind == kValue ? static_cast<UINT>(ToInt(value)) : 0u;
        info.floorNo = floorNo;
        info.floorId = floorId;
        // The plain tree reads the whole-building display state; the floor tree each floor's own.
        int mask = 255;
        const int floor = floorTree ? static_cast<int>(floorId) : kWholeBuildingFloor;
        const bool checked = CProjectLayerInfoOpr::GetGJShowInfo(static_cast<int>(info.comType), mask, floor) != 0 &&
                             (static_cast<UINT>(mask) & info.value) != 0;
        HTREEITEM item = InsertRecord(info, name, parent, checked ? 1 : 0);
        if (info.kind == kCADLayerNode)
            m_cadLayerNode = item;
        if (info.kind == kType)
            m_typesToRefresh.emplace_back(floorId, info.comType);
        BuildElements(element.first_child(), item, floorNo, floorId, floorTree);
    }
}

bool CDialog_ShowGJ::ReadLayout(pugi::xml_document& document)
{
    m_layoutRead = false;
    const CString path = CGridFaceManager::GetGridFacePath(CGridFaceManager::ShowGJ);
    if (!::PathFileExists(path)) {
        UIFunction::VQMessageBox(L"显示控制界面数据" + path + L"不存在，显示控制树为空!", L"", 0);
        return false;
    }
    // A file in a charset it does not declare has been told of as it was read.
    const CString text = CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::ShowGJ);
    if (text.IsEmpty())
        return false;
    const std::string bytes = text.ToUtf8();
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        UIFunction::VQMessageBox(L"显示控制界面数据" + path + L"不是完好的XML(" + CString::FromUtf8(parsed.description()) +
                                     L")，显示控制树为空!",
                                 L"", 0);
        return false;
    }
    m_layoutRead = true;
    return document.document_element() && document.document_element().first_child();
}

void CDialog_ShowGJ::BuildTree()
{
    pugi::xml_document document;
    if (!ReadLayout(document))
        return;
    BuildElements(document.document_element().first_child().first_child(), nullptr, 0, 0, false);
    m_tree.Expand(m_tree.GetRootItem(), TVE_EXPAND);
}

void CDialog_ShowGJ::ReloadAllCADLayer()
{
    ReleaseTreeInfo();
    BuildTree();
    m_tree.RefreshParentStates();
    // A layout that could not be read has been told of; its missing layer node is not told again.
    if (m_layoutRead && acdbHostApplicationServices()->workingDatabase()) {
        CStringArray names;
        CUIntArray states;
        DrawingLayers(names, states);
        AddCADLayerNodeInfo(names, states);
    }
    if (AcApDocument* document = acDocManager ? acDocManager->curDocument() : nullptr) {
        AcDbObjectIdArray ids;
        SLPubFun::GetAllCustomEnt(document->database(), ids);
        for (int i = 0; i < ids.length(); ++i) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenAcDbEntity(entity, ids[i], AcDb::kForWrite) == Acad::eOk) {
                entity->recordGraphicsModified(true);
                entity->close();
            }
        }
    }
    ReBuildLayerShowInfo();
}

void CDialog_ShowGJ::ReBuildLayerShowInfo()
{
    const CTiming timing(L"CDialog_ShowGJ::ReBuildLayerShowInfo", true, m_className, false);
    const CProjectConnectTransaction transaction;
    const VqCls::cad::CDocLock lock;
    const CProject_CheckLayerCache layers;
    CUIntArray types, flags;
    for (const auto& [floor, type] : m_typesToRefresh)
        types.Add(type);
    CShowControl::LoadShowControl(acdbHostApplicationServices()->workingDatabase(), types, flags);
    {
        const CTiming setShow(L"CDialog_ShowGJ::ReBuildLayerShowInfo::SetShow", true, m_className, false);
        for (int i = 0; i < types.GetSize() && i < flags.GetSize(); ++i)
            if (HTREEITEM item = FindTypeItem(types[i]))
                m_tree.TreeCtrl_SetCheckState(item, flags[i] ? 1 : 0);
    }
    FocusDrawing();
    m_typesToRefresh.clear();
}

int CDialog_ShowGJ::AddCADLayerNodeInfo(const CStringArray& names, const CUIntArray& states)
{
    if (!m_cadLayerNode) {
        UIFunction::VQMessageBox(kNoCADLayerNode, L"", 0);
        return 0;
    }
    for (int i = 0; i < names.GetSize(); ++i) {
        const CString& name = names[i];
        bool present = false;
        for (HTREEITEM child = m_tree.GetChildItem(m_cadLayerNode); child && !present;
             child = m_tree.GetNextSiblingItem(child))
            present = GetItemInfo(child) && GetItemInfo(child)->name.CompareNoCase(name) == 0;
        if (present || CProjectLayerInfoOpr::CheckLayer(name))
            continue;
        CShowGJItemInfo info;
        info.kind = kLayer;
        info.name = name;
        info.layerName = name;
        info.value = i < states.GetSize() ? states[i] : 255u;
        InsertRecord(info, name, m_cadLayerNode, info.value == 255 ? 1 : 0);
    }
    m_tree.RefreshParentStates();
    return 1;
}

void CDialog_ShowGJ::UpdataShowGJ_CAD()
{
    if (!m_cadLayerNode) {
        UIFunction::VQMessageBox(kNoCADLayerNode, L"", 0);
        return;
    }
    SyncLayerItems();
}

void CDialog_ShowGJ::SyncLayerItems()
{
    if (!m_cadLayerNode)
        return;
    CStringArray names;
    CUIntArray states;
    DrawingLayers(names, states);
    for (HTREEITEM child = m_tree.GetChildItem(m_cadLayerNode); child; child = m_tree.GetNextSiblingItem(child)) {
        const CShowGJItemInfo* info = GetItemInfo(child);
        if (!info)
            continue;
        for (int i = 0; i < names.GetSize(); ++i)
            if (names[i].CompareNoCase(info->name) == 0)
                m_tree.TreeCtrl_SetCheckState(child, states[i] ? 1 : 0);
    }
}

int CDialog_ShowGJ::ShowGJComTypeArray(const VqArray<UINT>& types, int state)
{
    // The first item of each type, found in one walk of the tree rather than one walk a type.
    std::map<UINT, HTREEITEM> typeItems;
    for (HTREEITEM item : AllItems())
        if (const CShowGJItemInfo* info = GetItemInfo(item); info && info->kind == kType)
            typeItems.emplace(info->comType, item);
    std::vector<HTREEITEM> items;
    for (int i = 0; i < types.length(); ++i) {
        const auto found = typeItems.find(types[i]);
        if (found == typeItems.end())
            continue;
        HTREEITEM item = found->second;
        if ((m_tree.TreeCtrl_GetCheckState(item) != 0) != (state != 0))
            m_tree.TreeCtrl_SetCheckState(item, state ? 1 : 0);
        items.push_back(item);
    }
    ApplyTreeCheck(items);
    return 1;
}

void CDialog_ShowGJ::ReSetAll2DLayerShowMode(int mode)
{
    HTREEITEM first = m_tree.GetRootItem();
    if (!first)
        return;
    m_tree.TreeCtrl_SetCheckState(first, 1);
    std::vector<HTREEITEM> items;
    for (HTREEITEM item = first; item; item = m_tree.GetNextSiblingItem(item))
        items.push_back(item);
    ApplyTreeCheck(items);
}

void CDialog_ShowGJ::SetBzShowState(int show)
{
    for (UINT type : {101u, 102u, 104u})
        for (UINT value : {16u, 32u})
            if (HTREEITEM item = FindValueItem(type, value))
                m_tree.TreeCtrl_SetCheckState(item, show ? 1 : 0);
}

void CDialog_ShowGJ::ApplyItem(HTREEITEM item, UINT kind)
{
    const CShowGJItemInfo* info = GetItemInfo(item);
    if (!info)
        return;
    auto children = [&](auto visit) {
        for (HTREEITEM child = m_tree.GetChildItem(item); child; child = m_tree.GetNextSiblingItem(child))
            if (const CShowGJItemInfo* childInfo = GetItemInfo(child))
                visit(child, childInfo->kind);
    };
    switch (kind) {
    case kGroup:
        children([&](HTREEITEM child, UINT childKind) {
            if (childKind == kClass || childKind == kCADLayerNode || childKind == kType)
                ApplyItem(child, childKind);
        });
        break;
    case kType:
        if (m_tree.GetChildItem(item)) {
            // Each feature shows or hides the whole type as the type's check says: all of them at once.
            CUIntArray types, floors;
            children([&](HTREEITEM child, UINT) {
                types.Add(GetItemInfo(child)->comType);
                floors.Add(GetItemInfo(child)->floorId);
            });
            ShowTypes(types, floors, m_tree.TreeCtrl_GetCheckState(item) != 0 ? 1 : 0);
        } else {
            m_pendingTypes.append(info->comType);
            m_pendingStates.Add(m_tree.TreeCtrl_GetCheckState(item) != 0 ? 1u : 0u);
            m_pendingFloors.Add(info->floorId);
        }
        break;
    case kValue: {
        // A feature of a type shows or hides the whole type, as its type item's check says.
        CUIntArray types, floors;
        types.Add(info->comType);
        floors.Add(info->floorId);
        ShowTypes(types, floors, m_tree.TreeCtrl_GetCheckState(m_tree.GetParentItem(item)) != 0 ? 1 : 0);
        break;
    }
    case kClass:
        children([&](HTREEITEM child, UINT childKind) { ApplyItem(child, childKind == kClass ? kClass : kType); });
        break;
    case kCADLayerNode:
        children([&](HTREEITEM child, UINT childKind) {
            if (childKind == kLayer)
                ApplyItem(child, kLayer);
        });
        break;
    case kLayer:
        VqLayer::HideLayer(info->name, m_tree.TreeCtrl_GetCheckState(item) == 0 ? 1 : 0,
                           acdbHostApplicationServices()->workingDatabase());
        break;
    default:
        break;
    }
}

void CDialog_ShowGJ::ShowTypes(const CUIntArray& types, const CUIntArray& floors, int flag)
{
    CShowControl::Show2D(types, flag);
}

void CDialog_ShowGJ::ApplyTreeCheck(const std::vector<HTREEITEM>& items)
{
    {
        // The layer table is at hand unless the project changed, so the apply may read nothing at all.
        const CProjectConnectTransaction transaction(CProjectConnectTransaction::Start::Deferred);
        const VqCls::cad::CDocLock lock;
        const CProject_CheckLayerCache layers;
        for (HTREEITEM item : items)
            if (const CShowGJItemInfo* info = item ? GetItemInfo(item) : nullptr)
                ApplyItem(item, info->kind);
        CUIntArray shown, shownFloors, hidden, hiddenFloors;
        for (int i = 0; i < m_pendingTypes.length(); ++i) {
            CUIntArray& types = m_pendingStates[i] ? shown : hidden;
            CUIntArray& floors = m_pendingStates[i] ? shownFloors : hiddenFloors;
            types.Add(m_pendingTypes[i]);
            floors.Add(m_pendingFloors[i]);
        }
        m_pendingTypes.setLogicalLength(0);
        m_pendingStates.RemoveAll();
        m_pendingFloors.RemoveAll();
        ShowTypes(shown, shownFloors, 1);
        ShowTypes(hidden, hiddenFloors, 0);
    }
    FocusDrawing();
    if (acDocManager && acDocManager->curDocument())
        CCmdLogic::Instance()->DoCommand_ShowGJ();
}

void CDialog_ShowGJ::RunClick(HTREEITEM item, const wchar_t* timingName)
{
    const CTiming timing(timingName, true, m_className, false);
    const HCURSOR previous = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    ApplyTreeCheck({item});
    acedUpdateDisplay();
    ::SetCursor(previous ? previous : ::LoadCursor(nullptr, IDC_ARROW));
}

BOOL CDialog_ShowGJ::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == m_treeId && static_cast<int>(header->code) == CGJType_TreeCtrl::kCheckClick) {
        RunClick(reinterpret_cast<const NMTREECHECK*>(lParam)->item, L"CDialog_ShowGJ::OnClickTreeShowgj");
        if (result)
            *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CDialog_ShowGJ::ShowOnlyTypes(const std::vector<UINT>& types)
{
    m_tree.TreeCtrl_SetCheckState(nullptr, 0);
    // The floor tree has a type item on every floor; each of them is checked.
    for (HTREEITEM item : AllItems())
        if (const CShowGJItemInfo* info = GetItemInfo(item); info && info->kind == kType &&
                                                               std::find(types.begin(), types.end(), info->comType) != types.end())
            m_tree.TreeCtrl_SetCheckState(item, 1);
    std::vector<HTREEITEM> items;
    if (HTREEITEM first = m_tree.GetRootItem()) {
        items.push_back(first);
        items.push_back(m_tree.GetNextSiblingItem(first));
    }
    ApplyTreeCheck(items);
    // The modes leave the drawing's layers as they are, so their boxes say so again.
    SyncLayerItems();
}

void CDialog_ShowGJ::ShowCurComType()
{
    const int type = CSLComponentManager::Instance()->GetCurComType();
    std::vector<UINT> types;
    if (type > 0)
        types.push_back(static_cast<UINT>(type));
    types.push_back(1001);
    ShowOnlyTypes(types);
}

void CDialog_ShowGJ::ShowRelateComType()
{
    const int current = CSLComponentManager::Instance()->GetCurComType();
    std::set<UINT> types{1001};
    if (current > 0)
        types.insert(static_cast<UINT>(current));
    const CVQUI_Context* context = CVQUI_Context::Instance();
    auto contains = [&](int type) {
        CUIntArray concrete;
        context->TransComType(type, concrete);
        for (int i = 0; i < concrete.GetSize(); ++i)
            if (static_cast<int>(concrete[i]) == current)
                return true;
        return false;
    };
    const std::vector<CGJType_ListArray::Group>& groups = CGJType_ListArray::GetListArray();
    const CGJType_ListArray::Entry* match = nullptr;
    for (const CGJType_ListArray::Group& group : groups) {
        for (const CGJType_ListArray::Entry& entry : group.entries)
            if (current > 0 && contains(entry.type)) {
                match = &entry;
                break;
            }
        if (match)
            break;
    }
    if (match) {
        CStringArray related;
        VqMfc::Fun::SplitCString(match->related, L"|", related);
        for (int i = 0; i < related.GetSize(); ++i) {
            const int t = ToInt(related[i]);
            CUIntArray concrete;
            if (t % 100 != 0) {
                context->TransComType(t, concrete);
            } else {
                if (t == 300)
                    concrete.Add(301);
                for (const CGJType_ListArray::Group& group : groups)
                    if (group.classType == t)
                        for (const CGJType_ListArray::Entry& entry : group.entries) {
                            CUIntArray expanded;
                            context->TransComType(entry.type, expanded);
                            concrete.Append(expanded);
                        }
            }
            for (int j = 0; j < concrete.GetSize(); ++j)
                types.insert(concrete[j]);
        }
    }
    ShowOnlyTypes(std::vector<UINT>(types.begin(), types.end()));
}

void CDialog_ShowGJ::ShowAllComType()
{
    HTREEITEM first = m_tree.GetRootItem();
    if (!first)
        return;
    m_tree.TreeCtrl_SetCheckState(first, 1);
    ApplyTreeCheck({first});
}

std::vector<HTREEITEM> CDialog_ShowGJ::CheckPickedLayers(const AcDbObjectIdArray& ids, int check)
{
    std::vector<HTREEITEM> items;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        const CString layer = entity->layerName();
        entity->close();
        if (HTREEITEM item = layer.IsEmpty() ? nullptr : FindLayerItem(layer)) {
            m_tree.TreeCtrl_SetCheckState(item, check);
            items.push_back(item);
        }
    }
    return items;
}

void CDialog_ShowGJ::HideSelEntLayer()
{
    AcDbObjectIdArray ids;
    if (SLPubFun::SelWithoutDwhSubEnt(ids) != RTNORM)
        return;
    ApplyTreeCheck(CheckPickedLayers(ids, 0));
}

void CDialog_ShowGJ::ShowSelEntLayer()
{
    auto withoutComponentLayers = [](CStringArray& names) {
        for (int i = static_cast<int>(names.GetSize()) - 1; i >= 0; --i)
            if (CProjectLayerInfoOpr::CheckLayer(names[i]))
                names.RemoveAt(i);
    };
    CStringArray shownLayers, hiddenLayers;
    VqLayer::GetLayersShow(shownLayers);
    VqLayer::GetLayersHide(hiddenLayers);
    withoutComponentLayers(shownLayers);
    withoutComponentLayers(hiddenLayers);
    CUIntArray hiddenTypes, shownTypes;
    CShowControl::GetComtypeHide(hiddenTypes);
    CShowControl::GetComtypeShowed(shownTypes);
    // Only what is hidden now can be picked; whatever the pick gives, all of it is put back exactly.
    VqLayer::ShowLayers(shownLayers, 0);
    VqLayer::ShowLayers(hiddenLayers, 1);
    CShowControl::Show2D(hiddenTypes, 1);
    CShowControl::Show2D(shownTypes, 0);
    acedUpdateDisplay();
    AcDbObjectIdArray ids;
    const int status = SLPubFun::SelWithoutDwhSubEnt(ids);
    VqLayer::ShowLayers(shownLayers, 1);
    VqLayer::ShowLayers(hiddenLayers, 0);
    CShowControl::Show2D(hiddenTypes, 0);
    CShowControl::Show2D(shownTypes, 1);
    if (status != RTNORM) {
        acedUpdateDisplay();
        return;
    }
    ApplyTreeCheck(CheckPickedLayers(ids, 1));
}

void CDialog_ShowGJ::SetSize()
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    CRect rect;
    parent->GetClientRect(&rect);
    rect.bottom = std::min<LONG>(rect.bottom, kMaxHeight);
    MoveWindow(rect.left, rect.top + 15, rect.Width(), rect.Height());
    m_tree.MoveWindow(rect.left, rect.top, rect.Width(), std::max(0, static_cast<int>(rect.Height()) - 20));
}

void CDialog_ShowGJ::SetSize(const CRect& rect)
{
    MoveWindow(rect.left, rect.top + 15, rect.Width(), rect.Height());
    m_tree.MoveWindow(rect.left, rect.top, rect.Width(), std::max(0, static_cast<int>(rect.Height()) - 20));
}
