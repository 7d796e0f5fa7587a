// The message queue, timers, painting and the pump; input state (keys, cursor) and system metrics.

#include "win32/Error.h"
#include "win32/Process.h"
#include "win32/Time.h"
#include "win32/UserInternal.h"
#include "win32/UserRemote.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>

using namespace mvplatform::user;
using mvplatform::Clock;

namespace {

// Produces messages for every loop through Peek, which looks in a fixed order: messages sent by
// other processes, posted messages, a pending quit, then paints, timers and hovers made up on the
// spot from window and timer state. GetMessage and WaitMessage repeat that look and sleep in
// between, while PumpMessages drains what is there and returns. A sleeper notes State::wakes
// before its look, so whoever adds something must raise the counter under the mutex and then
// notify. The mutex is not recursive, so code holding it must not call PostMessage or anything
// else that locks it.
constexpr UINT kTimerMinimum = 10;

bool InFilter(const MSG& msg, HWND hWnd, UINT filterMin, UINT filterMax)
{
    // The value -1 asks only for messages that belong to no window; a null handle accepts all of
    // them, and a real one accepts its own and its descendants'.
    if (hWnd == reinterpret_cast<HWND>(-1)) {
        if (msg.hwnd)
            return false;
    } else if (hWnd && msg.hwnd != hWnd && !IsChild(hWnd, msg.hwnd)) {
        return false;
    }
    // Both bounds at 0 mean no range at all, not the range from 0 to 0.
    if (filterMin == 0 && filterMax == 0)
        return true;
    return msg.message >= filterMin && msg.message <= filterMax;
}

void StampMessage(MSG& msg)
{
    msg.time = static_cast<DWORD>(Clock::NowMs());
    msg.pt = GetState().cursor;
}

// Brings the key and mouse state up to date as a message is taken from the queue, not when it is
// posted, so GetKeyState matches the message being handled.
void NoteInput(const MSG& msg)
{
    State& state = GetState();
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN)
        mvplatform::SetKeyboardKeyState(static_cast<int>(msg.wParam), true);
    else if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP)
        mvplatform::SetKeyboardKeyState(static_cast<int>(msg.wParam), false);
    else if (msg.message == WM_MOUSEMOVE) {
        // A move over another window means the tracked one was left. Tracking is dropped before
        // the post, so one request yields one WM_MOUSELEAVE.
        if (state.mouseTracked && state.mouseTracked != msg.hwnd && (state.mouseTrackFlags & TME_LEAVE)) {
            const HWND left = state.mouseTracked;
            state.mouseTracked = nullptr;
            PostMessage(left, WM_MOUSELEAVE, 0, 0);
        }
        state.lastMouseWindow = msg.hwnd;
    }
}

// A paint for an invalid visible window, parents before children, skipping those already painted.
bool NextPaint(MSG& msg, HWND hWnd, const std::set<HWND>* painted)
{
    State& state = GetState();
    // Handles are collected under the lock and examined after it, which keeps the window queries
    // below outside the mutex.
    std::vector<HWND> order;
    {
        std::lock_guard lock(state.mutex);
        for (const auto& [index, window] : state.windows)
            if (window->needsPaint)
                order.push_back(window->hwnd);
    }
    for (HWND candidate : order) {
        if (painted && painted->count(candidate))
            continue;
        if (!IsWindowVisible(candidate))
            continue;
        if (hWnd && candidate != hWnd && !IsChild(hWnd, candidate))
            continue;
        // The window stays marked as needing paint; it is offered again until its update area is
        // validated.
        msg = MSG{};
        msg.hwnd = candidate;
        msg.message = WM_PAINT;
        StampMessage(msg);
        return true;
    }
    return false;
}

