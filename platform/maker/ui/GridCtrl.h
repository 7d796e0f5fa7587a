#pragma once
// The maker's virtual grid: columns bound to the fields of a data set it does not own, a header row and
// one grid row per data-set row (grid row r shows data-set row r + 1). One cell has the focus. A cell is
// edited in place, in an edit box or, where the cell offers a list of texts, a drop-down list. While the
// rows do not all fit, a vertical scroll bar at the right edge (over the cells there) scrolls them, by
// its arrows, its track and its thumb, by WM_VSCROLL and by the mouse wheel; the parent
// hears the notifications below (and NM_CLICK, NM_DBLCLK) through WM_NOTIFY with a CGridNotify and decides
// with its result: kResultReject keeps the old text. Text set on the grid (WM_SETTEXT) while a cell is
// edited is what a user types or picks there: the edit ends with it, as with Enter.

#include "mfc/Afx.h"
#include "mfc/ComboBox.h"
#include "mfc/Edit.h"

#include <memory>
#include <vector>

class NDataModelDataSet;
class CGridCtrl;

struct CGridNotify
{
    NMHDR hdr{};
    int row = -1;
    int column = -1;
};

// The edit box that lies over the cell being edited: Enter and Tab end the edit, Esc cancels it.
class CGridInPlaceEdit : public CEdit
{
public:
    explicit CGridInPlaceEdit(CGridCtrl& grid) : m_grid(grid) {}
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnKillFocus(CWnd* newWnd) override;

private:
    CGridCtrl& m_grid;
};

// The drop-down list over a cell that offers fixed texts: picking one ends the edit, Esc cancels it.
class CGridInPlaceList : public CComboBox
{
public:
    explicit CGridInPlaceList(CGridCtrl& grid) : m_grid(grid) {}
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnKillFocus(CWnd* newWnd) override;

private:
    CGridCtrl& m_grid;
};

class CGridCtrl : public CWnd
{
public:
    // Notification codes.
    static constexpr UINT kSelChanging = 0xFF37;
    static constexpr UINT kSelChanged = 0xFF38;
    static constexpr UINT kRightClick = 0xFF3F;
    static constexpr UINT kHover = 0xFF40;
    static constexpr UINT kAfterEdit = 0xFF47;
    static constexpr UINT kEndEdit = 0xFF48;
    static constexpr UINT kBeginEdit = 0xFF4B;
    static constexpr UINT kButtonColour = 0xFF4F;
    static constexpr UINT kEditButton = 0xFF5D;
    // What the parent answers to kBeginEdit or kEndEdit to refuse.
    static constexpr LRESULT kResultReject = 2;

    static constexpr int kRowHeight = 20;
    static constexpr int kHeaderHeight = 20;

    CGridCtrl();
    ~CGridCtrl() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Columns: the field each shows, its caption, its width in pixels and whether it may be edited.
    void AddColumn(const CString& field, const CString& title, int width, bool editable);
    void RemoveAllColumns() { m_columns.clear(); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    CString GetColumnField(int column) const;
    int GetColumnIndex(const CString& field) const;
    void SetColumnWidth(int column, int width);
    void SetColumnEditable(int column, bool editable);
    bool IsColumnEditable(int column) const;
    // DT_LEFT, DT_CENTER or DT_RIGHT for the column's cell texts.
    void SetColumnAlignment(int column, UINT alignment);
    // A grid face of the maker's store: a <Grid> of <Column Field Title Width Edit> elements. FALSE
    // (columns unchanged) when the text is not such a layout.
    BOOL LoadLayout(const CString& layout);

    // The data set shown (not owned); null empties the grid. The focus goes to (0, 0).
    void SetDataSet(NDataModelDataSet* dataSet);
    NDataModelDataSet* GetDataSet() const { return m_pDataSet; }
    int GetRowCount() const;
    // Repaints after the data set changed under the grid; the focus stays in range.
    void Refresh();

    // Focus cell; a row outside the rows is allowed (no row has the focus then).
    void SetFocusCell(int row, int column);
    int GetFocusRow() const { return m_focusRow; }
    int GetFocusColumn() const { return m_focusColumn; }
    bool IsFocusRowValid() const { return m_focusRow >= 0 && m_focusRow < GetRowCount(); }
    CString GetCellText(int row, int column) const;
    void EnsureVisible(int row);
    int GetTopRow() const { return m_topRow; }
    // Scrolls the rows so that this one is at the top, as far as the last rows allow.
    void SetTopRow(int row);
    // The last row that can be at the top: from it every row to the end fits (0 when all rows fit).
    int GetMaxTopRow() const;
    // Rows that fit under the header.
    int GetVisibleRowCount() const;
    // The vertical scroll bar, empty while every row fits.
    CRect GetScrollBarRect() const;
    // The bar's thumb: where it lies along the track shows the top row, its length the share shown.
    CRect GetScrollThumbRect() const;

    // In-place editing. Begin asks the parent (kBeginEdit) unless the cell's column is read-only; End
    // asks it (kEndEdit) and, accepted, writes the text into the data set and tells it (kAfterEdit).
    // Both answer whether the edit went on or was taken.
    bool BeginEdit(int row, int column);
    bool EndEdit(bool accept);
    bool IsEditing() const { return m_editing; }
    // The text in the edit box while editing (what kEndEdit validates).
    CString GetEditText() const;
    void SetEditText(const CString& text);
    // While the parent handles kBeginEdit: whether the cell may be edited this time.
    void SetAllowEdit(bool allow) { m_allowEdit = allow; }

    // Row and column of a client point; false outside the cells.
    bool HitTest(const CPoint& point, int& row, int& column) const;
    CRect GetCellRect(int row, int column) const;
    // Rows painted by the last WM_PAINT: never more than fit, however many rows there are.
    int GetPaintedRowCount() const { return m_paintedRows; }

    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* scrollBar) override;
    void OnDestroy() override;

protected:
    // A row's height in pixels; every row is kRowHeight high unless a derived grid says otherwise.
    virtual int GetRowHeight(int row) const;
    // The texts a cell offers in a drop-down list instead of free text; false for free text.
    virtual bool GetCellOptions(int row, int column, std::vector<CString>& options) const;
    // Paints one cell (its background, lines and text); focused is the focus row's highlight.
    virtual void DrawCell(CDC& dc, int row, int column, const CRect& cell, bool focused);
    void DrawCellText(CDC& dc, int column, const CRect& cell, const CString& text, bool focused);
    void Redraw();

private:
    struct Column
    {
        CString field;
        CString title;
        int width = 60;
        bool editable = false;
        UINT alignment = DT_LEFT;
    };

    LRESULT Notify(UINT code, int row, int column);
    // What a press on the scroll bar at that point asks for (an SB_ code), or -1 for its thumb or outside it.
    int ScrollRequestAt(const CPoint& point) const;
    // The track between the two arrows.
    CRect ScrollTrackRect() const;
    void DrawScrollBar(CDC& dc);

    std::vector<Column> m_columns;
    NDataModelDataSet* m_pDataSet = nullptr;
    int m_focusRow = 0;
    int m_focusColumn = 0;
    int m_topRow = 0;
    bool m_editing = false;
    bool m_ending = false;
    bool m_allowEdit = true;
    int m_editRow = -1;
    int m_editColumn = -1;
    CString m_editOriginal;
    int m_paintedRows = 0;
    // While the thumb is dragged: how far below the thumb's top it was taken.
    int m_thumbGrip = -1;
    std::unique_ptr<CGridInPlaceEdit> m_pEdit;
    std::unique_ptr<CGridInPlaceList> m_pList;
};
