// Windows, messages and timers as the module relies on them.

#include "support/CaseName.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <chrono>

#include <string>
#include <vector>

namespace {

// One message as the recording procedure received it. The lParam is not kept, so checks have to
// tell senders apart by hwnd or wParam.
struct Seen
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
};

// One log serves every window of the recording procedure and lives as long as the process, so
// entries pile up across tests until someone clears it. SetUp does so, and tests clear it again
// after creating windows when creation messages would blur the check.
std::vector<Seen>& Log()
{
    static std::vector<Seen> log;
    return log;
}

// Logs before the default handling runs, so messages that DefWindowProc sends in turn appear after
// the one that caused them. The default result must be passed on: creation goes ahead only if
// WM_NCCREATE is answered with a nonzero value.
LRESULT RecordingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Log().push_back({hWnd, message, wParam});
    return DefWindowProc(hWnd, message, wParam, lParam);
}

// The class stays registered from one test to the next, so it is looked up first; registering the
// same name again would return 0 and trip the assertion.
void RegisterRecorder()
{
    WNDCLASS wc;
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = L"MvRecorder";
    WNDCLASS existing;
    if (!GetClassInfo(nullptr, wc.lpszClassName, &existing)) {
        ASSERT_NE(RegisterClass(&wc), 0);
    }
}

// Keeps log order and repeats, so one comparison checks both sequence and count. With a log of
// (A,1) (B,1) (A,2) (A,1), asking for kind 1 of window A gives {1, 1}.
std::vector<UINT> MessagesOf(HWND hWnd, std::initializer_list<UINT> kinds)
{
    std::vector<UINT> out;
    for (const Seen& seen : Log())
        if (seen.hwnd == hWnd && std::find(kinds.begin(), kinds.end(), seen.message) != kinds.end())
            out.push_back(seen.message);
    return out;
}

class WinUserTest : public ::testing::Test
{
protected:
    // The pump comes after the clock is switched to manual, so whatever is still queued is
    // dispatched before the test body starts and no timer depends on real time from then on.
    void SetUp() override
    {
        RegisterRecorder();
        Log().clear();
        mvplatform::Clock::SetManual(true);
        mvplatform::PumpMessages();
    }
    // Tests may destroy windows themselves, and children die with their parents, so each handle is
    // checked before it is destroyed. The queue is drained while the clock is still manual, and
    // real time comes back last.
    void TearDown() override
    {
        for (HWND hWnd : m_windows)
            if (IsWindow(hWnd))
                DestroyWindow(hWnd);
        mvplatform::PumpMessages();
        mvplatform::Clock::SetManual(false);
    }
    // The position 10, 20 is part of the contract: the geometry test computes screen coordinates
    // from it. A parent adds WS_CHILD, which makes the menu argument a control id; for a top-level
    // window the id must stay 0, because there the same argument is a menu handle.
    HWND Make(HWND parent = nullptr, DWORD style = WS_OVERLAPPED, LPCWSTR title = L"", int id = 0)
    {
        HWND hWnd =
            CreateWindowEx(0, L"MvRecorder", title, style | (parent ? WS_CHILD : 0u), 10, 20, 300, 200,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        m_windows.push_back(hWnd);
        return hWnd;
    }
    // Handles in creation order, some of them possibly dead by the time TearDown walks the list.
    std::vector<HWND> m_windows;
};

TEST_F(WinUserTest, CreationSendsItsMessagesInOrderAndTellsTheParent)
{
    HWND parent = Make();
    HWND child = Make(parent, WS_VISIBLE, L"", 77);
    ASSERT_TRUE(IsWindow(child));
    EXPECT_EQ(MessagesOf(parent, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}),
              (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));
    // WS_VISIBLE at creation is what brings the closing WM_SHOWWINDOW.
    EXPECT_EQ(MessagesOf(child, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}),
              (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}));
    // Exactly one notice, for the creation of the one child.
    EXPECT_EQ(MessagesOf(parent, {WM_PARENTNOTIFY}).size(), 1u);
    EXPECT_EQ(GetDlgCtrlID(child), 77);
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_EQ(GetDlgItem(parent, 77), child);
}

