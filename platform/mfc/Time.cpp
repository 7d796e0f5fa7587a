// CTime over the C library's local time.

#include "mfc/Time.h"

#include <ctime>

namespace {

// Converts between seconds since 1970 and local calendar fields through the C library. The field
// constructor goes through mktime, while the getters and Format break the stored seconds down
// again with Local, so their results depend on the time zone in force.
std::tm Local(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

} // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm parts{};
    // tm counts years from 1900 and months from 0, so 2024 and 3 become 124 and 2.
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // -1 lets mktime work out whether daylight saving applies.
    parts.tm_isdst = -1;
    m_time = static_cast<std::int64_t>(std::mktime(&parts));
}

CTime CTime::GetCurrentTime()
{
    return CTime(static_cast<std::int64_t>(std::time(nullptr)));
}
int CTime::GetYear() const
{
    return Local(m_time).tm_year + 1900;
}
int CTime::GetMonth() const
{
    return Local(m_time).tm_mon + 1;
}
int CTime::GetDay() const
{
    return Local(m_time).tm_mday;
}
int CTime::GetHour() const
{
    return Local(m_time).tm_hour;
}
int CTime::GetMinute() const
{
    return Local(m_time).tm_min;
}
int CTime::GetSecond() const
{
    return Local(m_time).tm_sec;
}
int CTime::GetDayOfWeek() const
{
    // Sunday is 1 and Saturday is 7.
    return Local(m_time).tm_wday + 1;
}

CString CTime::Format(LPCTSTR format) const
{
    const std::tm parts = Local(m_time);
    wchar_t buffer[256];
    // Text that does not fit in 256 characters with its terminator gives length 0.
    const size_t length = std::wcsftime(buffer, 256, format ? format : L"", &parts);
    return CString(buffer, static_cast<int>(length));
}
