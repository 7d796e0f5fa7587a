#include "panels/Dialog_FamilyLibDrawBar.h"

#include "core/UIControl_Function.h"

#include "base/Unicode.h"
#include "maker/Maker.h"
#include "maker/data/NDataModelDataSet.h"
#include "maker/project/AccessFamilyLibTable.h"
#include "maker/project/ComponentsContainer.h"
#include "maker/project/GJ_UIControl.h"
#include "maker/project/ProjectConnectTransaction.h"
#include "win32/Files.h"
#include "win32/FolderFiles.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Family pictures and their first bytes.
bool IsPictureName(std::wstring_view name)
{
    const size_t dot = name.rfind(L'.');
    if (dot == std::wstring_view::npos || dot == 0)
        return false;
    const std::wstring_view extension = name.substr(dot + 1);
    for (const wchar_t* known : {L"png", L"jpg", L"jpeg", L"bmp"}) {
        if (mvplatform::EqualsNoCase(extension, known))
            return true;
    }
    return false;
}

bool IsPictureData(const std::vector<unsigned char>& bytes)
{
    auto startsWith = [&bytes](std::initializer_list<unsigned char> magic) {
        return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
    };
    return startsWith({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}) || startsWith({0xFF, 0xD8, 0xFF}) ||
           startsWith({'B', 'M'});
}

CString Field(const NDataModelDataSet& rows, const CString& field, int row)
{
    return rows.GetAsString(field, row);
}

int IntField(const NDataModelDataSet& rows, const CString& field, int row)
{
    return static_cast<int>(rows.GetAsInteger(field, row));
}

} // namespace

bool CDialog_FamilyLibDrawBar::IsFamilyLibType(int comType)
{
    return comType == 9211 || comType == 9213 || comType == 9214;
}

CString CDialog_FamilyLibDrawBar::GetFamilyCommand(int comType)
{
    if (comType == 9213)
        return L"DrawDotXML";
    if (comType == 9214)
        return L"DrawLineXML";
    return L"DrawGroupGj";
}

CString CDialog_FamilyLibDrawBar::ResolveImagePath(const CString& imgPath, const CString& projectFolder)
{
    // Read in place and joined once: a library resolves thousands of these on every load.
    std::wstring_view name = imgPath.str();
    if (name.substr(0, 2) == L"1|")
        name.remove_prefix(2);
    if (projectFolder.IsEmpty() || name.empty() || name == L"." || name == L".." ||
        name.find_first_of(L"\\/:|*?\"<>") != std::wstring_view::npos || !IsPictureName(name))
        return CString();
    for (const wchar_t ch : name) {
        if (ch < L' ')
            return CString();
    }
    std::wstring path;
    path.reserve(projectFolder.str().size() + 1 + name.size());
    path.append(projectFolder.str()).append(1, L'\\').append(name);
    return CString(std::move(path));
}

BOOL CDialog_FamilyLibDrawBar::WriteImageFile(const CString& path, const std::vector<unsigned char>& bytes)
{
    if (bytes.empty() || !IsPictureData(bytes))
        return FALSE;
    return mvplatform::WriteFileAtomically(mvplatform::ToPosixPath(path), std::string(bytes.begin(), bytes.end()))
               ? TRUE
               : FALSE;
}

BOOL CDialog_FamilyLibDrawBar::OnInitDialog()
{
    CDrawerTreePage::OnInitDialog();
    LoadFamilyLib();
    return TRUE;
}

CTreeListItem* CDialog_FamilyLibDrawBar::MakeItem(const FamilyLibRecord& record)
{
    CTreeListItem* pItem = MV_NEW(CTreeListItem);
    pItem->SetData(record.id);
    pItem->SetText(record.name);
    pItem->SetImageFilePath(record.imagePath);
    if (record.isFolder)
        pItem->SetPicImage(m_tree.GetImagePtr(record.imagePath));
    else
        pItem->SetPicImage(record.imageOnDisk ? m_tree.GetFoundImagePtr(record.imagePath) : nullptr);
    pItem->SetRemark(record.remark);
    pItem->SetItemHeight(40);
    pItem->SetItemNormalColor(RGB(240, 240, 240));
    pItem->SetItemHoverColor(RGB(230, 230, 230));
    pItem->SetItemSelectColor(RGB(220, 220, 220));
    pItem->SetTextNormalColor(RGB(0, 0, 0));
    // Dark text under the pointer: white would vanish on the light hover band.
    pItem->SetTextHoverColor(RGB(0, 0, 0));
    pItem->SetTextSelectColor(RGB(10, 10, 10));
    pItem->SetSelFrameColor(RGB(162, 189, 230));
    if (!record.isFolder) {
        pItem->SetExData(record.comType);
        pItem->SetFilePath(record.filePath);
        pItem->SetCmdLine(GetFamilyCommand(record.comType));
    }
    return pItem;
}

