#pragma once
// The maker's section view: a section drawing made of drawables (outline lines, dashed lines, dimensions
// and texts in section millimetres, shown zoomed to fit) above the list of the section's parameters,
// whose values are edited in place. The parent hears kParmChanged (a CVectorViewNotify naming the
// parameter) after an edited value was taken, and kChooseVector when the drawing is double-clicked.

#include "maker/ui/GridCtrl.h"
#include "mfc/Afx.h"

#include <vector>

class NDataModelDataSet;

struct CVectorDrawable
{
    enum class Kind {
        Line,
        DashedLine,
        // A measured distance between two points, drawn offset to the side by `offset` pixels.
        Dimension,
        Text,
    };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int offset = 0;
    CString text;
};

struct CVectorViewNotify
{
    NMHDR hdr{};
    CString parmName;
    CString oldValue;
};

class CVectorViewParm_SLParms : public CWnd
{
public:
    static constexpr UINT kParmChanged = 0xFF4C;
    static constexpr UINT kChooseVector = 0xFF5E;
    static constexpr UINT kParmGridId = 1;
    // The parameter list's share of the view's height.
    static constexpr int kParmRowsHeight = 4 * CGridCtrl::kRowHeight + CGridCtrl::kHeaderHeight;

    CVectorViewParm_SLParms();
    ~CVectorViewParm_SLParms() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Empties the drawing, the vector text and the parameters.
    void Reset();
    void Parms_SetValue(const CString& vectorText) { m_vectorText = vectorText; }
    CString Parms_GetValue() const { return m_vectorText; }
    void SetDrawables(std::vector<CVectorDrawable> drawables);
    const std::vector<CVectorDrawable>& GetDrawables() const { return m_drawables; }
    // Fits the drawing's extent into the drawing area.
    void ZoomAll();
    void Parms_SetEnableEditParm(bool enable);
    bool Parms_GetEnableEditParm() const { return m_editEnabled; }
    void Parms_SetComType(int comType) { m_comType = comType; }
    int Parms_GetComType() const { return m_comType; }
    // The section's parameters (parmname, parmvalue) are copied into the view.
    void Parms_SetParmValue_DataSet_GraphSL(const NDataModelDataSet& parms);
    // The view's parameters into parms (parmname, parmvalue rows replaced or added by name).
    void Parms_GetParmValue_DataSet(NDataModelDataSet& parms) const;
    int GetParmCount() const;
    CString GetParmValue(const CString& name) const;
    // False (nothing changed) when the view has no such parameter or the value is not a size.
    bool Parms_SetParmValue(const CString& name, const CString& value);
    CGridCtrl& GetParmGrid() { return m_ParmGrid; }
    // Section millimetres to client pixels, as last painted.
    CPoint ToClient(double x, double y) const;
    CRect GetDrawingArea() const;
    // Where a dimension's label is painted, in client pixels, for a label of that extent.
    CRect GetDimensionTextRect(const CVectorDrawable& dimension, const CSize& extent) const;
    // The label's extent in the view's font.
    CSize GetLabelExtent(const CString& text) const;

    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    // Scale and origin that fit the drawing's extent, with its dimension labels, into the drawing area.
    void Fit(double minX, double minY, double maxX, double maxY);
    void DrawDimension(CDC& dc, const CVectorDrawable& dimension) const;
    void Notify(UINT code, const CString& parmName, const CString& oldValue);

    std::vector<CVectorDrawable> m_drawables;
    CString m_vectorText;
    int m_comType = 0;
    bool m_editEnabled = true;
    double m_scale = 1.0;
    double m_originX = 0.0;
    double m_originY = 0.0;
    CGridCtrl m_ParmGrid;
    std::unique_ptr<NDataModelDataSet> m_pParms;
    CString m_editOld;
};
