// The plain exceptions and their messages.

#include "mfc/Exception.h"
#include "mfc/AfxWin.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)

void AfxCopyMessage(const CString& text, LPTSTR buffer, UINT maxCount)
{
    if (!buffer || maxCount == 0)
        return;
    const UINT count = std::min<UINT>(static_cast<UINT>(text.GetLength()), maxCount - 1);
    std::copy_n(text.GetString(), count, buffer);
    buffer[count] = L'\0';
}

BOOL CException::GetErrorMessage(LPTSTR text, UINT maxCount, UINT* helpContext) const
{
    AfxCopyMessage(CString(), text, maxCount);
    return FALSE;
}

int CException::ReportError(UINT type, UINT messageId) const
{
    wchar_t text[1024];
    if (!GetErrorMessage(text, 1024))
        AfxCopyMessage(L"发生了未知错误。", text, 1024);
    return AfxMessageBox(text, type);
}

BOOL CMemoryException::GetErrorMessage(LPTSTR text, UINT maxCount, UINT* helpContext) const
{
    AfxCopyMessage(L"内存不足。", text, maxCount);
    return TRUE;
}

BOOL CResourceException::GetErrorMessage(LPTSTR text, UINT maxCount, UINT* helpContext) const
{
    AfxCopyMessage(L"无法创建或加载所需的资源。", text, maxCount);
    return TRUE;
}

BOOL CNotSupportedException::GetErrorMessage(LPTSTR text, UINT maxCount, UINT* helpContext) const
{
    AfxCopyMessage(L"不支持此操作。", text, maxCount);
    return TRUE;
}

void AfxThrowResourceException()
{
    throw new CResourceException();
}
void AfxThrowUserException()
{
    throw new CUserException();
}
void AfxThrowMemoryException()
{
    throw new CMemoryException();
}
void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException();
}
