/*
 * Shows one list row for each sub-level and tracks which one is marked. OnInitDialog splits the
 * level text, made of name, backslash, id and semicolon, into heap-allocated items, adds their
 * rows and marks the current level. A click then passes from OnNotify through OnClickList to
 * MarkLevel. Ids double as row positions and as indices into m_Items, so marks and pictures agree
 * only while the ids run 0, 1, 2 in list order. The choice is not written back here; the caller
 * reads it with GetFloorLevel.
 */
#include "project/Dialog_FloorLevelSet.h"

#include "resources/DialogLayout.h"

#include "maker/Maker.h"
#include "maker/base/VQMemoryManager.h"

namespace {

constexpr int kPictureWidth = 19;
constexpr int kPictureHeight = 14;
// Position of the single picture in the image list, which is the first one added.
constexpr int kMarkPicture = 0;
// The picture file holds the mark only, so an unmarked row shows no picture.
constexpr int kPlainPicture = 1;

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"分层设置";
        // Integer scaling from dialog units: 128 by 192 units become 192 by 312 pixels.
        dialog.rect = RECT{0, 0, 128 * 3 / 2, 192 * 13 / 8};
        dialog.controls.push_back(
            MakeDialogControl(-1, L"Button", L"选择分层", BS_GROUPBOX, DialogUnitRect(8, 3, 115, 165)));
        dialog.controls.push_back(MakeDialogControl(IDC_LIST_FLOORLEVEL, WC_LISTVIEW, L"",
                                                    LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_ALIGNLEFT | WS_BORDER,
                                                    DialogUnitRect(12, 15, 107, 147)));
        dialog.controls.push_back(
            MakeDialogControl(IDOK, L"Button", L"确定", BS_DEFPUSHBUTTON, DialogUnitRect(11, 173, 50, 14)));
        dialog.controls.push_back(
            MakeDialogControl(IDCANCEL, L"Button", L"取消", 0, DialogUnitRect(71, 173, 50, 14)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_FLOORLEVELSET, dialog);
        return true;
    }();
    (void)registered;
}

// The application folder, without the separator the maker's path may end with.
CString PictureFile()
{
    CString app = VqMfc::Fun::GetAppPath();
    if (app.Right(1) == L"\\")
        app = app.Left(app.GetLength() - 1);
    return app + L"\\bmp\\zlistviewicon.bmp";
}

} // namespace

CDialog_FloorLevelSet::CDialog_FloorLevelSet(CWnd* parent)
    : CDialog((RegisterTemplate(), IDD_DIALOG_FLOORLEVELSET), parent), m_pImageList(new CImageList),
      m_pBitmap(new CBitmap)
{
    CVQMemoryManager::AddMemoryInfo(m_pImageList, __FILE__, __LINE__);
    CVQMemoryManager::AddMemoryInfo(m_pBitmap, __FILE__, __LINE__);
}

CDialog_FloorLevelSet::~CDialog_FloorLevelSet()
{
    // The array holds plain pointers and does not delete them, so each item is released here, its
    // memory record first.
    for (ItemData* item : m_Items) {
        CVQMemoryManager::RemoveMemoryInfo(item);
        delete item;
    }
    CVQMemoryManager::RemoveMemoryInfo(m_pImageList);
    delete m_pImageList;
    CVQMemoryManager::RemoveMemoryInfo(m_pBitmap);
    delete m_pBitmap;
}

BOOL CDialog_FloorLevelSet::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_List.SubclassDlgItem(IDC_LIST_FLOORLEVEL, this);

    m_strLevels = CProjectVar::Instance()->GetLevelName();
    CStringArray entries;
    VqMfc::Fun::SplitCString(m_strLevels, L";", entries);
    // The text after the last ";" is no entry (normally there is none).
    int count = entries.GetSize();
    if (count > 0 && m_strLevels.Right(1) != L";")
        --count;
    for (int i = 0; i < count; ++i) {
        CStringArray parts;
        VqMfc::Fun::SplitCString(entries[i], L"\\", parts);
        // An entry without its id is outside the format and left out.
        if (parts.GetSize() < 2 || entries[i].Find(L'\\') <= 0)
            continue;
        auto* item = new ItemData;
        CVQMemoryManager::AddMemoryInfo(item, __FILE__, __LINE__);
        item->nID = _wtoi(parts[1]);
        item->strName = parts[0];
        // The id is passed as the insert position, and MarkLevel later uses it as the row to
        // redraw.
        m_List.InsertItem(item->nID, item->strName, kPlainPicture);
        m_Items.Add(item);
    }

    m_List.ModifyStyle(LVS_TYPEMASK, LVS_REPORT);
    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_List.InsertColumn(0, L"", LVCFMT_CENTER, 155);

    const auto bitmap = static_cast<HBITMAP>(
        LoadImage(nullptr, PictureFile(), IMAGE_BITMAP, kPictureWidth, kPictureHeight, LR_LOADFROMFILE));
    // Without the picture file the list still works and the level is still tracked, but no mark is
    // visible.
    if (bitmap) {
        // Attach hands the loaded bitmap to m_pBitmap, so deleting that object in the destructor
        // also frees the handle.
        m_pBitmap->Attach(bitmap);
        m_pImageList->Create(kPictureWidth, kPictureHeight, ILC_COLOR32 | ILC_MASK, 0, 14);
        m_pImageList->Add(m_pBitmap, static_cast<CBitmap*>(nullptr));
        m_List.SetImageList(m_pImageList, LVSIL_SMALL);
    }

    m_nFloorLevel = CProjectVar::Instance()->GetCurLevel();
    // Runs after the rows exist, since it changes the picture of a row; the items start unmarked,
    // so this toggle turns the mark on.
    MarkLevel(m_nFloorLevel);
    return TRUE;
}

// Toggles rather than sets, so the caller has to clear the item's flag first if the result is to
// be a mark. The level is stored even if no item has that id.
void CDialog_FloorLevelSet::MarkLevel(int id)
{
    m_nFloorLevel = id;
    for (ItemData* item : m_Items) {
        if (item->nID != id)
            continue;
        item->bMark = !item->bMark;
        m_List.SetItem(id, 0, LVIF_IMAGE, nullptr, item->bMark ? kMarkPicture : kPlainPicture, 0, 0, 0);
        return;
    }
}

BOOL CDialog_FloorLevelSet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == IDC_LIST_FLOORLEVEL && header->code == NM_CLICK) {
        OnClickList(*reinterpret_cast<const NMITEMACTIVATE*>(lParam));
        if (result)
            *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CDialog_FloorLevelSet::OnClickList(const NMITEMACTIVATE& click)
{
    const int row = click.iItem;
    // A click beside the rows reports -1. A click on the current row is ignored, because the
    // toggle would remove its mark.
    if (row < 0 || row == m_nFloorLevel)
        return;
    for (int i = 0; i < m_List.GetItemCount(); ++i)
        m_List.SetItem(i, 0, LVIF_IMAGE, nullptr, kPlainPicture, 0, 0, 0);
    // With row 0 current and row 2 clicked, the flags of the others, including row 2, are cleared,
    // and MarkLevel(2) switches row 2 on. Row 0 keeps its flag but shows no picture; a later click
    // on it clears the flag before toggling it on again.
    for (int i = 0; i < m_Items.GetSize(); ++i)
        if (i != m_nFloorLevel)
            m_Items[i]->bMark = false;
    MarkLevel(row);
}
