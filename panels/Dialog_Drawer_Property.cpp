#include "panels/Dialog_Drawer_Property.h"

#include "core/DocData.h"
#include "core/UIControl_Function.h"
#include "panels/ComponentBar_Control.h"
#include "panels/DrawerCommand.h"
#include "panels/FloorSwitch.h"
#include "resources/MorvaneResources.h"

#include "arx/AcApDocManager.h"
#include "arx/AcStatusBar.h"
#include "arx/AcadApp.h"
#include "arx/Aced.h"
#include "dialogs/Dialog_ShowGJ_Tab.h"
#include "panels/ShowGJBar_Control.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqConfig.h"
#include "maker/base/VqMfcFun.h"
#include "maker/callback/RegGJ_GJInfo.h"
#include "maker/context/ProjectVar.h"
#include "maker/context/SLComponentManager.h"
#include "maker/context/VQUI_Context.h"
#include "maker/log/Timing.h"
#include "maker/log/VQError.h"
#include "maker/project/AccessProject_ComponentsTable.h"
#include "maker/project/AccessProject_ProjectInfoTable.h"
#include "maker/project/Project_ComponentsTable.h"
#include "maker/ui/SL_UIFunction.h"
#include "maker/ui/UIFunction.h"
#include "mfc/File.h"
#include "mfc/GdiImageList.h"
#include "win32/GdiPlus.h"

#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using Field = CVQDrawBarInfoTable::CFieldInfo;

int g_nWholeBuilding3D = 0;
AcPane* g_pFloorStatusPane = nullptr;
// The drawer whose pop-up menu is open, and the message hook that watches the pointer meanwhile.
CDialog_Drawer_Property* g_pMenuDrawer = nullptr;
HHOOK g_hMenuHook = nullptr;

void Message(const CString& text)
{
    UIFunction::VQMessageBox(text, L"", 0, nullptr);
}

CString FloorIdText(int floorId)
{
    CString text;
    text.Format(L"%d", floorId);
    return text;
}

// Decimal digits with an optional sign; anything else (also empty text) is 0.
int ToInt(const CString& text)
{
    const std::wstring& s = text.str();
    size_t i = (!s.empty() && (s[0] == L'-' || s[0] == L'+')) ? 1 : 0;
    if (i >= s.size() || s.size() - i > 9)
        return 0;
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] < L'0' || s[k] > L'9')
            return 0;
    }
    return _wtoi(s.c_str());
}

CString Attribute(const pugi::xml_node& node, const char* name)
{
    return CString::FromUtf8(node.attribute(name).value());
}

pugi::xml_node FirstElement(const pugi::xml_node& node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            return child;
    }
    return pugi::xml_node();
}

pugi::xml_node NextElement(const pugi::xml_node& node)
{
    for (pugi::xml_node next = node.next_sibling(); next; next = next.next_sibling()) {
        if (next.type() == pugi::node_element)
            return next;
    }
    return pugi::xml_node();
}

void AppendItemRow(CVQDrawBarInfoTable& table, const pugi::xml_node& node)
{
    const int row = table.InsertRow();
    table.SetAsInteger(Field::id, row, ToInt(Attribute(node, "ID")));
    table.SetAsString(Field::name, row, Attribute(node, "Name"));
    table.SetAsInteger(Field::index, row, ToInt(Attribute(node, "Index")));
    table.SetAsInteger(Field::imageindex, row, ToInt(Attribute(node, "ImageIndex")));
    table.SetAsInteger(Field::comtype, row, ToInt(Attribute(node, "ComType")));
    CString command = Attribute(node, "Command");
    table.SetAsString(Field::command, row, command.MakeUpper());
    table.SetAsString(Field::disablecomtype, row, Attribute(node, "DisableComType"));
    table.SetAsString(Field::checkgj, row, Attribute(node, "CheckGJ"));
    table.SetAsInteger(Field::mode, row, ToInt(Attribute(node, "mode")));
}

// The pop-up entries below an item, each after its parent, to any depth (without recursion, so a
// deeply nested text cannot exhaust the stack).
void AppendEntryRows(CVQDrawBarInfoTable& table, const pugi::xml_node& item)
{
    pugi::xml_node node = FirstElement(item);
    while (node) {
        AppendItemRow(table, node);
        if (pugi::xml_node child = FirstElement(node)) {
            node = child;
            continue;
        }
        while (node != item) {
            if (pugi::xml_node next = NextElement(node)) {
                node = next;
                break;
            }
            node = node.parent();
        }
        if (node == item)
            break;
    }
}

void LogSkipped(const CString& line)
{
    VQERROR::PrintInfo(line, 1);
}

// An item the drawer can show: its id lies in its folder's range (folder id + 1 to + 99) and each of its
// pop-up entries carries the item's id × 100. What is not is left out with a log line.
bool IsSoundItem(const pugi::xml_node& item, int folderId)
{
    const int id = ToInt(Attribute(item, "ID"));
    const CString name = Attribute(item, "Name");
    if (id / 100 * 100 != folderId || id % 100 == 0) {
        LogSkipped(FormatString(L"抽屉数据: 命令项%d(%s)不在抽屉%d的编号范围内，已跳过。", id, name.GetString(),
                                folderId));
        return false;
    }
    for (pugi::xml_node entry = FirstElement(item); entry; entry = NextElement(entry)) {
        if (static_cast<long long>(ToInt(Attribute(entry, "ID"))) != static_cast<long long>(id) * 100) {
            LogSkipped(FormatString(L"抽屉数据: 命令项%d(%s)的菜单项编号应为%lld，已跳过。", id, name.GetString(),
                                    static_cast<long long>(id) * 100));
            return false;
        }
    }
    return true;
}

