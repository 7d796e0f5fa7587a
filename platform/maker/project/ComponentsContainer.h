#pragma once
// CComponentsContainer: the cache of component attributes read from the project database.

#include "base/String.h"

class CComponentsContainer
{
public:
    // The attribute's value ("parmvalue" of the component's parameter of that name), or the fallback.
    static CString GetComAttribute(int comId, const CString& parmName, const CString& fallback);
    // Drops every cached value, so the next read goes to the database.
    // Stores the attribute (a parameter row of that name, added when missing); 1 done, 0 not (no project,
    // no such component).
    static int SetComAttribute(int comId, const CString& parmName, const CString& value);
    static void DoFreeDataBaseCache();
    static int GetCacheSize();
};
