/*
 * Keeps a tree of items and paints its visible rows, reads and writes that tree as a user page
 * file, and turns mouse input into hover, selection and expansion. Painting and hit-testing both
 * work from a flat list of visible rows and their running tops, which is rebuilt when the tree's
 * layout revision moves on. A click on an item with children starts a worker that only posts
 * messages; the window procedure runs every step, and a busy flag holds mouse input back
 * meanwhile. Items point at pictures owned by the image cache, so items are released before the
 * cache is cleared.
 */
#include "controls/TreeListCtrl.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqMfcFun.h"
#include "maker/ui/UIFunction.h"
#include "win32/Files.h"
#include "win32/Process.h"
#include "win32/Sync.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace {

// UTF-16LE text without a byte-order mark; false for an odd length or a broken surrogate pair.
bool DecodeUtf16Le(const std::vector<unsigned char>& bytes, std::u16string& text)
{
    if (bytes.size() % 2 != 0)
        return false;
    text.clear();
    // The low byte comes first: the bytes 41 00 become 0x0041.
    for (size_t i = 0; i < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i];
        if (ch >= 0xD800 && ch <= 0xDBFF) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                return false;
            // Steps over the low half just checked, so that the next turn does not take it for a
            // stray one: D83D DE00 passes, DE00 alone fails.
            ++i;
        } else if (ch >= 0xDC00 && ch <= 0xDFFF) {
            return false;
        }
    }
    // A byte-order mark is tolerated and dropped, so the parser sees the text from its first real
    // character.
    if (!text.empty() && text[0] == 0xFEFF)
        text.erase(0, 1);
    return true;
}

// Moves a page file that cannot be read to "<name>.damaged" (or ".damaged2", ... when taken), so that
// what the user collected stays on disk; the new name, or empty when it could not be moved.
CString MoveAsideDamaged(const CString& strPath)
{
    // With no flags MoveFileEx refuses to replace an existing file, so an earlier damaged copy is
    // kept and the next name is tried. Any other error would recur with each name, so it ends the
    // search.
    for (int n = 1; n < 1000; ++n) {
        const CString strAside = n == 1 ? strPath + L".damaged" : FormatString(L"%s.damaged%d", strPath.GetString(), n);
        if (::MoveFileEx(strPath, strAside, 0))
            return strAside;
        if (::GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    return CString();
}

} // namespace

CTreeListCtrl::CTreeListCtrl() : m_arrDrawItems(0, 8)
{
    // The root is never a row itself: AppendVisible starts with its children.
    m_rootItem.SetExpan(1);
    m_rootItem.SetItemIndent(-12);
}

CTreeListCtrl::~CTreeListCtrl()
{
    // The worker is joined before anything else goes. Items are then released ahead of the images,
    // because they hold plain pointers into the cache.
    StopExpand();
    ReleaseItems();
    if (m_wndScroll.GetSafeHwnd())
        m_wndScroll.DestroyWindow();
    ClearImagePtr();
}

void CTreeListCtrl::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    // A static control gets mouse messages only with SS_NOTIFY; without it clicks and moves would
    // pass through to the parent.
    ModifyStyle(0, SS_OWNERDRAW | SS_NOTIFY);
}

Gdiplus::Image* CTreeListCtrl::GetImagePtr(const CString& strPath)
{
    // A picture already cached was there when it was first asked for: many items share a few pictures.
    auto it = m_mapImages.find(strPath);
    if (it != m_mapImages.end())
        return it->second;
    // A missing file is not cached, so a later call looks on disk again and finds a picture added
    // since.
    if (!VqMfc::Fun::CheckFile(strPath))
        return nullptr;
    Gdiplus::Image* pImage = MV_NEW(Gdiplus::Image, strPath.GetString());
    m_mapImages.emplace(strPath, pImage);
    return pImage;
}

Gdiplus::Image* CTreeListCtrl::GetFoundImagePtr(const CString& strPath)
{
    // One lookup does both jobs: a null placeholder goes in under a new path and is filled at
    // once, while a known path returns its image untouched.
    auto [it, added] = m_mapImages.try_emplace(strPath, nullptr);
    if (added)
        it->second = MV_NEW(Gdiplus::Image, strPath.GetString());
    return it->second;
}

void CTreeListCtrl::ClearImagePtr()
{
    // The cache owns the images. Items still showing one keep a plain pointer to it, so release
    // them or give them other pictures before calling this.
    for (auto& [path, pImage] : m_mapImages)
        MvDelete(pImage);
    m_mapImages.clear();
    // This shortcut holds a pointer to one of the images just freed; left in place, FillItem would
    // hand it to the next item with the same attribute.
    m_lastImage = LastImage();
}

