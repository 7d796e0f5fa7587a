#include "project/Dialog_Set_Property.h"

#include "project/ImportRuleText.h"
#include "project/ProjectUi.h"
#include "resources/DialogLayout.h"

#include "maker/data/ConnectBase.h"
#include "maker/data/ConnectManager.h"
#include "maker/data/NDataModelDataSet.h"

namespace {

// The system database, where the component types are listed.
constexpr int kSystemSlot = 2;

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"属性导入设置";
        dialog.rect = RECT{0, 0, 330 * 3 / 2, 230 * 13 / 8};
        auto& c = dialog.controls;
        c.push_back(MakeDialogControl(-1, L"Button", L"选择复制构件", BS_GROUPBOX, DialogUnitRect(7, 7, 150, 190)));
        c.push_back(MakeDialogControl(IDC_TREE_SET_PROPERTY_TYPES, L"ListBox", L"",
                                      LBS_MULTIPLESEL | LBS_NOTIFY | WS_VSCROLL, DialogUnitRect(12, 18, 140, 174)));
        c.push_back(MakeDialogControl(-1, L"Button", L"楼层选择", BS_GROUPBOX, DialogUnitRect(165, 7, 158, 52)));
        c.push_back(MakeDialogControl(-1, L"Static", L"源工程楼层:", SS_RIGHT, DialogUnitRect(170, 20, 56, 8)));
        c.push_back(MakeDialogControl(IDC_COMBO_SET_PROPERTY_SOURCE, L"ComboBox", L"", CBS_DROPDOWNLIST,
                                      DialogUnitRect(230, 18, 88, 100)));
        c.push_back(MakeDialogControl(-1, L"Static", L"当前工程楼层:", SS_RIGHT, DialogUnitRect(170, 38, 56, 8)));
        c.push_back(MakeDialogControl(IDC_COMBO_SET_PROPERTY_TARGET, L"ComboBox", L"", CBS_DROPDOWNLIST,
                                      DialogUnitRect(230, 36, 88, 100)));
        c.push_back(MakeDialogControl(-1, L"Button", L"构件导入方案", BS_GROUPBOX, DialogUnitRect(165, 64, 158, 28)));
        c.push_back(MakeDialogControl(IDC_RADIO_SET_PROPERTY_OVERWRITE, L"Button", L"覆盖", BS_RADIOBUTTON,
                                      DialogUnitRect(175, 76, 50, 10)));
        c.push_back(MakeDialogControl(IDC_RADIO_SET_PROPERTY_ADD, L"Button", L"添加", BS_RADIOBUTTON,
                                      DialogUnitRect(240, 76, 50, 10)));
        c.push_back(MakeDialogControl(-1, L"Button", L"说明", BS_GROUPBOX, DialogUnitRect(165, 97, 158, 100)));
        const wchar_t* notes[] = {L"覆盖:", L"相同名称的构件被覆盖;", L"名称不同的保留;", L"没有的增加;",
                                  L"添加:", L"只添加不同名称的构件;"};
        int y = 109;
        for (const wchar_t* note : notes) {
            c.push_back(MakeDialogControl(-1, L"Static", note, 0, DialogUnitRect(172, y, 145, 8)));
            y += 13;
        }
        c.push_back(MakeDialogControl(IDOK, L"Button", L"确定", BS_DEFPUSHBUTTON, DialogUnitRect(212, 206, 50, 14)));
        c.push_back(MakeDialogControl(IDCANCEL, L"Button", L"取消", 0, DialogUnitRect(270, 206, 50, 14)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_SET_PROPERTY, dialog);
        return true;
    }();
    (void)registered;
}

void FillFloorCombo(CParmControlComboBox& combo, const CString& floorList)
{
    CStringArray texts;
    CStringArray values;
    for (const ImportRuleText::Entry& entry : ImportRuleText::SplitEntries(floorList)) {
        texts.Add(entry.name);
        values.Add(entry.value);
    }
    combo.SetDataList(texts, values);
}

} // namespace

CDialog_Set_Property::CDialog_Set_Property(CWnd* parent) : CDialog((RegisterTemplate(), IDD_DIALOG_SET_PROPERTY), parent)
{
}

