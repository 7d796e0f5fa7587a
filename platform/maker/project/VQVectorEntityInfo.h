#pragma once
// CVQVectorEntityInfo: the drawing information of a section drawing, read from its text form
// ("key=value" entries separated by ";", blanks around names and values ignored) and written back in
// the stored form, the entries in order as UTF-16LE bytes without blanks.

#include "base/String.h"
#include "base/WinTypes.h"

#include <utility>
#include <vector>

class CVQVectorEntityInfo
{
public:
    // FALSE (entries cleared) when an entry has no "=" or no name, or the text holds no entry.
    BOOL ReadFromDataSet(const CString& text);
    // A new buffer (MV_NEW_ARRAY; the caller frees it with MvDeleteArray) and its length in bytes; FALSE,
    // with no buffer, when there is nothing to write.
    BOOL WriteToBuffer(unsigned char*& buffer, int& length) const;

    const std::vector<std::pair<CString, CString>>& GetEntries() const { return m_entries; }

private:
    std::vector<std::pair<CString, CString>> m_entries;
};
