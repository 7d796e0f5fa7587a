#pragma once
// The maker's registry helper on the Win32 registry. Root selectors: 0 HKEY_CLASSES_ROOT,
// 1 HKEY_CURRENT_USER, 2 HKEY_LOCAL_MACHINE.

#include "base/String.h"
#include "base/WinTypes.h"

class CVQRegeditControl
{
public:
    // AutoCAD's product key (under HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER).
    static CString m_strCADExeRegPath;
    // The attribute-display switches of the product (HKEY_CURRENT_USER).
    static CString m_strVQCADSXSZRegPath;

    static HKEY GetRootKey(int root);

    // Deletes the key and everything below it; a missing key is no error (TRUE). FALSE when the key
    // exists and cannot be deleted, or the root is unknown.
    BOOL DelSubRegKey(int root, const CString& subKey);
    // Reads a text value (REG_SZ, or REG_DWORD as decimal text); FALSE when it cannot be read.
    BOOL GetRegValue(int root, const CString& subKey, const CString& valueName, CString& value);
    BOOL GetRegValue(int root, const CString& subKey, const CString& valueName, DWORD& value);
    // Writes a REG_SZ / REG_DWORD value, creating the key.
    BOOL SetRegValue(int root, const CString& subKey, const CString& valueName, const CString& value);
    BOOL SetRegValue(int root, const CString& subKey, const CString& valueName, DWORD value);
    BOOL HasRegKey(int root, const CString& subKey);
};