// Three levels are used so that the middle window shows the order on the way down as well as on
// the way back up.
TEST_F(WinUserTest, DestructionGoesParentFirstForDestroyAndChildrenFirstForNcDestroy)
{
    HWND parent = Make();
    HWND child = Make(parent);
    HWND grandchild = Make(child);
    Log().clear();
    ASSERT_TRUE(DestroyWindow(parent));
    std::vector<std::pair<HWND, UINT>> order;
    for (const Seen& seen : Log())
        if (seen.message == WM_DESTROY || seen.message == WM_NCDESTROY)
            order.emplace_back(seen.hwnd, seen.message);
    // WM_DESTROY walks down while all the windows still exist; WM_NCDESTROY walks back up, so the
    // parent's is the last message of all.
    const std::vector<std::pair<HWND, UINT>> expected = {
        {parent, WM_DESTROY},       {child, WM_DESTROY},   {grandchild, WM_DESTROY},
        {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY}, {parent, WM_NCDESTROY},
    };
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(grandchild));
    // A handle that has already been destroyed is refused with FALSE.
    EXPECT_FALSE(DestroyWindow(parent));
}

TEST_F(WinUserTest, OwnedPopupsAreDestroyedBeforeTheirOwner)
{
    HWND owner = Make();
    // Created directly because Make would add WS_CHILD. With WS_POPUP the same argument names an
    // owner, not a parent. The popup is not in m_windows, so its end depends on the owner's
    // destruction.
    HWND popup =
        CreateWindowEx(0, L"MvRecorder", L"", WS_POPUP, 0, 0, 10, 10, owner, nullptr, nullptr, nullptr);
    Log().clear();
    DestroyWindow(owner);
    ASSERT_GE(Log().size(), 2u);
    // The first logged message belongs to the popup, so the owner had received nothing when the
    // popup's destruction began.
    EXPECT_EQ(Log().front().hwnd, popup);
    EXPECT_FALSE(IsWindow(popup));
}

// The posted message sits between two sent ones, so its place in the log shows when it ran: 1, 3
// before the pump and 1, 3, 2 after it.
TEST_F(WinUserTest, SendMessageRunsAtOncePostMessageWaitsForThePump)
{
    HWND hWnd = Make();
    Log().clear();
    SendMessage(hWnd, WM_USER + 1, 1, 0);
    PostMessage(hWnd, WM_USER + 2, 2, 0);
    SendMessage(hWnd, WM_USER + 3, 3, 0);
    EXPECT_EQ(MessagesOf(hWnd, {WM_USER + 1, WM_USER + 2, WM_USER + 3}),
              (std::vector<UINT>{WM_USER + 1, WM_USER + 3}));
    // A lower bound, so that other messages waiting in the queue do not upset the check.
    EXPECT_GE(mvplatform::PumpMessages(), 1);
    EXPECT_EQ(MessagesOf(hWnd, {WM_USER + 1, WM_USER + 2, WM_USER + 3}),
              (std::vector<UINT>{WM_USER + 1, WM_USER + 3, WM_USER + 2}));
}

TEST_F(WinUserTest, APostedMessageForADestroyedWindowIsDropped)
{
    HWND hWnd = Make();
    // Queued while the window is alive, then overtaken by its destruction.
    PostMessage(hWnd, WM_USER + 5, 0, 0);
    DestroyWindow(hWnd);
    // Cleared after the destruction, so anything found later could only come from the pump.
    Log().clear();
    mvplatform::PumpMessages();
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(PostMessage(hWnd, WM_USER + 5, 0, 0));
}

// A worker that posts, waits until the window has served that message, and posts again: the second
// message comes only after the first was dispatched, so one pass over the queue cannot see it.
struct PostingWorker
{
    HWND hWnd;
    HANDLE served;
};

DWORD PostTwice(LPVOID parameter)
{
    const PostingWorker& worker = *static_cast<PostingWorker*>(parameter);
    PostMessage(worker.hWnd, WM_USER + 1, 0, 0);
    // Returns only once the window procedure has handled the first message, which needs the test's
    // thread to be pumping.
    WaitForSingleObject(worker.served, INFINITE);
    // Gives the pump time to find its queue empty while this thread is still running. That gap is
    // what tells pumping until idle from a single pass.
    Sleep(20);
    PostMessage(worker.hWnd, WM_USER + 2, 0, 0);
    return 0;
}

// Signals before it logs, yet the log order holds: the second message is dispatched by the same
// thread, which must first return from here. The event handle comes from the window's user data.
LRESULT CALLBACK SignallingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER + 1)
        SetEvent(reinterpret_cast<HANDLE>(GetWindowLongPtr(hWnd, GWLP_USERDATA)));
    return RecordingProc(hWnd, message, wParam, lParam);
}

