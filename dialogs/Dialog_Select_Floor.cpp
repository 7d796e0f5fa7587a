#include "dialogs/Dialog_Select_Floor.h"

#include "resources/DialogLayout.h"

#include "maker/ui/UIFunction.h"

#include <vector>

namespace {

mvplatform::DialogTemplate Template()
{
    mvplatform::DialogTemplate dialog;
    dialog.title = L"选择楼层";
    dialog.rect = DialogUnitRect(0, 0, 140, 170);
    dialog.controls.push_back(MakeDialogControl(IDC_LIST_SELECT_FLOOR, L"ListBox", L"",
                                                LBS_MULTIPLESEL | LBS_SORT | LBS_NOTIFY | WS_BORDER | WS_VSCROLL,
                                                DialogUnitRect(8, 8, 124, 134)));
    dialog.controls.push_back(
        MakeDialogControl(IDOK, L"Button", L"确定", BS_DEFPUSHBUTTON, DialogUnitRect(20, 148, 50, 15)));
    dialog.controls.push_back(
        MakeDialogControl(IDCANCEL, L"Button", L"取消", BS_PUSHBUTTON, DialogUnitRect(78, 148, 50, 15)));
    return dialog;
}

int Find(const CStringArray& list, const CString& text)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i] == text)
            return static_cast<int>(i);
    return -1;
}

CString IdText(DWORD_PTR id)
{
    CString text;
    text.Format(L"%d", static_cast<int>(id));
    return text;
}

} // namespace

CDialog_Select_Floor::CDialog_Select_Floor(CWnd* parent)
    : CDialog(RegisteredDialogTemplate<Template>(IDD_DIALOG_SELECT_FLOOR), parent)
{
}

void CDialog_Select_Floor::SetFloorInfo(const CStringArray& names, const CStringArray& ids)
{
    m_names.Copy(names);
    m_ids.Copy(ids);
}

void CDialog_Select_Floor::SetSelectedIds(const CStringArray& ids)
{
    m_preselected.Copy(ids);
}

BOOL CDialog_Select_Floor::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_LIST_SELECT_FLOOR, this);
    CListBox* list = &m_list;
    for (INT_PTR i = 0; i < m_names.GetSize(); ++i) {
        const int item = list->AddString(m_names[i] + L"   层");
        const int id = i < m_ids.GetSize() ? _wtoi(m_ids[i].GetString()) : 0;
        list->SetItemData(item, static_cast<DWORD_PTR>(id));
    }
    for (int item = 0; item < list->GetCount(); ++item)
        if (Find(m_preselected, IdText(list->GetItemData(item))) >= 0)
            list->SetSel(item, TRUE);
    return TRUE;
}

void CDialog_Select_Floor::OnOK()
{
    CListBox* list = &m_list;
    const int count = list->GetSelCount();
    if (count <= 0) {
        UIFunction::VQMessageBox(L"请至少选择一项", CString());
        return;
    }
    std::vector<int> items(static_cast<std::size_t>(count));
    list->GetSelItems(count, items.data());
    m_chosenNames.RemoveAll();
    m_chosenIds.RemoveAll();
    for (const int item : items) {
        const int offered = Find(m_ids, IdText(list->GetItemData(item)));
        if (offered < 0 || offered >= m_names.GetSize())
            continue;
        m_chosenIds.Add(m_ids[offered]);
        m_chosenNames.Add(m_names[offered]);
    }
    CDialog::OnOK();
}
