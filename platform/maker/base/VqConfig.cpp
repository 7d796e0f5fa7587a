/*
 * Reads and changes settings in an INI file, with typed getters and setters over plain text. The
 * getters and HasValue go through Read, where a value kept in m_pending hides the one in the file.
 * The typed setters turn their value into text and end in SetValue, which either keeps it or
 * writes it at once; WriteConfig later moves the kept values into the file. VqConfig holds one
 * shared instance and compares its path with the current system-data folder on each Instance call.
 */
#include "maker/base/VqConfig.h"

#include "maker/base/VQMemoryManager.h"
#include "maker/base/VqMfcFun.h"

#include <cerrno>
#include <climits>
#include <cwchar>

namespace VqFile {

CString CIniFile::GetValue(const CString& section, const CString& key, const CString& defaultValue) const
{
    CString value;
    return Read(section, key, value) ? value : defaultValue;
}

bool CIniFile::GetValueB(const CString& section, const CString& key, bool defaultValue) const
{
    CString value;
    if (!Read(section, key, value))
        return defaultValue;
    value.Trim();
    if (value.CompareNoCase(L"true") == 0 || value.CompareNoCase(L"yes") == 0 ||
        value.CompareNoCase(L"on") == 0)
        return true;
    if (value.CompareNoCase(L"false") == 0 || value.CompareNoCase(L"no") == 0 ||
        value.CompareNoCase(L"off") == 0)
        return false;
    wchar_t* end = nullptr;
    const long number = std::wcstol(value.GetString(), &end, 10);
    // An empty text also leaves end on the terminator, so it needs its own test to give the
    // default rather than false. "12" is true, "12 mm" gives the default.
    if (value.IsEmpty() || *end != L'\0')
        return defaultValue;
    return number != 0;
}

int CIniFile::GetValueI(const CString& section, const CString& key, int defaultValue) const
{
    CString value;
    if (!Read(section, key, value))
        return defaultValue;
    value.Trim();
    wchar_t* end = nullptr;
    // wcstol sets errno on overflow but does not clear it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const long number = std::wcstol(value.GetString(), &end, 10);
    // Only the start must be a number: "12abc" gives 12, "abc" the default. Where long is wider
    // than int, 3000000000 parses without ERANGE and the INT_MAX test turns it away.
    if (end == value.GetString() || errno == ERANGE || number < INT_MIN || number > INT_MAX)
        return defaultValue;
    return static_cast<int>(number);
}

double CIniFile::GetValueF(const CString& section, const CString& key, double defaultValue) const
{
    CString value;
    if (!Read(section, key, value))
        return defaultValue;
    value.Trim();
    wchar_t* end = nullptr;
    const double number = std::wcstod(value.GetString(), &end);
    return end == value.GetString() ? defaultValue : number;
}

namespace {

// std::wstring, not CString: a pair of CStrings would compare the text pointers.
std::pair<std::wstring, std::wstring> PendingKey(const CString& section, const CString& key)
{
    CString lowerSection = section;
    CString lowerKey = key;
    return {lowerSection.MakeLower().str(), lowerKey.MakeLower().str()};
}

} // namespace

BOOL CIniFile::Read(const CString& section, const CString& key, CString& value) const
{
    const auto kept = m_pending.find(PendingKey(section, key));
    if (kept != m_pending.end()) {
        value = kept->second.value;
        return TRUE;
    }
    return VqMfc::Fun::ReadIniFileInfo(section, key, value, m_path);
}

BOOL CIniFile::SetValue(const CString& section, const CString& key, const CString& value, BOOL writeThrough)
{
    if (section.IsEmpty() || key.IsEmpty())
        return FALSE;
    if (!writeThrough) {
        // Setting "Path" and then "PATH" leaves one entry, with the later spelling and value.
        m_pending[PendingKey(section, key)] = Pending{section, key, value};
        return TRUE;
    }
    // Drop the kept value first: Read would go on returning it ahead of the new one, and
    // WriteConfig would later write it over the new one.
    m_pending.erase(PendingKey(section, key));
    return VqMfc::Fun::WriteIniFileInfo(section, key, value, m_path);
}

BOOL CIniFile::SetValueB(const CString& section, const CString& key, bool value, BOOL writeThrough)
{
    return SetValue(section, key, value ? L"true" : L"false", writeThrough);
}

BOOL CIniFile::SetValueI(const CString& section, const CString& key, int value, BOOL writeThrough)
{
    return SetValue(section, key, FormatString(L"%d", value), writeThrough);
}

BOOL CIniFile::WriteConfig()
{
    BOOL ok = TRUE;
    for (auto kept = m_pending.begin(); kept != m_pending.end();) {
        if (VqMfc::Fun::WriteIniFileInfo(kept->second.section, kept->second.key, kept->second.value,
                                         m_path)) {
            kept = m_pending.erase(kept);
        } else {
            ok = FALSE;
            ++kept;
        }
    }
    return ok;
}

BOOL CIniFile::HasValue(const CString& section, const CString& key) const
{
    CString value;
    return Read(section, key, value);
}

} // namespace VqFile

namespace {
VqConfig* g_instance = nullptr;
}

VqConfig* VqConfig::Instance()
{
    if (!g_instance) {
        g_instance = new VqConfig;
        CVQMemoryManager::AddMemoryInfo(g_instance, __FILE__, __LINE__);
    }
    // Values kept for a later WriteConfig belong to the file they were set for.
    const CString path = GetConfigFilePath();
    if (path != g_instance->GetPath()) {
        // WriteConfig must run before SetPath, which clears the kept values, and while the
        // instance still has the old path.
        g_instance->WriteConfig();
        g_instance->SetPath(path);
    }
    return g_instance;
}

void VqConfig::Release()
{
    MvDelete(g_instance);
}

CString VqConfig::GetConfigFilePath()
{
    return VqMfc::Fun::GetSysDataPath() + L"\\sysdata\\VqConfig.ini";
}
