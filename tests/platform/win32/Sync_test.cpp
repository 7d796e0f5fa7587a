/*
 * Checks critical sections, mutexes, events and handle closing, first between threads and then
 * between processes. Zero timeouts probe a state without blocking, while atomics carry results out
 * of helper threads. In the process tests, Write and Receive, then Send and Read, form a handshake
 * that fixes which side acts next. A named object lasts as long as some process holds a handle to
 * it, so the order of the CloseHandle calls matters.
 */
#include "OsFixture.h"

#include "win32/Windows.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using mvtest::ChildProcess;
using mvtest::OsFixture;

class SyncTest : public OsFixture
{
};

TEST(CriticalSection, IsRecursiveAndExcludesOtherThreads)
{
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    EnterCriticalSection(&section);
    std::atomic<int> entered{-1};
    // Tried from a second thread because the owner would simply enter again. The initial -1 tells
    // a thread that did not store a result from one that was refused.
    std::thread other([&] { entered = TryEnterCriticalSection(&section); });
    other.join();
    EXPECT_EQ(entered, FALSE);
    // Two enters need two leaves; with one missing, the workers below would block forever.
    LeaveCriticalSection(&section);
    LeaveCriticalSection(&section);
    long counter = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) {
                EnterCriticalSection(&section);
                // A plain long, so the section alone prevents lost increments: 4 threads times
                // 10000 gives 40000.
                ++counter;
                LeaveCriticalSection(&section);
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(counter, 40000);
    DeleteCriticalSection(&section);
}

TEST_F(SyncTest, NamedMutexExistsWhileAHandleIsOpen)
{
    EXPECT_EQ(OpenMutexW(MUTEX_ALL_ACCESS, TRUE, L"Morvane.Test"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    HANDLE first = CreateMutexW(nullptr, FALSE, L"Morvane.Test");
    ASSERT_NE(first, nullptr);
    // Creation succeeds either way; the last error is what separates a new mutex from an existing
    // one, so it has to be read before another call changes it.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    HANDLE second = CreateMutexW(nullptr, FALSE, L"Morvane.Test");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    HANDLE opened = OpenMutexW(MUTEX_ALL_ACCESS, TRUE, L"Morvane.Test");
    EXPECT_NE(opened, nullptr);
    // Names are case-sensitive, as kernel object names are.
    EXPECT_EQ(OpenMutexW(MUTEX_ALL_ACCESS, TRUE, L"morvane.test"), nullptr);
    for (HANDLE handle : {first, second, opened})
        EXPECT_TRUE(CloseHandle(handle));
    // The name is gone once all three handles are closed, including the one from OpenMutexW.
    EXPECT_EQ(OpenMutexW(MUTEX_ALL_ACCESS, TRUE, L"Morvane.Test"), nullptr);
}

TEST_F(SyncTest, OwnershipIsRecursiveAndPerThread)
{
    HANDLE mutex = CreateMutexW(nullptr, TRUE, nullptr);
    ASSERT_NE(mutex, nullptr);
    // The mutex was created owned, so this wait raises the count to two. Two releases succeed
    // below and the third fails.
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0);
    // Both start at the opposite of the expected result, as WAIT_OBJECT_0 is 0, so a thread that
    // did nothing would not pass.
    std::atomic<DWORD> other{0};
    std::atomic<BOOL> released{TRUE};
    std::thread([&] {
        other = WaitForSingleObject(mutex, 0);
        released = ReleaseMutex(mutex);
    }).join();
    EXPECT_EQ(other, WAIT_TIMEOUT);
    EXPECT_EQ(released, FALSE);
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_FALSE(ReleaseMutex(mutex));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
    std::thread([&] {
        other = WaitForSingleObject(mutex, 0);
        // Released before the thread ends, so the mutex is not left abandoned.
        ReleaseMutex(mutex);
    }).join();
    EXPECT_EQ(other, WAIT_OBJECT_0);
    CloseHandle(mutex);
}

TEST_F(SyncTest, AnotherProcessFindsAndWaitsForTheMutex)
{
    ChildProcess child([](int toParent, int fromParent) {
        HANDLE mutex = CreateMutexW(nullptr, TRUE, L"Morvane.Single");
        if (!mutex || GetLastError() != ERROR_SUCCESS)
            return 1;
        ChildProcess::Write(toParent);
        ChildProcess::Read(fromParent);
        // Gives up ownership but keeps the handle, so the parent can take the mutex while both
        // processes have it open.
        ReleaseMutex(mutex);
        ChildProcess::Write(toParent);
        ChildProcess::Read(fromParent);
        CloseHandle(mutex);
        return 0;
    });
    ASSERT_TRUE(child.Receive());
    HANDLE mutex = OpenMutexW(MUTEX_ALL_ACCESS, TRUE, L"Morvane.Single");
    ASSERT_NE(mutex, nullptr);
    HANDLE created = CreateMutexW(nullptr, FALSE, L"Morvane.Single");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    CloseHandle(created);
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_TIMEOUT);
    child.Send();
    ASSERT_TRUE(child.Receive());
    // The infinite wait comes after the child's second message, which is sent once the mutex is
    // released.
    EXPECT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(ReleaseMutex(mutex));
    // Closed before the child is told to finish, so the child's handle is the last one and the
    // name must vanish with it.
    CloseHandle(mutex);
    child.Send();
    EXPECT_EQ(child.Wait(), 0);
    EXPECT_EQ(OpenMutexW(MUTEX_ALL_ACCESS, TRUE, L"Morvane.Single"), nullptr);
}