// Picks the timer that has been due longest, the earlier-installed one on a tie.
bool NextTimer(MSG& msg, HWND hWnd, bool remove, const std::set<std::pair<HWND, UINT_PTR>>* fired)
{
    State& state = GetState();
    const ULONGLONG now = Clock::NowMs();
    Timer* best = nullptr;
    for (Timer& timer : state.timers) {
        if (timer.due > now)
            continue;
        if (fired && fired->count({timer.hwnd, timer.id}))
            continue;
        if (hWnd && timer.hwnd != hWnd && !IsChild(hWnd, timer.hwnd))
            continue;
        if (!best || timer.due < best->due)
            best = &timer;
    }
    if (!best)
        return false;
    msg = MSG{};
    msg.hwnd = best->hwnd;
    msg.message = WM_TIMER;
    msg.wParam = best->id;
    msg.lParam = reinterpret_cast<LPARAM>(best->proc);
    StampMessage(msg);
    // The next tick counts from now, not from the missed time: a 100 ms timer due at 1000 and
    // taken at 1350 is next due at 1450, so late ticks merge into one.
    if (remove)
        best->due = now + best->elapse;
    return true;
}

bool NextHover(MSG& msg, bool remove)
{
    State& state = GetState();
    if (!state.mouseTracked || !(state.mouseTrackFlags & TME_HOVER) || Clock::NowMs() < state.hoverDue)
        return false;
    msg = MSG{};
    msg.hwnd = state.mouseTracked;
    msg.message = WM_MOUSEHOVER;
    POINT client = state.cursor;
    ScreenToClient(state.mouseTracked, &client);
    msg.lParam = MAKELPARAM(client.x, client.y);
    StampMessage(msg);
    // A hover is reported once per request. A mere peek leaves it pending.
    if (remove)
        state.mouseTrackFlags &= ~TME_HOVER;
    return true;
}

// What one PumpMessages call has already delivered. Without it a window that does not validate
// itself, or a timer whose handler outlasts its interval, would keep that call from ending.
struct PumpRound
{
    std::set<HWND> painted;
    std::set<std::pair<HWND, UINT_PTR>> fired;
};

// Taken before a look at the queue: a wait that sees it unchanged has missed nothing since.
std::uint64_t Wakes(State& state)
{
    std::lock_guard lock(state.mutex);
    return state.wakes;
}

std::function<void()>& BeforeWait()
{
    static std::function<void()> hook;
    return hook;
}

// Sleeps until something to look at arrives after `seen` was taken, or at most `longest`.
void SleepUntilWoken(State& state, std::uint64_t seen, std::chrono::milliseconds longest)
{
    const std::function<void()>& hook = BeforeWait();
    // Runs before the mutex is taken, so the hook may itself post a message.
    if (hook)
        hook();
    std::unique_lock lock(state.mutex);
    // Compares the counter, not the notification: if seen is 7 and a post made it 8 before the
    // wait began, the sleep ends at once, and a spurious wake-up does not end it.
    const auto woken = [&state, seen] { return state.wakes != seen; };
    if (hook)
        state.posted.wait(lock, woken);
    else
        state.posted.wait_for(lock, longest, woken);
}

