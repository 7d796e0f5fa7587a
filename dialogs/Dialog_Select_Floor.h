#pragma once
// CDialog_Select_Floor: picks floors from the ones offered (names and ids), some preselected by id. OK
// needs at least one; the chosen floors come back in list order, each with its offered name.

#include "mfc/Afx.h"

constexpr int IDD_DIALOG_SELECT_FLOOR = 259;
constexpr int IDC_LIST_SELECT_FLOOR = 383;

class CDialog_Select_Floor : public CDialog
{
public:
    explicit CDialog_Select_Floor(CWnd* parent = nullptr);

    void SetFloorInfo(const CStringArray& names, const CStringArray& ids);
    void SetSelectedIds(const CStringArray& ids);
    const CStringArray& GetChosenNames() const { return m_chosenNames; }
    const CStringArray& GetChosenIds() const { return m_chosenIds; }

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CListBox m_list;
    CStringArray m_names;
    CStringArray m_ids;
    CStringArray m_preselected;
    CStringArray m_chosenNames;
    CStringArray m_chosenIds;
};