// Fills the table and the folder types from the text; false with the reason for the user.
bool ParseDrawerXML(const CString& xml, CVQDrawBarInfoTable& table, CDWordArray& folderTypes, CString& error)
{
    table.DeleteAllRows();
    folderTypes.RemoveAll();
    if (xml.IsEmpty()) {
        error = L"没有读到抽屉数据，抽屉为空!";
        return false;
    }
    const std::string utf8 = xml.ToUtf8();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        error.Format(L"抽屉数据格式错误(%s，位置%d)，抽屉为空!",
                     CString::FromUtf8(parsed.description()).GetString(), static_cast<int>(parsed.offset));
        return false;
    }
    const pugi::xml_node drawer = FirstElement(document.document_element());
    if (!drawer) {
        error = L"抽屉数据中没有抽屉定义，抽屉为空!";
        return false;
    }
    const CString types = Attribute(drawer, "ComType");
    int start = 0;
    for (CString part = types.Tokenize(L"|", start); start >= 0; part = types.Tokenize(L"|", start))
        folderTypes.Add(static_cast<DWORD>(ToInt(part.Trim())));
    for (pugi::xml_node folder = FirstElement(drawer); folder; folder = NextElement(folder)) {
        const int folderId = ToInt(Attribute(folder, "ID"));
        std::vector<pugi::xml_node> items;
        for (pugi::xml_node item = FirstElement(folder); item; item = NextElement(item)) {
            if (IsSoundItem(item, folderId))
                items.push_back(item);
        }
        // A folder without items would show an empty folder; the rest of the drawer still loads.
        if (items.empty()) {
            LogSkipped(FormatString(L"抽屉数据: 抽屉%d(%s)没有命令项，已跳过。", folderId,
                                    Attribute(folder, "Name").GetString()));
            continue;
        }
        const int row = table.InsertRow();
        table.SetAsInteger(Field::id, row, folderId);
        table.SetAsInteger(Field::index, row, ToInt(Attribute(folder, "Index")));
        table.SetAsString(Field::name, row, Attribute(folder, "Name"));
        table.SetAsString(Field::checkgj, row, Attribute(folder, "CheckGJ"));
        for (const pugi::xml_node& item : items) {
            AppendItemRow(table, item);
            AppendEntryRows(table, item);
        }
    }
    return true;
}

int CurrentComType(int comId)
{
    if (comId < 0)
        return -1;
    const MvUniquePtr<NDataModelDataSet> rows(CAccessProject_ComponentsTable::GetDataSet_ComID(comId));
    if (!rows || rows->GetRowCount() < 1)
        return -1;
    return rows->GetAsInteger(CProject_ComponentsTable::CFieldInfo::comtype, 1);
}

} // namespace

int GetWholeBuilding3DFlag()
{
    return g_nWholeBuilding3D;
}

void SetWholeBuilding3DFlag(int flag)
{
    const bool changed = (g_nWholeBuilding3D != 0) != (flag != 0);
    g_nWholeBuilding3D = flag;
    if (CShowGJBar_Control* bar = GetShowGJBar(); bar && changed)
        bar->SetShowGJTreeMode(flag);
    g_nShowGJFloorPage = flag;
}

void ReleaseFloorStatusPane()
{
    if (!g_pFloorStatusPane)
        return;
    if (AcApStatusBar* bar = acedGetApplicationStatusBar())
        bar->Remove(g_pFloorStatusPane);
    MvDelete(g_pFloorStatusPane);
}

CDialog_Drawer_Property::CDialog_Drawer_Property() : CDialog(IDD_DIALOG_DRAWER_PROPERTY)
{
    m_pDrawBarDataSet = MV_NEW(CVQDrawBarInfoTable);
    m_DrawBarComType.SetDrawerDialog(this);
}

CDialog_Drawer_Property::~CDialog_Drawer_Property()
{
    MvDelete(m_pDrawBarDataSet);
}

BOOL CDialog_Drawer_Property::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString error;
    if (!LoadDrawerXML(CVQUI_Context::Instance()->GetMorvaneXML(), error))
        Message(error);
    CreateFloorControls();
    m_OutBar.SetOwner(this);
    m_OutBar.Create(0x50000000, CRect(0, 80, 220, 600), this, IDC_DRAWER_OUTBAR);
    InitImageList();
    m_OutBar.SetSmallImageList(&m_SmallImages);
    m_DrawBarComType.Create(IDD_DIALOG_DRAWBAR_COMTYPE, &m_OutBar);
    const CString mode = VqConfig::Instance()->GetValue(L"DrawBarMode", L"Runmode", L"");
    m_nDrawBarMode = mode == L"ZODUVEV" ? 1 : (mode == L"RUV" ? 2 : 0);
    if (m_nDrawBarMode == 1) {
        // The search box is shown: it is how the user reaches the search page.
        m_SearchEdit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(8, 70, 180, 90), this,
                            IDC_EDIT_SEARCH);
        m_SearchIcon.Create(L"", WS_CHILD | WS_VISIBLE, CRect(180, 70, 200, 90), this, IDC_STATIC_SEARCHICON);
        m_SearchIcon.SetImagePath(VqMfc::Fun::GetSysDataPath() + L"\\bmp\\magnify.bmp");
        m_SearchIcon.SetAlign(3);
        if (m_RZKTDrawerProperty.Create(this))
            m_RZKTDrawerProperty.ShowWindow(SW_SHOW);
    }
    if (m_nDrawBarMode != 0) {
        m_OutBar.ShowWindow(SW_HIDE);
        m_DrawBarComType.ShowWindow(SW_HIDE);
        // The floor combo alone: no sub-levels either.
        if (m_nDrawBarMode == 2)
            m_LevelCombo.ShowWindow(SW_HIDE);
        LayOut();
        return TRUE;
    }
    for (int i = 0; i < m_FolderTypes.GetSize(); ++i) {
        const int type = static_cast<int>(m_FolderTypes[i]);
        if (type >= 0) {
            ReBuildDrawer(-1, type);
        } else if (type == -2) {
            m_DrawBarComType.SetImageList(&m_SmallImages);
            m_OutBar.AddFolderBar(&m_DrawBarComType, L"结构建模", static_cast<DWORD_PTR>(-1));
        }
    }
    m_DrawBarComType.FillComTypeCombos(0);
    m_DrawBarComType.OnSelchangeTypeCombo();
    if (m_OutBar.GetFolderCount() >= 3)
        m_OutBar.SetSelFolder(2);
    // A module that registered its folders before the drawer was made gets them now.
    InitExternDrawBar();
    LayOut();
    return TRUE;
}

