/*
 * Keeps per-cell looks, tree levels and a height field beside the grid's columns and brings them
 * together when cells are drawn. The per-cell setters write into one map keyed by data-set row and
 * column, which painting and the drop-down lookup read back through StyleOf. The overridden grid
 * methods receive rows counted from 0, while styles, levels and the data set count from 1, so each
 * override adds 1 before looking anything up. A column layout is parsed completely before it
 * replaces the present columns.
 */
#include "maker/ui/TreeGridCtrlForDataSet.h"

#include "maker/data/NDataModelDataSet.h"

#include <pugixml.hpp>

#include <string>

namespace {

constexpr COLORREF kHeadingRow = RGB(232, 238, 247);
constexpr COLORREF kReadOnlyCell = RGB(245, 245, 245);
constexpr COLORREF kFocusRow = RGB(51, 153, 255);
constexpr COLORREF kGridLine = RGB(192, 192, 192);

// The comparison is case-sensitive. An attribute that is missing arrives as an empty text and so
// falls back to left, like any unknown word.
UINT AlignmentOf(const char* text)
{
    const std::string alignment(text);
    if (alignment == "center")
        return DT_CENTER;
    if (alignment == "right")
        return DT_RIGHT;
    return DT_LEFT;
}

} // namespace

CTreeGridCtrlForDataSet::CTreeGridCtrlForDataSet() = default;

CTreeGridCtrlForDataSet::~CTreeGridCtrlForDataSet() = default;

BOOL CTreeGridCtrlForDataSet::LoadGridXML(const CString& xml)
{
    pugi::xml_document document;
    const std::string text = xml.ToUtf8();
    if (!document.load_buffer(text.data(), text.size()))
        return FALSE;
    // A missing GridSet or GridHeaderFace gives a null node without children, so such a text is
    // turned down by the test for empty sections below.
    const pugi::xml_node face = document.child("GridSet").child("GridHeaderFace");
    struct Section
    {
        CString field;
        CString caption;
        int width;
        UINT alignment;
        bool editable;
    };
    // Sections are collected first and applied later, so one bad section can still return FALSE
    // while the present columns are untouched.
    std::vector<Section> sections;
    for (pugi::xml_node section : face.children("Section")) {
        const CString field = CString::FromUtf8(section.attribute("ColumnName").value());
        // as_int gives 0 for a missing or non-numeric Width, and the test below then refuses the
        // whole layout, not just this section.
        const int width = section.attribute("Width").as_int();
        if (field.IsEmpty() || width <= 0)
            return FALSE;
        sections.push_back(Section{field, CString::FromUtf8(section.attribute("Caption").value()), width,
                                   AlignmentOf(section.attribute("Alignment").value()),
                                   std::string(section.attribute("DisEnable").value()) != "TRUE"});
    }
    if (sections.empty())
        return FALSE;
    RemoveAllColumns();
    for (const Section& section : sections) {
        AddColumn(section.field, section.caption, section.width, section.editable);
        // The column just added is taken to be the last one, at index count - 1.
        SetColumnAlignment(GetColumnCount() - 1, section.alignment);
    }
    return TRUE;
}

void CTreeGridCtrlForDataSet::SetTreeInfo(int treeColumn, const std::vector<int>& levels)
{
    m_treeColumn = treeColumn;
    m_levels = levels;
    Redraw();
}

int CTreeGridCtrlForDataSet::GetTreeLevel(int row) const
{
    // Entry 0 belongs to row 1. With levels {1, 2, 3}, row 3 reads m_levels[2] and gives 3; row 4
    // lies past the end and gives 1, so a row without an entry counts as a heading.
    return row >= 1 && row <= static_cast<int>(m_levels.size()) ? m_levels[static_cast<size_t>(row - 1)] : 1;
}

void CTreeGridCtrlForDataSet::EnableSelection(BOOL enable)
{
    m_selection = enable != FALSE;
    Redraw();
}

void CTreeGridCtrlForDataSet::SetCellImage(int row, int column, int image)
{
    // operator[] creates a missing entry with CellStyle's defaults, so setting one property leaves
    // the others unset. No repaint is requested here.
    m_styles[{row, column}].image = image;
}

int CTreeGridCtrlForDataSet::GetCellImage(int row, int column) const
{
    const CellStyle* style = StyleOf(row, column);
    return style ? style->image : -1;
}

void CTreeGridCtrlForDataSet::SetCellBkColor(int row, int column, COLORREF color)
{
    m_styles[{row, column}].background = color;
}

COLORREF CTreeGridCtrlForDataSet::GetCellBkColor(int row, int column) const
{
    const CellStyle* style = StyleOf(row, column);
    return style ? style->background : CLR_NONE;
}

void CTreeGridCtrlForDataSet::SetCellCombo(int row, int column, std::vector<CString> options, int buttonWidth)
{
    // An empty list makes the cell an ordinary one again, because IsComboCell, GetCellOptions and
    // DrawCell all test the list for emptiness.
    CellStyle& style = m_styles[{row, column}];
    style.options = std::move(options);
    style.buttonWidth = buttonWidth;
}

bool CTreeGridCtrlForDataSet::IsComboCell(int row, int column) const
{
    const CellStyle* style = StyleOf(row, column);
    return style && !style->options.empty();
}

