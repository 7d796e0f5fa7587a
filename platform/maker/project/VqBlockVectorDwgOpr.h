#pragma once
// CVqBlockVectorDwgOpr: the block drawings of section vectors, read from the open project when the
// project opens and dropped when it closes.

#include "base/String.h"
#include "base/WinTypes.h"

class CVqBlockVectorDwgOpr
{
public:
    static CVqBlockVectorDwgOpr* Instance();
    static void DeleteInstance();

    // Binds to the open project's folder; non-zero when a project database is connected.
    BOOL Init();
    void Release();
    bool IsInit() const { return !m_folder.IsEmpty(); }
    const CString& GetFolder() const { return m_folder; }

private:
    CString m_folder;
};
