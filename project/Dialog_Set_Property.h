#pragma once
// CDialog_Set_Property: edits one rule of the component-property import: the source and target floors,
// the component types and the mode ("覆盖" or "添加").

#include "mfc/Afx.h"
#include "mfc/ListBox.h"

#include "maker/ui/ParmControlComboBox.h"

constexpr int IDD_DIALOG_SET_PROPERTY = 276;
constexpr int IDC_TREE_SET_PROPERTY_TYPES = 231;
constexpr int IDC_COMBO_SET_PROPERTY_TARGET = 233;
constexpr int IDC_COMBO_SET_PROPERTY_SOURCE = 234;
constexpr int IDC_RADIO_SET_PROPERTY_OVERWRITE = 235;
constexpr int IDC_RADIO_SET_PROPERTY_ADD = 236;

class CDialog_Set_Property : public CDialog
{
public:
    explicit CDialog_Set_Property(CWnd* parent = nullptr);

    // The floor list ("name\id;" per floor), the types ("name\id;" per type), both floor ids and the mode.
    void SetRuleInfo(const CString& floorList, const CString& types, const CString& sourceFloorId,
                     const CString& targetFloorId, const CString& mode);
    const CString& GetTypes() const { return m_strTypes; }
    const CString& GetSourceFloorId() const { return m_strSourceFloorId; }
    const CString& GetTargetFloorId() const { return m_strTargetFloorId; }
    const CString& GetMode() const { return m_strMode; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FillTypeList();
    void CheckMode(int checked, int unchecked);

    CListBox m_typeTree;
    CParmControlComboBox m_sourceCombo;
    CParmControlComboBox m_targetCombo;
    CString m_strTypes;
    CString m_strFloorList;
    CString m_strSourceFloorId;
    CString m_strTargetFloorId;
    CString m_strMode;
};
