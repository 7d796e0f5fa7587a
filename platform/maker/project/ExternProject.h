#pragma once
// The other project being imported, connected in slot 8 of the data service: the tables read from it and
// the copy of its components into the open project (slot 0). Every read refuses a database without the
// tables and columns it needs, so a damaged or foreign file fails before anything is written.

#include "base/String.h"
#include "base/WinTypes.h"
#include "mfc/Arrays.h"

class CConnectBase;
class NDataModelDataSet;

class CExternManager
{
public:
    static constexpr int kSlot = 8;

    // The connection of slot 8, or null.
    static CConnectBase* Connection();
    // Releases what slot 8 holds.
    static void ReleaseProject();
    // True when slot 8 holds a database with every table and column the import reads.
    static bool HasProjectTables();
};

// Slot 8 holds the other project only while this lives; it is released on every way out.
class CExternConnection
{
public:
    explicit CExternConnection(const CString& databasePath);
    ~CExternConnection();
    CExternConnection(const CExternConnection&) = delete;
    CExternConnection& operator=(const CExternConnection&) = delete;

    // Connected to a database with every table and column the import reads.
    bool IsUsable() const;

private:
    bool m_connected;
};

class CExternProjectCodeTable
{
public:
    // The other project's data version, as text; FALSE when it cannot be read.
    BOOL GetProjectCode(CString& code) const;
};

class CExternProjectInfoTable
{
public:
    // A new data set of the information rows (id, parmname, parmvalue, disparmname), registered with the
    // memory tracker; null when slot 8 holds no readable project.
    NDataModelDataSet* GetDataSet() const;
};

class CExternFloorTable
{
public:
    // A new data set of the floor rows in id order, registered with the memory tracker; null on failure.
    NDataModelDataSet* GetDataSet() const;
    // The floor's name; empty when the other project has no such floor.
    CString GetFloorName(int floorId) const;
};

class CExternComponentsTable
{
public:
    // Copies the components of the listed types on the source floor of slot 8 to the target floor of the
    // open project, with their parameters. A component whose name and type already stand on the target
    // floor is rewritten with the source's properties when overwrite is non-zero and left alone
    // otherwise; the others are added with new ids. All or nothing: FALSE leaves slot 0 as it was.
    BOOL ImportGJSX2Project_ComType(int sourceFloorId, int targetFloorId, const CUIntArray& comTypes,
                                    BOOL overwrite) const;
};
