// CWnd: the object behind a window, message dispatch to the virtual handlers, and the class library's
// part of the pump (PreTranslateMessage, idle work, temporary wrappers).

#include "mfc/Wnd.h"
#include "mfc/AfxWin.h"
#include "mfc/FrameWnd.h"
#include "mfc/Menu.h"
#include "mfc/WinApp.h"

#include <memory>
#include <unordered_map>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
// These constants stand for places in the z-order, not for windows: SetWindowPos takes the handle
// out of its insertAfter argument and hands it to the system.
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

// The state shared by all CWnd objects: which object belongs to which handle, which object waits
// for a window, and which message is being handled. Creation fills the permanent map through the
// hook, AfxWndProc looks objects up in it, and WM_NCDESTROY takes them out through Detach.
struct AfxWndInternals
{
    struct Message
    {
        HWND hwnd;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    // Does not own the objects. An entry is removed by Detach or the destructor, so a deleted
    // object is not left here for AfxWndProc to call.
    std::unordered_map<HWND, CWnd*> permanent;
    // Owns the wrappers FromHandle makes for windows without an object. A wrapper lasts until Idle
    // finds its window gone or Attach gives the window a permanent object.
    std::unordered_map<HWND, std::unique_ptr<CWnd>> temporary;
    // The object that the next window created will belong to. There is a single slot, so a second
    // request before the window appears replaces the first.
    CWnd* pendingCreate = nullptr;
    // Points at a local of the innermost running AfxWndProc, or is null outside dispatch.
    // Default() reads it to pass the original message on.
    const Message* current = nullptr;
    HHOOK cbtHook = nullptr;

    static AfxWndInternals& Get()
    {
        static AfxWndInternals internals;
        return internals;
    }

    static LRESULT CbtHook(int code, WPARAM wParam, LPARAM lParam)
    {
        AfxWndInternals& self = Get();
        // HCBT_CREATEWND arrives before the window gets its first message, with the new handle in
        // wParam. Binding the object here is what lets it receive WM_CREATE and the messages
        // before it.
        if (code == HCBT_CREATEWND && self.pendingCreate) {
            CWnd* wnd = self.pendingCreate;
            // The slot is emptied at once, so that a child window created from this object's
            // OnCreate does not bind to the same object.
            self.pendingCreate = nullptr;
            const auto hWnd = reinterpret_cast<HWND>(wParam);
            wnd->m_hWnd = hWnd;
            self.permanent[hWnd] = wnd;
            const auto old = reinterpret_cast<WNDPROC>(
                SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
            // A window whose class already uses AfxWndProc has nothing underneath to call. Storing
            // it as m_pfnSuper would make DefWindowProc come back to AfxWndProc without end.
            if (old != &AfxWndProc)
                wnd->m_pfnSuper = old;
        }
        return CallNextHookEx(self.cbtHook, code, wParam, lParam);
    }

    // Runs the PreTranslateMessage of the objects from the message's window up to its top-level window.
    static bool PreTranslate(MSG& msg)
    {
        AfxWndInternals& self = Get();
        // The walk follows GetParent only while the window is a WS_CHILD, because for a popup
        // GetParent gives the owner. A key pressed in an edit field of a dialog is offered to the
        // edit, then the dialog, and not to the frame that owns the dialog. Windows without a
        // permanent object are passed over.
        for (HWND hWnd = msg.hwnd; hWnd;
             hWnd = (GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) ? ::GetParent(hWnd) : nullptr) {
            auto found = self.permanent.find(hWnd);
            if (found != self.permanent.end() && found->second->PreTranslateMessage(&msg))
                return true;
        }
        return false;
    }

    static void Idle()
    {
        AfxWinIdle();
        AfxWndInternals& self = Get();
        // Runs after the application's idle work. A pointer from FromHandle must therefore not be
        // kept across idle time unless its window is known to live on. The erase result carries
        // the loop on, since the erased iterator is no longer valid.
        for (auto it = self.temporary.begin(); it != self.temporary.end();) {
            if (!IsWindow(it->first))
                it = self.temporary.erase(it);
            else
                ++it;
        }
    }

    static void AfxWinIdle() { AfxGetApp()->OnIdle(0); }

    static void Install()
    {
        AfxWndInternals& self = Get();
        // CreateEx, SubclassWindow and AttachToNextCreated call this each time, so an existing
        // hook ends the call before the handlers and classes are registered again.
        if (self.cbtHook)
            return;
        self.cbtHook = SetWindowsHookEx(WH_CBT, &CbtHook, nullptr, 0);
        mvplatform::SetPreTranslateHandler(&PreTranslate);
        mvplatform::SetIdleHandler(&Idle);
        WNDCLASS wc;
        wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = &DefWindowProc;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = L"AfxWnd";
        RegisterClass(&wc);
        // A class background may be given as a system colour number plus one, the offset keeping
        // colour 0 apart from a null brush. The same structure is reused below, with just the
        // brush and name changed for the next class.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
        wc.lpszClassName = L"AfxControlBar";
        RegisterClass(&wc);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        wc.lpszClassName = L"AfxFrameOrView";
        RegisterClass(&wc);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_APPWORKSPACE + 1));
        wc.lpszClassName = L"AfxMDIFrame";
        RegisterClass(&wc);
    }