void CDialog_FamilyLibDrawBar::LoadFamilyLib()
{
    CConnectManager* connections = CConnectManager::Instance();
    if (!connections->GetConnectCtrl(CConnectManager::kProjectSlot))
        return;
    m_tree.ReleaseItems();
    // The pictures are looked for again: one removed since the last load is written again from its blob.
    m_tree.ClearImagePtr();
    const CString projectFolder = connections->GetFileDir(CConnectManager::kProjectSlot);
    const CString folderImage = VqMfc::Fun::GetSysDataPath() + L"\\Skin\\FamilyLibararyTreeView\\New_Flod.png";
    std::unique_ptr<NDataModelDataSet> rows;
    {
        CProjectConnectTransaction transaction;
        rows.reset(CAccessFamilyLibTable::GetDataSet());
    }
    // One listing of the project folder answers for every picture: a library holds thousands.
    mvplatform::FolderFiles pictures(projectFolder);
    const CString id = L"id", level = L"level", nodeName = L"Nodename", isFolder = L"IsFolder",
                  parentId = L"ParentId", comType = L"iComtype", filePath = L"FilePath", remark = L"ReMark",
                  imgPathField = L"ImgPath", imgData = L"ImgData";
    std::vector<FamilyLibRecord> records;
    CStringArray refused;
    for (int row = 1; rows && row <= rows->GetRowCount(); ++row) {
        FamilyLibRecord record;
        record.id = IntField(*rows, id, row);
        record.level = IntField(*rows, level, row);
        record.name = Field(*rows, nodeName, row);
        record.isFolder = IntField(*rows, isFolder, row) != 0;
        record.parentId = IntField(*rows, parentId, row);
        record.comType = IntField(*rows, comType, row);
        record.filePath = Field(*rows, filePath, row);
        record.remark = Field(*rows, remark, row);
        if (record.level == 0)
            continue;
        if (record.isFolder) {
            record.imagePath = folderImage;
        } else {
            const CString imgPath = Field(*rows, imgPathField, row);
            if (imgPath.IsEmpty())
                continue;
            // A project travels between users: its picture names never place a file outside its folder.
            record.imagePath = ResolveImagePath(imgPath, projectFolder);
            if (record.imagePath.IsEmpty()) {
                refused.Add(record.name + L"：" + imgPath);
            } else {
                const CString pictureName = record.imagePath.Mid(projectFolder.GetLength() + 1);
                record.imageOnDisk = pictures.Contains(pictureName);
                if (!record.imageOnDisk && WriteImageFile(record.imagePath, rows->GetAsBlob(imgData, row))) {
                    pictures.Add(pictureName);
                    record.imageOnDisk = true;
                }
            }
        }
        records.push_back(std::move(record));
    }
    // Parents are found among all folders, so a family listed before its folder still finds it; a row
    // whose parents never reach the top (a missing or circular folder) has no place.
    std::map<int, const FamilyLibRecord*> folders;
    for (const FamilyLibRecord& record : records) {
        if (record.isFolder)
            folders.emplace(record.id, &record);
    }
    auto reachesTop = [&folders](const FamilyLibRecord& record) {
        std::set<int> seen;
        for (const FamilyLibRecord* at = &record; at->parentId != 0;) {
            const auto parent = folders.find(at->parentId);
            if (at->level <= 0 || parent == folders.end() || !seen.insert(at->id).second)
                return false;
            at = parent->second;
        }
        return true;
    };
    std::map<int, CTreeListItem*> folderItems;
    std::vector<std::pair<CTreeListItem*, int>> placed;
    for (const FamilyLibRecord& record : records) {
        if (!reachesTop(record))
            continue;
        CTreeListItem* pItem = MakeItem(record);
        if (record.isFolder)
            folderItems.emplace(record.id, pItem);
        placed.emplace_back(pItem, record.parentId);
    }
    for (const auto& [pItem, parentId] : placed)
        pItem->SetParent(parentId == 0 ? m_tree.Root() : folderItems[parentId]);
    if (refused.GetSize() > 0) {
        CString text = L"以下族的图片路径不在工程文件夹内或不是图片文件，图片未使用：";
        for (int i = 0; i < refused.GetSize(); ++i)
            text += L"\n" + refused[i];
        DrawerPageMessage(text);
    }
    if (m_tree.GetSafeHwnd())
        m_tree.Invalidate(FALSE);
}

