// The window table: classes, creation and destruction, geometry, text, window data, focus and hooks.

#include "win32/Error.h"
#include "win32/GdiInternal.h"
#include "win32/UserInternal.h"
#include "win32/UserRemote.h"
#include "win32/WinGdi.h"

#include <algorithm>
#include <cwctype>
#include <unistd.h>

namespace mvplatform::user {

State& GetState()
{
    static State state;
    return state;
}

namespace {

std::uint32_t IndexOf(HWND hWnd)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(hWnd));
}

DWORD OwnProcess()
{
    static const DWORD pid = static_cast<DWORD>(getpid());
    return pid;
}

HWND MakeHandle(std::uint32_t index)
{
    return reinterpret_cast<HWND>((static_cast<std::uintptr_t>(OwnProcess()) << 32) | index);
}

} // namespace

Window* Find(HWND hWnd)
{
    if (!hWnd || ProcessIdOfWindow(hWnd) != OwnProcess())
        return nullptr;
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    auto found = state.windows.find(IndexOf(hWnd));
    return found == state.windows.end() ? nullptr : found->second.get();
}

std::wstring Lower(std::wstring text)
{
    for (auto& ch : text)
        ch = static_cast<wchar_t>(std::towlower(ch));
    return text;
}

std::wstring ToWide(LPCWSTR text)
{
    return text ? std::wstring(text) : std::wstring();
}

const WindowClass* ClassOf(const Window& window)
{
    auto& classes = GetState().classes;
    auto found = classes.find(Lower(window.className));
    return found == classes.end() ? nullptr : &found->second;
}

POINT ScreenOrigin(const Window& window)
{
    POINT origin{window.rect.left, window.rect.top};
    for (Window* parent = Find(window.parent); parent; parent = Find(parent->parent)) {
        origin.x += parent->rect.left;
        origin.y += parent->rect.top;
    }
    return origin;
}

bool HasHooks(int type)
{
    const auto& hooks = GetState().hooks;
    return std::any_of(hooks.begin(), hooks.end(), [type](const Hook& hook) { return hook.type == type; });
}

LRESULT CallHooks(int type, int code, WPARAM wParam, LPARAM lParam)
{
    for (const Hook& hook : GetState().hooks)
        if (hook.type == type)
            return hook.proc(code, wParam, lParam);
    return 0;
}

} // namespace mvplatform::user

using namespace mvplatform::user;

namespace {

ATOM AddClass(const WNDCLASSEXW& wc, bool system)
{
    EnsureSystemClasses();
    if (!wc.lpszClassName || !*wc.lpszClassName || IS_INTRESOURCE(wc.lpszClassName)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    State& state = GetState();
    const std::wstring key = Lower(wc.lpszClassName);
    if (state.classes.count(key)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    WindowClass entry;
    entry.name = wc.lpszClassName;
    entry.wc = wc;
    if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName))
        entry.menuName = wc.lpszMenuName;
    entry.system = system;
    state.classes.emplace(key, std::move(entry));
    auto& stored = state.classes.at(key);
    stored.wc.lpszClassName = stored.name.c_str();
    if (!stored.menuName.empty())
        stored.wc.lpszMenuName = stored.menuName.c_str();
    return static_cast<ATOM>(0xC000 + state.classes.size());
}

void Link(Window& window)
{
    State& state = GetState();
    if (Window* parent = Find(window.parent))
        parent->children.push_back(window.hwnd);
    else
        state.topLevel.insert(state.topLevel.begin(), window.hwnd);
}

void Unlink(Window& window)
{
    State& state = GetState();
    auto remove = [&](std::vector<HWND>& list) {
        list.erase(std::remove(list.begin(), list.end(), window.hwnd), list.end());
    };
    if (Window* parent = Find(window.parent))
        remove(parent->children);
    else
        remove(state.topLevel);
}

std::vector<HWND>* SiblingsOf(const Window& window)
{
    if (Window* parent = Find(window.parent))
        return &parent->children;
    return &GetState().topLevel;
}

void SendDestroy(HWND hWnd)
{
    Window* window = Find(hWnd);
    if (!window || window->wmDestroySent)
        return;
    window->wmDestroySent = true;
    SendMessage(hWnd, WM_DESTROY, 0, 0);
    window = Find(hWnd);
    if (!window)
        return;
    const std::vector<HWND> children = window->children;
    for (HWND child : children) {
        if (Window* c = Find(child)) {
            c->destroying = true;
            SendDestroy(child);
        }
    }
}

void FreeWindow(HWND hWnd)
{
    Window* window = Find(hWnd);
    if (!window)
        return;
    const std::vector<HWND> children = window->children;
    for (HWND child : children)
        FreeWindow(child);
    window = Find(hWnd);
    if (!window)
        return;
    SendMessage(hWnd, WM_NCDESTROY, 0, 0);
    window = Find(hWnd);
    if (!window)
        return;
    State& state = GetState();
    ForgetTimers(hWnd);
    ForgetPosted(hWnd);
    if (state.focus == hWnd)
        state.focus = nullptr;
    if (state.capture == hWnd)
        state.capture = nullptr;
    if (state.active == hWnd)
        state.active = nullptr;
    if (state.mouseTracked == hWnd)
        state.mouseTracked = nullptr;
    if (state.lastMouseWindow == hWnd)
        state.lastMouseWindow = nullptr;
    Unlink(*window);
    mvgdi::ForgetWindowSurface(hWnd);
    std::unique_ptr<Window> gone;
    {
        std::lock_guard lock(state.mutex);
        auto found = state.windows.find(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(hWnd)));
        gone = std::move(found->second);
        state.windows.erase(found);
    }
}

