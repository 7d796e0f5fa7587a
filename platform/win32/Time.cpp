#include "win32/Time.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>

namespace mvplatform {

namespace {

// 100-ns intervals between 1601-01-01 and 1970-01-01.
constexpr std::int64_t kUnixEpochInFileTime = 116444736000000000LL;

struct ClockState
{
    std::mutex mutex;
    bool manual = false;
    // Manual reading; in real mode, the offset added to the steady clock.
    ULONGLONG manualMs = 0;
    std::int64_t realOffsetMs = 0;
};

ClockState& State()
{
    static ClockState state;
    return state;
}

std::int64_t SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

ULONGLONG Clock::NowMs()
{
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.manual)
        return state.manualMs;
    return static_cast<ULONGLONG>(SteadyMs() + state.realOffsetMs);
}

void Clock::SetManual(bool manual)
{
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (manual == state.manual)
        return;
    if (manual)
        state.manualMs = static_cast<ULONGLONG>(SteadyMs() + state.realOffsetMs);
    else
        state.realOffsetMs = static_cast<std::int64_t>(state.manualMs) - SteadyMs();
    state.manual = manual;
}

bool Clock::IsManual()
{
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    return state.manual;
}

void Clock::Advance(ULONGLONG milliseconds)
{
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.manual)
        state.manualMs += milliseconds;
    else
        state.realOffsetMs += static_cast<std::int64_t>(milliseconds);
}

FILETIME FileTimeFromUnix(std::int64_t seconds, long nanoseconds)
{
    const std::int64_t ticks = seconds * 10000000LL + nanoseconds / 100 + kUnixEpochInFileTime;
    FILETIME time;
    time.dwLowDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(ticks) & 0xFFFFFFFFu);
    time.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(ticks) >> 32);
    return time;
}

std::int64_t UnixSecondsFromFileTime(const FILETIME& time)
{
    const auto ticks = static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                                 time.dwLowDateTime);
    return (ticks - kUnixEpochInFileTime) / 10000000LL;
}

} // namespace mvplatform

namespace {

std::int64_t Ticks(const FILETIME& time)
{
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

FILETIME FromTicks(std::int64_t ticks)
{
    FILETIME time;
    time.dwLowDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(ticks) & 0xFFFFFFFFu);
    time.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(ticks) >> 32);
    return time;
}

SYSTEMTIME FromTm(const std::tm& tm, long milliseconds)
{
    SYSTEMTIME time;
    time.wYear = static_cast<WORD>(tm.tm_year + 1900);
    time.wMonth = static_cast<WORD>(tm.tm_mon + 1);
    time.wDayOfWeek = static_cast<WORD>(tm.tm_wday);
    time.wDay = static_cast<WORD>(tm.tm_mday);
    time.wHour = static_cast<WORD>(tm.tm_hour);
    time.wMinute = static_cast<WORD>(tm.tm_min);
    time.wSecond = static_cast<WORD>(tm.tm_sec);
    time.wMilliseconds = static_cast<WORD>(milliseconds);
    return time;
}

// Seconds east of UTC at the given moment.
long UtcOffsetAt(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    return local.tm_gmtoff;
}

} // namespace

DWORD GetTickCount()
{
    return static_cast<DWORD>(mvplatform::Clock::NowMs());
}

ULONGLONG GetTickCount64()
{
    return mvplatform::Clock::NowMs();
}

void Sleep(DWORD milliseconds)
{
    if (mvplatform::Clock::IsManual()) {
        mvplatform::Clock::Advance(milliseconds);
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void GetLocalTime(SYSTEMTIME* time)
{
    if (!time)
        return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm tm{};
    localtime_r(&now.tv_sec, &tm);
    *time = FromTm(tm, now.tv_nsec / 1000000);
}

void GetSystemTime(SYSTEMTIME* time)
{
    if (!time)
        return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm tm{};
    gmtime_r(&now.tv_sec, &tm);
    *time = FromTm(tm, now.tv_nsec / 1000000);
}

void GetSystemTimeAsFileTime(FILETIME* time)
{
    if (!time)
        return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    *time = mvplatform::FileTimeFromUnix(now.tv_sec, now.tv_nsec);
}

BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime)
{
    if (!fileTime || !systemTime || Ticks(*fileTime) < 0)
        return FALSE;
    const std::int64_t ticks = Ticks(*fileTime) - 116444736000000000LL;
    std::int64_t seconds = ticks / 10000000LL;
    std::int64_t rest = ticks % 10000000LL;
    if (rest < 0) {
        rest += 10000000LL;
        --seconds;
    }
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (!gmtime_r(&when, &tm))
        return FALSE;
    *systemTime = FromTm(tm, static_cast<long>(rest / 10000));
    return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime)
{
    if (!systemTime || !fileTime || systemTime->wMonth < 1 || systemTime->wMonth > 12 ||
        systemTime->wDay < 1 || systemTime->wDay > 31 || systemTime->wHour > 23 || systemTime->wMinute > 59 ||
        systemTime->wSecond > 59 || systemTime->wMilliseconds > 999 || systemTime->wYear < 1601)
        return FALSE;
    std::tm tm{};
    tm.tm_year = systemTime->wYear - 1900;
    tm.tm_mon = systemTime->wMonth - 1;
    tm.tm_mday = systemTime->wDay;
    tm.tm_hour = systemTime->wHour;
    tm.tm_min = systemTime->wMinute;
    tm.tm_sec = systemTime->wSecond;
    const std::time_t seconds = timegm(&tm);
    // A day past the month's end (31 April) comes back normalised into the next month.
    if (tm.tm_mday != systemTime->wDay)
        return FALSE;
    *fileTime =
        mvplatform::FileTimeFromUnix(seconds, static_cast<long>(systemTime->wMilliseconds) * 1000000L);
    return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, FILETIME* localFileTime)
{
    if (!fileTime || !localFileTime)
        return FALSE;
    const std::time_t when = static_cast<std::time_t>(mvplatform::UnixSecondsFromFileTime(*fileTime));
    *localFileTime = FromTicks(Ticks(*fileTime) + static_cast<std::int64_t>(UtcOffsetAt(when)) * 10000000LL);
    return TRUE;
}

BOOL LocalFileTimeToFileTime(const FILETIME* localFileTime, FILETIME* fileTime)
{
    if (!localFileTime || !fileTime)
        return FALSE;
    const std::time_t when = static_cast<std::time_t>(mvplatform::UnixSecondsFromFileTime(*localFileTime));
    *fileTime = FromTicks(Ticks(*localFileTime) - static_cast<std::int64_t>(UtcOffsetAt(when)) * 10000000LL);
    return TRUE;
}

LONG CompareFileTime(const FILETIME* a, const FILETIME* b)
{
    const std::int64_t x = Ticks(*a);
    const std::int64_t y = Ticks(*b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

__time64_t _time64(__time64_t* result)
{
    const __time64_t now = static_cast<__time64_t>(std::time(nullptr));
    if (result)
        *result = now;
    return now;
}