void CDialog_Drawer_Property::InitImageList()
{
    m_SmallImages.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 1);
    const CString folder = VqMfc::Fun::GetSysDataPath() + L"\\bmp\\";
    // An icon that is missing or cannot be read shows as the blank one.
    auto load = [](const CString& path) -> HBITMAP {
        if (!VqMfc::Fun::CheckFile(path))
            return nullptr;
        std::unique_ptr<Gdiplus::Bitmap> picture(Gdiplus::Bitmap::FromFile(path));
        HBITMAP handle = nullptr;
        if (!picture || picture->GetLastStatus() != Gdiplus::Ok ||
            picture->GetHBITMAP(Gdiplus::Color(255, 255, 255), &handle) != Gdiplus::Ok)
            return nullptr;
        return handle;
    };
    for (int i = 0; i < kDrawerIconCount; ++i) {
        HBITMAP handle = load(FormatString(L"%sDrawerSmall%d.png", folder.GetString(), i));
        if (!handle)
            handle = load(folder + L"DrawerSmallBlank.png");
        CBitmap bitmap;
        if (handle) {
            bitmap.Attach(handle);
        } else {
            // Neither the icon nor the blank one could be read: an empty square keeps the indexes in step.
            CClientDC screen(nullptr);
            bitmap.CreateCompatibleBitmap(&screen, 16, 16);
        }
        m_SmallImages.Add(&bitmap, RGB(0xFF, 0xFF, 0xFE));
    }
    m_SmallImages.SetBkColor(RGB(255, 255, 255));
}

void CDialog_Drawer_Property::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    LayOut();
}