TEST_F(WinUserTest, PumpingUntilIdleServesWhatARunningThreadStillPosts)
{
    HWND hWnd = Make();
    // Auto-reset and initially unsignalled, so the worker blocks until the window procedure sets
    // it.
    const HANDLE served = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    // The event has to be stored, and the procedure swapped, before the thread starts, since its
    // first post leads to SignallingProc reading the user data.
    SetWindowLongPtr(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(served));
    SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SignallingProc));
    // The thread works on this local through a pointer, so it has to stay in scope until the
    // thread has ended.
    PostingWorker worker{hWnd, served};
    const HANDLE thread = CreateThread(nullptr, 0, PostTwice, &worker, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    // The thirty seconds are an upper limit; the call is expected back as soon as the thread is
    // done and the queue is empty.
    mvplatform::PumpUntilIdle(std::chrono::seconds(30));
    EXPECT_EQ(MessagesOf(hWnd, {WM_USER + 1, WM_USER + 2}), (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
    EXPECT_EQ(mvplatform::RunningThreadCount(), 0);
    // A zero timeout does not wait, it only asks whether the thread has already ended.
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
    CloseHandle(thread);
    CloseHandle(served);
}

// A nested pump must not swallow the quit, or the loop around it would never end. The exit code
// passed to PostQuitMessage comes back in wParam.
TEST_F(WinUserTest, QuitIsLeftForTheOuterLoop)
{
    PostQuitMessage(3);
    mvplatform::PumpMessages();
    MSG msg;
    // PM_REMOVE also takes the quit off the queue, so it does not reach the next test.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
}

// Both advances are in milliseconds. Killing or destroying happens between them, and the second
// expectation counts only the ticks of the second advance.
struct TimerCase
{
    const char* name;
    ULONGLONG firstAdvance;
    ULONGLONG secondAdvance;
    bool kill;
    bool destroy;
    int expectedAfterFirst;
    int expectedAfterSecond;
};

class TimerTest : public WinUserTest, public ::testing::WithParamInterface<TimerCase>
{
};

TEST_P(TimerTest, FiresOnThePlatformClockOnly)
{
    const TimerCase& c = GetParam();
    HWND hWnd = Make();
    // The interval is 600000 ms. Without a timer procedure, each tick arrives as WM_TIMER in the
    // window's procedure and so in the log.
    ASSERT_EQ(SetTimer(hWnd, 1000, 10 * 60 * 1000, nullptr), 1000u);
    Log().clear();
    auto fired = [&] { return static_cast<int>(MessagesOf(hWnd, {WM_TIMER}).size()); };
    mvplatform::Clock::Advance(c.firstAdvance);
    mvplatform::PumpMessages();
    EXPECT_EQ(fired(), c.expectedAfterFirst) << c.name;
    if (c.kill) {
        EXPECT_TRUE(KillTimer(hWnd, 1000));
    }
    if (c.destroy)
        DestroyWindow(hWnd);
    // Restarts the count, which is why a timer that fires in both steps is expected as 1 and 1,
    // not 1 and 2.
    Log().clear();
    mvplatform::Clock::Advance(c.secondAdvance);
    mvplatform::PumpMessages();
    EXPECT_EQ(fired(), c.expectedAfterSecond) << c.name;
}

// The first case lands exactly on the due time: 599999 + 1 = 600000. The second passes three due
// times in one jump of 1800000 ms and still gets one tick, with none made up later. The last two
// reach 601000 ms, past the due time, and stay quiet because the timer or its window is gone.
INSTANTIATE_TEST_SUITE_P(
    TenMinutes, TimerTest,
    ::testing::Values(TimerCase{"not before ten minutes", 599999, 1, false, false, 0, 1},
                      TimerCase{"once per due time even after a long gap", 3 * 600000, 0, false, false, 1, 0},
                      TimerCase{"again after the next interval", 600000, 600000, false, false, 1, 1},
                      TimerCase{"killed timer stays quiet", 1000, 600000, true, false, 0, 0},
                      TimerCase{"dies with its window", 1000, 600000, false, true, 0, 0}),
    mvtest::CaseName{});

// A global, because a timer procedure has no parameter for the caller's own data. The test sets it
// to zero first, so it can be repeated in one process.
int g_procTicks = 0;
void CountTicks(HWND, UINT message, UINT_PTR, DWORD)
{
    if (message == WM_TIMER)
        ++g_procTicks;
}

// Without a window the requested id 1000 is ignored and a new one is handed out, so a caller has
// to keep the returned id to be able to kill the timer.
TEST_F(WinUserTest, ThreadTimersGetTheirOwnIdsAndCallTheirProcedure)
{
    g_procTicks = 0;
    const UINT_PTR id = SetTimer(nullptr, 1000, 100, CountTicks);
    EXPECT_NE(id, 0u);
    EXPECT_NE(id, 1000u);
    mvplatform::Clock::Advance(100);
    mvplatform::PumpMessages();
    EXPECT_EQ(g_procTicks, 1);
    EXPECT_TRUE(KillTimer(nullptr, id));
    // The first call removed the timer, so the same id is now unknown.
    EXPECT_FALSE(KillTimer(nullptr, id));
}

// The parent's corner is at 10, 20 and its client area starts right there, so a child moved to 5,
// 7 has its screen corner at 15, 27 and its right edge at 15 + 50 = 65.
TEST_F(WinUserTest, GeometryOfChildrenIsRelativeToTheParentsClientArea)
{
    HWND parent = Make();
    HWND child = Make(parent);
    MoveWindow(child, 5, 7, 50, 40, TRUE);
    RECT window;
    GetWindowRect(child, &window);
    EXPECT_EQ(window.left, 15);
    EXPECT_EQ(window.top, 27);
    EXPECT_EQ(window.right, 65);
    RECT client;
    GetClientRect(child, &client);
    EXPECT_EQ(client.right, 50);
    EXPECT_EQ(client.bottom, 40);
    // Both conversions change the point in place. From 1, 1 in the child it becomes 16, 28 on the
    // screen, and then 16 - 10 = 6 and 28 - 20 = 8 in the parent.
    POINT point{1, 1};
    ClientToScreen(child, &point);
    EXPECT_EQ(point.x, 16);
    ScreenToClient(parent, &point);
    EXPECT_EQ(point.x, 6);
    EXPECT_EQ(point.y, 8);
}

// The child carries WS_VISIBLE throughout; only the parent's state changes. ShowWindow returns
// whether the window was visible before the call, hence FALSE for showing and TRUE for hiding.
TEST_F(WinUserTest, VisibilityNeedsEveryAncestorShown)
{
    HWND parent = Make();
    HWND child = Make(parent, WS_VISIBLE);
    EXPECT_FALSE(IsWindowVisible(child));
    EXPECT_FALSE(ShowWindow(parent, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(child));
    EXPECT_TRUE(ShowWindow(parent, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(child));
}

// A null class matches any class. When both are given both must fit, so the right title under the
// class Edit finds nothing.
TEST_F(WinUserTest, FindWindowMatchesClassAndTitleWithoutRegardToCase)
{
    HWND hWnd = Make(nullptr, WS_OVERLAPPED, L"mac.log - 记事本");
    EXPECT_EQ(FindWindow(nullptr, L"mac.log - 记事本"), hWnd);
    EXPECT_EQ(FindWindow(L"mvrecorder", L"MAC.LOG - 记事本"), hWnd);
    EXPECT_EQ(FindWindow(L"Edit", L"mac.log - 记事本"), nullptr);
    EXPECT_EQ(FindWindow(nullptr, L"other"), nullptr);
    EXPECT_EQ(mvplatform::ProcessIdOfWindow(hWnd), GetCurrentProcessId());
}

TEST_F(WinUserTest, ClassesRegisterOnceAndAreFoundWithoutRegardToCase)
{
    WNDCLASS wc;
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = DefWindowProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A system colour passed as a brush is its index plus one, since index 0 would otherwise look
    // like no brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1));
    wc.lpszClassName = L"ZTitleTipTest";
    ASSERT_NE(RegisterClass(&wc), 0);
    // A second registration fails without touching the first. The error code is read straight
    // after it, before another call can replace it.
    EXPECT_EQ(RegisterClass(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    WNDCLASS found;
    ASSERT_TRUE(GetClassInfo(nullptr, L"ztitletiptest", &found));
    EXPECT_EQ(found.style, wc.style);
    EXPECT_EQ(found.hbrBackground, wc.hbrBackground);
    // Removes the class again, so the first registration also succeeds when the test is repeated
    // in one process.
    EXPECT_TRUE(UnregisterClass(L"ZTitleTipTest", nullptr));
    EXPECT_FALSE(GetClassInfo(nullptr, L"ZTitleTipTest", &found));
}

TEST_F(WinUserTest, InvalidWindowsGetOnePaintAndUpdateWindowPaintsAtOnce)
{
    HWND hWnd = Make(nullptr, WS_VISIBLE);
    // Uses up the paint owed for showing the new window, so the count below starts from a window
    // with nothing left to draw.
    mvplatform::PumpMessages();
    Log().clear();
    InvalidateRect(hWnd, nullptr, TRUE);
    UpdateWindow(hWnd);
    EXPECT_EQ(MessagesOf(hWnd, {WM_PAINT}).size(), 1u);
    // The default handling of WM_PAINT validated the window, so the pump finds no reason to paint
    // again and the count stays at 1.
    mvplatform::PumpMessages();
    EXPECT_EQ(MessagesOf(hWnd, {WM_PAINT}).size(), 1u);
}

TEST_F(WinUserTest, WindowDataAndTextRoundTrip)
{
    HWND hWnd = Make(nullptr, WS_OVERLAPPED, L"first");
    SetWindowLongPtr(hWnd, GWLP_USERDATA, 42);
    EXPECT_EQ(GetWindowLongPtr(hWnd, GWLP_USERDATA), 42);
    SetWindowText(hWnd, L"second");
    // Room for three characters and the terminator: "second" is cut to "sec" and 3 is returned,
    // while the length query still reports the full 6.
    wchar_t text[4];
    EXPECT_EQ(GetWindowText(hWnd, text, 4), 3);
    EXPECT_EQ(std::wstring(text), L"sec");
    EXPECT_EQ(GetWindowTextLength(hWnd), 6);
}

TEST_F(WinUserTest, ComboBoxKeepsItemsSelectionAndData)
{
    HWND parent = Make();
    HWND combo = CreateWindowEx(0, L"ComboBox", L"", WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, 0, 0, 80, 20,
                                parent, reinterpret_cast<HMENU>(259), nullptr, nullptr);
    ASSERT_TRUE(combo);
    // CBS_SORT decides the index: "b" goes to 0, "a" is put before it at 0, and "c" ends up at 2,
    // giving a, b, c.
    EXPECT_EQ(SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"b")), 0);
    EXPECT_EQ(SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"a")), 0);
    EXPECT_EQ(SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"c")), 2);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 1, 0), 1);
    wchar_t text[8];
    EXPECT_EQ(GetWindowText(combo, text, 8), 1);
    EXPECT_EQ(std::wstring(text), L"b");
    SendMessage(combo, CB_SETITEMDATA, 2, 99);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 2, 0), 99);
    // A start of -1 searches the whole list; "C" finds "c" because case is ignored.
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"C")),
              2);
    // Returns the number of items left. With "a" gone, the selected "b" moves from index 1 to 0
    // and the selection follows it.
    EXPECT_EQ(SendMessage(combo, CB_DELETESTRING, 0, 0), 2);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
    // An index past the end is an error and also clears the selection that was there.
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 5, 0), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR);
}

