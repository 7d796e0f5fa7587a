#pragma once
// The component information panel hosted by the property dock bar: from top to bottom the component
// list, splitter 211, the attribute grid 209, splitter 212, the section drawing 210 and splitter 213.
// Edits in the grid or the drawing are saved into the component, its section mark (bz) is made again and
// the drawing redrawn.

#include "panels/Dialog_Component_Property.h"

#include "maker/ui/GridCtrl.h"
#include "maker/ui/SplitterControl.h"
#include "maker/ui/VectorViewParm_SLParms.h"
#include "mfc/Afx.h"

#include <memory>

class NDataModelDataSet;

class CDialog_Cominfo_Property : public CDialog
{
public:
    static constexpr UINT IDC_GRID_PARMSVALUE = 208;
    static constexpr UINT IDC_GRID_ATTRIBUTES = 209;
    static constexpr UINT IDC_VECTOR_VIEW = 210;
    static constexpr UINT IDC_SPLITTER_LIST = 211;
    static constexpr UINT IDC_SPLITTER_GRID = 212;
    static constexpr UINT IDC_SPLITTER_VIEW = 213;
    // Message to the host's frame after the component changed.
    static constexpr UINT WM_COMPONENT_CHANGED = 0x941;
    // The smallest height the attribute grid keeps when a splitter moves.
    static constexpr int kMinGridHeight = 7;
    static constexpr int kGap = 8;

    CDialog_Cominfo_Property();
    ~CDialog_Cominfo_Property() override;

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    CDialog_Component_Property& GetComponentList() { return m_ComponentList; }
    CGridCtrl& GetAttributeGrid() { return m_AttributeGrid; }
    CVectorViewParm_SLParms& GetSectionView() { return m_SectionView; }
    CSplitterControl& GetSplitter(UINT id);
    NDataModelDataSet* GetAttributeDataSet() const { return m_pAttributes.get(); }
    int GetShownComId() const { return m_nComId; }

    // Shows the component: its attributes and its section drawing with parameters (ids below 102 show
    // nothing) and tells the property-control callback.
    void ShowComponentInfo(int comId);
    // Writes what was edited of the component back (only the named attribute when a name is given);
    // always tells the save callback.
    void SaveGJXX(int comId, const CString& name = CString());
    // Lets the user choose another section drawing for the shown component; its mark, list row, drawing
    // and stored section follow, and the project is saved.
    void ChangeVector();
    // Empties the list and the panel (a project closes).
    void ClearComInfo();
    void SetSectionModified() { m_nSectionModified = 1; }
    void FocusSectionView();
    // Whether a grid of the panel is editing a cell.
    bool IsEditing() const;
    void LayoutControls();

private:
    void ReleaseAttributes();
    LRESULT OnAttributeNotify(UINT code, int row, int column);
    void OnSectionParmChanged(const CString& parmName, const CString& oldValue);
    void OnSplitterMoved(UINT id, int delta);
    // The mark the component's section now gives, stored and shown in the list.
    void RefreshComponentBz(int comId);
    void SetSplitterRanges();
    CRect ChildRect(const CWnd& child) const;
    void TellFrame();

    CGridCtrl m_ParmsGrid;
    CGridCtrl m_AttributeGrid;
    CVectorViewParm_SLParms m_SectionView;
    CSplitterControl m_SplitterGrid;
    CSplitterControl m_SplitterList;
    CSplitterControl m_SplitterView;
    CDialog_Component_Property m_ComponentList;
    int m_nInitialised = 0;
    int m_nAttributesModified = 0;
    int m_nSectionModified = 0;
    int m_nComId = -1;
    std::unique_ptr<NDataModelDataSet> m_pAttributes;
};