    // Repeats the message now being dispatched to the window's default handling, with the
    // parameters it arrived with. Changes a handler made to its own arguments do not reach it.
    static LRESULT Default(CWnd* wnd)
    {
        const Message* current = Get().current;
        // A handler called directly, outside dispatch or while another window's message is
        // current, has no message of its own to pass on, so it gets 0.
        if (!current || current->hwnd != wnd->m_hWnd)
            return 0;
        return wnd->DefWindowProc(current->message, current->wParam, current->lParam);
    }
};

// The window procedure of the windows bound by CbtHook or SubclassWindow. It turns a handle into
// its object and calls the virtual WindowProc; a handle with no permanent object, as after Detach,
// gets the system's default handling.
LRESULT AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    AfxWndInternals& internals = AfxWndInternals::Get();
    auto found = internals.permanent.find(hWnd);
    if (found == internals.permanent.end())
        return DefWindowProc(hWnd, message, wParam, lParam);
    const AfxWndInternals::Message current{hWnd, message, wParam, lParam};
    // Handlers may send further messages, which re-enter this procedure. Saving the outer message
    // and putting it back afterwards lets the outer handler still call Default() correctly once
    // the inner one has returned.
    const AfxWndInternals::Message* previous = internals.current;
    internals.current = &current;
    const LRESULT result = found->second->WindowProc(message, wParam, lParam);
    // The object may have deleted itself in PostNcDestroy by now, and the map may have changed, so
    // neither it nor the iterator is used from here on.
    internals.current = previous;
    return result;
}

CWnd::CWnd() = default;

// Destroys the window if this object is still the registered one for it. Derived parts are already
// gone at this point, so the messages sent during destruction reach CWnd's own handlers, not
// overrides. A derived class that needs its OnDestroy must destroy the window earlier.
CWnd::~CWnd()
{
    if (!m_hWnd || m_temporary)
        return;
    AfxWndInternals& internals = AfxWndInternals::Get();
    auto found = internals.permanent.find(m_hWnd);
    if (found != internals.permanent.end() && found->second == this) {
        if (IsWindow(m_hWnd))
            ::DestroyWindow(m_hWnd);
        // Erases by key because WM_NCDESTROY may already have removed the entry and made the
        // iterator invalid. In that case m_hWnd is null and nothing is erased; for a window that
        // was already gone, this drops the stale entry.
        internals.permanent.erase(m_hWnd);
    }
    m_hWnd = nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    auto& permanent = AfxWndInternals::Get().permanent;
    auto found = permanent.find(hWnd);
    return found == permanent.end() ? nullptr : found->second;
}