TEST_F(WinUserTest, AutoCheckBoxTogglesOnClickAndTellsTheParent)
{
    HWND parent = Make();
    HWND box = CreateWindowEx(0, L"Button", L"x", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 0, 20, 20,
                              parent, reinterpret_cast<HMENU>(243), nullptr, nullptr);
    Log().clear();
    SendMessage(box, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    ASSERT_EQ(MessagesOf(parent, {WM_COMMAND}).size(), 1u);
    // Works because the box has its own class and logs nothing here, so the parent's WM_COMMAND is
    // the last entry. The id is in the low word, the notification in the high word.
    EXPECT_EQ(Log().back().wParam, MAKEWPARAM(243, BN_CLICKED));
    // A disabled box ignores the click; otherwise this second one would have cleared the check.
    EnableWindow(box, FALSE);
    SendMessage(box, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), BST_CHECKED);
}

// Moving the focus has to report the loss by the old edit before the gain by the new one. Setting
// it to null makes the second edit report its loss too, which completes two pairs.
TEST_F(WinUserTest, AnEditTellsTheParentWhenItTakesAndLosesTheFocus)
{
    HWND parent = Make(nullptr, WS_OVERLAPPED | WS_VISIBLE);
    HWND first = CreateWindowEx(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, parent,
                                reinterpret_cast<HMENU>(301), nullptr, nullptr);
    HWND second = CreateWindowEx(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 0, 30, 50, 20, parent,
                                 reinterpret_cast<HMENU>(302), nullptr, nullptr);
    Log().clear();
    SetFocus(first);
    SetFocus(second);
    SetFocus(nullptr);
    std::vector<WPARAM> notices;
    for (const Seen& seen : Log())
        if (seen.hwnd == parent && seen.message == WM_COMMAND)
            notices.push_back(seen.wParam);
    EXPECT_EQ(notices, (std::vector<WPARAM>{MAKEWPARAM(301, EN_SETFOCUS), MAKEWPARAM(301, EN_KILLFOCUS),
                                            MAKEWPARAM(302, EN_SETFOCUS), MAKEWPARAM(302, EN_KILLFOCUS)}));
}

} // namespace
