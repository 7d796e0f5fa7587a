#pragma once
// CUpdateInterface: which project data versions this software opens, and the upgrade of an older one.
// Version texts are "major.minor"; the major number is the data version.

#include "base/String.h"

class CUpdateInterface
{
public:
    static constexpr int kMustUpgrade = 2;
    static constexpr int kCurrent = 3;
    static constexpr int kTooNew = -1;
    static constexpr int kUnreadable = -2;
    static constexpr int kTooOld = -3;

    static int GetCurProjectVersion();
    static CString GetProjectShowVersion();
    // 2 an older project this software upgrades, 3 the current version, anything else cannot be opened
    // (GetErrorMsg tells why). Remembers the main file for Update.
    static int CheckProjectVersion(const CString& versionText, const CString& mainFile, int mode);
    static CString GetErrorMsg(int code);
    // Upgrades the project database beside the main file last checked to the system template's tables
    // and the current version. 0 on success; a failure is told to the user.
    static int Update();
    static CString GetLastError();
};
