#pragma once
// CTime: a point in time to the second.

#include "base/String.h"

#include <cstdint>

// The class library's time: seconds since 1970, shown as local time.
class CTime
{
public:
    CTime() = default;
    explicit CTime(std::int64_t seconds) : m_time(seconds) {}
    CTime(int year, int month, int day, int hour, int minute, int second);
    static CTime GetCurrentTime();
    std::int64_t GetTime() const { return m_time; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;
    // strftime formats: "%Y-%m-%d %H:%M:%S".
    CString Format(LPCTSTR format) const;
    bool operator==(const CTime& other) const { return m_time == other.m_time; }
    bool operator!=(const CTime& other) const { return m_time != other.m_time; }
    bool operator<(const CTime& other) const { return m_time < other.m_time; }

private:
    std::int64_t m_time = 0;
};
