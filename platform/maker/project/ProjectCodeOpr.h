#pragma once
// CProjectCodeOpr: the project database's own codes (data version, highest component id).

#include "base/String.h"
#include "base/WinTypes.h"

class CConnectBase;

class CProjectCodeOpr
{
public:
    static BOOL SetProjectVersion(int version);
    // 0 when unknown.
    static int GetProjectVersion();
    static BOOL SetCode(const CString& name, const CString& value);
    static BOOL GetCode(const CString& name, CString& value);
    // The same on another connection (an upgrade works on a database not yet connected).
    static BOOL SetCode(CConnectBase& connection, const CString& name, const CString& value);
    static BOOL GetCode(CConnectBase& connection, const CString& name, CString& value);
};
