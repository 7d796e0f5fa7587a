#pragma once
// The component list (template 222), the upper part of the property bar: the components of one type on
// the current floor, where the user adds, copies, renames, re-sizes, deletes, sorts and finds them.
// Choosing a row makes that component the current one everywhere.

#include "maker/ui/GridCtrl.h"
#include "mfc/Afx.h"
#include "mfc/Edit.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

class CDialog_Cominfo_Property;
class NDataModelDataSet;

class CDialog_Component_Property : public CDialog
{
public:
    static constexpr UINT IDC_GRID_COMPONENT = 214;
    static constexpr UINT IDC_EDIT_FILTER = 206;
    static constexpr UINT IDC_BUTTON_ADD = 207;
    static constexpr UINT IDC_BUTTON_COPY = 208;
    static constexpr UINT IDC_BUTTON_DETAIL = 209;
    static constexpr UINT ID_EDIT_COM = 32958;
    static constexpr UINT ID_DEL_COM = 32959;
    static constexpr UINT ID_SORT_COM = 32960;
    static constexpr UINT ID_SEARCH_COM = 32987;
    static constexpr UINT WM_COMTYPE_CHANGE = WM_USER + 100;
    // The zero wall: never deleted, copied or re-sorted.
    static constexpr int kZeroWallId = 101;
    // The built-in component that always sorts first.
    static constexpr int kFirstBuiltInId = 301;
    static constexpr int kWholeBuildingFloor = -1000;

    CDialog_Component_Property();
    ~CDialog_Component_Property() override;

    void SetInfoPanel(CDialog_Cominfo_Property* panel) { m_pInfoPanel = panel; }

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int SelComType(int comType, int comId);
    void UpdateComList(int comType, int floorId, int selectedId);
    void FillComList(int comType, int floorId);
    void RefreshComList();
    int GetCurComID() const { return m_nCurComId; }
    void ReSetGJXX();
    void SaveComponent();
    int SetComBz(int comId, const CString& bz);
    void SetFamilyRecordId(int recordId) { m_nFamilyRecordId = recordId; }
    int GetFamilyRecordId() const { return m_nFamilyRecordId; }
    void SetSize();
    void SetSaveOnSwitch(int save) { m_nSaveOnSwitch = save; }
    int GetSaveOnSwitch() const { return m_nSaveOnSwitch; }

    void OnButtonAdd();
    void OnButtonCopy();
    void OnButtonDetail();
    void OnChangeFilter();
    void OnEditCom();
    void OnDelCom();
    void OnSortCom();
    void OnSearchCom();

    // The default name of a new component of the type among the list's names; empty without a base.
    CString MakeDefaultComName(int comType, int floorId) const;

    CGridCtrl& GetGrid() { return m_Grid; }
    CEdit& GetFilterEdit() { return m_FilterEdit; }
    NDataModelDataSet* GetDataSet() const { return m_pDataSet.get(); }
    CString GetComTypeText() const { return m_strComType; }
    // The component id of grid row r, -1 outside the rows.
    int GetRowComId(int row) const;
    // The grid row showing the component, -1 when it is not listed.
    int FindRow(int comId) const;
    // Whether the grid is editing a cell (the frame may not take the focus then).
    bool IsEditing() const { return m_Grid.IsEditing(); }

private:
    void OnSelectCell(int column);
    LRESULT OnEndEditCell(int row, int column);
    void OnRightClick();
    void EnsureDataSet();
    void SortAndBind();
    // Appends the stored rows of a type on the floor (a mark missing from a row made from its section when
    // markFromSection); the position of selectedId among them, -1 when it is not one of them.
    int AppendStoredRows(int comType, int floorId, bool markFromSection, int selectedId,
                         const std::set<int>* keptIds = nullptr);
    // Run mode 7 with a project, a family-library record chosen and the drawer's family-library page shown:
    // the list keeps to the components linked to that record, and a component made here is linked to it.
    bool IsFamilyFiltered() const;
    // The components linked to the family-library record, when the list keeps to them.
    std::optional<std::set<int>> FamilyFilterIds() const;
    void LinkToFamilyRecord(int comId);
    void AppendRow(int id, const CString& name, int floorId, int comType, int showId, const CString& bz);
    void EnableAddCopy(bool enable);
    // Says once that the last fill could not read the project's component rows.
    void TellUnreadableRows();
    CStringArray RowNames() const;
    void Message(const CString& text) const;

    CGridCtrl m_Grid;
    CEdit m_FilterEdit;
    CButton m_AddButton;
    CButton m_CopyButton;
    CButton m_DetailButton;
    int m_nSaveOnSwitch = 1;
    int m_nInitialised = 0;
    int m_nFamilyRecordId = -1;
    int m_nCurComId = 0;
    CString m_strComType;
    std::unique_ptr<NDataModelDataSet> m_pDataSet;
    // The project database the rows were read from: they are never written into another one.
    CString m_strProjectFile;
    bool m_bRowsUnreadable = false;
    CDialog_Cominfo_Property* m_pInfoPanel = nullptr;
};