void CDialog_Set_Property::SetRuleInfo(const CString& floorList, const CString& types, const CString& sourceFloorId,
                                       const CString& targetFloorId, const CString& mode)
{
    m_strFloorList = floorList;
    m_strTypes = types;
    m_strSourceFloorId = sourceFloorId;
    m_strTargetFloorId = targetFloorId;
    m_strMode = mode;
}

BOOL CDialog_Set_Property::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_typeTree.SubclassDlgItem(IDC_TREE_SET_PROPERTY_TYPES, this);
    m_sourceCombo.SubclassDlgItem(IDC_COMBO_SET_PROPERTY_SOURCE, this);
    m_targetCombo.SubclassDlgItem(IDC_COMBO_SET_PROPERTY_TARGET, this);
    FillFloorCombo(m_sourceCombo, m_strFloorList);
    FillFloorCombo(m_targetCombo, m_strFloorList);
    m_targetCombo.SetValue(m_strTargetFloorId);
    m_sourceCombo.SetValue(m_strSourceFloorId);
    if (m_strMode == L"覆盖")
        CheckMode(IDC_RADIO_SET_PROPERTY_OVERWRITE, IDC_RADIO_SET_PROPERTY_ADD);
    else if (m_strMode == L"添加")
        CheckMode(IDC_RADIO_SET_PROPERTY_ADD, IDC_RADIO_SET_PROPERTY_OVERWRITE);
    FillTypeList();
    return TRUE;
}

void CDialog_Set_Property::FillTypeList()
{
    m_typeTree.ResetContent();
    CConnectBase* system = CConnectManager::Instance()->GetConnectCtrl(kSystemSlot);
    NDataModelDataSet types;
    if (!system || !system->Query(types, L"SELECT comtype, name FROM ComType ORDER BY comtype"))
        return;
    const std::vector<ImportRuleText::Entry> chosen = ImportRuleText::SplitEntries(m_strTypes);
    for (int r = 1; r <= types.GetRowCount(); ++r) {
        const CString name = types.GetAsString(L"name", r);
        const int index = m_typeTree.AddString(name);
        m_typeTree.SetItemData(index, static_cast<DWORD_PTR>(types.GetAsInteger(L"comtype", r)));
        for (const ImportRuleText::Entry& entry : chosen) {
            if (entry.name == name)
                m_typeTree.SetSel(index, TRUE);
        }
    }
}

void CDialog_Set_Property::CheckMode(int checked, int unchecked)
{
    CheckDlgButton(checked, BST_CHECKED);
    CheckDlgButton(unchecked, BST_UNCHECKED);
}

BOOL CDialog_Set_Property::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_RADIO_SET_PROPERTY_OVERWRITE && code == BN_CLICKED) {
        CheckMode(IDC_RADIO_SET_PROPERTY_OVERWRITE, IDC_RADIO_SET_PROPERTY_ADD);
        return TRUE;
    }
    if (id == IDC_RADIO_SET_PROPERTY_ADD && code == BN_CLICKED) {
        CheckMode(IDC_RADIO_SET_PROPERTY_ADD, IDC_RADIO_SET_PROPERTY_OVERWRITE);
        return TRUE;
    }
    if (id == IDC_COMBO_SET_PROPERTY_SOURCE && code == CBN_SELCHANGE) {
        m_strSourceFloorId = m_sourceCombo.GetValue();
        // Types belong to the source floor's components: a new floor starts with none chosen.
        m_typeTree.SetSel(-1, FALSE);
        return TRUE;
    }
    if (id == IDC_COMBO_SET_PROPERTY_TARGET && code == CBN_SELCHANGE) {
        m_strTargetFloorId = m_targetCombo.GetValue();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDialog_Set_Property::OnOK()
{
    CString types;
    for (int i = 0; i < m_typeTree.GetCount(); ++i) {
        if (m_typeTree.GetSel(i) <= 0)
            continue;
        CString name;
        m_typeTree.GetText(i, name);
        CString id;
        id.Format(L"%u", static_cast<unsigned>(m_typeTree.GetItemData(i)));
        types += name + L"\\" + id + L";";
    }
    if (types.IsEmpty()) {
        ProjectUi::Message(L"没有选择构件!");
        return;
    }
    m_strTypes = types;
    m_strMode = IsDlgButtonChecked(IDC_RADIO_SET_PROPERTY_OVERWRITE) == BST_CHECKED ? L"覆盖" : L"添加";
    CDialog::OnOK();
}