// Finds the next message without waiting. Only PumpMessages passes a round; with null, paints and
// timers are offered as often as they are ready.
bool Peek(MSG& msg, HWND hWnd, UINT filterMin, UINT filterMax, UINT remove, PumpRound* round)
{
    // Messages other processes sent are handled before anything is taken, as Windows does.
    ServeIncomingSent();
    State& state = GetState();
    const bool take = (remove & PM_REMOVE) != 0;
    {
        std::unique_lock lock(state.mutex);
        for (auto it = state.queue.begin(); it != state.queue.end(); ++it) {
            if (!InFilter(*it, hWnd, filterMin, filterMax))
                continue;
            // Copied before the erase, which invalidates the iterator; the function returns
            // without using it again.
            msg = *it;
            if (take)
                state.queue.erase(it);
            // NoteInput may post a WM_MOUSELEAVE, and PostMessage locks this same mutex.
            lock.unlock();
            if (take)
                NoteInput(msg);
            return true;
        }
        // Quit is a flag looked at after the queue, so posted messages that match are delivered
        // first. The message range does not hold it back, but a request for one particular window
        // does.
        if (state.quitPosted && (!hWnd || hWnd == reinterpret_cast<HWND>(-1))) {
            msg = MSG{};
            msg.message = WM_QUIT;
            msg.wParam = static_cast<WPARAM>(state.quitCode);
            // A peek without removal leaves the quit pending.
            if (take)
                state.quitPosted = false;
            return true;
        }
    }
    const bool wantPaint =
        (filterMin == 0 && filterMax == 0) || (WM_PAINT >= filterMin && WM_PAINT <= filterMax);
    // Paints come after posted input, so several invalidations can gather into one WM_PAINT.
    if (wantPaint && NextPaint(msg, hWnd, round ? &round->painted : nullptr)) {
        if (round)
            round->painted.insert(msg.hwnd);
        return true;
    }
    const bool wantTimer =
        (filterMin == 0 && filterMax == 0) || (WM_TIMER >= filterMin && WM_TIMER <= filterMax);
    // The timer is rescheduled only when taken; after a mere peek it is still due.
    if (wantTimer && NextTimer(msg, hWnd, take, round ? &round->fired : nullptr)) {
        if (round)
            round->fired.insert({msg.hwnd, msg.wParam});
        return true;
    }
    const bool wantHover =
        (filterMin == 0 && filterMax == 0) || (WM_MOUSEHOVER >= filterMin && WM_MOUSEHOVER <= filterMax);
    return wantHover && NextHover(msg, take);
}

// Hooks get a pointer to the message itself, so their changes are what the caller sees.
void RunGetMessageHooks(MSG& msg, UINT remove)
{
    if (HasHooks(WH_GETMESSAGE))
        CallHooks(WH_GETMESSAGE, HC_ACTION, remove, reinterpret_cast<LPARAM>(&msg));
}

} // namespace

namespace mvplatform::user {

// Timers are not covered by the mutex, so this must run on the UI thread.
void ForgetTimers(HWND hWnd)
{
    auto& timers = GetState().timers;
    timers.erase(
        std::remove_if(timers.begin(), timers.end(), [hWnd](const Timer& t) { return t.hwnd == hWnd; }),
        timers.end());
}

void SetBeforeMessageWait(std::function<void()> hook)
{
    BeforeWait() = std::move(hook);
}

void WakeMessageWaiters()
{
    State& state = GetState();
    {
        // The change must happen under the mutex: a waiter between testing the counter and falling
        // asleep would otherwise miss it.
        std::lock_guard lock(state.mutex);
        ++state.wakes;
    }
    state.posted.notify_all();
}

void ForgetPosted(HWND hWnd)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.queue.erase(std::remove_if(state.queue.begin(), state.queue.end(),
                                     [hWnd](const MSG& m) { return m.hwnd == hWnd; }),
                      state.queue.end());
}

} // namespace mvplatform::user

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    State& state = GetState();
    if (hWnd == HWND_BROADCAST) {
        std::vector<HWND> top;
        {
            std::lock_guard lock(state.mutex);
            // The list is copied because the calls below lock the mutex again for each window.
            top = state.topLevel;
        }
        for (HWND window : top)
            PostMessage(window, message, wParam, lParam);
        return TRUE;
    }
    // A null handle is valid and queues a message for no window. An unknown handle may still
    // belong to another process, which is tried before failing.
    if (hWnd && !Find(hWnd)) {
        if (IsRemoteWindow(hWnd))
            return RemotePost(hWnd, message, wParam, lParam);
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    MSG msg;
    msg.hwnd = hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    StampMessage(msg);
    {
        std::lock_guard lock(state.mutex);
        state.queue.push_back(msg);
        // Goes with the push under one lock, so a waiter sees either both or neither.
        ++state.wakes;
    }
    state.posted.notify_all();
    return TRUE;
}

BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam)
{
    // There is a single queue, so the thread id plays no part and the message arrives with a null
    // window.
    return PostMessage(nullptr, message, wParam, lParam);
}

void PostQuitMessage(int exitCode)
{
    State& state = GetState();
    {
        std::lock_guard lock(state.mutex);
        // Sets a flag instead of queuing a message; a second call before it is taken just replaces
        // the exit code.
        state.quitPosted = true;
        state.quitCode = exitCode;
        ++state.wakes;
    }
    state.posted.notify_all();
}

UINT RegisterWindowMessage(LPCWSTR name)
{
    if (!name || !*name)
        return 0;
    State& state = GetState();
    const std::wstring key = Lower(name);
    auto found = state.registeredMessages.find(key);
    if (found != state.registeredMessages.end())
        return found->second;
    // The first name gets 0xC000, the next 0xC001. As the id comes from the map's size, removing
    // an entry would let an id be given out twice. Names differing only in case share one id.
    const UINT id = 0xC000u + static_cast<UINT>(state.registeredMessages.size());
    state.registeredMessages.emplace(key, id);
    return id;
}

BOOL PeekMessage(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax, UINT remove)
{
    if (!msg)
        return FALSE;
    if (!Peek(*msg, hWnd, filterMin, filterMax, remove, nullptr))
        return FALSE;
    RunGetMessageHooks(*msg, remove & PM_REMOVE);
    return TRUE;
}

// Returns 0 for WM_QUIT, -1 for a null msg and nonzero otherwise, so a caller testing only for
// nonzero would take -1 for a message.
BOOL GetMessage(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax)
{
    if (!msg)
        return -1;
    State& state = GetState();
    for (;;) {
        // Must come before Peek: taken after it, a message arriving in between would already be
        // counted and the sleep would miss it.
        const std::uint64_t seen = Wakes(state);
        if (Peek(*msg, hWnd, filterMin, filterMax, PM_REMOVE, nullptr))
            break;
        // Wake for a message another thread posts, or when the next timer is due on a real clock.
        auto wait = std::chrono::milliseconds(50);
        if (!Clock::IsManual()) {
            const ULONGLONG now = Clock::NowMs();
            // Shortens the 50 ms limit to the nearest future timer: one due in 12 ms gives a wait
            // of 12. Timers already due are skipped, since due - now is unsigned and would wrap.
            for (const Timer& timer : state.timers)
                if (timer.due > now)
                    wait = std::min(wait, std::chrono::milliseconds(timer.due - now));
        }
        SleepUntilWoken(state, seen, wait);
    }
    RunGetMessageHooks(*msg, PM_REMOVE);
    // Read after the hooks have run, so a hook that changes the message also decides whether the
    // loop ends.
    return msg->message != WM_QUIT;
}

BOOL WaitMessage()
{
    MSG msg;
    State& state = GetState();
    for (;;) {
        const std::uint64_t seen = Wakes(state);
        // Nothing is removed, so the message found is still there for the caller's next
        // GetMessage; the local copy is dropped.
        if (Peek(msg, nullptr, 0, 0, PM_NOREMOVE, nullptr))
            return TRUE;
        SleepUntilWoken(state, seen, std::chrono::milliseconds(50));
    }
}

