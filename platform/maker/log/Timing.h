#pragma once
// A scoped timing record: on destruction, when enabled, one line "group label: N ms" goes to
// "VQTiming.log" in the error-log folder;
// with alsoToErrorLog the line goes to the error log as well.

#include "base/String.h"

#include <chrono>

class CTiming
{
public:
    CTiming(const CString& label, bool enabled, const CString& group, bool alsoToErrorLog);
    ~CTiming();
    CTiming(const CTiming&) = delete;
    CTiming& operator=(const CTiming&) = delete;

    long long ElapsedMs() const;

private:
    CString m_label;
    CString m_group;
    bool m_enabled;
    bool m_alsoToErrorLog;
    std::chrono::steady_clock::time_point m_start;
};
