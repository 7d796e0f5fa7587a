#pragma once
// Kernel handles and synchronisation: critical sections, mutexes (named ones are seen by every
// process of the same user, through lock files under the home folder), events, waits.

#include "win32/OsTypes.h"

// Recursive; owned by one thread at a time.
struct CRITICAL_SECTION
{
    void* impl = nullptr;
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;
void InitializeCriticalSection(LPCRITICAL_SECTION section);
void EnterCriticalSection(LPCRITICAL_SECTION section);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);

#define SYNCHRONIZE 0x00100000u
#define MUTEX_ALL_ACCESS 0x001F0001u
#define MUTEX_MODIFY_STATE 0x00000001u
#define EVENT_ALL_ACCESS 0x001F0003u
#define EVENT_MODIFY_STATE 0x00000002u

#define WAIT_OBJECT_0 0x00000000u
#define WAIT_ABANDONED 0x00000080u
#define WAIT_TIMEOUT 258u
#define WAIT_FAILED 0xFFFFFFFFu

// Every kernel handle (file, mutex, event, process, thread, find, snapshot) is closed here.
BOOL CloseHandle(HANDLE handle);
// Mutexes, events, processes and threads.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);

// A named mutex that exists sets ERROR_ALREADY_EXISTS and returns a handle to it (initialOwner is
// then ignored). The name lives while any process holds a handle to it.
HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES attributes, BOOL initialOwner, LPCWSTR name);
// NULL with ERROR_FILE_NOT_FOUND when no process holds a mutex of that name.
HANDLE OpenMutexW(DWORD access, BOOL inheritHandle, LPCWSTR name);
BOOL ReleaseMutex(HANDLE mutex);
inline constexpr auto& CreateMutex = CreateMutexW;
inline constexpr auto& OpenMutex = OpenMutexW;

// Events of this process (a name is shared by the handles of this process).
HANDLE CreateEventW(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCWSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
inline constexpr auto& CreateEvent = CreateEventW;

LONG InterlockedIncrement(LONG volatile* value);
LONG InterlockedDecrement(LONG volatile* value);
LONG InterlockedExchange(LONG volatile* target, LONG value);