// Posts a WM_CHAR for the keys listed here and ignores the rest. The character goes to the back of
// the queue, behind messages already posted.
BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || msg->message != WM_KEYDOWN)
        return FALSE;
    const int key = static_cast<int>(msg->wParam);
    wchar_t ch = 0;
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    // Letter key codes are the capitals, so B without Shift gives 'B' - 'A' + 'a' = 'b'. Shift has
    // no effect on the digits below.
    if (key >= 'A' && key <= 'Z')
        ch = static_cast<wchar_t>(shift ? key : key - 'A' + 'a');
    else if ((key >= '0' && key <= '9') || key == VK_SPACE || key == VK_RETURN || key == VK_BACK ||
             key == VK_TAB || key == VK_ESCAPE)
        ch = static_cast<wchar_t>(key);
    if (!ch)
        return FALSE;
    PostMessage(msg->hwnd, WM_CHAR, ch, msg->lParam);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg)
        return 0;
    // A timer with a procedure does not reach the window procedure, and it works without a window
    // as well.
    if (msg->message == WM_TIMER && msg->lParam) {
        // Only a live timer's procedure is called: a forged lParam is not a function to run.
        const auto& timers = GetState().timers;
        const auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        const bool live = std::any_of(timers.begin(), timers.end(), [&](const Timer& t) {
            return t.hwnd == msg->hwnd && t.id == msg->wParam && t.proc == proc;
        });
        if (live)
            proc(msg->hwnd, WM_TIMER, msg->wParam, static_cast<DWORD>(Clock::NowMs()));
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    // The window may have been destroyed after the message was taken from the queue.
    if (!IsWindow(msg->hwnd))
        return 0;
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// TRUE means the message has been dealt with here, dispatch included, so the caller must not
// dispatch it again.
BOOL IsDialogMessage(HWND dialog, LPMSG msg)
{
    if (!msg || !IsWindow(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)))
        return FALSE;
    // Return and Escape become the OK and Cancel commands whichever control has the focus. The
    // command is sent even if the dialog has no such button.
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
        const int id = msg->wParam == VK_RETURN ? IDOK : IDCANCEL;
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
        return TRUE;
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}

// ---- painting -----------------------------------------------------------------------------------------

BOOL InvalidateRect(HWND hWnd, LPCRECT rect, BOOL erase)
{
    Window* window = Find(hWnd);
    if (!window)
        return FALSE;
    RECT client;
    GetClientRect(hWnd, &client);
    RECT area = rect ? *rect : client;
    // Clips the request to the client area. What lies wholly outside leaves nothing to paint and
    // still counts as success.
    area.left = std::max(area.left, client.left);
    area.top = std::max(area.top, client.top);
    area.right = std::min(area.right, client.right);
    area.bottom = std::min(area.bottom, client.bottom);
    if (area.right <= area.left || area.bottom <= area.top)
        return TRUE;
    if (window->needsPaint) {
        // One bounding rectangle is kept, not a region: adding (50,50,60,60) to (0,0,10,10) gives
        // (0,0,60,60), gap included.
        window->update.left = std::min(window->update.left, area.left);
        window->update.top = std::min(window->update.top, area.top);
        window->update.right = std::max(window->update.right, area.right);
        window->update.bottom = std::max(window->update.bottom, area.bottom);
    } else {
        window->update = area;
    }
    window->needsPaint = true;
    // Once some call has asked for an erase, later ones without it do not withdraw the request.
    window->erasePending = window->erasePending || erase;
    return TRUE;
}

BOOL ValidateRect(HWND hWnd, LPCRECT rect)
{
    Window* window = Find(hWnd);
    if (!window)
        return FALSE;
    // All or nothing: a rectangle covering only part of the update area leaves that area whole.
    if (!rect || (rect->left <= window->update.left && rect->top <= window->update.top &&
                  rect->right >= window->update.right && rect->bottom >= window->update.bottom)) {
        window->needsPaint = false;
        window->erasePending = false;
        window->update = RECT{};
    }
    return TRUE;
}

BOOL UpdateWindow(HWND hWnd)
{
    Window* window = Find(hWnd);
    if (!window)
        return FALSE;
    // Sent directly, so the paint happens now, ahead of anything in the queue.
    if (window->needsPaint && IsWindowVisible(hWnd))
        SendMessage(hWnd, WM_PAINT, 0, 0);
    // The paint handler may have destroyed the window, so the old pointer cannot be used.
    window = Find(hWnd);
    if (!window)
        return TRUE;
    // A copy, as a child's paint handler may change the list being walked.
    const std::vector<HWND> children = window->children;
    for (HWND child : children)
        UpdateWindow(child);
    return TRUE;
}

