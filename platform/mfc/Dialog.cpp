// CDialog: modeless and modal dialogs from registered templates.

#include "mfc/Dialog.h"
#include "mfc/AfxWin.h"
#include "mfc/Exception.h"
#include "mfc/WinApp.h"
#include "win32/UiDriver.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

CString ClassNameOf(const CDialog& dialog)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(dialog).name(), nullptr, nullptr, &status), std::free);
    CString full =
        status == 0 && name ? CString(name.get()) : CString(dialog.GetRuntimeClass()->m_lpszClassName);
    // The class's own name, without the namespaces it lives in.
    int start = 0;
    for (int at = full.Find(L"::"); at >= 0; at = full.Find(L"::", at + 2))
        start = at + 2;
    return full.Mid(start);
}

} // namespace

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDHelp(templateId), m_nIDTemplate(templateId), m_pParentWnd(parent)
{
}

CDialog::CDialog(LPCTSTR templateName, CWnd* parent) : m_lpszTemplateName(templateName), m_pParentWnd(parent)
{
    if (IS_INTRESOURCE(templateName))
        m_nIDTemplate = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(templateName));
}

CDialog::~CDialog() = default;

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    return CreateFromTemplate(parent);
}

BOOL CDialog::Create(LPCTSTR templateName, CWnd* parent)
{
    if (!IS_INTRESOURCE(templateName))
        return FALSE;
    return Create(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(templateName)), parent);
}

BOOL CDialog::CreateFromTemplate(CWnd* parent)
{
    if (m_hWnd)
        return FALSE;
    const mvplatform::DialogTemplate* dialog =
        mvplatform::FindDialogTemplate(static_cast<int>(m_nIDTemplate));
    if (!dialog)
        return FALSE;
    if (!parent && !(dialog->style & WS_CHILD))
        parent = AfxGetMainWnd();
    AttachToNextCreated();
    const HWND hWnd = ::CreateDialogParam(AfxGetResourceHandle(), MAKEINTRESOURCE(m_nIDTemplate),
                                          parent ? parent->GetSafeHwnd() : nullptr, nullptr, 0);
    CancelAttachToNextCreated();
    return hWnd != nullptr && m_hWnd == hWnd;
}

INT_PTR CDialog::DoModal()
{
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    const HWND owner =
        parent && parent->GetSafeHwnd() ? ::GetAncestor(parent->GetSafeHwnd(), GA_ROOT) : nullptr;
    const bool disableOwner = owner && ::IsWindowEnabled(owner);
    m_modal = true;
    if (disableOwner)
        ::EnableWindow(owner, FALSE);
    INT_PTR result = -1;
    if (CreateFromTemplate(parent)) {
        ShowWindow(SW_SHOWNORMAL);
        result = mvplatform::RunModalDialog(m_hWnd, static_cast<int>(m_nIDTemplate), ClassNameOf(*this));
    }
    if (disableOwner && ::IsWindow(owner))
        ::EnableWindow(owner, TRUE);
    if (m_hWnd)
        DestroyWindow();
    m_modal = false;
    return result;
}

void CDialog::EndDialog(int result)
{
    if (m_hWnd)
        ::EndDialog(m_hWnd, result);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange* dx) {}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    if (!m_hWnd)
        return FALSE;
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException* error) {
        error->Delete();
        return FALSE;
    }
    return TRUE;
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control && control->GetSafeHwnd())
        ::SetFocus(control->GetSafeHwnd());
}

namespace {

void MoveFocus(HWND dialog, bool forward)
{
    std::vector<HWND> stops;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const auto style = static_cast<DWORD>(::GetWindowLongPtr(child, GWL_STYLE));
        if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED))
            stops.push_back(child);
    }
    if (stops.empty())
        return;
    const HWND focus = ::GetFocus();
    size_t at = stops.size();
    for (size_t i = 0; i < stops.size(); ++i)
        if (stops[i] == focus)
            at = i;
    size_t next = 0;
    if (at == stops.size())
        next = forward ? 0 : stops.size() - 1;
    else
        next = forward ? (at + 1) % stops.size() : (at + stops.size() - 1) % stops.size();
    ::SetFocus(stops[next]);
}

} // namespace

void CDialog::NextDlgCtrl() const
{
    MoveFocus(m_hWnd, true);
}
void CDialog::PrevDlgCtrl() const
{
    MoveFocus(m_hWnd, false);
}
void CDialog::SetDefID(UINT id)
{
    m_defId = id;
}
DWORD CDialog::GetDefID() const
{
    return MAKELONG(m_defId, 0x534B);
} // DC_HASDEFID in the high word

void CDialog::MapDialogRect(LPRECT rect) const
{
    // Dialog units of the dialog font: a character cell of 6 by 13 pixels.
    rect->left = rect->left * 6 / 4;
    rect->right = rect->right * 6 / 4;
    rect->top = rect->top * 13 / 8;
    rect->bottom = rect->bottom * 13 / 8;
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    if (code == BN_CLICKED && id == IDOK) {
        OnOK();
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_INITDIALOG) {
        *result = OnInitDialog();
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE) &&
        (msg->hwnd == m_hWnd || ::IsChild(m_hWnd, msg->hwnd)))
        return ::IsDialogMessage(m_hWnd, msg);
    return FALSE;
}

BOOL CDialog::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo)
{
    return CWnd::OnCmdMsg(id, code, extra, handlerInfo);
}
