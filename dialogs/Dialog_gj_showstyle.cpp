/*
 * Lets the user give the structure types in a grid a colour or a bitmap with stretch factors, kept
 * in the project's Textrue.ini. The constructor prepares that file, OnInitDialog checks it,
 * LoadRows builds the rows from stored XML, ReadFileIntoRows fills them from the ini and
 * RefreshPreviews draws them, in that order. From then on the rows of m_pDataSet are the working
 * state: edits, picks and resets change them and not the file. OK hands them to WriteRows, which
 * replaces the project's file, while Cancel leaves it alone. A row holds "|"-separated lists of
 * two type numbers, and a pair of those numbers, such as "3|1", names an ini section.
 */
#include "dialogs/Dialog_gj_showstyle.h"

#include "core/GlobalConst.h"
#include "core/UIControl_Function.h"
#include "resources/DialogLayout.h"

#include "arx/AcedColor.h"
#include "maker/base/IniFileEx.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqMfcFun.h"
#include "maker/base/VqRegex.h"
#include "maker/context/GridFaceManager.h"
#include "maker/data/ConnectManager.h"
#include "maker/ui/UIFunction.h"
#include "mfc/FileDialog.h"
#include "win32/ProfileEditor.h"
#include "win32/Windows.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <map>
#include <string>
#include <utility>

namespace {

// The column of the preview and the buttons starts 8 to the right of the grid, so it moves with
// the grid's size in the header.
constexpr int kRightColumn = CDialog_gj_showstyle::kGridLeft + CDialog_gj_showstyle::kGridWidth + 8;
constexpr int kRightWidth = 150;
// The grid's lower edge; the OK and Cancel buttons are placed upwards from it.
constexpr int kBottom = CDialog_gj_showstyle::kGridTop + CDialog_gj_showstyle::kGridHeight;
// LoadRows stores these two heights in the rows, and the grid takes them from there through
// SetRowHeightField.
constexpr int kGroupRowHeight = 20;
constexpr int kTypeRowHeight = 40;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Columns are found again by field name through GetColumnIndex and GetColumnField, so a ColumnName
// here has to agree with the g_strTextrue constants. The type name and the preview are marked
// DisEnable; the preview is changed by a double click instead.
const wchar_t* const kGridXml =
    L"<GridSet><GridHeaderFace>"
    L"<Section ColumnName=\"gjname\" Caption=\"结构类型\" Width=\"150\" Alignment=\"left\" DisEnable=\"TRUE\"/>"
    L"<Section ColumnName=\"stylename\" Caption=\"材质类型\" Width=\"65\" Alignment=\"center\"/>"
    L"<Section ColumnName=\"ustretch\" Caption=\"横向拉伸\" Width=\"65\" Alignment=\"center\"/>"
    L"<Section ColumnName=\"vstretch\" Caption=\"纵向拉伸\" Width=\"65\" Alignment=\"center\"/>"
    L"<Section ColumnName=\"textrue\" Caption=\"效果预览\" Width=\"150\" Alignment=\"center\" DisEnable=\"TRUE\"/>"
    L"</GridHeaderFace></GridSet>";

// Plain decimals above zero. "2", "0.5" and "10.0" match; "0", "0.0", "-1", ".5", "5." and "1e3"
// do not, since digits are needed on both sides of a point and one of them must not be zero.
const wchar_t* const kPositiveDecimal =
    L"^(([0-9]+\\.[0-9]*[1-9][0-9]*)|([0-9]*[1-9][0-9]*\\.[0-9]+)|([0-9]*[1-9][0-9]*))$";
const wchar_t* const kEditHint = L"双击修改";

// Builds the dialog's layout in code. The grid is not part of it, because OnInitDialog creates
// that control itself. Has to run before CDialog is given the dialog's id, which the constructor
// ensures.
void RegisterTemplate()
{
    // A static local is initialised once, so later dialogs skip the registration.
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"材质选择";
        dialog.rect = PixelRect(0, 0, kRightColumn + kRightWidth + 8, kBottom + 8);
        dialog.controls.push_back(MakeDialogControl(IDC_STATIC_GJ_SHOWSTYLE_PREVIEW, L"Static", L"", SS_LEFT,
                                                    PixelRect(kRightColumn, 8, kRightWidth, kRightWidth)));
        dialog.controls.push_back(MakeDialogControl(IDC_BUTTON_GJ_SHOWSTYLE_RESETROW, L"Button", L"重置当前",
                                                    BS_PUSHBUTTON, PixelRect(kRightColumn, 172, kRightWidth, 26)));
        dialog.controls.push_back(MakeDialogControl(IDC_BUTTON_GJ_SHOWSTYLE_RESETALL, L"Button", L"重置所有",
                                                    BS_PUSHBUTTON, PixelRect(kRightColumn, 206, kRightWidth, 26)));
        // OK starts 60 above the grid's lower edge and Cancel 26 above it. With a height of 26
        // each, Cancel ends level with the grid and 60 - 26 - 26 = 8 remains between the two.
        dialog.controls.push_back(
            MakeDialogControl(IDOK, L"Button", L"确定", BS_DEFPUSHBUTTON, PixelRect(kRightColumn, kBottom - 60, kRightWidth, 26)));
        dialog.controls.push_back(
            MakeDialogControl(IDCANCEL, L"Button", L"取消", BS_PUSHBUTTON, PixelRect(kRightColumn, kBottom - 26, kRightWidth, 26)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_GJ_SHOWSTYLE, dialog);
        return true;
    }();
    (void)registered;
}

// Gives the parts as a vector, so that callers can loop over them directly. A text without parts
// gives an empty vector and such loops do nothing.
std::vector<CString> Parts(const CString& text)
{
    CStringArray parts;
    VqMfc::Fun::SplitCString(text, L"|", parts);
    std::vector<CString> list;
    for (int i = 0; i < parts.GetSize(); ++i)
        list.push_back(parts[i]);
    return list;
}

// The number of the first "|"-part of a text, as Parts splits it (empty parts left out), and whether it
// is the only part, found without building the list: every row is tested this way several times.
struct FirstPart
{
    // Tells a text without parts from one whose first part reads as 0, since value is 0 in both
    // cases.
    bool any = false;
    bool only = false;
    int value = 0;
};

// Works on the text in place: "12|13" gives 12 with only false, and "|-3|" gives -3 with only
// true, because separators before and after the part do not count. _wtoi stops at the "|" by
// itself.
FirstPart FirstPartOf(const CString& text)
{
    const wchar_t* at = text.GetString();
    while (*at == L'|')
        ++at;
    if (!*at)
        return FirstPart{};
    FirstPart part;
    part.any = true;
    part.value = _wtoi(at);
    const wchar_t* rest = std::wcschr(at, L'|');
    // Separators at the end are passed over, so only something other than "|" after them counts as
    // a second part.
    while (rest && *rest == L'|')
        ++rest;
    part.only = !rest || !*rest;
    return part;
}

// False for an empty text, which keeps ParseColourValue from reading a missing colour as packed 0,
// that is black.
bool IsAllDigits(const CString& text)
{
    const std::wstring& digits = text.str();
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](wchar_t ch) { return ch >= L'0' && ch <= L'9'; });
}

