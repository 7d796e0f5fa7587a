// The pointer and the keyboard as a script drives them: the window a script names, and the messages
// that a user's mouse and keys would send to it.

#include "arx/ArxHost.h"
#include "arx/CommandLineState.h"
#include "arx/AcadApp.h"
#include "mfc/MDIFrameWnd.h"
#include "mfc/Rect.h"
#include "win32/KeyNames.h"
#include "win32/Text.h"
#include "win32/WinUser.h"

#include <algorithm>
#include <cwctype>
#include <vector>

namespace {

LONG StyleOf(HWND hWnd)
{
    return GetWindowLong(hWnd, GWL_STYLE);
}

// Shown as a user sees it: the window and its parents carry WS_VISIBLE, up to the top-level window,
// which a host without a screen never shows when it is the main frame.
bool ShownToUser(HWND hWnd)
{
    HWND main = nullptr;
    if (CMDIFrameWnd* frame = acedGetAcadFrame())
        main = frame->GetSafeHwnd();
    for (HWND at = hWnd; at; at = (StyleOf(at) & WS_CHILD) ? GetParent(at) : nullptr) {
        if (at == main)
            return true;
        if (!(StyleOf(at) & WS_VISIBLE))
            return false;
    }
    return true;
}

CString TitleOf(HWND hWnd)
{
    wchar_t text[256] = {};
    GetWindowText(hWnd, text, 256);
    return text;
}

bool IsControlBar(HWND hWnd)
{
    wchar_t name[64] = {};
    GetClassName(hWnd, name, 64);
    return CString(name).CompareNoCase(L"AfxControlBar") == 0;
}

// Every shown window below root (all windows for a null root), in creation order.
std::vector<HWND> ShownWindowsUnder(HWND root)
{
    std::vector<HWND> found;
    for (HWND hWnd : mvplatform::AllWindows())
        if (IsWindow(hWnd) && ShownToUser(hWnd) && (!root || IsChild(root, hWnd)))
            found.push_back(hWnd);
    return found;
}

bool ParseId(const CString& text, int& id)
{
    if (text.IsEmpty() || text.GetLength() > 9)
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < L'0' || text[i] > L'9')
            return false;
    id = _wtoi(text);
    return true;
}

HWND FindOnePart(HWND root, const CString& part, CString& error)
{
    const int colon = part.Find(L':');
    const CString kind = colon < 0 ? CString() : part.Left(colon);
    const CString value = colon < 0 ? part : part.Mid(colon + 1);
    int id = 0;
    for (HWND hWnd : ShownWindowsUnder(root)) {
        wchar_t className[16] = {};
        GetClassName(hWnd, className, 16);
        if (part == L"menu" && CString(className) == L"#32768")
            return hWnd;
        if (kind == L"bar" && IsControlBar(hWnd) && TitleOf(hWnd) == value)
            return hWnd;
        if (kind == L"dialog" && ParseId(value, id) && mvplatform::GetDialogTemplateId(hWnd) == id)
            return hWnd;
        if (kind == L"control" && ParseId(value, id) && (StyleOf(hWnd) & WS_CHILD) && GetDlgCtrlID(hWnd) == id)
            return hWnd;
        COMBOBOXINFO combo;
        if (kind == L"list" && ParseId(value, id) && (StyleOf(hWnd) & WS_CHILD) && GetDlgCtrlID(hWnd) == id &&
            GetComboBoxInfo(hWnd, &combo) && combo.hwndList)
            return combo.hwndList;
    }
    if (part == L"menu")
        error = L"No pop-up menu is shown.";
    else if (kind != L"bar" && kind != L"dialog" && kind != L"control" && kind != L"list")
        error = L"\"" + part + L"\" names no window: write bar:CAPTION, dialog:ID, control:ID, list:ID or menu.";
    else
        error = L"No shown window is \"" + part + L"\".";
    return nullptr;
}

// The window that gets pointer input at a screen point: a shown pop-up (a dropped list, a menu) above the
// named window's top-level window first, else the deepest shown and enabled child of the named window
// under the point.
HWND ReceiverAt(HWND named, POINT screen)
{
    const HWND root = GetAncestor(named, GA_ROOT);
    for (HWND top = GetTopWindow(nullptr); top && top != root; top = GetWindow(top, GW_HWNDNEXT)) {
        RECT rect;
        GetWindowRect(top, &rect);
        if ((StyleOf(top) & WS_POPUP) && (StyleOf(top) & WS_VISIBLE) && CRect(rect).PtInRect(screen))
            return top;
    }
    HWND at = named;
    while (true) {
        HWND deeper = nullptr;
        for (HWND child = GetWindow(at, GW_CHILD); child && !deeper; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT rect;
            GetWindowRect(child, &rect);
            if ((StyleOf(child) & WS_VISIBLE) && IsWindowEnabled(child) && CRect(rect).PtInRect(screen) &&
                SendMessage(child, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) != HTTRANSPARENT)
                deeper = child;
        }
        if (!deeper)
            return at;
        at = deeper;
    }
}