BOOL RedrawWindow(HWND hWnd, LPCRECT rect, HRGN region, UINT flags)
{
    if (!hWnd)
        hWnd = GetDesktopWindow();
    Window* window = Find(hWnd);
    if (!window)
        return FALSE;
    if (flags & RDW_INVALIDATE)
        InvalidateRect(hWnd, rect, (flags & RDW_ERASE) != 0);
    if (flags & RDW_VALIDATE)
        ValidateRect(hWnd, rect);
    if (flags & RDW_ALLCHILDREN) {
        const std::vector<HWND> children = window->children;
        // Children are marked whole, and without RDW_UPDATENOW: the UpdateWindow below walks down
        // from this window, so the parent paints before its children.
        for (HWND child : children)
            RedrawWindow(child, nullptr, nullptr, flags & ~RDW_UPDATENOW);
    }
    if (flags & RDW_UPDATENOW)
        UpdateWindow(hWnd);
    return TRUE;
}

BOOL GetUpdateRect(HWND hWnd, LPRECT rect, BOOL erase)
{
    Window* window = Find(hWnd);
    if (!window)
        return FALSE;
    if (rect)
        *rect = window->needsPaint ? window->update : RECT{};
    // The answer does not depend on rect, so null will do for merely asking.
    return window->needsPaint;
}

// ---- timers -------------------------------------------------------------------------------------------