// Fills the buffer from its end, as the digits come out lowest first. Twelve characters hold the
// longest int, "-2147483648", which has eleven.
void AppendDecimal(std::wstring& text, int number)
{
    wchar_t digits[12];
    wchar_t* at = digits + 12;
    // The wider type lets the smallest int be negated, which would overflow in int.
    long long rest = number;
    const bool negative = rest < 0;
    if (negative)
        rest = -rest;
    // The loop body runs at least once, so 0 is written as "0" and not as nothing.
    do {
        *--at = static_cast<wchar_t>(L'0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (negative)
        *--at = L'-';
    text.append(at, digits + 12);
}

// "%d|%d" of the two numbers, put together without a format pass: every row asks for its sections.
CString SectionName(const CString& comType, const CString& solidType)
{
    // Going through numbers evens out the spelling: "03" and "1" give "3|1". A part that is no
    // number becomes 0.
    std::wstring section;
    AppendDecimal(section, _wtoi(comType));
    section += L'|';
    AppendDecimal(section, _wtoi(solidType));
    return CString(std::move(section));
}

// A missing key and an empty value both come back empty here; use GetKeyValue's result where the
// difference matters.
CString ReadKey(const CString& section, const CString& key, const VqFile::CIniFileEx& file)
{
    CString value;
    file.GetKeyValue(section, key, value);
    return value;
}

// A stretch or scale key; a missing one reads as "1".
CString ReadStretch(const CString& section, const CString& key, const VqFile::CIniFileEx& file)
{
    CString value;
    return file.GetKeyValue(section, key, value) ? value : CString(L"1");
}

// Drops the result of the read. OnResetRow and ReadStyleValue test IsExist on the file instead.
VqFile::CIniFileEx ReadTextrueFile(const CString& path)
{
    VqFile::CIniFileEx file;
    file.ReadFileNoCheck(path);
    return file;
}

// Three ","-parts as red, green and blue, or an all-digit value as a packed 0xRRGGBB; false for others.
bool ParseColourValue(const CString& value, COLORREF& colour)
{
    if (IsAllDigits(value)) {
        const unsigned long packed = std::wcstoul(value.GetString(), nullptr, 10);
        // The channels are taken out one by one because COLORREF keeps red in its lowest byte.
        // 16711680 is 0xFF0000 and gives pure red, while a lone "255" is 0x0000FF and gives blue.
        colour = RGB((packed >> 16) & 0xFF, (packed >> 8) & 0xFF, packed & 0xFF);
        return true;
    }
    // The ","-parts, empty ones left out, read where they stand in the value: every row's colour is
    // parsed at each refresh.
    int channels[3] = {};
    int count = 0;
    for (const wchar_t* at = value.GetString(); *at;) {
        const wchar_t* end = at;
        while (*end && *end != L',')
            ++end;
        if (end > at) {
            // A fourth part makes the value no colour and also keeps the write below inside the
            // array.
            if (count == 3)
                return false;
            channels[count++] = _wtoi(at);
        }
        at = *end ? end + 1 : end;
    }
    if (count != 3)
        return false;
    // Channels are cut to their low byte and not refused: 300 becomes 44. A part that is no number
    // counts as 0.
    colour = RGB(channels[0] & 0xFF, channels[1] & 0xFF, channels[2] & 0xFF);
    return true;
}

// For callers that need something to show: white stands in for an empty or unreadable value.
// ProblemOf and DrawPreviewCell call ParseColourValue itself, as they have to know that it failed.
COLORREF ParseColour(const CString& value)
{
    COLORREF colour = kWhite;
    return ParseColourValue(value, colour) ? colour : kWhite;
}

// Lets GDI+ open the file, so the content decides and not the extension. Needs GDI+ to be running,
// which OnInitDialog sees to.
bool IsPicture(const CString& path)
{
    if (!VqMfc::Fun::CheckFile(path))
        return false;
    Gdiplus::Bitmap picture(path.GetString());
    return picture.GetLastStatus() == Gdiplus::Ok && picture.GetWidth() > 0 && picture.GetHeight() > 0;
}

// A folder as the texture folders are compared: one separator, one case.
CString ComparableFolder(CString folder)
{
    folder.Replace(L'/', L'\\');
    return folder.MakeLower();
}

CString FolderOf(const CString& path)
{
    return ComparableFolder(VqMfc::Fun::SplitFileDir(path));
}

// Whether a section's name is "c|s" as "%d|%d" reads it with nothing after: two whole numbers, each
// after blanks and a sign if any, with one "|" between them.
bool IsPairSection(const CString& section)
{
    // The lambda moves this same pointer on, so the two calls below read the name from left to
    // right. " 3|+4" passes; "3 |4", "3|4 " and "3|" do not.
    const wchar_t* at = section.GetString();
    const auto number = [&at] {
        while (std::iswspace(static_cast<wint_t>(*at)))
            ++at;
        if (*at == L'+' || *at == L'-')
            ++at;
        const wchar_t* digits = at;
        while (*at >= L'0' && *at <= L'9')
            ++at;
        // A sign without digits is no number.
        return at > digits;
    };
    if (!number() || *at != L'|')
        return false;
    ++at;
    return number() && !*at;
}

// What makes a texture file unusable, empty when nothing does: a style section ("c|s") whose type is
// neither colour nor bitmap, whose colour is no colour, whose bitmap has no name, or whose stretch or scale
// is no positive number.
CString ProblemOf(const VqFile::CIniFileEx& file)
{
    CStringArray names;
    file.GetSegName(names);
    // Most stretches of a file are the same few numbers: each is checked once.
    std::map<CString, bool> positive;
    const auto isPositive = [&positive](const CString& value) {
        const auto found = positive.find(value);
        if (found != positive.end())
            return found->second;
        return positive.emplace(value, CVqRegex::checkValue(value, kPositiveDecimal)).first->second;
    };
    for (int i = 0; i < names.GetSize(); ++i) {
        const CString& section = names[i];
        CString type;
        // Sections with other names, and pairs without a type, are not judged. ReadSectionStyle
        // likewise reports a pair without a type as not found.
        if (!IsPairSection(section) || !file.GetKeyValue(section, L"type", type))
            continue;
        CString problem;
        COLORREF colour = 0;
        if (type != L"1" && type != L"2")
            problem.Format(L"节“%s”的 type 为“%s”", section.GetString(), type.GetString());
        else if (type == L"2" && !ParseColourValue(ReadKey(section, L"color", file), colour))
            problem.Format(L"节“%s”的颜色“%s”无法识别", section.GetString(), ReadKey(section, L"color", file).GetString());
        else if (type == L"1" && ReadKey(section, L"name", file).IsEmpty())
            problem.Format(L"节“%s”没有位图文件名", section.GetString());
        // The stretches are checked for bitmaps only, and only if the section has the key, since
        // ReadStretch reads a missing one as "1". Testing problem first keeps an earlier message
        // from being overwritten.
        for (const wchar_t* key : {L"scale", L"ustretch", L"vstretch"}) {
            CString value;
            if (problem.IsEmpty() && type == L"1" && file.GetKeyValue(section, key, value) &&
                !isPositive(value))
                problem.Format(L"节“%s”的 %s 为“%s”，不是正数", section.GetString(), key, value.GetString());
        }
        // The first faulty section ends the check, so the user is told of one problem at a time.
        if (!problem.IsEmpty())
            return problem;
    }
    return CString();
}

// Reads the texture file once, for its check and its rows; what makes it unusable, empty when nothing does.
CString ReadUsableFile(const CString& path, VqFile::CIniFileEx& file)
{
    return file.ReadFileNoCheck(path) ? ProblemOf(file) : CString(L"文件无法读取");
}

// A name for a copied texture that no file of the folder has: the local time to the second, zero-padded,
// with the picture's own extension, and a counter after it while that is taken too.
CString UniqueTextureName(const CString& folder, const CString& extension)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    CString stem;
    stem.Format(L"%04d%02d%02d%02d%02d%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
    CString name = stem + extension;
    // Folders are tested as well, because a folder of that name would block the copy just as a
    // file would. While the stem is taken, the names tried are stem_1, stem_2 and so on, with the
    // extension added.
    for (int n = 1; VqMfc::Fun::CheckFile(folder + L"\\" + name) || VqMfc::Fun::CheckFolder(folder + L"\\" + name); ++n)
        name.Format(L"%s_%d%s", stem.GetString(), n, extension.GetString());
    return name;
}

// Keeps the dot: "a.b.png" gives ".png". A name without a dot, or with its only dot in front, has
// no extension.
CString ExtensionOf(const CString& name)
{
    const int dot = name.ReverseFind(L'.');
    return dot > 0 ? name.Mid(dot) : CString();
}

} // namespace

// The comma expression registers the template before the base class receives the id. The body
// makes sure that the project has a texture file by copying the system one when there is none;
// problems are not reported here but in OnInitDialog, when there is a window.
CDialog_gj_showstyle::CDialog_gj_showstyle(CWnd* parent)
    : CDialog((RegisterTemplate(), IDD_DIALOG_GJ_SHOWSTYLE), parent)
{
    m_pDataSet = MV_NEW(CChangeShowStyleDataSetInfo);
    m_projectFolder = CConnectManager::Instance()->GetFileDir(CConnectManager::kProjectSlot);
    m_systemFile = VqMfc::Fun::GetSysDataPath() + L"\\Textrue\\Textrue.ini";
    // Without an open project m_projectFile is left unset, and OnInitDialog tells the user and
    // closes.
    if (m_projectFolder.IsEmpty())
        return;
    m_projectFile = GetProjectTextrueFile();
    const CString folder = m_projectFolder + L"\\Textrue";
    // The folder has to exist before the system file can be copied into it. A project file that is
    // already there is left as it is.
    if (!PathIsDirectoryW(folder))
        CreateDirectoryW(folder, nullptr);
    if (!VqMfc::Fun::CheckFile(m_projectFile) && VqMfc::Fun::CheckFile(m_systemFile))
        VqMfc::Fun::CopySimFile(m_systemFile, m_projectFile, TRUE);
}

// Frees the data set made in the constructor, and stops GDI+ only when there is a token from
// OnInitDialog.
CDialog_gj_showstyle::~CDialog_gj_showstyle()
{
    MvDelete(m_pDataSet);
    if (m_gdiplusToken)
        Gdiplus::GdiplusShutdown(m_gdiplusToken);
}

CString CDialog_gj_showstyle::GetProjectTextrueFile() const
{
    return m_projectFolder + L"\\Textrue\\Textrue.ini";
}

CString CDialog_gj_showstyle::GetSystemTextrueFile() const
{
    return m_systemFile;
}

// GDI+ is started before anything that opens a picture, and the controls are set up before the
// checks. A failed check calls EndDialog and returns before a row is loaded, so the later steps
// can count on a usable project file.
BOOL CDialog_gj_showstyle::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(L"材质选择");
    Gdiplus::GdiplusStartup(&m_gdiplusToken, &m_gdiplusStartupInput, nullptr);
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                  PixelRect(kGridLeft, kGridTop, kGridWidth, kGridHeight), this, IDC_GRID_GJ_SHOWSTYLE);
    m_grid.LoadGridXML(kGridXml);
    m_grid.EnableSelection(FALSE);
    m_grid.SetRowHeightField(g_strTextrueItemHeight);
    m_preview.SubclassDlgItem(IDC_STATIC_GJ_SHOWSTYLE_PREVIEW, this);

    // A file that is missing or cannot be used is told, and the dialog closes with nothing written.
    if (m_projectFolder.IsEmpty()) {
        UIFunction::VQMessageBox(L"没有打开的工程。", L"材质选择");
        EndDialog(IDCANCEL);
        return TRUE;
    }
    if (!VqMfc::Fun::CheckFile(m_projectFile)) {
        UIFunction::VQMessageBox(L"找不到材质文件“" + m_projectFile + L"”，系统材质文件“" + m_systemFile + L"”也不存在。",
                                 L"材质选择");
        EndDialog(IDCANCEL);
        return TRUE;
    }
    VqFile::CIniFileEx file;
    const CString problem = ReadUsableFile(m_projectFile, file);
    if (!problem.IsEmpty()) {
        UIFunction::VQMessageBox(L"材质文件“" + m_projectFile + L"”无法使用：" + problem +
                                     L"。文件未作改动；删除它后将重新从系统材质文件复制。",
                                 L"材质选择");
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The rows have to exist before values can be put into them, and the previews are drawn from
    // those values.
    LoadRows();
    ReadFileIntoRows(file);
    RefreshPreviews();
    return TRUE;
}

