/*
 * Gives the drawer pages their common window behaviour and the way from a click to a running
 * command. The dialog template is built in code and registered before the first page is
 * constructed. A click notification from the tree reaches the derived page's handler, which can
 * pass the item's data and command line to RunItemCommand. That checks them, makes sure a
 * component of the type is current, then sends the command and moves the focus to the drawing.
 */
#include "panels/DrawerTreePage.h"

#include "panels/DrawerCommand.h"

#include "resources/DialogLayout.h"

#include "core/UIControl_Function.h"

#include "arx/Arx.h"
#include "maker/Maker.h"
#include "maker/callback/RegGJ_GJInfo.h"
#include "maker/project/ComsService.h"
#include "maker/project/GJ_UIControl.h"

namespace {

void RegisterTemplate()
{
    // The static's initialiser runs once, however many pages are constructed.
    static const bool registered = [] {
        mvplatform::DialogTemplate dialog;
        dialog.style = WS_CHILD;
        dialog.rect = DialogUnitRect(0, 0, 218, 256);
        dialog.controls.push_back(MakeDialogControl(IDC_RZKT_DRAWBAR_TREE, L"Static", L"", SS_NOTIFY,
                                                    DialogUnitRect(0, 0, 218, 256)));
        mvplatform::RegisterDialogTemplate(IDD_DIALOG_RZKT_DRAWBAR, dialog);
        return true;
    }();
    (void)registered;
}

// A new component of the type, made current; its id, or -1.
int CreateComponent(int comType)
{
    // This type is inserted directly and needs a generated name first; an empty name ends in -1.
    // For the other types the registration call's id is used, and 0 or less is turned into -1.
    if (comType == 6119) {
        const CString name =
            CComsService::GetNewComponentName(CGJ_UIControl::kWholeBuildingFloor, comType);
        return name.IsEmpty() ? -1 : CGJ_UIControl::InsertGJ(comType, CGJ_UIControl::kWholeBuildingFloor, name, 1);
    }
    const int id = CRegGJ_GJInfo::RegGJ_GJInfo(L"", comType, CGJ_UIControl::kWholeBuildingFloor);
    return id > 0 ? id : -1;
}

} // namespace

void DrawerPageMessage(const CString& text)
{
    UIFunction::VQMessageBox(text, L"", 0);
}

// The comma operator registers the template before the base constructor receives its id.
CDrawerTreePage::CDrawerTreePage() : CDialog((RegisterTemplate(), IDD_DIALOG_RZKT_DRAWBAR)) {}

BOOL CDrawerTreePage::Create(CWnd* parent)
{
    return CDialog::Create(IDD_DIALOG_RZKT_DRAWBAR, parent);
}

void CDrawerTreePage::SetTreeBkColor(COLORREF clr)
{
    m_tree.SetBkColor(clr);
    if (m_tree.GetSafeHwnd())
        m_tree.Invalidate(FALSE);
}

CString CDrawerTreePage::ImageFolder()
{
    return VqMfc::Fun::GetSysDataPath();
}

void CDrawerTreePage::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_RZKT_DRAWBAR_TREE, m_tree);
}

BOOL CDrawerTreePage::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_ACAD_KEEPFOCUS) {
        // The answer 1 asks the host to leave the keyboard focus with this window.
        if (result)
            *result = 1;
        return TRUE;
    }
    return CDialog::OnWndMsg(message, wParam, lParam, result);
}

BOOL CDrawerTreePage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only the notification block the page's own tree is sending is read.
    if (!header || header->hwndFrom != m_tree.GetSafeHwnd() ||
        (header->code != TREELIST_NM_LCLICK && header->code != TREELIST_NM_RCLICK))
        return CDialog::OnNotify(wParam, lParam, result);
    // The cast holds only for the tree's two click codes, which is why other notifications have
    // already gone to the base class.
    TREEITEM_NMINFO& info = *reinterpret_cast<TREEITEM_NMINFO*>(lParam);
    const LRESULT answer = header->code == TREELIST_NM_LCLICK ? OnClickItem(info) : OnRightClickItem(info);
    if (result)
        *result = answer;
    return TRUE;
}

BOOL CDrawerTreePage::PreTranslateMessage(MSG* msg)
{
    // Swallowed here, before dialog handling can turn the keys into IDCANCEL or IDOK.
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_ESCAPE || msg->wParam == VK_RETURN))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void CDrawerTreePage::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // A size message can arrive before the tree is attached to its control.
    if (m_tree.GetSafeHwnd())
        m_tree.MoveWindow(0, 0, cx, cy);
}

int CDrawerTreePage::RunItemCommand(int nData, const CString& strCmdLine)
{
    // With data 6119 the remainder is 19 and the item can run; 6100 leaves 0 and is refused, and
    // so is data 0.
    if (strCmdLine.IsEmpty() || nData % 100 == 0)
        return -1;
    if (CProjectVar::Instance()->GetIsVQCommand() != 0) {
        DrawerPageMessage(L"当前命令没有结束，请结束后再执行!");
        return -1;
    }
    if (!IsSendableDrawerCommand(strCmdLine)) {
        CString text;
        text.Format(L"命令\"%s\"无效，未执行!", strCmdLine.GetString());
        DrawerPageMessage(text);
        return -1;
    }
    CSLComponentManager* components = CSLComponentManager::Instance();
    // Both values are noted before the selection below, which may change them.
    const int notedId = components->GetCurComID();
    const int notedType = components->GetCurComType();
    CUIControl_Function::TarnSelUI_Component(nData, notedId, 1);
    // A placement command must find a component of its own type, so one is made when there is none.
    if (notedType != nData && components->GetCurComID() == -1 && nData > 0) {
        const int newId = CreateComponent(nData);
        if (newId < 0) {
            DrawerPageMessage(L"无法新建该类型的构件，命令未执行!");
            return -1;
        }
        // The first selection used the old id, so the type is selected again with the new
        // component.
        CUIControl_Function::TarnSelUI_Component(nData, newId, 1);
        CUIControl_Function::DoFinishedAddComid(newId);
    }
    SendItemCommand(strCmdLine);
    return 0;
}

void CDrawerTreePage::TrackItemMenu(std::initializer_list<std::pair<UINT, const wchar_t*>> entries)
{
    CMenu menu;
    menu.CreatePopupMenu();
    for (const auto& [id, text] : entries)
        menu.AppendMenu(MF_STRING, id, text);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
    menu.DestroyMenu();
}

void CDrawerTreePage::SendItemCommand(const CString& strCmdLine)
{
    SL_UIFunction::sendCmdLine(strCmdLine, 1);
    if (CWnd* view = acedGetAcadDwgView())
        view->SetFocus();
    if (AcApDocument* document = acDocManager->curDocument())
        acDocManager->activateDocument(document);
}