void CDialog_Drawer_Property::LayOut()
{
    if (!::IsWindow(GetSafeHwnd()))
        return;
    CRect client;
    GetClientRect(&client);
    const int width = std::max(client.Width() - 15, 20);
    if (::IsWindow(m_FloorCombo.GetSafeHwnd()))
        m_FloorCombo.SetWindowPos(nullptr, 8, 10, width, 150, SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_nDrawBarMode == 2)
        return;
    if (m_nDrawBarMode == 1) {
        m_StageCombo.SetWindowPos(nullptr, 8, 40, width, 180, SWP_NOZORDER | SWP_NOACTIVATE);
        m_StageCombo.ShowWindow(SW_SHOW);
        m_LevelCombo.ShowWindow(SW_HIDE);
        if (::IsWindow(m_SearchIcon.GetSafeHwnd())) {
            m_SearchIcon.SetWindowPos(nullptr, 8, 70, width, 20, SWP_NOZORDER | SWP_NOACTIVATE);
            m_SearchEdit.SetWindowPos(nullptr, 8, 70, std::max(width - 20, 10), 20, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (::IsWindow(m_RZKTDrawerProperty.GetSafeHwnd()))
            m_RZKTDrawerProperty.SetWindowPos(nullptr, 1, 100, client.Width(), std::max(client.Height() - 120, 0),
                                              SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    CComboBox& levelOrStage = m_LevelCombo.IsWindowVisible() || !m_StageCombo.IsWindowVisible()
                                  ? static_cast<CComboBox&>(m_LevelCombo)
                                  : static_cast<CComboBox&>(m_StageCombo);
    levelOrStage.SetWindowPos(nullptr, 8, 40, width, 180, SWP_NOZORDER | SWP_NOACTIVATE);
    if (::IsWindow(m_OutBar.GetSafeHwnd()))
        m_OutBar.SetWindowPos(nullptr, 0, 80, client.Width(), std::max(client.Height() - 95, 0),
                              SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDialog_Drawer_Property::CreateFloorControls()
{
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST;
    m_FloorCombo.Create(style, CRect(8, 10, 200, 160), this, IDC_COMBO_FLOOR);
    m_LevelCombo.Create(style, CRect(8, 40, 200, 220), this, IDC_COMBO_LEVEL);
    m_StageCombo.Create(style & ~WS_VISIBLE, CRect(8, 40, 200, 220), this, IDC_COMBO_STAGE);
}

BOOL CDialog_Drawer_Property::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_USER + 1)
        return CDialog::OnWndMsg(message, wParam, lParam, result);
    const LRESULT answer = OnOutbarNotify(wParam, lParam);
    if (result)
        *result = answer;
    return TRUE;
}

LRESULT CDialog_Drawer_Property::OnOutbarNotify(WPARAM code, LPARAM data)
{
    // Only the record the folder bar is sending right now is read; any other lParam could point anywhere.
    const CGfxOutBarCtrl::NotifyRecord* outbarRecord = m_OutBar.GetSendingRecord();
    const CGfxOutBarCtrl::NotifyRecord* stripRecord = m_DrawBarComType.GetSendingRecord();
    const bool fromStrip = stripRecord && reinterpret_cast<LPARAM>(stripRecord) == data;
    if (!fromStrip && (!outbarRecord || reinterpret_cast<LPARAM>(outbarRecord) != data))
        return 0;
    const CGfxOutBarCtrl::NotifyRecord* record = fromStrip ? stripRecord : outbarRecord;
    const int folder = record->folder;
    // The strip is told apart by who sends, not by its folder number: a folder of the bar may stand at
    // index 3 too.
    m_bPopupFromStrip = fromStrip;
    int itemId = static_cast<int>(m_OutBar.GetItemData(folder, record->index));
    if (fromStrip) {
        const auto& items = m_DrawBarComType.GetItems();
        itemId = record->index >= 0 && record->index < static_cast<int>(items.size())
                     ? items[static_cast<size_t>(record->index)].id
                     : -1;
    }
    switch (code) {
    case 1:
        DocumentGetFocus();
        MenuItemClick(folder, itemId);
        return 0;
    case 2:
    case 3:
    case 4:
        return 1;
    case 5: {
        CUIControl_Function::CalFolderChange(m_OutBar, folder);
        const int folderData = static_cast<int>(m_OutBar.GetFolderData(folder));
        if (folderData == -1 || folderData == -2)
            m_DrawBarComType.LoadComTypeItems(m_DrawBarComType.GetComType());
        return 1;
    }
    case 6:
    case 7:
        m_nPopupItemIndex = record->index;
        MenuItemRBClick(folder, itemId);
        return 0;
    default:
        return 0;
    }
}

BOOL CDialog_Drawer_Property::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id >= ID_DRAWER_POPUP_FIRST && id <= ID_DRAWER_POPUP_LAST && code == 0) {
        OnPopupMenuClick(id);
        return TRUE;
    }
    if (id == IDC_COMBO_FLOOR && code == CBN_SELCHANGE)
        OnSelchangeFloorCombo();
    else if (id == IDC_COMBO_FLOOR && code == CBN_SELENDCANCEL)
        OnSelendcancelFloorCombo();
    else if (id == IDC_COMBO_LEVEL && code == CBN_SELCHANGE)
        OnSelchangeLevelCombo();
    else if (id == IDC_COMBO_LEVEL && code == CBN_SELENDCANCEL)
        OnSelendcancelLevelCombo();
    else if (id == IDC_COMBO_LEVEL && code == CBN_DROPDOWN)
        OnDropdownLevelCombo();
    else if (id == IDC_COMBO_STAGE && code == CBN_SELCHANGE)
        OnSelchangeStageCombo();
    else if (id == IDC_EDIT_SEARCH && code == EN_CHANGE && ::IsWindow(m_RZKTDrawerProperty.GetSafeHwnd())) {
        CString text;
        m_SearchEdit.GetWindowText(text);
        m_RZKTDrawerProperty.SearchItems(text);
    } else
        return CDialog::OnCommand(wParam, lParam);
    return TRUE;
}

// ---- drawer data ---------------------------------------------------------------------------------

int CDialog_Drawer_Property::LoadXML(const CString& xml)
{
    CString error;
    return LoadDrawerXML(xml, error);
}

int CDialog_Drawer_Property::LoadDrawerXML(const CString& xml, CString& error)
{
    if (!ParseDrawerXML(xml, *m_pDrawBarDataSet, m_FolderTypes, error)) {
        m_pDrawBarDataSet->DeleteAllRows();
        m_FolderTypes.RemoveAll();
        return 0;
    }
    FreshOwnCommand();
    m_nPopupMenuMode = 1;
    return 1;
}

int CDialog_Drawer_Property::ReFreshBarUI(const CString& xml)
{
    CVQDrawBarInfoTable checked;
    CDWordArray types;
    CString error;
    if (!ParseDrawerXML(xml, checked, types, error)) {
        Message(error);
        return 0;
    }
    LoadXML(xml);
    for (int i = 0; i < m_FolderTypes.GetSize(); ++i) {
        const int type = static_cast<int>(m_FolderTypes[i]);
        if (type >= 0)
            ReBuildDrawer(i, type);
    }
    return 1;
}

std::vector<int> CDialog_Drawer_Property::GetFolderItemRows(int type) const
{
    return GetFolderItemRows(*m_pDrawBarDataSet, type);
}

std::vector<int> CDialog_Drawer_Property::GetFolderItemRows(const NDataModelDataSet& table, int type)
{
    std::vector<int> rows;
    const long long folderId = static_cast<long long>(type) * 100;
    const int folderRow = table.FindInteger(Field::id, folderId);
    if (folderRow < 0)
        return rows;
    std::vector<int> itemIds;
    for (int row = folderRow + 1; row <= table.GetRowCount(); ++row) {
        const int id = table.GetAsInteger(Field::id, row);
        if (id / 100 * 100 == folderId) {
            rows.push_back(row);
            itemIds.push_back(id);
            continue;
        }
        // An item's pop-up entries stand behind it; they are not items and do not end the folder.
        bool entry = id % 100 == 0;
        if (entry) {
            entry = false;
            for (int itemId : itemIds)
                entry = entry || static_cast<long long>(itemId) * 100 == id;
        }
        if (!entry)
            break;
    }
    return rows;
}

int CDialog_Drawer_Property::ReBuildDrawer(int folderIndex, int type)
{
    if (!::IsWindow(m_OutBar.GetSafeHwnd()))
        return 1;
    const int folderRow = m_pDrawBarDataSet->FindInteger(Field::id, static_cast<long long>(type) * 100);
    if (folderRow < 0)
        return 0;
    if (folderIndex >= 0)
        m_OutBar.RemoveAllItems(folderIndex);
    else
        folderIndex = m_OutBar.AddFolder(m_pDrawBarDataSet->GetAsString(Field::name, folderRow),
                                         static_cast<DWORD_PTR>(type));
    for (int row : GetFolderItemRows(type)) {
        m_OutBar.InsertItem(folderIndex, m_pDrawBarDataSet->GetAsInteger(Field::index, row),
                            m_pDrawBarDataSet->GetAsString(Field::name, row),
                            m_pDrawBarDataSet->GetAsInteger(Field::imageindex, row),
                            static_cast<DWORD_PTR>(m_pDrawBarDataSet->GetAsInteger(Field::id, row)));
    }
    return 1;
}

int CDialog_Drawer_Property::GetCommandControlInfo(const CString& command, int& comType,
                                                   CString& disableComType, CString& checkGJ, int& mode)
{
    return FindCommandControlInfo(*m_pDrawBarDataSet, command, comType, disableComType, checkGJ, mode);
}

int CDialog_Drawer_Property::FindCommandControlInfo(const NDataModelDataSet& rows, const CString& command,
                                                    int& comType, CString& disableComType, CString& checkGJ,
                                                    int& mode)
{
    if (command.IsEmpty())
        return 0;
    int row = rows.FindString(Field::command, command);
    if (row < 0)
        row = rows.FindString(Field::owncommand, command);
    if (row < 0)
        return 0;
    comType = rows.GetAsInteger(Field::comtype, row);
    disableComType = rows.GetAsString(Field::disablecomtype, row);
    checkGJ = rows.GetAsString(Field::checkgj, row);
    mode = rows.GetAsInteger(Field::mode, row);
    return 1;
}

int CDialog_Drawer_Property::SetOwnCommand(CString command, CString alias)
{
    command.MakeUpper();
    alias.MakeUpper();
    if (command.IsEmpty())
        return 0;
    const int row = m_pDrawBarDataSet->FindString(Field::command, command);
    if (row < 0)
        return 0;
    m_pDrawBarDataSet->SetAsString(Field::owncommand, row, alias);
    return 1;
}

CString CDialog_Drawer_Property::GetOwnCommandIniPath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\Userdata\\OwnCommand.ini";
}

int CDialog_Drawer_Property::FreshOwnCommand()
{
    const CString path = GetOwnCommandIniPath();
    if (!VqMfc::Fun::CheckFile(path))
        return 1;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        Message(L"用户命令别名文件Userdata\\OwnCommand.ini无法读取，命令别名未载入!");
        return 0;
    }
    file.Close();
    // Read by the profile rules, as its writer writes it: UTF-8, UTF-16 or GBK, lines that are no key
    // skipped.
    for (int row = 1; row <= m_pDrawBarDataSet->GetRowCount(); ++row) {
        const CString command = m_pDrawBarDataSet->GetAsString(Field::command, row);
        if (command.IsEmpty())
            continue;
        CString alias;
        if (VqMfc::Fun::ReadIniFileInfo(L"OwnCommand", command, alias, path) && !alias.Trim().IsEmpty())
            m_pDrawBarDataSet->SetAsString(Field::owncommand, row, alias.MakeUpper());
    }
    return 1;
}