CString CDialog_gj_showstyle::RowText(const CString& field, int row) const
{
    return m_pDataSet->GetAsString(field, row);
}

// Rows that carry a style of their own and are editable and saved. The first part decides: "12|13"
// is a style row, while "-1", "0" and an empty type are not.
bool CDialog_gj_showstyle::IsStyleRow(int row) const
{
    const FirstPart part = FirstPartOf(RowText(g_strTextrueComType, row));
    return part.any && part.value > 0;
}

// A single negative type number marks a heading. "-1|5" is no heading because of its second part,
// and an empty type is none either.
bool CDialog_gj_showstyle::IsHeadingRow(int row) const
{
    const FirstPart part = FirstPartOf(RowText(g_strTextrueComType, row));
    return part.any && part.only && part.value < 0;
}

// Both numbers must be found in the same entry. With types "1|2" and solids "5|6" at one index,
// the pair 1 and 6 matches; a type from one entry and a solid from another do not. Used for single
// sections, when a file is read.
bool CDialog_gj_showstyle::IsCylinder(int comType, int solidType) const
{
    for (size_t i = 0; i < m_cylinderComTypes.size() && i < m_cylinderSolidTypes.size(); ++i) {
        bool com = false;
        bool solid = false;
        for (const CString& part : Parts(m_cylinderComTypes[i]))
            com = com || _wtoi(part) == comType;
        for (const CString& part : Parts(m_cylinderSolidTypes[i]))
            solid = solid || _wtoi(part) == solidType;
        if (com && solid)
            return true;
    }
    return false;
}