UINT_PTR SetTimer(HWND hWnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc)
{
    State& state = GetState();
    if (hWnd && !Find(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // An interval of 0 or 1 becomes 10 ms.
    elapseMs = std::clamp<UINT>(elapseMs, kTimerMinimum, 0x7FFFFFFFu);
    if (!hWnd) {
        // Without a window the caller's id counts only if such a timer already exists; otherwise a
        // new number is assigned. The caller must therefore keep the returned id for KillTimer.
        auto existing = std::find_if(state.timers.begin(), state.timers.end(),
                                     [id](const Timer& t) { return !t.hwnd && t.id == id; });
        if (id == 0 || existing == state.timers.end())
            id = state.nextThreadTimer++;
    } else if (id == 0) {
        id = 1;
    }
    // Setting an existing timer again changes its interval and procedure and restarts the
    // countdown instead of adding a second one.
    for (Timer& timer : state.timers) {
        if (timer.hwnd == hWnd && timer.id == id) {
            timer.elapse = elapseMs;
            timer.proc = proc;
            timer.due = Clock::NowMs() + elapseMs;
            return id;
        }
    }
    Timer timer;
    timer.hwnd = hWnd;
    timer.id = id;
    timer.elapse = elapseMs;
    timer.proc = proc;
    timer.due = Clock::NowMs() + elapseMs;
    state.timers.push_back(timer);
    return id;
}

BOOL KillTimer(HWND hWnd, UINT_PTR id)
{
    auto& timers = GetState().timers;
    auto found = std::find_if(timers.begin(), timers.end(),
                              [&](const Timer& t) { return t.hwnd == hWnd && t.id == id; });
    if (found == timers.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    timers.erase(found);
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // Timer messages are normally made on demand and not queued, so this removes those that were
    // posted explicitly and not yet taken.
    state.queue.erase(std::remove_if(state.queue.begin(), state.queue.end(),
                                     [&](const MSG& m) {
                                         return m.hwnd == hWnd && m.message == WM_TIMER && m.wParam == id;
                                     }),
                      state.queue.end());
    return TRUE;
}

// ---- input state --------------------------------------------------------------------------------------

SHORT GetKeyState(int virtualKey)
{
    // The key table has 256 entries; codes outside it read as up.
    if (virtualKey < 0 || virtualKey > 255)
        return 0;
    return GetState().keys[virtualKey];
}

SHORT GetAsyncKeyState(int virtualKey)
{
    // The same table answers, so this too reflects the messages taken so far.
    return GetKeyState(virtualKey);
}

BOOL GetCursorPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    *point = GetState().cursor;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    // Only the stored position changes; no WM_MOUSEMOVE is posted.
    mvplatform::SetCursorPosition(POINT{x, y});
    return TRUE;
}

HCURSOR LoadCursor(HINSTANCE instance, LPCWSTR name)
{
    if (!name || !IS_INTRESOURCE(name))
        return nullptr;
    // The handle is the resource id itself, with a bit above the 16-bit range when a module is
    // given: id 5 is 5 for the system and 0x10005 for a module. Nothing is allocated, so there is
    // nothing to free.
    return reinterpret_cast<HCURSOR>(reinterpret_cast<ULONG_PTR>(name) | (instance ? 0x10000u : 0u));
}

HICON LoadIcon(HINSTANCE instance, LPCWSTR name)
{
    return LoadCursor(instance, name);
}

HCURSOR SetCursor(HCURSOR cursor)
{
    State& state = GetState();
    const HCURSOR old = state.currentCursor;
    state.currentCursor = cursor;
    return old;
}

HCURSOR GetCursor()
{
    return GetState().currentCursor;
}

int ShowCursor(BOOL show)
{
    State& state = GetState();
    // Calls nest: two hides need two shows. The new count is returned.
    state.cursorCount += show ? 1 : -1;
    return state.cursorCount;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track)
{
    if (!track || track->cbSize != sizeof(TRACKMOUSEEVENT))
        return FALSE;
    State& state = GetState();
    if (track->dwFlags & TME_CANCEL) {
        // A cancel from a window that is not the tracked one changes nothing but still succeeds.
        if (state.mouseTracked == track->hwndTrack) {
            state.mouseTrackFlags &= ~track->dwFlags;
            // Tracking ends once neither kind of request is left; cancelling only the hover keeps
            // the leave.
            if (!(state.mouseTrackFlags & (TME_HOVER | TME_LEAVE)))
                state.mouseTracked = nullptr;
        }
        return TRUE;
    }
    if (!IsWindow(track->hwndTrack))
        return FALSE;
    // The pointer was last seen over another window, so the leave is reported right away and no
    // tracking begins.
    if (state.lastMouseWindow && state.lastMouseWindow != track->hwndTrack && (track->dwFlags & TME_LEAVE)) {
        PostMessage(track->hwndTrack, WM_MOUSELEAVE, 0, 0);
        return TRUE;
    }
    // One request is kept for all windows, so this replaces any earlier one.
    state.mouseTracked = track->hwndTrack;
    state.mouseTrackFlags = track->dwFlags;
    const DWORD hover = track->dwHoverTime == HOVER_DEFAULT ? 400 : track->dwHoverTime;
    state.hoverDue = Clock::NowMs() + hover;
    return TRUE;
}

// ---- metrics and colours ------------------------------------------------------------------------------

int GetSystemMetrics(int index)
{
    // Fixed figures for a 1920 by 1080 screen, so layouts do not depend on the host's display; an
    // index not listed gives 0.
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
        return 1920;
    case SM_CYSCREEN:
        return 1080;
    case SM_CYFULLSCREEN:
        return 1080 - 19;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return 17;
    case SM_CYCAPTION:
        return 19;
    case SM_CYMENU:
        return 20;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    default:
        return 0;
    }
}

DWORD GetSysColor(int index)
{
    // Indexed by the COLOR_ constants, so the order matters: COLOR_HIGHLIGHT is 13 and picks
    // RGB(0, 120, 215). An index past the end gives 0, which is black.
    static const COLORREF colours[] = {
        RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219), RGB(240, 240, 240),
        RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),
        RGB(180, 180, 180), RGB(244, 247, 252), RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255),
        RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
        RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),       RGB(255, 255, 225),
        RGB(0, 0, 0),       RGB(0, 102, 204),
    };
    if (index < 0 || index >= static_cast<int>(sizeof(colours) / sizeof(colours[0])))
        return 0;
    return colours[index];
}

// ---- the pump -----------------------------------------------------------------------------------------