void CTreeListCtrl::ReleaseItems()
{
    // An expansion in progress refers to one of the items about to be freed, so it has to end
    // first.
    StopExpand();
    m_rootItem.ReleaseChilds();
    m_pHoverItem = nullptr;
    m_pSelItem = nullptr;
    m_arrDrawItems.setLogicalLength(0);
    // The single 0 keeps the table valid for an empty list: GetContentHeight reads its last entry
    // and the searches start at its second position.
    m_vecRowTops.assign(1, 0);
    m_bDrawItemsBuilt = false;
}

void CTreeListCtrl::DeleteItem(CTreeListItem* pItem)
{
    // The root is a member of the control, not a heap object, so it must not be freed here.
    if (!pItem || pItem == &m_rootItem)
        return;
    StopExpand();
    // Walks from the given item up through its parents. This needs the parent links intact, so
    // both checks come before anything is freed.
    auto inSubtree = [pItem](const CTreeListItem* pOther) {
        for (; pOther; pOther = pOther->GetParent())
            if (pOther == pItem)
                return true;
        return false;
    };
    if (inSubtree(m_pHoverItem))
        m_pHoverItem = nullptr;
    if (inSubtree(m_pSelItem))
        m_pSelItem = nullptr;
    pItem->SetParent(nullptr);
    pItem->ReleaseChilds();
    MvDelete(pItem);
    // The row list still names the freed items, so it is marked stale and EnsureDrawItems rebuilds
    // it.
    m_bDrawItemsBuilt = false;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CTreeListCtrl::AdoptImages(CTreeListItem* pItem, const CString& strImageFolder)
{
    if (!pItem)
        return;
    CString strImage;
    pItem->GetImageFilePath(strImage);
    // Only items that already show a picture are redirected. When the file is not found under the
    // folder, the item's picture becomes null rather than staying with the other tree's cache.
    if (pItem->GetImage())
        pItem->SetPicImage(GetImagePtr(JoinImagePath(strImageFolder, strImage)));
    VqArray<CTreeListItem*>& arrChilds = pItem->GetChildEdit();
    for (int i = 0; i < arrChilds.length(); ++i)
        AdoptImages(arrChilds[i], strImageFolder);
}

void CTreeListCtrl::Save2XML(const CString& strPath)
{
    // A page file that could be neither read nor moved aside is never written over.
    if (!m_strUnreadFile.IsEmpty() && m_strUnreadFile.CompareNoCase(strPath) == 0)
        return;
    // The declaration names GB2312 although the bytes written are UTF-16LE. ReadXML converts the
    // text itself and tells the parser its encoding, so the name in the declaration is not
    // consulted there.
    CString strXML = L"<?xml version=\"1.0\" encoding=\"GB2312\" ?>\r\n<section>\r\n";
    VqArray<CTreeListItem*>& arrTop = m_rootItem.GetChildEdit();
    for (int i = 0; i < arrTop.length(); ++i)
        arrTop[i]->BuildXML(strXML);
    strXML += L"</section>\r\n";
    const std::u16string text = strXML.ToUtf16();
    std::vector<unsigned char> bytes;
    bytes.reserve(text.size() * 2);
    // Low byte first, the order DecodeUtf16Le expects: 0x5E38 is written as 38 5E.
    for (char16_t ch : text) {
        bytes.push_back(static_cast<unsigned char>(ch & 0xFF));
        bytes.push_back(static_cast<unsigned char>(ch >> 8));
    }
    // Written beside the file and renamed over it, so a failed write leaves the old page whole.
    const CString strTemp = mvplatform::TempPathBeside(strPath);
    CFile file;
    if (!file.Open(strTemp, CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary))
        return;
    try {
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Close();
    } catch (CFileException* e) {
        e->Delete();
        // Windows will not delete a file while this handle holds it open, so it is closed before
        // the temporary file is removed.
        file.Close();
        ::DeleteFile(strTemp);
        return;
    }
    if (!::MoveFileEx(strTemp, strPath, MOVEFILE_REPLACE_EXISTING))
        ::DeleteFile(strTemp);
}

// Reads two levels, the elements under "section" and their children; deeper elements are ignored.
// Entries are added to whatever the root already holds, so a caller that wants a fresh tree calls
// ReleaseItems first.
int CTreeListCtrl::ReadXML(const CString& strPath, const CString& strImageFolder)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::typeBinary))
        return 0;
    std::vector<unsigned char> bytes;
    try {
        bytes.resize(static_cast<size_t>(file.GetLength()));
        // Read may deliver fewer bytes than asked for, so the buffer is cut to the count it
        // returns.
        if (!bytes.empty())
            bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
        file.Close();
    } catch (CFileException* e) {
        e->Delete();
        file.Close();
        bytes.clear();
    }
    if (bytes.empty())
        return 0;
    std::u16string text;
    pugi::xml_document doc;
    pugi::xml_node section;
    // Text that does not decode, XML that does not parse and a document without "section" all
    // leave the node empty, and the test below treats them alike as damage.
    if (DecodeUtf16Le(bytes, text)) {
        const std::string utf8 = CString::FromUtf16(text).ToUtf8();
        if (doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default | pugi::parse_declaration,
                            pugi::encoding_utf8))
            section = doc.child("section");
    }
    if (!section) {
        const CString strAside = MoveAsideDamaged(strPath);
        const CString strMessage = L"无法读取常用构件栏文件，该文件已损坏：" + strPath;
        if (strAside.IsEmpty()) {
            // Save2XML compares its target with this path and refuses to write there.
            m_strUnreadFile = strPath;
            UIFunction::VQMessageBox(strMessage + L"\n该文件无法移走，它保留在原处，常用构件栏的修改不会写入该文件。");
        } else {
            // The damaged file has left its old name, so a new page may be saved there.
            m_strUnreadFile.Empty();
            UIFunction::VQMessageBox(strMessage + L"\n原文件已移至：" + strAside);
        }
        return -1;
    }
    for (pugi::xml_node top = section.first_child(); top; top = top.next_sibling()) {
        // Text and comments between the elements are nodes too and must not become items.
        if (top.type() != pugi::node_element)
            continue;
        CTreeListItem* pTop = MV_NEW(CTreeListItem);
        // Top-level entries default to a height of 40, their children to 30. Each item is filled
        // before it is linked into the tree.
        FillItem(pTop, top, 40, strImageFolder);
        pTop->SetParent(&m_rootItem);
        for (pugi::xml_node child = top.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            CTreeListItem* pChild = MV_NEW(CTreeListItem);
            FillItem(pChild, child, 30, strImageFolder);
            pChild->SetParent(pTop);
        }
    }
    m_strUnreadFile.Empty();
    if (GetSafeHwnd())
        Invalidate(FALSE);
    return 1;
}

