#pragma once
// The maker's memory tracker: every heap object of the system is registered with the source file and
// line that made it and unregistered before it is deleted, so what is still alive can be reported.
// MV_NEW / MvDelete do the registration next to new and delete, so no call site forgets it.

#include "base/String.h"

#include <cstddef>
#include <memory>
#include <utility>

class CVQMemoryManager
{
public:
    // False when the pointer is null or already registered (the earlier record is kept).
    static bool AddMemoryInfo(const void* ptr, const char* file, int line);
    // False when the pointer is null or was not registered.
    static bool RemoveMemoryInfo(const void* ptr);

    static bool IsRegistered(const void* ptr);
    static std::size_t GetLiveCount();
    // One line per live object, oldest first: "file(line): object". Empty when nothing is alive.
    static CString ReportLeaks();
    // Writes the report to the error log; returns the number of live objects reported.
    static std::size_t PrintLeaks();
};

template <typename T, typename... Args> T* MvNewAt(const char* file, int line, Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    CVQMemoryManager::AddMemoryInfo(object, file, line);
    return object;
}

template <typename T> T* MvNewArrayAt(const char* file, int line, std::size_t count)
{
    T* items = new T[count]();
    CVQMemoryManager::AddMemoryInfo(items, file, line);
    return items;
}

// Unregisters, deletes and nulls; a null pointer is left alone.
template <typename T> void MvDelete(T*& object)
{
    if (!object)
        return;
    CVQMemoryManager::RemoveMemoryInfo(object);
    delete object;
    object = nullptr;
}

template <typename T> void MvDeleteArray(T*& items)
{
    if (!items)
        return;
    CVQMemoryManager::RemoveMemoryInfo(items);
    delete[] items;
    items = nullptr;
}

// Owns a registered object: unregisters and deletes it when it goes.
struct MvDeleter
{
    template <typename T> void operator()(T* object) const { MvDelete(object); }
};
template <typename T> using MvUniquePtr = std::unique_ptr<T, MvDeleter>;

#define MV_NEW(Type, ...) MvNewAt<Type>(__FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__)
#define MV_NEW_ARRAY(Type, count) MvNewArrayAt<Type>(__FILE__, __LINE__, (count))
