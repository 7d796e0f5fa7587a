#include "maker/context/SensorsAnalyticsOpr.h"

#include "maker/base/MakerFiles.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqMfcFun.h"
#include "maker/log/ErrLog.h"
#include "maker/net/VQWinHTTP.h"
#include "win32/Windows.h"

#include <json/json.h>

#include <atomic>
#include <chrono>
#include <memory>

#include <pthread.h>

namespace {
CSensorsAnalyticsOpr* g_instance = nullptr;
constexpr std::chrono::milliseconds kGatherTime(50);

// A fork waits until the worker is between batches, so the child never inherits a lock it held.
void BeforeFork()
{
    if (g_instance)
        g_instance->HoldForFork();
}

void AfterFork()
{
    if (g_instance)
        g_instance->ReleaseAfterFork();
}
} // namespace

CSensorsAnalyticsOpr* CSensorsAnalyticsOpr::Instance()
{
    if (!g_instance) {
        g_instance = new CSensorsAnalyticsOpr;
        CVQMemoryManager::AddMemoryInfo(g_instance, __FILE__, __LINE__);
    }
    return g_instance;
}

void CSensorsAnalyticsOpr::Release()
{
    MvDelete(g_instance);
}

CSensorsAnalyticsOpr::CSensorsAnalyticsOpr() : m_worker([this] { WriteEvents(); })
{
    static const int registered = pthread_atfork(&BeforeFork, &AfterFork, &AfterFork);
    (void)registered;
}

void CSensorsAnalyticsOpr::HoldForFork()
{
    // The lock is kept past the return and given back by ReleaseAfterFork.
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_writing; });
    lock.release();
}

void CSensorsAnalyticsOpr::ReleaseAfterFork()
{
    m_mutex.unlock();
}

CSensorsAnalyticsOpr::~CSensorsAnalyticsOpr()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_worker.join();
}

CString CSensorsAnalyticsOpr::GetEventLogPath() const
{
    return VqCls::oth::CErrLog::Instance()->GetErrorLogDir() + L"\\SensorsEvents.log";
}

int CSensorsAnalyticsOpr::DoCommand(const CString& eventName, const CString& propertiesJson)
{
    if (eventName.IsEmpty())
        return 0;
    Event event{GetEventLogPath(), eventName.ToUtf8(), propertiesJson.ToUtf8(), maker::NowText(false).ToUtf8()};
    bool first = false;
    {
        std::lock_guard lock(m_mutex);
        first = m_pending.empty();
        m_pending.push_back(std::move(event));
    }
    if (first)
        m_changed.notify_all();
    ++m_count;
    return 1;
}

void CSensorsAnalyticsOpr::Flush()
{
    std::unique_lock lock(m_mutex);
    m_flushWanted = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_pending.empty() && !m_writing; });
    m_flushWanted = false;
}

void CSensorsAnalyticsOpr::FlushPending()
{
    if (g_instance)
        g_instance->Flush();
}

void CSensorsAnalyticsOpr::WriteEvents()
{
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
        // Events come a few per command: they are gathered for a moment and written together.
        m_changed.wait_for(lock, kGatherTime, [this] { return m_stopping || m_flushWanted; });
        if (m_pending.empty())
            return;
        std::deque<Event> batch;
        batch.swap(m_pending);
        m_writing = true;
        lock.unlock();
        // One append per log file for the whole batch. A batch written late never makes a folder whose
        // project has gone with it, only the log folder itself.
        CString path;
        std::string lines;
        for (const Event& event : batch) {
            if (event.path != path && !lines.empty()) {
                maker::AppendUtf8MakingOnlyItsFolder(path, lines);
                lines.clear();
            }
            path = event.path;
            Json::Value line(Json::objectValue);
            line["event"] = event.name;
            Json::Value parsed;
            std::string errors;
            const std::string& properties = event.properties;
            if (!properties.empty() &&
                reader->parse(properties.data(), properties.data() + properties.size(), &parsed, &errors))
                line["properties"] = parsed;
            else
                line["properties"] = properties;
            line["time"] = event.time;
            lines += Json::writeString(writer, line) + "\n";
        }
        if (!lines.empty())
            maker::AppendUtf8MakingOnlyItsFolder(path, lines);
        lock.lock();
        m_writing = false;
        m_changed.notify_all();
    }
}

int CSensorsAnalyticsOpr::DoDownloadFile(const CString& url, const CString& file)
{
    std::string bytes;
    if (file.IsEmpty() || !CVQWinHTTP::GetBytesFromHTTP(bytes, url, CString()))
        return 0;
    // The bytes go into a short name of their own beside the file, which only the whole download replaces.
    static std::atomic<unsigned> s_downloads{0};
    const CString part = VqMfc::Fun::SplitFileDir(file) +
                         FormatString(L"\\~dl%lu-%u.tmp", GetCurrentProcessId(), s_downloads.fetch_add(1));
    const HANDLE handle = CreateFileW(part, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return 0;
    DWORD written = 0;
    const bool whole = bytes.empty() || (WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                                         written == bytes.size());
    const bool closed = CloseHandle(handle) != FALSE;
    if (whole && closed && MoveFileExW(part, file, MOVEFILE_REPLACE_EXISTING))
        return 1;
    DeleteFileW(part);
    return 0;
}
