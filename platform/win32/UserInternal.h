#pragma once
// The window manager's state, shared by the User*.cpp files. Windows and classes are touched on the UI
// thread only; the posted-message queue and the window table's membership are guarded by the mutex so
// that other threads may post.

#include "win32/WinUser.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace mvplatform::user {

struct WindowClass
{
    std::wstring name;
    WNDCLASSEXW wc;
    std::wstring menuName;
    bool system = false;
};

// A control's own state (items of a list, check state...).
struct ControlState
{
    virtual ~ControlState() = default;
};

struct Window
{
    HWND hwnd = nullptr;
    std::wstring className;
    std::wstring title;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr; // a child's parent
    HWND owner = nullptr;  // a top-level window's owner
    UINT_PTR id = 0;
    HMENU menu = nullptr;
    RECT rect; // a child's in its parent's client coordinates, a top-level window's on the screen
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    LONG_PTR userData = 0;
    std::vector<unsigned char> extra;
    std::vector<HWND> children; // z-order, top first
    bool destroying = false;
    bool wmDestroySent = false;
    bool needsPaint = false;
    bool erasePending = false;
    RECT update;
    HICON iconSmall = nullptr;
    HICON iconBig = nullptr;
    HFONT font = nullptr;
    bool isDialog = false;
    int dialogTemplate = 0; // the resource id of the template a dialog was made from
    bool dialogEnded = false;
    INT_PTR dialogResult = 0;
    std::unique_ptr<ControlState> control;
};

struct Timer
{
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT elapse = 0;
    TIMERPROC proc = nullptr;
    ULONGLONG due = 0;
};

struct Hook
{
    int type = 0;
    HOOKPROC proc = nullptr;
    HHOOK handle = nullptr;
};

struct State
{
    std::mutex mutex;
    std::condition_variable posted;
    // Counts, under the mutex, everything a waiting GetMessage must look at (a post, a quit, a message
    // another process sent), so that one arriving between its look and its wait is not slept through.
    std::uint64_t wakes = 0;
    std::map<std::uint32_t, std::unique_ptr<Window>> windows;
    std::uint32_t nextIndex = 1;
    std::vector<HWND> topLevel;                  // z-order, top first
    std::map<std::wstring, WindowClass> classes; // by lower-case name
    std::deque<MSG> queue;
    bool quitPosted = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    UINT_PTR nextThreadTimer = 0x7F00;
    std::vector<Hook> hooks; // last installed first
    std::uintptr_t nextHook = 1;
    HWND focus = nullptr;
    HWND capture = nullptr;
    HWND active = nullptr;
    HWND mouseTracked = nullptr;
    DWORD mouseTrackFlags = 0;
    ULONGLONG hoverDue = 0;
    HWND lastMouseWindow = nullptr;
    POINT cursor;
    HCURSOR currentCursor = nullptr;
    int cursorCount = 0;
    SHORT keys[256] = {};
    std::map<std::wstring, UINT> registeredMessages;
    std::vector<std::pair<int, MessageFilter>> filters;
    int nextFilter = 1;
    MessageFilter preTranslate;
    std::function<void()> idle;
};

State& GetState();
// Tells a thread waiting for messages that there is something to look at (counted in State::wakes).
void WakeMessageWaiters();
// For tests: runs in a waiting GetMessage or WaitMessage after its look at the queue found nothing and
// before it sleeps. While one is set, the sleep ends only when something arrives, never after a while.
void SetBeforeMessageWait(std::function<void()> hook);
Window* Find(HWND hWnd);
std::wstring Lower(std::wstring text);
// The class of a window; null for a dead window.
const WindowClass* ClassOf(const Window& window);
// Runs a hook chain from its first hook; 0 when there is none.
LRESULT CallHooks(int type, int code, WPARAM wParam, LPARAM lParam);
bool HasHooks(int type);
// Registers the built-in control classes once.
void EnsureSystemClasses();
void AddSystemClass(LPCWSTR name, WNDPROC proc, UINT style, int wndExtra, HBRUSH background);
LRESULT CALLBACK ListViewProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// The hosted web browser's class, "Shell Embedding".
void AddWebBrowserClass();
// The state a control keeps beside its window, made on first use.
template <typename T> T& ControlStateOf(HWND hWnd)
{
    Window* window = Find(hWnd);
    if (!window->control)
        window->control = std::make_unique<T>();
    return static_cast<T&>(*window->control);
}
// The font a control draws with, and that font's line height.
HFONT FontOf(HWND hWnd);
int TextHeight(HWND hWnd);
// Sends a control's notification to its parent: WM_COMMAND MAKEWPARAM(id, code) with the control.
void NotifyParent(HWND control, UINT code);
// Forgets what the window manager keeps for a window that is going away.
void ForgetTimers(HWND hWnd);
void ForgetPosted(HWND hWnd);
// The window's top-left corner on the screen.
POINT ScreenOrigin(const Window& window);
std::wstring ToWide(LPCWSTR text);

} // namespace mvplatform::user
