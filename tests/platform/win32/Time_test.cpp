/*
 * Exercises tick counts, sleeping and FILETIME conversion. Manual mode is static state of Clock,
 * so a test that switches it on has to switch it off again: the fixture does so in its constructor
 * and destructor, the plain clock test by hand. The date tests run a table of dates through
 * SystemTimeToFileTime and back, then cover impossible dates and the trip through local time.
 */
#include "support/CaseName.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

namespace {

class ManualClock : public ::testing::Test
{
protected:
    ManualClock() { mvplatform::Clock::SetManual(true); }
    ~ManualClock() override { mvplatform::Clock::SetManual(false); }
};

TEST_F(ManualClock, MovesOnlyWhenAdvanced)
{
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(GetTickCount64(), start);
    mvplatform::Clock::Advance(10 * 60 * 1000);
    EXPECT_EQ(GetTickCount64(), start + 600000);
    // GetTickCount is 32 bits wide and wraps after 2^32 ms, about 49.7 days, so the 64-bit sum is
    // cut to DWORD before the comparison.
    EXPECT_EQ(GetTickCount(), static_cast<DWORD>(start + 600000));
    Sleep(300); // a sleep on a manual clock is time passing, not waiting
    EXPECT_EQ(mvplatform::Clock::NowMs(), start + 600300);
}

TEST(Clock, RealClockResumesWhereTheManualOneStopped)
{
    mvplatform::Clock::SetManual(true);
    mvplatform::Clock::Advance(3600000);
    // Manual time is now an hour (3600000 ms) further on; going back to real time must not make
    // the clock run backwards.
    const ULONGLONG manual = mvplatform::Clock::NowMs();
    mvplatform::Clock::SetManual(false);
    EXPECT_FALSE(mvplatform::Clock::IsManual());
    EXPECT_GE(mvplatform::Clock::NowMs(), manual);
}

struct DateCase
{
    const char* name;
    SYSTEMTIME time;
    // The expected FILETIME value in units of 100 ns since 1 January 1601, so one millisecond
    // counts 10000.
    ULONGLONG ticks;
};

SYSTEMTIME Date(WORD year, WORD month, WORD day, WORD hour = 0, WORD minute = 0, WORD second = 0, WORD ms = 0)
{
    // wDayOfWeek stays unset, since SystemTimeToFileTime ignores it.
    SYSTEMTIME time;
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = second;
    time.wMilliseconds = ms;
    return time;
}

class FileTimeTest : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(FileTimeTest, ConvertsBothWays)
{
    FILETIME file;
    ASSERT_TRUE(SystemTimeToFileTime(&GetParam().time, &file));
    // FILETIME holds the 64-bit count as two 32-bit halves; the high one must be widened before
    // the shift.
    EXPECT_EQ((static_cast<ULONGLONG>(file.dwHighDateTime) << 32) | file.dwLowDateTime, GetParam().ticks);
    SYSTEMTIME back;
    ASSERT_TRUE(FileTimeToSystemTime(&file, &back));
    EXPECT_EQ(back.wYear, GetParam().time.wYear);
    EXPECT_EQ(back.wMonth, GetParam().time.wMonth);
    EXPECT_EQ(back.wDay, GetParam().time.wDay);
    EXPECT_EQ(back.wHour, GetParam().time.wHour);
    EXPECT_EQ(back.wSecond, GetParam().time.wSecond);
    EXPECT_EQ(back.wMilliseconds, GetParam().time.wMilliseconds);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, FileTimeTest,
    ::testing::Values(DateCase{"FirstDay", Date(1601, 1, 1), 0ULL},
                      DateCase{"UnixEpoch", Date(1970, 1, 1), 116444736000000000ULL},
                      DateCase{"OneMillisecond", Date(2000, 1, 1, 0, 0, 0, 1), 125911584000010000ULL},
                      DateCase{"LeapDay", Date(2024, 2, 29, 12, 34, 56, 789), 133536836967890000ULL}),
    mvtest::CaseName{});

TEST(FileTime, RejectsImpossibleDates)
{
    FILETIME file;
    // In turn: 29 February of a common year, month 13, 31 April and hour 24.
    for (const SYSTEMTIME& bad :
         {Date(2023, 2, 29), Date(2024, 13, 1), Date(2024, 4, 31), Date(2024, 1, 1, 24)}) {
        EXPECT_FALSE(SystemTimeToFileTime(&bad, &file));
    }
}

TEST(FileTime, LocalConversionRoundTrips)
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    FILETIME local;
    FILETIME back;
    ASSERT_TRUE(FileTimeToLocalFileTime(&now, &local));
    ASSERT_TRUE(LocalFileTimeToFileTime(&local, &back));
    EXPECT_EQ(CompareFileTime(&now, &back), 0);
    SYSTEMTIME today;
    GetLocalTime(&today);
    EXPECT_GE(today.wYear, 2024);
    EXPECT_GE(today.wMonth, 1);
    EXPECT_LE(today.wMonth, 12);
}

} // namespace