void SendSizeMove(HWND hWnd, const RECT& before, const RECT& after, UINT flags)
{
    WINDOWPOS pos;
    pos.hwnd = hWnd;
    pos.x = after.left;
    pos.y = after.top;
    pos.cx = after.right - after.left;
    pos.cy = after.bottom - after.top;
    pos.flags = flags;
    if (before.left == after.left && before.top == after.top)
        pos.flags |= SWP_NOMOVE;
    if (before.right - before.left == pos.cx && before.bottom - before.top == pos.cy)
        pos.flags |= SWP_NOSIZE;
    SendMessage(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

int SetVisible(HWND hWnd, bool visible)
{
    Window* window = Find(hWnd);
    if (!window)
        return FALSE;
    const bool was = (window->style & WS_VISIBLE) != 0;
    if (was == visible)
        return was;
    SendMessage(hWnd, WM_SHOWWINDOW, visible, 0);
    window = Find(hWnd);
    if (!window)
        return was;
    if (visible) {
        window->style |= WS_VISIBLE;
        InvalidateRect(hWnd, nullptr, TRUE);
    } else {
        window->style &= ~WS_VISIBLE;
        State& state = GetState();
        if (state.focus && (state.focus == hWnd || IsChild(hWnd, state.focus)))
            SetFocus(nullptr);
        if (Window* parent = Find(window->parent))
            InvalidateRect(parent->hwnd, &window->rect, TRUE);
    }
    return was;
}

} // namespace

// ---- classes ------------------------------------------------------------------------------------------

ATOM RegisterClass(const WNDCLASS* wc)
{
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    WNDCLASSEXW ex;
    ex.style = wc->style;
    ex.lpfnWndProc = wc->lpfnWndProc;
    ex.cbClsExtra = wc->cbClsExtra;
    ex.cbWndExtra = wc->cbWndExtra;
    ex.hInstance = wc->hInstance;
    ex.hIcon = wc->hIcon;
    ex.hCursor = wc->hCursor;
    ex.hbrBackground = wc->hbrBackground;
    ex.lpszMenuName = wc->lpszMenuName;
    ex.lpszClassName = wc->lpszClassName;
    return AddClass(ex, false);
}

ATOM RegisterClassEx(const WNDCLASSEX* wc)
{
    if (!wc || wc->cbSize != sizeof(WNDCLASSEX)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return AddClass(*wc, false);
}

namespace mvplatform::user {

void AddSystemClass(LPCWSTR name, WNDPROC proc, UINT style, int wndExtra, HBRUSH background)
{
    WNDCLASSEXW wc;
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = wndExtra;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    AddClass(wc, true);
}

} // namespace mvplatform::user

BOOL GetClassInfoEx(HINSTANCE instance, LPCWSTR className, WNDCLASSEX* wc)
{
    EnsureSystemClasses();
    if (!className || IS_INTRESOURCE(className) || !wc) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    auto& classes = GetState().classes;
    auto found = classes.find(Lower(className));
    if (found == classes.end()) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    *wc = found->second.wc;
    wc->cbSize = sizeof(WNDCLASSEX);
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE instance, LPCWSTR className, WNDCLASS* wc)
{
    WNDCLASSEX ex;
    if (!wc || !GetClassInfoEx(instance, className, &ex))
        return FALSE;
    wc->style = ex.style;
    wc->lpfnWndProc = ex.lpfnWndProc;
    wc->cbClsExtra = ex.cbClsExtra;
    wc->cbWndExtra = ex.cbWndExtra;
    wc->hInstance = ex.hInstance;
    wc->hIcon = ex.hIcon;
    wc->hCursor = ex.hCursor;
    wc->hbrBackground = ex.hbrBackground;
    wc->lpszMenuName = ex.lpszMenuName;
    wc->lpszClassName = ex.lpszClassName;
    return TRUE;
}

BOOL UnregisterClass(LPCWSTR className, HINSTANCE instance)
{
    EnsureSystemClasses();
    if (!className || IS_INTRESOURCE(className)) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    State& state = GetState();
    const std::wstring key = Lower(className);
    auto found = state.classes.find(key);
    if (found == state.classes.end() || found->second.system) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    {
        std::lock_guard lock(state.mutex);
        for (const auto& [index, window] : state.windows) {
            if (Lower(window->className) == key) {
                SetLastError(1412L); // ERROR_CLASS_HAS_WINDOWS
                return FALSE;
            }
        }
    }
    state.classes.erase(found);
    return TRUE;
}

ULONG_PTR GetClassLongPtr(HWND hWnd, int index)
{
    Window* window = Find(hWnd);
    const WindowClass* cls = window ? ClassOf(*window) : nullptr;
    if (!cls) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    switch (index) {
    case GCL_STYLE:
        return cls->wc.style;
    case GCLP_HCURSOR:
        return reinterpret_cast<ULONG_PTR>(cls->wc.hCursor);
    case GCLP_HBRBACKGROUND:
        return reinterpret_cast<ULONG_PTR>(cls->wc.hbrBackground);
    default:
        return 0;
    }
}

int GetClassName(HWND hWnd, LPWSTR name, int maxCount)
{
    Window* window = Find(hWnd);
    if (!window || !name || maxCount <= 0) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const int count = std::min<int>(static_cast<int>(window->className.size()), maxCount - 1);
    std::copy_n(window->className.c_str(), count, name);
    name[count] = L'\0';
    return count;
}

// ---- creation and destruction -------------------------------------------------------------------------

HWND CreateWindowEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param)
{
    EnsureSystemClasses();
    // A process with windows can be sent messages by others from its first top-level window on.
    if (!parent)
        EnsureRemoteListener();
    State& state = GetState();
    if (!className || IS_INTRESOURCE(className)) {
        SetLastError(1407L); // ERROR_CANNOT_FIND_WND_CLASS
        return nullptr;
    }
    auto found = state.classes.find(Lower(className));
    if (found == state.classes.end()) {
        SetLastError(1407L);
        return nullptr;
    }
    const WindowClass& cls = found->second;
    const bool child = (style & WS_CHILD) != 0;
    if (parent == HWND_MESSAGE)
        parent = nullptr;
    if (parent && !Find(parent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (child && !parent) {
        SetLastError(1406L); // ERROR_TLW_WITH_WSCHILD
        return nullptr;
    }
    if (x == CW_USEDEFAULT) {
        x = child ? 0 : 0;
        y = 0;
    }
    if (width == CW_USEDEFAULT) {
        width = child ? 0 : 1024;
        height = child ? 0 : 768;
    }

    auto window = std::make_unique<Window>();
    Window& w = *window;
    w.className = cls.name;
    w.title = ToWide(windowName);
    w.style = style & ~WS_VISIBLE;
    w.exStyle = exStyle;
    w.proc = cls.wc.lpfnWndProc;
    w.instance = instance;
    w.extra.assign(static_cast<size_t>(std::max(0, cls.wc.cbWndExtra)), 0);
    if (child) {
        w.parent = parent;
        w.id = reinterpret_cast<UINT_PTR>(menuOrId);
    } else {
        w.owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
        w.menu = menuOrId;
    }
    w.rect = RECT{x, y, x + width, y + height};
    {
        std::lock_guard lock(state.mutex);
        w.hwnd = MakeHandle(state.nextIndex++);
        state.windows.emplace(IndexOf(w.hwnd), std::move(window));
    }
    const HWND hWnd = w.hwnd;
    Link(w);

    CREATESTRUCTW cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parent;
    cs.cx = width;
    cs.cy = height;
    cs.x = x;
    cs.y = y;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    if (HasHooks(WH_CBT)) {
        CBT_CREATEWNDW cbt;
        cbt.lpcs = &cs;
        if (CallHooks(WH_CBT, HCBT_CREATEWND, reinterpret_cast<WPARAM>(hWnd),
                      reinterpret_cast<LPARAM>(&cbt))) {
            FreeWindow(hWnd);
            return nullptr;
        }
    }
    if (!SendMessage(hWnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        if (IsWindow(hWnd))
            DestroyWindow(hWnd);
        return nullptr;
    }
    if (!IsWindow(hWnd))
        return nullptr;
    if (SendMessage(hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        if (IsWindow(hWnd))
            DestroyWindow(hWnd);
        return nullptr;
    }
    if (!IsWindow(hWnd))
        return nullptr;
    SendMessage(hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
    SendMessage(hWnd, WM_MOVE, 0, MAKELPARAM(x, y));
    if (child && !(exStyle & WS_EX_NOPARENTNOTIFY))
        SendMessage(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, static_cast<WORD>(w.id)),
                    reinterpret_cast<LPARAM>(hWnd));
    if (!IsWindow(hWnd))
        return nullptr;
    if (style & WS_VISIBLE) {
        if (style & WS_MAXIMIZE)
            ShowWindow(hWnd, SW_SHOWMAXIMIZED);
        else
            SetVisible(hWnd, true);
    }
    return IsWindow(hWnd) ? hWnd : nullptr;
}

HWND CreateWindow(LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param)
{
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId, instance,
                          param);
}

BOOL DestroyWindow(HWND hWnd)
{
    Window* window = Find(hWnd);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (window->destroying && window->wmDestroySent)
        return TRUE;
    window->destroying = true;
    if (HasHooks(WH_CBT) && CallHooks(WH_CBT, HCBT_DESTROYWND, reinterpret_cast<WPARAM>(hWnd), 0))
        return FALSE;
    window = Find(hWnd);
    if (!window)
        return TRUE;
    if ((window->style & WS_CHILD) && !(window->exStyle & WS_EX_NOPARENTNOTIFY) && Find(window->parent))
        SendMessage(window->parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, static_cast<WORD>(window->id)),
                    reinterpret_cast<LPARAM>(hWnd));
    if (!Find(hWnd))
        return TRUE;
    // Owned windows go first, whole.
    std::vector<HWND> owned;
    for (HWND top : GetState().topLevel)
        if (Window* t = Find(top); t && t->owner == hWnd)
            owned.push_back(top);
    for (HWND o : owned)
        if (IsWindow(o))
            DestroyWindow(o);
    window = Find(hWnd);
    if (!window)
        return TRUE;
    if (window->style & WS_VISIBLE) {
        window->style &= ~WS_VISIBLE;
        if (Window* parent = Find(window->parent))
            InvalidateRect(parent->hwnd, &window->rect, TRUE);
    }
    SendDestroy(hWnd);
    FreeWindow(hWnd);
    return TRUE;
}

BOOL IsWindow(HWND hWnd)
{
    return Find(hWnd) != nullptr;
}

BOOL IsWindowVisible(HWND hWnd)
{
    Window* window = Find(hWnd);
    if (!window)
        return FALSE;
    for (; window; window = Find(window->parent))
        if (!(window->style & WS_VISIBLE))
            return FALSE;
    return TRUE;
}

BOOL IsWindowEnabled(HWND hWnd)
{
    Window* window = Find(hWnd);
    return window && !(window->style & WS_DISABLED);
}

BOOL IsChild(HWND parent, HWND hWnd)
{
    Window* window = Find(hWnd);
    while (window && (window->style & WS_CHILD)) {
        if (window->parent == parent)
            return TRUE;
        window = Find(window->parent);
    }
    return FALSE;
}

BOOL IsIconic(HWND hWnd)
{
    Window* window = Find(hWnd);
    return window && (window->style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND hWnd)
{
    Window* window = Find(hWnd);
    return window && (window->style & WS_MAXIMIZE);
}

// ---- showing and placing ------------------------------------------------------------------------------

BOOL ShowWindow(HWND hWnd, int command)
{
    Window* window = Find(hWnd);
    if (!window)
        return FALSE;
    const BOOL was = (window->style & WS_VISIBLE) != 0;
    switch (command) {
    case SW_HIDE:
        SetVisible(hWnd, false);
        break;
    case SW_SHOWMAXIMIZED: {
        RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        if (window->style & WS_CHILD)
            GetClientRect(window->parent, &area);
        window->style = (window->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
        SetVisible(hWnd, true);
        SetWindowPos(hWnd, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    }
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        window->style = (window->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
        SetVisible(hWnd, command != SW_MINIMIZE || was);
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        window->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
        SetVisible(hWnd, true);
        break;
    default:
        SetVisible(hWnd, true);
        break;
    }
    return was;
}

BOOL SetWindowPos(HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    Window* window = Find(hWnd);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    WINDOWPOS pos;
    pos.hwnd = hWnd;
    pos.hwndInsertAfter = insertAfter;
    pos.x = (flags & SWP_NOMOVE) ? window->rect.left : x;
    pos.y = (flags & SWP_NOMOVE) ? window->rect.top : y;
    pos.cx = (flags & SWP_NOSIZE) ? window->rect.right - window->rect.left : std::max(0, cx);
    pos.cy = (flags & SWP_NOSIZE) ? window->rect.bottom - window->rect.top : std::max(0, cy);
    pos.flags = flags;
    if (!(flags & SWP_NOSENDCHANGING))
        SendMessage(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    window = Find(hWnd);
    if (!window)
        return FALSE;
    const RECT before = window->rect;
    window->rect = RECT{pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
    if (!(pos.flags & SWP_NOZORDER)) {
        std::vector<HWND>& siblings = *SiblingsOf(*window);
        siblings.erase(std::remove(siblings.begin(), siblings.end(), hWnd), siblings.end());
        if (pos.hwndInsertAfter == HWND_TOPMOST)
            window->exStyle |= WS_EX_TOPMOST;
        else if (pos.hwndInsertAfter == HWND_NOTOPMOST)
            window->exStyle &= ~WS_EX_TOPMOST;
        if (pos.hwndInsertAfter == HWND_BOTTOM) {
            siblings.push_back(hWnd);
        } else {
            auto after = std::find(siblings.begin(), siblings.end(), pos.hwndInsertAfter);
            if (pos.hwndInsertAfter == HWND_TOP || pos.hwndInsertAfter == HWND_TOPMOST ||
                pos.hwndInsertAfter == HWND_NOTOPMOST || after == siblings.end())
                siblings.insert(siblings.begin(), hWnd);
            else
                siblings.insert(after + 1, hWnd);
        }
    }
    const bool changed = before.left != window->rect.left || before.top != window->rect.top ||
                         before.right != window->rect.right || before.bottom != window->rect.bottom;
    if (changed && !(pos.flags & SWP_NOREDRAW)) {
        if (Window* parent = Find(window->parent))
            InvalidateRect(parent->hwnd, &before, TRUE);
        InvalidateRect(hWnd, nullptr, TRUE);
    }
    if (pos.flags & SWP_SHOWWINDOW)
        SetVisible(hWnd, true);
    else if (pos.flags & SWP_HIDEWINDOW)
        SetVisible(hWnd, false);
    if (!Find(hWnd))
        return TRUE;
    SendSizeMove(hWnd, before, Find(hWnd)->rect, pos.flags);
    return TRUE;
}

BOOL MoveWindow(HWND hWnd, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(hWnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : SWP_NOREDRAW));
}

BOOL GetWindowRect(HWND hWnd, LPRECT rect)
{
    Window* window = Find(hWnd);
    if (!window || !rect) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const POINT origin = ScreenOrigin(*window);
    *rect = RECT{origin.x, origin.y, origin.x + (window->rect.right - window->rect.left),
                 origin.y + (window->rect.bottom - window->rect.top)};
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT rect)
{
    Window* window = Find(hWnd);
    if (!window || !rect) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *rect = RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    return TRUE;
}

BOOL ClientToScreen(HWND hWnd, LPPOINT point)
{
    Window* window = Find(hWnd);
    if (!window || !point)
        return FALSE;
    const POINT origin = ScreenOrigin(*window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, LPPOINT point)
{
    Window* window = Find(hWnd);
    if (!window || !point)
        return FALSE;
    const POINT origin = ScreenOrigin(*window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count)
{
    POINT offset{0, 0};
    if (from) {
        Window* window = Find(from);
        if (!window)
            return 0;
        const POINT origin = ScreenOrigin(*window);
        offset.x += origin.x;
        offset.y += origin.y;
    }
    if (to) {
        Window* window = Find(to);
        if (!window)
            return 0;
        const POINT origin = ScreenOrigin(*window);
        offset.x -= origin.x;
        offset.y -= origin.y;
    }
    for (UINT i = 0; i < count; ++i) {
        points[i].x += offset.x;
        points[i].y += offset.y;
    }
    return MAKELONG(static_cast<WORD>(offset.x), static_cast<WORD>(offset.y));
}

namespace {

HWND DeepestAt(const std::vector<HWND>& windows, POINT screen)
{
    for (HWND hWnd : windows) {
        Window* window = Find(hWnd);
        if (!window || !(window->style & WS_VISIBLE))
            continue;
        RECT rect;
        GetWindowRect(hWnd, &rect);
        if (screen.x < rect.left || screen.x >= rect.right || screen.y < rect.top || screen.y >= rect.bottom)
            continue;
        if (HWND inner = DeepestAt(window->children, screen))
            return inner;
        return hWnd;
    }
    return nullptr;
}

} // namespace

HWND WindowFromPoint(POINT point)
{
    return DeepestAt(GetState().topLevel, point);
}

HWND ChildWindowFromPoint(HWND parent, POINT point)
{
    Window* window = Find(parent);
    if (!window)
        return nullptr;
    RECT client;
    GetClientRect(parent, &client);
    if (point.x < 0 || point.y < 0 || point.x >= client.right || point.y >= client.bottom)
        return nullptr;
    for (HWND child : window->children) {
        Window* c = Find(child);
        if (c && point.x >= c->rect.left && point.x < c->rect.right && point.y >= c->rect.top &&
            point.y < c->rect.bottom)
            return child;
    }
    return parent;
}

// ---- relations ----------------------------------------------------------------------------------------

HWND GetParent(HWND hWnd)
{
    Window* window = Find(hWnd);
    if (!window)
        return nullptr;
    if (window->style & WS_CHILD)
        return window->parent;
    return (window->style & WS_POPUP) ? window->owner : nullptr;
}

HWND SetParent(HWND hWnd, HWND newParent)
{
    Window* window = Find(hWnd);
    if (!window || (newParent && !Find(newParent)) || newParent == hWnd) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    const HWND old = window->parent;
    Unlink(*window);
    window->parent = newParent;
    Link(*window);
    return old ? old : GetDesktopWindow();
}

HWND GetDesktopWindow()
{
    static HWND desktop = [] {
        HWND hWnd =
            CreateWindowEx(0, L"#32769", L"", WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                           GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, nullptr, nullptr);
        auto& top = GetState().topLevel;
        top.erase(std::remove(top.begin(), top.end(), hWnd), top.end());
        return hWnd;
    }();
    return desktop;
}

HWND GetWindow(HWND hWnd, UINT relation)
{
    Window* window = Find(hWnd);
    if (!window)
        return nullptr;
    if (relation == GW_CHILD)
        return window->children.empty() ? nullptr : window->children.front();
    if (relation == GW_OWNER)
        return window->owner;
    const std::vector<HWND>& siblings = *SiblingsOf(*window);
    auto at = std::find(siblings.begin(), siblings.end(), hWnd);
    switch (relation) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        return (at == siblings.end() || at + 1 == siblings.end()) ? nullptr : *(at + 1);
    case GW_HWNDPREV:
        return (at == siblings.end() || at == siblings.begin()) ? nullptr : *(at - 1);
    default:
        return nullptr;
    }
}

HWND GetAncestor(HWND hWnd, UINT flags)
{
    Window* window = Find(hWnd);
    if (!window)
        return nullptr;
    if (flags == GA_PARENT)
        return (window->style & WS_CHILD) ? window->parent : GetDesktopWindow();
    while (window->style & WS_CHILD) {
        Window* parent = Find(window->parent);
        if (!parent)
            break;
        window = parent;
    }
    if (flags == GA_ROOTOWNER)
        while (Window* owner = Find(window->owner))
            window = owner;
    return window->hwnd;
}

HWND GetTopWindow(HWND hWnd)
{
    if (!hWnd)
        return GetState().topLevel.empty() ? nullptr : GetState().topLevel.front();
    return GetWindow(hWnd, GW_CHILD);
}

namespace {

bool EnumDescendants(HWND parent, WNDENUMPROC proc, LPARAM param)
{
    Window* window = Find(parent);
    if (!window)
        return true;
    const std::vector<HWND> children = window->children;
    for (HWND child : children) {
        if (!IsWindow(child))
            continue;
        if (!proc(child, param))
            return false;
        if (!EnumDescendants(child, proc, param))
            return false;
    }
    return true;
}

bool Matches(const Window& window, LPCWSTR className, LPCWSTR windowName)
{
    if (className && !IS_INTRESOURCE(className) && Lower(window.className) != Lower(className))
        return false;
    if (windowName && Lower(window.title) != Lower(windowName))
        return false;
    return true;
}

} // namespace

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param)
{
    if (!proc)
        return FALSE;
    if (!parent)
        return EnumWindows(proc, param);
    EnumDescendants(parent, proc, param);
    return TRUE;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM param)
{
    if (!proc)
        return FALSE;
    const std::vector<HWND> top = GetState().topLevel;
    for (HWND hWnd : top)
        if (IsWindow(hWnd) && !proc(hWnd, param))
            return FALSE;
    return TRUE;
}

HWND FindWindow(LPCWSTR className, LPCWSTR windowName)
{
    return FindWindowEx(nullptr, nullptr, className, windowName);
}

HWND FindWindowEx(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName)
{
    std::vector<HWND> list;
    if (parent && parent != GetDesktopWindow()) {
        Window* window = Find(parent);
        if (!window)
            return nullptr;
        list = window->children;
    } else {
        list = GetState().topLevel;
    }
    auto it = list.begin();
    if (childAfter) {
        it = std::find(list.begin(), list.end(), childAfter);
        if (it == list.end())
            return nullptr;
        ++it;
    }
    for (; it != list.end(); ++it)
        if (Window* window = Find(*it); window && Matches(*window, className, windowName))
            return *it;
    return nullptr;
}

// ---- text and window data -----------------------------------------------------------------------------

int GetWindowText(HWND hWnd, LPWSTR text, int maxCount)
{
    if (!text || maxCount <= 0)
        return 0;
    text[0] = L'\0';
    if (!IsWindow(hWnd))
        return 0;
    return static_cast<int>(
        SendMessage(hWnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLength(HWND hWnd)
{
    return IsWindow(hWnd) ? static_cast<int>(SendMessage(hWnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

BOOL SetWindowText(HWND hWnd, LPCWSTR text)
{
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return static_cast<BOOL>(SendMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")));
}

LONG_PTR GetWindowLongPtr(HWND hWnd, int index)
{
    Window* window = Find(hWnd);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(window->proc);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(window->instance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>((window->style & WS_CHILD) ? window->parent : window->owner);
    case GWLP_ID:
        return static_cast<LONG_PTR>(window->id);
    case GWL_STYLE:
        return static_cast<LONG_PTR>(window->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(window->exStyle);
    case GWLP_USERDATA:
        return window->userData;
    default:
        break;
    }
    if (index < 0 || static_cast<size_t>(index) + sizeof(LONG_PTR) > window->extra.size()) {
        SetLastError(1413L); // ERROR_INVALID_INDEX
        return 0;
    }
    LONG_PTR value;
    std::copy_n(window->extra.data() + index, sizeof(value), reinterpret_cast<unsigned char*>(&value));
    return value;
}

LONG_PTR SetWindowLongPtr(HWND hWnd, int index, LONG_PTR value)
{
    Window* window = Find(hWnd);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const LONG_PTR old = GetWindowLongPtr(hWnd, index);
    switch (index) {
    case GWLP_WNDPROC:
        window->proc = reinterpret_cast<WNDPROC>(value);
        return old;
    case GWLP_HINSTANCE:
        window->instance = reinterpret_cast<HINSTANCE>(value);
        return old;
    case GWLP_HWNDPARENT:
        if (window->style & WS_CHILD)
            SetParent(hWnd, reinterpret_cast<HWND>(value));
        else
            window->owner = reinterpret_cast<HWND>(value);
        return old;
    case GWLP_ID:
        window->id = static_cast<UINT_PTR>(value);
        return old;
    case GWL_STYLE:
        window->style = static_cast<DWORD>(value);
        return old;
    case GWL_EXSTYLE:
        window->exStyle = static_cast<DWORD>(value);
        return old;
    case GWLP_USERDATA:
        window->userData = value;
        return old;
    default:
        break;
    }
    if (index < 0 || static_cast<size_t>(index) + sizeof(LONG_PTR) > window->extra.size()) {
        SetLastError(1413L);
        return 0;
    }
    std::copy_n(reinterpret_cast<const unsigned char*>(&value), sizeof(value), window->extra.data() + index);
    return old;
}

LONG GetWindowLong(HWND hWnd, int index)
{
    return static_cast<LONG>(GetWindowLongPtr(hWnd, index));
}
LONG SetWindowLong(HWND hWnd, int index, LONG value)
{
    return static_cast<LONG>(SetWindowLongPtr(hWnd, index, static_cast<LONG_PTR>(value)));
}

int GetDlgCtrlID(HWND hWnd)
{
    Window* window = Find(hWnd);
    return (window && (window->style & WS_CHILD)) ? static_cast<int>(window->id) : 0;
}

HWND GetDlgItem(HWND dialog, int id)
{
    Window* window = Find(dialog);
    if (!window)
        return nullptr;
    for (HWND child : window->children)
        if (Window* c = Find(child); c && static_cast<int>(c->id) == id)
            return child;
    SetLastError(1421L); // ERROR_CONTROL_ID_NOT_FOUND
    return nullptr;
}

// ---- state --------------------------------------------------------------------------------------------

BOOL EnableWindow(HWND hWnd, BOOL enable)
{
    Window* window = Find(hWnd);
    if (!window)
        return FALSE;
    const BOOL wasDisabled = (window->style & WS_DISABLED) != 0;
    if (enable && wasDisabled) {
        window->style &= ~WS_DISABLED;
        SendMessage(hWnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        window->style |= WS_DISABLED;
        State& state = GetState();
        if (state.focus && (state.focus == hWnd || IsChild(hWnd, state.focus)))
            SetFocus(nullptr);
        SendMessage(hWnd, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
}

HWND SetFocus(HWND hWnd)
{
    State& state = GetState();
    if (hWnd && !Find(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    const HWND old = state.focus;
    if (old == hWnd)
        return old;
    if (old && Find(old))
        SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
    state.focus = hWnd && Find(hWnd) ? hWnd : nullptr;
    if (state.focus) {
        state.active = GetAncestor(state.focus, GA_ROOT);
        SendMessage(state.focus, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    }
    return old;
}

HWND GetFocus()
{
    State& state = GetState();
    return Find(state.focus) ? state.focus : nullptr;
}

HWND GetActiveWindow()
{
    State& state = GetState();
    return Find(state.active) ? state.active : nullptr;
}

HWND SetActiveWindow(HWND hWnd)
{
    State& state = GetState();
    const HWND old = GetActiveWindow();
    if (!Find(hWnd))
        return nullptr;
    state.active = GetAncestor(hWnd, GA_ROOT);
    if (old != state.active) {
        if (old)
            SendMessage(old, WM_ACTIVATE, 0, reinterpret_cast<LPARAM>(state.active));
        SendMessage(state.active, WM_ACTIVATE, 1, reinterpret_cast<LPARAM>(old));
    }
    return old;
}

HWND GetForegroundWindow()
{
    return GetActiveWindow();
}
BOOL SetForegroundWindow(HWND hWnd)
{
    return SetActiveWindow(hWnd) != nullptr || GetActiveWindow() == hWnd;
}
BOOL BringWindowToTop(HWND hWnd)
{
    return SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

HWND SetCapture(HWND hWnd)
{
    State& state = GetState();
    const HWND old = state.capture;
    state.capture = Find(hWnd) ? hWnd : nullptr;
    if (old && old != state.capture && Find(old))
        SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(state.capture));
    return old;
}

BOOL ReleaseCapture()
{
    State& state = GetState();
    const HWND old = state.capture;
    state.capture = nullptr;
    if (old && Find(old))
        SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    State& state = GetState();
    return Find(state.capture) ? state.capture : nullptr;
}

// ---- procedures ---------------------------------------------------------------------------------------

LRESULT CallWindowProc(WNDPROC proc, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return proc ? proc(hWnd, message, wParam, lParam) : 0;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hWnd == HWND_BROADCAST) {
        const std::vector<HWND> top = GetState().topLevel;
        for (HWND window : top)
            if (IsWindow(window))
                SendMessage(window, message, wParam, lParam);
        return 0;
    }
    Window* window = Find(hWnd);
    if (!window) {
        LRESULT result = 0;
        if (IsRemoteWindow(hWnd) && RemoteSend(hWnd, message, wParam, lParam, 0, result))
            return result;
        if (!IsRemoteWindow(hWnd))
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    WNDPROC proc = window->proc;
    if (HasHooks(WH_CALLWNDPROC)) {
        CWPSTRUCT cwp{lParam, wParam, message, hWnd};
        CallHooks(WH_CALLWNDPROC, HC_ACTION, 1, reinterpret_cast<LPARAM>(&cwp));
    }
    const LRESULT result = proc ? proc(hWnd, message, wParam, lParam) : 0;
    if (HasHooks(WH_CALLWNDPROCRET)) {
        CWPRETSTRUCT ret{result, lParam, wParam, message, hWnd};
        CallHooks(WH_CALLWNDPROCRET, HC_ACTION, 1, reinterpret_cast<LPARAM>(&ret));
    }
    return result;
}

LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* window = Find(hWnd);
    if (!window)
        return 0;
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_SETTEXT:
        window->title = ToWide(reinterpret_cast<LPCWSTR>(lParam));
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<LPWSTR>(lParam);
        const int size = static_cast<int>(wParam);
        if (!buffer || size <= 0)
            return 0;
        const int count = std::min<int>(static_cast<int>(window->title.size()), size - 1);
        std::copy_n(window->title.c_str(), count, buffer);
        buffer[count] = L'\0';
        return count;
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(window->title.size());
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessage(hWnd, WM_CLOSE, 0, 0);
        else if ((wParam & 0xFFF0) == SC_MAXIMIZE)
            ShowWindow(hWnd, SW_MAXIMIZE);
        else if ((wParam & 0xFFF0) == SC_MINIMIZE)
            ShowWindow(hWnd, SW_MINIMIZE);
        else if ((wParam & 0xFFF0) == SC_RESTORE)
            ShowWindow(hWnd, SW_RESTORE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hWnd, &ps);
        EndPaint(hWnd, &ps);
        ValidateRect(hWnd, nullptr);
        return 0;
    }
    case WM_ERASEBKGND: {
        const WindowClass* cls = ClassOf(*window);
        if (!cls || !cls->wc.hbrBackground || !wParam)
            return 0;
        RECT client;
        GetClientRect(hWnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, cls->wc.hbrBackground);
        return 1;
    }
    case WM_WINDOWPOSCHANGED: {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (!pos)
            return 0;
        if (!(pos->flags & SWP_NOSIZE)) {
            const WPARAM type = (window->style & WS_MAXIMIZE)   ? SIZE_MAXIMIZED
                                : (window->style & WS_MINIMIZE) ? SIZE_MINIMIZED
                                                                : SIZE_RESTORED;
            SendMessage(hWnd, WM_SIZE, type, MAKELPARAM(pos->cx, pos->cy));
        }
        if (!(pos->flags & SWP_NOMOVE) && IsWindow(hWnd))
            SendMessage(hWnd, WM_MOVE, 0, MAKELPARAM(pos->x, pos->y));
        return 0;
    }
    case WM_SETICON: {
        HICON& slot = wParam == ICON_BIG ? window->iconBig : window->iconSmall;
        const HICON old = slot;
        slot = reinterpret_cast<HICON>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? window->iconBig : window->iconSmall);
    case WM_SETFONT:
        window->font = reinterpret_cast<HFONT>(wParam);
        if (lParam)
            InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(window->font);
    case WM_NCHITTEST:
        return HTCLIENT;
    case WM_MOUSEACTIVATE:
        return 1; // MA_ACTIVATE
    case WM_SETCURSOR:
        if (const WindowClass* cls = ClassOf(*window); cls && cls->wc.hCursor && LOWORD(lParam) == HTCLIENT) {
            SetCursor(cls->wc.hCursor);
            return TRUE;
        }
        return FALSE;
    case WM_MOUSEWHEEL:
    case WM_CONTEXTMENU:
        if ((window->style & WS_CHILD) && Find(window->parent))
            return SendMessage(window->parent, message, wParam, lParam);
        return 0;
    case WM_CANCELMODE:
        if (GetState().capture == hWnd)
            ReleaseCapture();
        return 0;
    case WM_SHOWWINDOW:
    case WM_CREATE:
    default:
        return 0;
    }
}

// ---- hooks --------------------------------------------------------------------------------------------

HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId)
{
    if (!proc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    State& state = GetState();
    Hook hook;
    hook.type = idHook;
    hook.proc = proc;
    hook.handle = reinterpret_cast<HHOOK>(state.nextHook++);
    state.hooks.insert(state.hooks.begin(), hook);
    return hook.handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    auto& hooks = GetState().hooks;
    auto found = std::find_if(hooks.begin(), hooks.end(), [hook](const Hook& h) { return h.handle == hook; });
    if (found == hooks.end())
        return FALSE;
    hooks.erase(found);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    const std::vector<Hook> hooks = GetState().hooks;
    auto at = std::find_if(hooks.begin(), hooks.end(), [hook](const Hook& h) { return h.handle == hook; });
    if (at == hooks.end())
        return 0;
    const int type = at->type;
    for (++at; at != hooks.end(); ++at)
        if (at->type == type)
            return at->proc(code, wParam, lParam);
    return 0;
}

BOOL CallMsgFilter(LPMSG msg, int code)
{
    return HasHooks(WH_MSGFILTER) && CallHooks(WH_MSGFILTER, code, 0, reinterpret_cast<LPARAM>(msg)) != 0;
}

// ---- the platform's own helpers -----------------------------------------------------------------------

namespace mvplatform {

DWORD ProcessIdOfWindow(HWND hWnd)
{
    return static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(hWnd) >> 32);
}

std::vector<HWND> AllWindows()
{
    State& state = GetState();
    std::vector<HWND> all;
    std::lock_guard lock(state.mutex);
    for (const auto& [index, window] : state.windows)
        if (window->className != L"#32769")
            all.push_back(window->hwnd);
    return all;
}

int GetDialogTemplateId(HWND hWnd)
{
    const Window* window = Find(hWnd);
    return window && window->isDialog ? window->dialogTemplate : 0;
}

} // namespace mvplatform

LRESULT SendMessageTimeout(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags, UINT timeoutMs,
                           DWORD_PTR* result)
{
    LRESULT answer = 0;
    if (IsRemoteWindow(hWnd)) {
        if (!RemoteSend(hWnd, message, wParam, lParam, timeoutMs ? timeoutMs : 1, answer))
            return 0;
    } else {
        if (!IsWindow(hWnd)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        answer = SendMessage(hWnd, message, wParam, lParam);
    }
    if (result)
        *result = static_cast<DWORD_PTR>(answer);
    return 1;
}

DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD processId)
{
    const DWORD pid = hWnd ? mvplatform::ProcessIdOfWindow(hWnd) : 0;
    if (processId)
        *processId = pid;
    return pid;
}