// Looks for a permanent object, then for an existing temporary wrapper, and makes a wrapper as the
// last resort. The caller does not own the result. A null or dead handle gives null, so callers
// have to check.
CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd || !IsWindow(hWnd))
        return nullptr;
    if (CWnd* wnd = FromHandlePermanent(hWnd))
        return wnd;
    auto& temporary = AfxWndInternals::Get().temporary;
    auto found = temporary.find(hWnd);
    if (found != temporary.end())
        return found->second.get();
    auto wnd = std::make_unique<CWnd>();
    wnd->m_hWnd = hWnd;
    // The flag makes the destructor leave the window alone when the wrapper is dropped.
    wnd->m_temporary = true;
    CWnd* result = wnd.get();
    temporary.emplace(hWnd, std::move(wnd));
    return result;
}

// Binds the object to an existing window without replacing its window procedure, so this alone
// does not bring messages to WindowProc; SubclassWindow does that as well. It fails if the object
// already has a window or the window already has a permanent object, which keeps the pairing one
// to one.
BOOL CWnd::Attach(HWND hWnd)
{
    if (!hWnd || m_hWnd || FromHandlePermanent(hWnd))
        return FALSE;
    m_hWnd = hWnd;
    AfxWndInternals::Get().permanent[hWnd] = this;
    // Deletes the temporary wrapper of this window, if there is one. Pointers to it that came from
    // FromHandle earlier are invalid after this.
    AfxWndInternals::Get().temporary.erase(hWnd);
    return TRUE;
}

// Ends the pairing but leaves the window alive and its procedure as it is. The caller takes charge
// of the returned handle, since the destructor will no longer destroy that window.
HWND CWnd::Detach()
{
    const HWND hWnd = m_hWnd;
    if (hWnd) {
        auto& permanent = AfxWndInternals::Get().permanent;
        auto found = permanent.find(hWnd);
        if (found != permanent.end() && found->second == this)
            permanent.erase(found);
    }
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    AfxWndInternals::Install();
    if (!IsWindow(hWnd) || !Attach(hWnd))
        return FALSE;
    // Runs with m_hWnd set but before the procedure is replaced, so messages an override sends to
    // the window still go to the old procedure.
    PreSubclassWindow();
    const auto old = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    if (old != &AfxWndProc)
        m_pfnSuper = old;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    if (!parent)
        return FALSE;
    const HWND control = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
    return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    if (!m_hWnd)
        return nullptr;
    // m_pfnSuper is null if no other procedure was replaced, and then there is nothing to put
    // back. The procedure has to be restored before Detach clears m_hWnd.
    if (m_pfnSuper)
        SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void* context)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param)
{
    // Turns edges into a position and a size: left 10 and right 110 give x 10 and width 100. The
    // id travels in the menu parameter, which the system reads as the control id for a child
    // window and as a menu handle otherwise.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID param)
{
    AfxWndInternals::Install();
    if (m_hWnd)
        return FALSE;
    CREATESTRUCT cs;
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = static_cast<LONG>(style);
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.hwndParent = parent;
    cs.hMenu = idOrMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = param;
    // Lets a derived class change the parameters, or return FALSE to give up before any window
    // exists. The values are read back from cs below, so its changes take effect.
    if (!PreCreateWindow(cs))
        return FALSE;
    AfxWndInternals& internals = AfxWndInternals::Get();
    // Set as late as possible, after PreCreateWindow, so that a window made by an override does
    // not take the slot.
    internals.pendingCreate = this;
    const HWND hWnd =
        ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                         cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // The slot is still occupied if creation failed before the hook ran. Left that way, the next
    // unrelated window would be bound to this object.
    if (internals.pendingCreate == this)
        internals.pendingCreate = nullptr;
    return hWnd != nullptr;
}

// For a window that is created by a call other than CreateEx: the next window made takes this
// object. If that creation may have failed, CancelAttachToNextCreated has to follow; it does
// nothing once the slot has been used.
void CWnd::AttachToNextCreated()
{
    AfxWndInternals::Install();
    AfxWndInternals::Get().pendingCreate = this;
}

void CWnd::CancelAttachToNextCreated()
{
    AfxWndInternals& internals = AfxWndInternals::Get();
    if (internals.pendingCreate == this)
        internals.pendingCreate = nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Falls back to the plain class that Install registered, since creation needs a class name.
    if (!cs.lpszClass)
        cs.lpszClass = L"AfxWnd";
    return TRUE;
}

void CWnd::PreSubclassWindow() {}
// Called last of all in OnNcDestroy, when the object no longer has a window, so an override may
// delete the object here.
void CWnd::PostNcDestroy() {}

BOOL CWnd::DestroyWindow()
{
    const HWND hWnd = m_hWnd;
    if (!hWnd)
        return FALSE;
    // Worked out before the window is destroyed, because a permanent object may be deleted during
    // that call and its members could not be read afterwards.
    const bool permanent = FromHandlePermanent(hWnd) == this;
    const BOOL result = ::DestroyWindow(hWnd);
    // A permanent object learnt of the end in WM_NCDESTROY (and may be gone); any other only holds the
    // handle.
    if (!permanent)
        m_hWnd = nullptr;
    return result;
}

// ---- dispatch -----------------------------------------------------------------------------------------

LRESULT CWnd::Default()
{
    return AfxWndInternals::Default(this);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // OnWndMsg leaves the result untouched when it returns FALSE, and the default handling then
    // supplies it.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A subclassed control goes on to its original procedure, which holds its real behaviour;
    // other windows get the system default.
    if (m_pfnSuper)
        return CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

namespace {

// Conversions between handles and drawing objects, supplied through AfxSetDcFromHandle and
// AfxSetFontHandleFunctions. They are null until set; DcOf then gives null, so OnEraseBkgnd and
// OnCtlColor must allow for a null dc.
struct DrawingFunctions
{
    DcFromHandleFunction dcFromHandle = nullptr;
    FontHandleFunction fontHandle = nullptr;
    FontFromHandleFunction fontFromHandle = nullptr;
};

DrawingFunctions& Drawing()
{
    // Made on first use, so the functions can be registered from another file's static
    // initialisation, whatever the order.
    static DrawingFunctions functions;
    return functions;
}

CDC* DcOf(WPARAM wParam)
{
    return wParam && Drawing().dcFromHandle ? Drawing().dcFromHandle(reinterpret_cast<HDC>(wParam)) : nullptr;
}
CWnd* WndOf(WPARAM wParam)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(wParam));
}
CWnd* WndOfL(LPARAM lParam)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
}

} // namespace

