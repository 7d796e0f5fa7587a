#include "maker/base/VQMemoryManager.h"

#include "maker/log/VQError.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

struct Record
{
    const char* file;
    int line;
    unsigned long long order;
};

struct Registry
{
    std::mutex mutex;
    std::unordered_map<const void*, Record> live;
    unsigned long long next = 0;
};

Registry& GetRegistry()
{
    // Never destroyed: objects freed by other singletons' destructors at exit still unregister safely.
    static Registry* registry = new Registry;
    return *registry;
}

} // namespace

bool CVQMemoryManager::AddMemoryInfo(const void* ptr, const char* file, int line)
{
    if (!ptr)
        return false;
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.live.emplace(ptr, Record{file ? file : "", line, registry.next++}).second;
}

bool CVQMemoryManager::RemoveMemoryInfo(const void* ptr)
{
    if (!ptr)
        return false;
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.live.erase(ptr) == 1;
}

bool CVQMemoryManager::IsRegistered(const void* ptr)
{
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.live.count(ptr) == 1;
}

std::size_t CVQMemoryManager::GetLiveCount()
{
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.live.size();
}

CString CVQMemoryManager::ReportLeaks()
{
    std::vector<std::pair<const void*, Record>> records;
    {
        Registry& registry = GetRegistry();
        std::lock_guard lock(registry.mutex);
        records.assign(registry.live.begin(), registry.live.end());
    }
    std::sort(records.begin(), records.end(),
              [](const auto& a, const auto& b) { return a.second.order < b.second.order; });
    CString report;
    for (const auto& [ptr, record] : records)
        report.AppendFormat(L"%S(%d): %p\n", record.file, record.line, ptr);
    return report;
}

std::size_t CVQMemoryManager::PrintLeaks()
{
    const CString report = ReportLeaks();
    const std::size_t count = GetLiveCount();
    if (count > 0)
        VQERROR::PrintInfo(FormatString(L"%zu objects still alive:\n", count) + report, 10000);
    return count;
}
