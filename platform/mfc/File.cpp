// CFile over the platform's file handles.

#include "mfc/File.h"
#include "win32/Error.h"
#include "win32/Files.h"
#include "win32/Sync.h"
#include "win32/Time.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

DWORD ShareOf(UINT flags)
{
    switch (flags & 0x70u) {
    case CFile::shareExclusive:
        return 0;
    case CFile::shareDenyWrite:
        return FILE_SHARE_READ;
    case CFile::shareDenyRead:
        return FILE_SHARE_WRITE;
    case CFile::shareDenyNone:
        return FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    default:
        // The compatibility mode lets other readers and writers in, as on Windows.
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    }
}

CTime TimeOf(const FILETIME& time)
{
    return CTime(mvplatform::UnixSecondsFromFileTime(time));
}

} // namespace

CFile::CFile(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile()
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        Abort();
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        Abort();
    m_strFileName = fileName;
    DWORD access = GENERIC_READ;
    if ((openFlags & 3u) == modeWrite)
        access = GENERIC_WRITE;
    else if ((openFlags & 3u) == modeReadWrite)
        access = GENERIC_READ | GENERIC_WRITE;
    DWORD disposition = OPEN_EXISTING;
    if (openFlags & modeCreate)
        disposition = (openFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    const HANDLE file = CreateFileW(fileName, access, ShareOf(openFlags), nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const LONG osError = static_cast<LONG>(GetLastError());
        if (error) {
            error->m_cause = CFileException::OsErrorToException(osError);
            error->m_lOsError = osError;
            error->m_strFileName = fileName;
        }
        return FALSE;
    }
    m_hFile = file;
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (count == 0)
        return 0;
    DWORD read = 0;
    if (!ReadFile(m_hFile, buffer, count, &read, nullptr))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return read;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    DWORD written = 0;
    if (!WriteFile(m_hFile, buffer, count, &written, nullptr))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    if (written != count)
        AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER position;
    position.QuadPart = 0;
    const DWORD method = from == current ? FILE_CURRENT : from == end ? FILE_END : FILE_BEGIN;
    if (!SetFilePointerEx(m_hFile, distance, &position, method))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER size;
    size.QuadPart = 0;
    if (!GetFileSizeEx(m_hFile, &size))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return static_cast<ULONGLONG>(size.QuadPart);
}

void CFile::SetLength(ULONGLONG length)
{
    const ULONGLONG position = GetPosition();
    Seek(static_cast<LONGLONG>(length), begin);
    if (!SetEndOfFile(m_hFile))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    Seek(static_cast<LONGLONG>(std::min(position, length)), begin);
}

ULONGLONG CFile::GetPosition() const
{
    LARGE_INTEGER distance;
    distance.QuadPart = 0;
    LARGE_INTEGER position;
    position.QuadPart = 0;
    if (!SetFilePointerEx(m_hFile, distance, &position, FILE_CURRENT))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return static_cast<ULONGLONG>(position.QuadPart);
}

void CFile::Flush()
{
    if (m_hFile != INVALID_HANDLE_VALUE && !FlushFileBuffers(m_hFile))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

void CFile::Close()
{
    if (m_hFile == INVALID_HANDLE_VALUE)
        return;
    const HANDLE file = m_hFile;
    m_hFile = INVALID_HANDLE_VALUE;
    if (!CloseHandle(file))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

void CFile::Abort()
{
    if (m_hFile == INVALID_HANDLE_VALUE)
        return;
    CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
}

CString CFile::GetFileName() const
{
    const int slash = std::max(m_strFileName.ReverseFind(L'\\'), m_strFileName.ReverseFind(L'/'));
    return m_strFileName.Mid(slash + 1);
}

BOOL CFile::GetStatus(LPCTSTR fileName, CFileStatus& status)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!fileName || !GetFileAttributesExW(fileName, GetFileExInfoStandard, &data)) {
        status = CFileStatus();
        return FALSE;
    }
    status.m_attribute = static_cast<BYTE>(data.dwFileAttributes & 0x3Fu);
    status.m_size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    status.m_ctime = TimeOf(data.ftCreationTime);
    status.m_atime = TimeOf(data.ftLastAccessTime);
    status.m_mtime = TimeOf(data.ftLastWriteTime);
    wchar_t full[MAX_PATH] = {};
    if (GetFullPathNameW(fileName, MAX_PATH, full, nullptr) == 0)
        std::wcsncpy(full, fileName, MAX_PATH - 1);
    std::copy_n(full, MAX_PATH, status.m_szFullName);
    status.m_szFullName[MAX_PATH - 1] = L'\0';
    return TRUE;
}

BOOL CFile::GetStatus(CFileStatus& status) const
{
    return m_strFileName.IsEmpty() ? FALSE : GetStatus(m_strFileName, status);
}

void CFile::SetStatus(LPCTSTR fileName, const CFileStatus& status)
{
    const DWORD current = GetFileAttributesW(fileName);
    if (current == INVALID_FILE_ATTRIBUTES)
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), fileName);
    // A read-only file takes no new time: lift the flag first, put what is wanted last.
    if ((current & FILE_ATTRIBUTE_READONLY) &&
        !SetFileAttributesW(fileName, current & ~FILE_ATTRIBUTE_READONLY))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), fileName);
    if (status.m_mtime.GetTime() != 0) {
        const HANDLE file = CreateFileW(fileName, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), fileName);
        const FILETIME written = mvplatform::FileTimeFromUnix(status.m_mtime.GetTime(), 0);
        const FILETIME accessed = mvplatform::FileTimeFromUnix(
            status.m_atime.GetTime() ? status.m_atime.GetTime() : status.m_mtime.GetTime(), 0);
        const BOOL set = SetFileTime(file, nullptr, &accessed, &written);
        const LONG osError = static_cast<LONG>(GetLastError());
        CloseHandle(file);
        if (!set)
            CFileException::ThrowOsError(osError, fileName);
    }
    const DWORD wanted = (current & ~0x27u) | (status.m_attribute & 0x27u);
    if (!SetFileAttributesW(fileName, wanted))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), fileName);
}

void CFile::Remove(LPCTSTR fileName)
{
    if (!DeleteFileW(fileName))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), fileName);
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName)
{
    if (!MoveFileW(oldName, newName))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), oldName);
}