// Unpacks the message parameters and calls the matching virtual handler. TRUE means handled, with
// the answer in result. The plain handlers below call Default() themselves, so a message still
// gets its default handling unless an override leaves out the base call.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT value = 0;
    switch (message) {
    case WM_COMMAND:
        // An unhandled command returns FALSE without a result, so WindowProc gives it to the
        // default procedure.
        if (!OnCommand(wParam, lParam))
            return FALSE;
        break;
    case WM_NOTIFY: {
        LRESULT notifyResult = 0;
        if (!OnNotify(wParam, lParam, &notifyResult))
            return FALSE;
        value = notifyResult;
        break;
    }
    case WM_CREATE:
        value = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_NCDESTROY:
        OnNcDestroy();
        break;
    case WM_CLOSE:
        OnClose();
        break;
    case WM_SIZE:
        OnSize(static_cast<UINT>(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        break;
    case WM_MOVE:
        // The macros read each half as a signed 16-bit number, which positions left of or above
        // the origin need: 0xFFF6 becomes -10, where LOWORD would give 65526.
        OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        break;
    case WM_SHOWWINDOW:
        OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
        break;
    case WM_PAINT:
        OnPaint();
        break;
    case WM_ERASEBKGND:
        value = OnEraseBkgnd(DcOf(wParam));
        break;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // The seven messages have consecutive numbers, so the difference is the control kind: 0
        // for a message box, 1 for an edit, up to 6 for a static.
        value =
            reinterpret_cast<LRESULT>(OnCtlColor(DcOf(wParam), WndOfL(lParam), message - WM_CTLCOLORMSGBOX));
        break;
    case WM_DRAWITEM:
        OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        value = TRUE;
        break;
    case WM_MEASUREITEM:
        OnMeasureItem(static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        value = TRUE;
        break;
    case WM_TIMER:
        OnTimer(static_cast<UINT_PTR>(wParam));
        break;
    case WM_LBUTTONDOWN:
        OnLButtonDown(static_cast<UINT>(wParam), CPoint(lParam));
        break;
    case WM_LBUTTONUP:
        OnLButtonUp(static_cast<UINT>(wParam), CPoint(lParam));
        break;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(static_cast<UINT>(wParam), CPoint(lParam));
        break;
    case WM_RBUTTONDOWN:
        OnRButtonDown(static_cast<UINT>(wParam), CPoint(lParam));
        break;
    case WM_RBUTTONUP:
        OnRButtonUp(static_cast<UINT>(wParam), CPoint(lParam));
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam), CPoint(lParam));
        break;
    case WM_MOUSEWHEEL:
        // The wheel delta is the signed high word, negative when turned towards the user. The
        // point is in screen coordinates here, unlike that of the button messages.
        value = OnMouseWheel(LOWORD(wParam), GET_WHEEL_DELTA_WPARAM(wParam), CPoint(lParam));
        break;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        break;
    case WM_MOUSEHOVER:
        OnMouseHover(static_cast<UINT>(wParam), CPoint(lParam));
        break;
    case WM_SETCURSOR:
        value = OnSetCursor(WndOf(wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_NCHITTEST:
        value = OnNcHitTest(CPoint(lParam));
        break;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_KEYUP:
        OnKeyUp(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_CHAR:
        OnChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_SETFOCUS:
        OnSetFocus(WndOf(wParam));
        break;
    case WM_KILLFOCUS:
        OnKillFocus(WndOf(wParam));
        break;
    case WM_CANCELMODE:
        OnCancelMode();
        break;
    case WM_CONTEXTMENU:
        OnContextMenu(WndOf(wParam), CPoint(lParam));
        break;
    case WM_HSCROLL:
        // lParam is null for the window's own scroll bar, and the handler then gets a null scroll
        // bar. The position is a 16-bit value.
        OnHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(WndOfL(lParam)));
        break;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(WndOfL(lParam)));
        break;
    case WM_COPYDATA:
        value = OnCopyData(WndOf(wParam), reinterpret_cast<COPYDATASTRUCT*>(lParam));
        break;
    default:
        return FALSE;
    }
    *result = value;
    return TRUE;
}

BOOL CWnd::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo)
{
    return CCmdTarget::OnCmdMsg(id, code, extra, handlerInfo);
}

