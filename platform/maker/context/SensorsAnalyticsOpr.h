#pragma once
// The usage-analytics service. Every event is appended as one JSON line to "SensorsEvents.log" in the
// error-log folder: {"event": name, "properties": <the properties JSON, or its text when it is not JSON>,
// "time": "yyyy-mm-dd hh:mm:ss"}. Nothing is sent anywhere. Events are written by a worker of their own,
// as the real service sends them, so that a command never waits for them.

#include "base/String.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

class CSensorsAnalyticsOpr
{
public:
    static CSensorsAnalyticsOpr* Instance();
    // Writes what is pending, then ends the worker.
    static void Release();

    // 1 when the event was taken, 0 otherwise (an empty name records nothing).
    int DoCommand(const CString& eventName, const CString& propertiesJson);
    // Returns once every event taken so far is in the file (or could not be written).
    void Flush();
    // Flush, where the service is running; starts none.
    static void FlushPending();
    CString GetEventLogPath() const;
    // Downloads an http or https address into the file: 1 when a complete 2xx answer replaced it, 0 with
    // the file as it was otherwise.
    static int DoDownloadFile(const CString& url, const CString& file);
    int GetEventCount() const { return m_count; }

    ~CSensorsAnalyticsOpr();

    // Around a fork: the worker is kept between batches while the process is copied.
    void HoldForFork();
    void ReleaseAfterFork();

private:
    struct Event
    {
        CString path;
        std::string name;
        std::string properties;
        std::string time;
    };

    CSensorsAnalyticsOpr();
    void WriteEvents();

    int m_count = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Event> m_pending;
    bool m_writing = false;
    bool m_stopping = false;
    bool m_flushWanted = false;
    std::thread m_worker;
};
