#pragma once
// CPublicGJManager: the public components (shared definitions from the public component library, slot 7)
// that the open project uses, kept in memory until the project is saved.

#include "base/String.h"
#include "base/WinTypes.h"

#include <vector>

class CPublicGJManager
{
public:
    struct CPublicGJ
    {
        int gjid = 0;
        int comtype = 0;
        CString name;
        CString parms;
    };

    static CPublicGJManager* Instance();
    static void Release();

    // Loads the project's rows; non-zero on success.
    BOOL LoadPublicGJInfo();
    // Adds or replaces a definition, after the open project's rows (read first when they are not yet).
    void SetPublicGJ(const CPublicGJ& gj);
    const std::vector<CPublicGJ>& GetPublicGJs() const { return m_items; }
    // Writes the rows in memory to the open project (replacing its rows) in one transaction, when some
    // were set since they were read; otherwise the project's rows stand as they are.
    BOOL SavePublicGJInfo();
    // Copies a definition from the public component library (slot 7) into memory; non-zero when found.
    BOOL ImportFromLibrary(int gjid);

private:
    std::vector<CPublicGJ> m_items;
    // The project file the rows were read from, and whether one was set since.
    CString m_loadedFrom;
    bool m_modified = false;
};