// Compares a row's two whole lists as text, unlike the overload for one pair of numbers: an entry
// "1|2" matches the row "1|2" but not the row "2|1".
bool CDialog_gj_showstyle::IsCylinder(const CString& comType, const CString& solidType) const
{
    for (size_t i = 0; i < m_cylinderComTypes.size() && i < m_cylinderSolidTypes.size(); ++i)
        if (m_cylinderComTypes[i] == comType && m_cylinderSolidTypes[i] == solidType)
            return true;
    return false;
}

// Builds the rows and the cylinder lists from the stored XML and binds the data set to the grid.
// Runs at the start and again from OnResetAll, which empties the data set first because this
// method only adds rows. Text that cannot be parsed leaves the data set unbound and without new
// rows.
void CDialog_gj_showstyle::LoadRows()
{
    // The two lists run in parallel, one entry of each per XML node, so they are cleared and
    // filled together.
    m_cylinderComTypes.clear();
    m_cylinderSolidTypes.clear();
    pugi::xml_document document;
    // The stored text is parsed as it is held, without a UTF-8 copy of it first.
    const CString text = CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::GJStyleInfo);
    // The size is in bytes, hence the factor; encoding_wchar tells the parser not to guess the
    // encoding.
    if (!document.load_buffer(text.GetString(), static_cast<size_t>(text.GetLength()) * sizeof(wchar_t),
                              pugi::parse_default, pugi::encoding_wchar))
        return;
    const pugi::xml_node container = document.first_child().first_child();
    if (!container)
        return;
    // One level per inserted row, in the same order, since SetTreeInfo gets them as a plain list.
    // addRow keeps the two in step.
    std::vector<int> levels;
    const auto addRow = [&](const pugi::xml_node& node, int height, int level) {
        const int row = m_pDataSet->InsertRow();
        m_pDataSet->SetAsString(g_strTextrueGjName, row, CString::FromUtf8(node.attribute("ComTypeName").value()));
        m_pDataSet->SetAsString(g_strTextrueComType, row, CString::FromUtf8(node.attribute("ComType").value()));
        m_pDataSet->SetAsString(g_strTextrueSolidType, row, CString::FromUtf8(node.attribute("SolidComType").value()));
        m_pDataSet->SetAsInteger(g_strTextrueItemHeight, row, height);
        levels.push_back(level);
    };
    for (pugi::xml_node child : container.children()) {
        if (std::string(child.name()) == "CylinderComtype") {
            for (pugi::xml_node entry : child.children()) {
                m_cylinderComTypes.push_back(CString::FromUtf8(entry.attribute("ComType").value()));
                m_cylinderSolidTypes.push_back(CString::FromUtf8(entry.attribute("SolidComType").value()));
            }
        } else if (std::string(child.name()) == "AllGjComType") {
            for (pugi::xml_node group : child.children()) {
                addRow(group, kGroupRowHeight, 1);
                for (pugi::xml_node type : group.children())
                    addRow(type, kTypeRowHeight, 2);
            }
        }
    }
    m_grid.SetDataSet(m_pDataSet);
    m_grid.SetTreeInfo(0, levels);
    // A fifth wider than a scroll bar, in whole numbers: 17 * 12 / 10 gives 20. Multiplying first
    // matters, as 12 / 10 alone would be 1.
    const int buttonWidth = GetSystemMetrics(SM_CXVSCROLL) * 12 / 10;
    const int styleColumn = m_grid.GetColumnIndex(g_strTextrueStyleName);
    for (int row = 1; row <= m_pDataSet->GetRowCount(); ++row)
        if (IsStyleRow(row))
            m_grid.SetCellCombo(row, styleColumn, {g_strTextureKindColour, g_strTextureKindBitmap}, buttonWidth);
}

