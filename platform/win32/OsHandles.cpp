/*
 * Maps numeric handle values to shared kernel objects in one mutex-guarded table. AddHandle issues
 * a value, FindHandle hands out a shared reference, and RemoveHandle drops the table's own.
 */
#include "win32/OsHandles.h"

#include "win32/Error.h"
#include "win32/Sync.h"

#include <map>
#include <mutex>

namespace mvplatform {

namespace {

struct HandleTable
{
    std::mutex mutex;
    std::map<ULONG_PTR, std::shared_ptr<KernelObject>> objects;
    ULONG_PTR next = 0x1000;
};

HandleTable& Table()
{
    static auto* table = new HandleTable; // lives until exit so handles closed from atexit code still work
    return *table;
}

} // namespace

// The default for objects that cannot be waited on; waitable types override it.
DWORD KernelObject::Wait(DWORD)
{
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
}

HANDLE AddHandle(std::shared_ptr<KernelObject> object)
{
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    const ULONG_PTR value = table.next;
    // Values run 0x1000, 0x1004, 0x1008 and are never handed back, even after removal.
    table.next += 4;
    table.objects.emplace(value, std::move(object));
    return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<KernelObject> FindHandle(HANDLE handle)
{
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    const auto found = table.objects.find(reinterpret_cast<ULONG_PTR>(handle));
    // The copy is made under the lock, so the object outlives a RemoveHandle on another thread for
    // as long as the caller keeps it.
    return found == table.objects.end() ? nullptr : found->second;
}

// Returns false for an unknown value, so closing a handle twice fails the second time.
bool RemoveHandle(HANDLE handle)
{
    std::shared_ptr<KernelObject> object;
    HandleTable& table = Table();
    {
        std::lock_guard lock(table.mutex);
        const auto found = table.objects.find(reinterpret_cast<ULONG_PTR>(handle));
        if (found == table.objects.end())
            return false;
        object = std::move(found->second);
        table.objects.erase(found);
    }
    // The object's destructor runs here, outside the table's lock: it may close other handles.
    return true;
}

} // namespace mvplatform
