#pragma once
// The usage-analytics service. Every event is appended as one JSON line to "SensorsEvents.log" in the
// error-log folder: {"event": name, "properties": <the properties JSON, or its text when it is not JSON>,
// "time": "yyyy-mm-dd hh:mm:ss"}. Nothing is sent anywhere.

#include "base/String.h"

class CSensorsAnalyticsOpr
{
public:
    static CSensorsAnalyticsOpr* Instance();
    static void Release();

    // 1 when the event was recorded, 0 otherwise (an empty name records nothing).
    int DoCommand(const CString& eventName, const CString& propertiesJson);
    CString GetEventLogPath() const;
    int GetEventCount() const { return m_count; }

private:
    CSensorsAnalyticsOpr() = default;

    int m_count = 0;
};
