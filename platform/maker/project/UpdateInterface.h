#pragma once
// CUpdateInterface: which project data versions this software opens, and the upgrade of an older one.
// Version texts are "major.minor"; the major number is the data version.

#include "base/String.h"

class CUpdateInterface
{
public:
    CUpdateInterface() = default;
    CUpdateInterface(const CUpdateInterface&) = delete;
    CUpdateInterface& operator=(const CUpdateInterface&) = delete;
    virtual ~CUpdateInterface() = default;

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
    virtual int Update();
    // What the last upgrade has to tell the user once it is done; empty when nothing.
    static CString GetAfterMsg();
    static CString GetLastError();
};

// The upgrade library's shared state: what is being upgraded.
class CUpdate_Common
{
public:
    // Set by an upgrade that has something to tell afterwards; reset before each upgrade.
    static inline int m_iAfterInfo = 0;
    // Non-zero while the project being upgraded is a template.
    static inline int m_bTemplate = 0;
    // The database beside the main file last checked.
    static CString GetProjectVqdb();
};

// The upgrade itself.
class CUpdate_Manager
{
public:
    // Non-zero when the project database was brought to the template's tables and the current version.
    int Update();
    // Non-zero when the project database lacks a table or a column of the template, so that an upgrade
    // changes it; 0 when only its version is older.
    int CallIsXNeedUpdate();
};
