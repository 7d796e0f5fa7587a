#pragma once
// CTreeGridCtrlForDataSet: the maker's tree grid bound to a data set. Besides the plain grid's columns it
// reads its column layout from a grid face (<GridSet><GridHeaderFace><Section .../>), shows a tree in one
// column (each data-set row at a level from 1; rows of level 2 and deeper are indented under the row
// above them), takes each row's height from a field of the data set, and gives single cells a background
// colour, a picture of its image list, or a drop-down list of fixed texts. Cells are addressed by
// data-set row (from 1) and column.

#include "maker/ui/GridCtrl.h"
#include "mfc/GdiImageList.h"

#include <map>
#include <utility>
#include <vector>

class CTreeGridCtrlForDataSet : public CGridCtrl
{
public:
    static constexpr int kIndent = 16;

    CTreeGridCtrlForDataSet();
    ~CTreeGridCtrlForDataSet() override;

    // Sections: ColumnName (the field), Caption, Width, Alignment ("left", "center", "right") and
    // DisEnable ("TRUE": read-only). FALSE, the columns unchanged, for a text that is no such layout.
    BOOL LoadGridXML(const CString& xml);
    void SetTreeInfo(int treeColumn, const std::vector<int>& levels);
    int GetTreeLevel(int row) const;
    // With selection off the focus row is not highlighted.
    void EnableSelection(BOOL enable);
    // The integer field that holds each row's height; rows without a positive height are kRowHeight high.
    void SetRowHeightField(const CString& field) { m_heightField = field; }

    // Not owned.
    void SetImageList(CImageList* images) { m_pImages = images; }
    CImageList* GetImageList() const { return m_pImages; }
    // -1 clears the picture.
    void SetCellImage(int row, int column, int image);
    int GetCellImage(int row, int column) const;
    // CLR_NONE clears the colour.
    void SetCellBkColor(int row, int column, COLORREF color);
    COLORREF GetCellBkColor(int row, int column) const;
    // The cell is edited by picking one of the texts; its drop-down button is buttonWidth pixels wide.
    void SetCellCombo(int row, int column, std::vector<CString> options, int buttonWidth);
    bool IsComboCell(int row, int column) const;
    void ClearCellStyles();

protected:
    int GetRowHeight(int row) const override;
    bool GetCellOptions(int row, int column, std::vector<CString>& options) const override;
    void DrawCell(CDC& dc, int row, int column, const CRect& cell, bool focused) override;

private:
    struct CellStyle
    {
        int image = -1;
        COLORREF background = CLR_NONE;
        std::vector<CString> options;
        int buttonWidth = 0;
    };

    const CellStyle* StyleOf(int row, int column) const;

    int m_treeColumn = -1;
    std::vector<int> m_levels;
    bool m_selection = true;
    CString m_heightField;
    CImageList* m_pImages = nullptr;
    std::map<std::pair<int, int>, CellStyle> m_styles;
};
