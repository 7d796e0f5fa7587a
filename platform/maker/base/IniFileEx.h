#pragma once
// VqFile::CIniFileEx: the maker's INI reader for files with many values: the file is read once and its
// values are then looked up as VqMfc::Fun::ReadIniFileInfo finds them in the file as it was read.

#include "base/String.h"
#include "mfc/Arrays.h"
#include "win32/Profile.h"

namespace VqFile {

class CIniFileEx
{
public:
    // FALSE when the file exists but cannot be read; a missing file reads as empty.
    BOOL ReadFileNoCheck(const CString& path);
    BOOL IsExist() const { return m_snapshot.Exists() ? TRUE : FALSE; }
    // The section names in file order; returns their number.
    int GetSegName(CStringArray& names) const;
    // FALSE (and an empty value) for a missing section or key, or an empty name.
    BOOL GetKeyValue(const CString& section, const CString& key, CString& value) const;

private:
    mvplatform::ProfileSnapshot m_snapshot;
};

} // namespace VqFile
