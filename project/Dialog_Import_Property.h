#pragma once
// CDialog_Import_Property: the component-property import. The user picks another project of the same
// version, floors and settings, builds rules (source floor, target floor, types, mode) and imports them.

#include "mfc/Afx.h"
#include "mfc/ListBox.h"

#include <memory>

class CDataSetFloorInfo;

constexpr int IDD_DIALOG_IMPORT_PROPERTY = 275;
constexpr int IDC_EDIT_IMPORT_PROPERTY_SOURCE = 236;
constexpr int IDC_BUTTON_IMPORT_PROPERTY_CHOOSE = 237;
constexpr int IDC_GRID_IMPORT_PROPERTY = 238;
constexpr int IDC_BUTTON_IMPORT_PROPERTY_ADD = 239;
constexpr int IDC_BUTTON_IMPORT_PROPERTY_DELETE = 240;
constexpr int IDC_BUTTON_IMPORT_PROPERTY_MODIFY = 241;

class CDialog_Import_Property : public CDialog
{
public:
    explicit CDialog_Import_Property(CWnd* parent = nullptr);
    ~CDialog_Import_Property() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // 1 when a row other than skipRow (-1 skips none) has these source and target floor ids.
    int FindRuleWithFloors(const CString& sourceFloorId, const CString& targetFloorId, int skipRow) const;
    const CString& GetSourcePath() const { return m_strSourcePath; }

private:
    void ChooseSourceProject();
    // The message that refuses the file, or empty when it may serve as the source.
    CString CheckSourceProject(const CString& path) const;
    void OnAddRule();
    void OnDeleteRule();
    void OnModifyRule();
    void WriteRule(int row, const CString& sourceFloorId, const CString& targetFloorId, const CString& types,
                   const CString& mode);
    // Whether every rule was imported; on failure the open project is left as it was.
    bool RunRules();
    void ShowRules();
    void EnableRuleButtons(BOOL enable);

    CListBox m_ruleGrid;
    CString m_strSourcePath;
    std::unique_ptr<CDataSetFloorInfo> m_rules;
    CString m_strFloorList;
};
