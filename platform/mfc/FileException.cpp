// CFileException: causes from system errors, and the message for the user.

#include "mfc/FileException.h"
#include "win32/Error.h"

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG osError, LPCTSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

int CFileException::OsErrorToException(LONG osError)
{
    // Several system codes may share one cause: a file that already exists is reported as
    // accessDenied. ThrowOsError therefore stores the original code beside the cause, for callers
    // that need the difference.
    switch (osError) {
    case ERROR_SUCCESS:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
        return badPath;
    case ERROR_ACCESS_DENIED:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_DISK_FULL:
        return diskFull;
    case 4L: // ERROR_TOO_MANY_OPEN_FILES
        return tooManyOpenFiles;
    case 33L: // ERROR_LOCK_VIOLATION
        return lockViolation;
    case 38L: // ERROR_HANDLE_EOF
        return endOfFile;
    case 131L: // ERROR_NEGATIVE_SEEK
        return badSeek;
    default:
        return genericException;
    }
}

void CFileException::ThrowOsError(LONG osError, LPCTSTR fileName)
{
    // Thrown as a pointer to a heap object, so handlers catch CFileException* and are responsible
    // for its release.
    throw new CFileException(OsErrorToException(osError), osError, fileName);
}

BOOL CFileException::GetErrorMessage(LPTSTR text, UINT maxCount, UINT* helpContext) const
{
    // Indexed by the cause, so the texts must stay in the order of the enum: fileNotFound is 2 and
    // picks the third text. A new cause needs its text at the same position.
    static const wchar_t* const reasons[] = {
        L"没有错误",         L"发生了未知错误", L"找不到文件",       L"路径无效", L"打开的文件太多",
        L"拒绝访问",         L"文件无效",       L"不能删除当前目录", L"目录已满", L"定位错误",
        L"硬件输入输出错误", L"共享冲突",       L"锁定冲突",         L"磁盘已满", L"已到文件末尾",
    };
    // The constructor accepts any number as the cause; one outside the table, such as 15 or -1,
    // gets the generic text instead of an index out of bounds.
    const int cause = (m_cause >= none && m_cause <= endOfFile) ? m_cause : genericException;
    CString message = reasons[cause];
    if (!m_strFileName.IsEmpty())
        message += L": " + m_strFileName;
    AfxCopyMessage(message, text, maxCount);
    return TRUE;
}

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName)
{
    // Takes the cause as given, without deriving it from osError.
    throw new CFileException(cause, osError, fileName);
}