int CDialog_Drawer_Property::SendItemCommand(const CString& command)
{
    if (CProjectVar::Instance()->GetIsVQCommand() != 0) {
        Message(L"当前命令没有结束，请结束后再执行!");
        return 0;
    }
    if (!IsSendableDrawerCommand(command)) {
        CString text;
        text.Format(L"命令\"%s\"无效，未执行!", command.GetString());
        Message(text);
        return 0;
    }
    SL_UIFunction::sendCmdLine(command, 1);
    DocumentGetFocus();
    return 1;
}

int CDialog_Drawer_Property::GetItemCommand(const NDataModelDataSet& rows, int itemId, CString& command)
{
    const int row = rows.FindInteger(Field::id, itemId);
    if (row < 0) {
        Message(L"记录查找失败!");
        return 0;
    }
    command = rows.GetAsString(Field::command, row);
    if (command.IsEmpty()) {
        const int entry = rows.FindInteger(Field::id, static_cast<long long>(itemId) * 100);
        if (entry < 0) {
            Message(L"记录Menu查找失败!");
            return 0;
        }
        command = rows.GetAsString(Field::command, entry);
    }
    return 1;
}

int CDialog_Drawer_Property::MenuItemClick(int folder, int itemId)
{
    CString command;
    if (!GetItemCommand(*m_pDrawBarDataSet, itemId, command))
        return 0;
    m_nPopupMenuMode = 0;
    return SendItemCommand(command);
}

int CDialog_Drawer_Property::MenuItemRBClick(int folder, int itemId)
{
    const int row = m_pDrawBarDataSet->FindInteger(Field::id, itemId);
    if (row < 0) {
        Message(L"记录查找失败!");
        return 0;
    }
    if (!m_pDrawBarDataSet->GetAsString(Field::command, row).IsEmpty())
        return 0;
    return CreatePopMenu(folder, itemId);
}

int CDialog_Drawer_Property::CreatePopMenu(int folder, int itemId)
{
    if (m_nPopupMenuMode == 0) {
        if (::IsWindow(GetSafeHwnd()))
            PostMessage(WM_CANCELMODE);
        return 1;
    }
    const long long entryId = static_cast<long long>(itemId) * 100;
    const int first = m_pDrawBarDataSet->FindInteger(Field::id, entryId);
    if (first < 0) {
        Message(L"记录Menu查找失败!");
        return 0;
    }
    m_PopMenuCommands.RemoveAll();
    m_PopMenuComTypes.RemoveAll();
    CMenu menu;
    menu.CreatePopupMenu();
    // The menu has command ids for sixteen entries; more would show entries that do nothing.
    const int kMaxEntries = static_cast<int>(ID_DRAWER_POPUP_LAST - ID_DRAWER_POPUP_FIRST + 1);
    for (int row = first;
         row <= m_pDrawBarDataSet->GetRowCount() && m_PopMenuCommands.GetSize() < kMaxEntries; ++row) {
        if (m_pDrawBarDataSet->GetAsInteger(Field::id, row) != entryId)
            break;
        menu.AppendMenu(MF_STRING, ID_DRAWER_POPUP_FIRST + m_PopMenuCommands.GetSize(),
                        m_pDrawBarDataSet->GetAsString(Field::name, row));
        m_PopMenuCommands.Add(m_pDrawBarDataSet->GetAsString(Field::command, row));
        m_PopMenuComTypes.Add(FloorIdText(m_pDrawBarDataSet->GetAsInteger(Field::comtype, row)));
    }
    if (::IsWindow(GetSafeHwnd())) {
        const CRect item = PopupItemScreenRect();
        // The menu goes away when the pointer leaves the item it belongs to.
        g_pMenuDrawer = this;
        m_ptLastMenuMove = CPoint(-1, -1);
        g_hMenuHook = ::SetWindowsHookEx(WH_MSGFILTER, &CDialog_Drawer_Property::MenuInputFilter, nullptr,
                                         ::GetCurrentThreadId());
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, item.right, item.top, this);
        ::UnhookWindowsHookEx(g_hMenuHook);
        g_hMenuHook = nullptr;
        g_pMenuDrawer = nullptr;
    }
    menu.DestroyMenu();
    return 1;
}

