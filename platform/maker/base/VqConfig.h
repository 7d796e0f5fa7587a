#pragma once
// VqConfig.ini in the "sysdata" folder of the system-data folder: the product's settings. A missing or
// unreadable file gives every key its default.

#include "base/String.h"
#include "base/WinTypes.h"

#include <map>
#include <string>
#include <utility>

namespace VqFile {

// One INI file read through the profile rules (sections and keys without regard to case; a present but
// empty value is a value, not the default).
class CIniFile
{
public:
    CIniFile() = default;
    explicit CIniFile(const CString& path) : m_path(path) {}
    virtual ~CIniFile() = default;

    // Values kept for WriteConfig are dropped: they belong to the previous file.
    void SetPath(const CString& path)
    {
        m_path = path;
        m_pending.clear();
    }
    const CString& GetPath() const { return m_path; }

    // The text of the key, or the default when the key is absent.
    CString GetValue(const CString& section, const CString& key,
                     const CString& defaultValue = CString()) const;
    // "true"/"yes"/"on" and non-zero numbers are true, "false"/"no"/"off" and 0 are false, in any letter
    // case; an absent key or any other text gives the default.
    bool GetValueB(const CString& section, const CString& key, bool defaultValue = false) const;
    // The leading integer of the text; an absent key or a text that is no number gives the default.
    int GetValueI(const CString& section, const CString& key, int defaultValue = 0) const;
    double GetValueF(const CString& section, const CString& key, double defaultValue = 0.0) const;

    // With writeThrough the file is written at once; otherwise the value is kept (and read back) until
    // WriteConfig.
    BOOL SetValue(const CString& section, const CString& key, const CString& value, BOOL writeThrough = TRUE);
    BOOL SetValueB(const CString& section, const CString& key, bool value, BOOL writeThrough = TRUE);
    BOOL SetValueI(const CString& section, const CString& key, int value, BOOL writeThrough = TRUE);
    // Writes the values kept by sets without writeThrough; FALSE when one could not be written (it stays
    // kept).
    BOOL WriteConfig();
    // Non-zero when the key is present (even empty).
    BOOL HasValue(const CString& section, const CString& key) const;

private:
    // Looks at the kept values first, then the file.
    BOOL Read(const CString& section, const CString& key, CString& value) const;

    CString m_path;
    struct Pending
    {
        CString section;
        CString key;
        CString value;
    };
    // By section and key in lower case, as the profile rules compare them; the names keep their case.
    std::map<std::pair<std::wstring, std::wstring>, Pending> m_pending;
};

} // namespace VqFile

// The settings file of the product. The path follows the
// system-data folder, so a host (or a test) that points the platform at another folder reads that one.
class VqConfig : public VqFile::CIniFile
{
public:
    static VqConfig* Instance();
    static void Release();
    static CString GetConfigFilePath();

private:
    VqConfig() = default;
};