CString CTreeListCtrl::JoinImagePath(const CString& strFolder, const CString& strValue)
{
    // With either part empty the other is returned alone, without a separator.
    if (strValue.IsEmpty() || strFolder.IsEmpty())
        return strFolder + strValue;
    const wchar_t first = strValue[0];
    // Both "a.png" and "\a.png" under "img" give "img\a.png". Only the value's first character is
    // examined, so the folder is expected without a trailing separator.
    return first == L'\\' || first == L'/' ? strFolder + strValue : strFolder + L"\\" + strValue;
}

void CTreeListCtrl::FillItem(CTreeListItem* pItem, const pugi::xml_node& node, int nDefaultHeight,
                             const CString& strImageFolder)
{
    // One pass over the element's attributes, the first of a name counting as a lookup by name would: a
    // layout holds thousands of items.
    enum Slot { kName, kComType, kCommand, kCheckGj, kHeight, kImage, kColours, kSlots = kColours + 7 };
    // The order must follow Slot: the colours start at kColours, which is 6, and the seven of them
    // bring kSlots to 13. The same colour order is used by kDefaults and the setters at the end.
    static constexpr std::array<std::string_view, kSlots> kNames = {
        "Name",      "ComType",       "Command",      "CheckGj",       "height",       "Image",
        "clrnormal", "clrhover",      "clrselect",    "clrtextnormal", "clrtexthover", "clrtextselect",
        "clrselframe"};
    std::array<pugi::xml_attribute, kSlots> found;
    for (pugi::xml_attribute attr = node.first_attribute(); attr; attr = attr.next_attribute()) {
        const std::string_view key = attr.name();
        for (size_t slot = 0; slot < kSlots; ++slot) {
            if (key == kNames[slot]) {
                // A repeated attribute does not replace the one already found.
                if (!found[slot])
                    found[slot] = attr;
                break;
            }
        }
    }
    // An absent attribute leaves its slot null, which pugixml reads as an empty string or the
    // given default number, so no presence checks are needed here.
    pItem->SetText(CString::FromUtf8(found[kName].value()));
    pItem->SetData(found[kComType].as_int(0));
    pItem->SetCmdLine(CString::FromUtf8(found[kCommand].value()));
    pItem->SetExData(found[kCheckGj].as_int(0));
    const int nHeight = found[kHeight].as_int(0);
    pItem->SetItemHeight(nHeight >= 1 ? nHeight : nDefaultHeight);
    const std::string_view image = found[kImage].value();
    // Compares the raw UTF-8 value, so a run of items with the same picture skips both the text
    // conversion and the cache lookup. A null pointer means that nothing is remembered yet or that
    // the cache was cleared.
    if (m_lastImage.pImage && m_lastImage.strValue == image && m_lastImage.strFolder == strImageFolder) {
        pItem->SetImageFilePath(m_lastImage.strText);
        pItem->SetPicImage(m_lastImage.pImage);
    } else {
        CString strImage = CString::FromUtf8(image);
        Gdiplus::Image* pImage = strImage.IsEmpty() ? nullptr : GetImagePtr(JoinImagePath(strImageFolder, strImage));
        // Only a picture that was found is remembered: one still missing is looked for again.
        if (pImage)
            m_lastImage = LastImage{std::string(image), strImageFolder, strImage, pImage};
        // The text is moved only now, after the remembered entry has taken its copy.
        pItem->SetImageFilePath(std::move(strImage));
        pItem->SetPicImage(pImage);
    }
    static constexpr std::array<COLORREF, 7> kDefaults = {RGB(240, 240, 240), RGB(230, 230, 230),
                                                          RGB(220, 220, 220), RGB(0, 0, 0),
                                                          RGB(255, 255, 255), RGB(10, 10, 10),
                                                          RGB(162, 189, 230)};
    std::array<COLORREF, 7> colours = kDefaults;
    for (size_t i = 0; i < colours.size(); ++i) {
        // A colour without an attribute keeps the default already copied in.
        if (const pugi::xml_attribute attr = found[kColours + i])
            colours[i] = CTreeListItem::ParseColorUtf8(attr.value(), kDefaults[i]);
    }
    pItem->SetItemNormalColor(colours[0]);
    pItem->SetItemHoverColor(colours[1]);
    pItem->SetItemSelectColor(colours[2]);
    pItem->SetTextNormalColor(colours[3]);
    pItem->SetTextHoverColor(colours[4]);
    pItem->SetTextSelectColor(colours[5]);
    pItem->SetSelFrameColor(colours[6]);
}

