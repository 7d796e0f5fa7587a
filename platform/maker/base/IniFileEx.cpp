#include "maker/base/IniFileEx.h"

namespace VqFile {

BOOL CIniFileEx::ReadFileNoCheck(const CString& path)
{
    return m_snapshot.Read(path.GetString()) ? TRUE : FALSE;
}

int CIniFileEx::GetSegName(CStringArray& names) const
{
    names.RemoveAll();
    for (const std::wstring& name : m_snapshot.SectionNames())
        names.Add(CString(name.c_str()));
    return static_cast<int>(names.GetSize());
}

BOOL CIniFileEx::GetKeyValue(const CString& section, const CString& key, CString& value) const
{
    value.Empty();
    std::wstring found;
    if (section.IsEmpty() || key.IsEmpty() ||
        !m_snapshot.GetValue(section.GetString(), key.GetString(), found))
        return FALSE;
    // The text up to a null, as a value read through a buffer is.
    value = CString(found.c_str());
    return TRUE;
}

} // namespace VqFile