CRect CDialog_Drawer_Property::PopupItemScreenRect() const
{
    CRect rect;
    if (m_bPopupFromStrip) {
        rect = m_DrawBarComType.GetItemRect(m_nPopupItemIndex);
        rect.right = std::max<int>(rect.right, m_DrawBarComType.GetItemArea().right);
        m_DrawBarComType.ClientToScreen(&rect);
    } else {
        rect = m_OutBar.GetItemRect(m_nPopupItemIndex);
        m_OutBar.ClientToScreen(&rect);
    }
    return rect;
}

LRESULT CDialog_Drawer_Property::MenuInputFilter(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == MSGF_MENU && g_pMenuDrawer && ::IsWindow(g_pMenuDrawer->GetSafeHwnd()) && lParam &&
        g_pMenuDrawer->OnPopupMenuMsgInput(*reinterpret_cast<MSG*>(lParam)))
        return 1;
    return ::CallNextHookEx(g_hMenuHook, code, wParam, lParam);
}

BOOL CDialog_Drawer_Property::OnPopupMenuMsgInput(MSG& msg)
{
    if (msg.message != WM_MOUSEMOVE)
        return FALSE;
    CPoint point = msg.pt;
    CWnd& under = m_bPopupFromStrip ? static_cast<CWnd&>(m_DrawBarComType) : static_cast<CWnd&>(m_OutBar);
    under.ScreenToClient(&point);
    if (point == m_ptLastMenuMove)
        return FALSE;
    int index = -1;
    const int hit = m_bPopupFromStrip ? m_DrawBarComType.HitTest(point, index) : m_OutBar.HitTestEx(point, index);
    if (hit == 0) {
        PostMessage(WM_CANCELMODE);
        return TRUE;
    }
    if (hit == 1 && index != m_nPopupItemIndex) {
        CRect other = m_bPopupFromStrip ? m_DrawBarComType.GetItemRect(index) : m_OutBar.GetItemRect(index);
        CRect open = m_bPopupFromStrip ? m_DrawBarComType.GetItemRect(m_nPopupItemIndex)
                                       : m_OutBar.GetItemRect(m_nPopupItemIndex);
        other.right = open.right;
        if (other.PtInRect(point)) {
            PostMessage(WM_CANCELMODE);
            return TRUE;
        }
    }
    m_ptLastMenuMove = point;
    return FALSE;
}

void CDialog_Drawer_Property::OnPopupMenuClick(UINT menuId)
{
    const int n = static_cast<int>(menuId) - static_cast<int>(ID_DRAWER_POPUP_FIRST);
    if (n < 0 || n >= m_PopMenuCommands.GetSize()) {
        Message(L"动态菜单ID越界");
        return;
    }
    const CString command = m_PopMenuCommands[n];
    const int type = _wtoi(m_PopMenuComTypes[n]);
    m_nPopupMenuMode = 0;
    int comType = 0;
    int mode = 0;
    CString disabled;
    CString checkGJ;
    GetCommandControlInfo(command, comType, disabled, checkGJ, mode);
    if (checkGJ == L"1" && !CheckComponentForCommand(type))
        return;
    SendItemCommand(command);
}

int CDialog_Drawer_Property::CheckComponentForCommand(int type)
{
    CSLComponentManager* components = CSLComponentManager::Instance();
    if (CProjectVar::GetRunMode() == 7)
        CUIControl_Function::SelUI_Component(type, components->GetCurComID(), 1);
    const int comId = components->GetCurComID();
    // A current component of another type would have the command work on the wrong kind.
    if (comId == -1 || CurrentComType(comId) != type) {
        Message(L"请先添加构件!");
        return 0;
    }
    return 1;
}

int CDialog_Drawer_Property::SetDrawerSelFolder(int type)
{
    static const int kFolderOfClass[] = {0, 3, 1, 2, 4, 8, 5, 6, 9, 10};
    int folder = 0;
    if (type == 711)
        folder = 7;
    else if (type >= 100 && type / 100 <= 9)
        folder = kFolderOfClass[type / 100];
    m_OutBar.SetSelFolder(folder);
    return 1;
}

void CDialog_Drawer_Property::DocumentGetFocus()
{
    if (CWnd* view = acedGetAcadDwgView())
        view->SetFocus();
    if (AcApDocument* document = acDocManager->curDocument())
        acDocManager->activateDocument(document);
}

// ---- the strip -----------------------------------------------------------------------------------

int CDialog_Drawer_Property::ReSetGJInfo(int comType, CString hiddenTypes, CString check, int flag)
{
    if (CProjectVar::GetRunMode() != 7)
        return m_DrawBarComType.ReSetGJInfo(comType, hiddenTypes, check, flag);
    // The outside folders say which of them holds the type; the first that answers 1 opens.
    int chosen = -1;
    for (int folder = 0; folder < m_OutBar.GetFolderCount(); ++folder) {
        CWnd* child = m_OutBar.GetFolderChild(folder);
        if (!child || !::IsWindow(child->GetSafeHwnd()))
            continue;
        const LRESULT answer = child->SendMessage(0x942, static_cast<WPARAM>(comType),
                                                  folder == m_OutBar.GetSelFolder() ? 1 : 0);
        if (answer == 1 && chosen < 0)
            chosen = folder;
    }
    if (chosen >= 0)
        m_OutBar.SetSelFolder(chosen);
    if (GetComponentBar()) {
        CSLComponentManager* components = CSLComponentManager::Instance();
        if (check == L"1" && CurrentComType(components->GetCurComID()) != comType)
            CRegGJ_GJInfo::RegGJ_GJInfo(L"", comType, WHOLE_BUILDING_FLOOR_ID);
        ReFreshComponentBar(comType, components->GetCurComID(), 0);
    }
    return 0;
}

int CDialog_Drawer_Property::SelUI_Component(int comType, int componentId, int notify)
{
    if (CProjectVar::GetRunMode() != 7)
        return m_DrawBarComType.SelectComponent(comType, componentId, notify);
    // A type below 1 would empty the list and leave no component current.
    if (comType < 1)
        return 1;
    if (::IsWindow(m_RZKTDrawerProperty.GetSafeHwnd()))
        m_RZKTDrawerProperty.SelComponentPage(comType / 100 * 100, comType, componentId);
    if (GetComponentBar())
        ReFreshComponentBar(comType, componentId, notify);
    return 1;
}

