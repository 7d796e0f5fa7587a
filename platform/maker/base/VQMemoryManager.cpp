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
// thousands of tracked objects.
class LiveTable
{
public:
    LiveTable() : m_slots(kInitialSlots) {}

    // False (the earlier record kept) when the address is in the table already.
    bool Insert(const void* ptr, const Record& record)
    {
        if ((m_size + 1) * 4 > m_slots.size() * 3)
            Grow();
        std::size_t at = Home(ptr);
        while (m_slots[at].ptr) {
            if (m_slots[at].ptr == ptr)
                return false;
            at = Next(at);
        }
        m_slots[at] = Slot{ptr, record};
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
        for (std::size_t at = Next(hole); m_slots[at].ptr; at = Next(at)) {
            const std::size_t home = Home(m_slots[at].ptr);
            const bool homeInGap = hole <= at ? (home > hole && home <= at) : (home > hole || home <= at);
            if (homeInGap)
                continue;
            m_slots[hole] = m_slots[at];
            hole = at;
        }
        m_slots[hole] = Slot{};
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
        for (const Slot& slot : m_slots)
            if (slot.ptr)
                records.emplace_back(slot.ptr, slot.record);
        return records;
    }

private:
    static constexpr std::size_t kInitialSlots = 1024;

    struct Slot
    {
        const void* ptr = nullptr;
        Record record{};
    };

    std::size_t Home(const void* ptr) const
    {
        // Fibonacci hashing spreads the low bits that heap addresses share.
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(ptr));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (m_slots.size() - 1);
    }
    std::size_t Next(std::size_t at) const { return (at + 1) & (m_slots.size() - 1); }

    bool Find(const void* ptr, std::size_t& at) const
    {
        if (!ptr)
            return false;
        for (at = Home(ptr); m_slots[at].ptr; at = Next(at))
            if (m_slots[at].ptr == ptr)
                return true;
        return false;
    }

    void Grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        m_size = 0;
        for (const Slot& slot : old)
            if (slot.ptr)
                Insert(slot.ptr, slot.record);
    }

    std::vector<Slot> m_slots; // a power of two of them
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