// Gives a control's object the first chance at a notification sent to its parent; FALSE lets the
// parent go on. For WM_COMMAND and WM_DRAWITEM result is null, so an override must check it before
// writing.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const auto control = reinterpret_cast<HWND>(lParam);
    // Menu and accelerator commands carry no control handle and go straight to OnCmdMsg. For a
    // control, its own object is asked first, and TRUE from it keeps the command from the parent.
    if (control) {
        if (CWnd* child = FromHandlePermanent(control);
            child && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
    }
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header)
        return FALSE;
    if (CWnd* child = FromHandlePermanent(header->hwndFrom);
        child && child->OnChildNotify(WM_NOTIFY, wParam, lParam, result))
        return TRUE;
    // The result pointer is handed on as the extra argument, which is how a notification handler
    // can give back a value.
    return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(header->code), result, nullptr);
}

int CWnd::OnCreate(LPCREATESTRUCT cs)
{
    // The value becomes the answer to WM_CREATE, where -1 makes the creation fail.
    return static_cast<int>(Default());
}
void CWnd::OnDestroy()
{
    Default();
}

// The order matters: Default() needs the handle and m_pfnSuper, so both are cleared after it, and
// PostNcDestroy comes last because it may delete the object.
void CWnd::OnNcDestroy()
{
    Default();
    Detach();
    m_pfnSuper = nullptr;
    PostNcDestroy();
}