void PostMouse(HWND receiver, UINT message, WPARAM keys, POINT screen)
{
    const HWND target = GetCapture() ? GetCapture() : receiver;
    POINT client = screen;
    ScreenToClient(target, &client);
    PostMessage(target, message, keys, MAKELPARAM(client.x, client.y));
    mvarx::PumpHostMessages();
}

bool TakesDoubleClicks(HWND hWnd)
{
    return (GetClassLongPtr(hWnd, GCL_STYLE) & CS_DBLCLKS) != 0;
}

void PostKey(HWND focus, UINT message, WPARAM key)
{
    PostMessage(focus, message, key, 1);
    mvarx::PumpHostMessages();
}

// Presses and releases a key; the pump's translation turns letters, digits and the editing keys into
// WM_CHAR, as the keyboard driver does.
void PressKey(int key, bool shift)
{
    if (shift)
        PostKey(GetFocus(), WM_KEYDOWN, VK_SHIFT);
    PostKey(GetFocus(), WM_KEYDOWN, static_cast<WPARAM>(key));
    PostKey(GetFocus(), WM_KEYUP, static_cast<WPARAM>(key));
    if (shift)
        PostKey(GetFocus(), WM_KEYUP, VK_SHIFT);
}

} // namespace

HWND mvarx::FindScriptWindow(const CString& name, CString& error)
{
    HWND at = nullptr;
    int start = 0;
    for (CString part = name.Tokenize(L"/", start); start >= 0; part = name.Tokenize(L"/", start)) {
        at = FindOnePart(at, part, error);
        if (!at)
            return nullptr;
    }
    if (!at)
        error = L"No window is named.";
    return at;
}

bool mvarx::PointerInput(HWND window, POINT point, PointerAction action)
{
    if (!IsWindow(window))
        return false;
    POINT screen = point;
    ClientToScreen(window, &screen);
    mvplatform::SetCursorPosition(screen);
    const HWND receiver = ReceiverAt(window, screen);
    PostMouse(receiver, WM_MOUSEMOVE, 0, screen);
    switch (action) {
    case PointerAction::Move:
        break;
    case PointerAction::Click:
        PostMouse(receiver, WM_LBUTTONDOWN, MK_LBUTTON, screen);
        PostMouse(receiver, WM_LBUTTONUP, 0, screen);
        break;
    case PointerAction::DoubleClick:
        PostMouse(receiver, WM_LBUTTONDOWN, MK_LBUTTON, screen);
        PostMouse(receiver, WM_LBUTTONUP, 0, screen);
        if (IsWindow(receiver))
            PostMouse(receiver, TakesDoubleClicks(receiver) ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON,
                      screen);
        PostMouse(receiver, WM_LBUTTONUP, 0, screen);
        break;
    case PointerAction::RightClick:
        PostMouse(receiver, WM_RBUTTONDOWN, MK_RBUTTON, screen);
        PostMouse(receiver, WM_RBUTTONUP, 0, screen);
        if (IsWindow(receiver)) {
            PostMessage(receiver, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(receiver),
                        MAKELPARAM(screen.x, screen.y));
            PumpHostMessages();
        }
        break;
    }
    return true;
}

bool mvarx::TypeKeys(HWND window, POINT point, const CString& keys, CString& error)
{
    if (!PointerInput(window, point, PointerAction::Click))
        return false;
    POINT screen = point;
    ClientToScreen(window, &screen);
    const HWND receiver = ReceiverAt(window, screen);
    // A click on a field gives it the focus; the keys go where the click left it.
    if (IsWindow(receiver) && GetFocus() != receiver && !IsChild(receiver, GetFocus()))
        SetFocus(receiver);
    std::vector<mvplatform::KeyStroke> strokes;
    if (!mvplatform::ParseKeyStrokes(keys, strokes, error))
        return false;
    for (const mvplatform::KeyStroke& stroke : strokes) {
        if (stroke.key != 0)
            PressKey(stroke.key, stroke.shift);
        else
            PostKey(GetFocus(), WM_CHAR, static_cast<WPARAM>(stroke.character));
    }
    return true;
}