int CTreeListCtrl::GetItemMaxWidth() const
{
    if (!GetSafeHwnd())
        return 0;
    CRect rc;
    GetClientRect(&rc);
    return rc.Width();
}

void CTreeListCtrl::MoveItemUp(CTreeListItem* pItem)
{
    if (!pItem || !pItem->GetParent())
        return;
    VqArray<CTreeListItem*>& arrSiblings = pItem->GetParent()->GetChildEdit();
    const int index = arrSiblings.find(pItem);
    // Covers both an item that is not found and one that is already first.
    if (index <= 0)
        return;
    arrSiblings.swap(index, index - 1);
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CTreeListCtrl::MoveItemDown(CTreeListItem* pItem)
{
    if (!pItem || !pItem->GetParent())
        return;
    VqArray<CTreeListItem*>& arrSiblings = pItem->GetParent()->GetChildEdit();
    const int index = arrSiblings.find(pItem);
    // The last sibling stays put: with three of them, index 2 gives 3 >= 3.
    if (index < 0 || index + 1 >= arrSiblings.length())
        return;
    arrSiblings.swap(index, index + 1);
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

CTreeListItem* CTreeListCtrl::GetTreeNodeByData(int nData)
{
    VqArray<CTreeListItem*> arrAll(0, 8);
    m_rootItem.GetChilds(arrAll, 1);
    // When several items carry the same number, the first in the collected order wins.
    for (int i = 0; i < arrAll.length(); ++i)
        if (arrAll[i]->GetData() == nData)
            return arrAll[i];
    return nullptr;
}

void CTreeListCtrl::SelectByData(int nData)
{
    CTreeListItem* pItem = GetTreeNodeByData(nData);
    if (!pItem)
        return;
    if (m_pHoverItem)
        m_pHoverItem->SetHover(0);
    m_pHoverItem = nullptr;
    // The expansion flag of the selected item doubles as its selection mark, as in OnLButtonDown,
    // so the old selection gives it up before the new one takes it.
    if (m_pSelItem)
        m_pSelItem->SetExpan(0);
    m_pSelItem = pItem;
    pItem->SetExpan(1);
    // Every ancestor below the root is opened, since one collapsed level would keep the item out
    // of the visible rows. The scroll offset is left as it is.
    for (CTreeListItem* pParent = pItem->GetParent(); pParent && pParent != &m_rootItem;
         pParent = pParent->GetParent()) {
        pParent->SetExpan(1);
        if (GetSafeHwnd())
            RedrawWindow();
    }
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

// Appends descendants in pre-order, without the starting item and without asking whether that item
// is expanded. OnExpandPrepare relies on this to measure the rows of an item that is still
// collapsed.
void CTreeListCtrl::AppendVisible(const CTreeListItem* pItem, VqArray<CTreeListItem*>& arrItems)
{
    const VqArray<CTreeListItem*>& arrChilds = pItem->GetChildEdit();
    for (int i = 0; i < arrChilds.length(); ++i) {
        CTreeListItem* pChild = arrChilds[i];
        arrItems.append(pChild);
        if (pChild->IsExpan() && pChild->HasChildItems())
            AppendVisible(pChild, arrItems);
    }
}

void CTreeListCtrl::RebuildDrawItems()
{
    m_nDrawRevision = CTreeListItem::GetLayoutRevision();
    m_bDrawItemsBuilt = true;
    m_arrDrawItems.setLogicalLength(0);
    AppendVisible(&m_rootItem, m_arrDrawItems);
    // One entry more than there are rows, so each row has a bottom as well as a top: heights 40,
    // 30, 30 give 0, 40, 70, 100.
    m_vecRowTops.resize(static_cast<size_t>(m_arrDrawItems.length()) + 1);
    m_vecRowTops[0] = 0;
    for (int i = 0; i < m_arrDrawItems.length(); ++i)
        m_vecRowTops[i + 1] = m_vecRowTops[i] + m_arrDrawItems[i]->GetItemHeight();
}

void CTreeListCtrl::EnsureDrawItems()
{
    // The flag covers a list never built or dropped since; the revision covers changes made
    // through the items themselves.
    if (!m_bDrawItemsBuilt || m_nDrawRevision != CTreeListItem::GetLayoutRevision())
        RebuildDrawItems();
}

int CTreeListCtrl::FindDrawIndex(int y) const
{
    // Row i covers tops[i]..tops[i + 1] inclusive; the first row whose bottom reaches y wins a shared edge.
    const auto it = std::lower_bound(m_vecRowTops.begin() + 1, m_vecRowTops.end(), y);
    // With tops 0, 40, 70, 100, y = 40 finds the entry 40 and gives row 0, y = 41 finds 70 and
    // gives row 1, and y = 101 finds nothing and gives -1.
    return it == m_vecRowTops.end() ? -1 : static_cast<int>(it - m_vecRowTops.begin()) - 1;
}

int CTreeListCtrl::GetViewHeight() const
{
    if (!GetSafeHwnd())
        return 0;
    CRect rc;
    GetClientRect(&rc);
    return rc.Height();
}

int CTreeListCtrl::GetContentHeight() const
{
    // Never less than the view, so the scroll range is zero or more and a short list stays at the
    // top.
    return std::max(GetViewHeight(), m_vecRowTops.back());
}

int CTreeListCtrl::GetScrollWidth() const
{
    if (!m_wndScroll.GetSafeHwnd() || !m_wndScroll.IsWindowVisible())
        return 0;
    CRect rc;
    m_wndScroll.GetWindowRect(&rc);
    return rc.Width();
}

// Searches the rows as last built, so click handlers call EnsureDrawItems beforehand.
CTreeListItem* CTreeListCtrl::HitTest(const CPoint& point) const
{
    // The offset is zero or negative: at -50, a point 20 pixels down the view lies at 70 in the
    // content. A negative y is turned away because FindDrawIndex would place it in row 0.
    const int y = point.y - m_nOffset;
    const int index = y < 0 ? -1 : FindDrawIndex(y);
    if (index < 0)
        return nullptr;
    CTreeListItem* pItem = m_arrDrawItems[index];
    const int nIndent = pItem->GetItemIndent();
    // The indent is taken off both sides, edges included: a width of 200 and an indent of 12
    // accept x from 12 to 188.
    return nIndent <= point.x && point.x <= GetItemMaxWidth() - nIndent ? pItem : nullptr;
}

CRect CTreeListCtrl::GetItemRect(const CTreeListItem* pItem) const
{
    const int nWidth = GetItemMaxWidth() - GetScrollWidth();
    const int index = m_arrDrawItems.find(const_cast<CTreeListItem*>(pItem));
    // An item inside a collapsed branch has no row and gets an empty rectangle.
    if (index < 0)
        return CRect();
    return CRect(0, m_nOffset + m_vecRowTops[index], nWidth, m_nOffset + m_vecRowTops[index + 1]);
}

void CTreeListCtrl::Notify(UINT nCode, CTreeListItem* pItem)
{
    CWnd* pParent = GetParent();
    if (!pParent || !pItem)
        return;
    m_nmInfo.hdr.hwndFrom = GetSafeHwnd();
    m_nmInfo.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    m_nmInfo.hdr.code = nCode;
    m_nmInfo.nData = pItem->GetData();
    m_nmInfo.strCmdLine = pItem->GetCmdLine();
    m_nmInfo.pItem = pItem;
    // The structure is a member that the next notification overwrites, so the parent must take
    // what it needs while handling the message.
    pParent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&m_nmInfo));
}

DWORD CTreeListCtrl::DoUpdateUIFun_Expand2(LPVOID pParam)
{
    // The worker only posts: every step runs on the UI thread, which drops the steps of a dead window.
    ExpandBlock* pBlock = static_cast<ExpandBlock*>(pParam);
    if (pBlock && pBlock->hWnd && pBlock->pItem) {
        // The flag belongs to the block's shared pointer, so this reference must not outlive the
        // block freed below.
        const std::atomic<bool>& cancelled = *pBlock->cancelled;
        const LPARAM item = reinterpret_cast<LPARAM>(pBlock->pItem);
        ::PostMessage(pBlock->hWnd, WM_TREELIST_EXPAND_PREPARE, 0, item);
        // Ten steps 15 ms apart, about 150 ms in all. The flag is tested before each step, so a
        // cancelled worker ends after at most one more sleep.
        for (int nPercent = 10; nPercent <= 100 && !cancelled; nPercent += 10) {
            ::PostMessage(pBlock->hWnd, WM_TREELIST_EXPAND_STEP, 0, nPercent);
            ::Sleep(15);
        }
        if (!cancelled)
            ::PostMessage(pBlock->hWnd, WM_TREELIST_EXPAND_END, 0, item);
    }
    MvDelete(pBlock);
    return 0;
}

void CTreeListCtrl::StartExpand(CTreeListItem* pItem)
{
    // Only one worker exists at a time; an earlier one is cancelled and joined before its handle
    // and flag are replaced.
    StopExpand();
    m_bBusy = 1;
    m_pExpandItem = pItem;
    // Each run gets its own flag, shared with the worker's block, so a run starts uncancelled
    // whatever happened to the one before.
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    ExpandBlock* pBlock = MV_NEW(ExpandBlock, ExpandBlock{GetSafeHwnd(), pItem, m_cancelled});
    m_hWorker = ::CreateThread(nullptr, 0, &CTreeListCtrl::DoUpdateUIFun_Expand2, pBlock, 0, nullptr);
    if (!m_hWorker) {
        // Without a worker the change is made at once.
        MvDelete(pBlock);
        // Both handlers check m_pExpandItem, which was set above, so they accept this direct call
        // just as they do the posted messages.
        OnExpandPrepare(pItem);
        OnExpandEnd(pItem);
    }
}

void CTreeListCtrl::JoinWorker()
{
    // The UI thread may block here because the worker posts and never sends: it does not need this
    // thread in order to finish.
    if (!m_hWorker)
        return;
    ::WaitForSingleObject(m_hWorker, INFINITE);
    ::CloseHandle(m_hWorker);
    m_hWorker = nullptr;
}

void CTreeListCtrl::StopExpand()
{
    // The flag is raised before the wait; otherwise the join would last for the rest of the
    // animation.
    if (m_cancelled)
        *m_cancelled = true;
    JoinWorker();
    m_cancelled.reset();
    // Messages the worker had already posted then no longer match the current item, and the
    // handlers drop them.
    m_pExpandItem = nullptr;
    m_bBusy = 0;
}

void CTreeListCtrl::OnExpandPrepare(CTreeListItem* pItem)
{
    if (!pItem || pItem != m_pExpandItem)
        return;
    const int index = m_arrDrawItems.find(pItem);
    const int nAbove = index < 0 ? 0 : m_vecRowTops[index + 1];
    VqArray<CTreeListItem*> arrShown(0, 8);
    AppendVisible(pItem, arrShown);
    int nShown = 0;
    for (int i = 0; i < arrShown.length(); ++i)
        nShown += arrShown[i]->GetItemHeight();
    m_nHeightAbove = pItem->IsExpan() ? nAbove + nShown : nAbove;
    m_nHeightChange = pItem->IsExpan() ? -nShown : nShown;
    m_bBusy = 1;
}

void CTreeListCtrl::OnExpandEnd(CTreeListItem* pItem)
{
    // The pointer arrives in a posted message and its item may be gone by now, so it is compared
    // before it is used.
    if (!pItem || pItem != m_pExpandItem)
        return;
    pItem->SetExpan(pItem->IsExpan() ? 0 : 1);
    // The rows must be rebuilt before the offset is clamped, because the clamp reads the new
    // content height.
    RebuildDrawItems();
    // The rows have shifted under the pointer, so the old hover no longer fits; the next mouse
    // move finds the right one.
    if (m_pHoverItem)
        m_pHoverItem->SetHover(0);
    m_pHoverItem = nullptr;
    ClampOffset();
    UpdateScrollPos(1);
    m_pExpandItem = nullptr;
    // Posting the end message is the worker's last act apart from freeing its block, so this wait
    // is short.
    JoinWorker();
    m_cancelled.reset();
    m_bBusy = 0;
    Invalidate(FALSE);
}

void CTreeListCtrl::ClampOffset()
{
    const int nContent = GetContentHeight();
    const int nView = GetViewHeight();
    // Keeps the last row from rising above the view's bottom: content 500, view 300 and offset
    // -250 would leave 50 pixels blank, so the offset becomes -200.
    if (nContent + m_nOffset <= nView)
        m_nOffset = nView - nContent;
    // The upper limit: scrolling up past the first row stops at 0.
    m_nOffset = std::min(m_nOffset, 0);
}

void CTreeListCtrl::UpdateScrollPos(int nMinRange)
{
    const int nRange = GetContentHeight() - GetViewHeight();
    // Callers pass a minimum range of 1, which also keeps the division below from meeting a range
    // of 0.
    if (!m_wndScroll.GetSafeHwnd() || !m_wndScroll.IsWindowVisible() || nRange < nMinRange)
        return;
    m_wndScroll.SetScrollSize(GetContentHeight(), GetViewHeight());
    // The position is a percentage: offset -50 over a range of 200 gives 25.
    m_wndScroll.SetPos(static_cast<int>(-static_cast<double>(m_nOffset) / nRange * 100));
}

void CTreeListCtrl::OnScrollPos(int nPos)
{
    if (m_bBusy || nPos < 0 || nPos > 100)
        return;
    // The inverse of UpdateScrollPos: view 300, content 500 and position 25 give -200 * 25 / 100 =
    // -50.
    m_nOffset = static_cast<int>((GetViewHeight() - GetContentHeight()) * nPos / 100.0);
    Invalidate(FALSE);
}

LRESULT CTreeListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TREELIST_EXPAND_PREPARE:
        OnExpandPrepare(reinterpret_cast<CTreeListItem*>(lParam));
        return 0;
    case WM_TREELIST_EXPAND_STEP:
        // A step that arrives after its expansion has ended needs no repaint.
        if (m_bBusy)
            Invalidate(FALSE);
        return 0;
    case WM_TREELIST_EXPAND_END:
        OnExpandEnd(reinterpret_cast<CTreeListItem*>(lParam));
        return 0;
    case WM_TREELIST_SCROLLPOS:
        OnScrollPos(static_cast<int>(lParam));
        return 0;
    case WM_DESTROY:
        // Nothing the worker posts may arrive for a window that is going away.
        StopExpand();
        break;
    default:
        break;
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

BOOL CTreeListCtrl::OnEraseBkgnd(CDC*)
{
    // Claims the erase as done, so Windows does not paint the background before OnPaint copies its
    // buffer, which would flicker.
    return TRUE;
}

void CTreeListCtrl::OnPaint()
{
    // Constructed before any early return: it validates the update region, without which Windows
    // would keep sending WM_PAINT.
    CPaintDC dc(this);
    EnsureDrawItems();
    CRect rc;
    GetClientRect(&rc);
    const CRect rcScroll(rc.Width() - m_nScrollWidth - 2, 0, rc.Width() - 2, rc.Height());
    // The scroll bar is created by the first paint, when the client size is known.
    if (!m_wndScroll.GetSafeHwnd()) {
        m_wndScroll.Create(rcScroll, this);
    } else {
        CRect rcNow;
        m_wndScroll.GetWindowRect(&rcNow);
        ScreenToClient(&rcNow);
        // Moved only when its place really changed, so an ordinary paint does not disturb it.
        if (rcNow != rcScroll)
            m_wndScroll.MoveWindow(&rcScroll);
    }
    const int nView = rc.Height();
    const int nContent = GetContentHeight();
    m_wndScroll.SetScrollSize(nContent, nView);
    const int nScrollWidth = GetScrollWidth();
    const int nRowWidth = rc.Width() - nScrollWidth;
    if (rc.Width() <= 0 || nView <= 0)
        return;
    // Only the rows inside the view are drawn, into a buffer of the view's size, so a paint costs the same
    // however long the list is.
    if (!m_memDC.HasInit() || m_memDC.GetBmpWidth() != rc.Width() || m_memDC.GetBmpHeight() != nView)
        m_memDC.CreateCompatibleDC(&dc, rc.Width(), nView);
    CDC* pMem = m_memDC.GetDC();
    if (!pMem)
        return;
    m_memDC.FillBkGround(m_clrBack);
    // The first row drawn is the first whose bottom lies below the view's top edge.
    const auto first = std::upper_bound(m_vecRowTops.begin() + 1, m_vecRowTops.end(), -m_nOffset);
    // With tops 0, 40, 70, 100 and offset -50, the first bottom beyond 50 is 70, so drawing starts
    // at row 1. If no bottom lies beyond the edge, i equals the row count and nothing is drawn.
    for (int i = static_cast<int>(first - m_vecRowTops.begin()) - 1;
         i >= 0 && i < m_arrDrawItems.length() && m_nOffset + m_vecRowTops[i] < nView; ++i)
        m_arrDrawItems[i]->DrawItem(
            pMem, CRect(0, m_nOffset + m_vecRowTops[i], nRowWidth, m_nOffset + m_vecRowTops[i + 1]));
    m_memDC.BitBltTo(&dc, 0, 0, rc.Width() - nScrollWidth - 2, nView, 0, 0);
}

void CTreeListCtrl::OnSize(UINT nType, int cx, int cy)
{
    CStatic::OnSize(nType, cx, cy);
    // A repaint is enough: OnPaint repositions the scroll bar and resizes the buffer.
    Invalidate(FALSE);
}

void CTreeListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_bBusy)
        EnsureDrawItems();
    CTreeListItem* pItem = GetParent() && !m_bBusy ? HitTest(point) : nullptr;
    if (pItem) {
        // An item with children only opens or closes and the selection stays; an item without
        // children becomes the selection.
        if (pItem->HasChildItems()) {
            StartExpand(pItem);
        } else {
            if (m_pSelItem)
                m_pSelItem->SetExpan(0);
            m_pSelItem = pItem;
            pItem->SetExpan(1);
        }
        // Nothing after this touches pItem, since the parent's handler may remove it from the
        // tree.
        Notify(TREELIST_NM_LCLICK, pItem);
        Invalidate(FALSE);
    }
    m_bLButtonDown = 1;
}

void CTreeListCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bLButtonDown = 0;
}

void CTreeListCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!GetParent() || m_bBusy)
        return;
    EnsureDrawItems();
    if (CTreeListItem* pItem = HitTest(point))
        Notify(TREELIST_NM_RCLICK, pItem);
}

void CTreeListCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // Wheel messages go to the window with the focus, so the list takes it as soon as the pointer
    // moves over it.
    SetFocus();
    if (m_bBusy || m_bLButtonDown)
        return;
    // A leave request is good for one WM_MOUSELEAVE, so OnMouseLeave clears the flag and the next
    // move asks again.
    if (!m_bTracking) {
        TRACKMOUSEEVENT tme;
        tme.dwFlags = TME_LEAVE;
        tme.hwndTrack = GetSafeHwnd();
        tme.dwHoverTime = 1;
        m_bTracking = ::TrackMouseEvent(&tme);
    }
    CTreeListItem* pItem = HitTest(point);
    // Moves within one row end here, without a repaint.
    if (pItem == m_pHoverItem)
        return;
    if (m_pHoverItem)
        m_pHoverItem->SetHover(0);
    m_pHoverItem = pItem;
    if (pItem)
        pItem->SetHover(1);
    Invalidate(FALSE);
}

void CTreeListCtrl::OnMouseLeave()
{
    m_bTracking = 0;
    for (int i = 0; i < m_arrDrawItems.length(); ++i)
        m_arrDrawItems[i]->SetHover(0);
    m_pHoverItem = nullptr;
    Invalidate(FALSE);
}

BOOL CTreeListCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (m_bBusy || m_bLButtonDown)
        return TRUE;
    // Each message scrolls 30 pixels whatever the size of the delta; the clamp then brings an
    // overshoot back before the scroll bar is told.
    m_nOffset += zDelta > 0 ? 30 : -30;
    ClampOffset();
    Invalidate(FALSE);
    UpdateScrollPos(1);
    return TRUE;
}
