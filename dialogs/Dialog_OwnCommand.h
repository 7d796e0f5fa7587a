#pragma once
// CDialog_OwnCommand ("自定义快捷键"): the commands of one menu of the CAD menu, or of one drawer folder
// ("布置", by component type), in a grid with their aliases from Userdata\OwnCommand.ini. Editing an
// alias registers it through the start-up library; only a registered alias reaches the drawer, and a
// refused one keeps the grid's previous text. The caption and command columns are never edited.

#include "dialogs/AnalyseCADMenu.h"
#include "dialogs/OwnCommandDataSet.h"

#include "maker/context/GJTypeRuleManager.h"
#include "maker/ui/GridCtrl.h"
#include "mfc/Afx.h"
#include "mfc/ComboBox.h"

#include <vector>

constexpr int IDD_DIALOG_OWNCOMMAND = 285;
constexpr int IDC_COMBO_OWNCOMMAND_MENU = 259;
constexpr int IDC_GRID_OWNCOMMAND = 260;
constexpr int IDC_COMBO_OWNCOMMAND_GROUP = 262;
constexpr int IDC_COMBO_OWNCOMMAND_TYPE = 263;

class CDialog_OwnCommand : public CDialog
{
public:
    // The menu entry that lists the drawer's commands by component type; it follows "轴网".
    static constexpr const wchar_t* kDrawerEntry = L"布置";

    explicit CDialog_OwnCommand(CWnd* parent = nullptr);
    ~CDialog_OwnCommand() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // Whether a menu entry of that caption is never listed in that run mode.
    static bool IsExcludedEntry(const CString& caption, int runMode);
    // The names of the group types (codes that are multiples of 100), in rule order.
    static std::vector<CString> GroupTypeNames(const std::vector<CGJTypeRule>& rules);
    // The names of the group's sub-types: the rules after the group's own while they stay in its
    // hundred, without 301.
    static std::vector<CString> SubTypeNames(const std::vector<CGJTypeRule>& rules, const CString& group);

    void OnSelchangeMenu();
    void OnSelchangeGroup();
    void OnSelchangeType();
    // The grid's edit notifications: what the grid is answered.
    LRESULT OnBeginEdit(int column);
    LRESULT OnEndEdit(int row);

    COwnCommandDataSet* GetDataSet() const { return m_pDataSet; }
    CGridCtrl& GetGrid() { return m_Grid; }
    CComboBox& GetMenuCombo() { return m_MenuCombo; }
    CComboBox& GetGroupCombo() { return m_GroupCombo; }
    CComboBox& GetTypeCombo() { return m_TypeCombo; }

private:
    void FillMenuList();
    void FillGridFromMenu(const CString& menu);
    void FillGridFromDrawer(const CString& type);
    CString StoredAlias(const CString& command) const;
    void ShowTypeCombos(bool show);
    void ReleaseDataSet();

    CComboBox m_MenuCombo;
    CComboBox m_GroupCombo;
    CComboBox m_TypeCombo;
    CGridCtrl m_Grid;
    CStringArray m_ExcludedEntries;
    CAnalyseCADMenu m_CADMenu;
    CGJTypeRuleManager m_TypeRules;
    COwnCommandDataSet* m_pDataSet = nullptr;
    // Whether the aliases file may be read; one that is not text shows no aliases.
    bool m_bAliasesReadable = true;
};
