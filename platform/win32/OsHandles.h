#pragma once
// The table behind kernel HANDLE values. Handle values are never reused, so a closed handle
// stays invalid (ERROR_INVALID_HANDLE) instead of reaching another object.

#include "base/WinTypes.h"

#include <memory>

namespace mvplatform {

class KernelObject
{
public:
    virtual ~KernelObject() = default;
    // WAIT_OBJECT_0 when signalled (taking ownership where the object has one), WAIT_TIMEOUT, or
    // WAIT_FAILED with the last error set for objects that cannot be waited on.
    virtual DWORD Wait(DWORD milliseconds);
};

HANDLE AddHandle(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> FindHandle(HANDLE handle);
// Removes the handle; the object lives on while other handles or waiters hold it.
bool RemoveHandle(HANDLE handle);

template <class T> std::shared_ptr<T> FindHandleAs(HANDLE handle)
{
    return std::dynamic_pointer_cast<T>(FindHandle(handle));
}

} // namespace mvplatform