void CDialog_FamilyLibDrawBar::ClearFamilyLib()
{
    m_tree.ReleaseItems();
    m_tree.ClearImagePtr();
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CDialog_FamilyLibDrawBar::WriteFamilyAttributesByData(int comId, int recordId)
{
    WriteFamilyAttributes(m_tree.GetTreeNodeByData(recordId), comId);
}

void CDialog_FamilyLibDrawBar::WriteFamilyAttributes(const CTreeListItem* pItem, int comId)
{
    if (!pItem)
        return;
    if (CComponentsContainer::GetComAttribute(comId, L"DbPath", L"").IsEmpty()) {
        CString filePath;
        pItem->GetFilePath(filePath);
        CComponentsContainer::SetComAttribute(comId, L"DbPath", filePath);
    }
    CString text;
    if (_wtoi(CComponentsContainer::GetComAttribute(comId, L"FamilyLibId", L"")) < 1) {
        text.Format(L"%d", pItem->GetData());
        CComponentsContainer::SetComAttribute(comId, L"FamilyLibId", text);
    }
    if (!CConnectManager::Instance()->GetConnectCtrl(CConnectManager::kProjectSlot))
        return;
    if (_wtoi(CComponentsContainer::GetComAttribute(comId, L"VectorID", L"")) < 920702) {
        const int vectorId = CAccessFamilyLibRelVectorTable::GetVectorId(pItem->GetData());
        if (vectorId != -1) {
            text.Format(L"%d", vectorId);
            CComponentsContainer::SetComAttribute(comId, L"VectorID", text);
        }
    }
}

LRESULT CDialog_FamilyLibDrawBar::OnClickItem(TREEITEM_NMINFO& info)
{
    const CTreeListItem* pItem = info.pItem;
    if (!CConnectManager::Instance()->GetConnectCtrl(CConnectManager::kProjectSlot) || !pItem ||
        pItem->GetCmdLine().IsEmpty() || !IsFamilyLibType(pItem->GetExData()))
        return -1;
    if (CProjectVar::Instance()->GetIsVQCommand() != 0) {
        DrawerPageMessage(L"当前命令没有结束，请结束后再执行!");
        return -1;
    }
    const int recordId = pItem->GetData();
    const int comType = pItem->GetExData();
    int comId = CSLComponentManager::Instance()->GetCurComID();
    if (CAccessFamilyLibComid::FindComid(recordId)) {
        if (!CAccessFamilyLibComid::FindComid(recordId, comId) && !CAccessFamilyLibComid::GetFirstComid(recordId, comId))
            return -1;
        WriteFamilyAttributes(pItem, comId);
        CUIControl_Function::TarnSelDb(recordId);
        CUIControl_Function::TarnSelUI_Component(comType, comId, 1);
    } else {
        comId = CRegGJ_GJInfo::RegGJ_GJInfo(L"", comType, CGJ_UIControl::kWholeBuildingFloor);
        if (comId == 0) {
            DrawerPageMessage(L"无法新建该族的构件，命令未执行!");
            return -1;
        }
        CString name;
        pItem->GetText(name);
        CSLComponentManager::Instance()->SetComName(comId, name);
        WriteFamilyAttributes(pItem, comId);
        CAccessFamilyLibComid::InsertNewRecord(recordId, comId);
        CUIControl_Function::TarnSelDb(recordId);
        CUIControl_Function::DoFinishedAddComid(comId);
        CUIControl_Function::TarnSelUI_Component(comType, comId, 1);
    }
    SendItemCommand(pItem->GetCmdLine());
    return 0;
}
