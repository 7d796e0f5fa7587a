#include "maker/base/VQMemoryManager.h"

#include "maker/log/VQError.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Record
{
    const char* file;
    int line;
    unsigned long long order;
};

// The live records, in an open-addressed table keyed by address: registering and unregistering cost no
// allocation and no more than a few probes, which counts where a reader of a large file makes and frees
// thousands of tracked objects. The addresses are probed in an array of their own, a quarter of the
// size of the records beside it, so the probes stay in the cache.
class LiveTable
{
public:
    LiveTable() : m_keys(kInitialSlots), m_records(kInitialSlots) {}

    // False (the earlier record kept) when the address is in the table already.
    bool Insert(const void* ptr, const Record& record)
    {
        if ((m_size + 1) * 4 > m_keys.size() * 3)
            Grow();
        std::size_t at = Home(ptr);
        while (m_keys[at]) {
            if (m_keys[at] == ptr)
                return false;
            at = Next(at);
        }
        m_keys[at] = ptr;
        m_records[at] = record;
        ++m_size;
        return true;
    }

    bool Erase(const void* ptr)
    {
        std::size_t hole = 0;
        if (!Find(ptr, hole))
            return false;
        // The records after the hole move back into it unless that would put one before its home slot,
        // so every record stays reachable from its home without markers for removed ones.
        for (std::size_t at = Next(hole); m_keys[at]; at = Next(at)) {
            const std::size_t home = Home(m_keys[at]);
            const bool homeInGap = hole <= at ? (home > hole && home <= at) : (home > hole || home <= at);
            if (homeInGap)
                continue;
            m_keys[hole] = m_keys[at];
            m_records[hole] = m_records[at];
            hole = at;
        }
        m_keys[hole] = nullptr;
        --m_size;
        return true;
    }

    bool Contains(const void* ptr) const
    {
        std::size_t at = 0;
        return Find(ptr, at);
    }
    std::size_t Size() const { return m_size; }

    std::vector<std::pair<const void*, Record>> Records() const
    {
        std::vector<std::pair<const void*, Record>> records;
        records.reserve(m_size);
        for (std::size_t at = 0; at < m_keys.size(); ++at)
            if (m_keys[at])
                records.emplace_back(m_keys[at], m_records[at]);
        return records;
    }

private:
    static constexpr std::size_t kInitialSlots = 1024;

    std::size_t Home(const void* ptr) const
    {
        // Each kilobyte of the address space starts at a scattered slot (Fibonacci hashing), and the
        // heap blocks within it (32 bytes apart at least) take the slots that follow: a run of objects
        // made one after another walks the table in order instead of missing the cache at each of
        // them, while a densely packed region fills no more than its own 32 slots.
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(ptr));
        const auto region = static_cast<std::size_t>(((bits >> 10) * 0x9E3779B97F4A7C15ull) >> 32);
        return (region + static_cast<std::size_t>((bits >> 5) & 31)) & (m_keys.size() - 1);
    }
    std::size_t Next(std::size_t at) const { return (at + 1) & (m_keys.size() - 1); }

    bool Find(const void* ptr, std::size_t& at) const
    {
        if (!ptr)
            return false;
        for (at = Home(ptr); m_keys[at]; at = Next(at))
            if (m_keys[at] == ptr)
                return true;
        return false;
    }

    void Grow()
    {
        std::vector<const void*> keys(m_keys.size() * 2);
        std::vector<Record> records(m_keys.size() * 2);
        keys.swap(m_keys);
        records.swap(m_records);
        m_size = 0;
        for (std::size_t at = 0; at < keys.size(); ++at)
            if (keys[at])
                Insert(keys[at], records[at]);
    }

    // A power of two of slots; a null address marks a free one.
    std::vector<const void*> m_keys;
    std::vector<Record> m_records;
    std::size_t m_size = 0;
};

struct Registry
{
    std::mutex mutex;
    LiveTable live;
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
    return registry.live.Insert(ptr, Record{file ? file : "", line, registry.next++});
}

bool CVQMemoryManager::RemoveMemoryInfo(const void* ptr)
{
    if (!ptr)
        return false;
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.live.Erase(ptr);
}

bool CVQMemoryManager::IsRegistered(const void* ptr)
{
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.live.Contains(ptr);
}

std::size_t CVQMemoryManager::GetLiveCount()
{
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.live.Size();
}

CString CVQMemoryManager::ReportLeaks()
{
    std::vector<std::pair<const void*, Record>> records;
    {
        Registry& registry = GetRegistry();
        std::lock_guard lock(registry.mutex);
        records = registry.live.Records();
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