void CWnd::OnClose()
{
    Default();
}
void CWnd::OnSize(UINT type, int cx, int cy)
{
    Default();
}
void CWnd::OnMove(int x, int y)
{
    Default();
}
void CWnd::OnShowWindow(BOOL show, UINT status)
{
    Default();
}
void CWnd::OnPaint()
{
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC* dc)
{
    return static_cast<BOOL>(Default());
}
HBRUSH CWnd::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem)
{
    // For a menu item hwndItem is a menu handle rather than a window, so it must not be looked up
    // as a control.
    if (drawItem && drawItem->CtlType != ODT_MENU)
        if (CWnd* child = FromHandlePermanent(drawItem->hwndItem))
            if (child->OnChildNotify(WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(drawItem),
                                     nullptr))
                return;
    Default();
}

void CWnd::OnMeasureItem(int id, LPMEASUREITEMSTRUCT measureItem)
{
    Default();
}
void CWnd::OnTimer(UINT_PTR id)
{
    Default();
}
void CWnd::OnLButtonDown(UINT flags, CPoint point)
{
    Default();
}
void CWnd::OnLButtonUp(UINT flags, CPoint point)
{
    Default();
}
void CWnd::OnLButtonDblClk(UINT flags, CPoint point)
{
    Default();
}
void CWnd::OnRButtonDown(UINT flags, CPoint point)
{
    Default();
}
void CWnd::OnRButtonUp(UINT flags, CPoint point)
{
    Default();
}
void CWnd::OnMouseMove(UINT flags, CPoint point)
{
    Default();
}
BOOL CWnd::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnMouseLeave()
{
    Default();
}
void CWnd::OnMouseHover(UINT flags, CPoint point)
{
    Default();
}
BOOL CWnd::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    return static_cast<BOOL>(Default());
}
LRESULT CWnd::OnNcHitTest(CPoint point)
{
    return Default();
}
void CWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    Default();
}
void CWnd::OnKeyUp(UINT ch, UINT repeat, UINT flags)
{
    Default();
}
void CWnd::OnChar(UINT ch, UINT repeat, UINT flags)
{
    Default();
}
void CWnd::OnSetFocus(CWnd* oldWnd)
{
    Default();
}
void CWnd::OnKillFocus(CWnd* newWnd)
{
    Default();
}
void CWnd::OnCancelMode()
{
    Default();
}
void CWnd::OnContextMenu(CWnd* wnd, CPoint point)
{
    Default();
}
void CWnd::OnHScroll(UINT code, UINT pos, CScrollBar* scrollBar)
{
    Default();
}
void CWnd::OnVScroll(UINT code, UINT pos, CScrollBar* scrollBar)
{
    Default();
}
BOOL CWnd::OnCopyData(CWnd* wnd, COPYDATASTRUCT* data)
{
    return static_cast<BOOL>(Default());
}
// Sees a message before it is dispatched, for this window and for the child windows below it. TRUE
// means it was used up, and the walk in PreTranslate stops.
BOOL CWnd::PreTranslateMessage(MSG* msg)
{
    return FALSE;
}

// ---- operations ---------------------------------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep)
{
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        ::SendMessage(child, message, wParam, lParam);
        // The child may have been destroyed while handling the message. FromHandle also wraps
        // windows that have no object, so the recursion passes through them as well.
        if (deep && IsWindow(child))
            if (CWnd* wnd = FromHandle(child))
                wnd->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

BOOL CWnd::ShowWindow(int command)
{
    return ::ShowWindow(m_hWnd, command);
}
BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}
BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}
BOOL CWnd::EnableWindow(BOOL enable)
{
    return ::EnableWindow(m_hWnd, enable);
}
BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}
BOOL CWnd::IsZoomed() const
{
    return ::IsZoomed(m_hWnd);
}
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    // A null insertAfter gives the same handle value as HWND_TOP, so the window goes to the top of
    // the z-order unless flags has SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    ::GetWindowRect(m_hWnd, rect);
}
void CWnd::GetClientRect(LPRECT rect) const
{
    ::GetClientRect(m_hWnd, rect);
}
void CWnd::ClientToScreen(LPPOINT point) const
{
    ::ClientToScreen(m_hWnd, point);
}