namespace mvplatform {

// Handles what is ready without sleeping and returns how many messages it took, swallowed ones
// included and the quit not.
int PumpMessages()
{
    State& state = GetState();
    PumpRound round;
    int count = 0;
    MSG msg;
    while (Peek(msg, nullptr, 0, 0, PM_REMOVE, &round)) {
        RunGetMessageHooks(msg, PM_REMOVE);
        if (msg.message == WM_QUIT) {
            // The quit is put back for the loop further out that must end on it. The break is
            // needed, as the next Peek would find it again.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        ++count;
        bool swallowed = false;
        // A copy, so that a filter may add or remove filters while it runs; one removed during
        // this pass can still be called for the current message.
        const auto filters = state.filters;
        for (const auto& [token, filter] : filters) {
            if (filter(msg)) {
                swallowed = true;
                break;
            }
        }
        if (swallowed)
            continue;
        if (state.preTranslate && state.preTranslate(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // Runs once per call, even if there was no message.
    if (state.idle)
        state.idle();
    return count;
}

// Pumps until the queue is empty, no visible window needs painting and no thread is running, or
// until the time is up. Pending timers do not count as work.
int PumpUntilIdle(std::chrono::milliseconds longest)
{
    State& state = GetState();
    // Uses the real clock and not Clock, so the limit still holds while Clock is set by hand. It
    // is tested between rounds, so one slow handler can overrun it.
    const auto deadline = std::chrono::steady_clock::now() + longest;
    int count = 0;
    for (;;) {
        const std::uint64_t seen = Wakes(state);
        count += PumpMessages();
        bool waiting = false;
        {
            std::lock_guard lock(state.mutex);
            waiting = !state.queue.empty();
        }
        MSG paint;
        // A round offers each window once, so one invalidated again after its paint shows up here.
        waiting = waiting || NextPaint(paint, nullptr, nullptr);
        if (!waiting && RunningThreadCount() == 0)
            return count;
        if (std::chrono::steady_clock::now() >= deadline)
            return count;
        // Here only running threads are awaited; a post from one of them ends the sleep before its
        // 10 ms.
        if (!waiting)
            SleepUntilWoken(state, seen, std::chrono::milliseconds(10));
    }
}

int AddMessageFilter(MessageFilter filter)
{
    State& state = GetState();
    const int token = state.nextFilter++;
    // Filters run in the order they were added, and the first that returns true stops the rest.
    state.filters.emplace_back(token, std::move(filter));
    return token;
}

void RemoveMessageFilter(int token)
{
    auto& filters = GetState().filters;
    // An unknown token removes nothing.
    filters.erase(
        std::remove_if(filters.begin(), filters.end(), [token](const auto& f) { return f.first == token; }),
        filters.end());
}

void SetPreTranslateHandler(MessageFilter handler)
{
    GetState().preTranslate = std::move(handler);
}
void SetIdleHandler(std::function<void()> handler)
{
    GetState().idle = std::move(handler);
}

bool TakeUpdateErase(HWND hWnd)
{
    Window* window = Find(hWnd);
    if (!window)
        return false;
    const bool erase = window->erasePending;
    // Reading clears the flag, so one request leads to one erase.
    window->erasePending = false;
    return erase;
}

void SetCursorPosition(POINT point)
{
    GetState().cursor = point;
}

void SetKeyboardKeyState(int virtualKey, bool down)
{
    if (virtualKey < 0 || virtualKey > 255)
        return;
    SHORT& key = GetState().keys[virtualKey];
    // The low bit flips only on the change from up to down, so auto-repeat does not toggle it.
    // From 0 a press gives 0x8001, release 1, the next press 0x8000 and release 0.
    if (down && !(key & static_cast<SHORT>(0x8000)))
        key = static_cast<SHORT>((key ^ 1) & 1);
    key = static_cast<SHORT>(down ? (key | static_cast<SHORT>(0x8000)) : (key & 1));
}

} // namespace mvplatform