// Reads one section into style; false, with style untouched, when the section has no type. The
// style can still have an empty value, for instance when the bitmap is in neither texture folder.
bool CDialog_gj_showstyle::ReadSectionStyle(const CString& section, const VqFile::CIniFileEx& file,
                                            bool cylinder, SectionStyle& style, BitmapPaths* known) const
{
    CString type;
    if (!file.GetKeyValue(section, L"type", type))
        return false;
    // Whatever is not "1" is taken as a colour. In a file that passed ProblemOf this can only be
    // "2".
    if (type == L"1") {
        style.style = g_strTextureKindBitmap;
        // A cylinder's section has one factor, "scale", in place of two. It travels in the
        // vstretch field, and WriteRows puts it back under "scale".
        style.ustretch = cylinder ? CString(L"-") : ReadStretch(section, L"ustretch", file);
        style.vstretch = ReadStretch(section, cylinder ? L"scale" : L"vstretch", file);
    } else {
        style.style = g_strTextureKindColour;
        style.ustretch = L"-";
        style.vstretch = L"-";
    }
    style.value = ReadStyleValue(section, style.style, file, known);
    return true;
}

// The kind asked for picks the key, not the type in the section. OnEndEdit relies on this to fetch
// a colour from a section that is now a bitmap, or the reverse. Empty when the file, the key or
// the bitmap is missing.
CString CDialog_gj_showstyle::ReadStyleValue(const CString& section, const CString& style,
                                             const VqFile::CIniFileEx& file, BitmapPaths* known) const
{
    if (!file.IsExist() || style.IsEmpty())
        return CString();
    CString value;
    if (!file.GetKeyValue(section, style == g_strTextureKindColour ? L"color" : L"name", value))
        return CString();
    return style == g_strTextureKindColour ? value : ResolveBitmap(value, known);
}

// Turns a file name from the ini into a full path, empty when neither folder has the file. The
// project's folder is tried first, so its file wins over a system file of the same name.
CString CDialog_gj_showstyle::ResolveBitmap(const CString& name, BitmapPaths* known) const
{
    if (known) {
        const auto found = known->find(name);
        if (found != known->end())
            return found->second;
    }
    CString path;
    for (const CString& folder : {m_projectFolder + L"\\Textrue\\", VqMfc::Fun::GetSysDataPath() + L"\\Textrue\\"})
        if (VqMfc::Fun::CheckFile(folder + name)) {
            path = folder + name;
            break;
        }
    // Misses are remembered too, as an empty path, so a missing bitmap used by many rows is looked
    // for once.
    if (known)
        known->emplace(name, path);
    return path;
}

// Gives a row the style of the first of its sections that the file has. For types "3|4" and solid
// "1", a missing "3|1" leads on to "4|1".
void CDialog_gj_showstyle::ReadFileIntoRows(const VqFile::CIniFileEx& file)
{
    if (!m_pDataSet || !file.IsExist())
        return;
    // Lives for one pass only, so the next read sees files that were added or removed in between.
    BitmapPaths known;
    for (int row = 1; row <= m_pDataSet->GetRowCount(); ++row) {
        bool found = false;
        for (const CString& com : Parts(RowText(g_strTextrueComType, row))) {
            // Headings have negative types and no section, and keep their empty style.
            if (_wtoi(com) < 1)
                continue;
            for (const CString& solid : Parts(RowText(g_strTextrueSolidType, row))) {
                SectionStyle style;
                if (!ReadSectionStyle(SectionName(com, solid), file, IsCylinder(_wtoi(com), _wtoi(solid)), style,
                                      &known)) {
                    // White stands until a later pair of the row has a section; if none has, the
                    // row stays a white colour.
                    m_pDataSet->SetAsString(g_strTextrueStyleName, row, g_strTextureKindColour);
                    m_pDataSet->SetAsString(g_strTextrueValue, row, L"255,255,255");
                    continue;
                }
                m_pDataSet->SetAsString(g_strTextrueStyleName, row, style.style);
                // Colour rows get their "-" stretches from RefreshPreviews.
                if (style.style == g_strTextureKindBitmap) {
                    m_pDataSet->SetAsString(g_strTextrueUStretch, row, style.ustretch);
                    m_pDataSet->SetAsString(g_strTextrueVStretch, row, style.vstretch);
                }
                m_pDataSet->SetAsString(g_strTextrueValue, row, style.value);
                found = true;
                break;
            }
            if (found)
                break;
        }
    }
}

// Brings what is shown into line with the row values; to be called after a change to a style or
// value. It also puts "-" into the stretches of colour rows, so numbers from an earlier bitmap do
// not linger there.
void CDialog_gj_showstyle::RefreshPreviews()
{
    for (int row = 1; row <= m_pDataSet->GetRowCount(); ++row) {
        if (IsHeadingRow(row))
            continue;
        if (RowText(g_strTextrueStyleName, row) == g_strTextureKindColour) {
            m_pDataSet->SetAsString(g_strTextrueUStretch, row, L"-");
            m_pDataSet->SetAsString(g_strTextrueVStretch, row, L"-");
        }
        m_pDataSet->SetAsString(g_strTextrueTextrue, row, kEditHint);
        DrawPreviewCell(row, RowText(g_strTextrueValue, row));
    }
    m_grid.Refresh();
}