TEST_F(SyncTest, NameOfAKilledProcessIsGone)
{
    ChildProcess child([](int toParent, int) {
        if (!CreateMutexW(nullptr, FALSE, L"Morvane.Killed"))
            return 1;
        ChildProcess::Write(toParent);
        // The child does not return by itself, so its handle is never closed by CloseHandle and
        // the kill has to end the name.
        for (;;)
            ::pause();
    });
    ASSERT_TRUE(child.Receive());
    HANDLE seen = OpenMutexW(MUTEX_ALL_ACCESS, TRUE, L"Morvane.Killed");
    EXPECT_NE(seen, nullptr);
    // The parent's own handle has to go first, or it would keep the name alive after the kill.
    CloseHandle(seen);
    child.Kill();
    EXPECT_EQ(OpenMutexW(MUTEX_ALL_ACCESS, TRUE, L"Morvane.Killed"), nullptr);
    HANDLE fresh = CreateMutexW(nullptr, FALSE, L"Morvane.Killed");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    CloseHandle(fresh);
}

TEST(Event, ManualAndAutomaticReset)
{
    // The second argument selects manual reset and the third the initial state: this event starts
    // unset, the next one set.
    HANDLE manual = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE automatic = CreateEventW(nullptr, FALSE, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
    EXPECT_TRUE(SetEvent(manual));
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(ResetEvent(manual));
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
    // A successful wait consumes the automatic event, so the next one times out, while the manual
    // event stayed set through two waits.
    EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_TIMEOUT);
    std::thread setter([&] { SetEvent(automatic); });
    EXPECT_EQ(WaitForSingleObject(automatic, INFINITE), WAIT_OBJECT_0);
    setter.join();
    CloseHandle(manual);
    CloseHandle(automatic);
}

TEST(Handles, ClosedHandleIsInvalid)
{
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, L"Morvane.Named");
    HANDLE same = CreateEventW(nullptr, TRUE, FALSE, L"Morvane.Named");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    SetEvent(event);
    // Set through one handle and seen through the other: both refer to the same event.
    EXPECT_EQ(WaitForSingleObject(same, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(event));
    EXPECT_FALSE(CloseHandle(event));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
    // The handle is still open but names an event, so releasing it as a mutex must fail.
    EXPECT_FALSE(ReleaseMutex(same));
    EXPECT_TRUE(CloseHandle(same));
}

} // namespace
