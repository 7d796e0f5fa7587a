#pragma once
// The maker's entity reactors: whether modifications are being collected, what was collected, and the
// reactor count that is reset when a project closes.

#include "base/String.h"

#include <vector>

class CVqReactorManage
{
public:
    // Start (true) or stop (false) collecting entity modifications; stopping drops what was collected.
    static void StartMdfReactorCtrl(bool start);
    static bool IsMdfReactorCollecting();
    // Records a modified entity while collecting; false (and nothing kept) otherwise.
    static bool AddModifiedEntity(const CString& handle);
    static std::vector<CString> GetModifiedEntities();

    static void AddReactorNumber();
    static int GetReactorNumber();
    static void ResetReactorNumber();
};