void CTreeGridCtrlForDataSet::ClearCellStyles()
{
    m_styles.clear();
    Redraw();
}

const CTreeGridCtrlForDataSet::CellStyle* CTreeGridCtrlForDataSet::StyleOf(int row, int column) const
{
    // find adds no entry, so asking for styles while painting does not fill the map. The pointer
    // holds until the entry is erased, as ClearCellStyles does.
    const auto found = m_styles.find({row, column});
    return found == m_styles.end() ? nullptr : &found->second;
}

int CTreeGridCtrlForDataSet::GetRowHeight(int row) const
{
    const NDataModelDataSet* data = GetDataSet();
    if (m_heightField.IsEmpty() || !data || !data->IsValidRow(row + 1))
        return kRowHeight;
    const int height = data->GetAsInteger(m_heightField, row + 1);
    return height > 0 ? height : kRowHeight;
}

bool CTreeGridCtrlForDataSet::GetCellOptions(int row, int column, std::vector<CString>& options) const
{
    // options is written only when the cell has a list; otherwise the caller's vector stays as it
    // was.
    const CellStyle* style = StyleOf(row + 1, column);
    if (!style || style->options.empty())
        return false;
    options = style->options;
    return true;
}

void CTreeGridCtrlForDataSet::DrawCell(CDC& dc, int row, int column, const CRect& cell, bool focused)
{
    const int dataRow = row + 1;
    const CellStyle* style = StyleOf(dataRow, column);
    const bool highlighted = focused && m_selection;
    // The first match wins: the cell's own colour, then the focus row, the heading tint, the
    // read-only tint. The test of m_treeColumn matters because GetTreeLevel answers 1 when no
    // levels are set, which would tint each row of a grid without a tree.
    if (style && style->background != CLR_NONE)
        dc.FillSolidRect(&cell, style->background);
    else if (highlighted)
        dc.FillSolidRect(&cell, kFocusRow);
    else if (GetTreeLevel(dataRow) == 1 && m_treeColumn >= 0)
        dc.FillSolidRect(&cell, kHeadingRow);
    else if (!IsColumnEditable(column))
        dc.FillSolidRect(&cell, kReadOnlyCell);
    // The right and bottom edges of the rectangle are exclusive, so the lines lie on its last
    // pixel row and column. The old pen is selected back before this one is destroyed.
    CPen line(PS_SOLID, 1, kGridLine);
    CPen* oldPen = dc.SelectObject(&line);
    dc.MoveTo(cell.left, cell.bottom - 1);
    dc.LineTo(cell.right, cell.bottom - 1);
    dc.MoveTo(cell.right - 1, cell.top);
    dc.LineTo(cell.right - 1, cell.bottom);
    dc.SelectObject(oldPen);

    // This rectangle shrinks step by step: indent, box and picture move its left edge, the
    // drop-down button its right edge, and the text gets what remains.
    CRect text = cell;
    if (column == m_treeColumn) {
        const int level = GetTreeLevel(dataRow);
        // Level 1 is not indented; level 3 starts (3 - 1) * 16 = 32 pixels further right.
        text.left += (level - 1) * kIndent;
        if (level == 1) {
            // The heading's box, as an expanded node shows it.
            CRect box(text.left + 4, cell.top + (cell.Height() - 9) / 2, text.left + 13, 0);
            box.bottom = box.top + 9;
            dc.FillSolidRect(&box, RGB(255, 255, 255));
            dc.Draw3dRect(&box, RGB(128, 128, 128), RGB(128, 128, 128));
            dc.FillSolidRect(box.left + 2, box.top + 4, 5, 1, RGB(0, 0, 0));
            text.left += 14;
        }
    }
    if (style && style->image >= 0 && m_pImages) {
        int width = 0;
        int height = 0;
        m_pImages->GetIconSize(width, height);
        m_pImages->Draw(&dc, style->image, CPoint(text.left + 3, cell.top + (cell.Height() - height) / 2),
                        ILD_NORMAL);
        text.left += width + 3;
    }
    if (style && !style->options.empty()) {
        // With cell.right 100 and a button 16 pixels wide, the button spans 83 to 99 and leaves
        // the grid line at 99 visible.
        CRect button(cell.right - 1 - style->buttonWidth, cell.top + 1, cell.right - 1, cell.bottom - 2);
        dc.FillSolidRect(&button, ::GetSysColor(COLOR_BTNFACE));
        dc.Draw3dRect(&button, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
        const CPoint middle = button.CenterPoint();
        const POINT arrow[] = {{middle.x - 4, middle.y - 2}, {middle.x + 4, middle.y - 2}, {middle.x, middle.y + 2}};
        CBrush black(RGB(0, 0, 0));
        CPen none(PS_NULL, 0, RGB(0, 0, 0));
        CBrush* oldBrush = dc.SelectObject(&black);
        CPen* oldArrowPen = dc.SelectObject(&none);
        dc.Polygon(arrow, 3);
        dc.SelectObject(oldArrowPen);
        dc.SelectObject(oldBrush);
        text.right = button.left;
    }
    DrawCellText(dc, column, text, GetCellText(row, column), highlighted);
}
