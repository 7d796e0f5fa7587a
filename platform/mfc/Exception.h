#pragma once
// CException and the plain exceptions the class library throws: thrown as pointers, as the library does,
// and given back with Delete.

#include "mfc/Object.h"
#include "base/String.h"

class CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    // The message for the user; false when there is none.
    virtual BOOL GetErrorMessage(LPTSTR text, UINT maxCount, UINT* helpContext = nullptr) const;
    virtual int ReportError(UINT type = 0x30u, UINT messageId = 0) const;
    void Delete() { delete this; }
};

class CMemoryException : public CException
{
    DECLARE_DYNAMIC(CMemoryException)
public:
    BOOL GetErrorMessage(LPTSTR text, UINT maxCount, UINT* helpContext = nullptr) const override;
};

class CResourceException : public CException
{
    DECLARE_DYNAMIC(CResourceException)
public:
    BOOL GetErrorMessage(LPTSTR text, UINT maxCount, UINT* helpContext = nullptr) const override;
};

class CNotSupportedException : public CException
{
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    BOOL GetErrorMessage(LPTSTR text, UINT maxCount, UINT* helpContext = nullptr) const override;
};

// Thrown where the user has already been told (a value a dialog refused); carries no message.
class CUserException : public CException
{
    DECLARE_DYNAMIC(CUserException)
};

[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();

// Copies text into a caller's buffer of maxCount characters, cut to fit and always terminated.
void AfxCopyMessage(const CString& text, LPTSTR buffer, UINT maxCount);
