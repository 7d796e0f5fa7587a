// CFileFind over FindFirstFile/FindNextFile, one entry ahead.

#include "mfc/FileFind.h"
#include "win32/Files.h"
#include "win32/Time.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFileFind, CObject)

CFileFind::CFileFind() = default;
CFileFind::~CFileFind()
{
    Close();
}

void CFileFind::Close()
{
    // Resetting the handle lets Close run again without a second FindClose, as happens when the
    // destructor follows an explicit call.
    if (m_find != INVALID_HANDLE_VALUE)
        FindClose(m_find);
    m_find = INVALID_HANDLE_VALUE;
    m_found.reset();
    m_next.reset();
    m_hasNext = false;
}

BOOL CFileFind::FindFile(LPCTSTR name, DWORD unused)
{
    Close();
    CString pattern = name && *name ? CString(name) : CString(L"*.*");
    const int slash = std::max(pattern.ReverseFind(L'\\'), pattern.ReverseFind(L'/'));
    // The entries found carry bare names, so the folder is kept for GetFilePath: "C:\data\*.txt"
    // gives "C:\data", and "*.txt" gives an empty root.
    m_root = slash >= 0 ? pattern.Left(slash) : CString();
    m_next = std::make_unique<WIN32_FIND_DATAW>();
    // The first entry goes to m_next, so the getters have nothing to report until FindNextFile
    // moves it to m_found.
    m_find = FindFirstFileW(pattern, m_next.get());
    if (m_find == INVALID_HANDLE_VALUE) {
        m_next.reset();
        return FALSE;
    }
    m_hasNext = true;
    return TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (!m_hasNext)
        return FALSE;
    // Steps onto the entry read ahead, then reads another to learn whether one follows. With files
    // a and b, the first call stands on a and returns TRUE, the second stands on b and returns
    // FALSE. A loop must therefore handle the entry before it tests the result.
    m_found = std::move(m_next);
    m_next = std::make_unique<WIN32_FIND_DATAW>();
    m_hasNext = FindNextFileW(m_find, m_next.get()) != FALSE;
    return m_hasNext;
}

CString CFileFind::GetFileName() const
{
    return m_found ? CString(m_found->cFileName) : CString();
}

CString CFileFind::GetFilePath() const
{
    if (!m_found)
        return CString();
    return m_root.IsEmpty() ? GetFileName() : m_root + L"\\" + GetFileName();
}

CString CFileFind::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    return dot > 0 ? name.Left(dot) : name;
}

ULONGLONG CFileFind::GetLength() const
{
    // The high half is widened before the shift; high 1 and low 0 give 4294967296.
    return m_found ? (static_cast<ULONGLONG>(m_found->nFileSizeHigh) << 32) | m_found->nFileSizeLow : 0;
}

BOOL CFileFind::GetLastWriteTime(CTime& time) const
{
    if (!m_found)
        return FALSE;
    time = CTime(mvplatform::UnixSecondsFromFileTime(m_found->ftLastWriteTime));
    return TRUE;
}

BOOL CFileFind::IsDots() const
{
    const CString name = GetFileName();
    return IsDirectory() && (name == L"." || name == L"..");
}

BOOL CFileFind::MatchesMask(DWORD mask) const
{
    // One matching bit of the mask is enough; with no current entry the answer is FALSE.
    return m_found && (m_found->dwFileAttributes & mask) != 0;
}
BOOL CFileFind::IsDirectory() const
{
    return MatchesMask(FILE_ATTRIBUTE_DIRECTORY);
}
BOOL CFileFind::IsReadOnly() const
{
    return MatchesMask(FILE_ATTRIBUTE_READONLY);
}
BOOL CFileFind::IsHidden() const
{
    return MatchesMask(FILE_ATTRIBUTE_HIDDEN);
}
BOOL CFileFind::IsArchived() const
{
    return MatchesMask(FILE_ATTRIBUTE_ARCHIVE);
}