int CDialog_Drawer_Property::TarnSelUI_Component(int comType, int componentId, int notify)
{
    CComponentBar_Control* bar = GetComponentBar();
    if (!bar || !::IsWindow(bar->GetSafeHwnd()))
        return 0;
    return ReFreshComponentBar(comType, componentId, notify);
}

void CDialog_Drawer_Property::TarnSelDb(int recordId)
{
    CComponentBar_Control* bar = GetComponentBar();
    if (bar && ::IsWindow(bar->GetSafeHwnd()))
        bar->GetComInfoDialog().GetComponentList().SetFamilyRecordId(recordId);
}

void CDialog_Drawer_Property::ReselCmd(const CString& command)
{
    m_DrawBarComType.ReselCmd(command);
}

void CDialog_Drawer_Property::ClearSelectItem(const CString& command)
{
    m_DrawBarComType.ClearSelectItem(command);
}

void CDialog_Drawer_Property::EnableControl(int enable)
{
    if (CProjectVar::GetRunMode() != 7)
        m_DrawBarComType.EnableControl(enable);
}

// ---- floor switch --------------------------------------------------------------------------------

void CDialog_Drawer_Property::SetIsCanChangeFloor(int canChange)
{
    m_nCanChangeFloor = canChange;
    m_DrawBarComType.SetIsCanChangeFloor(canChange);
}

void CDialog_Drawer_Property::SetComboBoxFloorValue(const CString& value)
{
    m_FloorCombo.SetValue(value);
    m_strFloor = value;
}

int CDialog_Drawer_Property::SelchangeFloorComboBox_Logic(int floorId)
{
    const CString text = FloorIdText(floorId);
    const bool listed = m_FloorCombo.FindValue(text) >= 0;
    if (!(floorId == WHOLE_BUILDING_FLOOR_ID ? listed : FloorSwitch::FloorExists(floorId))) {
        CString message;
        message.Format(L"楼层(%d)不存在，不能切换楼层!", floorId);
        Message(message);
        return 0;
    }
    if (!m_nCanChangeFloor) {
        Message(L"当前命令没有结束，请结束后切换楼层!");
        return 0;
    }
    if (floorId == 0 && FloorSwitch::GetProject_NoChange0Floor() && FloorSwitch::CheckUnderBaseFloor()) {
        Message(L"存在地下室，不能切换到0层!如需切换，进入楼层管理更改设置。");
        return 0;
    }
    m_FloorCombo.SetValue(text);
    m_strFloor = text;
    const int result = m_DrawBarComType.ChangeFloor(text);
    if (!result)
        SetComboBoxFloorValue(FloorIdText(CSLComponentManager::Instance()->GetCurFloorID()));
    return result;
}

void CDialog_Drawer_Property::OnSelchangeFloorCombo()
{
    CTiming timing(L"楼层切换", true, L"CDialog_Drawer_Property", false);
    CUIControl_Function::CalBeforeFloorChange();
    const CString value = m_FloorCombo.GetValue();
    bool allowed = m_nCanChangeFloor != 0;
    bool basement = false;
    if (value == L"0" && FloorSwitch::GetProject_NoChange0Floor() && FloorSwitch::CheckUnderBaseFloor()) {
        Message(L"存在地下室，不能切换到0层!如需切换，进入楼层管理更改设置。");
        allowed = false;
        basement = true;
    }
    if (allowed && IsCurDocCommandWaiting())
        allowed = false;
    if (!allowed) {
        SetComboBoxFloorValue(FloorIdText(CSLComponentManager::Instance()->GetCurFloorID()));
        // The basement refusal has said why already; a second text would blame a command.
        if (!basement)
            Message(L"当前命令没有结束，请结束后切换楼层!");
        return;
    }
    m_strFloor = value;
    if (m_LevelCombo.GetValue() != L"0" && m_LevelCombo.SetValue(L"0"))
        OnSelchangeLevelCombo();
    if (m_DrawBarComType.ChangeFloor(value))
        CUIControl_Function::CalFloorChange(_wtoi(value));
    else
        SetComboBoxFloorValue(FloorIdText(CSLComponentManager::Instance()->GetCurFloorID()));
}

void CDialog_Drawer_Property::OnSelendcancelFloorCombo()
{
    if (m_FloorCombo.GetValue() != m_strFloor)
        m_FloorCombo.SetValue(m_strFloor);
}

void CDialog_Drawer_Property::OnSelchangeLevelCombo()
{
    const CString value = m_LevelCombo.GetValue();
    CProjectVar::Instance()->SetCurLevel(value == L"10" ? -1 : _wtoi(value));
    m_strLevel = value;
    if (AcApDocument* document = acDocManager->curDocument()) {
        acDocManager->lockDocument(document);
        acedUpdateDisplay();
        acDocManager->unlockDocument(document);
    }
}

void CDialog_Drawer_Property::OnSelendcancelLevelCombo()
{
    if (m_LevelCombo.GetValue() != m_strLevel)
        m_LevelCombo.SetValue(m_strLevel);
    m_LevelCombo.RemoveItemColor(m_LevelCombo.FindValue(m_strLevel));
}

void CDialog_Drawer_Property::OnDropdownLevelCombo()
{
    for (int i = 0; i < m_LevelCombo.GetValueCount(); ++i)
        m_LevelCombo.RemoveItemColor(i);
}