// A RECT has the layout of two POINTs, so mapping two points converts both corners in one call.
void CWnd::ClientToScreen(LPRECT rect) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    ::ScreenToClient(m_hWnd, point);
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const
{
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}

// A child is centred in its parent's client area, whatever alternateOwner says. Another window is
// centred over alternateOwner, or else over what GetParent gives, or else on the screen.
void CWnd::CenterWindow(CWnd* alternateOwner)
{
    CRect area(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    HWND around = alternateOwner ? alternateOwner->m_hWnd : ::GetParent(m_hWnd);
    const bool child = (GetStyle() & WS_CHILD) != 0;
    if (child)
        ::GetClientRect(::GetParent(m_hWnd), &area);
    else if (around)
        ::GetWindowRect(around, &area);
    CRect mine;
    GetWindowRect(&mine);
    // With an area from 100 to 900 and a width of 200, x is 100 + (800 - 200) / 2 = 400. A window
    // wider than the area sticks out equally on both sides.
    int x = area.left + (area.Width() - mine.Width()) / 2;
    int y = area.top + (area.Height() - mine.Height()) / 2;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::BringWindowToTop()
{
    ::BringWindowToTop(m_hWnd);
}
void CWnd::Invalidate(BOOL erase)
{
    ::InvalidateRect(m_hWnd, nullptr, erase);
}
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase)
{
    ::InvalidateRect(m_hWnd, rect, erase);
}
void CWnd::ValidateRect(LPCRECT rect)
{
    ::ValidateRect(m_hWnd, rect);
}
void CWnd::UpdateWindow()
{
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(LPCRECT rect, CRgn* region, UINT flags)
{
    // With a region the rectangle is dropped as well, so the whole client area is redrawn, which
    // covers the region.
    return ::RedrawWindow(m_hWnd, region ? nullptr : rect, nullptr, flags);
}

void CWnd::SetWindowText(LPCTSTR text)
{
    ::SetWindowText(m_hWnd, text);
}
int CWnd::GetWindowText(LPTSTR text, int maxCount) const
{
    return ::GetWindowText(m_hWnd, text, maxCount);
}

void CWnd::GetWindowText(CString& text) const
{
    const int length = ::GetWindowTextLength(m_hWnd);
    // One extra place takes the terminating null, which the resize below cuts off again: a text of
    // 4 characters uses a buffer of 5.
    std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
    ::GetWindowText(m_hWnd, buffer.data(), length + 1);
    buffer.resize(static_cast<size_t>(length));
    text = CString(buffer);
}

int CWnd::GetWindowTextLength() const
{
    return ::GetWindowTextLength(m_hWnd);
}

void AfxSetDcFromHandle(DcFromHandleFunction function)
{
    Drawing().dcFromHandle = function;
}

void AfxSetFontHandleFunctions(FontHandleFunction toHandle, FontFromHandleFunction fromHandle)
{
    Drawing().fontHandle = toHandle;
    Drawing().fontFromHandle = fromHandle;
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    // A null font, or no conversion function registered, sends a null handle, which sets the
    // control back to the system font.
    const HFONT handle = font && Drawing().fontHandle ? Drawing().fontHandle(font) : nullptr;
    ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(handle), redraw);
}

CFont* CWnd::GetFont() const
{
    const auto font = reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
    return font && Drawing().fontFromHandle ? Drawing().fontFromHandle(font) : nullptr;
}

void CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    ::SendMessage(m_hWnd, WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return FromHandle(::GetDlgItem(m_hWnd, id));
}
void CWnd::GetDlgItem(int id, HWND* hWnd) const
{
    *hWnd = ::GetDlgItem(m_hWnd, id);
}
void CWnd::SetDlgItemText(int id, LPCTSTR text)
{
    ::SetDlgItemText(m_hWnd, id, text);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    // Emptied first, so that a missing control gives an empty text and 0 instead of what the
    // caller had in the string.
    text.Empty();
    if (CWnd* item = GetDlgItem(id))
        item->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    ::SetDlgItemInt(m_hWnd, id, value, isSigned);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    ::CheckDlgButton(m_hWnd, id, check);
}
UINT CWnd::IsDlgButtonChecked(int id) const
{
    return ::IsDlgButtonChecked(m_hWnd, id);
}
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    ::CheckRadioButton(m_hWnd, firstId, lastId, checkId);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendDlgItemMessage(m_hWnd, id, message, wParam, lParam);
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}
int CWnd::SetDlgCtrlID(int id)
{
    return static_cast<int>(::SetWindowLongPtr(m_hWnd, GWLP_ID, id));
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* newParent)
{
    return FromHandle(::SetParent(m_hWnd, newParent ? newParent->m_hWnd : nullptr));
}