// The cell may still show the row's other kind, so both branches set the image as well as the
// background: a colour gets image index -1, a bitmap a white background.
void CDialog_gj_showstyle::DrawPreviewCell(int row, const CString& value)
{
    const int column = m_grid.GetColumnIndex(g_strTextrueTextrue);
    if (row < 1 || row > m_pDataSet->GetRowCount() || column < 0)
        return;
    const CString style = RowText(g_strTextrueStyleName, row);
    if (style == g_strTextureKindColour) {
        m_grid.SetCellImage(row, column, -1);
        COLORREF colour = kWhite;
        if (ParseColourValue(value, colour))
            m_grid.SetCellBkColor(row, column, colour);
    } else if (style == g_strTextureKindBitmap) {
        const int image = m_grid.GetImageIndex(value);
        m_grid.SetCellBkColor(row, column, kWhite);
        m_grid.SetCellImage(row, column, image);
    }
}

// Shows the row in the large preview. A row with neither kind, such as a heading, leaves the
// preview as it was.
void CDialog_gj_showstyle::ShowPreview(int row)
{
    const CString value = RowText(g_strTextrueValue, row);
    if (RowText(g_strTextrueStyleName, row) == g_strTextureKindColour)
        m_preview.SetShowColor(ParseColour(value));
    else if (RowText(g_strTextrueStyleName, row) == g_strTextureKindBitmap)
        m_preview.SetImagePath(value, kWhite);
}

BOOL CDialog_gj_showstyle::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Nothing but hdr may be read before the id is checked, as other controls send structures
    // without the grid's fields.
    const auto* notify = reinterpret_cast<const CGridNotify*>(lParam);
    if (!notify || notify->hdr.idFrom != IDC_GRID_GJ_SHOWSTYLE)
        return CDialog::OnNotify(wParam, lParam, result);
    // The grid counts rows from 0 and the data set from 1. The handlers called below take the data
    // set's number.
    const int row = notify->row + 1;
    switch (notify->hdr.code) {
    case CGridCtrl::kBeginEdit:
        *result = CanBeginEdit(row, notify->column) ? 0 : CGridCtrl::kResultReject;
        return TRUE;
    case CGridCtrl::kEndEdit:
        *result = OnEndEdit(row, notify->column, m_grid.GetEditText());
        return TRUE;
    case CGridCtrl::kAfterEdit:
        RefreshPreviews();
        return TRUE;
    case NM_DBLCLK:
        OnDblClick(row, notify->column);
        return TRUE;
    case NM_CLICK:
        OnClick(row);
        return TRUE;
    default:
        return CDialog::OnNotify(wParam, lParam, result);
    }
}

// The style is edited on style rows only, the stretches on bitmap rows only.
bool CDialog_gj_showstyle::CanBeginEdit(int row, int column) const
{
    if (!m_pDataSet || !m_pDataSet->IsValidRow(row) || !IsStyleRow(row))
        return false;
    const CString field = m_grid.GetColumnField(column);
    if (field == g_strTextrueUStretch || field == g_strTextrueVStretch)
        return RowText(g_strTextrueStyleName, row) == g_strTextureKindBitmap;
    return field == g_strTextrueStyleName;
}

// Decides whether the editor's text is accepted: 1 accepts, kResultReject refuses. A new style is
// put into the row here together with the value and stretches that belong to it; an accepted
// stretch is not stored by this method.
LRESULT CDialog_gj_showstyle::OnEndEdit(int row, int column, const CString& text)
{
    if (!m_pDataSet || !m_pDataSet->IsValidRow(row))
        return 1;
    const CString field = m_grid.GetColumnField(column);
    const CString comType = RowText(g_strTextrueComType, row);
    const CString solidType = RowText(g_strTextrueSolidType, row);
    if (field == g_strTextrueUStretch || field == g_strTextrueVStretch) {
        if (RowText(g_strTextrueStyleName, row) != g_strTextureKindBitmap)
            return CGridCtrl::kResultReject;
        if (!CVqRegex::checkValue(text, kPositiveDecimal)) {
            UIFunction::VQMessageBox(L"请输入正浮点数", CString());
            return CGridCtrl::kResultReject;
        }
        // A cylinder has no horizontal factor of its own, so the typed number is refused and the
        // "-" put back.
        if (field == g_strTextrueUStretch && IsCylinder(comType, solidType)) {
            m_pDataSet->SetAsString(g_strTextrueUStretch, row, L"-");
            return CGridCtrl::kResultReject;
        }
        return 1;
    }
    if (field != g_strTextrueStyleName)
        return 1;
    if (text != g_strTextureKindColour && text != g_strTextureKindBitmap)
        return CGridCtrl::kResultReject;
    m_pDataSet->SetAsString(g_strTextrueStyleName, row, text);
    // The value comes from the file and not from the row. A colour picked but not yet saved is
    // therefore gone after switching to bitmap and back.
    const VqFile::CIniFileEx source = ReadTextrueFile(SourceFile());
    CString value;
    // Ends as the section that gave the value, or the last one tried, and the stretches below are
    // read from that same section.
    CString lastSection;
    for (const CString& com : Parts(comType)) {
        for (const CString& solid : Parts(solidType)) {
            lastSection = SectionName(com, solid);
            value = ReadStyleValue(lastSection, text, source);
            if (!value.IsEmpty())
                break;
        }
        if (!value.IsEmpty())
            break;
    }
    // Can be empty when no section has a value of this kind. The row then keeps the kind without a
    // value, and WriteRows passes over it.
    m_pDataSet->SetAsString(g_strTextrueValue, row, value);
    if (text == g_strTextureKindColour) {
        m_preview.SetShowColor(ParseColour(value));
    } else {
        const bool cylinder = IsCylinder(comType, solidType);
        m_pDataSet->SetAsString(g_strTextrueUStretch, row,
                                cylinder ? CString(L"-") : ReadStretch(lastSection, L"ustretch", source));
        m_pDataSet->SetAsString(g_strTextrueVStretch, row,
                                ReadStretch(lastSection, cylinder ? L"scale" : L"vstretch", source));
        m_preview.SetImagePath(value, kWhite);
    }
    RefreshPreviews();
    return 1;
}