int CDialog_Drawer_Property::ReFreshFloorInfo()
{
    CString old = m_FloorCombo.GetValue();
    CUIntArray ids;
    CStringArray names;
    FloorSwitch::GetFloorInfo_No0FloorID_LCMC(ids, names);
    CStringArray values;
    bool oldListed = false;
    for (int i = 0; i < ids.GetSize(); ++i) {
        values.Add(FloorIdText(static_cast<int>(ids[i])));
        oldListed = oldListed || values[i] == old;
    }
    const int runMode = CProjectVar::GetRunMode();
    if (runMode != 7 && runMode != 4) {
        names.Add(L"整栋三维显示");
        values.Add(FloorIdText(WHOLE_BUILDING_FLOOR_ID));
    }
    if (!oldListed)
        old = L"1";
    m_FloorCombo.SetDataList(names, values);
    // A floor list without floor 1 falls back to its first floor.
    if (m_FloorCombo.FindValue(old) < 0 && ids.GetSize() > 0)
        old = values[0];
    m_LevelCombo.SetDataList(CProjectVar::Instance()->GetLevelName());
    m_LevelCombo.SetValue(m_strLevel);
    SetComboBoxFloorValue(old);
    if (ids.GetSize() > 0)
        m_DrawBarComType.ChangeFloor(old);
    ReFreshDrawBar_ExternUI();
    if (runMode == 7)
        ChangeToShowStageUI();
    return 1;
}

void CDialog_Drawer_Property::ReFreshDrawBar_ExternUI()
{
    for (int i = 0; i < m_OutBar.GetFolderCount(); ++i) {
        CWnd* child = m_OutBar.GetFolderChild(i);
        if (child && child != &m_DrawBarComType && ::IsWindow(child->GetSafeHwnd())) {
            child->SendMessage(0x8D2, 0, 0);
            child->Invalidate();
        }
    }
    if (::IsWindow(GetSafeHwnd()))
        Invalidate();
}

int CDialog_Drawer_Property::InitExternDrawBar()
{
    if (!CUIControl_Function::DoInitExternDrawBar(m_OutBar, m_FolderTypes))
        return 0;
    const int count = m_OutBar.GetFolderCount();
    std::vector<bool> placed(static_cast<size_t>(count), false);
    std::vector<int> order;
    for (int i = 0; i < m_FolderTypes.GetSize(); ++i) {
        // The list names the strip -2; its folder carries -1.
        const int type = static_cast<int>(m_FolderTypes[i]);
        const int data = type == -2 ? -1 : type;
        for (int folder = 0; folder < count; ++folder) {
            if (!placed[static_cast<size_t>(folder)] && static_cast<int>(m_OutBar.GetFolderData(folder)) == data) {
                placed[static_cast<size_t>(folder)] = true;
                order.push_back(folder);
                break;
            }
        }
    }
    // A folder the list does not name stays, after the others: dropping it would lose its window.
    for (int folder = 0; folder < count; ++folder) {
        if (!placed[static_cast<size_t>(folder)])
            order.push_back(folder);
    }
    m_OutBar.SetFolderOrder(order);
    if (CProjectVar::GetRunMode() == 7)
        m_OutBar.SetSelFolder(0);
    if (::IsWindow(m_OutBar.GetSafeHwnd()))
        m_OutBar.Invalidate();
    return 1;
}

int CDialog_Drawer_Property::DoFreeExternDrawBar(const CDWordArray& types)
{
    for (int folder = m_OutBar.GetFolderCount() - 1; folder >= 0; --folder) {
        // The strip is the drawer's own folder, whatever number another module names.
        if (m_OutBar.GetFolderChild(folder) == &m_DrawBarComType)
            continue;
        const DWORD data = static_cast<DWORD>(m_OutBar.GetFolderData(folder));
        for (int i = 0; i < types.GetSize(); ++i) {
            if (types[i] == data) {
                m_OutBar.RemoveFolder(folder);
                break;
            }
        }
    }
    return 1;
}

int CDialog_Drawer_Property::ReShowFloorBG(int floorId)
{
    if (!g_pFloorStatusPane) {
        g_pFloorStatusPane = MV_NEW(AcPane);
        g_pFloorStatusPane->SetStyle(8);
        g_pFloorStatusPane->SetWidth(100);
    }
    AcApStatusBar* bar = acedGetApplicationStatusBar();
    // Inserted once into the host's status bar (again only when the host made a new one).
    if (bar && bar->GetIndex(g_pFloorStatusPane) < 0)
        bar->Insert(0, g_pFloorStatusPane);
    g_pFloorStatusPane->SetText(FloorSwitch::FloorStatusText(floorId));
    if (bar)
        bar->Update();
    return 1;
}

void CDialog_Drawer_Property::ChangeToShowStageUI()
{
    if (::IsWindow(m_LevelCombo.GetSafeHwnd())) {
        m_LevelCombo.EnableWindow(FALSE);
        m_LevelCombo.ShowWindow(SW_HIDE);
        m_StageCombo.ShowWindow(SW_SHOW);
    }
    CString stages;
    if (!CAccessProject_ProjectInfoTable::GetProjectInfo_ParmValue(L"TARNJDXS", stages)) {
        CAccessProject_ProjectInfoTable::SetProjectInfo_ParmValue(L"TARNJDXS", L"0|默认阶段");
        if (!CAccessProject_ProjectInfoTable::GetProjectInfo_ParmValue(L"TARNJDXS", stages))
            return;
    }
    CString list;
    CString current = FloorIdText(m_nCurStage);
    bool currentListed = false;
    CString firstId;
    int start = 0;
    for (CString stage = stages.Tokenize(L";", start); start >= 0; stage = stages.Tokenize(L";", start)) {
        const int bar = stage.Find(L'|');
        const CString id = bar < 0 ? stage : stage.Left(bar);
        const CString name = bar < 0 ? stage : stage.Mid(bar + 1);
        list += name + L"\\" + id + L";";
        if (firstId.IsEmpty())
            firstId = id;
        currentListed = currentListed || id == current;
    }
    m_StageCombo.SetDataList(list);
    m_StageCombo.SetValue(currentListed ? current : firstId);
    OnSelchangeStageCombo();
}

void CDialog_Drawer_Property::OnSelchangeStageCombo()
{
    const int old = m_nCurStage;
    m_nCurStage = _wtoi(m_StageCombo.GetValue());
    CUIControl_Function::DoAdditionalFun();
    CUIControl_Function::DoStageHasChanged(old, m_nCurStage);
}

void CDialog_Drawer_Property::ClearComponentToolInfo()
{
    m_DrawBarComType.ClearComponentToolInfo();
}