// The owner set by SetOwner comes before the parent. It is kept as a handle, so if that window has
// since been destroyed the result is null, not a dangling pointer.
CWnd* CWnd::GetOwner() const
{
    if (m_hWndOwner)
        return FromHandle(m_hWndOwner);
    return GetParent();
}

void CWnd::SetOwner(CWnd* owner)
{
    m_hWndOwner = owner ? owner->m_hWnd : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const
{
    return FromHandle(::GetAncestor(m_hWnd, GA_ROOT));
}

// Starts at the parent, so a frame gets the frame around it and not itself. Temporary wrappers are
// plain CWnd objects and fail the test, so just frames with a permanent object are found.
CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent())
        if (parent->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(parent);
    return nullptr;
}

CWnd* CWnd::GetWindow(UINT relation) const
{
    return FromHandle(::GetWindow(m_hWnd, relation));
}
CWnd* CWnd::GetTopWindow() const
{
    return FromHandle(::GetTopWindow(m_hWnd));
}
CWnd* CWnd::GetNextWindow(UINT relation) const
{
    return FromHandle(::GetWindow(m_hWnd, relation));
}
BOOL CWnd::IsChild(const CWnd* wnd) const
{
    return wnd && ::IsChild(m_hWnd, wnd->m_hWnd);
}
DWORD CWnd::GetStyle() const
{
    return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_STYLE));
}
DWORD CWnd::GetExStyle() const
{
    return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_EXSTYLE));
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    const DWORD style = GetStyle();
    // Bits are removed before others are added, so a bit in both ends up set: style 6 with remove
    // 2 and add 1 becomes 5.
    const DWORD updated = (style & ~remove) | add;
    if (style == updated)
        return FALSE;
    ::SetWindowLongPtr(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(updated));
    // Flags such as SWP_FRAMECHANGED make the system work out the frame again; a changed border
    // style may not show without it. Size, position and z-order stay as they are.
    if (flags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    const DWORD style = GetExStyle();
    const DWORD updated = (style & ~remove) | add;
    if (style == updated)
        return FALSE;
    ::SetWindowLongPtr(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(updated));
    if (flags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, TIMERPROC proc)
{
    // With a null proc the timer arrives as WM_TIMER and so reaches OnTimer.
    return ::SetTimer(m_hWnd, id, elapseMs, proc);
}
BOOL CWnd::KillTimer(UINT_PTR id)
{
    return ::KillTimer(m_hWnd, id);
}
CWnd* CWnd::SetFocus()
{
    // Gives the window that had the focus before, or null if there was none.
    return FromHandle(::SetFocus(m_hWnd));
}
CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}
CWnd* CWnd::SetCapture()
{
    return FromHandle(::SetCapture(m_hWnd));
}
CWnd* CWnd::GetCapture()
{
    return FromHandle(::GetCapture());
}
CWnd* CWnd::GetDesktopWindow()
{
    return FromHandle(::GetDesktopWindow());
}
CWnd* CWnd::FindWindow(LPCTSTR className, LPCTSTR windowName)
{
    return FromHandle(::FindWindow(className, windowName));
}
CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    // Without a caption the application's name is the title. AfxGetApp makes a plain application
    // if there is none, so it can be used here without a check.
    return ::MessageBox(m_hWnd, text, caption ? caption : AfxGetApp()->m_pszAppName, type);
}