// Opens the colour or picture dialog for the preview cell. The pick goes into the row alone; a
// picture stays there with its full path until WriteRows copies it to the project.
void CDialog_gj_showstyle::OnDblClick(int row, int column)
{
    if (!m_pDataSet || !m_pDataSet->IsValidRow(row) || IsHeadingRow(row))
        return;
    if (m_grid.GetColumnField(column) != g_strTextrueTextrue)
        return;
    const CString value = RowText(g_strTextrueValue, row);
    const CString style = RowText(g_strTextrueStyleName, row);
    bool changed = false;
    if (style == g_strTextureKindColour) {
        const COLORREF current = ParseColour(value);
        AcCmColor colour;
        colour.setRGB(GetRValue(current), GetGValue(current), GetBValue(current));
        AcCmColor lineColour;
        lineColour.setColorIndex(7);
        if (acedSetColorDialogTrueColor(colour, false, lineColour)) {
            COLORREF chosen = RGB(colour.red(), colour.green(), colour.blue());
            // The colour dialog can also return an index colour, whose red, green and blue are not
            // the chosen ones; the index is then looked up.
            if (colour.colorMethod() != AcCmColor::kByColor)
                chosen = acedGetRGB(colour.colorIndex());
            CString text;
            text.Format(L"%d,%d,%d", GetRValue(chosen), GetGValue(chosen), GetBValue(chosen));
            m_pDataSet->SetAsString(g_strTextrueValue, row, text);
            m_preview.SetShowColor(chosen);
            GetDlgItem(IDC_BUTTON_GJ_SHOWSTYLE_RESETALL)->EnableWindow(TRUE);
            changed = true;
        }
    } else if (style == g_strTextureKindBitmap) {
        CFileDialog dialog(TRUE, L"img", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           L"(*.bmp,*.jpg,*.png)|*.bmp;*.jpg;*.png|", this);
        // The dialog structure keeps only a pointer to this text, so the variable has to live
        // until DoModal returns.
        CString folder = m_projectFolder + L"\\Textrue";
        folder.MakeLower();
        dialog.m_ofn.lpstrInitialDir = folder.GetString();
        if (dialog.DoModal() == IDOK) {
            const CString path = dialog.GetPathName();
            // A file that is no picture would reach the project as a texture nothing can show.
            if (!IsPicture(path)) {
                UIFunction::VQMessageBox(L"“" + path + L"”不是可以读取的图片，材质未作改动。", L"材质选择");
            } else {
                m_pDataSet->SetAsString(g_strTextrueValue, row, path);
                GetDlgItem(IDC_BUTTON_GJ_SHOWSTYLE_RESETALL)->EnableWindow(TRUE);
                m_preview.SetImagePath(path, kWhite);
                changed = true;
            }
        }
    }
    if (changed)
        RefreshPreviews();
    m_grid.Invalidate();
}

void CDialog_gj_showstyle::OnClick(int row)
{
    if (!m_pDataSet || !m_pDataSet->IsValidRow(row))
        return;
    ShowPreview(row);
    RefreshPreviews();
}

