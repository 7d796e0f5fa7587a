#pragma once
// Time: the tick count and timers run on the platform clock, which tests can drive by hand.

#include "base/WinTypes.h"

#include <cstdint>

DWORD GetTickCount();
ULONGLONG GetTickCount64();
// On a manual clock Sleep advances the clock instead of waiting.
void Sleep(DWORD milliseconds);

void GetLocalTime(SYSTEMTIME* time);
void GetSystemTime(SYSTEMTIME* time);
void GetSystemTimeAsFileTime(FILETIME* time);
BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime);
BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime);
BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, FILETIME* localFileTime);
BOOL LocalFileTimeToFileTime(const FILETIME* localFileTime, FILETIME* fileTime);
LONG CompareFileTime(const FILETIME* a, const FILETIME* b);

using __time64_t = std::int64_t;
__time64_t _time64(__time64_t* result);

namespace mvplatform {

// Milliseconds on a monotonic clock. Real time by default; a manual clock only moves by Advance
// (and by Sleep), so a test can run ten minutes of timers in microseconds.
class Clock
{
public:
    static ULONGLONG NowMs();
    // Switching to manual keeps the current reading; switching back resumes real time from there.
    static void SetManual(bool manual);
    static bool IsManual();
    static void Advance(ULONGLONG milliseconds);
};

// FILETIME (100 ns since 1601-01-01 UTC) from and to seconds and nanoseconds since 1970.
FILETIME FileTimeFromUnix(std::int64_t seconds, long nanoseconds);
std::int64_t UnixSecondsFromFileTime(const FILETIME& time);

} // namespace mvplatform
