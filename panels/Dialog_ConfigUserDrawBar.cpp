#include "panels/Dialog_ConfigUserDrawBar.h"

#include "panels/Dialog_RZKTUserDrawBar.h"
#include "resources/DialogLayout.h"

#include "maker/Maker.h"

namespace {

void RegisterTemplate()
{
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.title = L"自定义常用构件栏";
        dialog.rect = DialogUnitRect(0, 0, 235, 325);
        dialog.controls.push_back(
            MakeDialogControl(IDOK, L"Button", L"确定", BS_DEFPUSHBUTTON, DialogUnitRect(118, 304, 50, 14)));
        dialog.controls.push_back(MakeDialogControl(IDCANCEL, L"Button", L"取消", 0, DialogUnitRect(178, 304, 50, 14)));
        dialog.controls.push_back(MakeDialogControl(IDC_CONFIG_USERDRAWBAR_TREE, L"Static", L"", SS_NOTIFY,
                                                    DialogUnitRect(34, 7, 194, 292)));
        dialog.controls.push_back(
            MakeDialogControl(IDC_CONFIG_USERDRAWBAR_UP, L"Button", L"上移", 0, DialogUnitRect(7, 7, 15, 14)));
        dialog.controls.push_back(
            MakeDialogControl(IDC_CONFIG_USERDRAWBAR_DOWN, L"Button", L"下移", 0, DialogUnitRect(7, 31, 15, 14)));
        dialog.controls.push_back(
            MakeDialogControl(IDC_CONFIG_USERDRAWBAR_DELETE, L"Button", L"删除", 0, DialogUnitRect(7, 55, 15, 14)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_CONFIG_USERDRAWBAR, dialog);
        return true;
    }();
    (void)registered;
}

} // namespace

CDialog_ConfigUserDrawBar::CDialog_ConfigUserDrawBar(CWnd* parent)
    : CDialog((RegisterTemplate(), IDD_DIALOG_CONFIG_USERDRAWBAR), parent)
{
}

void CDialog_ConfigUserDrawBar::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CONFIG_USERDRAWBAR_TREE, m_tree);
    DDX_Control(dx, IDC_CONFIG_USERDRAWBAR_UP, m_btnMoveUp);
    DDX_Control(dx, IDC_CONFIG_USERDRAWBAR_DOWN, m_btnMoveDown);
    DDX_Control(dx, IDC_CONFIG_USERDRAWBAR_DELETE, m_btnDelete);
}

CImageButton& CDialog_ConfigUserDrawBar::GetButton(UINT id)
{
    return id == IDC_CONFIG_USERDRAWBAR_UP ? m_btnMoveUp : id == IDC_CONFIG_USERDRAWBAR_DOWN ? m_btnMoveDown : m_btnDelete;
}

BOOL CDialog_ConfigUserDrawBar::OnInitDialog()
{
    CDialog::OnInitDialog();
    CDialog_RZKTUserDrawBar::LoadUserDrawBar(m_tree);
    CRect tree;
    m_tree.GetWindowRect(&tree);
    ScreenToClient(&tree);
    // Squares of 22 pixels down the tree's left, 39 pixels (22 x 1.8) apart.
    const int side = 22;
    const int step = side * 18 / 10;
    const CString folder = VqMfc::Fun::GetSysDataPath() + L"\\bmp";
    const struct
    {
        CImageButton& button;
        const wchar_t* name;
    } buttons[] = {{m_btnMoveUp, L"moveup"}, {m_btnMoveDown, L"movedown"}, {m_btnDelete, L"del"}};
    int top = tree.top;
    for (const auto& entry : buttons) {
        entry.button.MoveWindow(tree.top, top, side, side);
        const CString stem = folder + L"\\config_userdrawbar_" + entry.name;
        entry.button.SetImage(stem + L"_normal.png", stem + L"_hover.png", stem + L"_hover.png");
        top += step;
    }
    return TRUE;
}

BOOL CDialog_ConfigUserDrawBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->hwndFrom == m_tree.GetSafeHwnd() && header->code == TREELIST_NM_LCLICK) {
        m_pClickItem = reinterpret_cast<const TREEITEM_NMINFO*>(lParam)->pItem;
        if (result)
            *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CDialog_ConfigUserDrawBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_CONFIG_USERDRAWBAR_UP:
            OnMoveUp();
            return TRUE;
        case IDC_CONFIG_USERDRAWBAR_DOWN:
            OnMoveDown();
            return TRUE;
        case IDC_CONFIG_USERDRAWBAR_DELETE:
            OnDelete();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CDialog_ConfigUserDrawBar::PreTranslateMessage(MSG* msg)
{
    // Only the buttons close the editor.
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_ESCAPE || msg->wParam == VK_RETURN))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void CDialog_ConfigUserDrawBar::OnMoveUp()
{
    if (m_pClickItem)
        m_tree.MoveItemUp(m_pClickItem);
}

void CDialog_ConfigUserDrawBar::OnMoveDown()
{
    if (m_pClickItem)
        m_tree.MoveItemDown(m_pClickItem);
}

void CDialog_ConfigUserDrawBar::OnDelete()
{
    if (!m_pClickItem)
        return;
    m_tree.DeleteItem(m_pClickItem);
    m_pClickItem = nullptr;
}

void CDialog_ConfigUserDrawBar::OnOK()
{
    m_tree.Save2XML(CDialog_RZKTUserDrawBar::GetUserDrawBarFilePath());
    EndDialog(IDOK);
}