// Handles the two reset buttons; OK and Cancel go on to the base class.
BOOL CDialog_gj_showstyle::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_BUTTON_GJ_SHOWSTYLE_RESETALL) {
        OnResetAll();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_BUTTON_GJ_SHOWSTYLE_RESETROW) {
        OnResetRow();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Everything back to the system copy, in the rows only: the project's file is rewritten on OK, so Cancel
// still keeps the user's styles.
void CDialog_gj_showstyle::OnResetAll()
{
    // The system file is read and checked before a row is touched, so an unusable one leaves the
    // rows and the flag as they were.
    VqFile::CIniFileEx system;
    const CString problem = VqMfc::Fun::CheckFile(m_systemFile) ? ReadUsableFile(m_systemFile, system) : CString(L"文件不存在");
    if (!problem.IsEmpty()) {
        UIFunction::VQMessageBox(L"系统材质文件“" + m_systemFile + L"”无法使用：" + problem + L"。未重置。", L"材质选择");
        return;
    }
    // Stays set until WriteRows has saved, so a failed save does not lose it.
    m_resetAll = true;
    m_preview.SetShowColor(kWhite);
    // The data set is taken off the grid before its rows go, and cell styles are cleared because
    // they belong to row numbers that are about to be filled anew. LoadRows binds the data set and
    // sets the combo cells again.
    m_grid.SetDataSet(nullptr);
    m_grid.ClearCellStyles();
    m_pDataSet->DeleteAllRows();
    LoadRows();
    ReadFileIntoRows(system);
    RefreshPreviews();
}

// Puts the focused row back to the system file's style, in the row only. If the system file has no
// section for the row, its style stays as it is.
void CDialog_gj_showstyle::OnResetRow()
{
    const int row = m_grid.GetFocusRow() + 1;
    const VqFile::CIniFileEx system = ReadTextrueFile(m_systemFile);
    if (!m_pDataSet || !m_pDataSet->IsValidRow(row) || !system.IsExist())
        return;
    for (const CString& com : Parts(RowText(g_strTextrueComType, row))) {
        for (const CString& solid : Parts(RowText(g_strTextrueSolidType, row))) {
            SectionStyle style;
            if (!ReadSectionStyle(SectionName(com, solid), system, IsCylinder(_wtoi(com), _wtoi(solid)),
                                  style))
                continue;
            m_pDataSet->SetAsString(g_strTextrueStyleName, row, style.style);
            m_pDataSet->SetAsString(g_strTextrueUStretch, row, style.ustretch);
            m_pDataSet->SetAsString(g_strTextrueVStretch, row, style.vstretch);
            m_pDataSet->SetAsString(g_strTextrueValue, row, style.value);
            break;
        }
    }
    RefreshPreviews();
    ShowPreview(row);
}

// A failed WriteRows has told the user why, and the dialog stays open with the rows intact. The
// cache is cleared only after the file has been replaced.
void CDialog_gj_showstyle::OnOK()
{
    if (!m_pDataSet)
        return;
    if (!WriteRows())
        return;
    CUIControl_Function::DoClearTextrueIniCache();
    CDialog::OnOK();
}

// The new file is made beside the project's from the file the rows stand for and moved over it whole, so
// a failure leaves the previous file as it was. Textures from elsewhere are copied in first, each under a
// name no other file of the folder has.
bool CDialog_gj_showstyle::WriteRows()
{
    const CString textureFolder = m_projectFolder + L"\\Textrue";
    const CString projectFolder = ComparableFolder(textureFolder);
    const CString systemFolder = ComparableFolder(VqMfc::Fun::GetSysDataPath() + L"\\Textrue");

    // One row to be saved. type is the ini's "1" for a bitmap or "2" for a colour; value starts as
    // the row's text, and for bitmaps the copy pass cuts it down to the file name.
    struct Pending
    {
        int row;
        CString type;
        CString value;
    };
    std::vector<Pending> pending;
    for (int row = 1; row <= m_pDataSet->GetRowCount(); ++row) {
        if (!IsStyleRow(row))
            continue;
        const CString style = RowText(g_strTextrueStyleName, row);
        CString value = RowText(g_strTextrueValue, row);
        if (style == g_strTextureKindBitmap && !value.IsEmpty()) {
            const CString folder = FolderOf(value);
            // Checked for all rows before the first copy, so a bad picture is refused while the
            // folder is still unchanged. Pictures already in one of the two texture folders are
            // not opened here.
            if (folder != projectFolder && folder != systemFolder && !IsPicture(value)) {
                UIFunction::VQMessageBox(L"“" + value + L"”不是可以读取的图片，材质未保存。", L"材质选择");
                return false;
            }
        }
        // A row without a value or a kind is left out, and its sections keep what the source file
        // has.
        if (!value.IsEmpty() && (style == g_strTextureKindColour || style == g_strTextureKindBitmap))
            pending.push_back(Pending{row, style == g_strTextureKindColour ? CString(L"2") : CString(L"1"), value});
    }

    for (Pending& entry : pending) {
        if (entry.type != L"1")
            continue;
        const CString folder = FolderOf(entry.value);
        // Files in either texture folder need no copy, since ResolveBitmap finds them by name. The
        // folder has to match exactly: a picture in a subfolder counts as foreign and is copied.
        if (folder != projectFolder && folder != systemFolder) {
            CString name = VqMfc::Fun::SplitFileName(entry.value);
            // Another file may already use that name, perhaps for another row, so the copy gets a
            // new one.
            if (VqMfc::Fun::CheckFile(textureFolder + L"\\" + name) || VqMfc::Fun::CheckFolder(textureFolder + L"\\" + name))
                name = UniqueTextureName(textureFolder, ExtensionOf(name));
            // TRUE makes the copy fail if the target exists, so a file that appears after the
            // check above is not overwritten.
            if (!CopyFileW(entry.value, textureFolder + L"\\" + name, TRUE)) {
                UIFunction::VQMessageBox(L"无法把“" + entry.value + L"”复制到“" + textureFolder + L"”，材质未保存。",
                                         L"材质选择");
                return false;
            }
            // The row now names the copy, so a second OK does not copy it again.
            m_pDataSet->SetAsString(g_strTextrueValue, entry.row, textureFolder + L"\\" + name);
        }
        // Taken from the row again and not from entry.value, because the copy may have a new name.
        // The ini holds names without folders.
        entry.value = VqMfc::Fun::SplitFileName(RowText(g_strTextrueValue, entry.row));
    }

    // Every key is set in the text of the file the rows stand for, which then replaces the project's
    // file in one write.
    mvplatform::ProfileEditor staged;
    // If the read fails the loop below still runs, but the test of written before Save keeps the
    // result off the disk.
    bool written = VqMfc::Fun::CheckFile(SourceFile()) && staged.Read(SourceFile());
    for (const Pending& entry : pending) {
        const CString comType = RowText(g_strTextrueComType, entry.row);
        const CString solidType = RowText(g_strTextrueSolidType, entry.row);
        const bool cylinder = IsCylinder(comType, solidType);
        CString width;
        CString height;
        if (entry.type == L"1") {
            // The picture's size is stored with its name. A name found in neither folder writes no
            // size keys, and a picture that cannot be opened writes 0 for both.
            const CString path = ResolveBitmap(entry.value);
            if (!path.IsEmpty()) {
                Gdiplus::Bitmap picture(path.GetString());
                const bool read = picture.GetLastStatus() == Gdiplus::Ok;
                width.Format(L"%d", read ? static_cast<int>(picture.GetWidth()) : 0);
                height.Format(L"%d", read ? static_cast<int>(picture.GetHeight()) : 0);
            }
        }
        // Reading takes the first section found, but writing goes to all pairs of the row: types
        // "3|4" with solids "1|2" set "3|1", "3|2", "4|1" and "4|2" alike.
        for (const CString& com : Parts(comType)) {
            for (const CString& solid : Parts(solidType)) {
                const CString section = SectionName(com, solid);
                const auto write = [&](const wchar_t* key, const CString& value) {
                    staged.SetValue(section.str(), key, value.str());
                };
                write(L"type", entry.type);
                // A colour sets just its type and colour. Bitmap keys already in the section are
                // not touched, so a later switch back to bitmap can find them.
                if (entry.type == L"2") {
                    write(L"color", entry.value);
                    continue;
                }
                write(L"name", entry.value);
                if (!width.IsEmpty()) {
                    write(L"width", width);
                    write(L"height", height);
                }
                // The reverse of ReadSectionStyle: the vstretch field goes back to "scale", and
                // the "-" in ustretch is not written, which ProblemOf would reject as no positive
                // number.
                if (cylinder) {
                    write(L"scale", RowText(g_strTextrueVStretch, entry.row));
                } else {
                    write(L"ustretch", RowText(g_strTextrueUStretch, entry.row));
                    write(L"vstretch", RowText(g_strTextrueVStretch, entry.row));
                }
            }
        }
    }
    if (!written || !staged.Save(m_projectFile)) {
        UIFunction::VQMessageBox(L"无法写入材质文件“" + m_projectFile + L"”，文件未作改动。", L"材质选择");
        return false;
    }
    // The rows now agree with the project's own file, which ends the state that OnResetAll began.
    m_resetAll = false;
    return true;
}
