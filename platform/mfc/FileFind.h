#pragma once
// CFileFind: the files of a folder that match a wildcard, over FindFirstFile/FindNextFile.

#include "mfc/File.h"
#include "mfc/Object.h"
#include "base/String.h"

#include <memory>

struct WIN32_FIND_DATAW;

class CFileFind : public CObject
{
    DECLARE_DYNAMIC(CFileFind)
public:
    CFileFind();
    ~CFileFind() override;
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // "*.*" when no name is given. After a success call FindNextFile to reach the first file.
    virtual BOOL FindFile(LPCTSTR name = nullptr, DWORD unused = 0);
    // FALSE when the file it now stands on is the last one (that file is still readable).
    virtual BOOL FindNextFile();
    void Close();

    CString GetFileName() const;
    CString GetFilePath() const;
    CString GetFileTitle() const;
    CString GetRoot() const { return m_root; }
    ULONGLONG GetLength() const;
    BOOL GetLastWriteTime(CTime& time) const;
    BOOL IsDots() const;
    BOOL IsDirectory() const;
    BOOL IsReadOnly() const;
    BOOL IsHidden() const;
    BOOL IsArchived() const;
    BOOL MatchesMask(DWORD mask) const;

private:
    HANDLE m_find = INVALID_HANDLE_VALUE;
    std::unique_ptr<WIN32_FIND_DATAW> m_found;
    std::unique_ptr<WIN32_FIND_DATAW> m_next;
    bool m_hasNext = false;
    CString m_root;
};
